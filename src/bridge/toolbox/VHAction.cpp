/*
 * Turns a widget's saved scale, or a node's position at the time of the call, into engine actions
 * run on that node. The scale helpers work from the saved scale and not the live one, so repeated
 * presses do not build on each other. They leave running actions alone, whereas tip stops them all
 * first, even for the kind that animates nothing. VHCircleBy is a separate interval action: it
 * places its target from a count of its own updates, with the angle step fixed at creation, and
 * ignores the progress value the engine passes in.
 */
#include "bridge/toolbox/VHAction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "widgets/base/QMBase.h"

using fe::Node;
using fe::Vec2;

namespace VHAction {

namespace {

constexpr float kNudgeDistance = 50;

}  // namespace

void touchAble_scale(QMBase* widget, float factor, float time) {
  Node* node = widget ? widget->nodeInstance() : nullptr;
  if (!node) return;
  node->runAction(fe::ScaleTo::create(time, widget->getSavedScaleX() * factor,
                                      widget->getSavedScaleY() * factor));
}

void touchEnd_scale(QMBase* widget, float /*factor*/, float time) {
  Node* node = widget ? widget->nodeInstance() : nullptr;
  if (!node) return;
  node->runAction(fe::ScaleTo::create(time, widget->getSavedScaleX(), widget->getSavedScaleY()));
}

void tip(Node* node, float duration, TipType_e type, float delay) {
  if (!node) return;
  node->stopAllActions();
  if (type != kTipNudge) return;
  // Both moves below aim at absolute points derived from this one, so the endless repeats do not
  // drift. Wherever the node stands at the call becomes its rest point.
  const Vec2 rest = node->getPosition();
  // Rotation is clockwise, so the rotated x axis points down for positive angles.
  const float theta = node->getRotation() * std::numbers::pi_v<float> / 180;
  // At rotation 0 the offset is (50, 0); at 90 it is (0, -50), straight down, which is why the
  // sine is negated.
  const Vec2 offset(kNudgeDistance * std::cos(theta), -kNudgeDistance * std::sin(theta));
  node->runAction(fe::RepeatForever::create(
      fe::Sequence::create(fe::MoveTo::create(duration / 2, rest + offset),
                           fe::MoveTo::create(duration / 2, rest), fe::DelayTime::create(delay))));
}

void breathe(QMBase* widget, float factorA, float factorB, float period) {
  Node* node = widget ? widget->nodeInstance() : nullptr;
  if (!node) return;
  const float saved = widget->getSavedScale();
  const float lo = saved * std::min(factorA, factorB);
  const float hi = saved * std::max(factorA, factorB);
  const float half = period / 2;
  // The clamp keeps the first swing between 0 and half a period. With a saved scale of 1, factors
  // 0.9 and 1.1, a period of 2 and a current scale of 1, it lasts 1 * 0.1 / 0.2 = 0.5 seconds.
  const float current = std::clamp(node->getScale(), lo, hi);
  // Equal factors make a first swing of no length.
  const float first = hi > lo ? half * std::fabs(current - hi) / (hi - lo) : 0;
  node->runAction(fe::Sequence::create(
      fe::EaseSineOut::create(fe::ScaleTo::create(first, hi)), fe::CallFuncN::create([=](Node* n) {
        // The endless part starts from a callback because a RepeatForever has no finite length and
        // cannot be a step of a Sequence. The lambda copies lo, hi and half, since it runs after
        // breathe has returned.
        n->runAction(fe::RepeatForever::create(
            fe::Sequence::create(fe::EaseSineOut::create(fe::ScaleTo::create(half, lo)),
                                 fe::EaseSineOut::create(fe::ScaleTo::create(half, hi)))));
      })));
}

}  // namespace VHAction

VHCircleBy* VHCircleBy::create(const float& duration, const Vec2& centre, const float& radius,
                               bool clockwise, bool centreInWorld) {
  return fe::createWith<VHCircleBy>(
      [&](VHCircleBy& a) { return a.init(duration, centre, radius, clockwise, centreInWorld); });
}

VHCircleBy::~VHCircleBy() = default;

bool VHCircleBy::init(float duration, const Vec2& centre, float radius, bool clockwise,
                      bool centreInWorld) {
  if (!initWithDuration(duration)) return false;
  centre_ = centre;
  radius_ = radius;
  clockwise_ = clockwise;
  centreInWorld_ = centreInWorld;
  // A duration of 2 seconds at an interval of 1/60 gives 120 updates of about 0.052 radians. The
  // interval is read once, here, so a later change of frame rate alters the time a revolution
  // takes. A zero duration leaves the step at 0.
  const double interval = fe::Director::instance()->getAnimationInterval();
  const double updates = duration / interval;
  angleStep_ = updates > 0 ? static_cast<float>(2 * std::numbers::pi / updates) : 0;
  return true;
}

// Copies the settings but not the progress; the step is worked out afresh from the current frame
// interval.
VHCircleBy* VHCircleBy::clone() const {
  return create(duration_, centre_, radius_, clockwise_, centreInWorld_);
}

void VHCircleBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  steps_ = 0;
}

void VHCircleBy::update(float /*t*/) {
  if (!target_) return;
  float angle = angleStep_ * steps_;
  if (!clockwise_) angle = -angle;
  // A world centre is converted on every update, so the circle stays in place on screen even while
  // the parent moves.
  Vec2 centre = centre_;
  if (centreInWorld_ && target_->getParent())
    centre = target_->getParent()->convertToNodeSpace(centre_);
  // Sine for x and cosine for y put angle 0 at the top; a quarter turn clockwise gives (radius,
  // 0), the right-hand side. The count rises only afterwards, so the first update lands exactly on
  // the top.
  target_->setPosition(centre + Vec2(radius_ * std::sin(angle), radius_ * std::cos(angle)));
  steps_ += 1;
}
