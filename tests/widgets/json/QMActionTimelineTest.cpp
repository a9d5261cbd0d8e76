/*
 * Plays named frame ranges of a small generated scene and checks where the nodes end up.
 * animated() writes the scene text, load() turns it into a layer on the running scene, and a play
 * call starts a copy of the layer's timeline, cut to one range, which step() then advances. The
 * expected values follow from the keys in animated(), so a change there touches nearly all the
 * tests.
 */
#include <gtest/gtest.h>

#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/SceneFiles.h"

namespace {

// Node "mover" (tag 3) runs range "a" from (10, 10) to (40, 10) and fades in it; range "b"
// takes it from (0, 0) to (60, 0). Node "grow" (tag 4) has one scale key without "X".
std::string animated(float speed = 1) {
  // At speed 1 the 60 frames last 1 s, so one step() is about one frame. Tracks find their node by
  // ActionTag, not by name.
  std::string more =
      R"("Animation":{"Duration":60,"Speed":)" + std::to_string(speed) + R"(,"Timelines":[
      {"ActionTag":3,"Property":"Position","Frames":[
        {"FrameIndex":0,"X":10,"Y":10},{"FrameIndex":30,"X":40,"Y":10},
        {"FrameIndex":40,"X":0,"Y":0},{"FrameIndex":60,"X":60,"Y":0}]},
      {"ActionTag":3,"Property":"Alpha","Frames":[{"FrameIndex":0,"Value":100},{"FrameIndex":30,"Value":200}]},
      {"ActionTag":4,"Property":"Scale","Frames":[{"FrameIndex":0,"Y":2}]}]},
    "AnimationList":[{"Name":"a","StartIndex":0,"EndIndex":30},{"Name":"b","StartIndex":40,"EndIndex":60}])";
  // The mover's own position, (500, 500), differs from all its keys, so a key's value can be told
  // from the file's.
  return SceneFiles::scene2x(R"(
    {"Name":"mover","ctype":"SpriteObjectData","ActionTag":3,"Position":{"X":500,"Y":500}},
    {"Name":"grow","ctype":"SingleNodeObjectData","ActionTag":4})",
                             more);
}

class Timelines : public SceneFiles {
 protected:
  QMLayerJson* load(const std::string& text) {
    QMLayerJson* layer = QMLayerJson::create(writeFile("anim.json", text));
    // On the scene the layer stays alive and its actions run; a refused file gives null and is not
    // added.
    if (layer) scene->addChild(layer);
    return layer;
  }
};

TEST_F(Timelines, FrameZeroShowsAtLoad) {
  QMLayerJson* layer = load(animated());
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->getActionTimeline(), nullptr);
  EXPECT_EQ(layer->getSubNode("mover")->getPosition(), fe::Vec2(10, 10));
  EXPECT_EQ(layer->getSubNode("mover")->getOpacity(), 100);
  EXPECT_EQ(layer->getSubNode("grow")->getScaleX(), 0);  // an absent axis scales to 0
  EXPECT_EQ(layer->getSubNode("grow")->getScaleY(), 2);
}

TEST_F(Timelines, ARangePlaysOnceWithItsTracksAndCallsItsLastFrameOnce) {
  QMLayerJson* layer = load(animated());
  fe::Node* mover = layer->getSubNode("mover");
  QMActionTimeline* seen = nullptr;
  // Plays frames 40 to 60. The mover already stands at key 40's (0, 0) when this returns, before
  // any step().
  QMActionTimeline* copy = layer->playAnimationFramesOnly("b", true, false, nullptr,
                                                          [&](QMActionTimeline* t) { seen = t; });
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(seen, copy);  // told at once, before any frame
  EXPECT_NE(copy, layer->getActionTimeline());
  EXPECT_EQ(copy->getTag(), QMActionTimeline::kActionTag);
  int lastFrames = 0;
  fe::Vec2 atEnd;
  copy->setLastFrameCallFunc([&] {
    ++lastFrames;
    // Taken inside the callback: the last key, (60, 0), must be applied before the callback runs.
    atEnd = mover->getPosition();
  });
  // Watches without keeping the copy alive; copy itself must not be used once the range has ended.
  fe::WeakRef<QMActionTimeline> watch(copy);
  EXPECT_EQ(mover->getPosition(), fe::Vec2(0, 0));
  // Half of the 20 frames, about (30, 0); the loose bounds allow for a frame more or less.
  step(10);
  EXPECT_GT(mover->getPositionX(), 0);
  EXPECT_LT(mover->getPositionX(), 60);
  EXPECT_EQ(mover->getOpacity(), 100);  // the fade lies outside "b": its track was dropped
  step(40);
  EXPECT_EQ(lastFrames, 1);
  EXPECT_EQ(atEnd, fe::Vec2(60, 0));
  EXPECT_EQ(mover->getPosition(), fe::Vec2(60, 0));
  EXPECT_FALSE(watch);  // a copy that plays once leaves the node
}

TEST_F(Timelines, ALoopingRangeStaysAndCallsEveryPass) {
  QMLayerJson* layer = load(animated());
  int lastFrames = 0;
  QMActionTimeline* copy = layer->playAnimation("a", true, true);
  ASSERT_NE(copy, nullptr);
  copy->setLastFrameCallFunc([&] { ++lastFrames; });
  fe::WeakRef<QMActionTimeline> watch(copy);
  step(100);  // about 100 frames of a 30-frame range
  EXPECT_GE(lastFrames, 3);
  EXPECT_TRUE(watch);
  layer->stopAllAnimation();
  step(2);
  EXPECT_FALSE(watch);
}

TEST_F(Timelines, ARangeReplaysOnAnotherNodeOrRelativeToIt) {
  QMLayerJson* layer = load(animated());
  fe::Node* mover = layer->getSubNode("mover");
  fe::Node* target = fe::Node::create();
  layer->addChild(target);
  layer->playAnimationOnly("a", false, false, target);
  step(40);
  EXPECT_EQ(target->getPosition(), fe::Vec2(40, 10));
  EXPECT_EQ(mover->getPosition(), fe::Vec2(10, 10));

  fe::Node* shifted = fe::Node::create();
  shifted->setPosition(fe::Vec2(100, 200));
  layer->addChild(shifted);
  // Key values are added to the node's place at the start: (100, 200) + (40, 10) gives (140, 210).
  // The first key is not subtracted.
  layer->playAnimationRelative(shifted, "a", true);
  step(40);
  EXPECT_EQ(shifted->getPosition(), fe::Vec2(140, 210));
}

TEST_F(Timelines, KeysOfARunningCopyCanBeMoved) {
  QMLayerJson* layer = load(animated());
  QMActionTimeline* copy = layer->playAnimationFramesOnly("a", true, false, nullptr, {});
  // Works after the copy has started: the last key, (40, 10), becomes (45, 5).
  copy->setPositionFrameOffset(fe::Vec2(5, -5));
  step(40);
  EXPECT_EQ(layer->getSubNode("mover")->getPosition(), fe::Vec2(45, 5));
}

TEST_F(Timelines, Durations) {
  QMLayerJson* layer = load(animated());
  EXPECT_FLOAT_EQ(layer->getAnimationDuration("a"), 0.5f);
  EXPECT_FLOAT_EQ(layer->getAnimationDuration(""), 1.0f);
  EXPECT_FLOAT_EQ(layer->getAnimationDuration("none"), 0);
  // Half speed doubles the time: the 30 frames take 1 s instead of 0.5 s.
  QMLayerJson* slow = QMLayerJson::create(writeFile("slow.json", animated(0.5f)));
  ASSERT_NE(slow, nullptr);
  EXPECT_FLOAT_EQ(slow->getAnimationDuration("a"), 1.0f);
}

TEST_F(Timelines, AFileWithoutDurationHasNoTimeline) {
  // Duration 0 wins over the list: range "a" is named, yet there is no timeline and the three play
  // calls below return null.
  QMLayerJson* layer = load(scene2x(
      R"({"Name":"x","ctype":"SpriteObjectData","ActionTag":3})",
      R"("Animation":{"Duration":0,"Timelines":[]},"AnimationList":[{"Name":"a","StartIndex":0,"EndIndex":10}])"));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getActionTimeline(), nullptr);
  EXPECT_EQ(layer->playAllAnimation(true), nullptr);
  EXPECT_EQ(layer->playAnimation("a", true), nullptr);
  EXPECT_EQ(layer->playAnimationFramesOnly("a", true), nullptr);
  EXPECT_EQ(layer->getAnimationDuration(""), 0);
}

}  // namespace
