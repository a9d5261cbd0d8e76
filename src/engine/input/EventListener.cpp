/*
 * Creates each kind of listener through createWith and clones it. A clone takes the callbacks,
 * plus the swallow flag or event name where there is one, but starts unregistered, enabled and
 * without a node, so it has to be added to a dispatcher itself.
 */
#include "engine/input/EventListener.h"

namespace fe {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createWith<EventListenerTouchOneByOne>([](auto&) { return true; });
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
  auto* l = create();
  l->onTouchBegan = onTouchBegan;
  l->onTouchMoved = onTouchMoved;
  l->onTouchEnded = onTouchEnded;
  l->onTouchCancelled = onTouchCancelled;
  // claimed_ is left out: the fingers the source holds stay with the source alone.
  l->swallow_ = swallow_;
  return l;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  return createWith<EventListenerTouchAllAtOnce>([](auto&) { return true; });
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const {
  auto* l = create();
  l->onTouchesBegan = onTouchesBegan;
  l->onTouchesMoved = onTouchesMoved;
  l->onTouchesEnded = onTouchesEnded;
  l->onTouchesCancelled = onTouchesCancelled;
  return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  return createWith<EventListenerKeyboard>([](auto&) { return true; });
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
  auto* l = create();
  l->onKeyPressed = onKeyPressed;
  l->onKeyReleased = onKeyReleased;
  return l;
}

EventListenerCustom* EventListenerCustom::create(const std::string& name,
                                                 std::function<void(EventCustom*)> fn) {
  return createWith<EventListenerCustom>([&](EventListenerCustom& l) {
    l.name_ = name;
    l.onEvent = std::move(fn);
    return true;
  });
}

EventListenerCustom* EventListenerCustom::clone() const {
  // onEvent is passed by value, so this listener keeps its own callback when create moves the
  // copy.
  return create(name_, onEvent);
}

}  // namespace fe
