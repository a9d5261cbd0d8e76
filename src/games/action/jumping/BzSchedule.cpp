/*
 * Steps a list of schedules on a clock that advances only while unpaused. The manager holds one
 * reference to a schedule from adding it until the list is reset. Stopping a schedule merely flags
 * it, so it stays in the list and update skips it.
 */
#include "games/action/jumping/BzSchedule.h"

#include "engine/scene/Node.h"

BzSchedule* BzSchedule::create(const BzScheduleControl& control) {
  auto* s = new BzSchedule();
  s->control_ = control;
  s->autorelease();
  return s;
}

BzScheduleManager::BzScheduleManager() {
  resetSchedulList();
}

BzScheduleManager::~BzScheduleManager() {
  resetSchedulList();
}

void BzScheduleManager::resetSchedulList() {
  std::vector<BzSchedule*> old;
  // The list is emptied before the releases, so a destructor run by them would not find
  // half-released entries in it.
  old.swap(schedules_);
  for (BzSchedule* s : old) s->release();
  pause_ = true;
  accutime_ = 0;
}

void BzScheduleManager::addBzSchedule(BzSchedule* schedule) {
  if (!schedule) return;
  schedule->retain();
  schedules_.push_back(schedule);
}

BzSchedule* BzScheduleManager::getScheduleByNode(fe::Node* node) {
  for (BzSchedule* s : schedules_) {
    if (s->getScheduleControl().node == node) return s;
  }
  return nullptr;
}

void BzScheduleManager::setScheduleEndByNode(fe::Node* node) {
  BzSchedule* s = getScheduleByNode(node);
  if (!s) return;
  s->getScheduleControl().stopped = true;
  s->getScheduleControl().startTime = accutime_;
}

void BzScheduleManager::update(float dt) {
  if (pause_) return;
  accutime_ += dt;
  for (size_t i = 0; i < schedules_.size(); ++i) {
    // Callbacks may add schedules (the vector may move) but never remove them.
    fe::RefPtr<BzSchedule> keep(schedules_[i]);
    if (schedules_[i]->getScheduleControl().stopped) continue;
    const BzScheduleControl& c0 = schedules_[i]->getScheduleControl();
    // Each delay counts from the previous point. Start 10 with delays 1, 2, 0.5 and 1 gives points
    // at 11, 13, 13.5 and 14.5.
    const float t = c0.startTime;
    const float p1 = t + c0.beginDelay;
    const float p2 = p1 + c0.midDelay;
    const float p3 = p2 + c0.lateDelay;
    const float p4 = p3 + c0.endDelay;
    fe::Node* node = c0.node;
    const fe::Vec2 velocity = c0.velocity;
    auto ctl = [&]() -> BzScheduleControl& { return keep->getScheduleControl(); };

    if (node && !ctl().hold) node->setPosition(node->getPosition() + velocity);
    if (accutime_ > p1) {
      // Later cycles begin without this delay; p1 to p4 are already computed, so the current cycle
      // keeps its timing.
      ctl().beginDelay = 0;
      if (!ctl().beginDone) {
        if (ctl().onBegin) {
          // The function is copied before the call because a callback may replace the control
          // block, which would destroy the function while it runs.
          auto f = ctl().onBegin;
          f(node);
        }
        ctl().beginDone = true;
      }
    }
    if (accutime_ > p2 && !ctl().midDone && !ctl().stopped) {
      if (ctl().onMid) {
        auto f = ctl().onMid;
        f(node);
      } else if (ctl().onMidById) {
        auto f = ctl().onMidById;
        f(ctl().id);
      }
      ctl().midDone = true;
    }
    // No done flag here: onLate runs on every update past p3 until the cycle restarts, unless hold
    // is set.
    if (accutime_ > p3 && !ctl().hold && !ctl().stopped) {
      if (ctl().onLate) {
        auto f = ctl().onLate;
        f(node);
      }
    }
    if (accutime_ >= p4 && !ctl().stopped) {
      if (ctl().onEnd) {
        auto f = ctl().onEnd;
        f(node);
      } else if (ctl().onEndById) {
        auto f = ctl().onEndById;
        f(ctl().id);
      }
      ctl().beginDone = false;
      ctl().midDone = false;
      ctl().hold = false;
      // The next cycle counts from the current clock, not from p4, so any overshoot is not carried
      // over.
      ctl().startTime = accutime_;
    }
  }
}
