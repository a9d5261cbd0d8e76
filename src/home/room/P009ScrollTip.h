#pragma once

#include "engine/scene/Node.h"

class QMScrollLayer;
class QMSprite;
struct QMTouchEvent;

namespace p009 {

// The two blinking arrows beside the room's gift bar: they show which way the page shown can
// still scroll, and scroll it while held.
class BtnScrollPostionTip : public fe::Node {
 public:
  static BtnScrollPostionTip* create(QMScrollLayer* scroll, QMSprite* arrowA, QMSprite* arrowB);
  ~BtnScrollPostionTip() override = default;

  bool init(QMScrollLayer* scroll, QMSprite* arrowA, QMSprite* arrowB);
  // Back to the arrows' rest state, the left (or upper) one first, both shown and bouncing.
  void autoVisibleControl();
  void btnXAction(QMSprite* arrow, float dx);
  void btnYAction(QMSprite* arrow, float dy);
  bool onBtnControlTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBtnControlWillMoveTo(fe::Node*, QMTouchEvent*) { return false; }
  void onBtnControlTouchEnd(fe::Node* node, QMTouchEvent* event);
  void update(float dt) override;

  QMScrollLayer* scroll = nullptr;
  QMSprite* arrowA = nullptr;
  QMSprite* arrowB = nullptr;
  float distance = 15;
  float bounceTime = 0.5f;
  float speed = 300;
  bool enabled = false;
  fe::Node* pressed = nullptr;
  int touchCount = 0;
  bool hidden = false;

 protected:
  BtnScrollPostionTip() = default;

 private:
  void bounce(QMSprite* arrow, const fe::Vec2& by);
};

}  // namespace p009
