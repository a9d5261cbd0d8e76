/*
 * Runs other actions as one: in order, side by side, repeated, or on a node of their own. For the
 * first three, step() and update() both lead to advance(), which takes the seconds since the
 * start, so they work alike whether stepped directly or driven by an enclosing action or easing.
 * advance() updates the children, ends those whose time is up and, in sequences and repeats,
 * starts what follows. A child's callback may stop the whole composite, which clears `target_`;
 * the loops therefore test it. The targeted action has no clock of its own and forwards to its
 * child.
 */
#include "engine/actions/Composite.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace fe {

namespace {

// Very short rounds must not hold up a frame.
constexpr unsigned kMaxRoundsPerUpdate = 10000;

// Nulls are dropped, so positions here can differ from those in the list passed in.
std::vector<RefPtr<FiniteTimeAction>> retained(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<RefPtr<FiniteTimeAction>> out;
  for (FiniteTimeAction* a : actions) {
    if (a) out.emplace_back(a);
  }
  return out;
}

// Running state such as target and elapsed time lives in the action itself, so a copied composite
// needs copied children.
template <class T>
std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<T>>& actions) {
  std::vector<FiniteTimeAction*> out;
  for (const auto& a : actions) out.push_back(a->clone());
  return out;
}

// The reversed actions, or an empty list when one of them cannot be reversed.
template <class T>
std::vector<FiniteTimeAction*> reversals(const std::vector<RefPtr<T>>& actions) {
  std::vector<FiniteTimeAction*> out;
  for (const auto& a : actions) {
    FiniteTimeAction* r = a->reverse();
    if (!r) return {};
    out.push_back(r);
  }
  return out;
}

double clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

}  // namespace

DelayTime* DelayTime::create(float duration) {
  return createWith<DelayTime>([&](DelayTime& a) { return a.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const {
  return create(duration_);
}

// A wait has nothing to undo, but returning null here would make every sequence that contains one
// irreversible.
DelayTime* DelayTime::reverse() const {
  return create(duration_);
}

void CompositeAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_ = false;
}

// Unlike ActionInterval::step, this passes on seconds without limiting them to the duration, so
// time beyond one child's end can carry over into the next.
void CompositeAction::step(float dt) {
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  advance(elapsed_);
}

void CompositeAction::update(float t) {
  if (t == 1) {
    // The end is the end, whatever durations the children chose meanwhile.
    advance(std::numeric_limits<double>::infinity());
  } else if (t > 1) {
    // Eased time beyond the end holds just before it: what comes last happens at the end.
    advance(std::max(0.0, duration_ - 2 * slack()));
  } else {
    // A fraction of 0.25 over 4 s means second 1. An easing that dips below 0 gives a negative
    // time, which the children's clamping turns into 0.
    advance(double(t) * duration_);
  }
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return createWithActions(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
  return createWith<Sequence>([&](Sequence& s) { return s.initWithActions(actions); });
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  actions_ = retained(actions);
  // An endless step may only come last: move, forever, fade is cut to move, forever.
  for (size_t i = 0; i + 1 < actions_.size(); ++i) {
    if (actions_[i]->isEndless()) {
      FE_LOGW("actions", "a sequence step after an endless one never runs; dropped");
      actions_.resize(i + 1);
      break;
    }
  }
  recomputeDuration();
  return initWithDuration(duration_);
}

void Sequence::recomputeDuration() {
  double total = 0;
  for (const auto& a : actions_) {
    // An endless last step counts as nothing, so the duration is the time until it begins.
    if (!a->isEndless()) total += a->getDuration();
  }
  duration_ = static_cast<float>(total);
}

Sequence* Sequence::clone() const {
  return createWithActions(clones(actions_));
}

Sequence* Sequence::reverse() const {
  auto list = reversals(actions_);
  // A failed reversal also gives an empty list. Comparing sizes tells it from an empty sequence,
  // which reverses to another empty one.
  if (list.size() != actions_.size()) return nullptr;
  // Undoing A then B means undoing B first.
  std::reverse(list.begin(), list.end());
  return createWithActions(list);
}

bool Sequence::isEndless() const {
  return !actions_.empty() && actions_.back()->isEndless();
}

void Sequence::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  current_ = 0;
  currentStart_ = 0;
  currentDone_ = false;
  inTail_ = false;
  // Only the first step starts now. The others start when their turn comes, so what they read from
  // the node then includes the effect of the steps before them.
  if (!actions_.empty()) actions_[0]->startWithTarget(target);
  recomputeDuration();
}

void Sequence::stop() {
  // At most one step is running: earlier ones were stopped at the handover and later ones have not
  // started.
  if (current_ < actions_.size() && actions_[current_]->getTarget()) actions_[current_]->stop();
  CompositeAction::stop();
}

void Sequence::step(float dt) {
  // In the endless tail the frame time goes straight to the last step, and the sequence's own
  // clock stands still.
  if (inTail_) {
    actions_.back()->step(dt);
    return;
  }
  CompositeAction::step(dt);
}

// Passes through as many steps as the time covers. With steps of 0.5 s and 1 s, advance(0.75)
// finishes the first with update(1), starts the second and updates it at 0.25.
void Sequence::advance(double time) {
  if (actions_.empty()) {
    finished_ = true;
    return;
  }
  while (target_) {
    FiniteTimeAction* a = actions_[current_].get();
    if (a->isEndless()) {
      // It counts its own time from here: its first step is now, at its time 0.
      if (!inTail_) {
        inTail_ = true;
        a->step(0);
      }
      return;
    }
    double d = a->getDuration();
    double end = currentStart_ + d;
    bool last = current_ + 1 == actions_.size();
    if (time + slack() < end) {
      // `current_` never moves back. When eased time falls before this step's start, the clamp
      // holds the step at 0 and the earlier ones stay finished. The check on `d` avoids dividing
      // by zero for an instant step.
      if (d > 0) a->update(static_cast<float>(clamp01((time - currentStart_) / d)));
      currentDone_ = false;
      finished_ = false;
      return;
    }
    // An instant last step runs once, also when eased time comes back.
    if (!currentDone_) {
      currentDone_ = true;
      a->update(1);
      if (!target_) return;  // a callback stopped the sequence
    }
    // The last step keeps its target here, so eased time that comes back can still move it; stop()
    // ends it.
    if (last) {
      finished_ = true;
      return;
    }
    a->stop();
    ++current_;
    // The next step starts at the planned end, not at `time`, so a late frame does not lengthen
    // the sequence.
    currentStart_ = end;
    currentDone_ = false;
    actions_[current_]->startWithTarget(target_);
    recomputeDuration();  // a step may choose its duration when it starts
  }
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return createWithActions(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
  return createWith<Spawn>([&](Spawn& s) { return s.initWithActions(actions); });
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  actions_ = retained(actions);
  float longest = 0;
  for (const auto& a : actions_) {
    if (a->isEndless()) FE_LOGW("actions", "an endless action does not run inside a spawn");
    longest = std::max(longest, a->getDuration());
  }
  return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
  return createWithActions(clones(actions_));
}

Spawn* Spawn::reverse() const {
  auto list = reversals(actions_);
  if (list.size() != actions_.size()) return nullptr;
  return createWithActions(list);
}

void Spawn::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  done_.assign(actions_.size(), false);
  float longest = 0;
  for (const auto& a : actions_) {
    a->startWithTarget(target);
    longest = std::max(longest, a->getDuration());
  }
  // Taken after the children have started, since each may settle its duration then. The longest
  // one decides.
  duration_ = longest;
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (!done_[i] && actions_[i]->getTarget()) actions_[i]->stop();
  }
  CompositeAction::stop();
}

// Each child measures from the spawn's start. With children of 1 s and 2 s, advance(1.5) gives the
// first update(1) and stops it, and the second gets 0.75. A finished child is skipped from then
// on, even if eased time comes back.
void Spawn::advance(double time) {
  bool all = true;
  for (size_t i = 0; i < actions_.size() && target_; ++i) {
    if (done_[i]) continue;
    FiniteTimeAction* a = actions_[i].get();
    double d = a->getDuration();
    if (time + slack() >= d) {
      done_[i] = true;
      a->update(1);
      if (target_) a->stop();
    } else {
      a->update(static_cast<float>(clamp01(time / d)));
      all = false;
    }
  }
  finished_ = all;
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return createWith<Repeat>([&](Repeat& r) { return r.initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
  if (!action) return false;
  if (action->isEndless()) FE_LOGW("actions", "repeating an endless action runs it once");
  inner_ = action;
  times_ = times;
  // For an endless repeat the duration is that of a single round.
  return initWithDuration(endless_ ? action->getDuration() : action->getDuration() * times);
}

Repeat* Repeat::clone() const {
  return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
  FiniteTimeAction* r = inner_->reverse();
  return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  rounds_ = 0;
  roundStart_ = 0;
  inner_->startWithTarget(target);
  if (!endless_) duration_ = inner_->getDuration() * times_;
}

void Repeat::stop() {
  // After the last round the inner action is already stopped and has no target, so it is not
  // stopped twice.
  if (inner_->getTarget()) inner_->stop();
  CompositeAction::stop();
}

// Finishes as many rounds as the time covers. With rounds of 0.5 s, advance(0.75) from the start
// ends the first and updates the second at 0.5.
void Repeat::advance(double time) {
  // Also covers zero repetitions, which finish without a single update of the inner action.
  if (!endless_ && rounds_ >= times_) {
    finished_ = true;
    return;
  }
  unsigned roundsNow = 0;
  while (target_) {
    double d = inner_->getDuration();
    double end = roundStart_ + d;
    if (time + slack() < end) {
      if (d > 0) inner_->update(static_cast<float>(clamp01((time - roundStart_) / d)));
      return;
    }
    // An endless round of no length would never move `end` past `time`, so it runs once per call.
    // At the general limit `roundStart_` stays behind, and later calls catch up on the rounds
    // still due.
    if (roundsNow >= kMaxRoundsPerUpdate || (endless_ && d <= 0 && roundsNow > 0)) return;
    inner_->update(1);
    if (!target_) return;  // a callback stopped the repeat
    inner_->stop();
    ++rounds_;
    ++roundsNow;
    if (!endless_ && rounds_ >= times_) {
      finished_ = true;
      return;
    }
    // Counting from the planned end carries leftover time into the next round and prevents drift.
    roundStart_ = end;
    // A new round starts where the last one ended, in the same update.
    inner_->startWithTarget(target_);
    // Time used so far plus the remaining rounds at the newest length: with 3 rounds, a first of 1
    // s and a second that chooses 2 s, the total becomes 1 + 2 * 2 = 5.
    if (!endless_)
      duration_ = static_cast<float>(roundStart_ + inner_->getDuration() * (times_ - rounds_));
  }
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  return createWith<RepeatForever>([&](RepeatForever& r) {
    // Must be set before initWithAction, which reads it. The 0 passed as the count is then never
    // consulted.
    r.endless_ = true;
    return r.initWithAction(action, 0);
  });
}

RepeatForever* RepeatForever::clone() const {
  return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
  FiniteTimeAction* r = inner_->reverse();
  return r ? create(r) : nullptr;
}

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
  return createWith<TargetedAction>([&](TargetedAction& a) {
    if (!target || !action) return false;
    a.forced_ = target;
    a.action_ = action;
    return a.initWithDuration(action->getDuration());
  });
}

TargetedAction::~TargetedAction() = default;

TargetedAction* TargetedAction::clone() const {
  return create(forced_, action_->clone());
}

TargetedAction* TargetedAction::reverse() const {
  FiniteTimeAction* r = action_->reverse();
  return r ? create(forced_, r) : nullptr;
}

void TargetedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The wrapper records the target it was started on, while the child works on the forced one.
  // Enclosing code can thus stop the wrapper like any other action.
  action_->startWithTarget(forced_);
}

void TargetedAction::stop() {
  if (action_->getTarget()) action_->stop();
  ActionInterval::stop();
}

void TargetedAction::step(float dt) {
  // This reference keeps the node alive until the step returns, even if a callback drops the
  // others.
  RefPtr<Node> hold(forced_);
  // The wrapper's own elapsed time does not advance; the child keeps the time.
  action_->step(dt);
}

void TargetedAction::update(float t) {
  RefPtr<Node> hold(forced_);
  // Taken when an enclosing action or easing drives this one by fraction instead of by frame time.
  action_->update(t);
}

bool TargetedAction::isDone() const {
  // Asks the child, because step() leaves the wrapper's own clock untouched.
  return action_->isDone();
}

}  // namespace fe
