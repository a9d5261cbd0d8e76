#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

// Runs the game: the running scene, the fixed-step clock, and the order of work in one update.
//
// The game updates exactly 60 times a second with dt = 1/60, whatever the display does. One
// update: input and host answers; actions; per-frame updates; timers; a pending scene change;
// drawing; the release of autoreleased and removed objects.
class Director {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;
  // At most this many updates are run to catch up in one host frame.
  static constexpr int kMaxCatchUp = 4;

  static Director* instance();
  // The director when it exists and is not being torn down; for destructors.
  static Director* instanceIfAlive();
  // Tears everything down: the running scene, caches and services. instance() makes a new one.
  static void shutdown();

  void setOpenGLView(GLView* view);
  GLView* getOpenGLView() const { return view_.get(); }

  // The design size in points (the frame until a design size is set).
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  void runWithScene(Scene* scene);
  // Takes effect between updates; safe during a transition.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_.get(); }
  // The scene being shown, looking through a transition to the scene that comes in.
  Scene* getCurrentGameScene() const;

  // Host side: one fixed update, with or without drawing.
  void tick(bool draw = true);
  // Host side: real seconds since the last call; runs the updates that are due, then draws once.
  void advance(double realSeconds);

  // The drawing loop. Stopped, neither actions nor timers nor drawing run, but host answers are
  // still delivered and the millisecond clock goes on.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  float getDeltaTime() const { return kFrameTime; }
  uint64_t getTotalFrames() const { return totalFrames_; }

  // Asks the host to end the game after this update.
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  // Drops cached textures, frames and the like that nothing uses.
  void purgeCachedData();
  // Services register what they drop on purge and how they clean up each frame.
  void addPurgeHook(std::function<void()> hook) { purgeHooks_.push_back(std::move(hook)); }
  void addEndOfFrameHook(std::function<void()> hook) {
    endOfFrameHooks_.push_back(std::move(hook));
  }
  void addPerUpdateHook(std::function<void(float)> hook) {
    updateHooks_.push_back(std::move(hook));
  }
  void addShutdownHook(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actions_.get(); }
  EventDispatcher* getEventDispatcher() const { return events_.get(); }
  Renderer* getRenderer() const { return renderer_.get(); }

  // Draws a full-window colour over everything queued so far (fades).
  void drawScreenCover(const Color4B& color);

  // Called by a transition when it is over.
  void finishTransition(TransitionScene* transition);

 private:
  Director();
  ~Director();
  void applyPendingScene();
  void setRunning(Scene* scene);
  void drawScene();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actions_;
  std::unique_ptr<EventDispatcher> events_;
  std::unique_ptr<Renderer> renderer_;
  RefPtr<GLView> view_;
  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  bool animating_ = true;
  bool ended_ = false;
  double animationInterval_ = kFrameTime;
  double accumulator_ = 0;
  uint64_t totalFrames_ = 0;
  std::vector<std::function<void()>> purgeHooks_, endOfFrameHooks_, shutdownHooks_;
  std::vector<std::function<void(float)>> updateHooks_;
};

}  // namespace fe
