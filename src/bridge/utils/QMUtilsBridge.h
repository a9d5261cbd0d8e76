#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace fe {
class EventCustom;
}

// The one channel to the host (the Java side on a phone): three calls out, one way back, and
// the work the answers turn into on the engine thread. Engine thread only, and only while the
// director exists: without one, answers reach no event and no callback.
namespace QMUtils {

// Receives an answer: its result and text. The text is valid only during the call.
using ActionCallback = std::function<void(int result, const char* text)>;

// Sends an action without an answer. A null text is sent as "".
void callaction_void(int actionId, const char* text);
// Sends an action whose answer comes back later. `callback` becomes the one pending answer
// callback: it replaces the one before (dropped unheard; an empty one empties the slot) and
// stays pending after it has been called, hearing every later answer that nothing else handles.
void callaction_void_callback(int actionId, int tag, const char* text,
                              const ActionCallback& callback);
// Sends a query and returns the host's answer; "" when nobody answers.
std::string callaction_retstr(int actionId, const char* text);
void clearActionCallback();
// The id of the last action sent with a callback.
int getLastActionCallbackType();

// The host's answer to an action. Result 15 reports low memory whatever the id; id 56 carries
// "name,value" and posts the event `name` at once; the ads, sound and exit answers are handled
// here; every other answer reaches the pending callback on the next frame.
void onActionAnswer(int result, const char* text, int actionId);
// Dispatches the last answer by its id: true when it was one of the ids handled here.
bool handleActionCallback();

// Run once at launch: makes the bridge timer and moves the first-run flags on.
void start();
bool isStarted();
// True during the first launch after installation (until the next launch's start).
bool isFirstRunAfterInstall();
// True only before the first launch's start.
bool isInstallRun();
void onAppResume(bool);

// Runs `fn` once, `delay` seconds from now, on the engine thread. Calls never replace each other.
void delayExecute(float delay, const std::function<void(float)>& fn);

// What every event posted by the bridge carries. Listeners read it through bridgeEventOf.
struct BridgeEvent {
  std::string text;
  int number = 0;
  bool isNumber = false;
};
// The payload of an event the bridge is posting right now; null for an event posted by anything
// else and for the bridge's events that carry nothing.
const BridgeEvent* bridgeEventOf(const fe::EventCustom* event);

// The rewarded-video bookkeeping: whether the video played for a key paid its reward, and when.
void setGetFreeUnlocked(const char* key, bool rewarded);
bool isGetFreeUnlocked(const char* key);
// Milliseconds since 1970 of the key's last change; 0 for a key never reported.
int64_t getGetFreeUnlockedTime(const char* key);
std::string getLastRewardVideoLockKey();
void setLastRewardVideoLockKey(const std::string& key);

// The permission numbers last requested, which a "Y" answer 6002 reports as granted.
void setRequestedPermissions(const std::string& list);

// Forgets every answer, callback, cache and switch of the bridge and its services, as in a fresh
// process. Tests and the debug menu.
void resetBridge();

}  // namespace QMUtils

// Event names posted by the bridge.
namespace QMUtils::events {
inline constexpr const char* kMoreGame = "zqMoreGameEvent";  // "show", "close" or "selected"
inline constexpr const char* kGetFreeStartedQMBase = "_zqGetFreeStartedQMBase";  // no payload
inline constexpr const char* kGetFreeStarted = "zqGetFreeStartedNotif";
inline constexpr const char* kGetFreeClosed = "zqGetFreeClosedNotif";
inline constexpr const char* kGetFreeReward = "zqGetFreeRewardNotif";  // the result
inline constexpr const char* kInterstitialStarted = "zqInterstitialStartedNotif";
inline constexpr const char* kInterstitialClosed = "zqInterstitialClosedNotif";
inline constexpr const char* kInterstitialFail = "zqInterstitialFailNotif";
inline constexpr const char* kAdsClick = "zqAdsClick";
inline constexpr const char* kFeedListShow = "zqFeedListShowNotif";
inline constexpr const char* kFeedListHide = "zqFeedListHideNotif";
// Spelt so by the Java side.
inline constexpr const char* kOfferwall = "zqOfferwallNotifi";  // the result
// The granted permission numbers joined by ",", or "" when refused.
inline constexpr const char* kAndroidPermission = "zqAndroidPermissionNotif";
}  // namespace QMUtils::events

// The bridge's scheduler target: one-shot delayed calls, and the next-frame delivery of the
// pending answer. Made once and kept for the whole process.
class QMUtilsTimer : public fe::Ref {
 public:
  static QMUtilsTimer* create();
  // Runs `fn` once after `delay` seconds on the bridge's own timer (QMUtils::delayExecute).
  static void delayExecute(float delay, const std::function<void(float)>& fn) {
    QMUtils::delayExecute(delay, fn);
  }
  // Schedules `fn` once after `delay` seconds under a key of its own ("_utilsTimer" + a count).
  void execute(float delay, const std::function<void(float)>& fn);
  // Delivers the last unhandled answer to the pending callback on the next frame; several
  // starts within one frame deliver once.
  void start();
  void onTimer(float);

 private:
  QMUtilsTimer() = default;
};
