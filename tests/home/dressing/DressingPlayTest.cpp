#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/rewards/MainGoldManager.h"
#include "app/rewards/ManagerDressScore.h"
#include "app/scene/GameFinishWidgets.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "bridge/data/DataTool.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "home/dog/PropRecommendTip.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "home/dressing/BtnScrollPostionTip.h"
#include "home/dressing/DressItemLayer.h"
#include "home/dressing/DressLayer.h"
#include "home/dressing/P004.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "support/GameDriver.h"
#include "support/HomeSteps.h"
#include "support/NodePoints.h"
#include "support/PlaySteps.h"
#include "support/SignedIn.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

const char* const kZones[] = {"", "head", "glasses", "body", "foot"};

int saved(const std::string& name) {
  int value = -1;
  DataTool::r_int("RoleDress000:" + name, value);
  return value;
}

bool heard(GameDriver& game, const std::string& part) {
  for (const std::string& s : game.soundsPlayed())
    if (s.find(part) != std::string::npos) return true;
  return false;
}

class Dressing : public ::testing::Test {
 protected:
  void SetUp() override { freshRun(); }
  // The games played here stay out of the suggestions of the tests that follow.
  void TearDown() override { GameManager::getInstance()->setPlayedGameArray({}); }

  // From the title's start button over the map into the dressing building, until the panel takes
  // touches. Checks on the way that nothing works before the options bar is in.
  DressLayer* enterFromMap(GameDriver& game) {
    if (!holdBuilding(game, startFromTitle(game), kGameDressing)) return nullptr;
    return arrive(game, true);
  }

  // Waits for the dressing room; with `tryEarly`, a tab tap before the bar is in does nothing.
  DressLayer* arrive(GameDriver& game, bool tryEarly) {
    if (!waitShown(
            game, [] { return shown<P004>() != nullptr; }, 40, "the dressing room"))
      return nullptr;
    scene = shown<P004>();
    DressLayer* panel = scene->getDressLayer();
    if (!panel) return nullptr;
    if (tryEarly) {
      game.waitUntil([] { return !Loading::current(); }, 5, "the loading screen gone");
      game.stepSeconds(0.3);
      EXPECT_FALSE(panel->isMainTouchEnable()) << "the dog is still walking in";
      game.tap(worldCentre(tab(panel, 1)));
      EXPECT_EQ(panel->getPage(), 0);
      EXPECT_FALSE(panel->isScrolling()) << "no touch works before the options bar is in";
    }
    if (!game.waitUntil([&] { return panel->isMainTouchEnable(); }, 10, "the options bar in"))
      return nullptr;
    return panel;
  }

  static QMSprite* tab(DressLayer* panel, int category) { return dressing::tab(panel, category); }
  static DressItem* item(DressLayer* panel, int category, int n) {
    return dressing::item(panel, category, n);
  }
  static Node* zone(DressLayer* panel, int category) { return dressing::zone(panel, category); }

  // Taps the tab and waits until its cabinet is open and the wish bubble has opened on it.
  void openCabinet(GameDriver& game, DressLayer* panel, int category) {
    ASSERT_TRUE(dressing::openCabinet(game, panel, category));
    EXPECT_EQ(panel->getWishTip()->getCategory(), category);
  }

  // Waits until the item is on the dog: saved at once and its icon dimmed.
  void waitWorn(GameDriver& game, DressLayer* panel, int category, int n) {
    QMSprite* icon = item(panel, category, n)->getIcon();
    ASSERT_TRUE(game.waitUntil(
        [&] {
          return saved(kZones[category]) == n && icon->getOpacity() == 125 && icon->isVisible() &&
                 !panel->currentPageIsUsing();
        },
        2, std::string("item ") + std::to_string(n) + " worn"));
  }

  // A pull out of the shelf onto `to`; with `shot`, a screenshot of the way halfway along.
  void pull(GameDriver& game, Vec2 from, Vec2 to, const std::string& shot = "") {
    dressing::pull(game, from, to, [&] {
      if (!shot.empty()) game.screenshot(shot);
    });
  }

  // Waits for the finish: the star lands, the dog thinks and the bubble and Finish button show.
  void waitFinish(GameDriver& game) {
    ASSERT_TRUE(game.waitUntil(
        [&] {
          JumpGameBubble* bubble = scene->getJumpGameBubble();
          return scene->getFinishBtn() && scene->getFinishBtn()->isVisible() && bubble &&
                 bubble->getGameSprite() && bubble->getGameSprite()->isVisible();
        },
        12, "the idea bubble and the Finish button"));
  }

  // The scene asked the loading screen for `target`: it is loading, or refused an unbuilt game.
  static bool askedFor(GameDriver& game, int target) {
    if (Loading::current() || Loading::s_isLoading) return true;
    const std::string refusal = "no scene " + std::to_string(target) + " registered";
    for (const std::string& line : game.warnings())
      if (line.find(refusal) != std::string::npos) return true;
    return false;
  }

  P004* scene = nullptr;
};

// The map's dressing building, the four cabinets by their tabs, hats put on by tap and by drag,
// a worn hat taken off, the shelf's arrow, four first-time items filling the bar, the finish with
// its star and bubble, dressing on after it, and Finish pressed while a cabinet slides.
TEST_F(Dressing, FromTheMapDressedByTouches) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  const int64_t gold = MainGoldManager::getInstance()->readGoldNumber();
  DressLayer* panel = enterFromMap(game);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(heard(game, "P004_tech01")) << "the welcome voice";
  EXPECT_TRUE(heard(game, "BGM_04"));
  ASSERT_EQ(panel->getCabinets().size(), 4u);
  for (int d = 1; d <= 4; ++d) {
    ASSERT_EQ(panel->getDressItemLayer(d)->getItemArray().size(), 24u) << d;
    // A fresh profile: the dog wishes for item 3 of each category, and only that one is marked.
    EXPECT_TRUE(ManagerDressScore::getInstance()->isCurrentDress(d, 3)) << d;
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(item(panel, d, k)->isCurrent(), k == 3) << d << k;
  }
  game.screenshot("dressing/ready");

  // The hats: a tap puts item 1 on; the comet fills the bar a quarter.
  openCabinet(game, panel, 1);
  EXPECT_TRUE(heard(game, "P004_slide"));
  game.screenshot("dressing/hats");
  QMSprite* hat1 = item(panel, 1, 1)->getIcon();
  game.tap(worldCentre(hat1));
  waitWorn(game, panel, 1, 1);
  ASSERT_TRUE(game.waitUntil([&] { return panel->getProgress() == 25; }, 2, "the first comet"));
  EXPECT_TRUE(panel->getRole()->getDressManager()->isCurrentDress(1, 1));
  EXPECT_EQ(panel->getOperationsTimes(), 1);

  // Pulled left onto the head: hat 2 goes on and hat 1's icon comes back to full strength.
  pull(game, worldCentre(item(panel, 1, 2)->getIcon()), worldCentre(zone(panel, 1)),
       "dressing/pulled");
  waitWorn(game, panel, 1, 2);
  ASSERT_TRUE(game.waitUntil([&] { return hat1->getOpacity() == 255; }, 1, "hat 1 restored"));
  ASSERT_TRUE(game.waitUntil([&] { return panel->getProgress() == 50; }, 2, "the second comet"));
  game.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(panel->getShownProgress(), 50);
  EXPECT_FLOAT_EQ(panel->getProgressTimer()->getPercentage(), 50);
  game.screenshot("dressing/second-hat");

  // A tap on the worn hat takes it off and saves 0; putting it on again counts no more.
  game.tap(worldCentre(item(panel, 1, 2)->getIcon()));
  ASSERT_TRUE(game.waitUntil([&] { return saved("head") == 0; }, 1, "the hat off"));
  game.stepSeconds(0.3);
  EXPECT_EQ(item(panel, 1, 2)->getIcon()->getOpacity(), 255);
  game.tap(worldCentre(item(panel, 1, 2)->getIcon()));
  waitWorn(game, panel, 1, 2);
  game.stepSeconds(0.8);
  EXPECT_EQ(panel->getProgress(), 50) << "an item counts once";

  // A worn hat does not come out of the shelf when pulled.
  const Vec2 worn = worldCentre(item(panel, 1, 2)->getIcon());
  pull(game, worn, worn - Vec2(300, 0));
  EXPECT_FALSE(panel->currentPageIsUsing());
  EXPECT_TRUE(item(panel, 1, 2)->getIcon()->isVisible());
  EXPECT_EQ(saved("head"), 2);

  // A pull that ends away from the head flies back and changes nothing.
  pull(game, worldCentre(item(panel, 1, 3)->getIcon()), Vec2(700, 150));
  ASSERT_TRUE(game.waitUntil([&] { return !panel->currentPageIsUsing(); }, 1, "flown back"));
  EXPECT_EQ(saved("head"), 2);
  EXPECT_EQ(item(panel, 1, 3)->getIcon()->getOpacity(), 255);

  // Holding the shelf's lower arrow scrolls it up to show later hats.
  DressItemLayer* hats = panel->getDressItemLayer(1);
  QMScrollLayer* shelf = hats->getScroll();
  BtnScrollPostionTip* arrows = hats->getBtnScrollPositionTip();
  ASSERT_TRUE(arrows->arrowB->isVisible());
  EXPECT_FALSE(arrows->arrowA->isVisible()) << "at the top only the lower arrow shows";
  const float top = shelf->getPositionY();
  const Vec2 lower = worldCentre(arrows->arrowB);
  game.touchDown(0, lower);
  game.stepSeconds(0.5);
  game.touchUp(0, lower);
  game.step(3);
  EXPECT_NEAR(shelf->getPositionY() - top, 150, 12);
  EXPECT_TRUE(arrows->arrowA->isVisible());

  // The wished hat, the third first-time item, earns a fashion remark.
  game.tap(worldCentre(item(panel, 1, 3)->getIcon()));
  waitWorn(game, panel, 1, 3);
  ASSERT_TRUE(game.waitUntil([&] { return panel->getProgress() == 75; }, 2, "the third comet"));
  EXPECT_TRUE(heard(game, "com_fashion"));

  // Glasses: another tab shuts the hats and opens the glasses; the fourth item finishes.
  game.clearRecords();
  openCabinet(game, panel, 2);
  EXPECT_EQ(saved("head"), 3) << "the outfit stays on";
  int slides = 0;
  for (const std::string& sound : game.soundsPlayed())
    slides += sound.find("P004_slide") != std::string::npos;
  EXPECT_EQ(slides, 2) << "one slide shut, one open";
  pull(game, worldCentre(item(panel, 2, 1)->getIcon()), worldCentre(zone(panel, 2)));
  waitWorn(game, panel, 2, 1);
  ASSERT_TRUE(game.waitUntil([&] { return panel->isFinished(); }, 2, "the finish"));
  EXPECT_EQ(panel->getProgress(), 100);
  EXPECT_EQ(panel->getDressLevel(), 3);
  waitFinish(game);
  EXPECT_EQ(GameSucceedSprite::m_iLastNumber, 1) << "one star on the bar";
  EXPECT_EQ(panel->getRole()->getAnimationName().rfind("aniThink", 0), 0u) << "the dog thinks";
  EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), gold) << "the wallet is unchanged";
  EXPECT_FALSE(GameUtil::getInstance()->getP004DefaultDress());
  game.screenshot("dressing/finished");

  // Dressing goes on after the finish.
  ASSERT_TRUE(panel->isMainTouchEnable());
  game.tap(worldCentre(item(panel, 2, 3)->getIcon()));
  waitWorn(game, panel, 2, 3);
  EXPECT_EQ(panel->getProgress(), 100);

  // Finish while the cabinets switch: the slide's end gives no touches back and opens no bubble;
  // the open cabinet then shuts, the bar slides out and the scene asks for the bubble's game.
  const int next = scene->getJumpGameBubble()->getJumpGameIndex();
  game.clearRecords();
  game.tap(worldCentre(tab(panel, 3)));
  ASSERT_TRUE(panel->isScrolling());
  game.tap(worldCentre(scene->getFinishBtn()));
  EXPECT_TRUE(panel->isBackPressed());
  EXPECT_TRUE(GameUtil::getInstance()->getP004DefaultDress()) << "saved at once";
  ASSERT_TRUE(game.waitUntil([&] { return panel->getPage() == 3; }, 3, "the body cabinet open"));
  EXPECT_FALSE(panel->isMainTouchEnable());
  game.stepSeconds(0.6);
  EXPECT_FALSE(panel->getWishTip()->isOpen()) << "leaving opens no wish bubble";
  ASSERT_TRUE(game.waitUntil([&] { return askedFor(game, next); }, 5, "the next game"));
  QMLayer* bar = panel->getSceneJson()->getSubLayer("optionsBar");
  EXPECT_GT(bar->convertToWorldSpace(Vec2()).x, scene->getSceneRect().getMaxX() - 1)
      << "the options bar is out";
  EXPECT_TRUE(game.missingAssets().empty()) << game.missingAssets().front();
}

// The bubble's tap lets the panel slide out too before the scene leaves for its game.
TEST_F(Dressing, TheIdeaBubbleLeadsOn) {
  GameDriver game;
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  Loading::gotoScene(kGameDressing, nullptr);
  DressLayer* panel = arrive(game, false);
  ASSERT_NE(panel, nullptr);
  openCabinet(game, panel, 4);
  for (int k = 1; k <= 3; ++k) {
    game.tap(worldCentre(item(panel, 4, k)->getIcon()));
    waitWorn(game, panel, 4, k);
  }
  openCabinet(game, panel, 3);
  game.tap(worldCentre(item(panel, 3, 1)->getIcon()));
  waitWorn(game, panel, 3, 1);
  waitFinish(game);
  JumpGameBubble* bubble = scene->getJumpGameBubble();
  const int next = bubble->getJumpGameIndex();
  game.clearRecords();
  game.tap(worldCentre(bubble->getGameSprite()));
  ASSERT_TRUE(game.waitUntil([&] { return panel->isBackPressed(); }, 3, "the panel leaving"));
  EXPECT_TRUE(GameUtil::getInstance()->getP004DefaultDress());
  ASSERT_TRUE(game.waitUntil([&] { return askedFor(game, next); }, 5, "the bubble's game"));
  EXPECT_EQ(panel->getPage(), 3) << "the open cabinet shut before the bar went out";
}

// Back in mid-play leads to the map, keeps the outfit and leaves the dressing-done flag unset;
// the outfit comes back after a restart.
TEST_F(Dressing, BackKeepsTheOutfit) {
  GameDriver game;
  if (game.life() == 0) {
    DressLayer* panel = enterFromMap(game);
    ASSERT_NE(panel, nullptr);
    openCabinet(game, panel, 3);
    game.tap(worldCentre(item(panel, 3, 2)->getIcon()));
    waitWorn(game, panel, 3, 2);
    game.screenshot("dressing/outfit");
    game.tap(worldCentre(scene->getBackBtn()));
    ASSERT_TRUE(waitShown(
        game, [] { return shown<P032>() != nullptr; }, 30, "the map again"));
    EXPECT_EQ(saved("body"), 2);
    EXPECT_FALSE(GameUtil::getInstance()->getP004DefaultDress());
    game.restart();
  }
  if (game.life() == 1) {
    EXPECT_EQ(saved("body"), 2);
    game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
    Loading::gotoScene(kGameDressing, nullptr);
    DressLayer* panel = arrive(game, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getRole()->getDressManager()->isCurrentDress(3, 2));
    EXPECT_EQ(item(panel, 3, 2)->getIcon()->getOpacity(), 125) << "the worn item shows dimmed";
    EXPECT_EQ(item(panel, 3, 1)->getIcon()->getOpacity(), 255);
  }
}

// The room at three screen shapes with a cabinet open and an item on.
TEST_F(Dressing, Screenshots) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    SetUp();
    GameOptions options;
    options.frame = shape.frame;
    GameDriver game(options);
    game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
    Loading::gotoScene(kGameDressing, nullptr);
    DressLayer* panel = arrive(game, false);
    ASSERT_NE(panel, nullptr);
    openCabinet(game, panel, 1);
    game.tap(worldCentre(item(panel, 1, 2)->getIcon()));
    waitWorn(game, panel, 1, 2);
    game.stepSeconds(0.6);
    EXPECT_NE(game.screenshot(std::string("dressing/") + shape.name), "");
  }
}

}  // namespace
}  // namespace fe::test
