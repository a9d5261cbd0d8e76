/*
 * Controls a frame shown around a target sprite, through which the user scales and turns that
 * sprite. init takes the frame and wires its "big" child as a drag handle; registerDashedEvent can
 * wire named children as press-and-hold buttons instead. The frame's user tag is the shown flag,
 * and the target's user tag is its base scale, to which the limits and button sizes are relative.
 * Showing ends by enabling the frame and starting the finger lesson, which the first grab of the
 * handle stops. The end of a touch on the handle or a button reports through callBack.
 */
#include "bridge/sprites/UIFrameSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "bridge/game/GameCommonFunc.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

using fe::Node;
using fe::Vec2;

namespace {

// Values of the frame's user tag. The tag changes when a show or hide is started, not when its
// animation ends.
constexpr float kShown = 1;
constexpr float kHidden = 0;
constexpr float kSwapHide = 0.2f;    // the shrinking hide before showing somewhere else
constexpr float kFrameRange = 0.2f;  // the frame's scale stays within 1 +- this x base
constexpr float kTargetMin = 0.8f, kTargetMax = 1.2f;
constexpr float kButtonTime = 0.5f;
constexpr float kButtonAngle = 60;
constexpr float kTeachGrow = 1.2f, kTeachShrink = 0.9f, kTeachStep = 1;
constexpr float kFingerSlide = 100;
constexpr float kFingerPause = 0.2f;
// The finger's user tag while it teaches.
constexpr float kFingerTeaching = 4;

bool teachingDone = false;

float degrees(float radians) {
  return radians * 180 / std::numbers::pi_v<float>;
}

// Rotates p by `angle` radians (counter-clockwise) about `centre`.
Vec2 rotateAbout(const Vec2& p, const Vec2& centre, float angle) {
  // With y pointing up, (2, 1) turned by a quarter turn about (1, 1) lands on (1, 2).
  const Vec2 d = p - centre;
  const float c = std::cos(angle), s = std::sin(angle);
  return centre + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

}  // namespace

UIFrameSprite* UIFrameSprite::create(QMSprite* frame) {
  return fe::createWith<UIFrameSprite>([&](UIFrameSprite& f) { return f.init(frame); });
}

UIFrameSprite::~UIFrameSprite() {
  // The handle and buttons may outlive this controller.
  if (handle_) {
    handle_->setOnTouchAble({});
    handle_->setOnWillMoveTo({});
    handle_->setOnTouchEnded({});
  }
}

bool UIFrameSprite::init(QMSprite* frame) {
  if (!frame || !Node::init()) return false;
  frame_ = frame;
  // The frame starts disabled, transparent and at scale 0, the state from which showUIFrame fades
  // and grows it.
  frame->setUserTag(kHidden);
  frame->setEnabled(false, true);
  frame->setOpacity(0);
  frame->setScale(0);
  frame->setVisible(false);
  // Both children are optional, but one that exists must be a QMSprite, since the cast is not
  // checked.
  handle_ = static_cast<QMSprite*>(frame->getChildByName("big"));
  if (handle_) {
    handle_->noClickMoveEffect();
    // With a weak reference a late touch answers false instead of reaching a destroyed controller.
    fe::WeakRef<UIFrameSprite> self(this);
    handle_->setOnTouchAble(
        [self](Node* n, QMTouchEvent* e) { return self && self->onRotateTouchAble(n, e); });
    handle_->setOnWillMoveTo(
        [self](Node* n, QMTouchEvent* e) { return self && self->onRotateWillMoveTo(n, e); });
    handle_->setOnTouchEnded([self](Node* n, QMTouchEvent* e) {
      if (self) self->onRotateTouchEnded(n, e);
    });
  }
  remove_ = static_cast<QMSprite*>(frame->getChildByName("remove"));
  if (remove_) remove_->setVisible(false);
  frame->saveCurrentProperties();
  if (handle_) handle_->saveCurrentProperties();
  return true;
}

void UIFrameSprite::setTargetSprite(QMSprite* target) {
  target_ = target;
}

void UIFrameSprite::setFingerTip(QMSkeletonAnimation* finger) {
  finger_ = finger;
}

void UIFrameSprite::setTouchBtn(QMSprite* handle) {
  handle_ = handle;
}

bool UIFrameSprite::isShown() const {
  return frame_->getUserTag() != kHidden;
}

// A target that has left its parent counts as none, even while target_ still refers to it. The
// touch handlers ask again on every event, because the target can go away in the middle of a drag.
QMSprite* UIFrameSprite::liveTarget() const {
  return target_ && target_->getParent() ? target_.get() : nullptr;
}

void UIFrameSprite::showUIFrame(const Vec2& position, float duration, float delay) {
  QMSprite* target = liveTarget();
  if (isShown() || !target) return;
  if (remove_) remove_->setVisible(false);
  // Set before the delay starts, so a second call during the wait or the fade is ignored by the
  // isShown check.
  frame_->setUserTag(kShown);
  // Carries the target's distance from its base scale over to the frame, whose own base is 1. A
  // target at 0.6 with base 0.5 gives a frame scale of 1.1.
  const float scale = target->getScale() - target->getUserTag() + 1;
  fe::WeakRef<UIFrameSprite> self(this);
  frame_->runAction(fe::Sequence::create(
      fe::DelayTime::create(delay), fe::CallFuncN::create([position](Node* n) {
        n->setPosition(position);
        n->setVisible(true);
      }),
      fe::Spawn::create(fe::FadeIn::create(duration), fe::ScaleTo::create(duration, scale)),
      fe::CallFunc::create([self] {
        // The frame accepts touches and the lesson begins only once the frame has fully appeared.
        if (!self) return;
        self->frame_->setEnabled(true, true);
        self->playUiTeach();
      })));
}

// Marks the frame hidden and disables it at once, then returns the closing animation for the
// caller to run. It must be called before that animation starts, because it stops all the frame's
// actions; this also cancels a show still in progress, along with its final step.
fe::FiniteTimeAction* UIFrameSprite::beginHide(bool fadeOnly, float duration) {
  frame_->setUserTag(kHidden);
  frame_->setEnabled(false, true);
  frame_->stopAllActions();
  fe::FiniteTimeAction* out =
      fadeOnly ? static_cast<fe::FiniteTimeAction*>(fe::FadeOut::create(duration))
               : fe::Spawn::create(fe::FadeOut::create(duration), fe::ScaleTo::create(duration, 0));
  auto* hide = fe::Sequence::create(out, fe::Hide::create());
  // Hide takes no time, so this equals `duration`.
  lastHideTime_ = hide->getDuration();
  return hide;
}

void UIFrameSprite::hideUIFrame(bool fadeOnly, float duration) {
  if (frame_->getUserTag() != kShown) return;
  frame_->runAction(beginHide(fadeOnly, duration));
}

void UIFrameSprite::spShowUIFrame(const Vec2& position, float duration) {
  if (frame_->getUserTag() != kShown) {
    showUIFrame(position, duration, 0);
    return;
  }
  fe::WeakRef<UIFrameSprite> self(this);
  // The hide clears the shown tag right away, so by the time the callback runs showUIFrame no
  // longer refuses. If the target has been lost during those 0.2 seconds, the frame simply stays
  // hidden.
  frame_->runAction(fe::Sequence::create(beginHide(false, kSwapHide),
                                         fe::CallFunc::create([self, position, duration] {
                                           if (self) self->showUIFrame(position, duration, 0);
                                         })));
}

void UIFrameSprite::hideHandle(fe::Touch* touch) {
  if (!touch) return;
  // A touch inside the frame changes nothing. One outside drops the target too, so the frame
  // cannot be shown again until setTargetSprite gives it a new one.
  if (frame_->getContentRectInWorld().containsPoint(touch->getLocation())) return;
  target_ = nullptr;
  hideUIFrame(false, kSwapHide);
}

// Hides without an animation and drops whatever the frame had pending, including the second half
// of a swap.
void UIFrameSprite::stop() {
  frame_->stopAllActions();
  frame_->setScale(0);
  frame_->setVisible(false);
  frame_->setUserTag(kHidden);
}

void UIFrameSprite::changePosition(const Vec2& position) {
  frame_->setPosition(position);
}

void UIFrameSprite::registerDashedEvent(const char* name) {
  auto* button = static_cast<QMSprite*>(frame_->getChildByName(name ? name : ""));
  if (!button) return;
  button->noClickMoveEffect();
  fe::WeakRef<UIFrameSprite> self(this);
  button->setOnTouchAble(
      [self](Node* n, QMTouchEvent* e) { return self && self->onDashedTouchAble(n, e); });
  button->setOnWillMoveTo(
      [self](Node* n, QMTouchEvent* e) { return self && self->onDashedWillMoveTo(n, e); });
  button->setOnTouchEnded([self](Node* n, QMTouchEvent* e) {
    if (self) self->onDashedTouchEnded(n, e);
  });
}

bool UIFrameSprite::onRotateTouchAble(Node*, QMTouchEvent* event) {
  QMSprite* target = liveTarget();
  if (!target || !event || !event->touch) return false;
  // Kept in world coordinates, like the touch locations it is compared with, and fixed for the
  // whole drag.
  rotatePoint_ = VHNode::world_pos(frame_.get());
  lastTouch_ = event->touch->getStartLocation();
  // The scales of target and frame at the start of the drag. Each move is applied to these and not
  // to the current scales, so the change does not add up from event to event.
  scaleAtTouch_ = target->getScale();
  frame_->saveCurrentScale();
  stopUiTeach();
  return true;
}

bool UIFrameSprite::onRotateWillMoveTo(Node*, QMTouchEvent* event) {
  QMSprite* target = liveTarget();
  if (!target || !event || !event->touch) return false;
  const Vec2 now = event->touch->getLocation();
  const float d0 = event->touch->getStartLocation().distance(rotatePoint_);
  const float d1 = now.distance(rotatePoint_);
  // On the centre itself neither the ratio nor the angle means anything.
  if (std::min(d0, d1) <= 0) return false;
  const float base = target->getUserTag();
  // Dividing by the smaller distance makes growing and shrinking symmetric: from 100 to 200 gives
  // +1, from 100 to 50 gives -1.
  const float ratio = (d1 - d0) / std::min(d0, d1);
  // Both ranges describe the same limits. With base 0.5 the frame stays within 0.9 to 1.1 and the
  // target within 0.4 to 0.6, which matches the scale showUIFrame works out. A ratio of 0.5 on a
  // target at 0.5 would give 1 and is cut to 0.6.
  frame_->setScale(
      std::clamp(frame_->getSavedScale() + ratio, 1 - kFrameRange * base, 1 + kFrameRange * base));
  target->setScale(std::clamp(scaleAtTouch_ + ratio, kTargetMin * base, kTargetMax * base));

  const Vec2 from = lastTouch_ - rotatePoint_;
  const Vec2 to = now - rotatePoint_;
  // The signed angle since the previous event, positive counter-clockwise; from (1, 0) to (0, 1)
  // it is a quarter turn. Unlike the scale it is added step by step, which is why lastTouch_ moves
  // on each time.
  const float angle = std::atan2(from.cross(to), from.dot(to));
  lastTouch_ = now;
  // The handle and the remove sprite are children of the frame, so they circle the centre in the
  // frame's own coordinates. The frame itself is not turned.
  const Vec2 centre = frame_->convertToNodeSpace(rotatePoint_);
  for (QMSprite* child : {handle_.get(), remove_.get()}) {
    if (child) child->setPosition(rotateAbout(child->getPosition(), centre, angle));
  }
  // Node rotation counts clockwise, so the counter-clockwise angle is subtracted.
  target->setRotation(target->getRotation() - degrees(angle));
  if (handle_) handle_->setRotation(handle_->getRotation() - degrees(angle));
  return false;
}

// Either callback may be unset. When both are set, next_ runs first.
void UIFrameSprite::callBack() {
  if (next_) next_(true);
  if (revotion_) revotion_();
}

void UIFrameSprite::onRotateTouchEnded(Node*, QMTouchEvent*) {
  frame_->saveCurrentScale();
  callBack();
}

bool UIFrameSprite::onDashedTouchAble(Node* node, QMTouchEvent*) {
  QMSprite* target = liveTarget();
  if (!target || !node) return false;
  // Sizes are relative to the base scale, so repeated presses do not pile up: with base 0.5, "big"
  // heads for 1 and "little" for 0.25. The turns have no end of their own, 60 degrees every half
  // second until the touch ends. Any other name starts nothing, yet the touch is still accepted.
  const float base = target->getUserTag();
  const std::string& name = node->getName();
  if (name == "big")
    target->runAction(fe::ScaleTo::create(kButtonTime, 2 * base));
  else if (name == "little")
    target->runAction(fe::ScaleTo::create(kButtonTime, 0.5f * base));
  else if (name == "left")
    target->runAction(fe::RepeatForever::create(fe::RotateBy::create(kButtonTime, kButtonAngle)));
  else if (name == "right")
    target->runAction(fe::RepeatForever::create(fe::RotateBy::create(kButtonTime, -kButtonAngle)));
  return true;
}

bool UIFrameSprite::onDashedWillMoveTo(Node*, QMTouchEvent*) {
  return false;
}

void UIFrameSprite::onDashedTouchEnded(Node*, QMTouchEvent*) {
  // Ends an endless turn, and also freezes a scaling that has not reached its goal: a short tap
  // changes the size only partly. Every other action on the target stops with it.
  if (QMSprite* target = liveTarget()) target->stopAllActions();
  callBack();
}

void UIFrameSprite::playUiTeach() {
  // teachingDone is shared by all frames, and nothing in the lesson sets it; until
  // setTeachingDone(true) is called the lesson comes back with each show, as long as canPlay_
  // allows it.
  if (teachingDone || !canPlay_) return;
  if (handle_) {
    // Taken from the current scale, so a handle at 0.5 pulses between 0.6 and 0.45.
    const float s = handle_->getScale();
    handle_->runAction(fe::RepeatForever::create(
        fe::Sequence::create(fe::ScaleTo::create(kTeachStep, kTeachGrow * s),
                             fe::ScaleTo::create(kTeachStep, kTeachShrink * s))));
  }
  if (QMSprite* target = liveTarget()) {
    target->setEnabled(false, true);
    target->cancelThisTouch(nullptr);
  }
  if (finger_ && handle_) {
    // The handle's place as the finger needs it; the finger then slides from there 100 to the
    // left.
    const Vec2 from = VHNode::pos_to_other(handle_.get(), finger_.get(), false);
    GameCommonFunc::startFingerTip(finger_.get(), from, from - Vec2(kFingerSlide, 0), kFingerPause,
                                   true);
    // Lets stopUiTeach recognise a running lesson.
    finger_->setUserTag(kFingerTeaching);
  }
}

void UIFrameSprite::stopUiTeach() {
  // The tag is reset below, so a second call ends here and invalidHandle_ is told once per lesson.
  if (!finger_ || finger_->getUserTag() != kFingerTeaching) return;
  if (invalidHandle_) invalidHandle_(true);
  GameCommonFunc::stopFingerTip(finger_.get());
  finger_->setListener({});
  finger_->setCompleteListener({});
  finger_->setUserTag(0);
  if (QMBase* parent = QMBase::convertToQMBase(finger_->getParent()))
    parent->setEnabled(true, true);
}

void UIFrameSprite::setTeachingDone(bool done) {
  teachingDone = done;
}

bool UIFrameSprite::isTeachingDone() {
  return teachingDone;
}
