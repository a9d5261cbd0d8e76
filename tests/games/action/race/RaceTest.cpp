#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "bridge/host/ActionIds.h"
#include "bridge/host/ScriptedHost.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "games/action/race/Collide.h"
#include "games/action/race/P005.h"
#include "games/action/race/PetNPC.h"
#include "games/action/tally/Settlement.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "support/ActionSteps.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "support/SignedIn.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

using fe::bridge::ScriptedHost;

using race::kTapPoint;
using race::worldX;

// Steps the race until the player's dog crosses the line, jumping each obstacle just in time;
// `everyFrame` looks on after each step. One early tap disarms the teaching for the race.
void raceTimingTheJumps(GameDriver& game, P005* race,
                        const std::function<void(int frame)>& everyFrame = {}) {
  bool taught = false;
  race::raceTimingTheJumps(game, race, [&](int frame) {
    if (everyFrame) everyFrame(frame);
    taught = taught || race->isTeaching();
  });
  EXPECT_FALSE(taught) << "one early tap disarms the teaching";
}

class Race : public ::testing::Test {
 protected:
  // A fresh run: no game played yet, so the map neither shows stars nor suggests another.
  void SetUp() override { freshRun(); }
  void TearDown() override { P005::fixedCourse.reset(); }

  // The map, once its opening chain has ended.
  P032* toMap(GameDriver& game) {
    game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
    signedInToday();
    Loading::gotoScene(kGameHomeMap, nullptr);
    waitShown(
        game, [] { return shown<P032>() != nullptr; }, 30, "the map");
    P032* map = shown<P032>();
    if (map) game.waitUntil([&] { return map->isMainTouchFlagSet(); }, 10, "the map ready");
    return map;
  }

  // A held tap on the race's building, then the race once it has been built and shown.
  P005* enterRace(GameDriver& game, P032* map) {
    P032Enter* building = map->getEnter(kGameRace);
    if (!building) return nullptr;
    Rect r = building->getEnterWRect();
    const Rect scene = map->getSceneRect();
    if (r.getMidX() < scene.getMinX() + 60 || r.getMidX() > scene.getMaxX() - 60) {
      map->getScrollManager()->rollToNode(building, {}, false);
      game.stepSeconds(4, false);
      r = building->getEnterWRect();
    }
    const Vec2 at(r.getMidX(), r.getMidY());
    game.touchDown(0, at);
    game.stepSeconds(0.15, false);
    game.touchUp(0, at);
    waitShown(
        game, [] { return shown<P005>() != nullptr; }, 40, "the race");
    return shown<P005>();
  }

  // Run-in and count-down: the race is on when the tap layer is there.
  // Game time alone: the scene is built, nothing waits on the preloader any more.
  bool waitForGo(GameDriver& game, P005* race) {
    return game.waitUntil([race] { return race->getTapLayer() != nullptr; }, 20, "the start");
  }

  // The tally from the rows to the map; returns the total it paid.
  int tallyToMap(GameDriver& game, P005* race, ScriptedHost* video) {
    Settlement* s = race->getSettlementNode();
    EXPECT_NE(s, nullptr);
    if (!s) return 0;
    waitShown(
        game, [s] { return s->getLayer()->isVisible() && s->getLayer()->getScale() == 1; }, 6,
        "the popup");
    if (video) {
      QMSprite* twice = s->getTotals()[1].doubleButton;
      waitShown(
          game, [s] { return s->getBackButton()->isVisible(); }, 12, "the offer");
      game.stepSeconds(0.3);
      game.screenshot("race/tally_offer");
      const int before = s->getTotal();
      game.tap(boxCentre(twice));
      game.stepSeconds(2, false);
      video->deliver();  // the video ends with its reward
      waitShown(
          game, [s, before] { return s->getTotal() == 2 * before; }, 2, "the doubling");
      waitShown(
          game, [s] { return s->isFinishing(); }, 6, "the doubled total");
    } else {
      waitShown(
          game, [s] { return s->isFinishing(); }, 12, "the count");
      game.screenshot("race/tally");
    }
    const int total = s->getTotal();
    waitShown(
        game, [] { return shown<P032>() != nullptr; }, 40, "the map again");
    return total;
  }
};

// A child who jumps every obstacle in time: first place, a clean time and no hits; the popup
// counts 600 + 600, a rewarded video doubles it, and the wallet gains exactly that.
TEST_F(Race, TimedJumpsWinFromTheMapToTheMap) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  QMUtils::resetBridge();
  ScriptedHost host;
  host.setChannel("HUAWEI");
  host.setAnswer(fe::bridge::action::kRewardVideoReady, "1");
  host.setRewardVideosPay(true);
  MainGoldManager::getInstance()->writeGoldNumber(100);

  // One course, whenever the race happens to be built: every course is raced below.
  P005::Course course;
  course.seed = 5;
  course.variants[1] = 2;
  course.variants[2] = 3;
  P005::fixedCourse = course;

  P032* map = toMap(game);
  ASSERT_NE(map, nullptr);
  P005* race = enterRace(game, map);
  ASSERT_NE(race, nullptr);
  PetMain* dog = race->getMainPet();
  ASSERT_NE(dog, nullptr);
  game.stepSeconds(1.5, false);
  game.screenshot("race/run_in");
  ASSERT_TRUE(waitForGo(game, race));
  EXPECT_FLOAT_EQ(dog->getPositionX(), 487);
  game.clearRecords();

  // The rivals lead at first; the stars carry the dog past them, side by side for a moment.
  bool passed = false;
  raceTimingTheJumps(game, race, [&](int frame) {
    if (frame == 60 * 12) game.screenshot("race/racing");
    if (passed || frame < 60 * 5 || dog->getPlayingAnimationName(0) != "aniRun") return;
    for (int lane : {0, 1}) {
      PetNPC* rival = race->getRacers()[lane];
      if (std::fabs(rival->getPositionX() - dog->getPositionX()) < 150 &&
          rival->getPlayingAnimationName(0) == "aniRun") {
        passed = true;
        game.screenshot("race/passing");
        break;
      }
    }
  });
  EXPECT_TRUE(passed) << "a rival is passed in sight";
  ASSERT_TRUE(dog->finished);
  EXPECT_EQ(dog->hits, 0) << "the park leaves nothing where a dash ends";
  EXPECT_EQ(race->getRank(), 1) << "the rivals never catch a dog that jumps in time";
  EXPECT_LE(race->getSeconds(), 70);
  const int earned = 600 + 600 - 50 * dog->hits;
  bool jumpSound = false;
  for (const std::string& s : game.soundsPlayed())
    jumpSound |= s.find("P005_jump") != std::string::npos;
  EXPECT_TRUE(jumpSound);

  const int total = tallyToMap(game, race, &host);
  EXPECT_EQ(total, 2 * earned);
  EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), 100 + total);
  EXPECT_TRUE(game.missingAssets().empty()) << game.missingAssets().front();
}

// A child who taps only when the race freezes at the first obstacle: the teaching shows, the
// tap lets the race go on, every later obstacle hits, and the dog still finishes; the hits cost
// 50 each and the wallet gains exactly the total.
TEST_F(Race, TappingOnlyAtTheFreezeStillFinishes) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  QMUtils::resetBridge();
  ScriptedHost host;
  host.setChannel("GOOGLE");
  MainGoldManager::getInstance()->writeGoldNumber(0);
  P032* map = toMap(game);
  ASSERT_NE(map, nullptr);
  P005* race = enterRace(game, map);
  ASSERT_NE(race, nullptr);
  PetMain* dog = race->getMainPet();
  ASSERT_TRUE(waitForGo(game, race));
  game.clearRecords();

  ASSERT_TRUE(game.waitUntil([race] { return race->isTeaching(); }, 20, "the freeze"));
  game.stepSeconds(0.6);
  game.screenshot("race/teaching");
  const float trackX = dog->trackX;
  const float rivalX = race->getRacers()[0]->getPositionX();
  game.stepSeconds(1, false);
  EXPECT_EQ(dog->trackX, trackX) << "the race stands still until the tap";
  EXPECT_EQ(race->getRacers()[0]->getPositionX(), rivalX);
  ASSERT_NE(race->getFinger(), nullptr);
  // The freeze points at the puddle or barrier that came into reach, never at a star.
  auto* ob = dynamic_cast<CollideBase*>(race->getTeachObstacle());
  ASSERT_NE(ob, nullptr);
  EXPECT_NE(ob->kind, CollideBase::kStar);
  EXPECT_TRUE(ob->reached);
  const float ahead = worldX(ob) - worldX(dog);
  EXPECT_GT(ahead, 200);
  EXPECT_LT(ahead, 240);
  bool taught = false;
  for (const std::string& s : game.soundsPlayed())
    taught |= s.find("P005_tech01") != std::string::npos;
  EXPECT_TRUE(taught);

  game.tap(kTapPoint);
  EXPECT_FALSE(race->isTeaching());
  EXPECT_FALSE(race->isFirstPlay());
  EXPECT_EQ(dog->getPlayingAnimationName(0), "aniJump2") << "the same tap jumps";
  game.stepSeconds(0.5, false);
  EXPECT_GT(dog->trackX, trackX);

  ASSERT_TRUE(game.waitUntil([dog] { return dog->finished; }, 160, "the line"));
  EXPECT_FALSE(race->isTeaching()) << "the teaching shows once a race";
  EXPECT_GE(dog->hits, 3);
  const int hits = dog->hits;
  const int seconds = race->getSeconds();
  const int expected =
      std::max(0, P005::rankGold(race->getRank()) + P005::timeGold(seconds) - 50 * hits);
  Settlement* s = race->getSettlementNode();
  ASSERT_TRUE(game.waitUntil([s] { return s->getLayer()->isVisible(); }, 5, "the rows"));
  ASSERT_EQ(s->getStages().size(), 3u);
  EXPECT_EQ(s->getStages()[2].rankNum->getString(), std::to_string(hits));
  char time[32];
  std::snprintf(time, sizeof time, "%02d:%02d", seconds / 60, seconds % 60);
  EXPECT_EQ(s->getStages()[1].rankNum->getString(), time);
  EXPECT_EQ(s->getStages()[2].goldStart, -50 * hits);

  const int total = tallyToMap(game, race, nullptr);
  EXPECT_EQ(total, expected);
  EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), total);
}

// The sanitizers look at memory, which a few courses use as fully as all of them; the plain build
// races every course.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCourseStep = 8;
#else
constexpr int kCourseStep = 1;
#endif

// Every course the draw can give, each quarter of the player's lane in each of its three
// variants: a child who jumps every obstacle in time runs clean and comes first.
TEST_F(Race, TimedJumpsWinOnEveryCourse) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  for (int n = 0; n < 81; n += kCourseStep) {
    P005::Course course;
    course.seed = 100 + n;
    for (int g = 0, k = n; g < 4; ++g, k /= 3) course.variants[g] = 1 + k % 3;
    P005::fixedCourse = course;
    const std::string name =
        std::to_string(course.variants[0]) + std::to_string(course.variants[1]) +
        std::to_string(course.variants[2]) + std::to_string(course.variants[3]);
    SCOPED_TRACE("course " + name);
    Loading::gotoScene(kGameRace, nullptr);
    ASSERT_TRUE(game.waitUntil([] { return shown<P005>() == nullptr; }, 5, "the last race gone"));
    ASSERT_TRUE(waitShown(
        game, [] { return shown<P005>() != nullptr; }, 40, "the race"));
    P005* race = shown<P005>();
    const int* built = race->getVariants();
    ASSERT_TRUE(std::equal(built, built + 4, course.variants));
    ASSERT_TRUE(waitForGo(game, race));
    raceTimingTheJumps(game, race);
    PetMain* dog = race->getMainPet();
    ASSERT_TRUE(dog->finished);
    EXPECT_EQ(dog->hits, 0);
    EXPECT_EQ(race->getRank(), 1);
    for (PetNPC* rival : {race->getRacers()[0], race->getRacers()[1]})
      EXPECT_LT(rival->trackX, PetNPC::kTrackLength - 1000) << "won by a clear length";
  }
}

// The back button in the middle of the race leads home, with no gold.
TEST_F(Race, BackInMidRaceLeadsHome) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  MainGoldManager::getInstance()->writeGoldNumber(40);
  P032* map = toMap(game);
  ASSERT_NE(map, nullptr);
  P005* race = enterRace(game, map);
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(waitForGo(game, race));
  game.tap(kTapPoint);
  game.stepSeconds(5, false);
  ASSERT_NE(race->getBackBtn(), nullptr);
  ASSERT_TRUE(race->getBackBtn()->isVisible());
  game.tap(boxCentre(race->getBackBtn()));
  waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map again");
  EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), 40);
}

// The race at three screen shapes, a few seconds after the start.
TEST_F(Race, Screenshots) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    SetUp();
    GameOptions options;
    options.frame = shape.frame;
    GameDriver game(options);
    P005* race = openFromTitle<P005>(game, kGameRace, 40);
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(waitForGo(game, race));
    const Vec2 home = race->getContainer()->getPosition();
    game.tap(kTapPoint);
    game.stepSeconds(4, false);
    EXPECT_NE(game.screenshot(std::string("race/") + shape.name), "");

    // A barrier shakes the track toward the dog and puts it back where it rests on this screen.
    race->unschedule(&P005::surfingUpdate);
    game.stepSeconds(6, false);  // whatever moved the track has settled
    race->getMainPet()->stop();
    game.stepSeconds(0.7, false);
    EXPECT_GT(std::fabs(race->getContainer()->getPositionX() - home.x), 100);
    game.stepSeconds(4, false);
    EXPECT_NEAR(race->getContainer()->getPositionX(), home.x, 0.5f);
    EXPECT_NEAR(race->getContainer()->getPositionY(), home.y, 0.5f);
  }
}

// The dogs' rules, on a race held still after the start: the rubber band's odds, a barrier's
// second without jumps, the voice for a second hit within 5 s (and none for a third), a star
// caught in the air that dashes only on landing and makes the dog immune, and the finish count
// that the rivals still raise after the player's win.
TEST_F(Race, DogsKeepTheirRules) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P005* race = openFromTitle<P005>(game, kGameRace, 40);
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(waitForGo(game, race));
  game.tap(kTapPoint);                     // no teaching in this race
  race->unschedule(&P005::surfingUpdate);  // the track stands still: nothing comes near
  PetMain* dog = race->getMainPet();
  PetNPC* rival = race->getRacers()[0];

  struct Band {
    int table;
    float gap, lo, hi;
    int chance;
  };
  for (const Band& b : {Band{0, -400, 1.2f, 1.3f, 100}, Band{1, -300, 1.2f, 1.3f, 93},
                        Band{0, -100, 1.05f, 1.17f, 92}, Band{1, 0, 0.95f, 1.05f, 85},
                        Band{0, 400, 1.05f, 1.2f, 85}, Band{1, 799, 1.0f, 1.15f, 77},
                        Band{0, 800, 0.8f, 0.9f, 75}, Band{1, 2000, 0.65f, 0.75f, 70}}) {
    rival->setSpeedRatioType(b.table);
    for (int i = 0; i < 20; ++i) {
      const float ratio = rival->speedRatio(b.gap);
      EXPECT_GE(ratio, b.lo) << b.gap;
      EXPECT_LE(ratio, b.hi) << b.gap;
    }
    EXPECT_EQ(rival->jumpChance, b.chance) << b.gap;
  }

  auto voices = [&game] {
    int n = 0;
    for (const std::string& s : game.soundsPlayed())
      n += s.find("P005_instr0") != std::string::npos;
    return n;
  };
  ASSERT_TRUE(
      game.waitUntil([dog] { return dog->getPlayingAnimationName(0) == "aniRun"; }, 3, "landed"));
  game.clearRecords();
  dog->stop();
  EXPECT_EQ(dog->speed, 0);
  game.stepSeconds(0.9, false);
  EXPECT_EQ(dog->jump(), 0) << "a stopped dog cannot jump";
  game.stepSeconds(0.2, false);
  EXPECT_GT(dog->jump(), 0);
  EXPECT_EQ(dog->speed, 600);
  dog->decelerate();
  EXPECT_EQ(voices(), 1) << "the second hit within 5 s";
  game.stepSeconds(1, false);
  dog->stop();
  EXPECT_EQ(dog->hits, 3);
  EXPECT_EQ(voices(), 1) << "the third says nothing";

  ASSERT_TRUE(game.waitUntil([dog] { return dog->getPlayingAnimationName(0) == "aniRun"; }, 3,
                             "running again"));
  const float air = dog->jump();
  ASSERT_GT(air, 0.6f);
  game.stepSeconds(0.2, false);
  dog->accelerate();
  EXPECT_TRUE(dog->boosted);
  EXPECT_EQ(dog->getPlayingAnimationName(0), "aniJump2") << "the dash waits for the landing";
  game.stepSeconds(air - 0.2 + 0.05, false);
  EXPECT_EQ(dog->getPlayingAnimationName(0), "aniDash");
  EXPECT_EQ(dog->speed, 1000);
  CollideBase* mud = CollideBase::create("int_01", dog);
  CollideBase* barrier = CollideBase::create("ban_01", dog);
  ASSERT_TRUE(mud && barrier);
  EXPECT_EQ(CollideBase::create("dashSd_01", dog), nullptr);
  race->getObstacleLayers()[2]->addChild(mud);
  race->getObstacleLayers()[2]->addChild(barrier);
  mud->collide();
  barrier->collide();
  EXPECT_EQ(dog->hits, 3) << "a dashing dog runs through";
  EXPECT_EQ(dog->getPlayingAnimationName(0), "aniDash");
  game.stepSeconds(3.1, false);  // three seconds from the landing
  EXPECT_FALSE(dog->boosted);
  EXPECT_EQ(dog->getPlayingAnimationName(0), "aniRun");

  // Over the line first; a rival's crossing counts but changes the place no more.
  dog->trackX = PetNPC::kTrackLength - 1;
  dog->changePosition(dog, 1.0f / 60);
  EXPECT_TRUE(dog->finished);
  EXPECT_EQ(race->getRank(), 1);
  EXPECT_EQ(race->finishCount, 2);
  rival->trackX = PetNPC::kTrackLength - 1;
  rival->changePosition(dog, 1.0f / 60);
  EXPECT_EQ(race->finishCount, 3);
  EXPECT_EQ(race->getRank(), 1);
}

// Place and time in gold: 600, 400 and 200 by place; 600 up to 70 s, then 10 less a second
// (truncated), and 100 from 120 s on.
TEST(RaceGold, ByPlaceAndTime) {
  struct Case {
    int place, seconds, rank, time;
  };
  for (const Case& c : {Case{1, 70, 600, 600}, Case{2, 71, 400, 590}, Case{3, 119, 200, 110},
                        Case{3, 120, 200, 100}, Case{2, 95, 400, 350}, Case{1, 500, 600, 100},
                        Case{1, 0, 600, 600}}) {
    EXPECT_EQ(P005::rankGold(c.place), c.rank) << c.place;
    EXPECT_EQ(P005::timeGold(c.seconds), c.time) << c.seconds;
  }
}

}  // namespace
}  // namespace fe::test
