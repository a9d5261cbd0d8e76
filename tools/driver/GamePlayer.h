#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Types.h"
#include "engine/input/Event.h"

namespace fe {
class GLView;
class Scene;
}  // namespace fe

namespace fe::play {

class OffscreenWindow;

// How a GamePlayer starts the game.
struct GameOptions {
  // 2026-03-14 10:00 UTC: a Saturday morning, the same for every run.
  static constexpr int64_t kStartEpochMs = 1773482400000;

  // The device frame in pixels; the game fits its design area into it.
  Size frame{1363, 768};
  // The game's delegate; empty for the real game (createFennoryApplication).
  std::function<std::unique_ptr<Application>()> makeApplication;
  unsigned randomSeed = 1;
  int64_t startEpochMs = kStartEpochMs;
  // A save folder to play on and keep; empty for a fresh one, removed at the end.
  std::string saveFolder;
  // Waits for the GL to finish each drawn frame (the bench times whole frames).
  bool finishEachFrame = false;
  // Hears each failure (a game that does not start, a wait in vain, ...); empty writes it to
  // stderr.
  std::function<void(const std::string&)> onFailure;
};

// Plays the game in this process for a test or a tool: a real GLES 2 context on a hidden offscreen
// window, a fresh save folder, a manual clock that moves only with game time (1/60 s an
// update), a fixed random seed and the calendar in UTC. Every position is in design points, y
// up, as the game sees them; taps go through the view's window-to-points conversion like the
// mouse does.
//
// Nothing here sleeps: time passes only in step() and the calls built on it. The engine is one
// per process, so one player runs at a time.
class GamePlayer {
 public:
  explicit GamePlayer(GameOptions options = {});
  virtual ~GamePlayer();
  GamePlayer(const GamePlayer&) = delete;
  GamePlayer& operator=(const GamePlayer&) = delete;

  // False when the window or the game could not start (a failure was reported already).
  bool isRunning() const { return running_; }

  // --- Time ---
  // Runs `frames` updates. With `draw`, the last of them is drawn, so that a screenshot shows
  // it; the ones before are never drawn. Before each update the loading workers (scene files,
  // pictures, sounds) finish what they hold, so that what they make arrives at the same update
  // however busy the machine is: a run on game time plays the same every time.
  void step(int frames = 1, bool draw = true);
  // Off for measuring: updates then run as in the real game, workers or not.
  void setWaitsForWorkers(bool on) { waitsForWorkers_ = on; }
  void stepSeconds(double seconds, bool draw = true);
  // Updates run since the game started; the game-time clock in seconds.
  uint64_t frame() const;
  double gameSeconds() const;
  // Moves the wall clock and the calendar that the game sees on by `ms` at once (a night between
  // two visits), without running any update.
  void passWallClock(int64_t ms);

  // --- Touches and keys ---
  // The raw finger events, queued for the next update. Most tests use the gestures below.
  void touchDown(int id, Vec2 points);
  void touchMove(int id, Vec2 points);
  void touchUp(int id, Vec2 points);
  // Press, one update, release, then updates until the release has been delivered.
  void tap(Vec2 points);
  // One finger from `from` to `to` at an even speed over `seconds` of game time.
  void drag(Vec2 from, Vec2 to, double seconds = 0.25);
  // Fingers 0 and 1 at once, each from its start to its end.
  void twoFingers(Vec2 from0, Vec2 to0, Vec2 from1, Vec2 to1, double seconds = 0.5);
  // Two fingers on opposite sides of `centre`, from `fromDistance` apart to `toDistance`.
  void pinch(Vec2 centre, float fromDistance, float toDistance, double seconds = 0.5);
  // Two fingers `radius` from `centre` (starting left and right of it), turned clockwise.
  void turn(Vec2 centre, float radius, float clockwiseDegrees, double seconds = 0.5);
  // Press and release; the game hears keys on release.
  void key(KeyCode key);

  // --- Waiting ---
  // Steps without drawing until `done` holds, checking after each update. After `maxSeconds`
  // of game time it reports a failure, naming `what`, and returns false.
  bool waitUntil(const std::function<bool()>& done, double maxSeconds, const std::string& what);

  // --- Looking ---
  // The frame as last drawn (drawing one when the last update was not drawn), RGBA8 rows top
  // first, frame().width x frame().height.
  std::vector<uint8_t> framePixels();
  // Writes the frame to build/shots/<name>.png (name like "feeding/finished") and returns the
  // path, "" when it failed (a failure is reported too). FENNORY_SHOTS overrides the folder.
  std::string screenshot(const std::string& name);
  // The device frame in pixels.
  Size frameSize() const { return options_.frame; }

  // --- What was heard and what was missing ---
  // The services call these; missing files are also caught from the log.
  void noteSoundPlayed(const std::string& name);
  void noteMissingAsset(const std::string& name);
  std::vector<std::string> soundsPlayed() const;
  std::vector<std::string> missingAssets() const;
  // Every warning and error logged since the start or the last clearRecords().
  std::vector<std::string> warnings() const;
  void clearRecords();

  // --- Saves ---
  const std::string& saveFolder() const { return saveFolder_; }

  Application* application() const { return app_.get(); }
  GLView* view() const;
  Scene* scene() const;

 protected:
  // Ends the game as the player closing it would: it is told it terminates, so it saves.
  void stop();
  void fail(const std::string& why) const;

 private:
  void start();
  void settleInput();
  void syncClock();
  void waitForWorkers();
  bool waitsForWorkers_ = true;
  Vec2 toWindowPixels(Vec2 points) const;
  void onLog(int level, const std::string& tag, const std::string& message);

  GameOptions options_;
  ManualClock clock_;
  int64_t wallClockOffsetMs_ = 0;
  std::unique_ptr<OffscreenWindow> window_;
  std::unique_ptr<Application> app_;
  bool running_ = false;
  bool lastDrawn_ = false;
  uint64_t startFrames_ = 0;
  bool ownsSaveFolder_ = true;
  std::string saveFolder_;

  mutable std::mutex recordMutex_;
  std::vector<std::string> sounds_, missing_, warnings_;
};

}  // namespace fe::play
