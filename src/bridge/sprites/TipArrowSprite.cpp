/*
 * Builds the hint arrow's animations as action trees and plays them from a saved rest pose. The
 * create functions and the update methods store that pose, and onEnter stores it again from the
 * current values. playTipAni stops what is running, restores the pose, has buildRound make one
 * round from the saved values, then wraps the round in a repeat and a delay as asked. Each round
 * undoes its own moves or turns before it ends, so repeated rounds do not drift.
 */
#include "bridge/sprites/TipArrowSprite.h"

#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"

using fe::Vec2;

namespace {

constexpr float kFade = 0.15f;
constexpr float kNudgeStep = 0.2f;
constexpr float kNudgeDistance = 10;
constexpr float kPulseScale = 1.1f;
constexpr float kSlideTime = 1;
constexpr float kSlideDistance = 50;
// Together with the two fades this makes 0.15 + 0.7 + 0.15 = 1 second, the same as kSlideTime, so
// the fading and the movement in a slide or swing end together. Change one and the other has to
// follow.
constexpr float kShownWait = 0.7f;  // between fading in and out while sliding or swinging
constexpr float kRoundRest = 0.5f;
constexpr float kSwingAngle = 45;
constexpr unsigned kTimes = 3;
constexpr float kRepeatGap = 3;

// A vector along the arrow's axis (rotation is clockwise degrees), pointing back from its tip.
Vec2 alongAxis(float rotation, float distance) {
  // The y axis points up while rotation runs clockwise, hence the plus sign on the sine. At
  // rotation 0 a distance of 10 gives (-10, 0); at 90, where the arrow points down, it gives (0,
  // 10).
  const float theta = rotation * std::numbers::pi_v<float> / 180;
  return Vec2(-distance * std::cos(theta), distance * std::sin(theta));
}

fe::FiniteTimeAction* fadeInWaitOut() {
  return fe::Sequence::create(fe::FadeIn::create(kFade), fe::DelayTime::create(kShownWait),
                              fe::FadeOut::create(kFade));
}

}  // namespace

TipArrowSprite* TipArrowSprite::create(const char* file, Vec2 position, float rotation,
                                       float scale) {
  // A null file name fails here, before it can be turned into a string.
  auto* arrow = fe::createWith<TipArrowSprite>(
      [&](TipArrowSprite& a) { return file && a.initWithFile(file, true); });
  if (!arrow) return nullptr;
  arrow->setVisible(false);
  arrow->setOpacity(0);
  arrow->updatePosition(position);
  arrow->updateRotation(rotation);
  arrow->updateScale(scale);
  return arrow;
}

TipArrowSprite* TipArrowSprite::create(QMSprite* source) {
  if (!source) return nullptr;
  auto* arrow = fe::createWith<TipArrowSprite>(
      [&](TipArrowSprite& a) { return a.initWithFile(source->getSpriteFileName(), true); });
  if (!arrow) return nullptr;
  // The pose is copied by hand after the properties, and the arrow is hidden after both, so it
  // ends up invisible whatever was copied.
  copyProperties(source, arrow, false);
  arrow->setAnchorPoint(source->getAnchorPoint());
  arrow->setPosition(source->getPosition());
  arrow->setRotation(source->getRotation());
  arrow->setScale(source->getScaleX(), source->getScaleY());
  arrow->setLocalZOrder(source->getLocalZOrder());
  arrow->setFlippedX(source->isFlippedX());
  arrow->setFlippedY(source->isFlippedY());
  arrow->setVisible(false);
  arrow->setOpacity(0);
  arrow->saveCurrentProperties();
  // Comes last because leaving the parent may release the source, and everything above still reads
  // from it.
  source->removeFromParent();
  return arrow;
}

void TipArrowSprite::onEnter() {
  QMSprite::onEnter();
  // A pose set with the plain setters before the arrow enters the scene becomes the rest pose
  // here.
  saveCurrentProperties();
}

void TipArrowSprite::updatePosition(Vec2 position) {
  setPosition(position);
  saveCurrentPosition();
}

void TipArrowSprite::updateRotation(float rotation) {
  setRotation(rotation);
  saveCurrentRotation();
}

void TipArrowSprite::updateScale(float scale) {
  setScale(scale);
  saveCurrentScale();
}

void TipArrowSprite::restoreRestPose() {
  restoreSavedScale();
  restoreSavedPosition();
  restoreSavedRotation();
}

fe::FiniteTimeAction* TipArrowSprite::buildRound(ZQAniTypeArrow type) {
  switch (type) {
    // Three trips of 0.2 seconds out and 0.2 back between two fades: a round takes 0.15 + 1.2 +
    // 0.15 = 1.5 seconds.
    case kArrowNudge: {
      Vec2 v = alongAxis(getSavedRotation(), kNudgeDistance);
      return fe::Sequence::create(
          fe::Show::create(), fe::FadeIn::create(kFade),
          fe::Repeat::create(fe::Sequence::create(fe::MoveBy::create(kNudgeStep, v),
                                                  fe::MoveBy::create(kNudgeStep, -v)),
                             kTimes),
          fe::FadeOut::create(kFade), fe::Hide::create());
    }
    // The pulse is shown upright, with rotation 0; the saved angle returns with the next
    // restoreRestPose. The scales are absolute targets taken from the saved pose, x and y apart,
    // so a saved 0.5 grows to 0.55 and ends on 0.5 again.
    case kArrowPulse: {
      const float sx = getSavedScaleX(), sy = getSavedScaleY();
      return fe::Sequence::create(
          fe::CallFuncN::create([](fe::Node* n) { n->setRotation(0); }), fe::Show::create(),
          fe::FadeIn::create(kFade),
          fe::Repeat::create(fe::Sequence::create(fe::ScaleTo::create(kNudgeStep, sx * kPulseScale,
                                                                      sy * kPulseScale),
                                                  fe::ScaleTo::create(kNudgeStep, sx, sy)),
                             kTimes),
          fe::FadeOut::create(kFade), fe::Hide::create());
    }
    // The jump back by -v takes no time and comes after the fade-out, so it is not seen. One slide
    // with its rest lasts 1.5 seconds, the round 4.5.
    case kArrowSlide: {
      Vec2 v = alongAxis(getSavedRotation(), kSlideDistance);
      return fe::Repeat::create(
          fe::Sequence::create(
              fe::Show::create(),
              fe::Spawn::create(fe::MoveBy::create(kSlideTime, v), fadeInWaitOut()),
              fe::MoveBy::create(0, -v), fe::Hide::create(), fe::DelayTime::create(kRoundRest)),
          kTimes);
    }
    case kArrowSwing: {
      // A flipped arrow points the other way, so it swings the other way too.
      const float angle = isFlippedX() ? -kSwingAngle : kSwingAngle;
      // Built like the slide, with a turn in place of the move: the zero-time turn back happens
      // while the arrow is faded out. The flip is read once, so a later change of it shows only
      // after the next playTipAni.
      return fe::Repeat::create(
          fe::Sequence::create(
              fe::Show::create(),
              fe::Spawn::create(fe::RotateBy::create(kSlideTime, angle), fadeInWaitOut()),
              fe::RotateBy::create(0, -angle), fe::Hide::create(),
              fe::DelayTime::create(kRoundRest)),
          kTimes);
    }
  }
  // Reached only by a value outside the enum; playTipAni then starts nothing.
  return nullptr;
}

void TipArrowSprite::playTipAni(ZQAniTypeArrow type, bool repeat, float delayBefore, float gap) {
  // The order matters: an action stopped midway leaves the arrow displaced, and the relative moves
  // of the new round would start from there if the pose were not restored first.
  stopAllActions();
  restoreRestPose();
  fe::FiniteTimeAction* round = buildRound(type);
  if (!round) return;
  fe::FiniteTimeAction* action =
      repeat ? fe::RepeatForever::create(fe::Sequence::create(round, fe::DelayTime::create(gap)))
             : round;
  // The delay goes around the finished action, repeat included, so it is waited once and not
  // before each round.
  if (delayBefore != 0 && !firstTimeNotWait_)
    action = fe::Sequence::create(fe::DelayTime::create(delayBefore), action);
  runAction(action);
}

void TipArrowSprite::playTipAniRapeat(ZQAniTypeArrow type, float delayBefore) {
  playTipAni(type, true, delayBefore, kRepeatGap);
}

// Only the extra gap is 0: a slide or swing still has its own half-second rest at the end of each
// pass.
void TipArrowSprite::playTipAniRapeatNotDelay(ZQAniTypeArrow type, float delayBefore) {
  playTipAni(type, true, delayBefore, 0);
}

void TipArrowSprite::stopTipAni() {
  stopAllActions();
  restoreRestPose();
  setVisible(false);
  // A round makes the arrow visible before it fades in, so it has to start from opacity 0 or it
  // would pop up at once.
  setOpacity(0);
}
