#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fe {

class Ref;

// Runs per-frame updates and timers on the engine thread.
//
// Timers belong to any object (`target`) and are named by a key. The callback gets the time since
// it last fired. A timer with n repeats is called n + 1 times. Timers that come due in the same
// update fire in the order they were scheduled. Any callback may unschedule or schedule anything,
// itself included; a running callback and its target stay alive until it returns.
class Scheduler {
 public:
  static constexpr unsigned REPEAT_FOREVER = 0xfffffffe;
  using Callback = std::function<void(float)>;

  Scheduler();
  ~Scheduler();

  // `keepAlive` (optional) is retained while the callback runs. Scheduling an existing key for
  // the same target only updates its interval.
  void schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay,
                bool paused, const std::string& key, Ref* keepAlive = nullptr);
  void unschedule(const std::string& key, const void* target);
  bool isScheduled(const std::string& key, const void* target) const;
  // Per-frame updates run before timers, by ascending priority, equal ones by arrival.
  void scheduleUpdate(Callback fn, const void* target, int priority, bool paused,
                      Ref* keepAlive = nullptr);
  void unscheduleUpdate(const void* target);
  // Removes the target's timers and per-frame update.
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  // Runs `fn` on the engine thread at the start of the next update. Safe from any thread.
  void performInEngineThread(std::function<void()> fn);
  // Runs what other threads queued. Called by the director first in each update.
  void runQueuedFunctions();

  // Marks the start of a frame: what is scheduled before this frame's update (by touches, host
  // answers or actions) starts counting in the next frame.
  void beginFrame();
  // Advances per-frame updates, then timers.
  void update(float dt);

  size_t timerCount() const;

 private:
  struct Timer;
  struct UpdateEntry;
  void compact();

  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<UpdateEntry>> updates_;
  std::vector<std::shared_ptr<Timer>> timerSnapshot_;
  std::vector<std::shared_ptr<UpdateEntry>> updateSnapshot_;
  std::vector<const void*> pausedTargets_;
  int updating_ = 0;
  uint64_t updateIndex_ = 0;   // counts updates; the first is 1
  bool framePending_ = false;  // between beginFrame and this frame's update
  bool needsCompact_ = false;
  uint64_t arrival_ = 0;

  mutable std::mutex queueMutex_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace fe
