/*
 * Runs a game inside the calling process, feeding it time, input and a save folder, and reads back
 * its picture, sounds and log. start() sets up the log sink, files, audio, application, window and
 * director in that order, and stop() takes them down. Game time moves through step(), on which the
 * gestures, the waits and framePixels() are built; after each update the manual clock is set again
 * from the director's frame count. Gestures queue touches in window pixels and then step so that
 * the game receives them. Sounds, warnings and missing files gather in lists behind one mutex.
 */
#include "driver/GamePlayer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/rewards/MainGiftManger.h"
#include "desktop/GameEntry.h"
#include "driver/OffscreenWindow.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/settings/Settings.h"
#include "engine/view/GLView.h"
#include "widgets/json/QMLayerJsonPreload.h"

namespace fe::play {

namespace {

namespace fs = std::filesystem;

// Updates a release may wait for (the view holds it three updates after its press).
constexpr int kMaxSettleFrames = 10;

constexpr double kFramesPerSecond = 60;

// Rounds to the nearest whole update but never below one, so 0.25 s gives 15 and 0 s still gives
// 1. The gesture loops divide by this count and rely on it not being zero.
int framesFor(double seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}

// Draws into the offscreen window. The whole window is cleared before each frame, as the
// desktop's window does; nothing is swapped, so the drawn frame stays readable.
class DriverView : public GLView {
 public:
  // The view keeps a plain pointer to the window and does not own it, so the window has to outlive
  // the view.
  static DriverView* create(OffscreenWindow* window, Size frame, bool finish) {
    auto* view = new DriverView();
    view->window_ = window;
    view->finish_ = finish;
    view->setFrameSize(frame);
    view->autorelease();
    return view;
  }
  void makeCurrent() override {
    window_->makeCurrent();
    // glClear respects the scissor box, so a box left over from the last frame would keep the rest
    // of the window from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, window_->width(), window_->height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  void swapBuffers() override {
    // glFinish blocks until the GL has carried out the commands given so far, so time measured
    // around a frame includes the drawing itself.
    if (finish_) glFinish();
  }

 private:
  OffscreenWindow* window_ = nullptr;
  bool finish_ = false;
};

// mkdtemp replaces the six X characters in the string's own buffer, so after success `pattern`
// holds the real folder name. An empty result tells the constructor that no folder could be made.
std::string makeFreshSaveFolder() {
  std::string pattern = (fs::temp_directory_path() / "fennory-saves-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

std::string shotsFolder() {
  if (const char* dir = std::getenv("FENNORY_SHOTS")) return dir;
  return std::string(FENNORY_BINARY_DIR) + "/shots";
}

}  // namespace

GamePlayer::GamePlayer(GameOptions options)
    : options_(std::move(options)), clock_(options_.startEpochMs) {
  if (!options_.saveFolder.empty()) {
    saveFolder_ = options_.saveFolder;
    // A folder given by the caller is left in place by the destructor.
    ownsSaveFolder_ = false;
  } else {
    saveFolder_ = makeFreshSaveFolder();
  }
  if (saveFolder_.empty()) {
    fail("cannot make a save folder for the game");
    return;
  }
  setenv("TZ", "UTC", 1);
  // tzset makes the C library take up the new TZ value before any game code asks for local time.
  tzset();
  start();
}

GamePlayer::~GamePlayer() {
  // The game is ended first because it may still write saves while it terminates; removing the
  // folder before that would be too early.
  stop();
  if (ownsSaveFolder_ && !saveFolder_.empty() && !std::getenv("FENNORY_KEEP_SAVES")) {
    std::error_code ec;
    fs::remove_all(saveFolder_, ec);
  }
}

void GamePlayer::start() {
  // Installed ahead of the other services so that warnings logged while they start are recorded
  // too. The sink captures `this`, which is why stop() takes it away again.
  setLogSink([this](LogLevel level, const std::string& tag, const std::string& message) {
    onLog(static_cast<int>(level), tag, message);
  });
  std::srand(options_.randomSeed);
  // The built assets (ctest names them), saves in the fresh folder, and sound on a clock that
  // follows game time.
  FileUtils& files = FileUtils::instance();
  // A relative folder is taken from where the tool was started.
  if (const char* assets = std::getenv("FENNORY_ASSETS")) {
    std::error_code error;
    const fs::path absolute = fs::absolute(assets, error);
    files.setSearchPaths({error ? std::string(assets) : absolute.string()});
  }
  files.setWritablePath(saveFolder_ + "/");
  Settings::instance().open(saveFolder_);
  // The gift catalogue lives as long as the process: a game started after another one here
  // finds the gifts of its own saves, not the last game's, as a launch would.
  MainGiftManger::getInstance()->reloadSaved();
  AudioEngine::init(AudioEngine::Output::Silent);
  AudioEngine::setPlayObserver([this](const std::string& file) { noteSoundPlayed(file); });
  // The application is made before the window because the window asks it for its GL context
  // attributes.
  app_ = options_.makeApplication ? options_.makeApplication() : createFennoryApplication();
  std::string error;
  int w = static_cast<int>(options_.frame.width), h = static_cast<int>(options_.frame.height);
  window_ = OffscreenWindow::open(w, h, error, app_->glContextAttributes());
  if (!window_) {
    fail(error);
    app_.reset();
    return;
  }
  Director* director = Director::instance();
  director->setOpenGLView(
      DriverView::create(window_.get(), options_.frame, options_.finishEachFrame));
  // The director's count need not be zero here, so its present value becomes this game's frame 0,
  // and the clock then starts exactly at startEpochMs.
  startFrames_ = director->getTotalFrames();
  syncClock();
  if (!app_->applicationDidFinishLaunching()) {
    fail("the game did not start");
    stop();
    return;
  }
  // Set before the first step because step() refuses to run otherwise, and only after a successful
  // launch, so that stop() does not send a terminate call to a game that never started.
  running_ = true;
  // The first update puts the first scene on stage.
  step(1, false);
}

// Can be called repeatedly: once app_ is empty, the engine part is skipped. The window goes after
// the director has been shut down, since the view given to the director points to it.
void GamePlayer::stop() {
  if (app_) {
    if (running_) app_->applicationWillTerminate();
    Director::shutdown();
    Settings::instance().close();
    AudioEngine::end();
    app_.reset();
  }
  running_ = false;
  window_.reset();
  setLogSink(nullptr);
  AudioEngine::setPlayObserver(nullptr);
}

uint64_t GamePlayer::frame() const {
  Director* director = Director::instanceIfAlive();
  return director ? director->getTotalFrames() - startFrames_ : 0;
}

double GamePlayer::gameSeconds() const {
  return static_cast<double>(frame()) / kFramesPerSecond;
}

// Works from the total frame count instead of adding a step each time, so rounding never builds
// up: frames 1, 2 and 3 give 16, 33 and 50 ms, and frame 60 gives exactly 1000.
void GamePlayer::syncClock() {
  clock_.set(options_.startEpochMs + wallClockOffsetMs_ +
             static_cast<int64_t>(frame()) * 1000 / 60);
}

void GamePlayer::passWallClock(int64_t ms) {
  // The offset is kept apart from the frame count, so later syncs preserve the jump while frame()
  // and gameSeconds() stay as they were.
  wallClockOffsetMs_ += ms;
  syncClock();
}

void GamePlayer::step(int frames, bool draw) {
  if (!running_) {
    fail("the game is not running here (it did not start, or it was handed on)");
    return;
  }
  Director* director = Director::instance();
  for (int i = 0; i < frames; ++i) {
    bool drawThis = draw && i == frames - 1;
    if (waitsForWorkers_) waitForWorkers();
    director->tick(drawThis);
    syncClock();
    lastDrawn_ = drawThis;
  }
}

void GamePlayer::waitForWorkers() {
  // Only time passes for the workers here; the limit keeps a hung one from hanging the run.
  QMLayerJsonPreload* preload = QMLayerJsonPreload::getInstance();
  // Polls about once a millisecond of real time. After 5000 tries it returns without reporting a
  // failure, and the update goes ahead with workers still busy.
  for (int ms = 0; ms < 5000; ++ms) {
    if (preload->workersIdle() && TextureCache::instance().workerIdle() &&
        audio::AudioDecoder::instance().isIdle()) {
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void GamePlayer::stepSeconds(double seconds, bool draw) {
  step(framesFor(seconds), draw);
}

GLView* GamePlayer::view() const {
  Director* director = Director::instanceIfAlive();
  return running_ && director ? director->getOpenGLView() : nullptr;
}

Scene* GamePlayer::scene() const {
  return running_ ? Director::instance()->getCurrentGameScene() : nullptr;
}

// Scales design points into the viewport, then flips y because window pixels count downwards. With
// a viewport 1000 wide starting at x = 100 and a design width of 500, p.x = 250 lands at 600. It
// needs a live view, which the touch methods check for first.
Vec2 GamePlayer::toWindowPixels(Vec2 p) const {
  GLView* v = view();
  Rect viewport = v->getViewportRect();
  Size design = v->getDesignResolutionSize();
  float x = viewport.origin.x + p.x / design.width * viewport.size.width;
  float yUp = viewport.origin.y + p.y / design.height * viewport.size.height;
  return Vec2(x, v->getWindowSize().height - yUp);
}

void GamePlayer::touchDown(int id, Vec2 p) {
  if (view()) view()->handleTouchBegin(id, toWindowPixels(p));
}

void GamePlayer::touchMove(int id, Vec2 p) {
  if (view()) view()->handleTouchMove(id, toWindowPixels(p));
}

void GamePlayer::touchUp(int id, Vec2 p) {
  if (view()) view()->handleTouchEnd(id, toWindowPixels(p));
}

void GamePlayer::settleInput() {
  for (int i = 0; i < kMaxSettleFrames && view() && view()->hasPendingInput(); ++i) {
    step(1, false);
  }
}

void GamePlayer::tap(Vec2 p) {
  touchDown(0, p);
  // This update separates press from release, so the two are not queued for the same one.
  step(1, false);
  touchUp(0, p);
  settleInput();
}

void GamePlayer::drag(Vec2 from, Vec2 to, double seconds) {
  touchDown(0, from);
  step(1, false);
  int frames = framesFor(seconds);
  // Counts from 1 because the press already stands at `from`; the last move has t = 1 and reaches
  // `to` before the release. The default 0.25 s makes 15 moves.
  for (int i = 1; i <= frames; ++i) {
    touchMove(0, lerp(from, to, static_cast<float>(i) / frames));
    step(1, false);
  }
  touchUp(0, to);
  settleInput();
}

void GamePlayer::twoFingers(Vec2 from0, Vec2 to0, Vec2 from1, Vec2 to1, double seconds) {
  touchDown(0, from0);
  touchDown(1, from1);
  step(1, false);
  int frames = framesFor(seconds);
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / frames;
    // Both fingers are moved before the step, so the game gets the pair in one update.
    touchMove(0, lerp(from0, to0, t));
    touchMove(1, lerp(from1, to1, t));
    step(1, false);
  }
  touchUp(0, to0);
  touchUp(1, to1);
  settleInput();
}

void GamePlayer::pinch(Vec2 centre, float fromDistance, float toDistance, double seconds) {
  // Each finger is half the distance from the centre: going from 100 to 300 apart moves them from
  // 50 to 150 points out, on a horizontal line.
  Vec2 a(fromDistance / 2, 0), b(toDistance / 2, 0);
  twoFingers(centre - a, centre - b, centre + a, centre + b, seconds);
}

// Steps by itself instead of using twoFingers(), whose straight paths would cut across the circle.
// Each angle is taken from the start, and a 90 degree turn brings finger 0 from the left to the
// top and finger 1 from the right to the bottom.
void GamePlayer::turn(Vec2 centre, float radius, float clockwiseDegrees, double seconds) {
  touchDown(0, centre - Vec2(radius, 0));
  touchDown(1, centre + Vec2(radius, 0));
  step(1, false);
  int frames = framesFor(seconds);
  Vec2 last0, last1;
  for (int i = 1; i <= frames; ++i) {
    // y is up, so a clockwise turn lowers the angle.
    float angle = -degreesToRadians(clockwiseDegrees) * static_cast<float>(i) / frames;
    Vec2 arm(radius * std::cos(angle), radius * std::sin(angle));
    last0 = centre - arm;
    last1 = centre + arm;
    touchMove(0, last0);
    touchMove(1, last1);
    step(1, false);
  }
  touchUp(0, last0);
  touchUp(1, last1);
  settleInput();
}

void GamePlayer::key(KeyCode k) {
  if (!view()) return;
  view()->handleKey(k, true);
  step(1, false);
  view()->handleKey(k, false);
  step(1, false);
}

bool GamePlayer::waitUntil(const std::function<bool()>& done, double maxSeconds,
                           const std::string& what) {
  int frames = framesFor(maxSeconds);
  // Checks once more than it steps: 1 s allows 60 updates and 61 checks. A condition that already
  // holds costs no game time, and a game that is not running goes straight to the failure below.
  for (int i = 0; i <= frames && running_; ++i) {
    if (done()) return true;
    if (i < frames) step(1, false);
  }
  std::ostringstream why;
  why << "waited " << maxSeconds << " s of game time for " << what << ", in vain (game time now "
      << gameSeconds() << " s)";
  fail(why.str());
  return false;
}

std::vector<uint8_t> GamePlayer::framePixels() {
  if (!running_) return {};
  // Drawing takes an update, so reading a frame that was not drawn moves game time on by 1/60 s.
  if (!lastDrawn_) step(1, true);
  // Called on the window and not on the view, whose makeCurrent() would clear the picture about to
  // be read.
  window_->makeCurrent();
  return window_->readPixels();
}

std::string GamePlayer::screenshot(const std::string& name) {
  std::vector<uint8_t> pixels = framePixels();
  std::string path = shotsFolder() + "/" + name + ".png";
  std::error_code ec;
  // A name with a slash gets its subfolder here. An error is not looked at, as the save below then
  // fails and is reported.
  fs::create_directories(fs::path(path).parent_path(), ec);
  // The frame is opaque; it is written as shown, without alpha.
  RefPtr<Image> image = createWith<Image>([&](Image& i) {
    return !pixels.empty() &&
           i.initWithRawData(pixels.data(), window_->width(), window_->height(), true);
  });
  if (!image || !image->saveToFile(path, true)) {
    fail("cannot write the screenshot " + path);
    return "";
  }
  return path;
}

void GamePlayer::noteSoundPlayed(const std::string& name) {
  std::lock_guard lock(recordMutex_);
  sounds_.push_back(name);
}

void GamePlayer::noteMissingAsset(const std::string& name) {
  std::lock_guard lock(recordMutex_);
  missing_.push_back(name);
}

std::vector<std::string> GamePlayer::soundsPlayed() const {
  std::lock_guard lock(recordMutex_);
  return sounds_;
}

std::vector<std::string> GamePlayer::missingAssets() const {
  std::lock_guard lock(recordMutex_);
  return missing_;
}

std::vector<std::string> GamePlayer::warnings() const {
  std::lock_guard lock(recordMutex_);
  return warnings_;
}

void GamePlayer::clearRecords() {
  std::lock_guard lock(recordMutex_);
  sounds_.clear();
  missing_.clear();
  warnings_.clear();
}

// Writes to missing_ directly because noteMissingAsset() would lock the same non-recursive mutex
// again. A message adds at most one missing entry: "file not found: a.png" adds "a.png", while one
// without the colon form is kept whole.
void GamePlayer::onLog(int level, const std::string& tag, const std::string& message) {
  if (level < static_cast<int>(LogLevel::Warn)) return;
  std::lock_guard lock(recordMutex_);
  warnings_.push_back(tag + ": " + message);
  // "file not found: NAME" and the like: keep the name when the line ends with it.
  for (const char* marker : {"not found: ", "missing: "}) {
    size_t at = message.find(marker);
    if (at != std::string::npos) {
      missing_.push_back(message.substr(at + std::char_traits<char>::length(marker)));
      return;
    }
  }
  if (message.find("not found") != std::string::npos ||
      message.find("missing") != std::string::npos) {
    missing_.push_back(message);
  }
}

// Only reports; it does not change running_, so callers return or clean up themselves.
void GamePlayer::fail(const std::string& why) const {
  if (options_.onFailure) {
    options_.onFailure(why);
  } else {
    std::cerr << why << "\n";
  }
}

}  // namespace fe::play
