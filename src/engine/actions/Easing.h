#pragma once

#include <vector>

#include "engine/core/Types.h"

namespace fe {

// The curves that eased actions and timeline keyframes follow. The numbers from Linear to
// BounceInOut are the tween types that scene files carry in their keyframes; keep them.
enum class TweenType : int {
  Custom = -1,  // a cubic curve through the keyframe's own control points
  Linear = 0,
  SineIn = 1,
  SineOut,
  SineInOut,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  QuartIn,
  QuartOut,
  QuartInOut,
  QuintIn,
  QuintOut,
  QuintInOut,
  ExpoIn,
  ExpoOut,
  ExpoInOut,
  CircIn,
  CircOut,
  CircInOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
  BackIn,
  BackOut,
  BackInOut,
  BounceIn,
  BounceOut,
  BounceInOut = 30,
  // Powers of t with the rate as exponent; used by code only, never by scene files.
  RateIn = 100,
  RateOut,
  RateInOut,
};

// An easing curve: maps normalised time to eased progress. Every curve gives exactly 0 at 0 and
// exactly 1 at 1, so eased actions land on their targets; back and elastic curves overshoot
// in between.
struct Easing {
  TweenType type = TweenType::Linear;
  // The rate of the rate curves and the period of the elastic ones (0: 0.3, or 0.45 in-out).
  float param = 0;
  // Custom curves: the control points of a cubic from (0, 0) to (1, 1), as x = time and
  // y = progress. Four points are the whole curve, two are the inner control points.
  std::vector<Vec2> points;

  Easing() = default;
  Easing(TweenType t, float p = 0) : type(t), param(p) {}

  float operator()(float t) const;
  // The curve that plays this one backwards in time: in and out swap, in-out stays.
  Easing reversed() const;
};

// The eased value of `t` for `type` with the default parameters.
float tween(TweenType type, float t);

}  // namespace fe
