#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/core/GameUtil.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/action/jumping/BzSchedule.h"
#include "games/action/jumping/P007.h"
#include "games/action/tally/Settlement.h"
#include "home/map/P032.h"
#include "support/ActionSteps.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "widgets/button/QMButton.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/utils/QMUtilsTime.h"

namespace fe::test {
namespace {

using jumping::canTap;
using jumping::jumpTo;
using jumping::safeJump;
using jumping::tapRiver;
using jumping::waitRestart;

class Jumping : public ::testing::Test {
 protected:
  void SetUp() override { freshRun(); }
  void TearDown() override { P007::forcedLevel = 0; }

  // The finish guard remembers the time of the last finish in this process, and every game starts
  // its clock at the same moment: each play-through runs on a day of its own.
  static GameOptions onDay(int day) {
    GameOptions options;
    options.startEpochMs = GameOptions::kStartEpochMs + day * 86400000LL;
    return options;
  }

  // From the title through the map's jumping building into the game, until it has started.
  P007* enterFromMap(GameDriver& game, int level) {
    P007::forcedLevel = level;
    P032* map = startFromTitle(game);
    if (!enterBuilding(game, map, kGameJumping)) {
      ADD_FAILURE() << "the jumping building was not entered";
      return nullptr;
    }
    if (!waitShown(
            game, [] { return shown<P007>() != nullptr; }, 40, "the jumping game")) {
      for (const std::string& w : game.warnings()) ADD_FAILURE() << w;
      game.screenshot("jumping/not_entered");
      return nullptr;
    }
    return started(game);
  }

  // Straight from the title into the level, until the game has started.
  P007* openLevel(GameDriver& game, int level) {
    P007::forcedLevel = level;
    if (!openFromTitle<P007>(game, kGameJumping, 30)) return nullptr;
    return started(game);
  }

  P007* started(GameDriver& game) {
    P007* p = shown<P007>();
    if (!game.waitUntil([&] { return !p->isPaused(); }, 6, "the game started")) return nullptr;
    return p;
  }

  void finishAndCount(GameDriver& game, P007* p) {
    ASSERT_TRUE(game.waitUntil([&] { return p->isGameOver(); }, 20, "the course finished"));
    EXPECT_NE(p->getFinalDog(), nullptr) << "the full dog celebrates";
    EXPECT_FALSE(p->getPet()->isVisible());
    Settlement* s = static_cast<Settlement*>(p->getSettlement());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(game.waitUntil([&] { return s->isVisible(); }, 5, "the tally"));
    const int t = static_cast<int>(p->getElapsedSeconds());
    EXPECT_EQ(s->getStages()[0].goldStart, P007::timeGold(t));
    EXPECT_EQ(s->getStages()[1].goldStart, -10 * p->getFallCount());
  }
};

// Level 1 ends in the slide: a stick sweeps the standing dog off, a pipe sprays it off after the
// save stone, then the dog reaches the slide, which carries it to the end stone by itself.
TEST_F(Jumping, SlideLevelWithStickAndPipeFalls) {
  GameDriver game(onDay(1));
  ASSERT_TRUE(game.isRunning());
  P007* p = enterFromMap(game, 1);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->config().overType, 5);
  EXPECT_EQ(p->getJumptStepType(3), kStepStick);
  EXPECT_EQ(p->getJumptStepType(7), kStepPipe);
  EXPECT_EQ(p->getJumptStepType(2), kStepUpDown);
  EXPECT_EQ(p->getJumptStepType(5), kStepSave);
  game.screenshot("jumping/level1_start");

  // Onto the stick's stone, then wait there: the stick pushes the dog into the water.
  ASSERT_TRUE(jumpTo(game, p, 3));
  ASSERT_TRUE(game.waitUntil([&] { return p->getFallCount() == 1; }, 20, "the stick's push"));
  game.clearRecords();
  ASSERT_TRUE(waitRestart(game, p, 1));
  EXPECT_EQ(p->getJump().idx(), 0) << "before any save stone the dog restarts on stone 1";

  // Past the save stone onto the pipe's stone; the spray pushes the dog back to the save stone.
  ASSERT_TRUE(jumpTo(game, p, 7));
  EXPECT_EQ(p->getLastSaveStep(), 6);
  ASSERT_TRUE(game.waitUntil([&] { return p->getFallCount() == 2; }, 20, "the pipe's spray"));
  ASSERT_TRUE(waitRestart(game, p, 2));
  EXPECT_EQ(p->getJump().idx(), 5) << "the dog restarts on the save stone it left";

  ASSERT_TRUE(jumpTo(game, p, 11));
  game.screenshot("jumping/level1_slide_top");
  ASSERT_TRUE(safeJump(game, p)) << "onto the slide";
  finishAndCount(game, p);
  EXPECT_EQ(p->getFallCount(), 2);
  game.screenshot("jumping/level1_finish");
}

// Level 2 ends in the belt: a jump when the stake is out of reach falls, a dog that never taps on
// the belt is carried back and falls, then it runs up the belt and jumps to the end stone.
TEST_F(Jumping, BeltLevelWithStakeMissAndUntappedBelt) {
  GameDriver game(onDay(2));
  ASSERT_TRUE(game.isRunning());
  P007* p = enterFromMap(game, 2);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->config().overType, 7);
  EXPECT_EQ(p->getJumptStepType(3), kStepStake);

  ASSERT_TRUE(jumpTo(game, p, 2));
  ASSERT_TRUE(game.waitUntil([&] { return canTap(p) && !p->canReachNext(); }, 30,
                             "the stake out of reach"));
  tapRiver(game);
  ASSERT_TRUE(game.waitUntil([&] { return p->getFallCount() == 1; }, 10, "the missed stake"));
  ASSERT_TRUE(waitRestart(game, p, 1));

  ASSERT_TRUE(jumpTo(game, p, 11));
  game.screenshot("jumping/level2_belt_ahead");
  ASSERT_TRUE(safeJump(game, p)) << "onto the belt";
  ASSERT_TRUE(
      game.waitUntil([&] { return p->getFallCount() == 2; }, 20, "the untapped belt's fall"));
  ASSERT_TRUE(waitRestart(game, p, 2));

  ASSERT_TRUE(jumpTo(game, p, 11));
  ASSERT_TRUE(safeJump(game, p)) << "onto the belt again";
  ASSERT_TRUE(game.waitUntil([&] { return p->isStanding(); }, 6, "the landing on the belt"));
  for (int i = 0; i < 80 && !p->isInEndArea(); ++i) {
    tapRiver(game);
    game.step(4);
  }
  ASSERT_TRUE(p->isInEndArea()) << "runs reach the end area";
  game.screenshot("jumping/level2_belt_top");
  tapRiver(game);
  finishAndCount(game, p);
  EXPECT_EQ(p->getFallCount(), 2);
}

// Level 3 ends in the cannon: a shot below two thirds falls short, one above reaches the end stone.
TEST_F(Jumping, CannonLevelWithMiss) {
  GameDriver game(onDay(3));
  ASSERT_TRUE(game.isRunning());
  P007* p = enterFromMap(game, 3);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->config().overType, 8);
  ASSERT_TRUE(jumpTo(game, p, 11));
  ASSERT_TRUE(safeJump(game, p)) << "into the cannon";
  ASSERT_TRUE(game.waitUntil([&] { return p->isAimRunning() && canTap(p); }, 8, "the aiming bar"));
  game.stepSeconds(0.4);
  game.screenshot("jumping/level3_cannon");
  ASSERT_TRUE(
      game.waitUntil([&] { return p->getAimBar()->getPercentage() < 20; }, 8, "a weak aim"));
  const int falls = p->getFallCount();
  tapRiver(game);
  ASSERT_TRUE(
      game.waitUntil([&] { return p->getFallCount() == falls + 1; }, 10, "the short shot's fall"));
  ASSERT_TRUE(waitRestart(game, p, falls + 1));
  ASSERT_TRUE(jumpTo(game, p, 11));
  ASSERT_TRUE(safeJump(game, p)) << "into the cannon again";
  ASSERT_TRUE(game.waitUntil([&] { return p->isAimRunning() && canTap(p); }, 8, "the aiming bar"));
  ASSERT_TRUE(game.waitUntil(
      [&] {
        const float v = p->getAimBar()->getPercentage();
        return v > 74 && v < 90;
      },
      8, "a strong aim"));
  tapRiver(game);
  finishAndCount(game, p);
  game.stepSeconds(2);
  game.screenshot("jumping/level3_tally");
}

// Back in mid-play leaves for the map.
TEST_F(Jumping, BackInMidPlay) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P007* p = enterFromMap(game, 3);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(jumpTo(game, p, 2));
  ASSERT_NE(p->getBackBtn(), nullptr);
  game.tap(boxCentre(p->getBackBtn()));
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map after Back"));
  EXPECT_EQ(shown<P007>(), nullptr);
}

// One long frame must not skip a pipe's warning or spray: its group would never cycle again.
TEST_F(Jumping, PipeCyclesAfterALongFrame) {
  GameDriver game(onDay(5));
  ASSERT_TRUE(game.isRunning());
  P007* p = openLevel(game, 1);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->getPipes().size(), 1u);
  auto* info = dynamic_cast<WaterPipeInfo*>(p->getPipes()[0]->getUserObject());
  ASSERT_NE(info, nullptr);
  p->waterParticleUpdate(30);
  EXPECT_EQ(info->state, 1) << "warns although the frame ran past its window";
  p->waterParticleUpdate(30);
  EXPECT_EQ(info->state, 2) << "sprays";
  ASSERT_TRUE(
      game.waitUntil([&] { return info->finished || info->state == 0; }, 5, "the spray's end"));
  ASSERT_TRUE(game.waitUntil([&] { return info->state == 1; }, 10, "the next warning"));
}

// A finish that the guard refuses (another finish a moment ago) brings no tally, so it must not
// take the Back button away: the scene can still be left.
TEST_F(Jumping, RefusedFinishKeepsBack) {
  GameDriver game(onDay(7));
  ASSERT_TRUE(game.isRunning());
  P007* p = openLevel(game, 1);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->getBackBtn(), nullptr);
  ASSERT_TRUE(QMUtils::canClick("finishGameP007", 2000)) << "a finish just now";
  p->endGame();
  game.stepSeconds(0.5);
  EXPECT_TRUE(p->getBackBtn()->isEnabled());
  EXPECT_GT(p->getBackBtn()->getOpacity(), 0);
  EXPECT_FALSE(static_cast<Settlement*>(p->getSettlement())->isVisible());
  game.tap(boxCentre(p->getBackBtn()));
  EXPECT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map after Back"));
}

// The course at three screen shapes.
TEST_F(Jumping, Screenshots) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    SetUp();
    GameOptions options;
    options.frame = shape.frame;
    GameDriver game(options);
    P007* p = openLevel(game, 3);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(jumpTo(game, p, 4));
    game.stepSeconds(0.3);
    EXPECT_NE(game.screenshot(std::string("jumping/") + shape.name), "");
  }
}

}  // namespace
}  // namespace fe::test
