#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace fe {

CallFunc* CallFunc::create(std::function<void()> fn) {
  return createWith<CallFunc>([&](CallFunc& a) {
    a.fn_ = std::move(fn);
    return true;
  });
}

CallFunc* CallFunc::clone() const {
  return create(fn_);
}

void CallFunc::update(float) {
  if (!fn_) return;
  RefPtr<Action> self(this);
  RefPtr<Node> node(target_);
  fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
  return createWith<CallFuncN>([&](CallFuncN& a) {
    a.fn_ = std::move(fn);
    return true;
  });
}

CallFuncN* CallFuncN::clone() const {
  return create(fn_);
}

void CallFuncN::update(float) {
  if (!fn_) return;
  RefPtr<Action> self(this);
  RefPtr<Node> node(target_);
  fn_(node.get());
}

Show* Show::create() {
  return createWith<Show>([](Show&) { return true; });
}

ActionInstant* Show::reverse() const {
  return Hide::create();
}

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
  return createWith<Hide>([](Hide&) { return true; });
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

Place* Place::create(const Vec2& position) {
  return createWith<Place>([&](Place& a) {
    a.position_ = position;
    return true;
  });
}

void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return createWith<RemoveSelf>([&](RemoveSelf& a) {
    a.cleanup_ = cleanup;
    return true;
  });
}

void RemoveSelf::update(float) {
  RefPtr<Node> node(target_);
  if (node) node->removeFromParentAndCleanup(cleanup_);
}

}  // namespace fe
