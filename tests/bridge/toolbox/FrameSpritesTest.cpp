/*
 * Tests the frame for scaling and turning a sprite, the teaching finger, the drawing canvas and
 * the tip arrow. The frame's handlers are called directly with a hand-made touch event instead of
 * through the input queue, and the test moves the finger between calls. Animations advance only
 * with ticks(), so a state is checked after enough updates for it to settle, or sampled at each
 * update where it is short-lived. Pictures are put into the texture cache under a name, and the
 * skeleton is built from inline text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include "bridge/game/GameCommonFunc.h"
#include "bridge/sprites/TipArrowSprite.h"
#include "bridge/sprites/UIFrameSprite.h"
#include "bridge/toolbox/ToolboxStage.h"
#include "bridge/toolbox/VHGet.h"
#include "bridge/toolbox/VHNode.h"

#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonFixtures.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/paint/QMCanvas.h"
#include "widgets/paint/QMPen.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

class EditFrame : public WideStage {
 protected:
  void SetUp() override {
    WideStage::SetUp();
    frameSprite = QMSprite::create();
    frameSprite->setContentSize(Size(100, 100));
    for (const char* name : {"big", "remove"}) {
      QMSprite* child = QMSprite::create();
      child->setName(name);
      child->setPosition(100, 100);
      frameSprite->addChild(child);
    }
    scene->addChild(frameSprite);
    frame = UIFrameSprite::create(frameSprite);
    scene->addChild(frame);
    target = QMSprite::create();
    target->setUserTag(1);  // base scale
    scene->addChild(target);
    frame->setTargetSprite(target);
  }
  // A finger from `from`, now at `to`, as the handle's handlers get it.
  QMTouchEvent touch(Vec2 from, Vec2 to) {
    // The fixture's reference keeps the touch alive after the autorelease pool lets go of it.
    // Tests move this same finger later, and the event returned here then reports the new point.
    finger = new Touch();
    finger->autorelease();
    finger->begin(1, from);
    finger->moveTo(to);
    QMTouchEvent e;
    e.touch = finger.get();
    return e;
  }

  QMSprite* frameSprite = nullptr;
  UIFrameSprite* frame = nullptr;
  QMSprite* target = nullptr;
  RefPtr<Touch> finger;
};

TEST_F(EditFrame, StartsHiddenAndShowsOnceAtTheTargetsScale) {
  EXPECT_FALSE(frameSprite->isVisible());
  EXPECT_EQ(frameSprite->getScale(), 0);
  EXPECT_FALSE(frame->getRemoveBtn()->isVisible());
  frame->showUIFrame(Vec2(300, 300), 0.2f, 0);
  // The position checked below stays at (300, 300), so a second call neither moves the frame nor
  // restarts its animation.
  frame->showUIFrame(Vec2(500, 500), 0.2f, 0);  // already shown: nothing
  ticks(20);
  EXPECT_TRUE(frameSprite->isVisible());
  EXPECT_EQ(frameSprite->getPosition(), Vec2(300, 300));
  EXPECT_EQ(frameSprite->getScale(), 1);
  EXPECT_EQ(frameSprite->getOpacity(), 255);
  EXPECT_TRUE(frameSprite->isEnabled());
  EXPECT_FALSE(frame->getRemoveBtn()->isVisible());  // the scene's mirrors draw it

  frame->hideUIFrame(false, 0.2f);
  ticks(20);
  EXPECT_FALSE(frameSprite->isVisible());
  EXPECT_EQ(frameSprite->getScale(), 0);
  EXPECT_FALSE(frame->isShown());
}

TEST_F(EditFrame, HandleDragScalesWithinLimitsTurnsAndSkipsTheCentre) {
  frame->showUIFrame(Vec2(300, 300), 0.1f, 0);
  ticks(10);
  // The drag starts 50 points to the right of the frame's centre at (300, 300); later distances
  // and angles are measured against this start.
  QMTouchEvent down = touch(Vec2(350, 300), Vec2(350, 300));
  ASSERT_TRUE(frame->onRotateTouchAble(frame->getTouchBtn(), &down));

  // Twice as far from the centre: both scales stop at 1.2.
  finger->moveTo(Vec2(400, 300));
  // The finger is now 100 points from the centre, a ratio of 100 / 50 = 2, which the limit cuts to
  // 1.2. The handler returns false even though it has scaled both sprites.
  EXPECT_FALSE(frame->onRotateWillMoveTo(frame->getTouchBtn(), &down));
  EXPECT_FLOAT_EQ(target->getScale(), 1.2f);
  EXPECT_FLOAT_EQ(frameSprite->getScale(), 1.2f);
  EXPECT_FLOAT_EQ(target->getRotation(), 0);

  // A quarter turn counter-clockwise about the centre turns the target by -90 degrees.
  finger->moveTo(Vec2(300, 400));
  frame->onRotateWillMoveTo(frame->getTouchBtn(), &down);
  EXPECT_FLOAT_EQ(target->getRotation(), -90);
  EXPECT_FLOAT_EQ(frame->getTouchBtn()->getRotation(), -90);

  // On the centre itself nothing moves.
  const Vec2 handleAt = frame->getTouchBtn()->getPosition();
  finger->moveTo(Vec2(300, 300));
  // At the centre the distance is zero and there is no angle to turn to, so the handler has to
  // leave scale and handle as they were.
  frame->onRotateWillMoveTo(frame->getTouchBtn(), &down);
  EXPECT_FLOAT_EQ(target->getScale(), 1.2f);
  EXPECT_EQ(frame->getTouchBtn()->getPosition(), handleAt);

  int next = 0, revotion = 0;
  // Adding the flag counts only calls that pass true, so 1 means the end of the drag was reported
  // once as done.
  frame->setNextCallBack([&](bool done) { next += done; });
  frame->setRevotionCallBack([&] { ++revotion; });
  frame->onRotateTouchEnded(frame->getTouchBtn(), &down);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(revotion, 1);
}

TEST_F(EditFrame, RemovedOrForgottenTargetsAreLeftAlone) {
  // The fixture's plain pointer does not own the target, so its use further down relies on a
  // reference held elsewhere.
  target->removeFromParent();  // a sticker removed while still the frame's target
  ticks(2);
  frame->showUIFrame(Vec2(300, 300), 0.1f, 0);
  ticks(10);
  EXPECT_FALSE(frame->isShown());
  EXPECT_FALSE(frameSprite->isVisible());
  // This move doubles the distance from the centre and would scale a live target, so a scale still
  // at 1 proves that the handlers did nothing.
  QMTouchEvent e = touch(Vec2(350, 300), Vec2(400, 300));
  EXPECT_FALSE(frame->onRotateTouchAble(frame->getTouchBtn(), &e));
  EXPECT_FALSE(frame->onRotateWillMoveTo(frame->getTouchBtn(), &e));
  EXPECT_FALSE(frame->onDashedTouchAble(frame->getTouchBtn(), &e));
  frame->onDashedTouchEnded(frame->getTouchBtn(), &e);
  EXPECT_EQ(target->getScale(), 1);

  // A touch outside the frame forgets the target; the handlers then do nothing.
  scene->addChild(target);
  frame->showUIFrame(Vec2(300, 300), 0.1f, 0);
  ticks(10);
  Touch outside;
  // The point is far from the 100 x 100 frame around (300, 300), so it counts as a touch outside.
  outside.begin(2, Vec2(1000, 700));
  frame->hideHandle(&outside);
  EXPECT_EQ(frame->getTargetSprite(), nullptr);
  EXPECT_FALSE(frame->isShown());
  EXPECT_FALSE(frame->onRotateTouchAble(frame->getTouchBtn(), &e));
}

TEST_F(EditFrame, HeldRotateButtonTurnsUntilReleased) {
  QMSprite* left = QMSprite::create();
  left->setName("left");
  frameSprite->addChild(left);
  frame->registerDashedEvent("left");
  QMTouchEvent e = touch(Vec2(0, 0), Vec2(0, 0));
  // The finger stays where it is; the turning comes from the updates that pass while the button is
  // held.
  EXPECT_TRUE(frame->onDashedTouchAble(left, &e));
  ticks(62);
  // 120 degrees is one second of turning, and the 4 degrees allowed are a thirtieth of a second,
  // which absorbs the few updates around it.
  EXPECT_NEAR(target->getRotation(), 120, 4);  // 60 degrees every half second
  frame->onDashedTouchEnded(left, &e);
  const float stopped = target->getRotation();
  ticks(10);
  EXPECT_EQ(target->getRotation(), stopped);
}

TEST_F(EditFrame, TeachingNeedsPermission) {
  frame->playUiTeach();
  // Without permission the call is dropped silently: no action is left waiting for setCanPlay.
  EXPECT_EQ(frame->getTouchBtn()->getNumberOfRunningActions(), 0u);
  frame->setCanPlay(true);
  frame->playUiTeach();
  EXPECT_EQ(frame->getTouchBtn()->getNumberOfRunningActions(), 1u);
}

// A bare rig with the finger's two animations.
QMSkeletonAnimation* makeFinger() {
  // The animations hold no keyframes, since the code under test needs them only to exist under
  // these names.
  return QMSkeletonAnimation::createWithData(readSkeleton(R"({"bones":[{"name":"root"}],
    "animations":{"aniTap01":{},"aniTap03":{}}})"));
}

TEST_F(EditFrame, TheTeachingFingerCarriesUserTagFourWhileItTeaches) {
  QMLayer* hand = QMLayer::create();
  scene->addChild(hand);
  QMSkeletonAnimation* tip = makeFinger();
  ASSERT_NE(tip, nullptr);
  tip->setName("finger");
  hand->addChild(tip);
  EXPECT_EQ(VHGet::qm_skeleton("finger", hand), tip);
  frame->setFingerTip(tip);
  EXPECT_EQ(frame->getFingerTip(), tip);
  int invalid = 0;
  frame->setInValidHandle([&](bool on) { invalid += on; });
  // The callback belongs to a running lesson: a stop before it starts and a second stop after it
  // has ended must both leave the count alone.
  frame->stopUiTeach();  // not teaching: nothing
  EXPECT_EQ(invalid, 0);

  frame->setCanPlay(true);
  frame->playUiTeach();
  EXPECT_EQ(tip->getUserTag(), 4);
  EXPECT_GT(tip->getNumberOfRunningActions(), 0u);
  ticks(2);
  EXPECT_TRUE(tip->isVisible());
  // Finger and handle have different parents, so their positions can be compared only after
  // conversion.
  EXPECT_EQ(tip->getPosition(), VHNode::pos_to_other(frame->getTouchBtn(), tip, false));
  // Disabled here so that the check after the stop shows stopUiTeach switching the finger's layer
  // on again.
  hand->setEnabled(false, true);
  frame->stopUiTeach();
  EXPECT_EQ(invalid, 1);
  EXPECT_EQ(tip->getUserTag(), 0);
  EXPECT_FALSE(tip->isVisible());
  EXPECT_EQ(tip->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(hand->isEnabled());
  frame->stopUiTeach();  // once only
  EXPECT_EQ(invalid, 1);
}

TEST_F(EditFrame, AFingerTipStartsOnceAndOtherChildrenAreNoSkeletons) {
  QMSkeletonAnimation* tip = makeFinger();
  scene->addChild(tip);
  GameCommonFunc::startFingerTip(tip, Vec2(50, 60), Vec2(0, 60), 0.2f, false);
  // The tip keeps the first start point and its single action, so repeated calls while it runs do
  // not stack animations.
  GameCommonFunc::startFingerTip(tip, Vec2(500, 500), Vec2(0, 0), 0.2f, false);  // running
  EXPECT_EQ(tip->getPosition(), Vec2(50, 60));
  EXPECT_EQ(tip->getNumberOfRunningActions(), 1u);
  // Both calls must accept a null tip; getting past them is the whole check.
  GameCommonFunc::startFingerTip(nullptr, Vec2(), Vec2(), 0, true);
  GameCommonFunc::stopFingerTip(nullptr);
  // The child exists under this name but has another type, and the lookup gives null just as it
  // does for a name that is not there.
  EXPECT_EQ(VHGet::qm_skeleton("big", frameSprite), nullptr);  // a sprite
  EXPECT_EQ(VHGet::qm_skeleton("nobody", frameSprite), nullptr);
}

TEST_F(EditFrame, ACanvasForTheGameIsHiddenCentredAndDrawsOnlyWhenTold) {
  const uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                             255, 255, 255, 255, 255, 255, 255, 255};
  // The 16 bytes are four RGBA pixels, a 2 x 2 picture. Caching it as "pen.png" lets the canvas
  // find its pen without a file on disk.
  TextureCache::instance().addTexture("pen.png", Texture2D::create(white, 2, 2));
  QMCanvas* canvas = GameCommonFunc::createCanvas("pen.png", Size(120, 80), 3, Vec2(5, 6));
  ASSERT_NE(canvas, nullptr);
  EXPECT_FALSE(canvas->isVisible());
  EXPECT_EQ(canvas->getContentSize(), Size(120, 80));
  EXPECT_EQ(canvas->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_FALSE(canvas->isIgnoreAnchorPointForPosition());
  EXPECT_FALSE(canvas->isTouchDrawEnabled());
  EXPECT_EQ(canvas->getTouchDrawOffset(), Vec2(5, 6));
  ASSERT_NE(canvas->getPen(), nullptr);
  EXPECT_FLOAT_EQ(canvas->getPen()->getPenSize(), 3);
  Color3B c = canvas->getPen()->getPenColor();
  // The exact colour is left open; the test asks only that no channel is at its full value.
  EXPECT_TRUE(c.r < 255 && c.g < 255 && c.b < 255);
  // A pen picture that cannot be loaded gives no canvas at all, so callers have to check for null.
  EXPECT_EQ(GameCommonFunc::createCanvas("missing.png", Size(10, 10), 1, Vec2()), nullptr);
}

}  // namespace
}  // namespace fe::test

namespace fe::test {
namespace {

class TipArrow : public WideStage {
 protected:
  void SetUp() override {
    WideStage::SetUp();
    const uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                               255, 255, 255, 255, 255, 255, 255, 255};
    Director::instance();
    TextureCache::instance().addTexture("arrow.png", Texture2D::create(white, 2, 2));
  }
};

TEST_F(TipArrow, NudgeRoundsReturnToTheRestPoseAndStopLeavesItHidden) {
  TipArrowSprite* arrow = TipArrowSprite::create("arrow.png", Vec2(200, 100), 0, 2);
  ASSERT_NE(arrow, nullptr);
  EXPECT_FALSE(arrow->isVisible());
  EXPECT_EQ(arrow->getOpacity(), 0);
  scene->addChild(arrow);
  arrow->playTipAniRapeat(kArrowNudge, 0);
  bool wentLeft = false, shown = false;
  // One round: fade in, three nudges of 0.4 s, fade out; then the 3 s gap.
  for (int i = 0; i < 95; ++i) {
    ticks(1);
    // The far end of a nudge, 10 points left of rest, lasts only briefly, so each update is looked
    // at and the result remembered.
    wentLeft |= arrow->getPosition() == Vec2(190, 100);
    shown |= arrow->isVisible();
  }
  EXPECT_TRUE(wentLeft);
  EXPECT_TRUE(shown);
  EXPECT_EQ(arrow->getPosition(), Vec2(200, 100));
  EXPECT_FALSE(arrow->isVisible());

  ticks(200);  // into the next round
  // The stop comes in the middle of a round, when the arrow may be off its place or half faded, so
  // the checks below cover the whole rest pose, including the scale of 2 given to create.
  arrow->stopTipAni();
  EXPECT_FALSE(arrow->isVisible());
  EXPECT_EQ(arrow->getOpacity(), 0);
  EXPECT_EQ(arrow->getPosition(), Vec2(200, 100));
  EXPECT_EQ(arrow->getScale(), 2);
  EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
}

TEST_F(TipArrow, FlippedSwingComesBackToItsRestRotation) {
  TipArrowSprite* arrow = TipArrowSprite::create("arrow.png", Vec2(), 30, 1);
  ASSERT_NE(arrow, nullptr);
  arrow->setFlippedX(true);
  scene->addChild(arrow);
  arrow->playTipAni(kArrowSwing, false, 0, 0);
  // Starting from the rest angle of 30 means that only a swing below it changes the value.
  float lowest = 30;
  for (int i = 0; i < 300; ++i) {  // three swings of 1.5 s
    ticks(1);
    lowest = std::min(lowest, arrow->getRotation());
  }
  EXPECT_LT(lowest, -14);  // towards 30 - 45; the jump back comes in the update that ends the turn
  EXPECT_FLOAT_EQ(arrow->getRotation(), 30);
  // Not repeated, the swing ends by itself and leaves no action behind.
  EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace fe::test
