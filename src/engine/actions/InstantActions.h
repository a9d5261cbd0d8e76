#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Types.h"

namespace fe {

// Calls a function. The node and the function stay alive until it returns, whatever it does
// to the node or its actions.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  CallFunc* clone() const override;
  void update(float t) override;

 private:
  std::function<void()> fn_;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> fn);
  CallFuncN* clone() const override;
  void update(float t) override;

 private:
  std::function<void(Node*)> fn_;
};

// Makes the node visible.
class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override { return create(); }
  ActionInstant* reverse() const override;
  void update(float t) override;
};

// Makes the node invisible.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override { return create(); }
  ActionInstant* reverse() const override { return Show::create(); }
  void update(float t) override;
};

// Puts the node at a point of its parent's space.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  Place* clone() const override { return create(position_); }
  void update(float t) override;

 private:
  Vec2 position_;
};

// Removes the node from its parent, by default stopping its actions and timers.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override { return create(cleanup_); }
  void update(float t) override;

 private:
  bool cleanup_ = true;
};

}  // namespace fe
