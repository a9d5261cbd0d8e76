/*
 * Runs the debug menu and the intro movie inside a driven game and checks where each of them
 * leads. A small application starts on an empty scene or on the movie, depending on a static flag.
 * The fixture takes the home map and the feeding game out of the loader registry, so each test
 * decides whether a target exists. Success shows in the loading flag, which the fixture clears
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/debug/CGMovie.h"
#include "app/debug/TestGameMenu.h"
#include "app/scene/Loading.h"
#include "app/scene/PLoader.h"
#include "bridge/host/ScriptedHost.h"
#include "bridge/screens/ZQModalDialog.h"
#include "engine/app/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/view/GLView.h"
#include "support/GameDriver.h"
#include "support/NodePoints.h"
#include "widgets/button/QMButton.h"
#include "widgets/layer/QMLayer.h"

namespace fe::test {
namespace {

// The number under which the scripted host counts the request to play a video and takes the answer
// to it.
constexpr int kPlayVideo = 90;

// Starts on an empty scene, or on the intro movie.
struct Start {
  // Static because the factory in GameOptions takes no arguments; the application reads it at
  // launch.
  static inline bool movie = false;
};
class EmptyStart : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    Director* d = Director::instance();
    d->getOpenGLView()->setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
    d->runWithScene(Start::movie ? CGMovie::createScene() : Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

GameOptions startOn(bool movie) {
  // The flag is shared, so the latest call decides for any game started afterwards, even one using
  // options made earlier.
  Start::movie = movie;
  GameOptions o;
  o.makeApplication = [] { return std::make_unique<EmptyStart>(); };
  return o;
}

// Stands in for a real game: it returns a plain layer, so the loading screen has a target without
// the game's own setup.
Node* standIn(void*) {
  return createDefault<QMLayer>();
}

class DebugScreens : public ::testing::Test {
 protected:
  // The map and the feeding game start unregistered here; what the process had comes back.
  void SetUp() override {
    Loading::s_isLoading = false;
    for (GameNumber n : {kGameHomeMap, kGameFeeding}) {
      // The loader is noted before its entry is erased; a null pointer records that the number was
      // not registered.
      saved_.emplace_back(n, PLoader::getLoader(n));
      PLoader::loaderMap().erase(n);
    }
  }
  void TearDown() override {
    // Puts back what was noted and erases the numbers that had no loader. This also removes the
    // tests' own loaders from the registry.
    for (auto [n, loader] : saved_) {
      if (loader)
        PLoader::loaderMap()[n] = loader;
      else
        PLoader::loaderMap().erase(n);
    }
    Loading::s_isLoading = false;
  }
  static Vec2 centre(Node* n) { return worldCentre(n); }
  // A fixture member outlives the game, which is local to the test body, so the host is still
  // there while the game shuts down.
  bridge::ScriptedHost host;
  std::vector<std::pair<GameNumber, PLoader*>> saved_;
};

TEST_F(DebugScreens, MenuListsEveryScenePlusBackAndGoesOnlyWhereTheRegistryKnows) {
  GameDriver game(startOn(false));
  ASSERT_TRUE(game.isRunning());
  TestGameMenu* menu = TestGameMenu::show();
  ASSERT_NE(menu, nullptr);
  auto* dialog = dynamic_cast<ZQModalDialog*>(menu->getParent());
  ASSERT_NE(dialog, nullptr);
  // Gives the dialog time to finish opening before it is asked whether it is shown.
  game.stepSeconds(0.8);
  ASSERT_TRUE(dialog->isShown());

  // Eleven scene items and the Back item.
  ASSERT_EQ(menu->getMenu()->getChildrenCount(), 12u);
  struct {
    int n;
    const char* name;
  } labels[] = {{1, "P001"}, {4, "P004"}, {5, "P005"}, {10, "P010"}, {11, "P011"}};
  for (const auto& l : labels) {
    auto* item =
        dynamic_cast<QMButton*>(menu->getMenu()->getChildByTag(TestGameMenu::kItemTagBase + l.n));
    ASSERT_NE(item, nullptr) << l.n;
    ASSERT_NE(item->getTitleControl(), nullptr);
    EXPECT_EQ(item->getTitleControl()->getString(), l.name);
  }
  // Four to a row, 250 apart, rows 60 apart.
  Node* first = menu->getMenu()->getChildByTag(TestGameMenu::kItemTagBase + 1);
  // With four items to a row, item 5 starts the second row and sits directly below item 1. The y
  // axis points up, so the first row has the larger value.
  Node* fifth = menu->getMenu()->getChildByTag(TestGameMenu::kItemTagBase + 5);
  Node* second = menu->getMenu()->getChildByTag(TestGameMenu::kItemTagBase + 2);
  EXPECT_FLOAT_EQ(second->getPositionX() - first->getPositionX(), 250);
  EXPECT_FLOAT_EQ(first->getPositionY() - fifth->getPositionY(), 60);

  // The home map is not registered here: its item does nothing.
  game.tap(centre(menu->getMenu()->getChildByTag(TestGameMenu::kItemTagBase + 11)));
  game.stepSeconds(0.2);
  EXPECT_FALSE(Loading::s_isLoading);
  // Back closes the dialog the way it opened, and the dialog goes.
  game.tap(centre(menu->getMenu()->getChildByTag(TestGameMenu::kBackTag)));
  // The dialog may be freed during the next steps, so the raw pointer must not be used after them.
  // The weak reference tells whether it still exists.
  fe::WeakRef<ZQModalDialog> closing(dialog);
  game.stepSeconds(1);
  EXPECT_TRUE(!closing || closing->getParent() == nullptr);  // removed, and released by now

  // Once the map is registered, its item starts the loading screen.
  static PLoader map(kGameHomeMap, &standIn, nullptr);
  // The registry keeps a plain pointer, so the loader is static and remains valid until TearDown()
  // takes the entry out.
  PLoader::loaderMap()[kGameHomeMap] = &map;
  // The first menu went away with its dialog, so the old pointer has to be replaced.
  menu = TestGameMenu::show();
  game.stepSeconds(0.8);
  game.tap(centre(menu->getMenu()->getChildByTag(TestGameMenu::kItemTagBase + 11)));
  game.stepSeconds(0.1);
  EXPECT_TRUE(Loading::s_isLoading);
}

TEST_F(DebugScreens, MovieOpensTheFeedingGameWhateverItAnswers) {
  static PLoader feeding(kGameFeeding, &standIn, nullptr);
  // Registered before the game starts, because the movie scene runs from launch.
  PLoader::loaderMap()[kGameFeeding] = &feeding;
  GameDriver game(startOn(true));
  ASSERT_TRUE(game.isRunning());
  game.stepSeconds(0.2);
  // A fatal check, since the next line reads the first recorded text.
  ASSERT_EQ(host.count(kPlayVideo), 1u);
  EXPECT_NE(host.textsOf(kPlayVideo)[0].find("movie/cg.mp4"), std::string::npos)
      << host.textsOf(kPlayVideo)[0];
  // The request alone must not start the loading; that waits for the host's answer.
  EXPECT_FALSE(Loading::s_isLoading);
  host.queueAnswer(0, "", kPlayVideo);
  // Hands over the queued answer, a 0 with empty text; the steps that follow let the game act on
  // it.
  host.deliver();
  game.stepSeconds(0.1);
  EXPECT_TRUE(Loading::s_isLoading);
}

}  // namespace
}  // namespace fe::test
