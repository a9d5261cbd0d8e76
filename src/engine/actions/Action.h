#pragma once

#include "engine/core/Ref.h"

namespace fe {

class Node;

// The base of everything that changes a node over time.
//
// Running an action starts it at once (it counts as running) but changes nothing until the next
// update, whose first step is at time 0. Every action ends exactly on its target values, and can
// be run again.
class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // A fresh copy, not running.
  virtual Action* clone() const = 0;
  // The action that undoes this one, where one exists; null otherwise.
  virtual Action* reverse() const { return nullptr; }

  virtual bool isDone() const;
  // Whether the action never ends by itself (repeat-forever, or a sequence that ends in one).
  virtual bool isEndless() const { return false; }
  virtual void startWithTarget(Node* target);
  // Called when the action ends or is stopped; the target is forgotten.
  virtual void stop();
  // Advances by `dt` seconds of game time.
  virtual void step(float dt);
  // Applies the action at normalised time `t` (0 to 1, beyond for some easings).
  virtual void update(float t) {}

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTarget(Node* target) { target_ = target; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = INVALID_TAG;
};

// An action with a duration.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float d) { duration_ = d; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return nullptr; }

 protected:
  float duration_ = 0;
};

// Accumulated frame times are compared with this slack, in seconds, so that 60 steps of 1/60
// make one second.
inline constexpr double kActionTimeSlack = 1e-6;

// An action that runs over time: elapsed time advances with each step, from 0 on the first.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  double getElapsed() const { return elapsed_; }
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override { return nullptr; }

 protected:
  double elapsed_ = 0;
  bool firstTick_ = true;
};

// An action that happens in one step.
class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override { return nullptr; }

 protected:
  bool done_ = false;
};

}  // namespace fe
