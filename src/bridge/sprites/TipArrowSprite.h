#pragma once

#include "engine/core/Types.h"
#include "widgets/sprite/QMSprite.h"

namespace fe {
class FiniteTimeAction;
}

// The animations of the hint arrow: along its axis, in scale, sliding along its axis, swinging.
enum ZQAniTypeArrow { kArrowNudge = 0, kArrowPulse = 1, kArrowSlide = 2, kArrowSwing = 3 };

// A hint arrow that shows itself, plays a short animation three times, hides, and repeats after
// a gap. Its saved position, rotation and scale are its rest pose: every round starts from them.
class TipArrowSprite : public QMSprite {
 public:
  // An invisible arrow (opacity 0) from the image, resting at the pose given; null when the
  // image cannot be loaded.
  static TipArrowSprite* create(const char* file, fe::Vec2 position, float rotation, float scale);
  // An arrow from the source's image, with its widget properties and its pose as rest pose. The
  // source leaves its parent; the caller adds the arrow to one.
  static TipArrowSprite* create(QMSprite* source);

  void onEnter() override;

  virtual bool getFirstTimeNotWait() const { return firstTimeNotWait_; }
  // When set, the delay before the animation is left out.
  virtual void setFirstTimeNotWait(bool on) { firstTimeNotWait_ = on; }

  // Set the value and keep it as part of the rest pose.
  void updatePosition(fe::Vec2 position);
  void updateRotation(float rotation);
  void updateScale(float scale);

  // Plays the animation from the rest pose, after `delayBefore` unless firstTimeNotWait; with
  // `repeat` for ever, `gap` seconds between rounds. An unknown type only resets the arrow.
  void playTipAni(ZQAniTypeArrow type, bool repeat, float delayBefore, float gap);
  // Repeating with a gap of 3 seconds.
  void playTipAniRapeat(ZQAniTypeArrow type, float delayBefore);
  // Repeating with no gap.
  void playTipAniRapeatNotDelay(ZQAniTypeArrow type, float delayBefore);
  // Stops, and leaves the arrow invisible at its rest pose.
  void stopTipAni();

 private:
  void restoreRestPose();
  fe::FiniteTimeAction* buildRound(ZQAniTypeArrow type);

  bool firstTimeNotWait_ = false;
};
