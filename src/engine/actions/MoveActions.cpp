#include "engine/actions/MoveActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace fe {

namespace {

Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return t >= 1 ? b : a + (b - a) * t;
}

}  // namespace

void PathAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
  drift_ = Vec2();
  onStart();
}

void PathAction::update(float t) {
  if (!target_) return;
  drift_ += target_->getPosition() - previous_;
  Vec2 p = pathAt(t) + drift_;
  target_->setPosition(p);
  previous_ = p;
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return createWith<MoveBy>([&](MoveBy& a) {
    a.delta_ = delta;
    return a.initWithDuration(duration);
  });
}

MoveBy* MoveBy::clone() const {
  return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
  return create(duration_, -delta_);
}

Vec2 MoveBy::pathAt(float t) const {
  return lerp(start_, end_, t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return createWith<MoveTo>([&](MoveTo& a) {
    a.position_ = position;
    return a.initWithDuration(duration);
  });
}

MoveTo* MoveTo::clone() const {
  return create(duration_, position_);
}

bool JumpBy::initJump(float duration, const Vec2& delta, float height, int jumps) {
  delta_ = delta;
  height_ = height;
  jumps_ = std::max(1, jumps);
  return initWithDuration(duration);
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return createWith<JumpBy>([&](JumpBy& a) { return a.initJump(duration, delta, height, jumps); });
}

JumpBy* JumpBy::clone() const {
  return create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
  return create(duration_, -delta_, height_, jumps_);
}

Vec2 JumpBy::pathAt(float t) const {
  if (t >= 1) return end_;
  // Each hop is a parabola over its share of the time.
  float hop = std::fmod(t * jumps_, 1.0f);
  float lift = height_ * 4 * hop * (1 - hop);
  return start_ + (end_ - start_) * t + Vec2(0, lift);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  return createWith<JumpTo>(
      [&](JumpTo& a) { return a.initJump(duration, position, height, jumps); });
}

JumpTo* JumpTo::clone() const {
  return create(duration_, delta_, height_, jumps_);
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return createWith<BezierBy>([&](BezierBy& a) {
    a.config_ = config;
    return a.initWithDuration(duration);
  });
}

BezierBy* BezierBy::clone() const {
  return create(duration_, config_);
}

BezierBy* BezierBy::reverse() const {
  const Vec2 end = config_.endPosition;
  return create(duration_, {config_.controlPoint_2 - end, config_.controlPoint_1 - end, -end});
}

void BezierBy::onStart() {
  c1_ = start_ + config_.controlPoint_1;
  c2_ = start_ + config_.controlPoint_2;
  end_ = start_ + config_.endPosition;
}

Vec2 BezierBy::pathAt(float t) const {
  if (t >= 1) return end_;
  float u = 1 - t;
  return start_ * (u * u * u) + c1_ * (3 * u * u * t) + c2_ * (3 * u * t * t) + end_ * (t * t * t);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  return createWith<BezierTo>([&](BezierTo& a) {
    a.config_ = config;
    return a.initWithDuration(duration);
  });
}

BezierTo* BezierTo::clone() const {
  return create(duration_, config_);
}

void BezierTo::onStart() {
  c1_ = config_.controlPoint_1;
  c2_ = config_.controlPoint_2;
  end_ = config_.endPosition;
}

}  // namespace fe
