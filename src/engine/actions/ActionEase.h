#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

namespace fe {

// Runs an action along an easing curve. It lasts as long as the action and, like every action,
// ends exactly where the action ends.
class ActionEase : public ActionInterval {
 public:
  static ActionEase* create(ActionInterval* action, const Easing& easing);
  ~ActionEase() override;

  ActionEase* clone() const override;
  ActionEase* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_.get(); }
  const Easing& getEasing() const { return easing_; }

 private:
  RefPtr<ActionInterval> inner_;
  Easing easing_;
};

// The named easings, for code that reads like the animation it describes:
// EaseSineOut::create(MoveTo::create(0.5f, target)).
template <TweenType kType>
struct EaseCurve {
  static ActionEase* create(ActionInterval* action) {
    return ActionEase::create(action, Easing(kType));
  }
};

// Curves with a parameter: the rate of t to the power of rate, or the elastic period.
template <TweenType kType>
struct EaseCurveWith {
  static ActionEase* create(ActionInterval* action, float param) {
    return ActionEase::create(action, Easing(kType, param));
  }
};

template <TweenType kType>
struct EaseElasticCurve {
  static ActionEase* create(ActionInterval* action, float period = 0) {
    return ActionEase::create(action, Easing(kType, period));
  }
};

using EaseIn = EaseCurveWith<TweenType::RateIn>;
using EaseOut = EaseCurveWith<TweenType::RateOut>;
using EaseInOut = EaseCurveWith<TweenType::RateInOut>;
using EaseSineIn = EaseCurve<TweenType::SineIn>;
using EaseSineOut = EaseCurve<TweenType::SineOut>;
using EaseSineInOut = EaseCurve<TweenType::SineInOut>;
using EaseBackIn = EaseCurve<TweenType::BackIn>;
using EaseBackOut = EaseCurve<TweenType::BackOut>;
using EaseBackInOut = EaseCurve<TweenType::BackInOut>;
using EaseElasticIn = EaseElasticCurve<TweenType::ElasticIn>;
using EaseElasticOut = EaseElasticCurve<TweenType::ElasticOut>;
using EaseElasticInOut = EaseElasticCurve<TweenType::ElasticInOut>;
using EaseBounceIn = EaseCurve<TweenType::BounceIn>;
using EaseBounceOut = EaseCurve<TweenType::BounceOut>;
using EaseBounceInOut = EaseCurve<TweenType::BounceInOut>;
using EaseExponentialIn = EaseCurve<TweenType::ExpoIn>;
using EaseExponentialOut = EaseCurve<TweenType::ExpoOut>;
using EaseExponentialInOut = EaseCurve<TweenType::ExpoInOut>;

}  // namespace fe
