#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Composite.h"

namespace fe {
class Node;
}

// Small actions that change widget state at a chosen point of a sequence.

// Shows the node given at creation (the action's own target is not used).
class QMActionShow : public fe::ActionInstant {
 public:
  static QMActionShow* create(fe::Node* node);
  QMActionShow* clone() const override { return create(node_.get()); }
  void update(float t) override;

 private:
  fe::RefPtr<fe::Node> node_;
};

// Hides the node given at creation.
class QMActionHide : public fe::ActionInstant {
 public:
  static QMActionHide* create(fe::Node* node);
  QMActionHide* clone() const override { return create(node_.get()); }
  void update(float t) override;

 private:
  fe::RefPtr<fe::Node> node_;
};

// Sets the target's local z-order.
class QMActionSetZOrder : public fe::ActionInstant {
 public:
  static QMActionSetZOrder* create(int zOrder);
  QMActionSetZOrder* clone() const override { return create(zOrder_); }
  void update(float t) override;

 private:
  int zOrder_ = 0;
};

// Enables or disables the target widget (nothing on a plain node).
class QMActionSetEnabled : public fe::ActionInstant {
 public:
  static QMActionSetEnabled* create(bool enabled, bool recursive);
  QMActionSetEnabled* clone() const override { return create(enabled_, recursive_); }
  void update(float t) override;

 private:
  bool enabled_ = true, recursive_ = false;
};

// Sets the target widget's user tag (nothing on a plain node).
class QMActionSetUserTag : public fe::ActionInstant {
 public:
  static QMActionSetUserTag* create(float tag);
  QMActionSetUserTag* clone() const override { return create(tag_); }
  void update(float t) override;

 private:
  float tag_ = 0;
};

// Stops a sound effect by its audio id.
class QMActionStopEffect : public fe::ActionInstant {
 public:
  static QMActionStopEffect* create(unsigned audioId);
  QMActionStopEffect* clone() const override { return create(audioId_); }
  void update(float t) override;

 private:
  unsigned audioId_ = 0;
};

// Waits a random time in [minimum, maximum) in steps of 0.0001 s, drawn anew at each start.
class QMActionDelayTimeRandom : public fe::DelayTime {
 public:
  static QMActionDelayTimeRandom* create(float minimum, float maximum);
  QMActionDelayTimeRandom* clone() const override { return create(minimum_, maximum_); }
  void startWithTarget(fe::Node* target) override;

 private:
  float draw() const;
  float minimum_ = 0, maximum_ = 0;
};
