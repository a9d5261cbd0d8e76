/*
 * Records what the game sends and turns requests into queued answers, so that a test decides when
 * the game hears back. Both void actions go through onRequest, which only fills the queue;
 * deliver() then feeds the queue to QMUtils::onActionAnswer. Queries bypass the queue and read a
 * table.
 */
#include "bridge/host/ScriptedHost.h"

#include "bridge/host/ActionIds.h"
#include "bridge/utils/QMUtilsBridge.h"

namespace fe::bridge {

ScriptedHost::ScriptedHost() {
  setActionHost(this);
}

ScriptedHost::~ScriptedHost() {
  // A host installed after this one stays in place.
  if (actionHost() == this) setActionHost(nullptr);
}

void ScriptedHost::actionVoid(int actionId, const std::string& text) {
  sent_.push_back({Kind::Void, actionId, -1, text});
  onRequest(actionId);
}

void ScriptedHost::actionVoidCallback(int actionId, int tag, const std::string& text) {
  sent_.push_back({Kind::Callback, actionId, tag, text});
  onRequest(actionId);
}

std::string ScriptedHost::actionReturnString(int actionId, const std::string& text) {
  sent_.push_back({Kind::Query, actionId, -1, text});
  auto it = answers_.find(actionId);
  return it == answers_.end() ? std::string() : it->second;
}

void ScriptedHost::answerRequest(int actionId, int result, std::string text) {
  // One id can hold several answers; they are queued in the order in which they were registered.
  requestAnswers_.emplace(actionId, Answer{result, std::move(text), actionId});
}

void ScriptedHost::queueAnswer(int result, std::string text, int actionId) {
  queue_.push_back({result, std::move(text), actionId});
}

void ScriptedHost::deliver() {
  // Answers may queue more answers; those wait for the next delivery.
  std::deque<Answer> now;
  now.swap(queue_);
  for (const Answer& a : now) QMUtils::onActionAnswer(a.result, a.text.c_str(), a.actionId);
}

std::vector<std::string> ScriptedHost::textsOf(int actionId) const {
  std::vector<std::string> out;
  for (const Sent& s : sent_) {
    if (s.actionId == actionId) out.push_back(s.text);
  }
  return out;
}

void ScriptedHost::onRequest(int actionId) {
  // Registered answers go ahead of the built-in ad sequence for the same id.
  auto [first, last] = requestAnswers_.equal_range(actionId);
  for (auto it = first; it != last; ++it) queue_.push_back(it->second);
  if (actionId == action::kPlayRewardVideo) {
    queueAnswer(1, "", action::kRewardVideoStarted);
    // A paying video queues 54, 53, 55; one that does not pay queues 54, 55.
    if (rewardVideosPay_) queueAnswer(1, "", action::kRewardVideoRewarded);
    queueAnswer(1, "", action::kRewardVideoClosed);
  } else if (actionId == action::kInterstitial) {
    if (interstitialsFail_) {
      queueAnswer(0, "", action::kInterstitialFailed);
    } else {
      queueAnswer(1, "", action::kInterstitialStarted);
      queueAnswer(1, "", action::kInterstitialClosed);
    }
  }
}

}  // namespace fe::bridge
