/*
 * Plays the end of a game, the way back and the step machine on a bare scene, in the driver's game
 * time. baseGameFinish() takes one of two paths: care games fly a star and then offer Finish and
 * perhaps a bubble to another game, while gold games save the gold, count it up and leave by
 * themselves. Both end in a loading screen, whose target Stage notes, so tests compare the list of
 * switches with the one they expect. Run counters and toolbar state are static and outlive a
 * driver, so they are reset before use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/manager/GameManager.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/Loading.h"
#include "app/scene/PBase.h"
#include "app/scene/PLoader.h"
#include "app/scene/ZRMBaseExtension.h"
#include "app/sound/CommonSound.h"
#include "bridge/screens/ZQToolbar.h"
#include "engine/app/Application.h"
#include "engine/input/Event.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Label.h"
#include "engine/view/GLView.h"
#include "support/GameDriver.h"
#include "support/OneScene.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"

namespace {

using fe::Vec2;
using fe::test::GameDriver;

// A scene of any game number with nothing of its own.
class TestScene : public ZRMBaseExtension {
 public:
  // The game number is set before init(), so that anything init() asks of getGameNumber() gets the
  // right answer. The scene is autoreleased; a failed init() deletes it and gives null.
  static TestScene* create(GameNumber game) {
    auto* s = new TestScene();
    s->game_ = game;
    if (s->init()) {
      s->autorelease();
      return s;
    }
    delete s;
    return nullptr;
  }
  GameNumber getGameNumber() override { return game_; }
  // Only noted, without a call to the base, unlike the begin and end steps, which run the base
  // first and are noted after it.
  void stepInit(int step) override { calls.push_back("init" + std::to_string(step)); }
  void stepBegin(int step) override {
    ZRMBaseExtension::stepBegin(step);
    calls.push_back("begin" + std::to_string(step));
  }
  void stepEnd(int step) override {
    ZRMBaseExtension::stepEnd(step);
    calls.push_back("end" + std::to_string(step));
  }
  std::vector<std::string> calls;

 private:
  GameNumber game_ = kGameFeeding;
};

// Runs one TestScene on stage; every scene change that the loading screen starts is noted.
struct Stage {
  // The scene factory in options() captures nothing, so the game number goes in and the scene
  // comes out through these statics. Tests use the scene pointer only while its driver runs.
  static inline GameNumber game = kGameFeeding;
  static inline TestScene* scene = nullptr;
  static inline std::vector<int> switches;
  // The loading screen counted last; meeting it again on later frames adds no second entry.
  static inline fe::WeakRef<Loading> seen;

  // Every frame, a loading screen not seen before counts as one change, to its target.
  static void watchSwitches() {
    // Starts each driver with an empty list, so that a test may compare the whole list and catch
    // an extra switch.
    switches.clear();
    seen = nullptr;
    fe::Director::instance()->getScheduler()->scheduleUpdate(
        [](float) {
          Loading* now = Loading::current();
          if (!now || now == seen.get()) return;
          seen = fe::WeakRef<Loading>(now);
          switches.push_back(now->getTarget());
        },
        &seen, -1000, false);
  }
};

// Every target the tests switch to is a plain layer.
fe::Node* plainScene(void*) {
  return fe::Layer::create();
}
const PLoader kLoaders[] = {
    {kGameFeeding, plainScene, nullptr},  {kGameWashing, plainScene, nullptr},
    {kGameGrooming, plainScene, nullptr}, {kGameDressing, plainScene, nullptr},
    {kGameRace, plainScene, nullptr},     {kGameDigging, plainScene, nullptr},
    {kGameJumping, plainScene, nullptr},  {kGameShow, plainScene, nullptr},
    {kGameRoom, plainScene, nullptr},     {kGameHomeMap, plainScene, nullptr}};

fe::test::GameOptions options(GameNumber game) {
  // Must be stored before the driver calls the factory below, which reads it.
  Stage::game = game;
  return fe::test::oneScene([] {
    // The loading screen of an earlier driver may have been cut short.
    Loading::s_isLoading = false;
    ZQToolbar::setBackKeyEnabled(true);
    ZQToolbar::resetKeyTimes();  // the clock starts again with each driver
    Stage::watchSwitches();
    Stage::scene = TestScene::create(Stage::game);
    return Stage::scene;
  });
}

using fe::test::worldCentre;

// Gives null if the skeleton cannot be loaded, which the callers assert on. The dog decides the
// ending: with one, a care game also offers a bubble to another game.
QMSkeletonAnimation* addDog(TestScene* scene) {
  auto* dog = QMSkeletonAnimation::createWithFile("game/skeleton/dog/dog03", 1);
  if (!dog) return nullptr;
  dog->setPosition(Vec2(600, 200));
  scene->addChild(dog, 10);
  return dog;
}

// The star counters and the list of played games are shared by the whole process. Tests clear them
// before starting a driver, so that the run begins without stars.
void resetRun() {
  GameSucceedSprite::m_iLastNumber = 0;
  GameSucceedSprite::m_iUnUsedFinishNumber = 0;
  GameManager::getInstance()->setPlayedGameArray({});
}

// The keyed sound controller lives for the process: each test leaves it empty.
class SceneTest : public ::testing::Test {
 protected:
  void TearDown() override { Common::sound.clearAllExcept(nullptr); }
};
using SceneFinish = SceneTest;
using SceneBack = SceneTest;
using StepMachine = SceneTest;

TEST_F(SceneFinish, CareGameFliesAStarThenFinishLeadsToTheBubblesGameOneSecondLater) {
  resetRun();
  GameDriver game(options(kGameWashing));
  ASSERT_TRUE(game.isRunning());
  TestScene* s = Stage::scene;
  QMSkeletonAnimation* dog = addDog(s);
  ASSERT_NE(dog, nullptr);
  game.step(2);
  s->baseGameFinish(kGameWashing, 0, Vec2(600, 300), dog);
  EXPECT_TRUE(s->isFinished());
  ASSERT_NE(s->getGameSucceedSprite(), nullptr);
  // The star lands and the bar reads 1/3.
  ASSERT_TRUE(game.waitUntil([] { return GameSucceedSprite::m_iLastNumber == 1; }, 3, "star"));
  EXPECT_EQ(s->getGameSucceedSprite()->getNumberLabel()->getString(), "1/3");
  EXPECT_EQ(GameSucceedSprite::m_iUnUsedFinishNumber, 0);
  ASSERT_TRUE(game.waitUntil([s] { return s->getFinishBtn() != nullptr; }, 2, "Finish button"));
  ASSERT_NE(s->getJumpGameBubble(), nullptr);
  // Kept now, because the Finish button must later lead to this very game.
  const int offered = s->getJumpGameBubble()->getJumpGameIndex();
  EXPECT_NE(offered, kGameWashing);
  // No gold for care games: the wallet is untouched.
  EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), 0);
  game.stepSeconds(0.5);
  game.tap(worldCentre(s->getFinishBtn()));
  // 0.9 s is just short of the one-second delay and must show no switch; 0.2 s more passes it.
  game.stepSeconds(0.9);
  EXPECT_TRUE(Stage::switches.empty());
  game.stepSeconds(0.2);
  ASSERT_EQ(Stage::switches.size(), 1u);
  EXPECT_EQ(Stage::switches[0], offered);
}

TEST_F(SceneFinish, CareGameWithoutADogGivesFinishAlone) {
  resetRun();
  GameDriver game(options(kGameFeeding));
  ASSERT_TRUE(game.isRunning());
  TestScene* s = Stage::scene;
  s->baseGameFinish(kGameFeeding, 0, Vec2(600, 300), nullptr);
  ASSERT_TRUE(game.waitUntil([s] { return s->getFinishBtn() != nullptr; }, 4, "Finish button"));
  EXPECT_EQ(s->getJumpGameBubble(), nullptr);
  game.stepSeconds(0.3);
  game.tap(worldCentre(s->getFinishBtn()));
  game.stepSeconds(1.1);
  // With no bubble there is no game to go on to, so Finish leads to the home map.
  EXPECT_EQ(Stage::switches, std::vector<int>{kGameHomeMap});
}

TEST_F(SceneFinish, GoldGameSavesAtOnceCountsUpAndLeavesAfterTheTally) {
  resetRun();
  struct Case {
    int64_t wallet;
    int gold;
    int64_t saved;
    long long shownAtEnd;
  };
  // In the second case 99990 + 20 is saved as 99999 by the cap, while the tally on screen counts
  // on to 100010.
  for (Case c : {Case{100, 40, 140, 140}, Case{99990, 20, 99999, 100010}}) {
    GameDriver game(options(kGameRace));
    ASSERT_TRUE(game.isRunning());
    TestScene* s = Stage::scene;
    MainGoldManager::getInstance()->writeGoldNumber(c.wallet);
    s->baseGameFinish(kGameRace, c.gold, Vec2(600, 300), nullptr);
    // Read before any frame has passed: the gold is saved by the call itself and does not wait for
    // the animation.
    EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), c.saved);
    ASSERT_NE(s->getGoldNumberLayer(), nullptr);
    // The display starts from the old balance and counts up to the new one.
    EXPECT_EQ(s->getGoldNumberLayer()->getGoldNum(), c.wallet);
    EXPECT_EQ(s->getFlyingCoins().size(), 10u);
    // The last of the ten coins carries the whole amount.
    EXPECT_EQ(s->getFlyingCoins().back()->getGoldNumber(), c.gold);
    // 1.2 s drop-in, then the 3 s count and the coins; the later of the two starts the exit.
    auto coinsIn = [s] {
      for (MoveToUIGold* coin : s->getFlyingCoins())
        if (!coin->getFinishMove()) return false;
      return true;
    };
    ASSERT_TRUE(game.waitUntil(
        [&] { return s->getGoldNumberLayer()->getGoldNum() == c.shownAtEnd && coinsIn(); }, 8,
        "count-up and coins"));
    // 1.2 s of drop-in and 3 s of counting give 4.2 s at the earliest. The clock can be compared
    // directly because each case has a driver of its own.
    EXPECT_GE(game.gameSeconds(), 4.2);
    const double end = game.gameSeconds();
    ASSERT_TRUE(game.waitUntil([] { return !Stage::switches.empty(); }, 4, "switch"));
    // The exit is timed from the end of the tally, not from the finish call.
    EXPECT_NEAR(game.gameSeconds() - end, 2.9, 0.1);
    EXPECT_EQ(Stage::switches, std::vector<int>{kGameHomeMap});
  }
}

TEST_F(SceneFinish, GoldGameWithNoGoldLeavesAfterOneSecondWithoutCoins) {
  resetRun();
  GameDriver game(options(kGameDigging));
  ASSERT_TRUE(game.isRunning());
  TestScene* s = Stage::scene;
  MainGoldManager::getInstance()->writeGoldNumber(7);
  s->baseGameFinish(kGameDigging, 0, Vec2(600, 300), nullptr);
  EXPECT_TRUE(s->getFlyingCoins().empty());
  // 0.95 s and then 0.1 s more lie on either side of the one-second exit.
  game.stepSeconds(0.95);
  EXPECT_TRUE(Stage::switches.empty());
  game.stepSeconds(0.1);
  EXPECT_EQ(Stage::switches, std::vector<int>{kGameHomeMap});
  EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), 7);
}

TEST_F(SceneFinish, ABubbleTapWithALeftOverStarStillLeaves) {
  resetRun();
  GameDriver game(options(kGameGrooming));
  ASSERT_TRUE(game.isRunning());
  TestScene* s = Stage::scene;
  QMSkeletonAnimation* dog = addDog(s);
  ASSERT_NE(dog, nullptr);
  // A run already at 3/3: the finish star stays left over.
  GameSucceedSprite::m_iLastNumber = 3;
  GameSucceedSprite::m_iUnUsedFinishNumber = 1;
  s->baseGameFinish(kGameGrooming, 0, Vec2(600, 300), dog);
  // A tap counts only once the bubble's sprite is both visible and enabled, so both are waited
  // for.
  ASSERT_TRUE(game.waitUntil(
      [s] {
        JumpGameBubble* b = s->getJumpGameBubble();
        return b && b->getGameSprite()->isVisible() && b->getGameSprite()->isEnabled();
      },
      8, "bubble"));
  // Confirms that the star is still left over at the moment of the tap; otherwise the test would
  // show nothing about that case.
  EXPECT_GE(GameSucceedSprite::m_iUnUsedFinishNumber, 1);
  const int offered = s->getJumpGameBubble()->getJumpGameIndex();
  game.tap(worldCentre(s->getJumpGameBubble()->getGameSprite()));
  ASSERT_TRUE(game.waitUntil([] { return !Stage::switches.empty(); }, 10, "switch"));
  EXPECT_EQ(Stage::switches, std::vector<int>{offered});
}

TEST_F(SceneBack, BackThenFinishOrTheBackKeyWithinASecondSwitchesOnce) {
  // 0 presses the back key after the back button; 1 calls the Finish handler directly, as no
  // Finish button has appeared in this scene.
  for (int second : {0, 1}) {
    resetRun();
    GameDriver game(options(kGameFeeding));
    ASSERT_TRUE(game.isRunning());
    TestScene* s = Stage::scene;
    ASSERT_NE(s->getBackBtn(), nullptr);
    game.tap(worldCentre(s->getBackBtn()));
    game.stepSeconds(0.3);
    if (second == 0) {
      game.key(fe::KeyCode::Back);
    } else {
      s->btnFinishGameSecondClickFun();
    }
    // Long enough for a second switch to turn up; comparing the whole list then demands exactly
    // one.
    game.stepSeconds(3);
    EXPECT_EQ(Stage::switches, std::vector<int>{kGameHomeMap}) << second;
  }
}

TEST_F(StepMachine, StepsRunInOrderAndIdleHintsFollowGameTime) {
  GameDriver game(options(kGameFeeding));
  ASSERT_TRUE(game.isRunning());
  TestScene* s = Stage::scene;
  s->gotoStep(1);
  s->gotoStep(2);
  // The scene starts at step 0, so the first change ends that step. Each change runs end, init and
  // begin in that order.
  EXPECT_EQ(s->calls,
            (std::vector<std::string>{"end0", "init1", "begin1", "end1", "init2", "begin2"}));
  EXPECT_EQ(s->currentStep, 2);
  int started = 0, stopped = 0;
  s->setTip([&] { ++started; });
  s->setTipStop([&] { ++stopped; });
  s->delayTip(1.0f);
  game.stepSeconds(0.6);
  s->delayTip(1.0f);  // restarts the wait
  // 1.2 s have passed since the first call but only 0.6 s since the second, so no hint is due. The
  // next 0.5 s makes it 1.1 s and starts it.
  game.stepSeconds(0.6);
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(s->isTipPending());
  game.stepSeconds(0.5);
  EXPECT_EQ(started, 1);
  s->delayTip(0.1f);  // nothing while the hint is on
  EXPECT_FALSE(s->isTipPending());
  s->gotoStep(3);  // ends the hint
  EXPECT_EQ(stopped, 1);
  s->calls.clear();
  s->gotoStepFlash(4, 1.0f, fe::Color3B(255, 255, 255));
  // Just past the middle of the one-second flash: the old step has ended and the new one is set
  // up, but it begins only with the end of the flash.
  game.stepSeconds(0.55);
  EXPECT_EQ(s->calls, (std::vector<std::string>{"end3", "init4"}));
  game.stepSeconds(0.55);
  EXPECT_EQ(s->calls.back(), "begin4");
}

}  // namespace
