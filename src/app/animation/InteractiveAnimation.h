#pragma once

#include <string>

#include "engine/core/Types.h"

namespace fe {
class FiniteTimeAction;
class Node;
}  // namespace fe

// The kinds of each family, as plain numbers (see the functions for their meanings).
using ZQAniTypeChange = int;
using ZQAniTypeIdle = int;
using ZQAniTypeShow = int;
using ZQAniTypeHide = int;
using ZQAniTypeTip = int;
using ZQAniTypeMove = int;
using ZQAniTypeScore = int;

// Ready-made animations for widget nodes: a press-and-release squash (change), endless breathing
// (idle), appearing and disappearing (show, hide), attention tips, moves to a point and rising
// score labels. Each works from the widget's saved scale, opacity or rotation and runs as one
// action under its family's tag, so that a new animation of a family replaces the running one.
// Callbacks are call-function actions; null ones do nothing. Functions answer the duration in
// seconds of what they run (one cycle for endless ones), 0 when they ran nothing: for a null node
// or one that is no widget (move and score take any node).
class InteractiveAnimation {
 public:
  // Action tags, one per family.
  static constexpr int kTagChange = 99989;
  static constexpr int kTagMove = 99990;
  static constexpr int kTagHide = 99991;
  static constexpr int kTagShow = 99992;
  static constexpr int kTagTipSwing = 99993;
  static constexpr int kTagTipShake = 99994;
  static constexpr int kTagTipFadeInBlink = 99995;
  static constexpr int kTagTipImageBlink = 99996;
  static constexpr int kTagTipFadeBlink = 99997;
  static constexpr int kTagTipPulse = 99998;
  static constexpr int kTagIdle = 99999;
  static constexpr int kTagDelayedStart = 100000;  // a delayed idle or tip waiting to start

  // The point that stands for "where the node is" in hide.
  static const fe::Vec2 kKeepPosition;

  // Kind 0 presses (saving the scale first), kind 1 releases back to the saved scale.
  static float change(fe::Node* node, ZQAniTypeChange kind, float delay, float time,
                      fe::FiniteTimeAction* end);
  static float changeDefault(fe::Node* node, ZQAniTypeChange kind) {
    return change(node, kind, 0, 1, nullptr);
  }
  static float changeWithFunc(fe::Node* node, ZQAniTypeChange kind, fe::FiniteTimeAction* end) {
    return change(node, kind, 0, 1, end);
  }

  // Kind 0 breathes, kind 1 squashes and stretches; `action` runs after each cycle.
  static float idle(fe::Node* node, ZQAniTypeIdle kind, float delay, float time,
                    fe::FiniteTimeAction* action);
  static float idleDefault(fe::Node* node, ZQAniTypeIdle kind) {
    return idle(node, kind, 0, 1, nullptr);
  }
  static float idleWithFunc(fe::Node* node, ZQAniTypeIdle kind, fe::FiniteTimeAction* action) {
    return idle(node, kind, 0, 1, action);
  }
  // Stops the idle (or its delayed start) and puts the saved scale back.
  static void stopIdle(fe::Node* node);

  // Kind 0 pops in, 1 fades in over fadeFactor x time, 2 drops from large.
  static float show(fe::Node* node, ZQAniTypeShow kind, float delay, float time, float fadeFactor,
                    fe::FiniteTimeAction* start, fe::FiniteTimeAction* end);
  static float showDelay(fe::Node* node, ZQAniTypeShow kind, float delay) {
    return show(node, kind, delay, 1, 0.3f, nullptr, nullptr);
  }
  static float showWithStartFunc(fe::Node* node, ZQAniTypeShow kind, fe::FiniteTimeAction* start) {
    return show(node, kind, 0, 1, 0.3f, start, nullptr);
  }
  static float showWithEndFunc(fe::Node* node, ZQAniTypeShow kind, fe::FiniteTimeAction* end) {
    return show(node, kind, 0, 1, 0.3f, nullptr, end);
  }

  // Kind 0 shrinks towards `target` (kKeepPosition: in place), 1 fades out, 2 grows and fades
  // out, 3 bounces; then the node is hidden and, with `remove`, taken from its parent.
  static float hide(fe::Node* node, ZQAniTypeHide kind, float delay, float time, fe::Vec2 target,
                    bool remove, fe::FiniteTimeAction* start, fe::FiniteTimeAction* end);
  static float hideNotCleanUp(fe::Node* node, ZQAniTypeHide kind) {
    return hide(node, kind, 0, 1, kKeepPosition, false, nullptr, nullptr);
  }
  static float hideDelay(fe::Node* node, ZQAniTypeHide kind, float delay) {
    return hide(node, kind, delay, 1, kKeepPosition, true, nullptr, nullptr);
  }
  static float hideWithStartFunc(fe::Node* node, ZQAniTypeHide kind, fe::FiniteTimeAction* start) {
    return hide(node, kind, 0, 1, kKeepPosition, true, start, nullptr);
  }
  static float hideWithEndFunc(fe::Node* node, ZQAniTypeHide kind, fe::FiniteTimeAction* end) {
    return hide(node, kind, 0, 1, kKeepPosition, true, nullptr, end);
  }

  // Kind 0 pulses, 1 blinks by fading, 2 swaps to the sprite's "_blink" picture and back, 3 blinks
  // from opaque, 4 shakes, 5 swings; `count` times (0: 3, or 4 for kinds 4 and 5). With `loop`
  // it repeats after `loopPause` seconds until stopTip.
  static float tip(fe::Node* node, ZQAniTypeTip kind, float delay, int count, bool loop,
                   float loopPause, float time, fe::FiniteTimeAction* start,
                   fe::FiniteTimeAction* end);
  static float tipDelay(fe::Node* node, ZQAniTypeTip kind, float delay) {
    return tip(node, kind, delay, 0, false, 5, 1, nullptr, nullptr);
  }
  static float tipRepeat(fe::Node* node, ZQAniTypeTip kind) {
    return tip(node, kind, 0, 0, true, 5, 1, nullptr, nullptr);
  }
  static float tipWithFunc(fe::Node* node, ZQAniTypeTip kind, fe::FiniteTimeAction* start) {
    return tip(node, kind, 0, 0, false, 5, 1, start, nullptr);
  }
  // Stops any tip (or its delayed start) and undoes what it changed.
  static void stopTip(fe::Node* node);

  // Moves to target + offset; durations are multiplied by `speedFactor`. Kinds 0, 1, 3 glide
  // (0.2, 0.5, 0.3 s when `time` is 0), 2 slides with a sound (0.1 s), 4 drops in from above the
  // screen and bounces, 5 overshoots, 6 backs up first.
  static float move(fe::Node* node, ZQAniTypeMove kind, fe::Vec2 target, float delay, float time,
                    fe::Vec2 offset, float speedFactor, fe::FiniteTimeAction* start,
                    fe::FiniteTimeAction* end);
  static float moveWithStartFunc(fe::Node* node, ZQAniTypeMove kind, fe::Vec2 target,
                                 fe::FiniteTimeAction* start) {
    return move(node, kind, target, 0, 0, fe::Vec2(), 1, start, nullptr);
  }
  static float moveWithEndFunc(fe::Node* node, ZQAniTypeMove kind, fe::Vec2 target,
                               fe::FiniteTimeAction* end) {
    return move(node, kind, target, 0, 0, fe::Vec2(), 1, nullptr, end);
  }

  // Kind 0: `count` labels of `text`, half a second apart, that pop up at `position` in the
  // node, rise 85 points while fading and remove themselves; `action` runs once each is full size.
  static float score(fe::Node* node, fe::Vec2 position, ZQAniTypeScore kind,
                     const std::string& font, const std::string& text, int count,
                     fe::FiniteTimeAction* action);
  static float scoreWithFunc(fe::Node* node, fe::FiniteTimeAction* action) {
    return score(node, fe::Vec2(), 0, "fonts/num.fnt", "+1", 1, action);
  }
  static float scoreDefault(fe::Node* node) { return scoreWithFunc(node, nullptr); }
};
