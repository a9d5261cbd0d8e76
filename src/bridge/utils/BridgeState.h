#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bridge/utils/QMUtilsBridge.h"

namespace fe::bridge {

// The process-wide state of the bridge and of the services over it, in one place so that a
// reset forgets all of it.
struct BridgeState {
  bool started = false;
  RefPtr<QMUtilsTimer> timer;
  int delayedCalls = 0;  // numbers the keys of delayExecute

  QMUtils::ActionCallback pending;
  int lastActionCallbackType = 0;
  // The last answer of any kind, which handleActionCallback dispatches.
  int lastResult = 0;
  int lastActionId = 0;
  std::string lastText;
  // The last answer that nothing handled: what the pending callback hears next frame. Kept
  // apart so that a handled answer in the same frame cannot change it.
  int unhandledResult = 0;
  std::string unhandledText;

  struct Reward {
    bool rewarded = false;
    int64_t atMs = 0;
  };
  std::string lastRewardKey;
  std::map<std::string, Reward> rewards;
  std::string requestedPermissions;

  // Services.
  bool adsDisabled = false;
  int lastBannerY = -1;
  int interstitialCalls = 0;
  std::string deviceType, storeName, channel;
  // Device tests answered once: -2 (or -1) until asked, then 0 or 1.
  int isIPhone5 = -2, isLowPerformance = -2, isIosLowPerformance = -1;
  std::map<std::string, int64_t> clickTimes;  // debounce: the last accepted time of each key
};

BridgeState& bridgeState();

// Makes the bridge timer when there is none yet.
QMUtilsTimer* bridgeTimer();

}  // namespace fe::bridge
