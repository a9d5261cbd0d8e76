/*
 * Drives two arrow sprites that scroll a layer while held and show which way there is room left.
 * init saves the arrows' rest look, wires their touches and starts the bounce; the touch handlers
 * only record the held arrow in pressed, and update does the scrolling and sets the visibility.
 * update runs only once the owner has called scheduleUpdate, and the owner must also set enabled
 * before an arrow accepts a press.
 */
#include "home/dressing/BtnScrollPostionTip.h"

#include <algorithm>
#include <utility>

#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {
constexpr const char* kPressSound = "Common:button";
}  // namespace

BtnScrollPostionTip* BtnScrollPostionTip::create(QMScrollLayer* scroll, QMSprite* arrowA,
                                                 QMSprite* arrowB) {
  auto* tip = new BtnScrollPostionTip();
  if (!tip->init(scroll, arrowA, arrowB)) {
    delete tip;
    return nullptr;
  }
  tip->autorelease();
  return tip;
}

BtnScrollPostionTip::~BtnScrollPostionTip() = default;

bool BtnScrollPostionTip::init(QMScrollLayer* scrollLayer, QMSprite* a, QMSprite* b) {
  if (!fe::Node::init()) return false;
  scroll = scrollLayer;
  arrowA = a;
  arrowB = b;
  for (QMSprite* arrow : {arrowA, arrowB}) {
    if (arrow) arrow->saveCurrentProperties();
  }
  prepareArrow(arrowA);
  prepareArrow(arrowB);
  autoVisibleControl();
  return true;
}

void BtnScrollPostionTip::prepareArrow(QMSprite* arrow) {
  if (!arrow) return;
  arrow->noClickMoveEffect();
  arrow->setTouchSwallowsTouches(true);
  arrow->setOnTouchAble(
      [this](fe::Node* n, QMTouchEvent* e) { return onBtnControlTouchAble(n, e); });
  arrow->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onBtnControlWillMoveTo(n, e); });
  arrow->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBtnControlTouchEnd(n, e); });
  arrow->setInvisibleTouchAble(false);
  // Saved before the next line hides the arrow: autoVisibleControl restores this state and bounce
  // starts from the saved position.
  arrow->saveCurrentProperties();
  arrow->setVisible(false);
}

void BtnScrollPostionTip::autoVisibleControl() {
  // The restore comes first, so the comparison of positions below sees the arrows at rest and not
  // in mid-bounce.
  for (QMSprite* arrow : {arrowA, arrowB}) {
    if (arrow) VHNode::restore_save_all_status(arrow, 0);
  }
  if (!scroll) {
    if (arrowA) arrowA->setVisible(false);
    if (arrowB) arrowB->setVisible(false);
    return;
  }
  if (!arrowA || !arrowB) return;
  const bool horizontal = scroll->isHScrollbox();
  // arrowA is the left or the upper one.
  if (horizontal ? arrowA->getPositionX() > arrowB->getPositionX()
                 : arrowA->getPositionY() < arrowB->getPositionY()) {
    // update takes its scroll direction from pressed == arrowA, so the order has to be settled
    // here. On a horizontal shelf with arrowA at x 400 and arrowB at x 20, the two change roles.
    std::swap(arrowA, arrowB);
  }
  arrowA->setVisible(true);
  arrowB->setVisible(true);
  if (horizontal) {
    btnXAction(arrowA, -distance);
    btnXAction(arrowB, distance);
  } else {
    btnYAction(arrowA, -distance);
    btnYAction(arrowB, distance);
  }
}

void BtnScrollPostionTip::btnXAction(QMSprite* arrow, float dx) {
  bounce(arrow, fe::Vec2(dx, 0));
}

void BtnScrollPostionTip::btnYAction(QMSprite* arrow, float dy) {
  bounce(arrow, fe::Vec2(0, dy));
}

void BtnScrollPostionTip::bounce(QMSprite* arrow, const fe::Vec2& step) {
  if (!arrow) return;
  arrow->stopAllActions();
  // Measured from the saved position, not the current one, so restarting in mid-bounce does not
  // make the arrow drift.
  const fe::Vec2 p = arrow->getSavedPosition();
  const float t = bounceTime;
  // With a step of 15 and t of 0.5 the arrow moves out 15 in 0.5 s, back to 11.25 in 0.125 s, out
  // to 15 in 0.125 s and home in 0.5 s, a loop of 1.25 s.
  arrow->runAction(fe::RepeatForever::create(
      fe::Sequence::create(fe::EaseSineIn::create(fe::MoveTo::create(t, p + step)),
                           fe::EaseSineOut::create(fe::MoveTo::create(t / 4, p + step * 0.75f)),
                           fe::EaseSineIn::create(fe::MoveTo::create(t / 4, p + step)),
                           fe::EaseSineOut::create(fe::MoveTo::create(t, p)))));
}

bool BtnScrollPostionTip::onBtnControlTouchAble(fe::Node* node, QMTouchEvent*) {
  // One arrow is held at a time: a second finger on the other arrow is refused until the first
  // lets go.
  if (!enabled || hidden || (pressed && pressed != node)) return false;
  if (Common::soundKeyExists(kPressSound)) Common::sound.play(kPressSound);
  pressed = node;
  return true;
}

bool BtnScrollPostionTip::onBtnControlWillMoveTo(fe::Node*, QMTouchEvent*) {
  return false;
}

void BtnScrollPostionTip::onBtnControlTouchEnd(fe::Node* node, QMTouchEvent*) {
  // Only the end of the holding arrow's own touch stops the scrolling.
  if (pressed == node) pressed = nullptr;
}

void BtnScrollPostionTip::update(float dt) {
  if (!scroll) {
    unscheduleUpdate();
    return;
  }
  if (!arrowA || !arrowB) return;
  if (hidden) {
    arrowA->setVisible(false);
    arrowB->setVisible(false);
    return;
  }
  const float low = scroll->getMinPosition();
  const float high = scroll->getMaxPosition();
  const bool horizontal = scroll->isHScrollbox();
  if (enabled && pressed && !scroll->isScrollPaused()) {
    // A running scroll action would keep moving the layer against the steps made here.
    scroll->stopAllActions();
    // Holding the left (upper) arrow brings back the items before.
    const float step = dt * speed * (pressed == arrowA ? 1.0f : -1.0f);
    // At speed 300 a tick of 0.02 s moves 6 points, and the clamp stops the layer exactly at
    // either end.
    if (horizontal) {
      scroll->setPositionX(std::clamp(scroll->getPositionX() + step, low, high));
    } else {
      // The sign is reversed against the horizontal case: the upper arrow lowers y, the left arrow
      // raises x.
      scroll->setPositionY(std::clamp(scroll->getPositionY() - step, low, high));
    }
  }
  // Checked after the scrolling, so an item touch hides the arrows but does not stop a held one.
  if (touchCount > 0) {
    arrowA->setVisible(false);
    arrowB->setVisible(false);
    return;
  }
  const float at = horizontal ? scroll->getPositionX() : scroll->getPositionY();
  if (horizontal) {
    // With low -500 and high 0, a layer at 0 shows only arrowB, at -500 only arrowA, and in
    // between both.
    arrowB->setVisible(at > low);
    arrowA->setVisible(at < high);
  } else {
    // The ends change places here, to match the reversed sign of the vertical step.
    arrowA->setVisible(at > low);
    arrowB->setVisible(at < high);
  }
}
