#pragma once

#include "engine/actions/Action.h"

namespace fe {

// Scales to given x and y factors.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  bool initScale(float duration, float x, float y);
  float x_ = 1, y_ = 1;  // as given
  float startX_ = 1, startY_ = 1;
  float endX_ = 1, endY_ = 1;
};

// Multiplies the scale by given factors.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
  static ScaleBy* create(float duration, float factorX, float factorY);
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;
};

// Turns to an angle in clockwise degrees, per rotation axis. Whole turns of the start do not
// count and the way is shortened by at most one full turn: from 0, 350 turns back by 10 and
// 1080 spins two turns; from 720, 0 stays put. It ends on exactly the given angle, whichever
// way it turned.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float angle) { return create(duration, angle, angle); }
  static RotateTo* create(float duration, float angleX, float angleY);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  bool initRotate(float duration, float x, float y);
  void apply(float x, float y);
  float x_ = 0, y_ = 0;  // as given
  float startX_ = 0, startY_ = 0;
  float byX_ = 0, byY_ = 0;
  float endX_ = 0, endY_ = 0;
};

// Turns by an angle in clockwise degrees, per rotation axis.
class RotateBy : public RotateTo {
 public:
  static RotateBy* create(float duration, float angle) { return create(duration, angle, angle); }
  static RotateBy* create(float duration, float angleX, float angleY);
  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
};

}  // namespace fe
