#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapPlay.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGiftStruct.h"
#include "bridge/data/DataTool.h"
#include "engine/settings/Settings.h"
#include "engine/text/Label.h"
#include "home/map/MainSignIn.h"
#include "home/map/MainUI.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"

namespace fe::test {
namespace {

using namespace map;

// Monday 21 December 2026, 10:00 in the player's zone (the game player's calendar is in UTC).
constexpr int64_t kMonday = 1797847200000;
constexpr int64_t kDayMs = 24LL * 3600 * 1000;

std::string counterText(P032* map) {
  auto* n = map->getMainUI() ? map->getMainUI()->getNumber() : nullptr;
  return n ? n->getString() : "";
}

std::string saved(const char* key) {
  std::string text;
  DataTool::r_str(key, text);
  return text;
}

int savedInt(const char* key) {
  int n = -1;
  DataTool::r_int(key, n);
  return n;
}

int stampsShown(P032* map) {
  int count = 0;
  for (auto& [day, cell] : map->getMainSignIn()->getDays()) {
    if (cell->getObtain() && cell->getObtain()->isVisible()) ++count;
  }
  return count;
}

bool boardOpen(P032* map) {
  QMLayer* board = map->getMainSignIn()->getRewardLayer();
  return board && board->getScaleX() > 0;
}

class SignIn : public ::testing::Test {
 protected:
  void SetUp() override { freshRun(); }
  static GameOptions onMonday() {
    GameOptions o;
    o.startEpochMs = kMonday;
    return o;
  }
};

// A fresh install on a Monday: the board opens by itself after the glide, stamps day 1 and the
// coin counts 300 gold in; a restart on the same day shows no board; each later day of the week
// gives its gold, Sunday gives a room prop from the box, and the next Monday starts over.
TEST_F(SignIn, AWeekOfVisitsFromAFreshInstall) {
  GameDriver game(onMonday());
  ASSERT_TRUE(game.isRunning());
  if (game.life() == 0) {
    P032* map = mapFromTitle(game);
    ASSERT_NE(map, nullptr);
    game.step(2);
    MainUI_c* ui = map->getMainUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->getSelectRoleBtm()->isVisible()) << "the dog button waits for the board";
    const Rect scene = map->getSceneRect();
    EXPECT_GT(
        ui->getGoldLayer()->getParent()->convertToWorldSpace(ui->getGoldLayer()->getPosition()).x,
        scene.getMaxX())
        << "the counter is out of sight";

    ASSERT_TRUE(game.waitUntil([&] { return !GameUtil::isFristLoad(); }, 4, "the glide"));
    ASSERT_TRUE(game.waitUntil([&] { return boardOpen(map); }, 8, "the board"));
    EXPECT_FALSE(map->isMainTouchFlagSet());
    game.stepSeconds(0.6);
    game.screenshot("map/signin_board");
    ASSERT_TRUE(game.waitUntil([&] { return ui->isCounting(); }, 6, "the gold counted in"));
    game.stepSeconds(1.0);
    const int midway = std::stoi(counterText(map));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 300);
    game.screenshot("map/signin_count");
    ASSERT_TRUE(waitReady(game, map));
    EXPECT_FALSE(boardOpen(map)) << "the board closed before the map took touches";
    EXPECT_EQ(counterText(map), "300");
    EXPECT_TRUE(ui->getSelectRoleBtm()->isVisible());
    EXPECT_EQ(stampsShown(map), 1);
    EXPECT_EQ(saved("Main_Gold_Number:"), "300");
    EXPECT_EQ(savedInt("Main_Time:Sign_In_Days"), 1);
    EXPECT_TRUE(DataTool::r_bool("Main_Time:Frist_Load"));
    EXPECT_EQ(saved("Main_Time:Date"), "2026-12-21-1");
    bool heard = false;
    for (const std::string& s : game.soundsPlayed())
      heard = heard || s.find("num") != std::string::npos;
    EXPECT_TRUE(heard) << "the count is heard";
    game.restart();
  }
  if (game.life() == 1) {
    P032* map = mapFromTitle(game);
    ASSERT_NE(map, nullptr);
    bool opened = false;
    ASSERT_TRUE(game.waitUntil(
        [&] {
          opened = opened || boardOpen(map);
          return map->isMainTouchFlagSet();
        },
        30, "the map ready"));
    EXPECT_FALSE(opened) << "no second board on the same day, even after a restart";
    EXPECT_EQ(counterText(map), "300");

    const int totals[] = {760, 1380, 2220, 3320, 4820};
    for (int day = 2; day <= 6; ++day) {
      SCOPED_TRACE(day);
      game.passWallClock(kDayMs);
      map = visitAgain(game, map);
      ASSERT_NE(map, nullptr);
      ASSERT_TRUE(waitReady(game, map));
      EXPECT_EQ(counterText(map), std::to_string(totals[day - 2]));
      EXPECT_EQ(saved("Main_Gold_Number:"), std::to_string(totals[day - 2]));
      EXPECT_EQ(savedInt("Main_Time:Sign_In_Days"), day);
      EXPECT_EQ(stampsShown(map), day);
    }

    // Sunday: the box opens and a room prop flies into the room; no gold.
    game.passWallClock(kDayMs);
    map = visitAgain(game, map);
    ASSERT_NE(map, nullptr);
    MainSignIn_c* board = map->getMainSignIn();
    ASSERT_TRUE(game.waitUntil([&] { return board->getBox() != nullptr; }, 20, "the gift box"));
    game.stepSeconds(1.1);
    game.screenshot("map/signin_box");
    ASSERT_TRUE(game.waitUntil([&] { return board->getGiftNode() != nullptr; }, 6, "the prop"));
    EXPECT_GT(board->getGiftTyp(), 0);
    game.stepSeconds(1.0);
    game.screenshot("map/signin_prop");
    ASSERT_TRUE(waitReady(game, map));
    EXPECT_EQ(counterText(map), "4820");
    EXPECT_EQ(savedInt("Main_Time:Sign_In_Days"), 7);
    EXPECT_EQ(saved("Main_Time:Date"), "2026-12-27-7");
    MainGiftStruct* prop =
        MainGiftManger::getInstance()->getRoomGift(board->getGiftTyp(), board->getGiftIndex());
    ASSERT_NE(prop, nullptr);
    EXPECT_TRUE(DataTool::r_bool(prop->getAttKey("Obtain"))) << prop->getAttKey("Obtain");

    // The next Monday starts the week again.
    game.passWallClock(kDayMs);
    map = visitAgain(game, map);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(waitReady(game, map));
    EXPECT_EQ(counterText(map), "5120");
    EXPECT_EQ(savedInt("Main_Time:Sign_In_Days"), 1);
    EXPECT_EQ(saved("Main_Time:Date"), "2026-12-28-1");
    EXPECT_EQ(stampsShown(map), 1);
  }
}

// Damaged saves: a week already full (day 0 from the calendar) stamps nothing, closes the board
// and lets the map go on; garbled gold text reads as 0 and the day's gold is counted from there.
TEST_F(SignIn, DamagedSavesStillEndInAReadyMap) {
  struct Case {
    const char* what;
    int64_t today;
    const char* date;
    int days;
    const char* gold;
    const char* goldAfter;
    int stamps;
  };
  const Case cases[] = {
      // Sunday, the day after a Saturday that closed a full week.
      {"a full week", kMonday + 6 * kDayMs, "2026-12-26-6", 7, "1000", "1000", 7},
      {"garbled gold and date", kMonday, "yesterday", 3, "12x4", "300", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshRun();
    GameOptions o;
    o.startEpochMs = c.today;
    GameDriver game(o);
    ASSERT_TRUE(game.isRunning());
    Settings& s = Settings::instance();
    s.setBool("Main_Time:Frist_Load", true);
    s.setString("Main_Time:Date", c.date);
    s.setInt("Main_Time:Sign_In_Days", c.days);
    s.setString("Main_Gold_Number:", c.gold);
    P032* map = mapFromTitle(game);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(game.waitUntil([&] { return boardOpen(map); }, 12, "the board"));
    ASSERT_TRUE(waitReady(game, map));
    EXPECT_FALSE(boardOpen(map));
    EXPECT_EQ(counterText(map), c.goldAfter);
    EXPECT_EQ(stampsShown(map), c.stamps);
    EXPECT_TRUE(map->getMainUI()->getSelectRoleBtm()->isVisible());
  }
}

// A Sunday that ends a full week when every room prop is won already: the box gives 2000 gold,
// which flies from the box to the counter.
TEST_F(SignIn, ASundayWithEveryPropWonGivesGold) {
  GameOptions o;
  o.startEpochMs = kMonday + 6 * kDayMs;
  GameDriver game(o);
  ASSERT_TRUE(game.isRunning());
  Settings& s = Settings::instance();
  s.setBool("Main_Time:Frist_Load", true);
  s.setString("Main_Time:Date", "2026-12-26-6");
  s.setInt("Main_Time:Sign_In_Days", 6);
  s.setString("Main_Gold_Number:", "100");
  MainGiftManger* gifts = MainGiftManger::getInstance();
  std::vector<MainGiftStruct*> unwon;
  for (const auto& g : gifts->giftsOfType(9)) {
    if (!g->getObtain()) unwon.push_back(g.get());
    g->setObtain(true);
  }
  P032* map = mapFromTitle(game);
  ASSERT_NE(map, nullptr);
  MainSignIn_c* board = map->getMainSignIn();
  ASSERT_TRUE(game.waitUntil([&] { return board->getActionGold() != nullptr; }, 20, "the coin"));
  EXPECT_NE(board->getBox(), nullptr);
  EXPECT_EQ(board->getGiftTyp(), 0);
  EXPECT_EQ(board->getGold(), 2000);
  ASSERT_TRUE(waitReady(game, map));
  EXPECT_EQ(counterText(map), "2100");
  EXPECT_EQ(saved("Main_Gold_Number:"), "2100");
  EXPECT_EQ(savedInt("Main_Time:Sign_In_Days"), 7);
  for (MainGiftStruct* g : unwon) g->setObtain(false);
}

}  // namespace
}  // namespace fe::test
