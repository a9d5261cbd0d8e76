#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/manager/GameManager.h"
#include "bridge/screens/ZQPopupMenu.h"
#include "support/ActionSteps.h"
#include "support/CareSteps.h"
#include "support/GameDriver.h"
#include "support/HomeSteps.h"
#include "support/PlaySteps.h"
#include "widgets/utils/QMUtilsNode.h"

namespace fe::test {
namespace {

// A toddler's burst inside a scene: taps, drags and a second finger at random places of the
// screen, but never on the Back button or the popup menu. Stops early when the scene finishes or
// leaves by itself.
void roughPlay(GameDriver& game, PBase* scene, unsigned seed, int touches) {
  std::mt19937 random(seed);
  const Rect screen = scene->getSceneRect();
  std::uniform_real_distribution<float> x(screen.getMinX() + 5, screen.getMaxX() - 5);
  std::uniform_real_distribution<float> y(screen.getMinY() + 5, screen.getMaxY() - 5);
  std::vector<Rect> keepOff;
  const auto avoid = [&](Node* node, float margin) {
    if (!node || !node->getParent()) return;
    const Rect box = node->getBoundingBox();
    const Vec2 lo = node->getParent()->convertToWorldSpace(box.origin);
    keepOff.emplace_back(lo.x - margin, lo.y - margin, box.size.width + 2 * margin,
                         box.size.height + 2 * margin);
  };
  avoid(scene->getBackBtn(), 40);
  if (ZQPopupMenu* menu = scene->getPopupMenu())
    avoid(QMUtils::findChildByTag(menu, kZQTagMenuMain), 200);
  const auto somewhere = [&] {
    for (;;) {
      const Vec2 at(x(random), y(random));
      bool off = true;
      for (const Rect& r : keepOff) off = off && !r.containsPoint(at);
      if (off) return at;
    }
  };
  const auto over = [&] {
    return scene->isFinished() || scene->isLeaving() || shown<PBase>() != scene;
  };
  for (int i = 0; i < touches && !over(); ++i) {
    switch (random() % 6) {
      case 0:
      case 1:
      case 2:
        game.tap(somewhere());
        break;
      case 3:
      case 4:
        game.drag(somewhere(), somewhere(), 0.1 + (random() % 5) * 0.1);
        break;
      default:
        game.twoFingers(somewhere(), somewhere(), somewhere(), somewhere(), 0.3);
        break;
    }
    game.step(static_cast<int>(random() % 6), false);
  }
}

struct RoughCase {
  const char* name;
  GameNumber building;
  // The normal finishing steps from wherever play left the scene; true once it is finished (the
  // gold games and the show: the map is back).
  std::function<bool(GameDriver&, PBase*)> finish;
};

const RoughCase kCases[] = {
    {"feeding", kGameFeeding,
     [](GameDriver& g, PBase* s) { return feeding::finish(g, static_cast<P001*>(s)); }},
    {"washing", kGameWashing,
     [](GameDriver& g, PBase* s) { return washing::finish(g, static_cast<P002*>(s)); }},
    {"grooming", kGameGrooming,
     [](GameDriver& g, PBase* s) { return grooming::finish(g, static_cast<P003*>(s)); }},
    {"dressing", kGameDressing,
     [](GameDriver& g, PBase* s) {
       DressLayer* panel = static_cast<P004*>(s)->getDressLayer();
       return g.waitUntil([&] { return panel->isMainTouchEnable(); }, 10, "the panel free") &&
              dressing::finish(g, panel);
     }},
    {"race", kGameRace,
     [](GameDriver& g, PBase* s) { return race::finish(g, static_cast<P005*>(s)) != nullptr; }},
    {"digging", kGameDigging,
     [](GameDriver& g, PBase* s) {
       auto* beach = static_cast<P006*>(s);
       // Rough play may have dug every gem or let the clock run out: the tally then leads on.
       if (beach->getGameFinish()) return waitForMap(g) != nullptr;
       if (!digging::maskReady(beach) && beach->isClockRunning()) {
         for (int round = 0; round < 20 && !beach->getGameFinish(); ++round) {
           P006Prop* next = digging::nextGem(beach);
           if (!next) break;
           if (!g.waitUntil(
                   [&] {
                     return beach->getGameFinish() ||
                            (beach->isMainTouchEnable() && !beach->getTouchProp());
                   },
                   15, "the dog free"))
             return false;
           if (beach->getGameFinish()) break;
           g.tap(digging::duneOf(next));
           g.step(2);
         }
         return waitForMap(g) != nullptr;
       }
       return digging::finish(g, beach) != nullptr;
     }},
    {"jumping", kGameJumping,
     [](GameDriver& g, PBase* s) { return jumping::finish(g, static_cast<P007*>(s)) != nullptr; }},
    {"show", kGameShow,
     [](GameDriver& g, PBase* s) { return show::finish(g, static_cast<P008*>(s)) != nullptr; }},
};

// After a few hundred random touches inside each game, its normal steps still finish it.
TEST(RoughPlay, EachGameCanStillBeFinished) {
  unsigned seed = 20261229;
  for (const RoughCase& c : kCases) {
    SCOPED_TRACE(c.name);
    freshRun();
    // Three games finished in a row open the show.
    GameManager::getInstance()->setPlayedGameArray(
        {GameData(kGameFeeding, 0), GameData(kGameRace, 300), GameData(kGameJumping, 400)});
    GameOptions options;
    options.randomSeed = ++seed;
    GameDriver game(options);
    ASSERT_TRUE(game.isRunning());
    P032* map = startFromTitle(game);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(enterBuilding(game, map, c.building));
    ASSERT_TRUE(waitShown(
        game, [] { return !Loading::current() && shown<PBase>() && !shown<P032>(); }, 40,
        "the game"));
    PBase* scene = shown<PBase>();
    game.stepSeconds(2);
    roughPlay(game, scene, seed, 300);
    for (int id : {0, 1}) game.touchUp(id, {0, 0});
    game.stepSeconds(1.5);
    EXPECT_TRUE(c.finish(game, scene)) << "after rough play";
    game.screenshot(std::string("rough/") + c.name);
    EXPECT_TRUE(game.missingAssets().empty()) << game.missingAssets().front();
    GameManager::getInstance()->setPlayedGameArray({});
  }
}

}  // namespace
}  // namespace fe::test
