#include "engine/actions/FadeActions.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace fe {

bool FadeTo::initFade(float duration, uint8_t opacity) {
  to_ = opacity;
  return initWithDuration(duration);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return createWith<FadeTo>([&](FadeTo& a) { return a.initFade(duration, opacity); });
}

FadeTo* FadeTo::clone() const {
  return create(duration_, to_);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  if (t >= 1) {
    target_->setOpacity(to_);
  } else {
    // Between the ends the opacity is truncated to a whole value.
    float v = from_ + (to_ - from_) * std::max(0.0f, t);
    target_->setOpacity(static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)));
  }
}

FadeIn* FadeIn::create(float duration) {
  return createWith<FadeIn>([&](FadeIn& a) { return a.initFade(duration, 255); });
}

FadeIn* FadeIn::clone() const {
  return create(duration_);
}

FadeTo* FadeIn::reverse() const {
  return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
  return createWith<FadeOut>([&](FadeOut& a) { return a.initFade(duration, 0); });
}

FadeOut* FadeOut::clone() const {
  return create(duration_);
}

FadeTo* FadeOut::reverse() const {
  return FadeIn::create(duration_);
}

bool ProgressFromTo::initProgress(float duration, float from, float to) {
  from_ = from;
  to_ = to;
  return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
  return createWith<ProgressFromTo>(
      [&](ProgressFromTo& a) { return a.initProgress(duration, fromPercent, toPercent); });
}

ProgressFromTo* ProgressFromTo::clone() const {
  return create(duration_, from_, to_);
}

ProgressFromTo* ProgressFromTo::reverse() const {
  return create(duration_, to_, from_);
}

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  progress_ = dynamic_cast<ProgressTarget*>(target);
}

void ProgressFromTo::update(float t) {
  if (!target_ || !progress_) return;
  progress_->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float percent) {
  return createWith<ProgressTo>(
      [&](ProgressTo& a) { return a.initProgress(duration, 0, percent); });
}

ProgressTo* ProgressTo::clone() const {
  return create(duration_, to_);
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  if (progress_) from_ = progress_->getPercentage();
}

}  // namespace fe
