#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/core/GameUtil.h"
#include "app/scene/Loading.h"
#include "app/scene/PLoader.h"
#include "app/title/P031.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "home/map/MainSignIn.h"
#include "home/map/MainUI.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

class Map : public ::testing::Test {
 protected:
  void SetUp() override {
    freshRun();
    ASSERT_NE(PLoader::getLoader(kGameHomeMap), nullptr) << "the home layer registers the map";
  }

  // From the title's start button to the map, waiting until the map has been built.
  P032* startFromTitle(GameDriver& game) {
    game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
    P031* title = shown<P031>();
    if (!title || !title->getStartButton()) return nullptr;
    game.waitUntil([&] { return title->getStartButton()->isEnabled(); }, 8, "the start button");
    game.tap(boxCentre(title->getStartButton()));
    waitShown(
        game, [] { return shown<P032>() != nullptr; }, 30, "the map");
    return shown<P032>();
  }
};

// Title start, loading, the first glide with the buildings popping in, a drag, the tap that only
// springs back, then a held tap that zooms into a building and asks for its game.
TEST_F(Map, FromTheTitleByTouches) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P032* map = startFromTitle(game);
  ASSERT_NE(map, nullptr);
  P032ScrollManager* scroll = map->getScrollManager();
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(map->getEnterList().size(), 9u);
  EXPECT_FLOAT_EQ(scroll->getRealPosX(), scroll->getScrollMinPosX())
      << "the first map starts at its right end";
  EXPECT_EQ(scroll->getScrollWidth(), 2800);

  // Before the glide the buildings hold their hidden pose.
  for (P032Enter* e : map->getEnterList()) {
    if (e->getSkeleton() && e->getSkeleton()->isVisible()) {
      EXPECT_EQ(e->getSkeleton()->getAnimationName(), "aniAppear00") << e->getIndex();
    }
  }
  ASSERT_TRUE(game.waitUntil([&] { return !GameUtil::isFristLoad(); }, 3, "the glide's start"));
  game.stepSeconds(1.2);
  const float midGlide = scroll->getRealPosX();
  EXPECT_GT(midGlide, scroll->getScrollMinPosX());
  EXPECT_LT(midGlide, scroll->getScrollMaxPosX());
  // A fresh install signs in first: the board comes and goes before the map takes touches.
  ASSERT_TRUE(game.waitUntil([&] { return map->isMainTouchFlagSet(); }, 20, "the map ready"));
  EXPECT_FLOAT_EQ(scroll->getRealPosX(), scroll->getScrollMaxPosX())
      << "the glide ends at the left end";
  for (P032Enter* e : map->getEnterList()) {
    EXPECT_TRUE(e->isAppearDone()) << e->getIndex();
  }
  bool voice = false;
  for (const std::string& s : game.soundsPlayed())
    voice = voice || s.find("P032_tech03") != std::string::npos;
  EXPECT_TRUE(voice) << "the first ready map speaks once";
  game.screenshot("map/ready");

  // The first tap after the glide only springs the map back inside its drag limit.
  const Vec2 middle(map->getSceneRect().getMidX(), 600);
  game.tap(middle);
  game.stepSeconds(1.1);
  EXPECT_NEAR(scroll->getRealPosX(), scroll->getScrollDragMaxPosX(), 0.5f);
  EXPECT_EQ(shown<P032>(), map);

  // A drag to the left scrolls the map to the left by the finger's way.
  const float before = scroll->getRealPosX();
  game.drag({900, 400}, {500, 400}, 0.8);
  game.stepSeconds(0.1);
  EXPECT_LT(scroll->getRealPosX(), before - 300);
  game.stepSeconds(2);

  // A held tap on the dressing building zooms into it and asks for its game.
  P032Enter* dress = map->getEnter(kGameDressing);
  ASSERT_NE(dress, nullptr);
  Rect r = dress->getEnterWRect();
  if (r.getMidX() < map->getSceneRect().getMinX() || r.getMidX() > map->getSceneRect().getMaxX()) {
    scroll->rollToNode(dress, {}, false);
    game.stepSeconds(4);
    r = dress->getEnterWRect();
  }
  game.clearRecords();
  const Vec2 at(r.getMidX(), r.getMidY());
  game.touchDown(0, at);
  game.stepSeconds(0.15);
  EXPECT_GT(dress->getScaleX(), 1.0f) << "the pressed building swells";
  game.touchUp(0, at);
  game.step(2);
  EXPECT_TRUE(scroll->isScrollPause());
  EXPECT_EQ(scroll->getClickedEnter(), dress);
  game.stepSeconds(1.2);
  game.screenshot("map/zoom");
  game.stepSeconds(1.5);
  EXPECT_GE(P032ScrollManager::m_saveScale, 2.0f);
  EXPECT_GE(scroll->getMapLayer()->getScaleX(), 2.0f);
  const Rect now = dress->getEnterWRect();
  EXPECT_NEAR(now.getMidX(), map->getSceneRect().getMidX(), 2)
      << "the building comes to the centre";
  EXPECT_TRUE(Loading::current() != nullptr || Loading::s_isLoading)
      << "the loading screen takes the dressing room";
}

// The map at three screen shapes, once the opening chain has ended.
TEST_F(Map, Screenshots) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    SetUp();
    GameOptions options;
    options.frame = shape.frame;
    GameDriver game(options);
    P032* map = openFromTitle<P032>(game, kGameHomeMap, 30);
    ASSERT_NE(map, nullptr);
    QMLayer* board = map->getMainSignIn()->getRewardLayer();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(game.waitUntil([&] { return board->getScaleX() >= board->getSavedScaleX(); }, 10,
                               "the sign-in board"));
    game.stepSeconds(2.2);
    EXPECT_NE(game.screenshot(std::string("map/") + shape.name + "_signin"), "");
    ASSERT_TRUE(game.waitUntil([&] { return map->isMainTouchFlagSet(); }, 20, "the map ready"));
    game.stepSeconds(0.5);
    EXPECT_NE(game.screenshot(std::string("map/") + shape.name), "");
    // The controls stand inside the visible scene at every shape.
    const Rect scene = map->getSceneRect();
    for (Node* control : {static_cast<Node*>(map->getMainUI()->getGoldLayer()),
                          static_cast<Node*>(map->getMainUI()->getSelectRoleBtm())}) {
      const Rect box = control->getBoundingBox();
      const Vec2 lo = control->getParent()->convertToWorldSpace({box.getMinX(), box.getMinY()});
      const Vec2 hi = control->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
      EXPECT_GE(lo.x, scene.getMinX()) << control->getName();
      EXPECT_LE(hi.x, scene.getMaxX()) << control->getName();
      EXPECT_LE(hi.y, scene.getMaxY()) << control->getName();
    }
  }
}

}  // namespace
}  // namespace fe::test
