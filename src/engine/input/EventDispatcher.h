#pragma once

#include <string>
#include <vector>

#include "engine/input/EventListener.h"

namespace fe {

class Node;
class Touch;

// Delivers touches, keys and custom events to listeners.
//
// Order: fixed priorities below 0, then listeners tied to nodes, topmost drawn first (global z,
// then drawing order), then fixed priorities above 0. Listeners may be added and removed from
// inside any callback; additions take part from the next event on.
class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();

  // Ties the listener to `node`: it runs only while the node is in the running scene.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // A fixed priority; 0 is not allowed and becomes 1.
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  EventListenerCustom* addCustomEventListener(const std::string& name,
                                              std::function<void(EventCustom*)> fn);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForNode(Node* node);
  void removeCustomEventListeners(const std::string& name);
  void removeAllEventListeners();
  void setPriority(EventListener* listener, int fixedPriority);

  void dispatchTouchEvent(EventTouch::Code code, const std::vector<Touch*>& touches);
  void dispatchKeyEvent(KeyCode key, bool pressed);
  void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

  // While off, touches and keys are dropped (scene transitions). Custom events always pass.
  void setTouchAndKeyEnabled(bool on) { touchAndKeyEnabled_ = on; }
  bool isTouchAndKeyEnabled() const { return touchAndKeyEnabled_; }

  // The root whose drawing order ranks scene-graph listeners (the running scene).
  void setSceneRoot(Node* root) { sceneRoot_ = root; }

  size_t listenerCount() const;

 private:
  void add(EventListener* listener);
  std::vector<EventListener*> ordered(EventListener::Kind kind);
  bool isActive(const EventListener* l) const;
  void compact();

  std::vector<EventListener*> listeners_;  // retained
  uint64_t arrival_ = 0;
  int dispatching_ = 0;
  bool touchAndKeyEnabled_ = true;
  Node* sceneRoot_ = nullptr;
};

}  // namespace fe
