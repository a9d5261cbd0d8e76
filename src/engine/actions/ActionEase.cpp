/*
 * Bends the time of an inner action. The wrapper alone keeps the clock: its inherited step()
 * computes linear time, update() sends that through the curve, and the inner action is driven by
 * update() without being stepped itself.
 */
#include "engine/actions/ActionEase.h"

namespace fe {

ActionEase* ActionEase::create(ActionInterval* action, const Easing& easing) {
  return createWith<ActionEase>([&](ActionEase& a) {
    if (!action) return false;
    a.inner_ = action;
    a.easing_ = easing;
    return a.initWithDuration(action->getDuration());
  });
}

ActionEase::~ActionEase() = default;

ActionEase* ActionEase::clone() const {
  return create(inner_->clone(), easing_);
}

ActionEase* ActionEase::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r, easing_.reversed()) : nullptr;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
  // Read again after the start, because an inner action may settle its duration only then.
  duration_ = inner_->getDuration();
}

void ActionEase::stop() {
  if (inner_->getTarget()) inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  inner_->update(easing_(t));
}

}  // namespace fe
