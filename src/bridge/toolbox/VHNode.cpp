/*
 * Converts points between nodes, the world and the screen, and places, re-parents or draws nodes
 * with the results. World space is the meeting point: fromParent takes a position out of one
 * node's surroundings and toParent brings it into another's, because a node's position is
 * expressed in its parent's space. Flags such as inSelf choose the node's own space instead.
 * Limits and containment first reduce a box to its four world corners. The visit functions change
 * position and visibility for a single draw and then put both back.
 */
#include "bridge/toolbox/VHNode.h"

#include <algorithm>
#include <array>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "widgets/base/QMBase.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Node;
using fe::Vec2;

namespace VHNode {

namespace {

constexpr float kNoScreenPos = -9999;

Vec2 visibleOrigin() {
  return fe::Director::instance()->getVisibleOrigin();
}

fe::Size visibleSize() {
  return fe::Director::instance()->getVisibleSize();
}

// A world point in the node's parent's space (the point itself without a parent).
Vec2 toParent(const Node* node, const Vec2& world) {
  const Node* parent = node->getParent();
  return parent ? parent->convertToNodeSpace(world) : world;
}

Vec2 fromParent(const Node* node, const Vec2& p) {
  const Node* parent = node->getParent();
  return parent ? parent->convertToWorldSpace(p) : p;
}

// The four corners of the bounding box in world, after posing the node.
std::array<Vec2, 4> worldCorners(Node* node) {
  // Callers must have checked that the node has a parent, since it is used below without a test.
  node->update(0);
  fe::Rect box = node->getBoundingBox();
  const Node* parent = node->getParent();
  std::array<Vec2, 4> corners = {
      Vec2(box.getMinX(), box.getMinY()), Vec2(box.getMaxX(), box.getMinY()),
      Vec2(box.getMinX(), box.getMaxY()), Vec2(box.getMaxX(), box.getMaxY())};
  // All four corners are converted because, under a rotated ancestor, any of them may turn out to
  // be the outermost.
  for (Vec2& c : corners) c = parent->convertToWorldSpace(c);
  return corners;
}

// The two axes are judged separately, so the result need not be one of the corners: (0, 5), (5,
// 0), (5, 10) and (10, 5) have the minimum (0, 0) and the maximum (10, 10).
Vec2 cornerLimit(const std::array<Vec2, 4>& corners, bool max) {
  Vec2 out = corners[0];
  for (const Vec2& c : corners) {
    out.x = max ? std::max(out.x, c.x) : std::min(out.x, c.x);
    out.y = max ? std::max(out.y, c.y) : std::min(out.y, c.y);
  }
  return out;
}

// The anchor used for positioning: (0, 0) for a node that ignores its anchor.
Vec2 positionAnchor(const Node* node) {
  return node->isIgnoreAnchorPointForPosition() ? Vec2() : node->getAnchorPoint();
}

float clamp01(float f) {
  return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace

Vec2 size_to_vec2(Node* node, float fx, float fy) {
  return node ? size_to_vec2(node->getContentSize(), fx, fy) : Vec2();
}

// Fractions are limited to 0..1, so 1.5 counts as the full side. world_pos_by_percentage does not
// limit them and can name points outside the node.
Vec2 size_to_vec2(const fe::Size& size, float fx, float fy) {
  return Vec2(size.width * clamp01(fx), size.height * clamp01(fy));
}

// The anchor in points: 200 by 100 with anchor (0.5, 0.5) gives (100, 50). It reads the anchor
// even when the node ignores it for positioning, so visit_node tests for that case itself.
Vec2 size_to_vec2_by_anchor(Node* node) {
  if (!node) return Vec2();
  const fe::Size& s = node->getContentSize();
  return Vec2(s.width * node->getAnchorPoint().x, s.height * node->getAnchorPoint().y);
}

// The world place of the point the node is positioned by: its anchor point, or its bottom-left
// corner if it ignores the anchor.
Vec2 world_pos(Node* node) {
  return node ? fromParent(node, node->getPosition()) : Vec2();
}

Vec2 world_pos_by_point(Node* node, const float& x, const float& y, bool inSelf) {
  return world_pos_by_vec2(node, Vec2(x, y), inSelf);
}

// With inSelf the point is read in the node's own space, otherwise in its parent's, the space
// getPosition uses.
Vec2 world_pos_by_vec2(Node* node, const Vec2& point, bool inSelf) {
  if (!node) return Vec2();
  return inSelf ? node->convertToWorldSpace(point) : fromParent(node, point);
}

Vec2 world_pos_by_percentage(Node* node, float fx, float fy) {
  if (!node) return Vec2();
  const fe::Size& s = node->getContentSize();
  return node->convertToWorldSpace(Vec2(s.width * fx, s.height * fy));
}

// The saved position is converted through the parent the widget has now, so it is meaningful only
// while that is the parent it was saved under.
Vec2 saved_pos_world(QMBase* widget) {
  Node* node = widget ? widget->nodeInstance() : nullptr;
  return node ? fromParent(node, widget->getSavedPosition()) : Vec2();
}

Vec2 world_to_node(Node* node, const Vec2& world, bool inSelf) {
  if (!node) return Vec2();
  return inSelf ? node->convertToNodeSpace(world) : toParent(node, world);
}

// With inSelf the result suits a child of b; without it, it suits b's own setPosition.
Vec2 pos_to_other(Node* a, Node* b, bool inSelf) {
  if (!a || !b) return Vec2();
  return world_to_node(b, world_pos(a), inSelf);
}

Vec2 pos_to_other(Node* a, Node* b, const Vec2& p, bool aSelf, bool bSelf) {
  if (!a || !b) return Vec2();
  return world_to_node(b, world_pos_by_vec2(a, p, aSelf), bSelf);
}

Vec2 self_pos_to_other(Node* a, Node* b, float fx, float fy, bool inSelf) {
  if (!a || !b) return Vec2();
  return world_to_node(b, world_pos_by_percentage(a, fx, fy), inSelf);
}

Vec2 touch_Pos(Node* node, fe::Touch* touch) {
  if (!node || !touch) return Vec2();
  return toParent(node, touch->getLocation());
}

// The two conversions cancel out, so apart from rounding this is the touch's own location; the
// node decides only whether there is a result.
Vec2 touch_WPos(Node* node, fe::Touch* touch) {
  if (!node || !touch) return Vec2();
  return fromParent(node, touch_Pos(node, touch));
}

Vec2 touch_WPos(Node* node, QMTouchEvent* event) {
  return event ? touch_WPos(node, event->touch) : Vec2();
}

// A null node gives the visible origin in world, not (0, 0).
Vec2 node_origin(Node* node) {
  return node ? node->convertToNodeSpace(visibleOrigin()) : visibleOrigin();
}

// How far the visible area's top-right corner lies from that of the design area. With the origin
// at (0, 0) and a screen 100 wider than the design, x is 100.
Vec2 get_json_animation_offset() {
  fe::Size size = visibleSize();
  return visibleOrigin() + Vec2(size.width, size.height) - Vec2(kDesignWidth, kDesignHeight);
}

float get_out_screen_pos(Node* node, bool horizontal, bool farSide) {
  if (!node) return kNoScreenPos;
  Vec2 origin = toParent(node, visibleOrigin());
  fe::Size win = fe::Director::instance()->getWinSize();
  if (horizontal) return origin.x + (farSide ? win.width : 0);
  return origin.y + (farSide ? win.height : 0);
}

// Where to put a so that b, moving along with it, lands on c. With a at (100, 100), b at (130,
// 120) and c at (500, 300) in world, the answer is (470, 280). The offset between a and b is a
// world distance added to a point in a's parent's space, so the result is exact only if that
// parent is neither scaled nor rotated.
Vec2 get_root_move_pos(Node* a, Node* b, Node* c) {
  if (!a || !b || !c) return Vec2();
  return toParent(a, world_pos(c)) + (world_pos(a) - world_pos(b));
}

// The skeleton itself must not be null; only its parent is tested. The result is a distance in
// world units, not a position.
Vec2 get_skeleton_root_and_mid_distance(QMSkeletonAnimation* skeleton) {
  if (!skeleton->getParent()) return Vec2();
  skeleton->update(0);
  fe::Rect box = skeleton->getBoundingBox();
  Vec2 mid = skeleton->convertToWorldSpace(Vec2(box.size.width / 2, box.size.height / 2));
  return mid - world_pos(skeleton);
}

Vec2 get_lim_world_pos(Node* node, bool max) {
  if (!node || !node->getParent()) return Vec2(-1, -1);
  return cornerLimit(worldCorners(node), max);
}

// With corners spanning x from 100 to 300, fx 0.25 gives 150. A node without a parent gives (-1,
// -1), which could also be a real position, so callers should make sure of the parent beforehand.
Vec2 get_lim_world_pos(Node* node, float fx, float fy) {
  if (!node || !node->getParent()) return Vec2(-1, -1);
  auto corners = worldCorners(node);
  Vec2 lo = cornerLimit(corners, false);
  Vec2 hi = cornerLimit(corners, true);
  return Vec2(lo.x + (hi.x - lo.x) * clamp01(fx), lo.y + (hi.y - lo.y) * clamp01(fy));
}

// True when a lies wholly within b; shared edges count as inside. The upright boxes around the
// corners are compared, so for a rotated b the empty areas beside its slanted edges count as part
// of it.
bool is_node_in_node(Node* a, Node* b) {
  if (!a || !b || !a->getParent() || !b->getParent()) return false;
  auto ca = worldCorners(a);
  auto cb = worldCorners(b);
  Vec2 aLo = cornerLimit(ca, false), aHi = cornerLimit(ca, true);
  Vec2 bLo = cornerLimit(cb, false), bHi = cornerLimit(cb, true);
  return aLo.x >= bLo.x && aLo.y >= bLo.y && aHi.x <= bHi.x && aHi.y <= bHi.y;
}

// The fraction is not limited: 0.5 is the middle of the visible area and 1.2 lies beyond the far
// edge. The other coordinate is left as it is.
void in_screen_percentage(Node* node, float f, bool horizontal) {
  if (!node) return;
  Vec2 origin = toParent(node, visibleOrigin());
  fe::Size size = visibleSize();
  if (horizontal)
    node->setPositionX(origin.x + f * size.width);
  else
    node->setPositionY(origin.y + f * size.height);
}

void in_parent_percentage(Node* node, float f, bool horizontal) {
  if (!node || !node->getParent()) return;
  const fe::Size& s = node->getParent()->getContentSize();
  if (horizontal)
    node->setPositionX(f * s.width);
  else
    node->setPositionY(f * s.height);
}

void pos_offset(Node* node, const float& d, bool horizontal) {
  pos_offset(node, horizontal ? Vec2(d, 0) : Vec2(0, d));
}

void pos_offset(Node* node, const Vec2& d) {
  if (node) node->setPosition(node->getPosition() + d);
}

void pos_offset(Node* node, const float& dx, const float& dy) {
  pos_offset(node, Vec2(dx, dy));
}

void exchange_positon(Node* a, Node* b) {
  if (!a || !b) return;
  // Both positions are read before either node moves; otherwise b would be sent to the place a has
  // just taken.
  Vec2 wa = world_pos(a);
  Vec2 wb = world_pos(b);
  a->setPosition(toParent(a, wb));
  b->setPosition(toParent(b, wa));
}

// Copies the position as a plain number pair, so the two nodes coincide only if their parents'
// spaces agree. copy_attribute below converts the position through world instead, yet still copies
// scale and rotation unconverted.
void clone_normal_attribute(Node* from, Node* to) {
  if (!from || !to) return;
  to->setContentSize(from->getContentSize());
  to->setScaleX(from->getScaleX());
  to->setScaleY(from->getScaleY());
  to->setRotation(from->getRotation());
  to->setPosition(from->getPosition());
  to->setLocalZOrder(from->getLocalZOrder());
  to->setAnchorPoint(from->getAnchorPoint());
}

void copy_attribute(Node* from, Node* to) {
  if (!from || !to) return;
  to->setPosition(toParent(to, world_pos(from)));
  to->setScaleX(from->getScaleX());
  to->setScaleY(from->getScaleY());
  to->setRotation(from->getRotation());
}

void restore_save_all_status(QMBase* widget, float duration) {
  Node* node = widget ? widget->nodeInstance() : nullptr;
  if (!node) return;
  // Stopping comes first, so that no older action competes with the restores and anything they
  // start is left running.
  node->stopAllActions();
  widget->restoreSavedPosition(duration);
  widget->restoreSavedRotation(duration);
  widget->restoreSavedScale(duration);
  widget->restoreSavedZOrder();
}

// Moves b, never a, so that their world offset is the saved one again. With a saved at (100, 100)
// and b at (150, 100), the offset is (-50, 0); once a stands at (300, 200), b goes to (350, 200).
void follow_other_by_saved_pos(QMBase* a, QMBase* b) {
  Node* na = a ? a->nodeInstance() : nullptr;
  Node* nb = b ? b->nodeInstance() : nullptr;
  if (!na || !nb) return;
  Vec2 savedOffset = saved_pos_world(a) - saved_pos_world(b);
  nb->setPosition(toParent(nb, world_pos(na) - savedOffset));
}

void follow_by_world_pos(Node* node, const Vec2& world) {
  if (node) node->setPosition(toParent(node, world));
}

void change_parent_without_move(Node* node, Node* newParent) {
  if (!node || !newParent) return;
  // Must be worked out before the node is detached, as world_pos needs the old parent. Only the
  // position is preserved: scale and rotation act relative to the new parent from now on.
  Vec2 local = newParent->convertToNodeSpace(world_pos(node));
  // The old parent may hold the last reference, so without this one the removal could destroy the
  // node. Passing false to the removal keeps its actions and schedules.
  fe::RefPtr<Node> keep(node);
  if (node->getParent()) node->removeFromParentAndCleanup(false);
  newParent->addChild(node);
  node->setPosition(local);
}

// The node takes over its old parent's place: anchor, rotation, scale and position all come from
// that parent, and the node's own values are lost.
void change_parent_with_parent_properties(Node* node, Node* newParent) {
  if (!node || !newParent) return;
  // Held because the node no longer points to this parent once removed, while its properties are
  // still read below.
  fe::RefPtr<Node> oldParent(node->getParent());
  if (!oldParent) {
    change_parent_without_move(node, newParent);
    return;
  }
  fe::RefPtr<Node> keep(node);
  node->removeFromParentAndCleanup(false);
  newParent->addChild(node);
  node->setAnchorPoint(positionAnchor(oldParent.get()));
  node->setRotation(oldParent->getRotation());
  node->setScale(oldParent->getScale());
  node->setPosition(newParent->convertToNodeSpace(world_pos(oldParent.get())));
}

// Changes the anchor without a visible jump. A 100 by 100 node at scale 1 and (200, 200), going
// from (0.5, 0.5) to (0, 0), moves to (150, 150), where its bottom-left corner already was. The
// caller must pass the anchor in force as oldAnchor; rotation is not considered, and the node must
// not be null.
void change_anchor(Node* node, const Vec2& newAnchor, const Vec2& oldAnchor) {
  const fe::Size& s = node->getContentSize();
  Vec2 p = node->getPosition();
  p.x -= (oldAnchor.x - newAnchor.x) * s.width * node->getScaleX();
  p.y -= (oldAnchor.y - newAnchor.y) * s.height * node->getScaleY();
  node->setPosition(p);
  node->setAnchorPoint(newAnchor);
}

Vec2 random_vec2_in_parent_rect(Node* node) {
  if (!node || !node->getParent()) return Vec2();
  const fe::Size& s = node->getParent()->getContentSize();
  return Vec2(static_cast<float>(QMUtils::randomInt(static_cast<int>(s.width))),
              static_cast<float>(QMUtils::randomInt(static_cast<int>(s.height))));
}

void random_pos_in_parent_rect(Node* node) {
  if (node && node->getParent()) node->setPosition(random_vec2_in_parent_rect(node));
}

void set_pos_by_screen_anchor(Node* node, const Vec2& anchor, const float& dx, const float& dy,
                              bool inside) {
  if (!node) return;
  // Scaled sizes, because it is the node's drawn edges that are lined up with the screen.
  const float w = node->getContentSize().width * node->getScaleX();
  const float h = node->getContentSize().height * node->getScaleY();
  const Vec2 a = positionAnchor(node);
  const Vec2 origin = toParent(node, visibleOrigin());
  const fe::Size size = visibleSize();
  const float right = origin.x + size.width;
  const float top = origin.y + size.height;

  // Only 0, 0.5 and 1 are accepted; another value returns false. At 1, with the right edge at 960,
  // a width of 100 and a centred anchor, x is 910 inside and 1010 outside, where the node's left
  // edge touches the screen's right edge.
  auto column = [&](float at, float& x) {
    if (at == 0)
      x = inside ? a.x * w : -(1 - a.x) * w;
    else if (at == 0.5f)
      x = origin.x + size.width * 0.5f + (a.x - 0.5f) * w;
    else if (at == 1)
      x = inside ? right - (1 - a.x) * w : right + a.x * w;
    else
      return false;
    return true;
  };
  auto row = [&](float at, float& y) {
    if (at == 0)
      y = inside ? a.y * h : -(1 - a.y) * h;
    else if (at == 0.5f)
      y = origin.y + size.height * 0.5f + (a.y - 0.5f) * h;
    else if (at == 1)
      y = inside ? top - (1 - a.y) * h : top + a.y * h;
    else
      return false;
    return true;
  };
  float x = 0, y = 0;
  // One unsupported value discards both axes, even if the column was already solved, and the node
  // ends up at (dx, dy) in its parent's space.
  if (!column(anchor.x, x) || !row(anchor.y, y)) x = y = 0;
  node->setPosition(x + dx, y + dy);
}

void visit_node(Node* node, bool toOrigin, bool withOffset, const Vec2& offset) {
  if (!node) return;
  const bool visible = node->isVisible();
  const Vec2 position = node->getPosition();
  // The bottom-left corner at the render target's origin.
  if (toOrigin)
    node->setPosition(node->isIgnoreAnchorPointForPosition() ? Vec2()
                                                             : size_to_vec2_by_anchor(node));
  // The offset is added to whatever position is in force, so with toOrigin it counts from the
  // target's origin and otherwise from the node's own place.
  if (withOffset) node->setPosition(node->getPosition() + offset);
  // visit skips an invisible node, so it is shown for this one draw; hidden templates can be drawn
  // without ever appearing in the scene.
  node->setVisible(true);
  node->visit();
  node->setVisible(visible);
  node->setPosition(position);
}

void visit_node(Node* node, Vec2 position) {
  if (!node) return;
  const bool visible = node->isVisible();
  const Vec2 kept = node->getPosition();
  // Replaces the position outright, in the parent's space, where the overload above shifts it.
  node->setPosition(position);
  node->setVisible(true);
  node->visit();
  node->setVisible(visible);
  node->setPosition(kept);
}

void visit_qmNode(QMBase* widget, bool toOrigin) {
  Node* node = widget ? widget->nodeInstance() : nullptr;
  if (!node) return;
  const bool visible = node->isVisible();
  const Vec2 position = node->getPosition();
  if (toOrigin) {
    // Uses the widget's getContentScaleSize where visit_node takes the plain content size, so the
    // two may place the same node differently.
    fe::Size scaled = widget->getContentScaleSize();
    Vec2 a = positionAnchor(node);
    node->setPosition(scaled.width * a.x, scaled.height * a.y);
  }
  node->setVisible(true);
  node->visit();
  node->setVisible(visible);
  node->setPosition(position);
}

}  // namespace VHNode
