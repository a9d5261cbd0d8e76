#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/GameFinishWidgets.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/text/Label.h"
#include "games/care/feeding/P001.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/Role.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "support/CareSteps.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "support/SignedIn.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollItem.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

Vec2 worldOf(Node* node) {
  return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                           : node->getPosition();
}

Vec2 centre(Node* node) {
  Rect box = node->getBoundingBox();
  return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
}

// A child feeding the dog: every action is a touch on the real game.
class Feeding : public ::testing::Test {
 protected:
  void SetUp() override { freshRun(); }

  // From the title's start button over the map into the kitchen, until the box is open.
  P001* enterFromTheMap() {
    if (!enterFromTitle<P001>(*game, kGameFeeding)) return nullptr;
    return waitForKitchen();
  }

  P001* waitForKitchen() { return feeding::waitForKitchen(*game); }

  // A new game, straight into the kitchen.
  P001* openKitchen() {
    game = std::make_unique<GameDriver>();
    if (!game->isRunning()) return nullptr;
    Loading::gotoScene(kGameFeeding, nullptr);
    scene = waitForKitchen();
    return scene;
  }
  QMSprite* icon(int n) { return feeding::icon(scene, n); }
  QMSprite* part(int n) { return feeding::part(scene, n); }
  bool bringIntoView(int n) { return feeding::bringIntoView(*game, scene, n); }
  void stepUntil(const std::function<bool()>& done, double seconds) {
    fe::test::stepUntil(*game, done, seconds);
  }
  bool pullOut(int n, Vec2& finger) { return feeding::pullOut(*game, scene, n, finger); }
  void holdAt(int n, Vec2& finger, Vec2 spot) { feeding::holdAt(*game, scene, n, finger, spot); }
  int eatUp(int n, Vec2& finger) { return feeding::eatUp(*game, scene, n, finger); }
  bool feed(int n) { return feeding::feed(*game, scene, n); }

  int savedPlayCount() { return Settings::instance().getInt("playGameCount", 0); }

  // The keys of the dog's saved look, straight from the save file.
  std::vector<std::string> savedLookKeys() {
    Settings::instance().flush();
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    const std::string file = game->saveFolder() + "/settings.db";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* q = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT key FROM settings WHERE key LIKE 'RoleDress%'", -1, &q,
                             nullptr) == SQLITE_OK) {
        while (sqlite3_step(q) == SQLITE_ROW)
          keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
      }
      sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return keys;
  }

  std::vector<std::string> savedPictures() {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& e : std::filesystem::recursive_directory_iterator(game->saveFolder(), error))
      if (e.path().extension() == ".png") files.push_back(e.path().string());
    return files;
  }

  bool heard(const std::string& key) {
    const std::string file = key.substr(key.find(':') + 1);
    for (const std::string& s : game->soundsPlayed())
      if (s.find(file) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<GameDriver> game;
  P001* scene = nullptr;
};

TEST_F(Feeding, FourFoodsFillTheBarAndEarnAStar) {
  game = std::make_unique<GameDriver>();
  ASSERT_TRUE(game->isRunning());
  const long long goldBefore = MainGoldManager::getInstance()->readGoldNumber();
  scene = enterFromTheMap();
  ASSERT_NE(scene, nullptr);
  const double opened = game->gameSeconds();
  EXPECT_TRUE(scene->getBoxNode()->isVisible() == false) << "the open box replaces the closed";
  for (int n = 1; n <= P001::kFoodCount; ++n) {
    fe::Node* badge = icon(n)->getParent()->getChildByName("number_bar");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible()) << n;
    EXPECT_EQ(badge->getChildByName<Label>("number")->getString(), "99") << n;
  }
  game->screenshot("feeding/open");

  // Six idle seconds bring the hint finger from the first item to the mouth.
  ASSERT_NE(scene->tipFinger, nullptr);
  EXPECT_FALSE(scene->tipFinger->isVisible());
  ASSERT_TRUE(game->waitUntil([&] { return scene->tipFinger->isVisible(); }, 6.5, "the hint"));
  EXPECT_GT(game->gameSeconds() - opened, 5.0) << "at the sixth idle second";
  EXPECT_TRUE(heard("P001:P001_tech01"));
  game->stepSeconds(0.8);
  game->screenshot("feeding/hint");

  // A food let go before it is eaten flies back whole.
  Vec2 finger;
  ASSERT_TRUE(pullOut(2, finger));
  EXPECT_FALSE(scene->getKit()->isIdleHintRunning()) << "a touch stops the count";
  holdAt(2, finger, {0, 0});
  ASSERT_TRUE(game->waitUntil([&] { return !scene->isMouthReady(); }, 3, "the first bite"));
  EXPECT_EQ(scene->tipFinger->getOpacity(), 0) << "and fades the finger";
  game->stepSeconds(0.8);
  EXPECT_LT(scene->getLastPixelCount(), scene->getFoodPixelsAtStart() - 200) << "one bite taken";
  game->screenshot("feeding/bite");
  game->touchUp(0, finger);
  ASSERT_TRUE(game->waitUntil([&] { return !scene->getFoodScroll()->isScrollPaused(); }, 1,
                              "the food back"));
  EXPECT_FALSE(scene->getFoodLayer(2)->isVisible());
  EXPECT_EQ(scene->getFoodLayer(2)->getPosition(), Vec2(-300, -300));
  EXPECT_EQ(scene->getEatProgress(), 0);
  game->stepSeconds(2);

  // Four foods, each worth a quarter of the bar, 1.7 s after it is eaten.
  const int playsBefore = savedPlayCount();
  int food = 0;
  for (int n : {1, 4, 7, 10}) {
    SCOPED_TRACE(n);
    const float before = scene->getEatProgress();
    Vec2 f;
    ASSERT_TRUE(pullOut(n, f));
    eatUp(n, f);
    ASSERT_TRUE(scene->isFoodFinishing());
    if (n >= 7) {
      EXPECT_FALSE(scene->getFoodLayer(n)->getChildByName("food02")->isVisible())
          << "the leftover is thrown";
    }
    game->stepSeconds(1.5);
    EXPECT_EQ(scene->getEatProgress(), before) << "the bar waits for the tail";
    ASSERT_TRUE(game->waitUntil([&] { return scene->getEatProgress() == before + 25; }, 0.5,
                                "the bar gains a quarter"));
    EXPECT_FALSE(scene->getFoodLayer(n)->isVisible()) << "the food is back in the box";
    // The bar fills in 0.8 s, the last quarter in 0.1 s.
    game->step(9, false);
    if (food == 3) {
      EXPECT_NEAR(scene->getProgressTimer()->getPercentage(), 100, 0.01);
    } else {
      EXPECT_LT(scene->getProgressTimer()->getPercentage(), before + 25);
    }
    ++food;
    if (food < 4) {
      game->stepSeconds(1.0);
      EXPECT_FALSE(scene->isCompleted());
      EXPECT_NEAR(scene->getProgressTimer()->getPercentage(), before + 25, 0.01);
    }
  }
  EXPECT_EQ(scene->getEatProgress(), 100);
  EXPECT_TRUE(scene->isCompleted());
  EXPECT_TRUE(heard("P001:P001_chew"));
  EXPECT_TRUE(heard("P001:P001_instr03")) << "the first eaten food is praised";

  // The finish is called 0.8 s + 0.5 s after the bar fills.
  game->stepSeconds(1.05);
  EXPECT_FALSE(scene->isFinished());
  ASSERT_TRUE(game->waitUntil([&] { return scene->isFinished(); }, 0.3, "the finish"));
  EXPECT_NEAR(scene->getProgressTimer()->getPercentage(), 100, 0.01);
  ASSERT_TRUE(
      game->waitUntil([] { return GameSucceedSprite::m_iLastNumber == 1; }, 3, "the star lands"));
  ASSERT_TRUE(game->waitUntil([&] { return scene->getFinishBtn() != nullptr; }, 3, "Finish"));
  ASSERT_NE(scene->getJumpGameBubble(), nullptr);
  ASSERT_TRUE(game->waitUntil([&] { return scene->getJumpGameBubble()->isVisible(); }, 4,
                              "the idea bubble"));
  ASSERT_TRUE(
      game->waitUntil([&] { return scene->getJumpGameBubble()->getAnimationName(0) == "aniIdle"; },
                      5, "the bubble's game shown"));
  game->stepSeconds(0.5);
  game->screenshot("feeding/finished");
  EXPECT_EQ(scene->getGameSucceedSprite()->getNumberLabel()->getString(), "1/3");
  EXPECT_EQ(savedPlayCount(), playsBefore + 1) << "one gameFinish";
  EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), goldBefore) << "no gold";
  EXPECT_EQ(savedLookKeys(), std::vector<std::string>{}) << "feeding saves nothing of the look";
  EXPECT_EQ(savedPictures(), std::vector<std::string>{});

  // Free play: a fifth food is eaten, and nothing finishes again.
  game->stepSeconds(3);
  EXPECT_FALSE(scene->isEatingLocked());
  ASSERT_TRUE(feed(5));
  game->stepSeconds(2.5);
  EXPECT_EQ(scene->getEatProgress(), 100);
  EXPECT_TRUE(heard("P001:P001_instr04"));
  EXPECT_EQ(savedPlayCount(), playsBefore + 1);
  EXPECT_EQ(GameSucceedSprite::m_iLastNumber, 1);
  EXPECT_EQ(game->missingAssets(), std::vector<std::string>{});
  for (const std::string& w : game->warnings()) EXPECT_EQ(w.find("P001"), std::string::npos) << w;
}

// Back in the middle of a food leads to the map, with nothing finished.
TEST_F(Feeding, BackInMidPlayLeadsHome) {
  game = std::make_unique<GameDriver>();
  ASSERT_TRUE(game->isRunning());
  scene = enterFromTheMap();
  ASSERT_NE(scene, nullptr);
  const int plays = savedPlayCount();
  Vec2 finger;
  ASSERT_TRUE(pullOut(3, finger));
  holdAt(3, finger, {0, 0});
  ASSERT_TRUE(game->waitUntil([&] { return !scene->isMouthReady(); }, 3, "a bite"));
  game->stepSeconds(1);
  game->touchUp(0, finger);
  game->stepSeconds(0.5);
  ASSERT_NE(scene->getBackBtn(), nullptr);
  game->tap(centre(scene->getBackBtn()));
  scene = nullptr;
  ASSERT_TRUE(waitShown(
      *game, [] { return shown<P032>() != nullptr; }, 30, "the map again"));
  EXPECT_EQ(shown<P001>(), nullptr);
  EXPECT_EQ(savedPlayCount(), plays);
  EXPECT_EQ(GameSucceedSprite::m_iLastNumber, 0);
}

// All ten foods can be eaten up; each comes back whole, and a touch that only presses an item
// never bites, wherever the last food's layer lies.
TEST_F(Feeding, EveryFoodCanBeEatenUp) {
  ASSERT_NE(openKitchen(), nullptr);
  for (int n = 1; n <= P001::kFoodCount; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(feed(n));
    const float full = std::min(25.f * n, 100.f);
    EXPECT_TRUE(game->waitUntil([&] { return scene->getEatProgress() == full; }, 2.5, "the bar"));
    QMSprite* p = part(n);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->getOpacity(), 255);
    Texture2D* whole = TextureCache::instance().addImage(P001::foodPicture(n));
    EXPECT_EQ(p->getTexture(), whole) << "the picture is whole again";
  }
  game->stepSeconds(2.5);
  EXPECT_EQ(scene->getEatProgress(), 100);

  // The last food's hidden layer lies on the mouth; pressing its item without pulling it out
  // starts no bite.
  game->stepSeconds(3);
  QMLayer* layer = scene->getFoodLayer(P001::kFoodCount);
  layer->setPosition(layer->getParent()->convertToNodeSpace(scene->getMouthPos()) -
                     part(P001::kFoodCount)->getPosition());
  ASSERT_TRUE(bringIntoView(P001::kFoodCount));
  const Vec2 at = worldOf(icon(P001::kFoodCount));
  game->touchDown(0, at);
  game->stepSeconds(0.6, false);
  EXPECT_TRUE(scene->isMouthReady());
  game->touchUp(0, at);
  game->step(2);
}

// A food let go on its way back can still be finished by the bite that was under way: it is
// finished without a touch to end, and the bar fills as usual.
TEST_F(Feeding, AFoodFinishedOnItsWayBackCountsWithoutATouch) {
  ASSERT_NE(openKitchen(), nullptr);
  Vec2 finger;
  ASSERT_TRUE(pullOut(1, finger));
  game->touchUp(0, finger);
  game->step(2, false);
  ASSERT_TRUE(scene->getFoodScroll()->isScrollPaused()) << "still flying back";
  scene->foodOver();
  EXPECT_TRUE(scene->isFoodFinishing());
  ASSERT_TRUE(game->waitUntil([&] { return scene->getEatProgress() == 25; }, 2.5, "the bar"));
  EXPECT_FALSE(scene->isFoodFinishing());
}

// A second bite where the first one took everything misses: no crumbs, no chewing, and the dog
// goes back to its hungry loop with the food as it was.
TEST_F(Feeding, ABiteIntoTheHoleMisses) {
  ASSERT_NE(openKitchen(), nullptr);
  Vec2 finger;
  ASSERT_TRUE(pullOut(2, finger));
  holdAt(2, finger, {0, 0});
  ASSERT_TRUE(game->waitUntil([&] { return !scene->isMouthReady(); }, 3, "a bite"));
  const double first = game->gameSeconds();
  game->stepSeconds(0.8, false);
  const int left = scene->getLastPixelCount();
  ASSERT_LT(left, scene->getFoodPixelsAtStart() - 200);
  // The next bite starts 2.5 s after the first, at the same spot, and is cut 0.7 s later.
  stepUntil([&] { return game->gameSeconds() >= first + 2.5 + 0.6; }, 3);
  EXPECT_FALSE(scene->isMouthReady()) << "the second bite is under way";
  game->clearRecords();
  stepUntil([&] { return game->gameSeconds() >= first + 2.5 + 0.77; }, 1);
  game->step(1, false);
  EXPECT_GT(scene->getLastPixelCount(), left - 200);
  for (fe::Node* child : scene->getSceneJson()->getChildren())
    EXPECT_EQ(dynamic_cast<ParticleSystem*>(child), nullptr) << "no crumbs";
  EXPECT_FALSE(heard("P001:P001_chew"));
  game->stepSeconds(1.6, false);
  EXPECT_EQ(scene->getRole()->getAnimationName(0), "aniHunger") << "and stays hungry";
  game->touchUp(0, finger);
  game->step(20, false);
}

// A food layer at another scale is cut at the size it is drawn: the picture keeps its size and
// a bite at its corner takes only what the brush covers.
TEST_F(Feeding, AScaledFoodIsCutWhole) {
  ASSERT_NE(openKitchen(), nullptr);
  QMLayer* layer = scene->getFoodLayer(6);
  layer->setScale(0.8f);
  layer->saveCurrentScale();
  Vec2 finger;
  ASSERT_TRUE(pullOut(6, finger));
  holdAt(6, finger, {-0.9f, -0.9f});
  ASSERT_TRUE(game->waitUntil([&] { return !scene->isMouthReady(); }, 3, "a bite"));
  game->stepSeconds(0.8, false);
  QMSprite* p = part(6);
  EXPECT_EQ(p->getTexture()->getPixelsWide(), static_cast<int>(p->getContentSize().width));
  EXPECT_EQ(p->getTexture()->getPixelsHigh(), static_cast<int>(p->getContentSize().height));
  const int taken = scene->getFoodPixelsAtStart() - scene->getLastPixelCount();
  EXPECT_GT(taken, 0);
  EXPECT_LT(taken, scene->getFoodPixelsAtStart() / 5) << "a corner bite, not a crop";
  EXPECT_EQ(layer->getScaleX(), 0.8f);
  game->touchUp(0, finger);
  game->step(20, false);
}

// Each of the six dogs comes to the kitchen as itself.
TEST_F(Feeding, EachDogAppearsAsItself) {
  game = std::make_unique<GameDriver>();
  ASSERT_TRUE(game->isRunning());
  std::vector<std::vector<uint8_t>> looks;
  for (int dog = 1; dog <= 6; ++dog) {
    SCOPED_TRACE(dog);
    GameUtil::getInstance()->setGameRoleTag(dog);
    Loading::gotoScene(kGameFeeding, nullptr);
    stepUntil([] { return shown<P001>() == nullptr; }, 3);
    scene = waitForKitchen();
    ASSERT_NE(scene, nullptr);
    Role* role = scene->getRole();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getIndex(), dog);
    game->stepSeconds(0.5);
    char name[32];
    std::snprintf(name, sizeof name, "feeding/dog%02d", dog);
    game->screenshot(name);
    // The dog's looks: the pixels of its box on the frame.
    const Rect box = role->getBoundingBox();
    const Rect r(role->getParent()->convertToWorldSpace(box.origin), box.size * 0.5f);
    const std::vector<uint8_t> frame = game->framePixels();
    const Size f = game->frameSize();
    std::vector<uint8_t> crop;
    for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); y += 2) {
      for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); x += 2) {
        if (x < 0 || y < 0 || x >= f.width || y >= f.height) continue;
        const size_t at = ((static_cast<size_t>(f.height) - 1 - y) * f.width + x) * 4;
        crop.insert(crop.end(), frame.begin() + at, frame.begin() + at + 3);
      }
    }
    looks.push_back(crop);
  }
  ASSERT_EQ(looks.size(), 6u);
  for (int a = 0; a < 6; ++a) {
    for (int b = a + 1; b < 6; ++b) {
      const size_t n = std::min(looks[a].size(), looks[b].size());
      double diff = 0;
      for (size_t i = 0; i < n; ++i) diff += std::abs(looks[a][i] - looks[b][i]);
      EXPECT_GT(diff / std::max<size_t>(n, 1), 4.0) << "dogs " << a + 1 << " and " << b + 1;
    }
  }
}

// The kitchen at three screen shapes, a food at the mouth; the crumbs of a bite fly from the
// mouth whatever the width.
TEST_F(Feeding, Screenshots) {
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    SetUp();
    GameOptions options;
    options.frame = shape.frame;
    game = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(game->isRunning());
    Loading::gotoScene(kGameFeeding, nullptr);
    scene = waitForKitchen();
    ASSERT_NE(scene, nullptr);
    game->stepSeconds(0.5);
    Vec2 finger;
    ASSERT_TRUE(pullOut(9, finger));
    holdAt(9, finger, {0, 0});
    ASSERT_TRUE(game->waitUntil([&] { return !scene->isMouthReady(); }, 3, "a bite"));
    game->stepSeconds(0.72, false);
    bool crumbs = false;
    for (Node* child : scene->getSceneJson()->getChildren()) {
      auto* p = dynamic_cast<ParticleSystem*>(child);
      if (!p) continue;
      crumbs = true;
      const Vec2 w = worldOf(p);
      EXPECT_NEAR(w.x, scene->getMouthPos().x, 1);
      EXPECT_NEAR(w.y, scene->getMouthPos().y, 1);
    }
    EXPECT_TRUE(crumbs);
    game->stepSeconds(0.2);
    EXPECT_NE(game->screenshot(std::string("feeding/") + shape.name), "");
    game->touchUp(0, finger);
    game->step(20, false);
    scene = nullptr;
    game.reset();
  }
}

}  // namespace
}  // namespace fe::test
