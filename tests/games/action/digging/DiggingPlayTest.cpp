#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/text/Label.h"
#include "games/action/digging/LayerMasking.h"
#include "games/action/digging/P006.h"
#include "games/action/tally/Settlement.h"
#include "home/dog/Role.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "support/ActionSteps.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "widgets/button/QMButton.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

int64_t wallet() {
  return MainGoldManager::getInstance()->readGoldNumber();
}

class Digging : public ::testing::Test {
 protected:
  void SetUp() override { freshRun(); }
  void TearDown() override { GameManager::getInstance()->setPlayedGameArray({}); }

  // Title, map, then the beach by a held tap on the digging building.
  static P006* enterFromMap(GameDriver& game) { return enterFromTitle<P006>(game, kGameDigging); }

  static bool maskReady(P006* beach) { return digging::maskReady(beach); }
  static Vec2 duneOf(P006Prop* prop) { return digging::duneOf(prop); }

  // Gold the rows must add up to: seconds left x 20 and each gem at its worth.
  static int expectedGold(P006* beach) {
    int gold = static_cast<int>(std::ceil(beach->getGameTime())) * 20;
    for (const auto& item : beach->getUIArray()) gold += item->getNumber() * item->getMultiple();
    return gold;
  }
};

// From the map: the gems drop and are buried, the dog runs in, the count-down, the mask on one
// gem; the first tap digs it and starts the clock; every other gem is found by tapping its dune;
// the rows pay the seconds left and the gems, and the tally leads back to the map.
TEST_F(Digging, FromTheMapFindsEveryGem) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P006* beach = enterFromMap(game);
  ASSERT_NE(beach, nullptr);
  ASSERT_NE(beach->getRoleLayer()->getRole(), nullptr);
  EXPECT_EQ(beach->getChosenLayout(), 1);
  int gems = 0;
  for (P006Prop* prop : beach->getPropArray()) gems += prop->isGem() ? 1 : 0;
  ASSERT_GT(gems, 1);
  EXPECT_EQ(beach->getUIArray().size(), 3u);

  game.stepSeconds(1.0);
  game.screenshot("digging/gems");
  ASSERT_TRUE(game.waitUntil([&] { return maskReady(beach); }, 20, "the teaching mask"));
  EXPECT_FALSE(beach->isClockRunning()) << "the clock waits for the first tap";
  EXPECT_FLOAT_EQ(beach->getGameTime(), P006::kStartSeconds);
  game.screenshot("digging/teaching");
  P006Prop* teach = nullptr;
  for (P006Prop* prop : beach->getPropArray())
    if (prop->getIsTeachProp()) teach = prop;
  ASSERT_NE(teach, nullptr);
  EXPECT_TRUE(teach->isGem()) << "the teaching prop is never a bomb";

  const int64_t before = wallet();
  // The first tap anywhere digs the teaching gem.
  game.tap({200, 600});
  game.step(2);
  EXPECT_TRUE(beach->isClockRunning());
  EXPECT_EQ(beach->getTouchProp(), teach);
  // A tap while the dog runs or digs is refused.
  game.tap(duneOf(teach));
  EXPECT_EQ(beach->getTouchProp(), teach);

  for (int round = 0; round < gems + 2; ++round) {
    P006Prop* next = nullptr;
    for (P006Prop* prop : beach->getPropArray())
      if (prop->isGem() && !prop->getDig() && prop != beach->getTouchProp()) next = prop;
    if (!next) break;
    ASSERT_TRUE(game.waitUntil([&] { return beach->isMainTouchEnable() && !beach->getTouchProp(); },
                               15, "the dog free"));
    if (round == 1) game.screenshot("digging/play");
    game.tap(duneOf(next));
    game.step(2);
    EXPECT_EQ(beach->getTouchProp(), next);
  }
  ASSERT_TRUE(game.waitUntil([&] { return beach->getGameFinish(); }, 20, "every gem found"));
  Settlement* tally = beach->getSettlementNode();
  ASSERT_NE(tally, nullptr);
  ASSERT_TRUE(
      game.waitUntil([&] { return tally->getLayer()->getScale() > 0.99f; }, 6, "the tally"));
  const int expected = expectedGold(beach);
  int found = 0;
  for (const auto& item : beach->getUIArray()) found += item->getNumber();
  EXPECT_EQ(found, gems);
  std::vector<Stage_t>& rows = tally->getStages();
  ASSERT_EQ(rows.size(), 4u);
  const int s = static_cast<int>(std::ceil(beach->getGameTime()));
  char time[16];
  std::snprintf(time, sizeof time, "%d'%d\"", s / 60, s % 60);
  EXPECT_EQ(rows[0].rankNum->getString(), time);
  game.stepSeconds(2.0);
  game.screenshot("digging/tally");
  ASSERT_TRUE(game.waitUntil([&] { return tally->isFinishing(); }, 20, "the count"));
  EXPECT_EQ(tally->getTotal(), expected);
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "back to the map"));
  EXPECT_EQ(wallet(), std::min<int64_t>(99999, before + expected));
  EXPECT_TRUE(game.missingAssets().empty()) << game.missingAssets().front();
}

// A bomb blackens the dog for a moment and takes five seconds off the clock; then the clock runs
// out: the time-up clock, and the rows pay no seconds.
TEST_F(Digging, ABombCostsFiveSecondsAndTheClockRunsOut) {
  GameDriver game;
  P006* beach = enterFromMap(game);
  ASSERT_NE(beach, nullptr);
  ASSERT_TRUE(game.waitUntil([&] { return maskReady(beach); }, 20, "the teaching mask"));
  game.tap({200, 600});
  ASSERT_TRUE(game.waitUntil([&] { return beach->isMainTouchEnable() && !beach->getTouchProp(); },
                             15, "the dog free"));
  P006Prop* bomb = nullptr;
  for (P006Prop* prop : beach->getPropArray())
    if (prop->getType() == P006Prop::kBomb) bomb = prop;
  ASSERT_NE(bomb, nullptr);
  game.tap(duneOf(bomb));
  game.step(2);
  ASSERT_EQ(beach->getTouchProp(), bomb);
  QMSkeletonAnimation* black = beach->getRoleLayer()->getBlack();
  ASSERT_NE(black, nullptr);
  ASSERT_TRUE(game.waitUntil([&] { return black->isVisible(); }, 15, "the sooty dog"));
  const float blackened = beach->getGameTime();
  game.stepSeconds(0.3);
  game.screenshot("digging/bomb");
  ASSERT_TRUE(game.waitUntil([&] { return !beach->getTouchProp(); }, 10, "the dog again"));
  EXPECT_TRUE(bomb->getDig());
  EXPECT_LT(beach->getGameTime(), blackened - 4.5f) << "five seconds off";
  EXPECT_TRUE(beach->isMainTouchEnable());

  // Let the clock run out.
  beach->setGameTime(3);
  ASSERT_TRUE(game.waitUntil([&] { return beach->getGameFinish(); }, 6, "the time up"));
  EXPECT_FLOAT_EQ(beach->getGameTime(), 0);
  EXPECT_FALSE(beach->isMainTouchEnable());
  game.stepSeconds(0.5);
  game.screenshot("digging/timesup");
  Settlement* tally = beach->getSettlementNode();
  ASSERT_TRUE(
      game.waitUntil([&] { return tally->getLayer()->getScale() > 0.99f; }, 8, "the tally"));
  EXPECT_EQ(tally->getStages()[0].rankNum->getString(), "0'0\"");
  EXPECT_EQ(tally->getStages()[0].goldStart, 0);
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 40, "back to the map"));
}

// With no gem left to show, the teaching is skipped and play ends at once, to the tally.
TEST_F(Digging, NoGemToTeachEndsPlay) {
  GameDriver game;
  P006* beach = enterFromMap(game);
  ASSERT_NE(beach, nullptr);
  for (P006Prop* prop : beach->getPropArray())
    if (prop->isGem()) prop->setDig(true);
  ASSERT_TRUE(game.waitUntil([&] { return beach->getGameFinish(); }, 20, "the end"));
  EXPECT_EQ(beach->getMasking(), nullptr);
  EXPECT_FALSE(beach->isClockRunning());
  Settlement* tally = beach->getSettlementNode();
  ASSERT_TRUE(
      game.waitUntil([&] { return tally->getLayer()->getScale() > 0.99f; }, 8, "the tally"));
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 40, "back to the map"));
}

// Back in the middle of play leads to the map.
TEST_F(Digging, BackLeavesInMidPlay) {
  GameDriver game;
  P006* beach = enterFromMap(game);
  ASSERT_NE(beach, nullptr);
  ASSERT_TRUE(game.waitUntil([&] { return maskReady(beach); }, 20, "the teaching mask"));
  game.tap({200, 600});
  game.stepSeconds(1.0);
  ASSERT_NE(beach->getBackBtn(), nullptr);
  game.tap(boxCentre(beach->getBackBtn()));
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "back to the map"));
}

// The beach at the two other screen shapes.
TEST_F(Digging, Screenshots) {
  struct Shape {
    const char* name;
    Size frame;
  };
  for (const Shape& shape : {Shape{"4x3", {1024, 768}}, Shape{"2x1", {1536, 768}}}) {
    SCOPED_TRACE(shape.name);
    SetUp();
    GameOptions options;
    options.frame = shape.frame;
    GameDriver game(options);
    P006* beach = enterFromMap(game);
    ASSERT_NE(beach, nullptr);
    ASSERT_TRUE(game.waitUntil([&] { return maskReady(beach); }, 20, "the teaching mask"));
    game.tap({beach->getSceneRect().getMidX(), 300});
    game.stepSeconds(2.0);
    game.screenshot(std::string("digging/") + shape.name);
  }
}

}  // namespace
}  // namespace fe::test
