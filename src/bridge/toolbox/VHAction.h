#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Types.h"

namespace fe {
class Node;
}
class QMBase;

// Press feedback, hints and breathing shared by the game scenes' widgets.
namespace VHAction {

// A pressed widget grows to its saved scale times this, in m_touchAbleActionTime seconds, and
// shrinks back in m_touchEndActionTime.
inline constexpr float m_touchAbleScale = 1.15f;
inline constexpr float m_touchAbleActionTime = 0.1f;
inline constexpr float m_touchEndActionTime = 0.2f;

inline float getTouchAbleScale() {
  return m_touchAbleScale;
}
inline float getTouchAbleActionTime() {
  return m_touchAbleActionTime;
}
inline float getTouchEndActionTime() {
  return m_touchEndActionTime;
}

// The kind of hint `tip` plays; only the nudge animates.
enum TipType_e { kTipNudge = 0, kTipNone = 1 };

// Scales the widget to its saved scale times `factor` in `time`.
void touchAble_scale(QMBase* widget, float factor, float time);
// Scales the widget back to its saved scale in `time`; `factor` is not used.
void touchEnd_scale(QMBase* widget, float factor, float time);
// Stops the node's actions; the nudge then moves it 50 points along its rotated x axis and back
// within `duration`, waits `delay`, and repeats for ever.
void tip(fe::Node* node, float duration, TipType_e type, float delay);
// An endless eased swing between the saved scale times the smaller and the larger factor, one
// full swing per `period`, starting by growing from the current scale.
void breathe(QMBase* widget, float factorA, float factorB, float period);

}  // namespace VHAction

// Moves its target round a circle, starting at the top and clockwise unless told otherwise, one
// step of the angle per engine update: a revolution takes `duration` at the engine's frame rate.
class VHCircleBy : public fe::ActionInterval {
 public:
  // The centre is in the target's parent's space, or in world with centreInWorld.
  static VHCircleBy* create(const float& duration, const fe::Vec2& centre, const float& radius,
                            bool clockwise = true, bool centreInWorld = false);
  ~VHCircleBy() override;

  VHCircleBy* clone() const override;
  // Each run starts again at the top of the circle.
  void startWithTarget(fe::Node* target) override;
  void update(float t) override;

 private:
  bool init(float duration, const fe::Vec2& centre, float radius, bool clockwise,
            bool centreInWorld);

  fe::Vec2 centre_;
  float radius_ = 0;
  float angleStep_ = 0;  // radians a step
  float steps_ = 0;
  bool clockwise_ = true;
  bool centreInWorld_ = false;
};
