#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fe {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// In-out from an "in" curve: the first half runs it, the second half mirrors it.
template <class In>
float inOut(float t, In in) {
  return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

float elasticIn(float t, float period) {
  float s = period / 4;
  t -= 1;
  return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float backIn(float t, float overshoot) {
  return t * t * ((overshoot + 1) * t - overshoot);
}

float cubic(float a, float b, float c, float d, float u) {
  float v = 1 - u;
  return v * v * v * a + 3 * v * v * u * b + 3 * v * u * u * c + u * u * u * d;
}

// Custom curves are parametric; find the parameter whose x is the time by bisection, which is
// robust for any curve whose x grows with its parameter.
float customCurve(const std::vector<Vec2>& points, float t) {
  Vec2 p0(0, 0), p1, p2, p3(1, 1);
  if (points.size() >= 4) {
    p0 = points[0], p1 = points[1], p2 = points[2], p3 = points[3];
  } else if (points.size() >= 2) {
    p1 = points[0], p2 = points[1];
  } else {
    return t;
  }
  float lo = 0, hi = 1;
  for (int i = 0; i < 30; ++i) {
    float mid = (lo + hi) / 2;
    if (cubic(p0.x, p1.x, p2.x, p3.x, mid) < t) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return cubic(p0.y, p1.y, p2.y, p3.y, (lo + hi) / 2);
}

float power(float t, float exponent) {
  return std::pow(t, exponent);
}

}  // namespace

float Easing::operator()(float t) const {
  // The ends are exact for every curve: game code compares finished values with ==.
  if (t == 0) return 0;
  if (t == 1) return 1;
  float rate = param > 0 ? param : 1;
  float period = param > 0 ? param : kElasticPeriod;
  switch (type) {
    case TweenType::Custom:
      return customCurve(points, t);
    case TweenType::Linear:
      return t;
    case TweenType::SineIn:
      return 1 - std::cos(t * kPi / 2);
    case TweenType::SineOut:
      return std::sin(t * kPi / 2);
    case TweenType::SineInOut:
      return -0.5f * (std::cos(kPi * t) - 1);
    case TweenType::QuadIn:
      return t * t;
    case TweenType::QuadOut:
      return 1 - (1 - t) * (1 - t);
    case TweenType::QuadInOut:
      return inOut(t, [](float x) { return x * x; });
    case TweenType::CubicIn:
      return t * t * t;
    case TweenType::CubicOut:
      return 1 - power(1 - t, 3);
    case TweenType::CubicInOut:
      return inOut(t, [](float x) { return x * x * x; });
    case TweenType::QuartIn:
      return power(t, 4);
    case TweenType::QuartOut:
      return 1 - power(1 - t, 4);
    case TweenType::QuartInOut:
      return inOut(t, [](float x) { return power(x, 4); });
    case TweenType::QuintIn:
      return power(t, 5);
    case TweenType::QuintOut:
      return 1 - power(1 - t, 5);
    case TweenType::QuintInOut:
      return inOut(t, [](float x) { return power(x, 5); });
    case TweenType::ExpoIn:
      return std::pow(2.0f, 10 * (t - 1));
    case TweenType::ExpoOut:
      return 1 - std::pow(2.0f, -10 * t);
    case TweenType::ExpoInOut:
      return inOut(t, [](float x) { return x == 0 ? 0 : std::pow(2.0f, 10 * (x - 1)); });
    case TweenType::CircIn:
      return 1 - std::sqrt(1 - t * t);
    case TweenType::CircOut:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case TweenType::CircInOut:
      return inOut(t, [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); });
    case TweenType::ElasticIn:
      return elasticIn(t, period);
    case TweenType::ElasticOut:
      return 1 - elasticIn(1 - t, period);
    case TweenType::ElasticInOut: {
      float p = param > 0 ? param : kElasticInOutPeriod;
      return inOut(t, [p](float x) { return x == 0 ? 0 : elasticIn(x, p); });
    }
    case TweenType::BackIn:
      return backIn(t, kBackOvershoot);
    case TweenType::BackOut:
      return 1 - backIn(1 - t, kBackOvershoot);
    case TweenType::BackInOut:
      return inOut(t, [](float x) { return backIn(x, kBackOvershoot * 1.525f); });
    case TweenType::BounceIn:
      return 1 - bounceOut(1 - t);
    case TweenType::BounceOut:
      return bounceOut(t);
    case TweenType::BounceInOut:
      return inOut(t, [](float x) { return 1 - bounceOut(1 - x); });
    case TweenType::RateIn:
      return power(t, rate);
    case TweenType::RateOut:
      return power(t, 1 / rate);
    case TweenType::RateInOut:
      return inOut(t, [rate](float x) { return power(x, rate); });
  }
  return t;
}

Easing Easing::reversed() const {
  Easing e = *this;
  auto swap = [&](TweenType in, TweenType out) {
    if (type == in) e.type = out;
    if (type == out) e.type = in;
  };
  swap(TweenType::SineIn, TweenType::SineOut);
  swap(TweenType::QuadIn, TweenType::QuadOut);
  swap(TweenType::CubicIn, TweenType::CubicOut);
  swap(TweenType::QuartIn, TweenType::QuartOut);
  swap(TweenType::QuintIn, TweenType::QuintOut);
  swap(TweenType::ExpoIn, TweenType::ExpoOut);
  swap(TweenType::CircIn, TweenType::CircOut);
  swap(TweenType::ElasticIn, TweenType::ElasticOut);
  swap(TweenType::BackIn, TweenType::BackOut);
  swap(TweenType::BounceIn, TweenType::BounceOut);
  swap(TweenType::RateIn, TweenType::RateOut);
  if (type == TweenType::Custom) {
    // Played backwards, the curve is rotated by half a turn about (0.5, 0.5).
    e.points.clear();
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
      e.points.push_back(Vec2(1 - it->x, 1 - it->y));
    }
  }
  return e;
}

float tween(TweenType type, float t) {
  return Easing(type)(t);
}

}  // namespace fe
