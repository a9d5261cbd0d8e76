/*
 * A set of scene helpers: moving nodes between parents, hit tests, angle normalising and a usage
 * count. The geometry helpers mostly go through world space, from a node's parent to the world and
 * then into the target's space. The hit tests take a touch into the node's own space before
 * comparing it with a skeleton's polygon or a picture's pixel. umengCount() is the one part with
 * lasting state, kept in the settings between runs.
 */
#include "bridge/scene/SceneUtils.h"

#include <algorithm>
#include <cmath>

#include "bridge/utils/QMUtilsSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/image/Image.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/settings/Settings.h"
#include "engine/skeleton/SkeletonBounds.h"
#include "engine/view/GLView.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/paint/QMGraphics.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
// Both keys name stored values; changing one would make the count or the period start again.
constexpr const char* kCountKey = "lastSendUmengGameCount";
constexpr const char* kTimeKey = "lastSendUmengTime";
constexpr int64_t kMsPerDay = 1000LL * 60 * 60 * 24;
constexpr int64_t kReportAfterDays = 2;

// The upper end of each bucket of plays, and its event.
struct Bucket {
  // Inclusive, and the table has to stay in rising order because the first match is taken: 7 plays
  // pass 2 and 6 and stop at 9.
  int upTo;
  const char* event;
};
constexpr Bucket kBuckets[] = {
    {2, "gametime_lessthan3"}, {6, "gametime_3to6"},    {9, "gametime_7to9"},
    {14, "gametime_10to14"},   {19, "gametime_15to19"}, {24, "gametime_20to24"},
};
constexpr const char* kMoreThan24 = "gametime_morethan24";

constexpr int kDebugLayerZ = 9999;
constexpr uint8_t kDebugLayerOpacity = 50;

// Visible height over design height: the factor the app keeps as its screen height scale.
float screenHeightScale() {
  fe::GLView* view = fe::Director::instance()->getOpenGLView();
  // Without a view, or with a design height of 0, the factor is 1, so callers can divide by it.
  if (!view) return 1;
  float design = view->getDesignResolutionSize().height;
  return design > 0 ? view->getVisibleSize().height / design : 1;
}

// The touch in the node's space: from the finger when there is one, else from the event's
// point, which lies in the parent's space.
fe::Vec2 touchInNode(fe::Node* node, const QMTouchEvent* event) {
  if (event->touch) return node->convertTouchToNodeSpace(event->touch);
  fe::Vec2 p(event->x, event->y);
  fe::Node* parent = node->getParent();
  return parent ? node->convertToNodeSpace(parent->convertToWorldSpace(p)) : p;
}

}  // namespace

void SceneUtils::layerChange(fe::Node* node, fe::Node* newParent, int zOrder) {
  if (!node || !newParent) return;
  fe::Node* parent = node->getParent();
  // The world position has to be read while the node still hangs on its old parent.
  fe::Vec2 world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
  fe::Vec2 local = newParent->convertToNodeSpace(world);
  // Removal gives up the parent's reference, which may be the last one; this holds the node until
  // the new parent has it.
  fe::RefPtr<fe::Node> keep(node);
  node->removeFromParentAndCleanup(false);
  node->setPosition(local);
  newParent->addChild(node, zOrder);
}

void SceneUtils::createLayerColor(fe::Node* parent, fe::Rect rect, int tag, float rotation) {
  if (!parent) return;
  // The tag identifies the overlay: a repeated call with the same tag moves and resizes the
  // existing one, which keeps its first colour.
  fe::Node* layer = parent->getChildByTag(tag);
  if (!layer) {
    static const fe::Color4B kColors[] = {
        {255, 0, 0, kDebugLayerOpacity},
        {0, 255, 0, kDebugLayerOpacity},
        {0, 0, 255, kDebugLayerOpacity},
    };
    // The argument has to match the number of colours above.
    layer = fe::LayerColor::create(kColors[QMUtils::randomInt(3)]);
    parent->addChild(layer, kDebugLayerZ, tag);
  }
  layer->setContentSize(rect.size);
  layer->setPosition(rect.origin);
  layer->setRotation(rotation);
}

fe::Rect SceneUtils::getContentRectInJson(QMLayerJson* json, fe::Node* node, float scaleW,
                                          float scaleH) {
  if (!node) return {};
  fe::Rect r;
  if (auto* sprite = dynamic_cast<QMSprite*>(node)) {
    r = sprite->getContentRectInWorld();
  } else if (auto* layer = dynamic_cast<QMLayer*>(node)) {
    r = layer->getContentRectInWorld();
  } else if (auto* skeleton = dynamic_cast<QMSkeletonAnimation*>(node)) {
    r = skeleton->getContentRectInWorld();
  } else {
    return {};
  }
  // Only the origin is converted into the layer's space; the size is brought down by the height
  // scale below.
  if (json) r.origin = json->convertToNodeSpace(r.origin);
  float factor = screenHeightScale();
  float w = r.size.width / factor, h = r.size.height / factor;
  // Scaling keeps the centre: a width of 100 with scaleW 0.5 becomes 50, and the left edge moves
  // right by 25.
  return {r.origin.x + w * (1 - scaleW) * 0.5f, r.origin.y + h * (1 - scaleH) * 0.5f, w * scaleW,
          h * scaleH};
}

fe::Vec2 SceneUtils::getPositionFromNode(QMLayerJson* json, fe::Node* node) {
  if (!node) return {};
  fe::Node* parent = node->getParent();
  fe::Vec2 world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
  // The result lies in the space of the layer's parent, or in world space when there is no layer
  // or it has no parent.
  fe::Node* space = json ? json->getParent() : nullptr;
  return space ? space->convertToNodeSpace(world) : world;
}

bool SceneUtils::isNodeInOtherNode(QMLayerJson* json, fe::Node* node, fe::Node* other, float scaleW,
                                   float scaleH, int mode) {
  if (!node || !other) return false;
  // The scales shrink or grow only the other node's rectangle. Mode 0 tests the node's position
  // against it, mode 1 any overlap with the node's full rectangle.
  fe::Rect target = getContentRectInJson(json, other, scaleW, scaleH);
  switch (mode) {
    case 0:
      return target.containsPoint(getPositionFromNode(json, node));
    case 1:
      return getContentRectInJson(json, node, 1, 1).intersectsRect(target);
    default:
      return false;
  }
}

bool SceneUtils::isClickInSkeleton(QMSkeletonAnimation* skeleton, const char* slotName,
                                   QMTouchEvent* event) {
  if (!skeleton || !slotName || !event) return false;
  fe::Vec2 p = touchInNode(skeleton, event);
  fe::Slot* slot = skeleton->findSlot(slotName);
  if (!slot || !slot->attachment()) return false;
  // The bounds are built from the bones' world transforms, so these have to be current before
  // update().
  skeleton->skeleton().updateWorldTransform();
  fe::SkeletonBounds bounds;
  bounds.update(skeleton->skeleton());
  for (int i = 0; i < bounds.count(); ++i) {
    // Only a bounding-box attachment is found in this list; a slot showing anything else ends in
    // false.
    if (bounds.boundingBox(i) == slot->attachment()) return bounds.polygonContainsPoint(i, p);
  }
  return false;
}

bool SceneUtils::isClickSpriteHaveColor(fe::Node* sprite, QMTouchEvent* event) {
  auto* qmSprite = dynamic_cast<QMSprite*>(sprite);
  if (!qmSprite || !event) return false;
  fe::Vec2 p = touchInNode(sprite, event);
  fe::Size size = sprite->getContentSize();
  // Points outside are refused before the picture is loaded, which happens again on every call.
  if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
  const std::string& file = qmSprite->getSpriteFileName();
  fe::Image image;
  if (file.empty() || !image.initWithImageFile(file)) return false;
  int w = image.getWidth(), h = image.getHeight();
  if (w <= 0 || h <= 0) return false;
  // The right and top edges of the content are still on the picture: they read its last
  // column and its first row.
  int x = std::clamp(static_cast<int>(std::floor(p.x)), 0, w - 1);
  // Node y runs up and picture rows run down. For a height of 100, y 99.5 reads row 0, and y 0
  // gives 100, clamped to 99.
  int row = std::clamp(static_cast<int>(std::floor(h - p.y)), 0, h - 1);
  fe::Color4B c = QMGraphics::getImagePointColor(&image, x, row);
  // Opaque black counts through its alpha; only a pixel with all four channels at 0 does not.
  return c.r || c.g || c.b || c.a;
}

void SceneUtils::copyBaseProperty(fe::Node* from, fe::Node* to) {
  if (!from || !to) return;
  to->copyPlacementFrom(from);
  to->setLocalZOrder(from->getLocalZOrder());
}

float SceneUtils::getRealDegree(float degrees) {
  while (degrees < 0) degrees += 360;
  // The remainder works on whole numbers, so the fraction is set aside and added back: 725.5 gives
  // 5 + 0.5 = 5.5. Likewise -30 becomes 330 and 360 becomes 0.
  float whole = std::floor(degrees);
  return static_cast<float>(static_cast<int64_t>(whole) % 360) + (degrees - whole);
}

float SceneUtils::getRealRadians(float radians) {
  return getRealDegree(radians * kDegreesPerRadian) * kRadiansPerDegree;
}

// Both ends of the range stay as they are: 180 and -180 are unchanged, while 190 becomes -170 and
// 540 becomes 180.
float SceneUtils::getRealDegree180(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

float SceneUtils::getRealRadians180(float radians) {
  return getRealDegree180(radians * kDegreesPerRadian) * kRadiansPerDegree;
}

void SceneUtils::umengCount() {
  auto& settings = fe::Settings::instance();
  int count = settings.getInt(kCountKey, 0);
  double last = settings.getDouble(kTimeKey, 0);
  double now = static_cast<double>(fe::Clock::milliseconds());
  // A stored time of 0 means no period has begun; it begins now, and this call is counted below.
  if (last == 0) {
    last = now;
    settings.setDouble(kTimeKey, last);
  }
  // The division drops part days: 47 hours is 1 day and still counts, 48 hours is 2 and reports. A
  // clock set back gives a negative span, which also just counts.
  if (static_cast<int64_t>(now - last) / kMsPerDay < kReportAfterDays) {
    settings.setInt(kCountKey, count + 1);
    return;
  }
  // Stays in place when no bucket fits, that is from 25 plays on.
  const char* event = kMoreThan24;
  for (const Bucket& b : kBuckets) {
    if (count <= b.upTo) {
      event = b.event;
      break;
    }
  }
  QMUtils::umengEvent0(event);
  // The reporting call is not in the reported number but is the first of the new period. Seven
  // calls within two days and one after them report gametime_7to9 and leave the count at 1.
  settings.setInt(kCountKey, 1);
  settings.setDouble(kTimeKey, now);
}
