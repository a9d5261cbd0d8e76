/*
 * Carries actions to the host and turns the host's answers into engine work. An answer enters at
 * onActionAnswer, which deals with low memory and named events itself, then tries
 * handleActionCallback for the known ids, and leaves the rest in the bridge's state for
 * QMUtilsTimer to hand to the pending callback on the next frame. Events for known answers go out
 * after a short delay, through the same timer. The steps share one BridgeState, which resetBridge
 * replaces as a whole.
 */
#include "bridge/utils/QMUtilsBridge.h"

#include <vector>

#include "bridge/host/ActionHost.h"
#include "bridge/host/ActionIds.h"
#include "bridge/utils/BridgeState.h"
#include "bridge/utils/GameServices.h"
#include "engine/core/Clock.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/settings/Settings.h"

namespace fe::bridge {

BridgeState& bridgeState() {
  static BridgeState state;
  return state;
}

// Made on first use, so delayExecute works before start(). create() returns a count of one and the
// RefPtr adds its own, so without the release the timer would outlive resetBridge.
QMUtilsTimer* bridgeTimer() {
  BridgeState& s = bridgeState();
  if (!s.timer) {
    s.timer = QMUtilsTimer::create();
    s.timer->release();  // the RefPtr holds it
  }
  return s.timer.get();
}

}  // namespace fe::bridge

namespace {

using fe::bridge::BridgeState;
using fe::bridge::bridgeState;
namespace action = fe::bridge::action;

constexpr float kEventDelay = 0.1f;  // answers become events this long after they arrive
constexpr const char* kDelayKeyPrefix = "_utilsTimer";
constexpr const char* kDeliveryKey = "_utilsTimerAnswer";
constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
constexpr const char* kInstallRunKey = "isFirstRunAfterInstall2";

// Payloads of the events being dispatched right now, innermost last.
std::vector<const QMUtils::BridgeEvent*>& postingNow() {
  static std::vector<const QMUtils::BridgeEvent*> stack;
  return stack;
}

// The stack lets bridgeEventOf recognise a payload by its address. If a listener of A posts B, the
// stack is A, B: B is readable while it is dispatched, and A again after the pop. The payload only
// has to live until the dispatch returns.
void postNow(const std::string& name, const QMUtils::BridgeEvent* payload) {
  fe::Director* director = fe::Director::instanceIfAlive();
  if (!director) return;
  if (payload) postingNow().push_back(payload);
  director->getEventDispatcher()->dispatchCustomEvent(name,
                                                      const_cast<QMUtils::BridgeEvent*>(payload));
  if (payload) postingNow().pop_back();
}

void postLater(const std::string& name, QMUtils::BridgeEvent payload) {
  // The closure keeps its own name and payload, since the caller's may be gone when the delay
  // ends.
  QMUtils::delayExecute(kEventDelay,
                        [name, payload = std::move(payload)](float) { postNow(name, &payload); });
}

void postTextLater(const char* name, const std::string& text) {
  postLater(name, QMUtils::BridgeEvent{text, 0, false});
}

void postNumberLater(const char* name, int number) {
  postLater(name, QMUtils::BridgeEvent{std::to_string(number), number, true});
}

void postBareLater(const char* name) {
  QMUtils::delayExecute(kEventDelay, [name = std::string(name)](float) { postNow(name, nullptr); });
}

// A full-screen ad takes the screen: silence, the "started" events (which wait for drawing to
// resume), and no drawing until it closes.
void fullScreenAdStarted(const char* startedEvent, const std::string& text) {
  fe::bridge::gameServices().pauseGameSound();
  postBareLater(QMUtils::events::kGetFreeStartedQMBase);
  postTextLater(startedEvent, text);
  if (auto* director = fe::Director::instanceIfAlive()) director->stopAnimation();
}

void fullScreenAdClosed(const char* closedEvent, const std::string& text) {
  // Restarting drawing lets the timer run again, which sends the held-back started events as well
  // as this closed one.
  if (auto* director = fe::Director::instanceIfAlive()) director->startAnimation();
  fe::bridge::gameServices().resumeGameSound();
  postTextLater(closedEvent, text);
}

// Answer 56: "name,value" posts `name` at once with the value as its text.
void postNamedEvent(const char* text) {
  std::string s = text ? text : "";
  // The split is at the first comma: "a,b,c" posts a with text "b,c", "a," posts a with an empty
  // text, and "abc" or ",b" posts nothing.
  size_t comma = s.find(',');
  if (comma == std::string::npos || comma == 0) return;
  QMUtils::BridgeEvent payload{s.substr(comma + 1), 0, false};
  postNow(s.substr(0, comma), &payload);
}

}  // namespace

namespace QMUtils {

void callaction_void(int actionId, const char* text) {
  if (auto* host = fe::bridge::actionHost()) host->actionVoid(actionId, text ? text : "");
}

void callaction_void_callback(int actionId, int tag, const char* text,
                              const ActionCallback& callback) {
  BridgeState& s = bridgeState();
  // Stored before the host is called, so that an answer given during the call finds this callback.
  s.lastActionCallbackType = actionId;
  s.pending = callback;
  if (auto* host = fe::bridge::actionHost())
    host->actionVoidCallback(actionId, tag, text ? text : "");
}

std::string callaction_retstr(int actionId, const char* text) {
  auto* host = fe::bridge::actionHost();
  return host ? host->actionReturnString(actionId, text ? text : "") : std::string();
}

void clearActionCallback() {
  bridgeState().pending = nullptr;
}

int getLastActionCallbackType() {
  return bridgeState().lastActionCallbackType;
}

void onActionAnswer(int result, const char* text, int actionId) {
  if (result == action::kResultLowMemory) {
    if (auto* director = fe::Director::instanceIfAlive()) director->purgeCachedData();
    return;
  }
  if (actionId == action::kNamedEvent) {
    postNamedEvent(text);
    return;
  }
  // Low-memory reports and named events never get here, so they leave the last answer as it was.
  BridgeState& s = bridgeState();
  s.lastResult = result;
  s.lastActionId = actionId;
  s.lastText = text ? text : "";
  if (handleActionCallback()) {
    s.lastText.clear();
    return;
  }
  if (!s.pending) return;
  // Kept apart from lastResult and lastText, which a handled answer may overwrite before the next
  // frame. A second unhandled answer in that time replaces this one.
  s.unhandledResult = result;
  s.unhandledText = s.lastText;
  fe::bridge::bridgeTimer()->start();
}

bool handleActionCallback() {
  BridgeState& s = bridgeState();
  // A copy, so the cases below do not depend on lastText staying unchanged.
  const std::string text = s.lastText;
  auto* director = fe::Director::instanceIfAlive();
  switch (s.lastActionId) {
    case action::kQuit:
      if (director) director->end();
      return true;
    case action::kRewardVideoRewarded:
      // Unlocks the key that playGetFreeRewardVideo stored; with an empty key the event still goes
      // out but nothing is unlocked.
      if (!s.lastRewardKey.empty()) setGetFreeUnlocked(s.lastRewardKey.c_str(), true);
      postNumberLater(events::kGetFreeReward, s.lastResult);
      return true;
    case action::kRewardVideoStarted:
      fullScreenAdStarted(events::kGetFreeStarted, text);
      return true;
    case action::kRewardVideoClosed:
      fullScreenAdClosed(events::kGetFreeClosed, text);
      return true;
    case action::kMoreGameShown:
      postTextLater(events::kMoreGame, "show");
      return true;
    case action::kMoreGameClosed:
      postTextLater(events::kMoreGame, "close");
      return true;
    case action::kMoreGameSelected:
      postTextLater(events::kMoreGame, "selected");
      return true;
    case action::kSoundReturned:
    case action::kSoundReturnedToo:
      fe::bridge::gameServices().resumeGameSound();
      return true;
    case action::kOfferwallResult:
      postNumberLater(events::kOfferwall, s.lastResult);
      return true;
    case action::kSoundTaken:
      fe::bridge::gameServices().pauseGameSound();
      return true;
    case action::kInterstitialStarted:
      fullScreenAdStarted(events::kInterstitialStarted, text);
      return true;
    case action::kInterstitialClosed:
      fullScreenAdClosed(events::kInterstitialClosed, text);
      return true;
    case action::kInterstitialFailed:
      postTextLater(events::kInterstitialFail, text);
      return true;
    case action::kAdClicked:
      postTextLater(events::kAdsClick, text);
      return true;
    case action::kFeedListShown:
      postTextLater(events::kFeedListShow, text);
      return true;
    case action::kFeedListHidden:
      postTextLater(events::kFeedListHide, text);
      return true;
    case action::kPermissionAnswered:
      // The answer decides when the event goes out, with the permissions asked for by then.
      delayExecute(kEventDelay, [granted = text == "Y"](float) {
        // Only the exact text "Y" counts as granted; otherwise the event carries an empty text.
        BridgeEvent payload{granted ? bridgeState().requestedPermissions : "", 0, false};
        postNow(events::kAndroidPermission, &payload);
      });
      return true;
    default:
      return false;
  }
}

void start() {
  BridgeState& s = bridgeState();
  // The guard matters: a second pass in one launch would take the else branch below and end the
  // first run early.
  if (s.started) return;
  s.started = true;
  fe::bridge::bridgeTimer();
  // The install-run flag goes false at the first launch, the first-run flag at the second.
  auto& settings = fe::Settings::instance();
  if (settings.getBool(kInstallRunKey, true)) {
    settings.setBool(kInstallRunKey, false);
  } else {
    settings.setBool(kFirstRunKey, false);
  }
  settings.flush();
}

bool isStarted() {
  return bridgeState().started;
}

bool isFirstRunAfterInstall() {
  return fe::Settings::instance().getBool(kFirstRunKey, true);
}

bool isInstallRun() {
  return fe::Settings::instance().getBool(kInstallRunKey, true);
}

void onAppResume(bool) {}

void delayExecute(float delay, const std::function<void(float)>& fn) {
  fe::bridge::bridgeTimer()->execute(delay, fn);
}

const BridgeEvent* bridgeEventOf(const fe::EventCustom* event) {
  // The address must match the innermost payload, so a foreign event dispatched in between gives
  // null although the stack is not empty, and its user data is never read as a BridgeEvent.
  if (!event || postingNow().empty()) return nullptr;
  const BridgeEvent* current = postingNow().back();
  return event->getUserData() == current ? current : nullptr;
}

// Records the time on every call, also with rewarded false, so a key can have a time without being
// unlocked.
void setGetFreeUnlocked(const char* key, bool rewarded) {
  auto& reward = bridgeState().rewards[key ? key : ""];
  reward.rewarded = rewarded;
  reward.atMs = fe::Clock::milliseconds();
}

bool isGetFreeUnlocked(const char* key) {
  auto& rewards = bridgeState().rewards;
  auto it = rewards.find(key ? key : "");
  return it != rewards.end() && it->second.rewarded;
}

int64_t getGetFreeUnlockedTime(const char* key) {
  auto& rewards = bridgeState().rewards;
  auto it = rewards.find(key ? key : "");
  return it == rewards.end() ? 0 : it->second.atMs;
}

std::string getLastRewardVideoLockKey() {
  return bridgeState().lastRewardKey;
}

void setLastRewardVideoLockKey(const std::string& key) {
  bridgeState().lastRewardKey = key;
}

void setRequestedPermissions(const std::string& list) {
  bridgeState().requestedPermissions = list;
}

void resetBridge() {
  BridgeState& s = bridgeState();
  // The scheduled functions are removed before the state drops the timer, because the answer
  // delivery holds it as a bare pointer and the count behind the delay keys starts again from
  // zero.
  if (s.timer) {
    if (auto* director = fe::Director::instanceIfAlive())
      director->getScheduler()->unscheduleAllForTarget(s.timer.get());
  }
  s = BridgeState{};
}

}  // namespace QMUtils

QMUtilsTimer* QMUtilsTimer::create() {
  return new QMUtilsTimer();
}

void QMUtilsTimer::execute(float delay, const std::function<void(float)>& fn) {
  auto* director = fe::Director::instanceIfAlive();
  if (!director) return;
  // The count makes each key new, "_utilsTimer1", then "_utilsTimer2", so calls do not replace one
  // another, and a number cannot collide with the answer key. Without a director the call is
  // dropped and not counted.
  int n = ++bridgeState().delayedCalls;
  director->getScheduler()->schedule(fn, this, 0, 0, delay, false,
                                     kDelayKeyPrefix + std::to_string(n), this);
}

void QMUtilsTimer::start() {
  auto* director = fe::Director::instanceIfAlive();
  if (!director) return;
  director->getScheduler()->schedule([this](float dt) { onTimer(dt); }, this, 0, 0, 0, false,
                                     kDeliveryKey, this);
}

void QMUtilsTimer::onTimer(float) {
  BridgeState& s = bridgeState();
  // The callback may have been cleared between the answer and this frame.
  if (!s.pending) return;
  // Copies: the callback may send a new request (replacing itself) or cause a new answer.
  QMUtils::ActionCallback callback = s.pending;
  const int result = s.unhandledResult;
  const std::string text = s.unhandledText;
  // The text is emptied before the callback runs, so an answer that the callback causes is not
  // wiped afterwards.
  s.unhandledText.clear();
  callback(result, text.c_str());
}
