/*
 * Builds actions that carry their settings from create and apply them in update, either to a node
 * held by the action or to the action's target. Settings for widgets go through a conversion that
 * gives null for a plain node, which turns the action into a no-op. The random delay instead picks
 * its length when it starts.
 */
#include "widgets/actions/QMInstantActions.h"

#include "engine/scene/Node.h"
#include "widgets/base/QMBase.h"
#include "widgets/utils/QMUtilsAudio.h"
#include "widgets/utils/QMUtilsRandom.h"

namespace {
// The fill step cannot fail, so it reports success to createWith in one place.
template <class T, class Fill>
T* make(Fill fill) {
  return fe::createWith<T>([&](T& a) {
    fill(a);
    return true;
  });
}
}  // namespace

QMActionShow* QMActionShow::create(fe::Node* node) {
  // The action holds a reference, so the node lives at least as long as the action.
  return make<QMActionShow>([&](QMActionShow& a) { a.node_ = node; });
}

void QMActionShow::update(float) {
  if (node_) node_->setVisible(true);
}

QMActionHide* QMActionHide::create(fe::Node* node) {
  return make<QMActionHide>([&](QMActionHide& a) { a.node_ = node; });
}

void QMActionHide::update(float) {
  if (node_) node_->setVisible(false);
}

QMActionSetZOrder* QMActionSetZOrder::create(int zOrder) {
  return make<QMActionSetZOrder>([&](QMActionSetZOrder& a) { a.zOrder_ = zOrder; });
}

void QMActionSetZOrder::update(float) {
  if (target_) target_->setLocalZOrder(zOrder_);
}

QMActionSetEnabled* QMActionSetEnabled::create(bool enabled, bool recursive) {
  return make<QMActionSetEnabled>([&](QMActionSetEnabled& a) {
    a.enabled_ = enabled;
    a.recursive_ = recursive;
  });
}

void QMActionSetEnabled::update(float) {
  if (QMBase* w = QMBase::convertToQMBase(target_)) w->setEnabled(enabled_, recursive_);
}

QMActionSetUserTag* QMActionSetUserTag::create(float tag) {
  return make<QMActionSetUserTag>([&](QMActionSetUserTag& a) { a.tag_ = tag; });
}

void QMActionSetUserTag::update(float) {
  if (QMBase* w = QMBase::convertToQMBase(target_)) w->setUserTag(tag_);
}

QMActionStopEffect* QMActionStopEffect::create(unsigned audioId) {
  return make<QMActionStopEffect>([&](QMActionStopEffect& a) { a.audioId_ = audioId; });
}

void QMActionStopEffect::update(float) {
  QMUtils::stopEffect(static_cast<int>(audioId_));
}

QMActionDelayTimeRandom* QMActionDelayTimeRandom::create(float minimum, float maximum) {
  return fe::createWith<QMActionDelayTimeRandom>([&](QMActionDelayTimeRandom& a) {
    a.minimum_ = minimum;
    a.maximum_ = maximum;
    return a.initWithDuration(a.draw());
  });
}

float QMActionDelayTimeRandom::draw() const {
  // For 1 to 1.5, n is 5000 and r runs from 0 to 4999, giving 1.0 to 1.4999. With maximum not
  // above minimum, the wait is just the minimum.
  int n = static_cast<int>((maximum_ - minimum_) * 10000);
  int r = n > 0 ? QMUtils::randomInt(n) : 0;
  return minimum_ + r / 10000.0f;
}

void QMActionDelayTimeRandom::startWithTarget(fe::Node* target) {
  // Replaces the length drawn in create, before the base class starts timing.
  duration_ = draw();
  fe::DelayTime::startWithTarget(target);
}
