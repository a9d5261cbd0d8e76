/*
 * Feeds answers into the bridge, directly through onActionAnswer or through the scripted host's
 * queue, and checks what the game notices. An answer takes one of three routes here: a handled id
 * becomes a custom event some ticks later, id 56 posts an event at once, and an unhandled id goes
 * to the single pending callback on the next frame. The fixture collects events in heard and sound
 * switches in sound. Frames advance through ticks and wall time through clock.advance, so delays
 * and throttles are tested separately.
 */
#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsDialogs.h"
#include "bridge/utils/QMUtilsSystem.h"

namespace fe::test {
namespace {

using Answers = BridgeFixture;
using namespace QMUtils::events;

// 0.1 s of game time at 60 updates a second.
constexpr int kEventTicks = 6;

// The first three fields are passed to onActionAnswer, which takes them in another order: result,
// text, id. The last is the "name:text" string that listen should record.
struct EventCase {
  int actionId;
  int result;
  const char* text;
  const char* heard;
};

TEST_F(Answers, HandledAnswersBecomeEventsATenthOfASecondLater) {
  // The rows differ in where the payload comes from. Ids 121 and 122 pass the text on, 68 drops
  // "ignored" and says "show", and 91 turns the result 250 into "250".
  const EventCase cases[] = {
      {121, 0, "no fill", "zqInterstitialFailNotif:no fill"},
      {122, 1, "banner", "zqAdsClick:banner"},
      {141, 1, "f", "zqFeedListShowNotif:f"},
      {142, 1, "", "zqFeedListHideNotif:"},
      {68, 1, "ignored", "zqMoreGameEvent:show"},
      {69, 1, "", "zqMoreGameEvent:close"},
      {70, 1, "", "zqMoreGameEvent:selected"},
      {91, 250, "", "zqOfferwallNotifi:250"},
      {53, 3, "", "zqGetFreeRewardNotif:3"},
  };
  // Registered once, before the loop: clearing heard empties the record but leaves the listeners
  // in place.
  listen({kInterstitialFail, kAdsClick, kFeedListShow, kFeedListHide, kMoreGame, kOfferwall,
          kGetFreeReward});
  for (const auto& c : cases) {
    heard.clear();
    QMUtils::onActionAnswer(c.result, c.text, c.actionId);
    // Five quiet ticks, then the event on the sixth, so an event that comes too early fails as
    // surely as one that comes late.
    ticks(kEventTicks - 1);
    EXPECT_TRUE(heard.empty()) << c.actionId;
    ticks(1);
    EXPECT_EQ(heard, std::vector<std::string>{c.heard}) << c.actionId;
  }
}

// The text is split at its first comma, so "zqCustom,a,b" gives the payload "a,b". No tick runs
// before the check, which means the event has to be dispatched inside onActionAnswer.
TEST_F(Answers, NamedEventAnswerPostsAtOnceOnlyWithANameBeforeTheComma) {
  struct Case {
    const char* text;
    std::vector<std::string> heard;
  } cases[] = {
      {"zqCustom,42", {"zqCustom:42"}},
      {"zqCustom,", {"zqCustom:"}},
      {"zqCustom,a,b", {"zqCustom:a,b"}},
      {",zqCustom", {}},
      {"zqCustom", {}},
      {"", {}},
  };
  listen({"zqCustom"});
  for (const auto& c : cases) {
    heard.clear();
    QMUtils::onActionAnswer(1, c.text, 56);
    EXPECT_EQ(heard, c.heard) << c.text;
  }
}

// The user data is a plain int, which must not be read as a BridgeEvent. bridgeEventOf has to
// return null for it, and listen then records the bare name without a colon.
TEST_F(Answers, AnEventFromElsewhereCarriesNoBridgePayload) {
  listen({kMoreGame});
  int foreign = 7;
  Director::instance()->getEventDispatcher()->dispatchCustomEvent(kMoreGame, &foreign);
  EXPECT_EQ(heard, std::vector<std::string>{kMoreGame});
}

// Result 15 takes precedence over the id. With another result, 120 would resume the sound and post
// the closed event, and 3 would reach the callback; here each answer just purges once.
TEST_F(Answers, LowMemoryFreesUnusedTexturesWhateverTheId) {
  int purges = 0;
  Director::instance()->addPurgeHook([&] { ++purges; });
  listen({kInterstitialClosed});
  bool called = false;
  QMUtils::showMessageYesNo("?", 1, [&](int, const char*) { called = true; });
  QMUtils::onActionAnswer(15, "", 120);
  QMUtils::onActionAnswer(15, "", 3);
  // Long enough for both a delayed event and a next-frame callback to show up if one had been
  // scheduled.
  ticks(kEventTicks);
  EXPECT_EQ(purges, 2);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(sound.empty());
  EXPECT_FALSE(called);
}

TEST_F(Answers, ThePendingCallbackHearsUnhandledAnswersOnTheNextFrameAndStaysPending) {
  std::vector<std::string> got;
  QMUtils::showMessageYesNo("Play again?", 4, [&](int result, const char* text) {
    got.push_back(std::to_string(result) + ":" + text);
  });
  host.queueAnswer(1, "yes", 3);
  host.deliver();
  EXPECT_TRUE(got.empty());
  ticks(1);
  EXPECT_EQ(got, std::vector<std::string>{"1:yes"});
  // A later answer that nothing handles (recording progress) reaches it again.
  QMUtils::onActionAnswer(2, "50%", 45);
  // Two frames but one new entry: an answer already delivered is not repeated on the following
  // frame.
  ticks(2);
  EXPECT_EQ(got, (std::vector<std::string>{"1:yes", "2:50%"}));
}

// There is one pending slot, shared by all kinds of request. The answer's id 3 is not matched
// against the pending type 27, so B receives a text meant for A.
TEST_F(Answers, ANewRequestDropsTheOldCallbackUnheard) {
  std::vector<std::string> got;
  QMUtils::showMessageYesNo("first", 1,
                            [&](int, const char* t) { got.push_back(std::string("A ") + t); });
  QMUtils::showMessage3Button("second", 2,
                              [&](int, const char* t) { got.push_back(std::string("B ") + t); });
  EXPECT_EQ(QMUtils::getLastActionCallbackType(), 27);
  QMUtils::onActionAnswer(1, "for the first", 3);
  ticks(1);
  EXPECT_EQ(got, std::vector<std::string>{"B for the first"});
}

TEST_F(Answers, SeveralAnswersInOneFrameAreDeliveredOnceWithTheLastUnhandled) {
  std::vector<std::string> got;
  QMUtils::showMessageYesNo(
      "?", 1, [&](int r, const char* t) { got.push_back(std::to_string(r) + ":" + t); });
  // Both answers arrive before the tick, and the second overwrites the first. Their results differ
  // so that the check covers the number as well as the text.
  QMUtils::onActionAnswer(0, "first", 3);
  QMUtils::onActionAnswer(1, "second", 3);
  // A handled answer in the same frame changes nothing for the callback.
  QMUtils::onActionAnswer(7, "ad failed", 121);
  ticks(1);
  EXPECT_EQ(got, std::vector<std::string>{"1:second"});
}

TEST_F(Answers, ACallbackMayMakeANewRequestWhileItRuns) {
  std::vector<std::string> got;
  const std::string question(200, 'q');  // on the heap: a callback destroyed mid-call loses it
  QMUtils::showMessageYesNo("?", 1, [&, question](int, const char* text) {
    got.push_back(std::string("first ") + text);
    QMUtils::showMessageYesNo(
        "again?", 2, [&](int, const char* t) { got.push_back(std::string("second ") + t); });
    // Queued during the callback but held until host.deliver below, so the new callback runs in a
    // later frame.
    host.queueAnswer(1, "later", 3);
    // Reads the captured copy after the pending slot has been replaced, which works only if the
    // running callback is kept alive until it returns.
    got.push_back(question);
  });
  QMUtils::onActionAnswer(1, "now", 3);
  ticks(1);
  host.deliver();
  ticks(1);
  EXPECT_EQ(got, (std::vector<std::string>{"first now", question, "second later"}));
}

// The request is remembered even though no host receives it, so an answer that arrives later still
// finds its callback.
TEST_F(Answers, WithoutAHostCallsDoNothingAndTheCallbackStaysPending) {
  bridge::setActionHost(nullptr);
  int calls = 0;
  QMUtils::callaction_void(1, nullptr);
  QMUtils::showMessageYesNo("?", 1, [&](int, const char*) { ++calls; });
  EXPECT_EQ(QMUtils::callaction_retstr(78, nullptr), "");
  QMUtils::onActionAnswer(1, "late", 3);
  ticks(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(Answers, AnInterstitialSilencesAndStopsDrawingUntilItCloses) {
  listen({kGetFreeStartedQMBase, kInterstitialStarted, kInterstitialClosed});
  QMUtils::onActionAnswer(1, "start", 119);
  EXPECT_FALSE(Director::instance()->isAnimating());
  EXPECT_EQ(sound, std::vector<std::string>{"pause"});
  // Five times the usual delay, yet no event arrives: delayed events wait while drawing is
  // stopped. They come out in order after the close, the first without a bridge payload.
  ticks(30);
  EXPECT_TRUE(heard.empty());

  QMUtils::onActionAnswer(1, "done", 120);
  EXPECT_TRUE(Director::instance()->isAnimating());
  EXPECT_EQ(sound, (std::vector<std::string>{"pause", "resume"}));
  ticks(kEventTicks);
  EXPECT_EQ(heard,
            (std::vector<std::string>{kGetFreeStartedQMBase, "zqInterstitialStartedNotif:start",
                                      "zqInterstitialClosedNotif:done"}));
}

TEST_F(Answers, ARewardedVideoThatPaysUnlocksItsKey) {
  listen({kGetFreeReward, kGetFreeClosed});
  ASSERT_TRUE(QMUtils::playGetFreeRewardVideo("loading"));
  host.deliver();
  ticks(kEventTicks);
  EXPECT_TRUE(QMUtils::isGetFreeUnlocked("loading"));
  // Ticks do not move the manual clock, so the unlock time is exactly the start time.
  EXPECT_EQ(QMUtils::getGetFreeUnlockedTime("loading"), kStartMs);
  EXPECT_EQ(heard, (std::vector<std::string>{"zqGetFreeRewardNotif:1", "zqGetFreeClosedNotif:"}));
}

TEST_F(Answers, ARewardedVideoThatFailsStillClosesButUnlocksNothing) {
  host.setRewardVideosPay(false);
  listen({kGetFreeClosed});
  QMUtils::playGetFreeRewardVideo("gift");
  host.deliver();
  ticks(kEventTicks);
  EXPECT_FALSE(QMUtils::isGetFreeUnlocked("gift"));
  EXPECT_EQ(heard, std::vector<std::string>{"zqGetFreeClosedNotif:"});
  EXPECT_TRUE(Director::instance()->isAnimating());
}

// The wait must be longer than 2000 ms: a call at 2000 is refused and one at 2001 passes. The
// refused call neither reaches the host nor restarts the wait.
TEST_F(Answers, ARewardedVideoIsAskedForAtMostEveryTwoSeconds) {
  EXPECT_TRUE(QMUtils::playGetFreeRewardVideo("a"));
  clock.advance(2000);
  EXPECT_FALSE(QMUtils::playGetFreeRewardVideo("b"));
  clock.advance(1);
  EXPECT_TRUE(QMUtils::playGetFreeRewardVideo("c"));
  EXPECT_EQ(host.count(51), 2u);
  EXPECT_EQ(QMUtils::getLastRewardVideoLockKey(), "c");
}

// A "Y" reports the list remembered from the request, "3,7", and an "N" reports an empty one.
// Unlike callback answers, two in the same frame both get through.
TEST_F(Answers, APermissionAnswerReportsTheRequestedList) {
  listen({kAndroidPermission});
  QMUtils::requestAndroidPermission({3, 7});
  QMUtils::onActionAnswer(1, "Y", 6002);
  QMUtils::onActionAnswer(1, "N", 6002);
  ticks(kEventTicks);
  EXPECT_EQ(heard, (std::vector<std::string>{"zqAndroidPermissionNotif:3,7",
                                             "zqAndroidPermissionNotif:"}));
}

TEST_F(Answers, AConfirmedQuitEndsTheGame) {
  QMUtils::onActionAnswer(1, "", 16);
  EXPECT_TRUE(Director::instance()->isEnded());
}

// The first start turns the install run into the first run after install. If the second start were
// not ignored, it would already clear that flag too. resetBridge forgets the launch but leaves the
// saved settings alone.
TEST_F(Answers, StartMovesTheFirstRunFlagsOncePerLaunch) {
  EXPECT_TRUE(QMUtils::isInstallRun());
  QMUtils::start();
  QMUtils::start();
  EXPECT_FALSE(QMUtils::isInstallRun());
  EXPECT_TRUE(QMUtils::isFirstRunAfterInstall());
  QMUtils::resetBridge();  // the next launch
  QMUtils::start();
  EXPECT_FALSE(QMUtils::isFirstRunAfterInstall());
}

TEST_F(Answers, DelayedCallsWithTheSameDelayAllRun) {
  int runs = 0;
  QMUtils::delayExecute(0.5f, [&](float) { ++runs; });
  QMUtils::delayExecute(0.5f, [&](float) { ++runs; });
  // At 60 updates a second 0.5 s is 30 ticks, so nothing may run after 29 and both must run on the
  // 30th; the second call does not replace the first.
  ticks(29);
  EXPECT_EQ(runs, 0);
  ticks(1);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace fe::test
