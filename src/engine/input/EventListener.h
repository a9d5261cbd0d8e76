#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Event.h"

namespace fe {

class Node;
class Touch;

// A listener registered with the dispatcher, either at a fixed priority or tied to a node
// (scene-graph priority: topmost drawn first). A node's listeners pause while it is not running.
class EventListener : public Ref {
 public:
  enum class Kind { TouchOneByOne, TouchAllAtOnce, Keyboard, Custom };
  Kind getKind() const { return kind_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }
  virtual EventListener* clone() const = 0;

 protected:
  explicit EventListener(Kind kind) : kind_(kind) {}

 private:
  friend class EventDispatcher;
  Kind kind_;
  bool enabled_ = true;
  bool registered_ = false;
  bool removed_ = false;
  Node* node_ = nullptr;  // not retained: the node removes its listeners when it is deleted
  int fixedPriority_ = 0;
  uint64_t arrival_ = 0;
};

// Takes one finger at a time. Returning true from onTouchBegan claims the finger: the listener then
// gets its moves and its end, even when its node is hidden. A claiming listener that swallows
// stops the finger from reaching later listeners.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
  EventListenerTouchOneByOne* clone() const override;

  void setSwallowTouches(bool on) { swallow_ = on; }
  bool isSwallowTouches() const { return swallow_; }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  friend class EventDispatcher;
  bool swallow_ = false;
  std::vector<int> claimed_;  // ids of the fingers this listener holds
};

// Gets every finger that no one-by-one listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
 public:
  static EventListenerTouchAllAtOnce* create();
  EventListenerTouchAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}
  EventListenerTouchAllAtOnce* clone() const override;

  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
  std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
};

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
  EventListenerKeyboard* clone() const override;

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(const std::string& name, std::function<void(EventCustom*)> fn);
  EventListenerCustom() : EventListener(Kind::Custom) {}
  EventListenerCustom* clone() const override;
  const std::string& getEventName() const { return name_; }

  std::function<void(EventCustom*)> onEvent;

 private:
  std::string name_;
};

}  // namespace fe
