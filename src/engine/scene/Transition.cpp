/*
 * Runs the change from one scene to another as a scene of its own. onEnter turns touches and keys
 * off and enters the incoming scene; for a fade, a timer then sets showIncoming_ and cover_, and
 * visit draws from those two. finish hands over to the director once, and onExit turns input back
 * on.
 */
#include "engine/scene/Transition.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace fe {

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
  if (!incoming || !Scene::init()) return false;
  duration_ = std::max(0.0f, duration);
  in_ = incoming;
  return true;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  Director::instance()->getEventDispatcher()->setTouchAndKeyEnabled(false);
  in_->onEnter();
  if (out_) out_->onExitTransitionDidStart();
}

void TransitionScene::onExit() {
  Scene::onExit();
  Director::instance()->getEventDispatcher()->setTouchAndKeyEnabled(true);
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // Without an outgoing scene the incoming one is drawn, whatever showIncoming_ says.
  Scene* shown = showIncoming_ || !out_ ? in_.get() : out_.get();
  if (shown) shown->visit(renderer, parentTransform, parentFlags);
  Scene::visit(renderer, parentTransform, parentFlags);
}

void TransitionScene::finish() {
  if (finished_) return;
  finished_ = true;
  Director::instance()->finishTransition(this);
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
  return createWith<TransitionFade>([&](TransitionFade& t) {
    t.color_ = color;
    return t.initWithDuration(duration, incoming);
  });
}

void TransitionFade::onEnter() {
  TransitionScene::onEnter();
  showIncoming_ = false;
  elapsed_ = 0;
  cover_ = 0;
  schedule([this](float dt) { step(dt); }, "TransitionFade");
}

void TransitionFade::step(float dt) {
  elapsed_ += dt;
  double half = duration_ / 2;
  // The slack ends the fade when the summed steps fall just short of the duration. A duration of 0
  // ends here too, before the divisions by half.
  if (elapsed_ + 1e-6 >= duration_) {
    cover_ = 0;
    showIncoming_ = true;
    unschedule("TransitionFade");
    finish();
    return;
  }
  // With a duration of 1, the cover is 127 at 0.25 s over the outgoing scene and 127 again at 0.75
  // s over the incoming one.
  if (elapsed_ < half) {
    showIncoming_ = false;
    cover_ = static_cast<uint8_t>(std::clamp(elapsed_ / half, 0.0, 1.0) * 255);
  } else {
    showIncoming_ = true;
    cover_ = static_cast<uint8_t>(std::clamp(1 - (elapsed_ - half) / half, 0.0, 1.0) * 255);
  }
}

void TransitionFade::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  TransitionScene::visit(renderer, parentTransform, parentFlags);
  Director::instance()->drawScreenCover(Color4B(color_, cover_));
}

}  // namespace fe
