#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace fe {

// Changes the node's opacity from what it is at the start to a given value.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  bool initFade(float duration, uint8_t opacity);
  uint8_t from_ = 255;
  uint8_t to_ = 255;
};

// Fades from the current opacity to 255.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

// Fades from the current opacity to 0.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

// What the progress actions drive: a node that shows a percentage, 0 to 100.
class ProgressTarget {
 public:
  virtual float getPercentage() const = 0;
  virtual void setPercentage(float percent) = 0;

 protected:
  ~ProgressTarget() = default;
};

// Changes the percentage of a progress node from one given value to another. On other nodes it
// does nothing.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  bool initProgress(float duration, float from, float to);
  ProgressTarget* progress_ = nullptr;
  float from_ = 0;
  float to_ = 100;
};

// Changes the percentage of a progress node from its current one to a given value.
class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(float duration, float percent);
  ProgressTo* clone() const override;
  ProgressTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
};

}  // namespace fe
