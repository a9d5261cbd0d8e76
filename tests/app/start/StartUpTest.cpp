/*
 * Drives the game from launch through splash and title into other scenes, with `GameDriver`
 * stepping game time and `ScriptedHost` giving the platform's answers and counting the messages
 * sent to it. A scene change goes through `Loading`, which finds its target in the `PLoader` map;
 * the tests enter loaders there whose scenes are `Target` nodes that count their creations and
 * entries. The map, the counters and the `Loading` flags are static, so the fixture resets them
 * before each test. The last two tests check helpers of `Common` without a game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/core/GameUtil.h"
#include "app/scene/Loading.h"
#include "app/scene/PLoader.h"
#include "app/start/AppDelegate.h"
#include "app/start/Common.h"
#include "app/title/P031.h"
#include "bridge/host/ScriptedHost.h"
#include "bridge/screens/ZQToolbar.h"
#include "bridge/utils/BridgeState.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/view/GLView.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "widgets/button/QMButton.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsAudio.h"

namespace fe::test {
namespace {

using fe::bridge::ScriptedHost;

// A stand-in target scene that counts its creations and entries.
struct Target {
  // Created and entered are counted apart because a scene can be made and then never shown, as
  // when a later change takes over.
  static inline int created = 0, entered = 0;
  // Runs when a loader's preload step is called; null means there is nothing to preload.
  static inline void (*preload)() = nullptr;
  class Node : public QMLayer {
   public:
    int number = 0;
    void onEnter() override {
      QMLayer::onEnter();
      ++entered;
    }
  };
  // The loaders take plain function pointers, which cannot capture anything, so the number that
  // tells the scenes apart is a template argument.
  template <int N>
  static fe::Node* create(void*) {
    ++created;
    auto* node = createDefault<Node>();
    node->number = N;
    return node;
  }
  static void runPreload() {
    if (preload) preload();
  }
  static void reset() { created = entered = 0; }
};

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // A loader entered by one test would otherwise be found by the next, and the first test relies
    // on the map scene being absent.
    PLoader::loaderMap().erase(kGameHomeMap);
    PLoader::loaderMap().erase(kGameRoom);
    PLoader::loaderMap().erase(kGameShow);
    Target::reset();
    Target::preload = nullptr;
    // A test that ended in the middle of a change may have left this set.
    Loading::s_isLoading = false;
    ZQToolbar::setBackKeyEnabled(true);
    // Skeleton data outlives a game in this process, and its pages belong to that game's GL.
    QMSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
  }
  void TearDown() override {
    PLoader::loaderMap().erase(kGameHomeMap);
    PLoader::loaderMap().erase(kGameRoom);
    PLoader::loaderMap().erase(kGameShow);
  }
  // Launches and waits until the title's start button is enabled.
  P031* reachTitle(GameDriver& game) {
    // Stops 0.1 s short of the splash's end to show that the title does not come early; the wait
    // below then allows 0.5 s.
    game.stepSeconds(2.9, false);
    EXPECT_EQ(host.count(14), 0u) << "the splash lasts 3 s";
    EXPECT_EQ(shown<P031>(), nullptr);
    game.waitUntil([] { return shown<P031>() != nullptr; }, 0.5, "the title");
    EXPECT_EQ(host.count(14), 1u);
    P031* title = shown<P031>();
    // May return null or a title without a button, so callers that use the title assert on it
    // first.
    if (!title || !title->getStartButton()) return title;
    // The button is not enabled as soon as the title appears, and the tests tap it right after
    // this returns.
    game.waitUntil([&] { return title->getStartButton()->isEnabled(); }, 8, "the start button");
    return title;
  }
  static Vec2 centre(Node* node) {
    // The bounding box is in the parent's coordinates, so the parent converts it; the node must
    // have one.
    Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
  }

  // A member, while each test makes its `GameDriver` as a local, so the host exists before the
  // game starts and outlives it.
  ScriptedHost host;
};

TEST_F(StartUp, SplashThenTitleWithoutFadeAndTheSavedSwitches) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P031* title = reachTitle(game);
  ASSERT_NE(title, nullptr);
  // No fade: the title itself is the running scene.
  EXPECT_EQ(Director::instance()->getRunningScene(), title->getParent());
  // The default of -1 cannot pass for the expected 1, so the value must really have been stored.
  EXPECT_EQ(Settings::instance().getInt("LanguageType", -1), 1);
  // A process of its own, where no earlier game has made the manager.
  if (game.life() == 0) {
    game.restart();
    return;
  }
  EXPECT_TRUE(Settings::instance().getBool("GameManager:TeachFinish", false));
  const std::vector<std::string> paths = FileUtils::instance().getSearchPaths();
  ASSERT_FALSE(paths.empty());
  EXPECT_TRUE(paths.front().ends_with("zh-cn/")) << paths.front();
  EXPECT_EQ(title->getOpeningStage(), 1);
  EXPECT_EQ(title->getStartButton()->getOpacity(), 255);
  QMButton* music = title->getToolbar()->getButtonByTag(kZQTagMusic);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isVisible());
  EXPECT_GT(music->getContentSize().width, 50) << "the music switch shows its picture";
  EXPECT_NE(title->getToolbar()->getButtonByTag(P031::kTagForParents), nullptr);
  EXPECT_NE(title->getToolbar()->getButtonByTag(P031::kTagInfo), nullptr);
  // The session callback ran 2 s after the launch.
  auto* app = dynamic_cast<AppDelegate*>(game.application());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->sessionTimer().callbacks(), 1);

  // Drops the launch messages so the count below belongs to the key press alone.
  host.clearSent();
  game.key(KeyCode::Back);
  EXPECT_EQ(host.count(16), 1u);

  // The start button with no map yet: it spins away, the refusal is logged, the title stays.
  game.clearRecords();
  game.tap(centre(title->getStartButton()));
  game.stepSeconds(1.2);
  EXPECT_EQ(shown<P031>(), title);
  // The refusal shows up only as a logged warning, so the log is searched for the number of the
  // map scene.
  bool refused = false;
  for (const std::string& line : game.warnings())
    refused |= line.find("no scene 11") != std::string::npos;
  EXPECT_TRUE(refused);
}

TEST_F(StartUp, StartButtonLoadsTheMapThroughTheLoadingScreen) {
  // The map stores a raw pointer, so the loader must outlive the test body. It is built once, but
  // `SetUp` erases the entry, so it is entered again on the next line whenever the test runs.
  static PLoader map(kGameHomeMap, &Target::create<11>, &Target::runPreload);
  PLoader::loaderMap()[kGameHomeMap] = &map;
  Target::preload = [] {
    QMLayerJsonPreload::getInstance()->asyncPreload(P031::kSceneFile, nullptr, {});
  };
  GameDriver game;
  P031* title = reachTitle(game);
  ASSERT_NE(title, nullptr);
  host.clearSent();
  game.tap(centre(title->getStartButton()));
  game.stepSeconds(1.0);
  ASSERT_TRUE(
      game.waitUntil([] { return Loading::current() != nullptr; }, 1, "the loading screen"));
  Loading* loading = Loading::current();
  // The back key is off while the loading screen is up and must be on again once the map shows.
  EXPECT_FALSE(ZQToolbar::isBackKeyEnabled());
  EXPECT_EQ(loading->getBackgroundCount(), 3);
  EXPECT_EQ(loading->getFootprintCount(), 3);
  // The preloader's workers run in real time: give them plenty while game time passes (up to
  // about eight real seconds on a busy machine), yet stay short of the watchdog's ten game seconds.
  ASSERT_TRUE(game.waitUntil(
      [] {
        // If the condition is polled once per frame at 60 frames a second, nine game seconds are
        // 540 polls of 15 ms, about 8.1 s of real time for the workers.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        return shown<Target::Node>() != nullptr;
      },
      9, "the map"))
      << "created " << Target::created << " footprints done " << loading->isFootprintDone()
      << " pending " << loading->getPendingPreloads();
  EXPECT_EQ(Target::created, 1);
  EXPECT_EQ(host.count(fe::bridge::action::kInterstitial), 0u) << "no ad from the title to the map";
  // The map would also appear if the watchdog gave up on the preload, so the log must show no
  // timeout.
  for (const std::string& line : game.warnings()) {
    EXPECT_EQ(line.find("timeout"), std::string::npos) << "the preload completed: " << line;
  }
  EXPECT_TRUE(ZQToolbar::isBackKeyEnabled());
  EXPECT_FALSE(Loading::isFromP031ForCheck());
}

TEST_F(StartUp, UnknownTargetIsRefusedBeforeAnythingStops) {
  GameDriver game;
  P031* title = reachTitle(game);
  ASSERT_NE(title, nullptr);
  // Taken before the change, since a refused change must leave the same music running as well as
  // the same scene.
  const int music = QMUtils::getBackgroundMusicId();
  Loading::gotoScene(static_cast<GameNumber>(42), nullptr);
  game.stepSeconds(1);
  EXPECT_EQ(shown<P031>(), title);
  EXPECT_EQ(QMUtils::getBackgroundMusicId(), music);
  EXPECT_FALSE(Loading::s_isLoading);
}

// The title's information button opens the scene base's information dialog.
TEST_F(StartUp, InformationButtonOpensTheInformationDialog) {
  GameDriver game;
  P031* title = reachTitle(game);
  ASSERT_NE(title, nullptr);
  QMButton* info = title->getToolbar()->getButtonByTag(P031::kTagInfo);
  ASSERT_NE(info, nullptr);
  game.tap(centre(info));
  game.stepSeconds(1.0);
  // The lambda calls itself, which needs a named `std::function` captured by reference. It
  // searches depth first and returns the first node with the name, or null.
  std::function<Node*(Node*)> find = [&](Node* node) -> Node* {
    if (node->getName() == "contact_us") return node;
    for (Node* child : node->getChildren()) {
      if (Node* found = find(child)) return found;
    }
    return nullptr;
  };
  EXPECT_NE(find(Director::instance()->getRunningScene()), nullptr);
}

// Late events: preload events after the scene was made, and ad-closed events during the wait,
// neither create nor show the scene a second time.
TEST_F(StartUp, LateEventsCreateAndShowOnce) {
  static PLoader room(kGameRoom, &Target::create<9>, &Target::runPreload);
  PLoader::loaderMap()[kGameRoom] = &room;
  Target::preload = [] {
    QMLayerJsonPreload::getInstance()->asyncPreload(P031::kSceneFile, nullptr, {});
  };
  GameDriver game;
  reachTitle(game);
  Loading::gotoScene(kGameRoom, nullptr);
  // Real time for the preloader's workers.
  ASSERT_TRUE(game.waitUntil(
      [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Ends the wait as soon as the scene is made, before it is shown, which is the gap the
        // events below are aimed at.
        return Target::created == 1;
      },
      12, "the room's creation"));
  EventDispatcher* events = Director::instance()->getEventDispatcher();
  // Sent by hand after the real preload, as if its events arrived a second time.
  events->dispatchCustomEvent(QMLayerJsonPreload::kStartEvent);
  events->dispatchCustomEvent(QMLayerJsonPreload::kCompleteEvent);
  events->dispatchCustomEvent(QMUtils::events::kGetFreeClosed);
  events->dispatchCustomEvent(QMUtils::events::kGetFreeClosed);
  ASSERT_TRUE(game.waitUntil([] { return shown<Target::Node>() != nullptr; }, 4, "the room"));
  // Time for a second creation or entry to happen, if one were still pending.
  game.stepSeconds(2);
  EXPECT_EQ(Target::created, 1);
  EXPECT_EQ(Target::entered, 1);
}

// Without a preload the scene is made after 0.1 s; an ad-closed event in the 500 ms wait must
// not show it twice.
TEST_F(StartUp, AdClosedDuringTheMinimumShowsOnce) {
  static PLoader room(kGameRoom, &Target::create<9>, nullptr);
  PLoader::loaderMap()[kGameRoom] = &room;
  GameDriver game;
  reachTitle(game);
  Loading::gotoScene(kGameRoom, nullptr);
  ASSERT_TRUE(game.waitUntil([] { return Target::created == 1; }, 2, "the room's creation"));
  // Sent once the scene exists but is not yet shown, so that this event and the end of the wait
  // could both try to show it.
  Director::instance()->getEventDispatcher()->dispatchCustomEvent(QMUtils::events::kGetFreeClosed);
  ASSERT_TRUE(game.waitUntil([] { return shown<Target::Node>() != nullptr; }, 4, "the room"));
  game.stepSeconds(2);
  EXPECT_EQ(Target::entered, 1);
}

// A second change made while the first loading screen waits takes over: only its scene shows.
TEST_F(StartUp, ALaterChangeTakesOver) {
  static PLoader room(kGameRoom, &Target::create<9>, nullptr);
  static PLoader show(kGameShow, &Target::create<8>, nullptr);
  PLoader::loaderMap()[kGameRoom] = &room;
  PLoader::loaderMap()[kGameShow] = &show;
  GameDriver game;
  reachTitle(game);
  Loading::gotoScene(kGameRoom, nullptr);
  // The first scene must already exist before the second change, so that the test covers dropping
  // a finished scene.
  ASSERT_TRUE(game.waitUntil([] { return Target::created == 1; }, 2, "the room's creation"));
  Loading::gotoScene(kGameShow, nullptr);
  ASSERT_TRUE(game.waitUntil(
      [] { return shown<Target::Node>() && shown<Target::Node>()->number == 8; }, 6, "the show"));
  game.stepSeconds(2);
  // Both scenes were made, 9 and then 8, but only the second was entered.
  EXPECT_EQ(Target::created, 2);
  EXPECT_EQ(Target::entered, 1);
  EXPECT_EQ(shown<Target::Node>()->number, 8);
}

// Which ad a change asks for, by target, store, channel and the games since the last
// interstitial; grooming alone waits for its video, and never longer than 6 s.
TEST_F(StartUp, AdsByStoreChannelAndTarget) {
  namespace action = fe::bridge::action;
  // This test also enters a grooming loader, which the fixture does not erase, so the whole map is
  // saved and put back at the end.
  std::map<GameNumber, PLoader*> saved = PLoader::loaderMap();
  static PLoader map(kGameHomeMap, &Target::create<11>, nullptr);
  static PLoader room(kGameRoom, &Target::create<9>, nullptr);
  static PLoader grooming(kGameGrooming, &Target::create<3>, nullptr);
  for (PLoader* loader : {&map, &room, &grooming}) {
    PLoader::loaderMap()[loader->getGameNumber()] = loader;
  }
  GameDriver game;
  reachTitle(game);
  struct Case {
    // The first five fields set up the change; the rest are the expected message counts and the
    // games counter afterwards.
    GameNumber target;
    const char* store;
    const char* channel;
    bool videoReady;
    int gamesBefore;
    size_t interstitials, videos, cross;
    int gamesAfter;
  };
  // On Google Play with a ready video, the map after 2 games asks for a video and leaves the
  // counter at 2; after 3 games it asks for an interstitial and sets it to 0. The Samsung store
  // gets the interstitial even at 0. The rooms add one game in every row, whether an ad is asked
  // for or not. The HUAWEI and TOUTIAO channels get the cross interstitial.
  const Case cases[] = {
      {kGameHomeMap, "GOOGLE_PLAY", "GOOGLE_PLAY", true, 2, 0, 1, 0, 2},
      {kGameHomeMap, "GOOGLE_PLAY", "GOOGLE_PLAY", true, 3, 1, 0, 0, 0},
      {kGameHomeMap, "SAMSUNG", "GOOGLE_PLAY", true, 0, 1, 0, 0, 0},
      {kGameHomeMap, "GOOGLE_PLAY", "HUAWEI", true, 1, 0, 0, 1, 1},
      {kGameRoom, "GOOGLE_PLAY", "GOOGLE_PLAY", true, 0, 0, 1, 0, 1},
      {kGameRoom, "GOOGLE_PLAY", "GOOGLE_PLAY", false, 1, 0, 0, 0, 2},
      {kGameRoom, "AMAZON_APP_STORE", "GOOGLE_PLAY", true, 2, 0, 0, 0, 3},
      {kGameRoom, "GOOGLE_PLAY", "TOUTIAO", true, 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " " << c.store << " " << c.channel << " ready "
                                    << c.videoReady << " games " << c.gamesBefore);
    fe::bridge::BridgeState& bridge = fe::bridge::bridgeState();
    // The bridge state outlasts a case, so the store, channel and click times of the one before
    // are emptied before the host gets its new answers.
    bridge.storeName.clear();
    bridge.channel.clear();
    bridge.clickTimes.clear();
    host.setStore(c.store);
    host.setChannel(c.channel);
    host.setAnswer(action::kRewardVideoReady, c.videoReady ? "1" : "0");
    GameUtil::getInstance()->setGamesSinceInterstitial(c.gamesBefore);
    // The change from the title to the map shows no ad, so the flag must be off for the map rows
    // to ask for one.
    Loading::setIsFromP031ForCheck(false);
    host.clearSent();
    Loading::gotoScene(c.target, nullptr);
    // The request is sent early in the change, so 0.2 s is enough to count it.
    game.stepSeconds(0.2);
    EXPECT_EQ(host.count(action::kInterstitial), c.interstitials);
    EXPECT_EQ(host.count(action::kPlayRewardVideo), c.videos);
    EXPECT_EQ(host.count(action::kCrossInterstitial), c.cross);
    EXPECT_EQ(GameUtil::getInstance()->getGamesSinceInterstitial(), c.gamesAfter);
    ASSERT_TRUE(game.waitUntil([] { return shown<Target::Node>() != nullptr; }, 4, "the target"));
  }

  // Grooming with a ready video: the loading screen waits for the video's close, or 6 s.
  fe::bridge::bridgeState().channel.clear();
  fe::bridge::bridgeState().clickTimes.clear();
  host.setChannel("GOOGLE_PLAY");
  host.setAnswer(action::kRewardVideoReady, "1");
  // The cases above have entered scenes, so counting starts again from zero.
  Target::reset();
  Loading::gotoScene(kGameGrooming, nullptr);
  game.stepSeconds(0.2);
  EXPECT_TRUE(Loading::s_videoAdsPlaying);
  // Together with the 0.2 s above this makes 5.2 s, still under the 6 s limit. The next wait
  // allows 3 s more, past it.
  game.stepSeconds(5.0);
  EXPECT_EQ(Target::entered, 0) << "still waiting for the video";
  ASSERT_TRUE(game.waitUntil([] { return Target::entered == 1; }, 3, "grooming after 6 s"));
  EXPECT_FALSE(Loading::s_videoAdsPlaying);
  PLoader::loaderMap() = saved;
}

// The straight swap: the next scene at once through black, with no loading screen and no ad.
TEST_F(StartUp, StraightSwapHasNoLoadingScreen) {
  static PLoader room(kGameRoom, &Target::create<9>, nullptr);
  PLoader::loaderMap()[kGameRoom] = &room;
  GameDriver game;
  reachTitle(game);
  host.clearSent();
  // The type is static and shared by later changes, so it goes back to 2 right after the call.
  Loading::s_loadingType = 1;
  Loading::gotoPhase(kGameRoom, nullptr, Loading::kPhaseLoad);
  Loading::s_loadingType = 2;
  // Holds before a single step of game time: the scene is made within the call itself.
  EXPECT_EQ(Target::created, 1);
  EXPECT_FALSE(Loading::s_isLoading);
  ASSERT_TRUE(game.waitUntil([] { return shown<Target::Node>() != nullptr; }, 1.0, "the room"));
  EXPECT_EQ(Loading::current(), nullptr);
}

// Away less than 90 s: no resume; at 90 s on Google Play: the forced interstitial and the
// session callback 2 s later. The rate-return notice needs 5 s away.
TEST_F(StartUp, BackgroundAndReturn) {
  ASSERT_GT(AppDelegate::kSessionResumeMs, 0);
  host.setChannel("GOOGLE_PLAY");
  GameDriver game;
  reachTitle(game);
  auto* app = dynamic_cast<AppDelegate*>(game.application());
  ASSERT_NE(app, nullptr);
  int notices = 0;
  // The listener counts into a local by reference, so it is removed at the end of the test.
  auto* listener = Director::instance()->getEventDispatcher()->addCustomEventListener(
      AppDelegate::kRateClosedEvent, [&](EventCustom*) { ++notices; });
  struct Case {
    double away;
    bool rate;
    bool resumes;
    // A running total over the cases, not a count for each: the first case raises it to 1, the
    // second is away too briefly, and the third has the rate flag off, so it stays at 1.
    int notices;
  };
  const Case cases[] = {{89.9, true, false, 1}, {4.9, true, false, 1}, {90.0, false, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    host.clearSent();
    // The launch has already run the callback once, so each case looks at the difference.
    const int before = app->sessionTimer().callbacks();
    app->applicationDidEnterBackground();
    EXPECT_TRUE(g_isGameInBackGround);
    EXPECT_FALSE(Director::instance()->isAnimating());
    game.stepSeconds(c.away, false);
    // Set just before the return, which reads the flag and clears it whether or not a notice
    // follows.
    g_is5StarsRate = c.rate;
    app->applicationWillEnterForeground();
    EXPECT_FALSE(g_isGameInBackGround);
    EXPECT_FALSE(g_is5StarsRate);
    // Just past the 2 s after which the session callback runs.
    game.stepSeconds(2.1, false);
    EXPECT_EQ(host.count(fe::bridge::action::kInterstitial) > 0, c.resumes);
    EXPECT_EQ(app->sessionTimer().callbacks() - before, c.resumes ? 1 : 0);
    EXPECT_EQ(notices, c.notices);
  }
  Director::instance()->getEventDispatcher()->removeEventListener(listener);
}

// The title and the loading screen at three screen shapes.
TEST_F(StartUp, Screenshots) {
  static PLoader room(kGameRoom, &Target::create<9>, nullptr);
  PLoader::loaderMap()[kGameRoom] = &room;
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    // One host serves all the shapes, and `reachTitle` expects no splash message at first, so
    // those of the game before must go.
    host.clearSent();
    GameOptions options;
    options.frame = shape.frame;
    // A new game for each shape, since the frame is chosen at launch; it ends with the loop's
    // round.
    GameDriver game(options);
    reachTitle(game);
    game.stepSeconds(0.5);
    EXPECT_NE(game.screenshot(std::string("title/") + shape.name), "");
    Loading::gotoScene(kGameRoom, nullptr);
    game.stepSeconds(1.2);
    EXPECT_NE(game.screenshot(std::string("loading/") + shape.name), "");
  }
}

TEST(Common, RatingSettingsToleratesAnyText) {
  struct Case {
    const char* json;
    bool show;
    int seconds;
  };
  // A value counts only with the exact type: 1 is not a boolean, and 2.5 and "x" are not whole
  // numbers. Wrong types, missing fields, other JSON values and broken text all fall back to false
  // and 7.
  const Case cases[] = {{R"({"ifButtShow":true,"buttCloseCountdown":12})", true, 12},
                        {R"({"ifButtShow":1})", false, 7},
                        {"", false, 7},
                        {"[]", false, 7},
                        {"5", false, 7},
                        {R"({"buttCloseCountdown":"x"})", false, 7},
                        {R"({"buttCloseCountdown":2.5})", false, 7},
                        {"{not json", false, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(Common::isShow5RateButtonIn(c.json), c.show) << c.json;
    EXPECT_EQ(Common::get5StarsRateCloseButtonTimeIn(c.json), c.seconds) << c.json;
  }
}

TEST(Common, ShortSceneNames) {
  EXPECT_EQ(Common::getGameName(kGameWashing), "P002");
  EXPECT_EQ(Common::getGameName(kGameHomeMap), "P011");
  EXPECT_EQ(Common::getGameNumber("P003"), kGameGrooming);
  EXPECT_EQ(Common::getGameNumber("P011"), kGameHomeMap);
  // An unknown short name gives 0 instead of failing, so callers have to treat 0 as no scene.
  EXPECT_EQ(Common::getGameNumber("X"), 0);
}

}  // namespace
}  // namespace fe::test
