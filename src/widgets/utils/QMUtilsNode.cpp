/*
 * Helpers for scene changes, angles, node geometry and unit conversion that keep no state of their
 * own. Both subtree searches share one template that differs only in its test, while the world
 * scale, rotation and visibility functions climb the parent links instead. The device conversions
 * ask the GLView for its viewport and scales on each call, so they follow the view as it is at
 * that moment. The angle functions build on twoPointRadian, which gives the slope of a line, and
 * add the direction afterwards.
 */
#include "widgets/utils/QMUtilsNode.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Transition.h"
#include "engine/view/GLView.h"

namespace QMUtils {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kPi = std::numbers::pi_v<float>;

struct ViewFit {
  fe::Vec2 origin;
  float scaleX = 1, scaleY = 1;
};

// Without a view the scales stay 1, so sizes pass through unchanged and the runtime2Design
// functions have a divisor.
ViewFit viewFit() {
  ViewFit fit;
  if (fe::GLView* view = fe::Director::instance()->getOpenGLView()) {
    fit.origin = view->getViewportRect().origin;
    fit.scaleX = view->getScaleX();
    fit.scaleY = view->getScaleY();
  }
  return fit;
}

// With origin 20, scale 2 and value 100 the result is 220 for QMAlignmentOrigin, 200 for
// QMAlignmentNone and 240 for QMAlignmentTwice. The cast cuts toward zero.
int design2Runtime(int value, float origin, float scale, QMAlignment alignment) {
  float pixels = origin + scale * value;
  if (alignment == QMAlignmentTwice) pixels += origin;
  if (alignment == QMAlignmentNone) pixels -= origin;
  return static_cast<int>(pixels);
}

// Tests all direct children before going deeper, so a match that is the second child wins over one
// inside the first child. The start node itself is not tested.
template <class Match>
fe::Node* findChild(const fe::Node* node, const Match& match) {
  if (!node) return nullptr;
  for (fe::Node* child : node->getChildren()) {
    if (match(child)) return child;
  }
  for (fe::Node* child : node->getChildren()) {
    if (fe::Node* found = findChild(child, match)) return found;
  }
  return nullptr;
}

}  // namespace

void showScene(fe::Scene* scene, float fade) {
  if (!scene) return;
  if (fade != 0)
    fe::Director::instance()->replaceScene(fe::TransitionFade::create(fade, scene));
  else
    fe::Director::instance()->replaceScene(scene);
}

void showScene(fe::TransitionScene* transition) {
  if (transition) fe::Director::instance()->replaceScene(transition);
}

// The origin must move before the size changes, as the shift uses the old size: width 100 and k =
// 2 move x by -50 and give width 200.
void zoomRect(fe::Rect& rect, float k) {
  rect.origin.x -= (k - 1) / 2 * rect.size.width;
  rect.origin.y -= (k - 1) / 2 * rect.size.height;
  rect.size.width *= k;
  rect.size.height *= k;
}

float radianToDegree(float radians) {
  return radians * kDegreesPerRadian;
}

float degreeToRadian(float degrees) {
  return degrees * kRadiansPerDegree;
}

// Both pointers must be non-null. The tests for 0 also keep the division below from dividing by
// zero.
float twoPointRadian(const fe::Vec2* a, const fe::Vec2* b) {
  fe::Vec2 d = *a - *b;
  if (d.y == 0) return 0;
  if (d.x == 0) return kPi / 2;
  return std::atan(d.y / d.x);
}

// The raw angle is the same for a direction and its opposite, so the sign of d.x picks the half:
// (1, -1) goes from -pi/4 to 7pi/4, (-1, 1) from -pi/4 to 3pi/4.
float twoPointRadianNormal(const fe::Vec2* a, const fe::Vec2* b) {
  fe::Vec2 d = *a - *b;
  float raw = twoPointRadian(a, b);
  if (d.x > 0) return d.y < 0 ? raw + 2 * kPi : raw;
  if (d.x < 0) return raw + kPi;
  // Straight up is the raw pi/2; straight down and no direction at all get pi added.
  return d.y > 0 ? raw : raw + kPi;
}

float twoPointDegreeNormal(const fe::Vec2& a, const fe::Vec2& b) {
  return twoPointRadianNormal(&a, &b) * kDegreesPerRadian;
}

// Folds one turn only, hence the input range: 10 and 350 differ by -340, which becomes 20; 350 and
// 10 differ by 340, which becomes 20 too.
float subDegree(float a, float b) {
  float d = a - b;
  if (d < -180) return d + 360;
  if (d < 0) return -d;
  if (d > 180) return 360 - d;
  return d;
}

fe::Rect calculateAABBInWorld(const fe::Node* node) {
  if (!node) return fe::Rect();
  fe::Rect box = node->getBoundingBox();
  // The bounding box is in the parent's space, so the parent's transform applies; the node's own
  // would count its position twice.
  if (const fe::Node* parent = node->getParent())
    return fe::transformRect(parent->getNodeToWorldTransform(), box);
  return box;
}

fe::Rect combineAABBInWorld(fe::Rect& rect, const fe::Node* node) {
  if (node) rect = rect.unionWithRect(calculateAABBInWorld(node));
  return rect;
}

void setNodeAnchorPoint(fe::Node* node, const fe::Vec2& anchor) {
  if (!node) return;
  const fe::Vec2& old = node->getAnchorPoint();
  const fe::Size& size = node->getContentSize();
  fe::Vec2 position = node->getPosition();
  // Width 100, scale 2 and an anchor going from 0 to 0.5 move x by +100. `old` is a reference, so
  // the new anchor is set only after both shifts are worked out.
  position.x -= (old.x - anchor.x) * size.width * node->getScaleX();
  position.y -= (old.y - anchor.y) * size.height * node->getScaleY();
  node->setPosition(position);
  node->setAnchorPoint(anchor);
}

void setNodeAnchorPoint2(fe::Node* node, const fe::Vec2& anchor) {
  if (!node) return;
  if (!node->isIgnoreAnchorPointForPosition()) {
    const fe::Size& size = node->getContentSize();
    // Must run before the anchor changes, since the node's transform depends on it. The point goes
    // through world space because the position is set in the parent's space.
    fe::Vec2 world = node->convertToWorldSpace({size.width * anchor.x, size.height * anchor.y});
    const fe::Node* parent = node->getParent();
    node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
  }
  node->setAnchorPoint(anchor);
}

bool isVisibleInParent(const fe::Node* node) {
  for (const fe::Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

fe::Node* findChildByTag(const fe::Node* node, int tag) {
  return findChild(node, [tag](const fe::Node* n) { return n->getTag() == tag; });
}

fe::Node* findChildByNameStartWith(const fe::Node* node, const std::string& prefix) {
  return findChild(node, [&](const fe::Node* n) { return n->getName().starts_with(prefix); });
}

fe::Vec2 getNodeToWorldScale(const fe::Node* node) {
  fe::Vec2 s(1, 1);
  for (const fe::Node* n = node; n; n = n->getParent()) {
    s.x *= n->getScaleX();
    s.y *= n->getScaleY();
  }
  return s;
}

// The sum is not wrapped: 200 on the node and 200 on its parent give 400.
float getNodeToWorldRotation(const fe::Node* node) {
  float r = 0;
  for (const fe::Node* n = node; n; n = n->getParent()) r += n->getRotationSkewX();
  return r;
}

fe::Vec2 getNodeToWorldRotationXY(const fe::Node* node) {
  fe::Vec2 r;
  for (const fe::Node* n = node; n; n = n->getParent()) {
    r.x += n->getRotationSkewX();
    r.y += n->getRotationSkewY();
  }
  return r;
}

int design2RuntimeX(int x, QMAlignment alignment) {
  ViewFit fit = viewFit();
  return design2Runtime(x, fit.origin.x, fit.scaleX, alignment);
}

int design2RuntimeY(int y, QMAlignment alignment) {
  ViewFit fit = viewFit();
  return design2Runtime(y, fit.origin.y, fit.scaleY, alignment);
}

// Sizes take the scale without the viewport origin, which only shifts positions.
int design2RuntimeW(int w) {
  return static_cast<int>(w * viewFit().scaleX);
}

int design2RuntimeH(int h) {
  return static_cast<int>(h * viewFit().scaleY);
}

// Not an exact inverse of design2RuntimeW, which truncates: at scale 1.5 a width of 3 becomes 4,
// and 4 comes back as about 2.67.
float runtime2DesignW(int w) {
  return w / viewFit().scaleX;
}

float runtime2DesignH(int h) {
  return h / viewFit().scaleY;
}

}  // namespace QMUtils
