/*
 * Keeps one process-wide set of replaceable functions for game sound and screenshots, and forwards
 * coordinate conversions to the widget layer. A replacement takes effect for callers that fetch
 * the set through gameServices(). The click debounce keeps its times in the bridge's state
 * instead.
 */
#include "bridge/utils/GameServices.h"

#include "bridge/utils/BridgeState.h"
#include "engine/core/Clock.h"
#include "widgets/utils/QMUtilsAudio.h"
#include "widgets/utils/QMUtilsNode.h"
#include "widgets/utils/QMUtilsScreenShot.h"
#include "widgets/utils/QMUtilsText.h"

namespace fe::bridge {

namespace {

GameServices defaults() {
  GameServices s;
  s.pauseGameSound = [] { QMUtils::pauseGameSound(); };
  s.resumeGameSound = [] { QMUtils::resumeGameSound(); };
  s.saveLastScreenShot = [](const std::string& path, bool jpg, bool unblend) {
    return QMUtils::saveLastScreenShot(path.c_str(), jpg, unblend);  // a JPEG has no alpha
  };
  return s;
}

GameServices& services() {
  static GameServices s = defaults();
  return s;
}

QMUtils::QMAlignment toAlignment(int alignment) {
  return static_cast<QMUtils::QMAlignment>(alignment);
}

}  // namespace

// An empty function is filled from the defaults, so callers may invoke the members unchecked, and
// passing GameServices{} restores the defaults.
void setGameServices(GameServices s) {
  GameServices fallback = defaults();
  if (!s.pauseGameSound) s.pauseGameSound = fallback.pauseGameSound;
  if (!s.resumeGameSound) s.resumeGameSound = fallback.resumeGameSound;
  if (!s.saveLastScreenShot) s.saveLastScreenShot = fallback.saveLastScreenShot;
  services() = std::move(s);
}

const GameServices& gameServices() {
  return services();
}

// The cast drops the fraction toward zero before converting: 10.9 goes in as 10, -3.7 as -3.
int design2RuntimeX(float x, int alignment) {
  return QMUtils::design2RuntimeX(static_cast<int>(x), toAlignment(alignment));
}

int design2RuntimeY(float y, int alignment) {
  return QMUtils::design2RuntimeY(static_cast<int>(y), toAlignment(alignment));
}

int design2RuntimeW(float w) {
  return QMUtils::design2RuntimeW(static_cast<int>(w));
}

int design2RuntimeH(float h) {
  return QMUtils::design2RuntimeH(static_cast<int>(h));
}

float runtime2DesignW(float w) {
  return QMUtils::runtime2DesignW(static_cast<int>(w));
}

float runtime2DesignH(float h) {
  return QMUtils::runtime2DesignH(static_cast<int>(h));
}

bool canClick(const char* key, int64_t ms) {
  auto& times = bridgeState().clickTimes;
  int64_t now = Clock::milliseconds();
  auto it = times.find(key ? key : "");
  // A refused click leaves the stored time alone: with ms 3000, clicks at 0, 2000 and 3500 answer
  // true, false, true, and one at exactly 3000 is refused.
  if (it != times.end() && now - it->second <= ms) return false;
  times[key ? key : ""] = now;
  return true;
}

void parsePositionCString(const char* text, float& x, float& y) {
  QMUtils::parsePositionCString(text, x, y);
}

}  // namespace fe::bridge
