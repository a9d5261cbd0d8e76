#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace fe {

namespace {
// Accumulated time is compared with this slack so that 60 steps of 1/60 make one second.
constexpr double kTimeSlack = 1e-6;

// Retains a Ref for the length of a scope.
struct KeepAlive {
  explicit KeepAlive(Ref* r) : ref(r) {
    if (ref) ref->retain();
  }
  ~KeepAlive() {
    if (ref) ref->release();
  }
  Ref* ref;
};
}  // namespace

struct Scheduler::Timer {
  Callback fn;  // set once: a timer scheduled again under its key keeps its callback
  const void* target;
  std::string key;
  Ref* keepAlive;
  double interval;
  double delay;
  unsigned repeat;
  unsigned timesFired = 0;
  double elapsed = 0;
  bool delayDone;
  bool dead = false;
  uint64_t firstUpdate =
      0;  // the update from which it counts; those scheduled during an update wait for the next
};

struct Scheduler::UpdateEntry {
  // Shared, so that an update that replaces its own callback finishes running the old one.
  std::shared_ptr<const Callback> fn;
  const void* target;
  Ref* keepAlive;
  int priority;
  uint64_t arrival;
  bool dead = false;
  uint64_t firstUpdate = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback fn, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key, Ref* keepAlive) {
  for (auto& t : timers_) {
    if (!t->dead && t->target == target && t->key == key) {
      t->interval = std::max(0.0f, interval);
      return;
    }
  }
  auto timer = std::make_shared<Timer>();
  timer->fn = std::move(fn);
  timer->target = target;
  timer->key = key;
  timer->keepAlive = keepAlive;
  timer->interval = std::max(0.0f, interval);
  timer->delay = std::max(0.0f, delay);
  timer->repeat = repeat;
  timer->delayDone = delay <= 0;
  timer->firstUpdate = updateIndex_ + (framePending_ && !updating_ ? 2 : 1);
  timers_.push_back(std::move(timer));
  if (paused) pauseTarget(target);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  for (auto& t : timers_) {
    if (!t->dead && t->target == target && t->key == key) {
      t->dead = true;
      needsCompact_ = true;
    }
  }
  if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
    return !t->dead && t->target == target && t->key == key;
  });
}

void Scheduler::scheduleUpdate(Callback fn, const void* target, int priority, bool paused,
                               Ref* keepAlive) {
  for (auto& u : updates_) {
    if (!u->dead && u->target == target) {
      u->fn = std::make_shared<const Callback>(std::move(fn));
      u->priority = priority;
      return;
    }
  }
  auto entry = std::make_shared<UpdateEntry>();
  entry->fn = std::make_shared<const Callback>(std::move(fn));
  entry->target = target;
  entry->keepAlive = keepAlive;
  entry->priority = priority;
  entry->arrival = arrival_++;
  entry->firstUpdate = updateIndex_ + 1;
  // Keep the list ordered by priority, then by arrival.
  auto pos =
      std::upper_bound(updates_.begin(), updates_.end(), entry,
                       [](const auto& a, const auto& b) { return a->priority < b->priority; });
  updates_.insert(pos, std::move(entry));
  if (paused) pauseTarget(target);
}

void Scheduler::unscheduleUpdate(const void* target) {
  for (auto& u : updates_) {
    if (!u->dead && u->target == target) {
      u->dead = true;
      needsCompact_ = true;
    }
  }
  if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  for (auto& t : timers_) {
    if (t->target == target) t->dead = true;
  }
  for (auto& u : updates_) {
    if (u->target == target) u->dead = true;
  }
  needsCompact_ = true;
  pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target),
                       pausedTargets_.end());
  if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
  for (auto& t : timers_) t->dead = true;
  for (auto& u : updates_) u->dead = true;
  pausedTargets_.clear();
  needsCompact_ = true;
  if (!updating_) compact();
}

void Scheduler::pauseTarget(const void* target) {
  if (!isTargetPaused(target)) pausedTargets_.push_back(target);
}

void Scheduler::resumeTarget(const void* target) {
  pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target),
                       pausedTargets_.end());
}

bool Scheduler::isTargetPaused(const void* target) const {
  return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void Scheduler::performInEngineThread(std::function<void()> fn) {
  std::lock_guard lock(queueMutex_);
  queued_.push_back(std::move(fn));
}

void Scheduler::runQueuedFunctions() {
  std::vector<std::function<void()>> run;
  {
    std::lock_guard lock(queueMutex_);
    run.swap(queued_);
  }
  for (auto& fn : run) fn();
}

size_t Scheduler::timerCount() const {
  return std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; });
}

void Scheduler::compact() {
  if (!needsCompact_) return;
  std::erase_if(timers_, [](const auto& t) { return t->dead; });
  std::erase_if(updates_, [](const auto& u) { return u->dead; });
  needsCompact_ = false;
}

void Scheduler::beginFrame() {
  framePending_ = true;
}

void Scheduler::update(float dt) {
  framePending_ = false;
  ++updateIndex_;
  ++updating_;
  // Entries added while iterating are appended (timers) or inserted (updates); iterate over a
  // snapshot so that both are safe, and entries scheduled during this update wait for the next.
  // The snapshots reuse their storage from the last update; a nested update makes its own.
  std::vector<std::shared_ptr<UpdateEntry>> updates = std::move(updateSnapshot_);
  updates.assign(updates_.begin(), updates_.end());
  for (auto& u : updates) {
    if (u->dead || u->firstUpdate > updateIndex_ || isTargetPaused(u->target)) continue;
    KeepAlive hold(u->keepAlive);
    // The callback may replace or remove itself: hold on to this one. Copying the function
    // itself would allocate for most callbacks, every update.
    std::shared_ptr<const Callback> fn = u->fn;
    (*fn)(dt);
  }

  std::vector<std::shared_ptr<Timer>> timers = std::move(timerSnapshot_);
  timers.assign(timers_.begin(), timers_.end());
  for (auto& t : timers) {
    if (t->dead || t->firstUpdate > updateIndex_ || isTargetPaused(t->target)) continue;
    t->elapsed += dt;
    double due = t->delayDone ? t->interval : t->delay;
    if (t->elapsed + kTimeSlack < due) continue;
    float sinceLast = static_cast<float>(t->elapsed);
    t->elapsed = 0;
    t->delayDone = true;
    bool last = t->repeat != REPEAT_FOREVER && t->timesFired >= t->repeat;
    ++t->timesFired;
    if (last) {
      t->dead = true;
      needsCompact_ = true;
    }
    KeepAlive hold(t->keepAlive);
    // The snapshot keeps the timer, and so its callback, alive through the call.
    t->fn(sinceLast);
  }
  --updating_;
  if (!updating_) compact();
  // Entries removed in this update end here, after the compaction, as they always have.
  timers.clear();
  timerSnapshot_ = std::move(timers);
  updates.clear();
  updateSnapshot_ = std::move(updates);
}

}  // namespace fe
