#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/view/GLView.h"
#include "support/Pictures.h"
#include "widgets/skeleton/SkeletonWidgetFixture.h"

namespace fe::test {
namespace {

using QMSkeletonAnimationTest = SkeletonWidgetTest;

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(QMSkeletonAnimationTest, TracksReportStartsCompletionsAndEvents) {
  QMSkeletonAnimation* rig = addRig();
  std::vector<std::string> heard;
  rig->setCompleteListener([&](int track, int loops) {
    heard.push_back("complete " + std::to_string(track) + " " + std::to_string(loops));
  });
  rig->setEventListener([&](int track, const SkeletonEvent* e) {
    heard.push_back("event " + std::to_string(track) + " " + e->data->name + " " + e->stringValue);
  });
  ASSERT_TRUE(rig->playAnimation("wave", false, 0));
  ASSERT_TRUE(rig->playAnimation("idle", true, 1));
  EXPECT_FALSE(rig->playAnimation("nope", false, 2));
  EXPECT_EQ(rig->getAnimationName(0), "wave");
  EXPECT_EQ(rig->getAnimationName(1), "idle");
  EXPECT_FALSE(rig->isAnimationLoop(0));
  EXPECT_TRUE(rig->isAnimationLoop(1));
  EXPECT_FALSE(rig->isAnimationLoop(7));
  EXPECT_FALSE(rig->isSkeletonAniCompleted(0));
  ticks(40);  // two thirds of a second; at 0.5 s track 0 is heard before track 1
  std::vector<std::string> expected = {"event 1 blink 1", "event 0 blink 3", "complete 0 1",
                                       "event 1 blink 3"};
  EXPECT_EQ(heard, expected);
  EXPECT_TRUE(rig->isSkeletonAniCompleted(0));
  EXPECT_TRUE(rig->isSkeletonAniCompleted(5));
  rig->stopAnimation(1);
  EXPECT_EQ(rig->getPlayingAnimationName(1), "");
  EXPECT_EQ(rig->getAnimationName(1), "idle");
  EXPECT_EQ(rig->getPlayingAnimationName(0), "wave");
}

TEST_F(QMSkeletonAnimationTest, EventTimesAndReversePlay) {
  QMSkeletonAnimation* rig = addRig();
  struct Case {
    const char* animation;
    const char* event;
    const char* text;
    float time;
  } cases[] = {
      {"idle", "blink", nullptr, 0}, {"idle", "blink", "3", 0.5f},  {"wave", "blink", "3", 0.25f},
      {"wave", "blink", "1", -1},    {"wave", "bark", nullptr, -1}, {"nope", "blink", nullptr, -1},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(rig->getAnimationEventTime(c.animation, c.event, c.text), c.time)
        << c.animation << " " << c.event;
  }
  EXPECT_TRUE(rig->getEvent("bark"));
  EXPECT_FALSE(rig->getAnimation("bark"));

  // Backwards from the end: the head starts almost fully turned and comes back.
  rig->playAnimationReverse("wave", false);
  EXPECT_LT(rig->getTimeScale(), 0);
  EXPECT_NEAR(rig->findBone("head")->rotation, 90, 3);
  ticks(15);
  EXPECT_LT(rig->findBone("head")->rotation, 60);
  // Playing again runs forward.
  rig->playAnimation("wave", false);
  EXPECT_GT(rig->getTimeScale(), 0);
}

TEST_F(QMSkeletonAnimationTest, BonePositionsCountTheRootTwice) {
  QMSkeletonAnimation* rig = addRig(Vec2(100, 100));
  rig->setScale(2);
  // head: root (10, 20) + 50 up = (10, 70); plus the root once more.
  expectNear(rig->getBonePosition("head"), Vec2(20, 90));
  expectNear(rig->getBonePosition("root"), Vec2(20, 40));
  expectNear(rig->getSlotPosition("ghost"), Vec2(50, 40));
  expectNear(rig->getBoneWorldPosition("head"), Vec2(140, 280));
  expectNear(rig->getSlotWorldPosition("face"), Vec2(140, 280));

  Vec2 anchor, position;
  Size size;
  float rotation = -1;
  rig->getSlotInfo("face", &anchor, &position, &size, &rotation);
  expectNear(anchor, Vec2(0.5f, 0.5f));
  expectNear(position, Vec2(120, 190));
  EXPECT_EQ(size, Size(20, 20));
  EXPECT_EQ(rotation, 0);
}

TEST_F(QMSkeletonAnimationTest, BoundNodesFollowTheBoneUntilTheyDie) {
  QMSkeletonAnimation* rig = addRig(Vec2(100, 100));
  Node* holder = Node::create();
  holder->setPosition(300, 0);
  scene->addChild(holder);
  Node* hat = Node::create();
  holder->addChild(hat);
  ASSERT_TRUE(rig->bindNodeToBone(hat, "head", Vec2(0, 5), true, 0, true, 2));
  EXPECT_FALSE(rig->bindNodeToBone(hat, "tail"));
  Node* patch = Node::create();
  scene->addChild(patch);
  ASSERT_TRUE(rig->bindNodeToSlotAttachment(patch, "face", false, false));
  EXPECT_FALSE(rig->bindNodeToSlotAttachment(patch, "bare", false, false));

  rig->playAnimation("wave", false);
  ticks(40);
  // The head has turned a quarter turn counter-clockwise: the node turns -90 (clockwise degrees).
  expectNear(hat->getPosition(), Vec2(100 + 20, 100 + 95) - Vec2(300, 0));
  EXPECT_NEAR(hat->getRotation(), -90, 1e-3f);
  EXPECT_NEAR(hat->getScaleX(), 2, 1e-5f);
  expectNear(patch->getPosition(), Vec2(120, 190));
  EXPECT_EQ(rig->getBindNodeCount(), 2u);

  hat->removeFromParent();
  ticks(2);
  EXPECT_EQ(rig->getBindNodeCount(), 1u);
  rig->removeBindNode(patch);
  EXPECT_EQ(rig->getBindNodeCount(), 0u);
}

// A node bound to a slot's picture keeps following after the picture is replaced twice (the
// picture it was bound to is gone by then).
TEST_F(QMSkeletonAnimationTest, BindingsOutliveTheSlotPictureTheyWereMadeOn) {
  QMSkeletonAnimation* rig = addRig(Vec2(100, 100));
  rig->setSlotTexture("face", fe::test::pictureTexture(20, 20, {Color4B(255, 0, 0, 255)}), false);
  Node* patch = Node::create();
  scene->addChild(patch);
  ASSERT_TRUE(rig->bindNodeToSlotAttachment(patch, "face", false, false));
  rig->setSlotTexture("face", fe::test::pictureTexture(20, 20, {Color4B(0, 0, 255, 255)}), false);
  rig->setSlotTexture("face", fe::test::pictureTexture(20, 20, {Color4B(0, 255, 0, 255)}), false);
  rig->playAnimation("wave", false);
  ticks(40);
  expectNear(patch->getPosition(), Vec2(120, 190));
}

TEST_F(QMSkeletonAnimationTest, SlotFadesRunAtTheirSpeedAndStopOnTarget) {
  QMSkeletonAnimation* rig = addRig();
  rig->setSlotOpacity("face", 255);
  rig->slotFadeTo("face", 0, 0);
  rig->slotFadeTo("ghost", 1, 0);  // already there
  rig->slotFadeTo("nope", 1, 0);
  ticks(2);
  EXPECT_EQ(rig->getSlotOpacity("face"), 255);
  EXPECT_EQ(rig->getSlotOpacity("nope"), 255);
  rig->slotFadeOut("face", 0.5f);
  ticks(15);
  EXPECT_NEAR(rig->getSlotOpacity("face"), 127, 2);
  ticks(20);
  EXPECT_EQ(rig->getSlotOpacity("face"), 0);
  rig->slotFadeIn("ghost", 1);
  rig->stopSlotFadeTo("ghost");
  ticks(10);
  EXPECT_EQ(rig->getSlotOpacity("ghost"), 0);
}

TEST_F(QMSkeletonAnimationTest, TheTouchBoxIsTheBoundsOfEveryPictureTransparentOnesToo) {
  QMSkeletonAnimation* rig = addRig(Vec2(300, 300));
  int clicks = 0;
  rig->setOnClick([&](Node*, QMTouchEvent*) { ++clicks; });
  // body spans -10..30 x 0..40 around the root at (10, 20); the ghost reaches x 45 at the arm.
  Rect box = rig->getContentRectInNode();
  EXPECT_NEAR(box.getMinX(), -10, 1e-3f);
  EXPECT_NEAR(box.getMaxX(), 45, 1e-3f);
  EXPECT_NEAR(box.getMaxY(), 80, 1e-3f);
  struct Case {
    Vec2 at;
    int clicks;
  } cases[] = {{{300 + 42, 300 + 20}, 1},
               {{300 + 10, 300 + 75}, 1},
               {{300 + 50, 300 + 20}, 0},
               {{300 - 12, 300 + 20}, 0}};
  GLView* view = Director::instance()->getOpenGLView();
  for (const Case& c : cases) {
    clicks = 0;
    view->queueTouch(EventTouch::Code::Began, 0, c.at);
    ticks(1);
    view->queueTouch(EventTouch::Code::Ended, 0, c.at);
    ticks(4);
    EXPECT_EQ(clicks, c.clicks) << c.at.x << ", " << c.at.y;
  }
  rig->setTouchAbleSize(Size(10, 10));
  clicks = 0;
  view->queueTouch(EventTouch::Code::Began, 0, Vec2(342, 320));
  ticks(1);
  view->queueTouch(EventTouch::Code::Ended, 0, Vec2(342, 320));
  ticks(4);
  EXPECT_EQ(clicks, 0);
}

TEST_F(QMSkeletonAnimationTest, ClonesShareTheDataAndKeepTheLook) {
  QMSkeletonAnimation* rig = addRig();
  rig->setOpacity(100);
  rig->setClickAble(true);
  auto* copy = dynamic_cast<QMSkeletonAnimation*>(rig->clone(true, true));
  ASSERT_TRUE(copy);
  EXPECT_EQ(&copy->data(), &rig->data());
  EXPECT_EQ(copy->getOpacity(), 100);
  EXPECT_TRUE(copy->isClickAble());
  EXPECT_TRUE(copy->isCascadeOpacityEnabled());
  QMSkeletonAnimation* bare = rig->cloneWithSkeletonData(false, false);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->getOpacity(), 255);
}

}  // namespace
}  // namespace fe::test
