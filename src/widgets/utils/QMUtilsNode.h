#pragma once

#include <concepts>
#include <string>

#include "engine/core/Types.h"

namespace fe {
class Node;
class Scene;
class TransitionScene;
}  // namespace fe

// Scenes, angles, world boxes, anchors, subtree searches and design-to-device conversion.
namespace QMUtils {

// Replaces the running scene, through a fade of `fade` seconds unless it is 0.
void showScene(fe::Scene* scene, float fade = 0);
void showScene(fe::TransitionScene* transition);

// Scales the rectangle by k about its centre.
void zoomRect(fe::Rect& rect, float k);

float radianToDegree(float radians);
float degreeToRadian(float degrees);

// atan(dy / dx) of a - b: pi/2 when dx is 0 (and dy not), 0 when dy is 0. Not normalised.
float twoPointRadian(const fe::Vec2* a, const fe::Vec2* b);
// The direction of a - b, counter-clockwise from +x, in [0, 2pi). Two equal points give pi.
float twoPointRadianNormal(const fe::Vec2* a, const fe::Vec2* b);
// The same in degrees, [0, 360).
float twoPointDegreeNormal(const fe::Vec2& a, const fe::Vec2& b);
// The difference of two angles in 0..360, as degrees folded into 0..180.
float subDegree(float a, float b);

// The node's bounding box in world space (the box itself for a node without parent).
fe::Rect calculateAABBInWorld(const fe::Node* node);
// Grows `rect` to hold the node's world box and returns it.
fe::Rect combineAABBInWorld(fe::Rect& rect, const fe::Node* node);
// The union of the nodes' world boxes up to the first null; the zero rectangle when `first` is
// null. Called as combineAABBInWorld(a, b, c, nullptr).
template <class... More>
requires(std::convertible_to<More, const fe::Node*>&&...) fe::Rect
    combineAABBInWorld(const fe::Node* first, More... more);

// Sets the anchor and moves the node by (old - new anchor) x size x scale, so that an unrotated
// node stays in place.
void setNodeAnchorPoint(fe::Node* node, const fe::Vec2& anchor);
// Sets the anchor keeping the node in place under rotation and scale too: the new anchor's point
// becomes the position. Nodes that ignore their anchor for positioning only get the anchor.
void setNodeAnchorPoint2(fe::Node* node, const fe::Vec2& anchor);

// Whether the node and every ancestor are visible; true for null.
bool isVisibleInParent(const fe::Node* node);

// The direct child with the tag, else the first match found searching each child in order the
// same way; null when none.
fe::Node* findChildByTag(const fe::Node* node, int tag);
// The direct child whose name starts with `prefix`, else the first match found searching each
// child in order the same way; null when none.
fe::Node* findChildByNameStartWith(const fe::Node* node, const std::string& prefix);

// The products of scaleX and scaleY over the node and all its ancestors.
fe::Vec2 getNodeToWorldScale(const fe::Node* node);
// The sum of the x rotation skews over the node and its ancestors, in degrees.
float getNodeToWorldRotation(const fe::Node* node);
// (sum of x rotation skews, sum of y rotation skews) over the node and its ancestors.
fe::Vec2 getNodeToWorldRotationXY(const fe::Node* node);

// How the viewport origin enters a design-to-device conversion.
enum QMAlignment : int {
  QMAlignmentOrigin = 0,  // added once: device pixels in the window
  QMAlignmentNone = 1,    // left out: pixels relative to the viewport
  QMAlignmentTwice = 2,   // added twice
};

// Design points to device pixels of the view (origin + design x scale), truncated.
int design2RuntimeX(int x, QMAlignment alignment = QMAlignmentOrigin);
int design2RuntimeY(int y, QMAlignment alignment = QMAlignmentOrigin);
int design2RuntimeW(int w);
int design2RuntimeH(int h);
// Device pixels to design points.
float runtime2DesignW(int w);
float runtime2DesignH(int h);

template <class... More>
requires(std::convertible_to<More, const fe::Node*>&&...) fe::Rect
    combineAABBInWorld(const fe::Node* first, More... more) {
  if (!first) return fe::Rect();
  fe::Rect box = calculateAABBInWorld(first);
  for (const fe::Node* node : {static_cast<const fe::Node*>(more)...}) {
    if (!node) break;
    combineAABBInWorld(box, node);
  }
  return box;
}

}  // namespace QMUtils
