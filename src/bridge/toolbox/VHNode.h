#pragma once

#include "engine/core/Types.h"

namespace fe {
class Node;
class Touch;
}  // namespace fe
class QMBase;
class QMSkeletonAnimation;
struct QMTouchEvent;

// Where nodes are and how to move them: sizes, anchors, world and node coordinates, re-parenting
// without visible jumps, one-off drawing, random places and placement against the visible screen.
//
// "inSelf" true means a point in the node's own space (origin at the bottom-left of its content),
// false one in its parent's space. A null node gives (0, 0), false or null, or changes nothing;
// a node converted through its parent must have one (without, its own position is used as world).
namespace VHNode {

// The design size of the game's screens, in points.
inline constexpr float kDesignWidth = 1363;
inline constexpr float kDesignHeight = 768;

// --- Sizes and conversions ---

// The content size scaled by fx and fy, each clamped to 0..1.
fe::Vec2 size_to_vec2(fe::Node* node, float fx, float fy);
fe::Vec2 size_to_vec2(const fe::Size& size, float fx, float fy);
// The anchor point in points.
fe::Vec2 size_to_vec2_by_anchor(fe::Node* node);

fe::Vec2 world_pos(fe::Node* node);
fe::Vec2 world_pos_by_point(fe::Node* node, const float& x, const float& y, bool inSelf);
fe::Vec2 world_pos_by_vec2(fe::Node* node, const fe::Vec2& point, bool inSelf);
// The point at fractions of the content size (not clamped), in world.
fe::Vec2 world_pos_by_percentage(fe::Node* node, float fx, float fy);
// The widget's saved position, taken in its parent's space, in world.
fe::Vec2 saved_pos_world(QMBase* widget);
fe::Vec2 world_to_node(fe::Node* node, const fe::Vec2& world, bool inSelf);
// a's world position in b's space (or b's parent's); (0, 0) when either is null.
fe::Vec2 pos_to_other(fe::Node* a, fe::Node* b, bool inSelf);
// p, in a's space or a's parent's, expressed in b's space or b's parent's.
fe::Vec2 pos_to_other(fe::Node* a, fe::Node* b, const fe::Vec2& p, bool aSelf, bool bSelf);
// The point at fractions of a's content size, expressed in b's space or b's parent's.
fe::Vec2 self_pos_to_other(fe::Node* a, fe::Node* b, float fx, float fy, bool inSelf);
// The touch in the node's parent's space.
fe::Vec2 touch_Pos(fe::Node* node, fe::Touch* touch);
// The touch through the node's parent's space and back to world.
fe::Vec2 touch_WPos(fe::Node* node, fe::Touch* touch);
fe::Vec2 touch_WPos(fe::Node* node, QMTouchEvent* event);
// The visible origin in the node's space; the visible origin itself for a null node.
fe::Vec2 node_origin(fe::Node* node);
// How far the visible area's top-right corner lies from the design area's; scene-file timelines
// take it as their position offset.
fe::Vec2 get_json_animation_offset();
// The visible origin's x (horizontal) or y in the parent's space, plus the window's width or
// height on the far side; -9999 for a null node.
float get_out_screen_pos(fe::Node* node, bool horizontal, bool farSide);
// Where a goes to keep its world offset from b when b moves to c.
fe::Vec2 get_root_move_pos(fe::Node* a, fe::Node* b, fe::Node* c);
// From the skeleton's world position to the world point at half its bounding box; (0, 0)
// without a parent. Poses the skeleton first.
fe::Vec2 get_skeleton_root_and_mid_distance(QMSkeletonAnimation* skeleton);
// The per-axis maximum or minimum of the world corners of the bounding box; (-1, -1) for a null
// node or one without a parent.
fe::Vec2 get_lim_world_pos(fe::Node* node, bool max);
// The point at fractions (clamped to 0..1) of the world bounding box.
fe::Vec2 get_lim_world_pos(fe::Node* node, float fx, float fy);
// Whether a's world box lies inside b's; touching edges count as inside.
bool is_node_in_node(fe::Node* a, fe::Node* b);

// --- Changing nodes ---

// x (horizontal) or y at fraction f across the visible screen.
void in_screen_percentage(fe::Node* node, float f, bool horizontal);
// x or y at fraction f of the parent's content size; nothing without a parent.
void in_parent_percentage(fe::Node* node, float f, bool horizontal);
void pos_offset(fe::Node* node, const float& d, bool horizontal);
void pos_offset(fe::Node* node, const fe::Vec2& d);
void pos_offset(fe::Node* node, const float& dx, const float& dy);
// Swaps the nodes' places on screen, whatever their parents.
void exchange_positon(fe::Node* a, fe::Node* b);
// Content size, scales, rotation, position, local z and anchor, in this order.
void clone_normal_attribute(fe::Node* from, fe::Node* to);
// from's world position (in to's parent's space), scales and rotation.
void copy_attribute(fe::Node* from, fe::Node* to);
// Stops the actions, then returns to the saved position, rotation and scale over `duration` and
// to the saved z-order at once.
void restore_save_all_status(QMBase* widget, float duration);
// Moves b so that its offset from a is the one their saved positions had.
void follow_other_by_saved_pos(QMBase* a, QMBase* b);
void follow_by_world_pos(fe::Node* node, const fe::Vec2& world);
// Re-parents the node where it stands on screen; its actions and timers go on.
void change_parent_without_move(fe::Node* node, fe::Node* newParent);
// Re-parents the node and gives it the place, anchor, rotation and scale of its old parent.
void change_parent_with_parent_properties(fe::Node* node, fe::Node* newParent);
// Sets the anchor and moves the unrotated node so that it stays put, assuming oldAnchor was its
// anchor.
void change_anchor(fe::Node* node, const fe::Vec2& newAnchor, const fe::Vec2& oldAnchor);
// A random whole-point place inside the parent's content; (0, 0) without a parent.
fe::Vec2 random_vec2_in_parent_rect(fe::Node* node);
void random_pos_in_parent_rect(fe::Node* node);
// Puts the node against one of the nine screen anchors, its edge on the screen's edge from
// inside or just beyond it, then adds (dx, dy). The left and bottom edges are the parent
// space's 0 lines, not the visible origin; any other anchor places the node at (dx, dy).
void set_pos_by_screen_anchor(fe::Node* node, const fe::Vec2& anchor, const float& dx,
                              const float& dy, bool inside);

// --- One-off drawing into the current render target ---

// Draws the node once, made visible, optionally with its bottom-left corner at the origin and
// moved by `offset`; then puts position and visibility back.
void visit_node(fe::Node* node, bool toOrigin, bool withOffset, const fe::Vec2& offset);
void visit_node(fe::Node* node, fe::Vec2 position);
// As visit_node, placing by the widget's scaled content size.
void visit_qmNode(QMBase* widget, bool toOrigin);

}  // namespace VHNode
