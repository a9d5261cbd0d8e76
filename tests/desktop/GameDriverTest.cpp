/*
 * Plays a tiny listening game through GameDriver and checks what reached it. listening() wraps a
 * ListeningGame in options, the driver starts it, and taps, drags and keys travel through the
 * engine's dispatcher to listeners that append to a Heard. The test body then reads that same
 * Heard through the pointer the game was given. Each test therefore declares its Heard before its
 * GameDriver, so that the record is destroyed after the game that writes to it.
 */
#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/view/GLView.h"
#include "support/GameDriver.h"

namespace fe::test {
namespace {

// Paints the lower-left quarter of the window red with raw GL, so that a screenshot shows
// which way up it is.
class RedCorner : public Node {
 public:
  static RedCorner* create() {
    return createWith<RedCorner>([](RedCorner& n) { return n.init(); });
  }
  void draw(Renderer*, const Mat4&, uint32_t) override {
    const Size& window = Director::instance()->getOpenGLView()->getWindowSize();
    glEnable(GL_SCISSOR_TEST);
    // glScissor counts from the lower-left corner, and the box also limits glClear. In a 320x180
    // window it covers 160x90 pixels, which are rows 90 to 179 of an image stored top row first.
    glScissor(0, 0, static_cast<GLsizei>(window.width / 2),
              static_cast<GLsizei>(window.height / 2));
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor test is global GL state: left on, it would clip whatever is drawn next to this
    // quarter.
    glDisable(GL_SCISSOR_TEST);
  }
};

// What the little test game's listeners heard.
struct Heard {
  struct Touch {
    char what;
    int id;
    Vec2 at;
    // The director's frame count at delivery, so that tests can measure the distance between two
    // events in updates.
    uint64_t update;
  };
  std::vector<Touch> touches;
  std::vector<KeyCode> keys;
  int launches = 0, terminations = 0;
};

// A tiny game: the design area of the real one and one scene whose listeners note everything.
class ListeningGame : public Application {
 public:
  // Keeps a bare pointer and owns nothing; the Heard has to outlive the game.
  explicit ListeningGame(Heard* heard) : heard_(heard) {}
  bool applicationDidFinishLaunching() override {
    ++heard_->launches;
    Director* d = Director::instance();
    // NoBorder fills the frame and crops what sticks out. A 1536x768 frame scales by 1536/1363, so
    // only 768 * 1363 / 1536 = 681.5 units of height are visible, starting at y 43.25.
    d->getOpenGLView()->setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
    Scene* scene = Scene::create();
    scene->addChild(RedCorner::create());
    auto* touches = EventListenerTouchOneByOne::create();
    // Builds one handler per event letter. The returned lambda copies the letter and the game
    // pointer, so it stays valid after this function's locals are gone.
    auto note = [this](char what) {
      return [this, what](fe::Touch* t, Event*) {
        heard_->touches.push_back(
            {what, t->getId(), t->getLocation(), Director::instance()->getTotalFrames()});
      };
    };
    // Unlike the other two, this handler has to return a bool, so it calls the noting lambda and
    // then answers true.
    touches->onTouchBegan = [this, note](fe::Touch* t, Event* e) {
      note('b')(t, e);
      return true;
    };
    touches->onTouchMoved = note('m');
    touches->onTouchEnded = note('e');
    d->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
    auto* keys = EventListenerKeyboard::create();
    // Only releases are noted; a key press leaves no trace in the record.
    keys->onKeyReleased = [this](KeyCode k, Event*) { heard_->keys.push_back(k); };
    d->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    d->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  void applicationWillTerminate() override { ++heard_->terminations; }

 private:
  Heard* heard_;
};

// The default frame equals the design area, so one design unit is one pixel unless a test asks for
// another frame.
GameOptions listening(Heard* heard, Size frame = Size(1363, 768)) {
  GameOptions o;
  o.frame = frame;
  o.makeApplication = [heard] { return std::make_unique<ListeningGame>(heard); };
  return o;
}

TEST(GameDriver, TapsLandOnTheirDesignPointsWhateverTheFrame) {
  // 16:9 shows the whole design width, 4:3 cuts the sides, 2:1 the top and bottom.
  for (Size frame : {Size(1363, 768), Size(1024, 768), Size(1536, 768)}) {
    Heard heard;
    GameDriver game(listening(&heard, frame));
    ASSERT_TRUE(game.isRunning());
    // Read after the driver has started the game, because the launch sets the design size these
    // values depend on.
    Vec2 origin = Director::instance()->getVisibleOrigin();
    Size visible = Director::instance()->getVisibleSize();
    // Two points lie 2 units inside opposite visible corners, the third is the design centre, 1363
    // / 2 = 681.5.
    std::vector<Vec2> points = {origin + Vec2(2, 2), Vec2(681.5f, 384),
                                origin + Vec2(visible.width - 2, visible.height - 2)};
    for (Vec2 p : points) game.tap(p);
    // A tap gives exactly a press and a release, so tap i sits at 2i and 2i + 1. The assertion
    // guards the indexing below.
    ASSERT_EQ(heard.touches.size(), 2 * points.size()) << frame.width;
    for (size_t i = 0; i < points.size(); ++i) {
      const Heard::Touch& began = heard.touches[2 * i];
      EXPECT_EQ(began.what, 'b');
      EXPECT_NEAR(began.at.x, points[i].x, 0.01) << frame.width << " tap " << i;
      EXPECT_NEAR(began.at.y, points[i].y, 0.01) << frame.width << " tap " << i;
      EXPECT_EQ(heard.touches[2 * i + 1].what, 'e');
    }
  }
  // The 4:3 frame shows x 169.5 to 1193.5 of the design area.
  Heard heard;
  GameDriver game(listening(&heard, Size(1024, 768)));
  EXPECT_FLOAT_EQ(Director::instance()->getVisibleOrigin().x, 169.5f);
}

TEST(GameDriver, AReleaseArrivesThreeUpdatesAfterItsPress) {
  Heard heard;
  GameDriver game(listening(&heard));
  // No step separates press and release, so the gap checked below comes from the input path and
  // not from the test.
  game.touchDown(0, Vec2(100, 100));
  game.touchUp(0, Vec2(100, 100));
  game.step(10);
  ASSERT_EQ(heard.touches.size(), 2u);
  EXPECT_GE(heard.touches[1].update, heard.touches[0].update + 3);
  // A tap settles: when it returns the release has been heard.
  game.tap(Vec2(50, 50));
  ASSERT_EQ(heard.touches.size(), 4u);
  EXPECT_EQ(heard.touches.back().what, 'e');
}

TEST(GameDriver, GesturesMoveTheirFingersAndKeysArriveOnRelease) {
  Heard heard;
  GameDriver game(listening(&heard));
  game.drag(Vec2(100, 100), Vec2(400, 250), 0.5);
  ASSERT_FALSE(heard.touches.empty());
  EXPECT_EQ(heard.touches.front().at, Vec2(100, 100));
  EXPECT_NEAR(heard.touches.back().at.x, 400, 0.01);
  EXPECT_NEAR(heard.touches.back().at.y, 250, 0.01);
  // Half a second at 60 updates a second is 30 updates.
  EXPECT_GE(heard.touches.size(), 30u);  // a move every update

  heard.touches.clear();
  game.pinch(Vec2(600, 400), 100, 300);
  std::map<int, Vec2> start, end;
  for (const auto& t : heard.touches) {
    if (t.what == 'b') start[t.id] = t.at;
    if (t.what == 'e') end[t.id] = t.at;
  }
  // Stops here if a finger is missing, because operator[] would quietly insert a default point for
  // it.
  ASSERT_EQ(start.size(), 2u);
  EXPECT_NEAR(start[0].distance(start[1]), 100, 0.05);
  EXPECT_NEAR(end[0].distance(end[1]), 300, 0.05);

  heard.touches.clear();
  // Here 100 is each finger's distance from the centre, while pinch takes the distance between the
  // fingers. The finger at (700, 400) goes a quarter turn to (600, 300).
  game.turn(Vec2(600, 400), 100, 90);
  for (const auto& t : heard.touches) {
    // Overwrites the pinch's end points, which are stored under the same ids.
    if (t.what == 'e') end[t.id] = t.at;
  }
  // Clockwise with y up: the finger that started on the right ends below the centre.
  EXPECT_NEAR(end[1].x, 600, 0.05);
  EXPECT_NEAR(end[1].y, 300, 0.05);

  game.key(KeyCode::Back);
  game.key(KeyCode::Menu);
  EXPECT_EQ(heard.keys, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Menu}));
}

TEST(GameDriver, WaitUntilStepsGameTimeAndFailsClearlyOnTimeOut) {
  Heard heard;
  GameDriver game(listening(&heard));
  int64_t before = Clock::milliseconds();
  uint64_t frames = game.frame();
  // 90 updates at 60 a second take 1.5 s, inside the limit of 2 s and exactly the 1500 ms checked
  // next.
  EXPECT_TRUE(game.waitUntil([&] { return game.frame() >= frames + 90; }, 2, "90 updates"));
  EXPECT_EQ(Clock::milliseconds() - before, 1500);  // the clock moves with game time only

  // Catches the failure that waitUntil reports, so this test passes only if there is exactly one
  // and it contains this text.
  EXPECT_NONFATAL_FAILURE(game.waitUntil([] { return false; }, 0.5, "the dog to bark"),
                          "waited 0.5 s of game time for the dog to bark");
  // The first wait ended at frames + 90, so the remaining 0.5 s shows that the failed wait used up
  // its whole limit.
  EXPECT_NEAR(game.gameSeconds() - (frames + 90) / 60.0, 0.5, 1e-9);
}

TEST(GameDriver, ScreenshotWritesAPngTheRightWayUp) {
  Heard heard;
  GameDriver game(listening(&heard, Size(320, 180)));
  game.step(1);
  std::string path = game.screenshot("driver/red-corner");
  ASSERT_FALSE(path.empty());
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Whatever format the PNG loads in, this one puts the bytes in memory as R, G, B, A on a
  // little-endian machine, the order pixel() reads.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 320);
  EXPECT_EQ(shot->h, 180);
  auto pixel = [&](int x, int y) {
    // A row is pitch bytes long, which may be more than width * 4.
    const auto* row = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch;
    return Color4B(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
  };
  // Surface rows count from the top, so y 170 is near the bottom and inside the red rows.
  EXPECT_EQ(pixel(10, 170), Color4B(255, 0, 0, 255));  // lower left
  EXPECT_EQ(pixel(10, 10), Color4B(0, 0, 0, 255));     // upper left
  EXPECT_EQ(pixel(310, 170), Color4B(0, 0, 0, 255));   // lower right
  SDL_FreeSurface(shot);
}

TEST(GameDriver, MissingFilesAreCaughtFromTheLog) {
  Heard heard;
  GameDriver game(listening(&heard));
  FE_LOGW("files", "file not found: dogs/dog9.png");
  FE_LOGI("files", "file not found: ignored below warnings");
  // Every sound the engine starts is recorded, and a missing one is caught from its log line.
  AudioEngine::play("sound/button.mp3");
  AudioEngine::play("sound/no-such-sound.mp3");
  // The info line is absent, and the names come in the order they were logged, without the words
  // before them.
  EXPECT_EQ(game.missingAssets(),
            (std::vector<std::string>{"dogs/dog9.png", "sound/no-such-sound.mp3"}));
  EXPECT_EQ(game.soundsPlayed(),
            (std::vector<std::string>{"sound/button.mp3", "sound/no-such-sound.mp3"}));
  game.clearRecords();
  EXPECT_TRUE(game.missingAssets().empty());
}

TEST(GameDriver, RestartPlaysOnInANewProcessOnTheSameSaves) {
  Heard heard;
  GameDriver game(listening(&heard));
  std::string note = game.saveFolder() + "/first-process";
  // life() tells the processes apart: 0 before the restart, -1 in the first process after it, 1 in
  // the second. The two blocks are separate ifs because each process runs its own.
  if (game.life() == 0) {
    // The temporary stream closes at the end of this statement, so the process id is on disk
    // before the restart.
    std::ofstream(note) << getpid();
    Settings::instance().setInt("gold", 42);  // never flushed: the end of the game saves it
    game.restart();
    EXPECT_EQ(heard.terminations, 1);  // the first game was told it ends, so it could save
    EXPECT_EQ(game.life(), -1);
  }
  if (game.life() == 1) {
    pid_t first = 0;
    std::ifstream(note) >> first;
    EXPECT_NE(first, 0);
    EXPECT_NE(first, getpid());
    // The record starts afresh in the second process, so it counts one launch although the game
    // has started twice.
    EXPECT_EQ(heard.launches, 1);
    EXPECT_EQ(Settings::instance().getInt("gold"), 42);
  }
}

}  // namespace
}  // namespace fe::test
