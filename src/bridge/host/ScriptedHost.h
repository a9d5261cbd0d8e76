#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "bridge/host/ActionHost.h"
#include "bridge/host/ActionIds.h"

namespace fe::bridge {

// A host that plays the other side from a script, for tests: it records every action, answers
// queries from a table, and holds answers until the test delivers them.
//
// Ads and rewarded videos play out by themselves once asked for: a rewarded video (51) answers
// 54, then 53 when it pays, then 55; a failed one only 55. An interstitial (31) answers 119 and
// 120, a failed one 121.
class ScriptedHost : public ActionHost {
 public:
  enum class Kind { Void, Callback, Query };
  struct Sent {
    Kind kind;
    int actionId;
    int tag;  // -1 unless sent with a callback
    std::string text;
  };
  struct Answer {
    int result;
    std::string text;
    int actionId;
  };

  // Installs itself as the action host; the destructor removes it again.
  ScriptedHost();
  ~ScriptedHost() override;
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  void actionVoid(int actionId, const std::string& text) override;
  void actionVoidCallback(int actionId, int tag, const std::string& text) override;
  std::string actionReturnString(int actionId, const std::string& text) override;

  // What a query with this id answers (every other query answers "").
  void setAnswer(int actionId, std::string text) { answers_[actionId] = std::move(text); }
  void setStore(std::string name) { setAnswer(action::kStoreName, std::move(name)); }
  void setChannel(std::string name) { setAnswer(action::kChannel, std::move(name)); }
  void setRewardVideosPay(bool pay) { rewardVideosPay_ = pay; }
  void setInterstitialsFail(bool fail) { interstitialsFail_ = fail; }
  // Answers that a request with this id gets, queued whenever it is sent.
  void answerRequest(int actionId, int result, std::string text);

  // Queues an answer; deliver() hands the queue to the bridge in order.
  void queueAnswer(int result, std::string text, int actionId);
  void deliver();
  size_t queuedAnswers() const { return queue_.size(); }

  const std::vector<Sent>& sent() const { return sent_; }
  // The texts sent with this id, in order.
  std::vector<std::string> textsOf(int actionId) const;
  size_t count(int actionId) const { return textsOf(actionId).size(); }
  void clearSent() { sent_.clear(); }

 private:
  void onRequest(int actionId);

  std::vector<Sent> sent_;
  std::map<int, std::string> answers_;
  std::multimap<int, Answer> requestAnswers_;
  std::deque<Answer> queue_;
  bool rewardVideosPay_ = true;
  bool interstitialsFail_ = false;
};

}  // namespace fe::bridge
