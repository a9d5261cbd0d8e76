/*
 * Checks which analytics events Umeng sends for games, levels, decorations and play counts. Events
 * pass through the bridge to a scripted host, and events() reads them back as "name,label" texts
 * in sending order. Play times and day numbers follow a manual clock that starts at a fixed
 * instant, so a test moves time by advancing it. Counts, the first day and the once-only flags are
 * kept in the settings of the fixture's save folder.
 */
#include "app/analytics/Umeng.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/core/GameUtil.h"
#include "app/rewards/MainSignInGift.h"
#include "bridge/host/ScriptedHost.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "desktop/host/DesktopHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/SaveFolder.h"

namespace {

using fe::bridge::action::kAnalytics;

constexpr int64_t kDayMs = 86'400'000;
// 2026-03-14 10:00 UTC.
constexpr int64_t kStartMs = 1773482400000;

class Analytics : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first day is saved as a calendar date, so a fixed zone keeps it at 20260314 on each
    // machine.
    setenv("TZ", "UTC", 1);
    tzset();
    QMUtils::resetBridge();
  }
  void TearDown() override { QMUtils::resetBridge(); }

  std::vector<std::string> events() const { return host.textsOf(kAnalytics); }

  // Members are built in this order, so the save folder, the clock and the host are in place
  // before Umeng.
  SaveFolder save;
  fe::ManualClock clock{kStartMs};
  fe::bridge::ScriptedHost host;
  Umeng umeng;
};

}  // namespace

TEST_F(Analytics, AWonGameReportsItsNameTimeAndCount) {
  umeng.gameIn(kGameRace);
  // Exactly 30 s still counts as "(0 , 30]", since the upper bound belongs to the bucket.
  clock.advance(30'000);
  umeng.gameFinish(kGameRace, 3);
  EXPECT_EQ(events(), (std::vector<std::string>{"gameIn,P005_gamerun", "gameFinish,P005_gamerun",
                                                "gameWin,P005_gamerun", "pertime_P005,(0 , 30]",
                                                "gameTime,day0_time1"}));
  EXPECT_EQ(save.settings().getInt("firstGameDay"), 20260314);
  EXPECT_EQ(save.settings().getInt("playGameCount"), 1);
}

TEST_F(Analytics, PlayTimeBuckets) {
  struct Case {
    int64_t ms;
    const char* label;
  };
  // 30.5 s is just past the first bound, 239 s falls in the last closed bucket and 300 s in the
  // open one. A play time of 0 goes to the first bucket although its label leaves 0 out.
  for (const Case& c : {Case{0, "(0 , 30]"}, Case{30'500, "(30 , 60]"},
                        Case{239'000, "(210 , 240]"}, Case{300'000, "(240 , +)"}}) {
    // Cleared for each case, so that index 2 is this round's play time.
    host.clearSent();
    umeng.gameIn(kGameWashing);
    clock.advance(c.ms);
    umeng.gameFinish(kGameWashing, 2);
    ASSERT_EQ(events().size(), 4u) << c.ms;  // no gameWin below 3
    EXPECT_EQ(events()[2], std::string("pertime_P002,") + c.label) << c.ms;
  }
}

TEST_F(Analytics, GamesWithoutANameSendOnlyTheCount) {
  umeng.gameIn(kGameHomeMap);
  umeng.gameBack(kGameTitle);
  umeng.gameFinish(kGameHomeMap, 3);
  // gameIn and gameBack stay silent for a game without a name, but a finished one still adds to
  // the count.
  EXPECT_EQ(events(), (std::vector<std::string>{"gameTime,day0_time1"}));
  umeng.gameBack(kGameShow);
  EXPECT_EQ(events().back(), "gameBack,P008_show");
}

TEST_F(Analytics, DaysCountFromTheFirstFinishedGame) {
  umeng.gameFinish(kGameFeeding, 1);
  clock.advance(kDayMs);
  umeng.gameFinish(kGameFeeding, 1);
  // Two days and one hour after the first finish this is the third game, hence day2_time3. The
  // saved first day does not move.
  clock.advance(kDayMs + 3'600'000);
  umeng.gameFinish(kGameFeeding, 1);
  EXPECT_EQ(events().back(), "gameTime,day2_time3");
  EXPECT_EQ(save.settings().getInt("firstGameDay"), 20260314);
}

TEST_F(Analytics, OnceOnlyEventsGoOutOncePerSave) {
  umeng.sendDecoAll();
  umeng.sendDecoAll();
  // A new object has no memory of the first send, so its silence shows that the flag is read from
  // the settings.
  Umeng nextLaunch;
  nextLaunch.sendDecoAll();
  umeng.sendLevelAll();
  EXPECT_EQ(events(), (std::vector<std::string>{"decoAll", "levelAll"}));
  EXPECT_TRUE(save.settings().getBool("Umeng_decoAll"));
}

TEST_F(Analytics, SignInFurnitureReportsDecoAll) {
  // Seeds lrand48(), so that random draws repeat from run to run.
  srand48(5);
  int page = 0, item = 0;
  EXPECT_EQ(MainSignInGift::getInstance()->signIn(7, page, item), 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"decoAll"}));
}

TEST_F(Analytics, ShowRankDogsAndTheUncalledSenders) {
  umeng.sendShowLevel(2);
  umeng.sendChangeDogs();
  // Only the digging game with 2 gives a heart event; the race game and the number 4 give none.
  umeng.sendHeart(kGameDigging, 2);
  umeng.sendHeart(kGameRace, 2);
  umeng.sendHeart(kGameDigging, 4);
  umeng.sendDecoNumber(2, 3);
  // The repeated decoration, the number 7 and the level-up to 1 send nothing either.
  umeng.sendDecoNumber(2, 3);
  umeng.sendDecoNumber(7, 3);
  umeng.sendLevelUp(6, 1);
  umeng.sendLevelUp(6, 2);
  EXPECT_EQ(events(), (std::vector<std::string>{"showlevel,2", "changedogs", "p006_heart,heart2",
                                                "deco,Betty_deco03", "level,Bobo_level02"}));
}

TEST_F(Analytics, PlayCountThresholdsAreReportedOnce) {
  for (int i = 0; i < 20; ++i) umeng.addFinishTimesForFreeModel(0);
  EXPECT_EQ(events(), (std::vector<std::string>{"game_10", "game_20"}));
  EXPECT_TRUE(save.settings().getBool("Umeng_FreeModelCondition010"));
  // There are eight thresholds in all, and 20 finished games reach the first two.
  EXPECT_EQ(Umeng().numberConditions().size(), 8u);
}

TEST_F(Analytics, OnTheDesktopEventsReachTheLog) {
  fe::desktop::DesktopHost desktop({});
  fe::bridge::setActionHost(&desktop);
  std::vector<std::string> lines;
  fe::setLogSink([&](fe::LogLevel, const std::string& tag, const std::string& message) {
    if (tag == "analytics") lines.push_back(message);
  });
  umeng.gameBack(kGameJumping);
  umeng.sendChangeDogs();
  // The sink refers to the local `lines` and the host is a local as well, so both are unhooked
  // before the test ends.
  fe::setLogSink({});
  fe::bridge::setActionHost(&host);
  EXPECT_EQ(lines, (std::vector<std::string>{"gameBack,P007_gamejump", "changedogs"}));
}
