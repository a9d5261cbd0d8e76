// The photo stage's frames, which come and go along the stage, and its 45-second clock.
#include <cmath>

#include "app/sound/CommonSound.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/text/Label.h"
#include "games/action/show/P008.h"
#include "games/action/show/P008Random.h"
#include "home/dog/Role.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// Tag 4455 is also written as a number in step1End(), which cancels the first frame's entrance by
// it; change both together.
constexpr int kFirstEntranceTag1 = 4455;
constexpr int kFirstEntranceTag2 = 4466;
constexpr int kBlinkTag = 4499;
constexpr int kLeaveTag = 8844;
constexpr float kRise = 187;  // how far a frame slides up into view
constexpr float kSlideSeconds = 0.4f;
constexpr int kClockTicks = 450;  // tenths of a second
constexpr int kWarningTick = 100;
// Kept as a frame's user tag while it is away. getHeShiPosX() reads any negative x as "the other
// frame is not there".
constexpr float kGoneX = -100;
constexpr const char* kClockKey = "P008::clockPropressUpdate";
constexpr const char* kCheckKey = "P008::checkPetPosInBox";
constexpr const char* kHappyVoiceKey = "P008::updatePetHappySound";
}  // namespace

QMSprite* P008::frameOf(QMLayer* frame) const {
  return frame ? dynamic_cast<QMSprite*>(frame->getChildByName("frame")) : nullptr;
}

// A layer that is neither of the two frames changes nothing.
void P008::setFrameActive(QMLayer* frame, bool active) {
  if (frame == frameLayer1) frameActive1 = active;
  if (frame == frameLayer2) frameActive2 = active;
}

void P008::step1Init() {
  for (QMLayer* frame : {frameLayer1, frameLayer2}) {
    if (!frame) continue;
    if (fe::Node* bubble = frame->getChildByName("bubble")) bubble->setVisible(false);
  }
  if (QMSprite* f = frameOf(frameLayer1)) frameSize = f->getContentSize();
  // Frames move in the stage's space, which starts right of the screen's edge on wide screens.
  const float stageX = frameLayer1 && frameLayer1->getParent()
                           ? frameLayer1->getParent()->convertToWorldSpace(Vec2()).x
                           : 0;
  // The limits lie half a frame inside the screen's edges, in the stage's own space. With a scene
  // from 0 to 1000, a stage starting at 50 and a frame 200 wide, minX is 50 and maxX 850.
  minX = sceneRect_.getMinX() - stageX + frameSize.width / 2;
  maxX = sceneRect_.getMaxX() - stageX - frameSize.width / 2;
  slotX.clear();
  // The nine slots are a ninth of the range apart, starting at minX: for 100 to 1000 they are 100,
  // 200 and so on up to 900.
  for (int i = 0; i < 9; ++i) slotX.push_back(minX + i * (maxX - minX) / 9);
  if (frameLayer1) {
    // A frame's tag is the pose its reporter wants: 1 to 3 for a bubble, 0 for no wish, -1 once
    // the frame has left. Its user tag is its x, which the other frame reads to keep clear of it.
    frameLayer1->setTag(0);
    frameLayer1->setUserTag(minX);
  }
  if (frameLayer2) {
    frameLayer2->setTag(0);
    frameLayer2->setUserTag(maxX);
  }
  if (counterLabel) counterLabel->setString("0");
  initPoseBtn();
  for (fe::Node* node : {timeNode, quantity}) {
    if (node) node->setPosition(node->getPosition() + widthOffset);
  }
}

void P008::step1Begin() {
  stage = 1;
  playSceneAnimation("pet01_bg01", [this] {
    if (teachFirstVisit) {
      // The flag is static, so clearing it here makes later shows begin with the countdown.
      teachFirstVisit = false;
      teach = true;
    }
    if (teach) {
      afterVoice(playSound("P008:P008_tech01"), [this] {
        // The second teaching line follows only if the pose buttons are showing when the first one
        // ends.
        if (teach && poseShown) playSound("P008:P008_tech02");
      });
      beginStep1Teach();
    } else {
      countDownTime();
    }
    schedule([this](float dt) { updatePetHappySound(dt); }, 1.0f, kHappyVoiceKey);
  });
}

// Walking, the clock and the timed frames begin here, not in step1Begin(), so nothing runs down
// during the countdown.
void P008::countDownFinishCallBack() {
  teachCountdown = false;
  beginTimeCount();
  takeBoxShowPlanBegin();
}

void P008::beginTimeCount() {
  addTouchEvent();
  initClock();
  schedule([this](float dt) { checkPetPosInBox(dt); }, 0.1f, kCheckKey);
}

void P008::initClock() {
  clockTicks = kClockTicks;
  // The radial timer is built once, in place of the node "01"; a later call only refills it and
  // restarts the count.
  if (timeNode && !clock) {
    fe::Node* place = timeNode->getChildByName("01");
    if (place) place->setVisible(false);
    if (auto* hand = fe::Sprite::create("game/P008_show/UI/time_01.png")) {
      clock = fe::ProgressTimer::create(hand);
      if (clock) {
        clock->setType(fe::ProgressTimer::Type::Radial);
        clock->setReverseDirection(true);
        clock->setMidpoint(Vec2(0.5f, 0.5f));
        clock->setPosition(place ? place->getPosition() : Vec2());
        timeNode->addChild(clock, place ? place->getLocalZOrder() : 0);
      }
    }
  }
  if (clock) clock->setPercentage(100);
  schedule([this](float dt) { clockPropressUpdate(dt); }, 0.1f, kClockKey);
  stopSound("P008:P008_tech01");
  stopSound("P008:P008_tech02");
  playSound("P008:P008_instr01");
}

void P008::clockPropressUpdate(float) {
  clockTicks = std::max(clockTicks - 1, 0);
  // The picture shows the share of time left: 225 of 450 ticks is 50 percent.
  if (clock) clock->setPercentage(100.0f * clockTicks / kClockTicks);
  // Plays once, with 100 ticks or ten seconds to go.
  if (clockTicks == kWarningTick) Common::sound.play("Common:count");
  // A photo under way delays the end: the count stays at 0 and each tick tests again until the
  // photo is done. Both schedules are removed before step1End(), so it is not called again on the
  // next tick.
  if (clockTicks == 0 && !photoInProgress) {
    Common::sound.stop("Common:count");
    unschedule(kCheckKey);
    unschedule(kClockKey);
    step1End();
  }
}

void P008::takeBoxShowPlanBegin() {
  after(
      this, 0.1f, [this] { takeBoxShow(frameLayer1); }, kFirstEntranceTag1);
  after(
      this, static_cast<float>(P008Random::range(1, 3)), [this] { takeBoxShow(frameLayer2); },
      kFirstEntranceTag2);
}

// Picks a random x at least one frame width from the other frame, so the two don't overlap. With
// limits 100 and 900, width 200 and the other at 500, left gives 100 to 300 and right 700 to 900.
// With the other at 250, left has no room (50 is below 100), so the frame goes right, to between
// 450 and 900.
float P008::getHeShiPosX(float otherX) {
  const float w = frameSize.width;
  auto left = [&] { return otherX - w - P008Random::real(0, otherX - w - minX); };
  auto right = [&] { return otherX + w + P008Random::real(0, maxX - (otherX + w)); };
  if (otherX < 0) return P008Random::real(minX, maxX);
  if (P008Random::range(0, 1) == 0) return otherX - w > minX ? left() : right();
  return otherX + w < maxX ? right() : left();
}

void P008::takeBoxShow(QMLayer* frame) {
  // A frame's return may still be on its way when the photos end.
  if (!frame || stage != 1) return;
  const float otherX = std::trunc(otherFrame(frame) ? otherFrame(frame)->getUserTag() : kGoneX);
  const float x = getHeShiPosX(otherX);
  QMSprite* picture = frameOf(frame);
  if (picture) picture->setOpacity(0);
  // The frame starts kRise lower and slides up by the same amount, so its resting height is the
  // same after every entrance.
  frame->setPosition(Vec2(x, frame->getPositionY() - kRise));
  frame->setVisible(true);
  frame->setUserTag(x);
  frame->runAction(fe::MoveBy::create(kSlideSeconds, Vec2(0, kRise)));
  after(frame, kSlideSeconds, [this, frame, picture] {
    // One entrance in five asks for a certain pose; the others accept tag 0.
    if (P008Random::range(1, 5) == 2) {
      showReporterIdea(frame);
    } else {
      frame->setTag(0);
    }
    if (picture) picture->runAction(fe::FadeIn::create(0.2f));
    // In the teaching no leave timer is set, so the frame waits for the player.
    if (!teach) takeBoxCount(frame);
    // The frame becomes active only after its slide, not while it is still rising.
    setFrameActive(frame, true);
  });
}

// Places the frame at a fixed slot with no bubble; a slot outside the list is ignored.
void P008::takeBoxShow(QMLayer* frame, int slot) {
  if (!frame || slot < 0 || slot >= static_cast<int>(slotX.size())) return;
  QMSprite* picture = frameOf(frame);
  if (picture) picture->setOpacity(0);
  frame->setPosition(Vec2(slotX[slot], frame->getPositionY() - kRise));
  frame->setVisible(true);
  frame->setTag(0);
  frame->runAction(fe::MoveBy::create(kSlideSeconds, Vec2(0, kRise)));
  after(frame, kSlideSeconds, [this, frame, picture] {
    if (picture) picture->runAction(fe::FadeIn::create(0.2f));
    if (!teach) takeBoxCount(frame);
    setFrameActive(frame, true);
  });
}

void P008::showReporterIdea(QMLayer* frame) {
  auto* bubble = dynamic_cast<QMSkeletonAnimation*>(frame->getChildByName("bubble"));
  if (!bubble) {
    frame->setTag(0);
    return;
  }
  bubble->setVisible(true);
  bubble->setOpacity(255);
  const int pose = P008Random::range(1, 3);
  auto* icon = dynamic_cast<fe::Sprite*>(bubble->getChildByName("icon"));
  if (icon) {
    char file[64];
    std::snprintf(file, sizeof file, "game/P008_show/button/button_%02d.png", pose);
    icon->setTexture(file);
    icon->setVisible(false);
  }
  // The tag is set at once, while the icon appears half a second later, during the bubble's
  // opening animation.
  frame->setTag(pose);
  bubble->playAnimation("aniIn", false);
  if (icon) after(bubble, 0.5f, [icon] { icon->setVisible(true); });
}

void P008::noShowReporterIdea(QMLayer* frame) {
  fe::Node* bubble = frame ? frame->getChildByName("bubble") : nullptr;
  if (!bubble) return;
  bubble->runAction(fe::FadeOut::create(0.1f));
  if (fe::Node* icon = bubble->getChildByName("icon")) icon->setVisible(false);
}

// The frame stands still for 3 seconds, blinks for 2 (five times 0.4) and leaves at 5. The two
// timers have separate tags so that takeBoxNoShow() can cancel both when the frame goes early.
void P008::takeBoxCount(QMLayer* frame) {
  QMSprite* picture = frameOf(frame);
  fe::Action* blink = fe::Sequence::create(
      fe::DelayTime::create(3.0f), fe::CallFunc::create([picture] {
        if (!picture) return;
        // Five blinks in two seconds.
        picture->runAction(fe::Repeat::create(
            fe::Sequence::create(fe::Hide::create(), fe::DelayTime::create(0.2f),
                                 fe::Show::create(), fe::DelayTime::create(0.2f)),
            5));
      }));
  blink->setTag(kBlinkTag);
  frame->runAction(blink);
  after(
      frame, 5.0f,
      [this, frame] {
        noShowPoseBtn();
        takeBoxNoShow(frame);
      },
      kLeaveTag);
}

void P008::takeBoxNoShow(QMLayer* frame) {
  if (!frame) return;
  noShowReporterIdea(frame);
  frame->stopActionByTag(kLeaveTag);
  frame->stopActionByTag(kBlinkTag);
  QMSprite* picture = frameOf(frame);
  if (picture) {
    // The blinking runs on the picture, not on the frame, so stopping the frame's timers does not
    // end it. It may stop in a hidden phase, hence setVisible(true) before the fade.
    picture->stopAllActions();
    picture->setVisible(true);
  }
  if (fe::Node* bubble = frame->getChildByName("bubble")) bubble->setVisible(false);
  frame->setTag(-1);
  frame->setUserTag(kGoneX);
  setFrameActive(frame, false);
  if (picture) picture->runAction(fe::FadeOut::create(0.2f));
  fe::Node* camera = frame->getChildByName("camera");
  auto done = [this, frame, camera] {
    frame->setVisible(false);
    // The camera slid down alone, so it is put back by the same distance while the frame is
    // hidden, ready for the next entrance.
    if (camera) camera->setPosition(camera->getPosition() + Vec2(0, kRise));
    // The frame comes back at a new place after 4 seconds, unless the countdown after the teaching
    // is on; takeBoxShow() itself refuses once the photo stage is over.
    if (!teachCountdown) after(frame, 4.0f, [this, frame] { takeBoxShow(frame); });
  };
  if (camera) {
    camera->runAction(fe::Sequence::create(fe::MoveBy::create(kSlideSeconds, Vec2(0, -kRise)),
                                           fe::CallFunc::create(done)));
  } else {
    after(frame, kSlideSeconds, done);
  }
}
