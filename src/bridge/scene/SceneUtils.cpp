#include "bridge/scene/SceneUtils.h"

#include <cmath>

#include "bridge/utils/QMUtilsSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/settings/Settings.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr const char* kCountKey = "lastSendUmengGameCount";
constexpr const char* kTimeKey = "lastSendUmengTime";
constexpr int64_t kMsPerDay = 1000LL * 60 * 60 * 24;
constexpr int64_t kReportAfterDays = 2;

// The upper end of each bucket of plays, and its event.
struct Bucket {
  int upTo;
  const char* event;
};
constexpr Bucket kBuckets[] = {
    {2, "gametime_lessthan3"}, {6, "gametime_3to6"},    {9, "gametime_7to9"},
    {14, "gametime_10to14"},   {19, "gametime_15to19"}, {24, "gametime_20to24"},
};
constexpr const char* kMoreThan24 = "gametime_morethan24";

}  // namespace

void SceneUtils::layerChange(fe::Node* node, fe::Node* newParent, int zOrder) {
  if (!node || !newParent) return;
  fe::Node* parent = node->getParent();
  fe::Vec2 world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
  fe::Vec2 local = newParent->convertToNodeSpace(world);
  fe::RefPtr<fe::Node> keep(node);
  node->removeFromParentAndCleanup(false);
  node->setPosition(local);
  newParent->addChild(node, zOrder);
}

void SceneUtils::copyBaseProperty(fe::Node* from, fe::Node* to) {
  if (!from || !to) return;
  to->setScaleX(from->getScaleX());
  to->setScaleY(from->getScaleY());
  to->setRotationSkewX(from->getRotationSkewX());
  to->setRotationSkewY(from->getRotationSkewY());
  to->setAnchorPoint(from->getAnchorPoint());
  to->setPosition(from->getPosition());
  to->setVisible(from->isVisible());
  to->setLocalZOrder(from->getLocalZOrder());
}

float SceneUtils::getRealDegree(float degrees) {
  while (degrees < 0) degrees += 360;
  float whole = std::floor(degrees);
  return static_cast<float>(static_cast<int64_t>(whole) % 360) + (degrees - whole);
}

float SceneUtils::getRealRadians(float radians) {
  return getRealDegree(radians * kDegreesPerRadian) * kRadiansPerDegree;
}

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
  if (last == 0) {
    last = now;
    settings.setDouble(kTimeKey, last);
  }
  if (static_cast<int64_t>(now - last) / kMsPerDay < kReportAfterDays) {
    settings.setInt(kCountKey, count + 1);
    return;
  }
  const char* event = kMoreThan24;
  for (const Bucket& b : kBuckets) {
    if (count <= b.upTo) {
      event = b.event;
      break;
    }
  }
  QMUtils::umengEvent0(event);
  settings.setInt(kCountKey, 1);
  settings.setDouble(kTimeKey, now);
}
