/*
 * Animates a node's scale and rotation by blending from values read at the start of a run to end
 * values fixed at the same moment. startWithTarget has to run before update, as it fills the
 * start, turn and end fields that update reads. The relative actions let the absolute ones do this
 * first, then overwrite the end and the turn, and so share their update. The values given at
 * creation are left alone by a run, so clone can build a fresh action from them.
 */
#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace fe {

namespace {

float lerp(float a, float b, float t) {
  // From 1 on this returns b itself, because a + (b - a) * t can miss it by a rounding error.
  return t >= 1 ? b : a + (b - a) * t;
}

// The turn from `from` to `to`: whole turns of the start are ignored, and the turn is shortened
// by one full turn when that makes it shorter.
float shortTurn(float from, float to) {
  // From 350 to 10, by is -340 and becomes 20; from 730 to 90, fmod leaves 10 and the turn is 80.
  // A half turn of exactly 180 keeps its sign.
  float by = to - std::fmod(from, 360.0f);
  if (by > 180) by -= 360;
  if (by < -180) by += 360;
  return by;
}

}  // namespace

bool ScaleTo::initScale(float duration, float x, float y) {
  x_ = x;
  y_ = y;
  return initWithDuration(duration);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createWith<ScaleTo>([&](ScaleTo& a) { return a.initScale(duration, scaleX, scaleY); });
}

ScaleTo* ScaleTo::clone() const {
  return create(duration_, x_, y_);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  endX_ = x_;
  endY_ = y_;
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(lerp(startX_, endX_, t));
  target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return createWith<ScaleBy>([&](ScaleBy& a) { return a.initScale(duration, factorX, factorY); });
}

ScaleBy* ScaleBy::clone() const {
  return create(duration_, x_, y_);
}

ScaleBy* ScaleBy::reverse() const {
  return create(duration_, 1 / x_, 1 / y_);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * x_;
  endY_ = startY_ * y_;
}

bool RotateTo::initRotate(float duration, float x, float y) {
  x_ = x;
  y_ = y;
  return initWithDuration(duration);
}

RotateTo* RotateTo::create(float duration, float angleX, float angleY) {
  return createWith<RotateTo>([&](RotateTo& a) { return a.initRotate(duration, angleX, angleY); });
}

RotateTo* RotateTo::clone() const {
  return create(duration_, x_, y_);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getRotationSkewX();
  startY_ = target->getRotationSkewY();
  endX_ = x_;
  endY_ = y_;
  byX_ = shortTurn(startX_, endX_);
  byY_ = shortTurn(startY_, endY_);
}

void RotateTo::apply(float x, float y) {
  if (x == y) {
    target_->setRotation(x);
  } else {
    target_->setRotationSkewX(x);
    target_->setRotationSkewY(y);
  }
}

void RotateTo::update(float t) {
  if (!target_) return;
  if (t >= 1) {
    // Going from 350 to 10 the steps run up towards 370, so the given 10 is set here rather than
    // start plus turn.
    apply(endX_, endY_);
  } else {
    apply(startX_ + byX_ * t, startY_ + byY_ * t);
  }
}

RotateBy* RotateBy::create(float duration, float angleX, float angleY) {
  return createWith<RotateBy>([&](RotateBy& a) { return a.initRotate(duration, angleX, angleY); });
}

RotateBy* RotateBy::clone() const {
  return create(duration_, x_, y_);
}

RotateBy* RotateBy::reverse() const {
  return create(duration_, -x_, -y_);
}

void RotateBy::startWithTarget(Node* target) {
  RotateTo::startWithTarget(target);
  // Replaces the shortened turn of the base, so that from 90 a turn by 720 spins twice and ends on
  // 810.
  byX_ = x_;
  byY_ = y_;
  endX_ = startX_ + x_;
  endY_ = startY_ + y_;
}

}  // namespace fe
