/*
 * Checks easing curves as plain functions from time to progress, with no scene or actions. Rules
 * for all curves, namely exact ends and no jumps beside them, run over the list from everyCurve,
 * while shapes are checked by mirroring, known values, overshoot and control points.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/actions/Easing.h"

namespace fe {
namespace {

std::vector<Easing> everyCurve() {
  std::vector<Easing> all;
  // Relies on the enum values running without gaps from 0 to BounceInOut; a type added after that
  // is not covered by this loop.
  for (int type = 0; type <= static_cast<int>(TweenType::BounceInOut); ++type) {
    all.emplace_back(static_cast<TweenType>(type));
  }
  for (TweenType rated : {TweenType::RateIn, TweenType::RateOut, TweenType::RateInOut}) {
    all.emplace_back(rated, 2.5f);
  }
  all.emplace_back(TweenType::ElasticOut, 0.4f);
  Easing custom(TweenType::Custom);
  custom.points = {{0, 0}, {0.2f, 0.9f}, {0.6f, 1.2f}, {1, 1}};
  all.push_back(custom);
  return all;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsOnExactlyOne) {
  for (const Easing& e : everyCurve()) {
    SCOPED_TRACE(static_cast<int>(e.type));
    // Exact, because an eased action can only land on its target if the curve gives exactly 1 at
    // the end.
    EXPECT_EQ(e(0), 0.0f);
    EXPECT_EQ(e(1), 1.0f);
    EXPECT_EQ(e.reversed()(1), 1.0f);
    // No curve jumps near its ends.
    EXPECT_NEAR(e(1e-6f), 0, 0.01);
    // Catches a curve whose ends are right only through a special case. The tolerance leaves room
    // for steep or inexact ones: 1 - 2^(-10t) gives about 0.999 here.
    EXPECT_NEAR(e(1 - 1e-6f), 1, 0.01);
  }
}

TEST(Easing, OutCurvesMirrorInCurvesAndReversedSwapsThem) {
  const std::pair<TweenType, TweenType> pairs[] = {
      {TweenType::SineIn, TweenType::SineOut},   {TweenType::QuadIn, TweenType::QuadOut},
      {TweenType::CubicIn, TweenType::CubicOut}, {TweenType::QuartIn, TweenType::QuartOut},
      {TweenType::QuintIn, TweenType::QuintOut}, {TweenType::ExpoIn, TweenType::ExpoOut},
      {TweenType::CircIn, TweenType::CircOut},   {TweenType::ElasticIn, TweenType::ElasticOut},
      {TweenType::BackIn, TweenType::BackOut},   {TweenType::BounceIn, TweenType::BounceOut},
  };
  for (auto [in, out] : pairs) {
    SCOPED_TRACE(static_cast<int>(in));
    EXPECT_EQ(Easing(in).reversed().type, out);
    EXPECT_EQ(Easing(out).reversed().type, in);
    // An out curve is its in curve turned by half a turn: QuadIn gives 0.81 at 0.9, so QuadOut
    // must give 1 - 0.81 = 0.19 at 0.1.
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) EXPECT_NEAR(tween(out, t), 1 - tween(in, 1 - t), 1e-5);
  }
}

// The rates act as exponents: RateIn 2 gives 0.5^2 = 0.25 at 0.5, and RateOut 2 gives 0.25^(1/2) =
// 0.5 at 0.25.
TEST(Easing, KnownValues) {
  struct Case {
    Easing easing;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Easing(TweenType::Linear), 0.25f, 0.25f},
      {Easing(TweenType::SineOut), 0.5f, 0.70710678f},
      {Easing(TweenType::SineInOut), 0.25f, 0.14644661f},
      {Easing(TweenType::QuadInOut), 0.25f, 0.125f},
      {Easing(TweenType::CubicInOut), 0.75f, 0.9375f},
      {Easing(TweenType::BounceOut), 0.5f, 0.765625f},
      {Easing(TweenType::BackIn), 0.5f, -0.0876975f},
      {Easing(TweenType::ExpoOut), 0.5f, 0.96875f},
      {Easing(TweenType::RateIn, 2), 0.5f, 0.25f},
      {Easing(TweenType::RateOut, 2), 0.25f, 0.5f},
      {Easing(TweenType::RateInOut, 2), 0.25f, 0.125f},
      // A rate of 1 is a straight line: "ease in-out, rate 1.0" moves linearly.
      {Easing(TweenType::RateInOut, 1), 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.easing.type));
    EXPECT_NEAR(c.easing(c.t), c.expected, 1e-5);
  }
}

TEST(Easing, OvershootingCurvesLeaveTheUnitRange) {
  auto peak = [](const Easing& e) {
    float most = 0;
    for (int i = 1; i < 100; ++i) most = std::max(most, e(i / 100.0f));
    return most;
  };
  EXPECT_GT(peak(Easing(TweenType::BackOut)), 1.05f);
  EXPECT_GT(peak(Easing(TweenType::ElasticOut)), 1.05f);
  EXPECT_LE(peak(Easing(TweenType::SineOut)), 1.0f);
}

TEST(Easing, CustomCurveFollowsItsControlPoints) {
  Easing linear(TweenType::Custom);
  // Control points at exact thirds make both coordinates run evenly, which gives a straight line.
  linear.points = {{0, 0}, {1 / 3.0f, 1 / 3.0f}, {2 / 3.0f, 2 / 3.0f}, {1, 1}};
  EXPECT_NEAR(linear(0.3f), 0.3f, 1e-4);
  // Two points are the inner control points.
  Easing fast(TweenType::Custom);
  fast.points = {{0, 1}, {0, 1}};
  // The x of a point is time, so the curve has to be solved for x = 0.2 first, which gives about
  // 0.93. Using 0.2 directly as the curve parameter would give 0.488 and fail.
  EXPECT_GT(fast(0.2f), 0.7f);
  EXPECT_NEAR(fast.reversed()(0.8f), 1 - fast(0.2f), 1e-4);
}

}  // namespace
}  // namespace fe
