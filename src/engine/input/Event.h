#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace fe {

class Node;
class Touch;

// An event on its way through the dispatcher. A listener may stop its propagation.
class Event {
 public:
  enum class Type { Touch, Keyboard, Custom };
  explicit Event(Type type) : type_(type) {}
  virtual ~Event() = default;
  Type getType() const { return type_; }
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the scene-graph listener being called, or null.
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* n) { currentTarget_ = n; }

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
 public:
  enum class Code { Began, Moved, Ended, Cancelled };
  EventTouch() : Event(Type::Touch) {}
  Code getEventCode() const { return code_; }
  void setEventCode(Code c) { code_ = c; }
  const std::vector<Touch*>& getTouches() const { return touches_; }
  void setTouches(std::vector<Touch*> t) { touches_ = std::move(t); }

 private:
  Code code_ = Code::Began;
  std::vector<Touch*> touches_;
};

// Keys the game knows. The desktop maps Escape to Back.
enum class KeyCode { None, Back, Menu, Enter, Space, Other };

class EventKeyboard : public Event {
 public:
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

class EventCustom : public Event {
 public:
  explicit EventCustom(std::string name) : Event(Type::Custom), name_(std::move(name)) {}
  const std::string& getEventName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

 private:
  std::string name_;
  void* userData_ = nullptr;
};

}  // namespace fe
