/*
 * Moves children registered with a ratio by a scaled share of the node's own movement. addChild
 * records an entry and places the child, visit places the entries again when the summed position
 * has changed and then hands over to Node, and both remove methods drop entries first, so that
 * visit does not move a child that has left.
 */
#include "engine/nodes/ParallaxNode.h"

#include <algorithm>

namespace fe {

namespace {
Vec2 gVisitOffset;
}  // namespace

ParallaxNode* ParallaxNode::create() {
  return createDefault<ParallaxNode>();
}

void ParallaxNode::setVisitOffset(const Vec2& offset) {
  gVisitOffset = offset;
}

const Vec2& ParallaxNode::getVisitOffset() {
  return gVisitOffset;
}

void ParallaxNode::addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset) {
  if (!child || child->getParent()) return;
  entries_.push_back({child, ratio, offset});
  Vec2 pos = absolutePosition();
  // Subtracting pos cancels the movement the child inherits: at x = 100 with ratio 0.5 it is put
  // at -50, which shows at 50.
  child->setPosition(Vec2(pos.x * ratio.x, pos.y * ratio.y) - pos + offset);
  Node::addChild(child, localZOrder);
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
  std::erase_if(entries_, [child](const Entry& e) { return e.child == child; });
  Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
  entries_.clear();
  Node::removeAllChildrenWithCleanup(cleanup);
}

Vec2 ParallaxNode::absolutePosition() const {
  Vec2 pos = position_;
  for (const Node* p = parent_; p; p = p->getParent()) pos += p->getPosition();
  return pos;
}

void ParallaxNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  Vec2 pos = absolutePosition() + gVisitOffset;
  if (!(pos == lastPosition_)) {
    for (const Entry& e : entries_) {
      e.child->setPosition(Vec2(pos.x * e.ratio.x, pos.y * e.ratio.y) - pos + e.offset);
    }
    lastPosition_ = pos;
  }
  Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace fe
