/*
 * Finds direct children by name and hands them back typed, or reports their positions and
 * z-orders. The named look-ups here all pass through node(), which turns a null parent into a null
 * result, so look-ups can be chained without a check at each step. Positions are left to VHNode,
 * which goes through world space.
 */
#include "bridge/toolbox/VHGet.h"

#include <algorithm>

#include "bridge/toolbox/VHNode.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/Label.h"
#include "widgets/button/QMButton.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

using fe::Node;
using fe::Vec2;

namespace VHGet {

namespace {

// A real child can also have z-order -2, so this value alone does not prove that there are no
// children.
constexpr int kNoChildren = -2;

}  // namespace

Node* node(const std::string& name, Node* parent) {
  return parent ? parent->getChildByName(name) : nullptr;
}

fe::Label* label(const std::string& name, Node* parent) {
  return static_cast<fe::Label*>(node(name, parent));
}

fe::Sprite* sprite(const std::string& name, Node* parent) {
  return static_cast<fe::Sprite*>(node(name, parent));
}

fe::Layer* layer(const std::string& name, Node* parent) {
  return static_cast<fe::Layer*>(node(name, parent));
}

QMSprite* qm_sprite(const std::string& name, Node* parent) {
  return static_cast<QMSprite*>(node(name, parent));
}

QMLayer* qm_layer(const std::string& name, Node* parent) {
  return static_cast<QMLayer*>(node(name, parent));
}

QMButton* qm_button(const std::string& name, Node* parent) {
  return static_cast<QMButton*>(node(name, parent));
}

QMSkeletonAnimation* qm_skeleton(const std::string& name, Node* parent) {
  // The one checked cast here: a child of another type gives null, where the static casts above
  // would return a pointer that must not be used.
  return dynamic_cast<QMSkeletonAnimation*>(node(name, parent));
}

// Leaves `out` untouched on failure. The overload below relies on this: its vector starts at (0,
// 0) and stays so when the child is missing.
bool child_WPos(const std::string& name, Node* parent, Vec2& out) {
  Node* found = node(name, parent);
  if (!found) return false;
  out = VHNode::world_pos(found);
  return true;
}

Vec2 child_WPos(const std::string& name, Node* parent) {
  Vec2 out;
  child_WPos(name, parent, out);
  return out;
}

bool child_pos_to_node(const std::string& name, Node* parent, Node* other, Vec2& out) {
  Node* found = node(name, parent);
  if (!found || !other) return false;
  // The false asks for the space of other's parent, so the result can be passed straight to
  // other's setPosition.
  out = VHNode::pos_to_other(found, other, false);
  return true;
}

Vec2 child_pos_to_node(const std::string& name, Node* parent, Node* other) {
  Vec2 out;
  child_pos_to_node(name, parent, other, out);
  return out;
}

// A null node counts as (0, 0). With a at (300, 200) and b at (100, 50) in world the result is
// (200, 150).
Vec2 to_parent_dis(Node* a, Node* b) {
  return VHNode::world_pos(a) - VHNode::world_pos(b);
}

int children_limit_zoder(Node* node, bool max) {
  if (!node || node->getChildren().empty()) return kNoChildren;
  auto byZ = [](const Node* l, const Node* r) { return l->getLocalZOrder() < r->getLocalZOrder(); };
  const auto& children = node->getChildren();
  // Children with z-orders 3, -1 and 3 give 3 for max and -1 otherwise; which of two equal
  // children is picked does not matter, as only the z-order is returned.
  Node* pick = max ? *std::max_element(children.begin(), children.end(), byZ)
                   : *std::min_element(children.begin(), children.end(), byZ);
  return pick->getLocalZOrder();
}

}  // namespace VHGet
