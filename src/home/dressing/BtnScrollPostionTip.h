#pragma once

#include "engine/scene/Node.h"

class QMScrollLayer;
class QMSprite;
struct QMTouchEvent;

// The two blinking arrows of a shelf (spelled so): they bounce to show that the shelf scrolls
// further that way, show only while it does, hide while an item of the shelf is touched, and
// scroll the shelf while held. The node itself is invisible; the arrows stay in the scene file.
class BtnScrollPostionTip : public fe::Node {
 public:
  static constexpr float kDistance = 15;  // points an arrow bounces
  static constexpr float kBounceTime = 0.5f;
  static constexpr float kSpeed = 300;  // points a second while an arrow is held

  // Null when `init` fails.
  static BtnScrollPostionTip* create(QMScrollLayer* scroll, QMSprite* arrowA, QMSprite* arrowB);
  ~BtnScrollPostionTip() override;

  bool init(QMScrollLayer* scroll, QMSprite* arrowA, QMSprite* arrowB);
  // Back to the rest state; arrowA becomes the left or upper one, and both bounce.
  void autoVisibleControl();
  void btnXAction(QMSprite* arrow, float dx);
  void btnYAction(QMSprite* arrow, float dy);

  bool onBtnControlTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBtnControlWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onBtnControlTouchEnd(fe::Node* node, QMTouchEvent* event);

  // Scrolls while an arrow is held and shows the arrows that have room to scroll.
  void update(float dt) override;

  QMScrollLayer* scroll = nullptr;
  QMSprite* arrowA = nullptr;
  QMSprite* arrowB = nullptr;
  float distance = kDistance;
  float bounceTime = kBounceTime;
  float speed = kSpeed;
  bool enabled = false;
  fe::Node* pressed = nullptr;  // the arrow being held
  int touchCount = 0;           // item touches in progress on the shelf
  bool hidden = false;

 private:
  void bounce(QMSprite* arrow, const fe::Vec2& step);
  void prepareArrow(QMSprite* arrow);
};
