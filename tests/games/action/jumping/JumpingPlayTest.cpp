#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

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
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "support/SignedIn.h"
#include "widgets/button/QMButton.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/utils/QMUtilsTime.h"

namespace fe::test {
namespace {

template <class T>
T* shown() {
  Scene* scene = Director::instance()->getRunningScene();
  if (!scene) return nullptr;
  for (Node* child : scene->getChildren())
    if (auto* found = dynamic_cast<T*>(child)) return found;
  return nullptr;
}

Vec2 centre(Node* node) {
  Rect box = node->getBoundingBox();
  return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
}

class Jumping : public ::testing::Test {
 protected:
  void SetUp() override {
    GameUtil::setFristLoad(true);
    P032ScrollManager::m_savePoint = P032ScrollManager::m_saveBeforePoint = {0, 0};
    P032ScrollManager::m_saveAnchor = {0, 0};
    P032ScrollManager::m_saveScale = 1;
    P032::firstReadyVoicePending = true;
    P032::mapBuildCount = 0;
    Loading::s_isLoading = false;
    QMSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
  }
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
    game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
    P031* title = shown<P031>();
    if (!title || !title->getStartButton()) return nullptr;
    game.waitUntil([&] { return title->getStartButton()->isEnabled(); }, 8, "the start button");
    signedInToday();
    game.tap(centre(title->getStartButton()));
    if (!waitShown(
            game, [] { return shown<P032>() != nullptr; }, 30, "the map"))
      return nullptr;
    P032* map = shown<P032>();
    game.waitUntil([&] { return map->isMainTouchFlagSet(); }, 8, "the map ready");
    P032Enter* enter = map->getJump();
    if (!enter) return nullptr;
    P032ScrollManager* scroll = map->getScrollManager();
    // The first tap after the opening glide only springs the map back.
    game.tap(Vec2(map->getSceneRect().getMidX(), 600));
    game.stepSeconds(1.5);
    Rect r = enter->getEnterWRect();
    for (int i = 0; i < 4 && r.getMidX() > map->getSceneRect().getMaxX() - 150; ++i) {
      game.drag({900, 400}, {500, 400}, 0.8);
      game.stepSeconds(2);
      r = enter->getEnterWRect();
    }
    for (int i = 0; i < 4 && r.getMidX() < map->getSceneRect().getMinX() + 150; ++i) {
      game.drag({500, 400}, {900, 400}, 0.8);
      game.stepSeconds(2);
      r = enter->getEnterWRect();
    }
    const Vec2 at(r.getMidX(), r.getMidY());
    game.touchDown(0, at);
    game.stepSeconds(0.15);
    game.touchUp(0, at);
    game.step(2);
    if (scroll->getClickedEnter() != enter)
      ADD_FAILURE() << "the tap missed the jumping building at " << at.x << "," << at.y;
    if (!waitShown(
            game, [] { return shown<P007>() != nullptr; }, 40, "the jumping game")) {
      for (const std::string& w : game.warnings()) ADD_FAILURE() << w;
      game.screenshot("jumping/not_entered");
      return nullptr;
    }
    P007* p = shown<P007>();
    if (!game.waitUntil([&] { return !p->isPaused(); }, 6, "the game started")) return nullptr;
    return p;
  }

  static bool canTap(P007* p) {
    return p->getJump().ready && !p->isInputLocked() && !p->isScrollingBack() &&
           p->getPet()->isVisible() && p->getPet()->getNumberOfRunningActions() == 0;
  }

  // Distance of the stick of step index i from its stone's landing point.
  static float stickDistance(P007* p, int i) {
    Node* stick = p->getStickByJumNum(i);
    Node* stone = p->getNormalStepByJumNum(i);
    if (!stick || !stone) return 1000;
    const Vec2 d = stick->getPosition() - P007::getNpcPosConvertPos(stone, stick);
    return std::sqrt(d.x * d.x + d.y * d.y);
  }

  static WaterPipeInfo* pipeOf(P007* p, int i) {
    QMSkeletonAnimation* pipe = p->getWaterPipeAmnByJumNum(i);
    return pipe ? dynamic_cast<WaterPipeInfo*>(pipe->getUserObject()) : nullptr;
  }

  // Whether the pipe of step index i (if it has one) stays quiet for a while yet.
  static bool pipeQuiet(P007* p, int i) {
    if (p->getJumptStepType(i) != kStepPipe) return true;
    WaterPipeInfo* info = pipeOf(p, i);
    return !info || (info->state == 0 && info->clock <= info->startDelay - 0.6f);
  }

  // Whether the pipe of step index i sprays within a few frames.
  static bool pipeAboutToSpray(P007* p, int i) {
    if (p->getJumptStepType(i) != kStepPipe) return false;
    WaterPipeInfo* info = pipeOf(p, i);
    return info && info->state == 1 &&
           info->clock >= info->startDelay + info->extraDelay + info->rockTime - 0.1f;
  }

  // Whether the step ahead is safe to jump to now, and the one under the dog safe to leave. The
  // stones of a row of pipes are only stepped on while every pipe of the row is quiet; a dog whose
  // pipe is about to spray leaves even towards a stick, which may miss it, rather than be sprayed.
  static bool safeNow(P007* p) {
    const int here = p->getJump().idx();
    const int next = here + 1;
    const Step_Type kind = p->getJumptStepType(next);
    if (kind == kStepStick && stickDistance(p, next) < 400 && !pipeAboutToSpray(p, here))
      return false;
    if (kind == kStepPipe) {
      for (int i = next; p->getJumptStepType(i) == kStepPipe; ++i)
        if (!pipeQuiet(p, i)) return false;
    }
    return p->canReachNext();
  }

  void tapRiver(GameDriver& game) { game.tap(Vec2(680, 420)); }

  // Waits until the dog may jump, then jumps when the way ahead is safe.
  bool safeJump(GameDriver& game, P007* p) {
    if (!game.waitUntil([&] { return canTap(p) && safeNow(p); }, 60, "a safe moment to jump"))
      return false;
    const float before = p->getJump().index;
    tapRiver(game);
    return p->getJump().index != before || p->getJumptStepType(p->getJump().idx()) == kStepBelt;
  }

  // Jumps safely until the dog stands on step index `index`.
  bool jumpTo(GameDriver& game, P007* p, int index) {
    for (int guard = 0; guard < 120 && p->getJump().idx() < index; ++guard) {
      const int falls = p->getFallCount();
      if (!safeJump(game, p)) return false;
      if (!game.waitUntil([&] { return p->isStanding() || p->getFallCount() > falls; }, 6,
                          "the landing"))
        return false;
    }
    if (p->getJump().idx() != index)
      ADD_FAILURE() << "stopped on step index " << p->getJump().idx() << " after "
                    << p->getFallCount() << " falls";
    return p->getJump().idx() == index;
  }

  // After a fall, waits for the dog to be back on its restart stone.
  bool waitRestart(GameDriver& game, P007* p, int falls) {
    return game.waitUntil(
        [&] { return p->getFallCount() >= falls && canTap(p) && p->isStanding(); }, 15,
        "the dog back on its restart stone");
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
  game.tap(centre(p->getBackBtn()));
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map after Back"));
  EXPECT_EQ(shown<P007>(), nullptr);
}

// One long frame must not skip a pipe's warning or spray: its group would never cycle again.
TEST_F(Jumping, PipeCyclesAfterALongFrame) {
  GameDriver game(onDay(5));
  ASSERT_TRUE(game.isRunning());
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  P007::forcedLevel = 1;
  Loading::gotoScene(kGameJumping, nullptr);
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P007>() != nullptr; }, 30, "the game"));
  P007* p = shown<P007>();
  ASSERT_TRUE(game.waitUntil([&] { return !p->isPaused(); }, 6, "the game started"));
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
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  P007::forcedLevel = 1;
  Loading::gotoScene(kGameJumping, nullptr);
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P007>() != nullptr; }, 30, "the game"));
  P007* p = shown<P007>();
  ASSERT_TRUE(game.waitUntil([&] { return !p->isPaused(); }, 6, "the game started"));
  ASSERT_NE(p->getBackBtn(), nullptr);
  ASSERT_TRUE(QMUtils::canClick("finishGameP007", 2000)) << "a finish just now";
  p->endGame();
  game.stepSeconds(0.5);
  EXPECT_TRUE(p->getBackBtn()->isEnabled());
  EXPECT_GT(p->getBackBtn()->getOpacity(), 0);
  EXPECT_FALSE(static_cast<Settlement*>(p->getSettlement())->isVisible());
  game.tap(centre(p->getBackBtn()));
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
    game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
    P007::forcedLevel = 3;
    Loading::gotoScene(kGameJumping, nullptr);
    ASSERT_TRUE(waitShown(
        game, [] { return shown<P007>() != nullptr; }, 30, "the game"));
    P007* p = shown<P007>();
    ASSERT_TRUE(game.waitUntil([&] { return !p->isPaused(); }, 6, "the game started"));
    ASSERT_TRUE(jumpTo(game, p, 4));
    game.stepSeconds(0.3);
    EXPECT_NE(game.screenshot(std::string("jumping/") + shape.name), "");
  }
}

}  // namespace
}  // namespace fe::test
