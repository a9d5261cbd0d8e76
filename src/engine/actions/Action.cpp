/*
 * Keeps the time of single actions: an interval turns accumulated frame times into a fraction for
 * update(), while an instant goes straight to 1. Starting an action resets that state, so the same
 * object can run again.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace fe {

bool Action::isDone() const {
  return true;
}

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

void Action::step(float) {}

bool ActionInterval::initWithDuration(float duration) {
  duration_ = std::max(0.0f, duration);
  elapsed_ = 0;
  firstTick_ = true;
  return true;
}

bool ActionInterval::isDone() const {
  return !firstTick_ && elapsed_ + kActionTimeSlack >= duration_;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

void ActionInterval::step(float dt) {
  // The first step ignores `dt`: a 1 s action stepped by 0.5 gets t = 0, 0.5, 1.
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  float t = 1;
  // A zero duration keeps t at 1 and is never divided by.
  if (duration_ > 0 && elapsed_ + kActionTimeSlack < duration_) {
    t = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
  }
  update(t);
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  done_ = true;
  update(1);
}

}  // namespace fe
