#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace fe {

// Waits.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
};

// The base of actions made of other actions. They follow their own clock in seconds, so that
// children end and start on exact frames however long the whole is; eased from outside, they
// follow the eased time instead.
class CompositeAction : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;
  bool isDone() const override { return finished_; }

 protected:
  // Brings the children to `time` seconds after the start.
  virtual void advance(double time) = 0;
  // Slack for comparing a time with a child's end: eased times come through a float.
  double slack() const { return kActionTimeSlack + duration_ * 2e-7; }
  bool finished_ = false;
};

// Runs its actions one after the other. Where one ends the next starts, in the same update:
// instant actions between two timed ones run in the update where the first ends, and a sequence
// of instant actions runs whole in one update. A repeat-forever may be the last step.
class Sequence : public CompositeAction {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  template <class... More>
  static Sequence* create(FiniteTimeAction* first, More*... more) {
    return createWithActions({first, more...});
  }
  // Null entries are skipped.
  static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

  Sequence* clone() const override;
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isEndless() const override;
  const std::vector<RefPtr<FiniteTimeAction>>& getActions() const { return actions_; }

 protected:
  void advance(double time) override;

 private:
  void recomputeDuration();

  std::vector<RefPtr<FiniteTimeAction>> actions_;
  size_t current_ = 0;        // the child that runs now
  double currentStart_ = 0;   // when it started, in seconds
  bool currentDone_ = false;  // it has had its last update
  bool inTail_ = false;       // the endless last step runs on its own steps
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public CompositeAction {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  template <class... More>
  static Spawn* create(FiniteTimeAction* first, More*... more) {
    return createWithActions({first, more...});
  }
  // Null entries are skipped.
  static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

  Spawn* clone() const override;
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;

 protected:
  void advance(double time) override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> done_;
};

// Runs an action `times` times. Each round reads the action's duration again, as an action may
// choose a new one whenever it starts. Rounds of zero length all run in one update.
class Repeat : public CompositeAction {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool initWithAction(FiniteTimeAction* action, unsigned times);

  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 protected:
  void advance(double time) override;

  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned rounds_ = 0;
  double roundStart_ = 0;
  bool endless_ = false;
};

// Runs an action again and again until stopped. A round of zero length runs once an update.
class RepeatForever : public Repeat {
 public:
  static RepeatForever* create(FiniteTimeAction* action);

  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  bool isDone() const override { return false; }
  bool isEndless() const override { return true; }
};

// Runs an action on another node than the one it is run on; that node is kept alive meanwhile.
class TargetedAction : public ActionInterval {
 public:
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  ~TargetedAction() override;

  TargetedAction* clone() const override;
  TargetedAction* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float t) override;
  bool isDone() const override;
  bool isEndless() const override { return action_->isEndless(); }
  Node* getForcedTarget() const { return forced_.get(); }

 private:
  RefPtr<Node> forced_;
  RefPtr<FiniteTimeAction> action_;
};

}  // namespace fe
