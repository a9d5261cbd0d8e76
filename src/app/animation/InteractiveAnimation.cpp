/*
 * Builds animations as engine sequences, sized from values the widget has saved rather than from
 * wherever a running animation has left the node. The usual path is to check the node and kind,
 * stop the running action under the family's tag, set the start state, then run the new sequence
 * under that tag and return its length. Idles and tips can loop, so they start through runTagged,
 * which keeps the delay outside the loop. Stopping an action leaves the node in mid-motion, which
 * is why stopIdle and stopTip also restore values. Score uses no tag: each of its labels carries
 * its own action.
 */
#include "app/animation/InteractiveAnimation.h"

#include "app/sound/CommonSound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "widgets/base/QMBase.h"

using fe::FiniteTimeAction;
using fe::Node;
using fe::Vec2;

// Hide compares both coordinates exactly, so callers pass this constant itself, and no real target
// can use this point.
const Vec2 InteractiveAnimation::kKeepPosition(-9999, -9999);

namespace {

constexpr int kScoreZOrder = 999;
// The opacities between which the fading tips swing, about 30 and 80 percent of 255.
constexpr uint8_t kBlinkLow = 76;
constexpr uint8_t kBlinkHigh = 204;
constexpr float kEaseRate = 1.0f;

// Puts an empty call in place of a null callback, so the sequences can hold a callback at a fixed
// place without testing for it.
FiniteTimeAction* orEmpty(FiniteTimeAction* action) {
  return action ? action : fe::CallFunc::create([] {});
}

fe::DelayTime* wait(float seconds) {
  return fe::DelayTime::create(seconds);
}

// Runs `action` on the node under `tag`; with a delay, a wait that starts it runs under the
// delayed-start tag instead.
void runTagged(Node* node, fe::Action* action, int tag, float delay) {
  action->setTag(tag);
  if (delay == 0) {
    node->runAction(action);
    return;
  }
  // The reference keeps the action alive during the wait, when no node is running it yet.
  fe::RefPtr<fe::Action> held(action);
  fe::Action* starter = fe::Sequence::create(
      wait(delay), fe::CallFunc::create([node, held] { node->runAction(held.get()); }));
  // Until the starter fires, the action's own tag is not found on the node, so stopIdle and
  // stopTip look for this tag as well. Idles and tips share it.
  starter->setTag(InteractiveAnimation::kTagDelayedStart);
  node->runAction(starter);
}

int tipCount(int kind, int count) {
  if (count != 0) return count;
  return kind == 4 || kind == 5 ? 4 : 3;
}

}  // namespace

float InteractiveAnimation::change(Node* node, ZQAniTypeChange kind, float delay, float time,
                                   FiniteTimeAction* end) {
  QMBase* widget = QMBase::convertToQMBase(node);
  if (!widget || (kind != 0 && kind != 1)) return 0;
  // Only the press saves. At the release the node stands at 0.9 of its size, and saving that would
  // make it smaller with each tap.
  if (kind == 0) widget->saveCurrentScale();
  const float s = widget->getSavedScale();
  // Factors of the saved scale, one row per kind. The press settles at 0.9 and stays there until
  // the release swings past the full size to 1.05 and ends at 1.0.
  const float steps[2][4] = {{0.85f, 0.95f, 0.87f, 0.9f}, {1.05f, 0.95f, 1.03f, 1.0f}};
  const float* to = steps[kind];
  node->stopActionByTag(kTagChange);
  // With `time` 1 and no delay the four steps take 0.15 + 0.1 + 0.07 + 0.05 = 0.37 s.
  fe::Sequence* action = fe::Sequence::create(
      wait(delay), fe::ScaleTo::create(0.15f * time, to[0] * s),
      fe::ScaleTo::create(0.1f * time, to[1] * s), fe::ScaleTo::create(0.07f * time, to[2] * s),
      fe::ScaleTo::create(0.05f * time, to[3] * s), orEmpty(end));
  action->setTag(kTagChange);
  node->runAction(action);
  return action->getDuration();
}

float InteractiveAnimation::idle(Node* node, ZQAniTypeIdle kind, float delay, float time,
                                 FiniteTimeAction* action) {
  QMBase* widget = QMBase::convertToQMBase(node);
  if (!widget || (kind != 0 && kind != 1)) return 0;
  // Besides the running idle this drops one still waiting for its delay, which would otherwise
  // start on top of the new one.
  stopIdle(node);
  const float s = widget->getSavedScale();
  fe::Sequence* cycle = nullptr;
  if (kind == 0) {
    cycle = fe::Sequence::create(fe::ScaleTo::create(1.5f * time, 1.05f * s),
                                 fe::ScaleTo::create(1.5f * time, 0.95f * s), orEmpty(action));
  } else {
    // Six steps of 0.5 s make 3 s at `time` 1, as long as the two 1.5 s steps of kind 0. The two
    // factors are width and height; the cycle ends narrow and tall at 0.95 by 1.05.
    const float step = 0.5f * time;
    cycle = fe::Sequence::create(
        fe::ScaleTo::create(step, s, 1.04f * s), fe::ScaleTo::create(step, 1.04f * s, 0.99f * s),
        fe::ScaleTo::create(step, 1.05f * s, 0.95f * s), fe::ScaleTo::create(step, s, 0.96f * s),
        fe::ScaleTo::create(step, 0.96f * s, 1.01f * s),
        fe::ScaleTo::create(step, 0.95f * s, 1.05f * s), orEmpty(action));
  }
  // Measured before the cycle is wrapped in the endless repeat. The delay is not part of the
  // cycle, so it is waited for once and not in every round.
  float cycleTime = cycle->getDuration();
  runTagged(node, fe::RepeatForever::create(cycle), kTagIdle, delay);
  return delay + cycleTime;
}

void InteractiveAnimation::stopIdle(Node* node) {
  QMBase* widget = QMBase::convertToQMBase(node);
  if (!widget) return;
  if (node->getActionByTag(kTagDelayedStart)) node->stopActionByTag(kTagDelayedStart);
  if (node->getActionByTag(kTagIdle)) node->stopActionByTag(kTagIdle);
  // Done even when no idle was found, so a scale set on the node since the last save is lost here.
  node->setScale(widget->getSavedScale());
}

float InteractiveAnimation::show(Node* node, ZQAniTypeShow kind, float delay, float time,
                                 float fadeFactor, FiniteTimeAction* start, FiniteTimeAction* end) {
  QMBase* widget = QMBase::convertToQMBase(node);
  if (!widget || kind < 0 || kind > 2) return 0;
  const float s = widget->getSavedScale();
  node->stopActionByTag(kTagShow);
  start = orEmpty(start);
  end = orEmpty(end);
  fe::Sequence* action = nullptr;
  if (kind == 0) {
    // The start state is set at the call, not after the delay, so a node that is already visible
    // does not stand at full size while it waits.
    node->setScale(0);
    node->setOpacity(255);
    action = fe::Sequence::create(
        wait(delay), start, fe::Show::create(),
        fe::EaseOut::create(fe::ScaleTo::create(0.15f * time, 1.1f * s), kEaseRate),
        fe::EaseOut::create(fe::ScaleTo::create(0.15f * time, s), kEaseRate), end);
  } else if (kind == 1) {
    // This kind leaves the scale alone, and it is the only one that uses fadeFactor: 0.3 with
    // `time` 1 fades for 0.3 s.
    node->setOpacity(0);
    action = fe::Sequence::create(wait(delay), start, fe::Show::create(),
                                  fe::FadeIn::create(fadeFactor * time), end);
  } else {
    node->setScale(1.5f * s);
    node->setOpacity(0);
    // Here `start` runs before the delay, while the other two kinds wait first. Shrinking and
    // fading run side by side, so together they take 0.2 s, not 0.4 s, at `time` 1.
    action = fe::Sequence::create(
        start, wait(delay), fe::Show::create(),
        fe::Spawn::create(fe::EaseIn::create(fe::ScaleTo::create(0.2f * time, s), kEaseRate),
                          fe::FadeIn::create(0.2f * time)),
        end);
  }
  action->setTag(kTagShow);
  node->runAction(action);
  return action->getDuration();
}

float InteractiveAnimation::hide(Node* node, ZQAniTypeHide kind, float delay, float time,
                                 Vec2 target, bool remove, FiniteTimeAction* start,
                                 FiniteTimeAction* end) {
  QMBase* widget = QMBase::convertToQMBase(node);
  if (!widget) return 0;
  const float s = widget->getSavedScale();
  const float h = 0.5f * time;
  // The position is read at the call, so a node that moves during the delay is drawn back to where
  // it stood now.
  if (target.x == kKeepPosition.x && target.y == kKeepPosition.y) target = node->getPosition();
  FiniteTimeAction* effect = nullptr;
  switch (kind) {
    case 0:
      effect = fe::Spawn::create(fe::ScaleTo::create(h, 0), fe::MoveTo::create(h, target));
      break;
    case 1:
      effect = fe::FadeOut::create(h);
      break;
    case 2:
      effect = fe::Spawn::create(fe::EaseOut::create(fe::ScaleTo::create(h, 1.5f * s), kEaseRate),
                                 fe::FadeOut::create(h));
      break;
    case 3:
      // The bounce ends at the saved scale without fading, so the node then vanishes in a single
      // step.
      effect = fe::Sequence::create(
          fe::EaseOut::create(fe::ScaleTo::create(0.15f * time, 1.1f * s), kEaseRate),
          fe::EaseOut::create(fe::ScaleTo::create(0.15f * time, s), kEaseRate));
      break;
    default:
      break;
  }
  node->stopActionByTag(kTagHide);
  fe::Sequence* action = nullptr;
  if (effect) {
    // `end` runs before the node is hidden and removed, so the callback still finds it in place.
    // On a node that is kept, scale, opacity and position stay as the effect left them.
    action = fe::Sequence::create(wait(delay), orEmpty(start), effect, orEmpty(end),
                                  fe::Hide::create(), remove ? fe::RemoveSelf::create() : nullptr);
  } else {
    // An unknown kind just waits and runs `start`: the node is neither hidden nor removed, and
    // `end` is not called.
    action = fe::Sequence::create(wait(delay), orEmpty(start));
  }
  action->setTag(kTagHide);
  node->runAction(action);
  return action->getDuration();
}

float InteractiveAnimation::tip(Node* node, ZQAniTypeTip kind, float delay, int count, bool loop,
                                float loopPause, float time, FiniteTimeAction* start,
                                FiniteTimeAction* end) {
  QMBase* widget = QMBase::convertToQMBase(node);
  if (!widget || kind < 0 || kind > 5) return 0;
  if (kind == 2 && widget->getQMInstanceType() != QMBase::kSprite) return 0;
  // Has to come before the start states below are set, because it resets what the previous tip
  // changed and would overwrite them.
  stopTip(node);
  const unsigned n = static_cast<unsigned>(tipCount(kind, count));
  const float h = 0.5f * time;
  const float r = widget->getSavedRotation();
  FiniteTimeAction* effect = nullptr;
  int tag = 0;
  switch (kind) {
    case 0: {
      // The axes are kept apart so that an unevenly scaled node keeps its shape: 1 by 2 pulses to
      // 1.1 by 2.2.
      const float sx = widget->getSavedScaleX(), sy = widget->getSavedScaleY();
      tag = kTagTipPulse;
      effect = fe::Repeat::create(
          fe::Sequence::create(fe::ScaleTo::create(0.15f * time, 1.1f * sx, 1.1f * sy),
                               fe::ScaleTo::create(0.15f * time, sx, sy)),
          n);
      break;
    }
    case 1:
      tag = kTagTipFadeBlink;
      // Fades from 0 to the low value, goes up and back n times, then returns to 0, so the node
      // ends unseen. With `time` 1 and n = 3 that is 0.5 + 3 x 2 + 0.5 = 7 s.
      node->setOpacity(0);
      effect = fe::Sequence::create(
          fe::FadeTo::create(h, kBlinkLow),
          fe::Repeat::create(fe::Sequence::create(fe::FadeTo::create(time, kBlinkHigh),
                                                  fe::FadeTo::create(time, kBlinkLow)),
                             n),
          fe::FadeOut::create(h));
      break;
    case 2: {
      tag = kTagTipImageBlink;
      // Each round ends by taking the suffix off, so the plain picture is back when the tip runs
      // out.
      effect = fe::Repeat::create(
          fe::Sequence::create(wait(h), fe::CallFunc::create([widget] {
                                 widget->loadSpriteTextureAddSuffix("_", "blink", false);
                               }),
                               wait(h), fe::CallFunc::create([widget] {
                                 widget->loadSpriteTextureRemoveSuffix("_", false);
                               })),
          n);
      break;
    }
    case 3:
      tag = kTagTipFadeInBlink;
      // The mirror of kind 1: it starts and ends opaque, so it suits a node that stays on screen.
      node->setOpacity(255);
      effect = fe::Sequence::create(
          fe::FadeTo::create(h, kBlinkHigh),
          fe::Repeat::create(fe::Sequence::create(fe::FadeTo::create(time, kBlinkLow),
                                                  fe::FadeTo::create(time, kBlinkHigh)),
                             n),
          fe::FadeIn::create(h));
      break;
    case 4:
      tag = kTagTipShake;
      // The short first and last turns join the rest angle to the swing, so there is no jump. With
      // `time` 1 and n = 4 the shake takes 0.06 + 4 x 0.22 + 0.06 = 1 s.
      effect = fe::Sequence::create(
          fe::RotateTo::create(0.06f * time, r + 8),
          fe::Repeat::create(fe::Sequence::create(fe::RotateTo::create(0.11f * time, r - 16),
                                                  fe::RotateTo::create(0.11f * time, r + 16)),
                             n),
          fe::RotateTo::create(0.06f * time, r));
      break;
    default:
      tag = kTagTipSwing;
      // Built like the shake but wider, slower and eased: n = 4 at `time` 1 takes 0.5 + 4 x 2 +
      // 0.5 = 9 s.
      effect = fe::Sequence::create(
          fe::EaseSineInOut::create(fe::RotateTo::create(h, r + 15)),
          fe::Repeat::create(
              fe::Sequence::create(fe::EaseSineInOut::create(fe::RotateTo::create(time, r - 30)),
                                   fe::EaseSineInOut::create(fe::RotateTo::create(time, r + 30))),
              n),
          fe::EaseSineInOut::create(fe::RotateTo::create(h, r)));
      break;
  }
  fe::Action* action = nullptr;
  float duration = 0;
  if (loop) {
    // The pause belongs to the cycle and counts in the result: three pulses with a pause of 5 s
    // give 0.9 + 5 = 5.9 s at `time` 1. `start` runs in every round; `end` is not used, as a loop
    // has no end.
    fe::Sequence* cycle = fe::Sequence::create(orEmpty(start), effect, wait(loopPause));
    duration = cycle->getDuration();
    action = fe::RepeatForever::create(cycle);
  } else {
    // The sound is played at the call and does not wait for the delay; a looping shake stays
    // silent.
    if (kind == 4) Common::sound.play("Common:error");
    fe::Sequence* once = fe::Sequence::create(orEmpty(start), effect, orEmpty(end));
    duration = once->getDuration();
    action = once;
  }
  runTagged(node, action, tag, delay);
  return delay + duration;
}

void InteractiveAnimation::stopTip(Node* node) {
  QMBase* widget = QMBase::convertToQMBase(node);
  if (!widget) return;
  if (node->getActionByTag(kTagDelayedStart)) node->stopActionByTag(kTagDelayedStart);
  // Tells whether that tip was running, so only the property it changed is reset. A node without a
  // tip keeps its scale, opacity and rotation, unlike in stopIdle.
  auto stopped = [node](int tag) {
    if (!node->getActionByTag(tag)) return false;
    node->stopActionByTag(tag);
    return true;
  };
  if (stopped(kTagTipPulse)) node->setScale(widget->getSavedScaleX(), widget->getSavedScaleY());
  if (stopped(kTagTipFadeBlink)) node->setOpacity(0);
  if (stopped(kTagTipImageBlink)) widget->loadSpriteTextureRemoveSuffix("_", false);
  if (stopped(kTagTipFadeInBlink)) node->setOpacity(255);
  if (stopped(kTagTipShake)) node->setRotation(widget->getSavedRotation());
  if (stopped(kTagTipSwing)) node->setRotation(widget->getSavedRotation());
}

float InteractiveAnimation::move(Node* node, ZQAniTypeMove kind, Vec2 target, float delay,
                                 float time, Vec2 offset, float speedFactor,
                                 FiniteTimeAction* start, FiniteTimeAction* end) {
  if (!node) return 0;
  const Vec2 destination = target + offset;
  // This multiplies the duration, so 2 makes the move take twice as long.
  const float f = speedFactor;
  start = orEmpty(start);
  end = orEmpty(end);
  fe::Sequence* action = nullptr;
  switch (kind) {
    case 0:
    case 1:
    case 3: {
      const float fallback = kind == 0 ? 0.2f : kind == 1 ? 0.5f : 0.3f;
      const float seconds = (time == 0 ? fallback : time) * f;
      action = fe::Sequence::create(
          wait(delay), start,
          fe::EaseInOut::create(fe::MoveTo::create(seconds, destination), kEaseRate), end);
      break;
    }
    case 2: {
      const float seconds = (time == 0 ? 0.1f : time) * f;
      // The sound is part of the sequence, so it comes after the delay, together with the slide.
      action = fe::Sequence::create(
          wait(delay), fe::CallFunc::create([] { Common::sound.play("Common:sfx_02"); }), start,
          fe::MoveTo::create(seconds, destination), end);
      break;
    }
    case 4: {
      // Half the height plus 10 puts a node anchored at its centre just above the top edge: a 640
      // high screen and a 100 high node give 700. This takes the parent's coordinates to match the
      // screen's.
      const float top =
          fe::Director::instance()->getWinSize().height + node->getContentSize().height / 2 + 10;
      node->setPosition(Vec2(destination.x, top));
      // The legs add up to the destination: 20 below it, 30 up to 10 above, then 10 down. They
      // take 0.24 + 0.18 + 0.13 = 0.55 s at factor 1; `time` has no part in kinds 4 to 6.
      action = fe::Sequence::create(
          wait(delay), start,
          fe::EaseInOut::create(fe::MoveTo::create(0.24f * f, destination - Vec2(0, 20)),
                                kEaseRate),
          fe::EaseInOut::create(fe::MoveBy::create(0.18f * f, Vec2(0, 30)), kEaseRate),
          fe::EaseInOut::create(fe::MoveBy::create(0.13f * f, Vec2(0, -10)), kEaseRate), end);
      break;
    }
    case 5:
      action = fe::Sequence::create(
          wait(delay), start, fe::EaseBackOut::create(fe::MoveTo::create(0.5f * f, destination)),
          end);
      break;
    case 6:
      action = fe::Sequence::create(
          wait(delay), start, fe::EaseBackIn::create(fe::MoveTo::create(0.5f * f, destination)),
          end);
      break;
    default:
      // Leaves before the stop below, so an unknown kind does not disturb a running move.
      return 0;
  }
  node->stopActionByTag(kTagMove);
  action->setTag(kTagMove);
  node->runAction(action);
  return action->getDuration();
}

float InteractiveAnimation::score(Node* node, Vec2 position, ZQAniTypeScore kind,
                                  const std::string& font, const std::string& text, int count,
                                  FiniteTimeAction* action) {
  if (!node || kind != 0) return 0;
  // Held through the loop, because later labels make their copies from it.
  fe::RefPtr<FiniteTimeAction> each(orEmpty(action));
  float duration = 0;
  for (int i = 0; i < count; ++i) {
    fe::Label* label = fe::Label::createWithBMFont(font, text);
    // A label that can't be created is skipped; if none can, the result is 0.
    if (!label) continue;
    label->setPosition(position);
    label->setScale(0.5f);
    // Hidden until its own wait is over, or all the labels would show at once.
    label->setVisible(false);
    node->addChild(label, kScoreZOrder);
    // An action keeps its own progress and can't be shared between running sequences, so the first
    // label takes the original and the others get clones.
    fe::Sequence* rise = fe::Sequence::create(
        wait(0.5f * i), fe::Show::create(), fe::ScaleTo::create(0.1f, 1.0f),
        i == 0 ? each.get() : each->clone(), fe::MoveBy::create(0.5f, Vec2(0, 5)),
        fe::Spawn::create(fe::MoveBy::create(0.5f, Vec2(0, 80)), fe::FadeOut::create(0.5f)),
        fe::RemoveSelf::create());
    // Each label starts 0.5 s after the one before, so the last value is the longest: three labels
    // give 1.0 + 0.1 + 0.5 + 0.5 = 2.1 s, plus any time `action` takes.
    duration = rise->getDuration();
    label->runAction(rise);
  }
  return duration;
}
