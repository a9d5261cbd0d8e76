/*
 * Applies animations from a small skeleton written as JSON straight to a skeleton at chosen times
 * and checks the resulting pose. One test covers how rotation eases between keys, the other covers
 * slots, draw order, translation and scale. The expected values follow from the keys and the setup
 * pose.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonFixtures.h"

namespace fe {
namespace {

constexpr float kEps = 1e-3f;

// The head turns from 0 to 90 degrees over a second with each kind of curve.
constexpr std::string_view kCurvesJson = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "rotation": 10},
            {"name": "tail", "parent": "root"}],
  "slots": [{"name": "s0", "bone": "root", "attachment": "a"}, {"name": "s1", "bone": "root"},
            {"name": "s2", "bone": "root"}],
  "skins": [{"name": "default", "attachments": {"s0": {"a": {}, "b": {}}}}],
  "animations": {
    "linear": {"bones": {"head": {"rotate": [{"angle": 0}, {"time": 1, "angle": 90}]}}},
    "stepped": {"bones": {"head": {"rotate": [{"angle": 0, "curve": "stepped"}, {"time": 1, "angle": 90}]}}},
    "bezier": {"bones": {"head": {"rotate": [
      {"angle": 0, "curve": 0.5, "c2": 0, "c3": 1, "c4": 0.5}, {"time": 1, "angle": 90}]}}},
    "bezierArray": {"bones": {"head": {"rotate": [
      {"angle": 0, "curve": [0.3333333, 1, 0.6666667, 1]}, {"time": 1, "angle": 90}]}}},
    "wrap": {"bones": {"head": {"rotate": [{"angle": 170}, {"time": 1, "angle": -170}]}}},
    "swap": {
      "bones": {"tail": {"translate": [{"x": 0, "y": 0}, {"time": 1, "x": 100, "y": 50}],
                         "scale": [{"time": 0, "x": 1}, {"time": 1, "x": 3, "y": 0.5}]}},
      "slots": {"s0": {"attachment": [{"time": 0.5, "name": "b"}, {"time": 1, "name": null}],
                       "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "00000000"}]}},
      "drawOrder": [{"time": 0.5, "offsets": [{"slot": "s0", "offset": 2}]}]
    }
  }
})";

TEST(SkeletonAnimation, CurvesEaseBetweenKeys) {
  auto data = test::readSkeleton(kCurvesJson);
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  struct Case {
    const char* animation;
    float time;
    float rotation;  // setup 10 plus the key value
  };
  // Expected angles are the setup rotation of 10 plus the key value. For wrap, the way from 170 to
  // -170 is 20 degrees through 180, so half way is 180 and the result 190.
  const Case cases[] = {
      {"linear", 0.5f, 55},
      {"linear", 2, 100},  // a finished one-shot holds its last pose
      {"stepped", 0.5f, 10},
      {"stepped", 1, 100},
      // x(t) = 0.5 at t = 0.3473, where y(t) = 0.16.
      {"bezier", 0.5f, 10 + 90 * 0.159978f},
      // x(t) = t, y(0.5) = 0.375 * (1 + 1) + 0.125.
      {"bezierArray", 0.5f, 10 + 90 * 0.875f},
      // The short way through 180 degrees.
      {"wrap", 0.5f, 190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.animation << " at " << c.time);
    // Clears what the previous case left behind, so that each row is judged by itself.
    skeleton.setToSetupPose();
    data->findAnimation(c.animation)->apply(skeleton, c.time, false);
    float rotation = skeleton.findBone("head")->rotation;
    // Angles a full turn apart are the same pose, so the difference is first brought into -180 to
    // 180; 190 and -170 both pass.
    EXPECT_NEAR(std::remainder(rotation - c.rotation, 360.f), 0, kEps);
  }
}

TEST(SkeletonAnimation, AttachmentColourDrawOrderAndTranslateKeys) {
  auto data = test::readSkeleton(kCurvesJson);
  Skeleton skeleton(data);
  const SkeletonAnimation& swap = *data->findAnimation("swap");
  Slot& s0 = skeleton.slots()[0];
  Bone& tail = *skeleton.findBone("tail");

  swap.apply(skeleton, 0.25f, false);
  EXPECT_EQ(s0.attachment()->name(), "a");  // before the first key the slot keeps its picture
  // Alpha falls from 1 to 0 over the second, which leaves 0.75 after a quarter of it.
  EXPECT_NEAR(s0.color.a, 0.75f, kEps);
  EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{0, 1, 2}));

  swap.apply(skeleton, 0.5f, false);
  EXPECT_EQ(s0.attachment()->name(), "b");
  // The list holds slot indices from back to front. Offset 2 moves s0 from place 0 to place 2, and
  // the other two slots close up.
  EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{1, 2, 0}));
  EXPECT_NEAR(tail.x, 50, kEps);
  EXPECT_NEAR(tail.y, 25, kEps);
  EXPECT_NEAR(tail.scaleX, 2, kEps);
  // The first scale key gives no y, so it counts as 1, and half way to 0.5 is 0.75.
  EXPECT_NEAR(tail.scaleY, 0.75f, kEps);

  swap.apply(skeleton, 1, false);
  // The key at time 1 has a null name, which empties the slot.
  EXPECT_FALSE(s0.attachment());
  EXPECT_NEAR(s0.color.r, 0, kEps);

  // Looped, time 1.25 is time 0.25 again.
  swap.apply(skeleton, 1.25f, true, 1, MixBlend::Setup);
  EXPECT_EQ(s0.attachment()->name(), "a");
  EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{0, 1, 2}));
  EXPECT_NEAR(tail.x, 25, kEps);
}

}  // namespace
}  // namespace fe
