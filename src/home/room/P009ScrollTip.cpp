/*
 * Runs a pair of arrows that scroll a QMScrollLayer while one is held and that show where there is
 * more to see. The touch callbacks only record the held arrow in pressed; update does the
 * scrolling frame by frame and then sets which arrows are visible. autoVisibleControl puts the
 * arrows in a fixed order, on which the directions in update depend, and starts their swaying.
 */
#include "home/room/P009ScrollTip.h"

#include <algorithm>

#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace p009 {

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

bool BtnScrollPostionTip::init(QMScrollLayer* s, QMSprite* a, QMSprite* b) {
  if (!fe::Node::init()) return false;
  scroll = s;
  arrowA = a;
  arrowB = b;
  for (QMSprite* arrow : {arrowA, arrowB}) {
    if (arrow) arrow->saveCurrentProperties();
  }
  for (QMSprite* arrow : {arrowA, arrowB}) {
    if (!arrow) continue;
    arrow->noClickMoveEffect();
    arrow->setTouchSwallowsTouches(true);
    // The callbacks capture this, so the arrows must not deliver touches after the tip is
    // destroyed.
    arrow->setOnTouchAble(
        [this](fe::Node* n, QMTouchEvent* e) { return onBtnControlTouchAble(n, e); });
    arrow->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onBtnControlWillMoveTo(n, e); });
    arrow->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBtnControlTouchEnd(n, e); });
    arrow->setInvisibleTouchAble(false);
    arrow->saveCurrentProperties();
    arrow->setVisible(false);
  }
  autoVisibleControl();
  return true;
}

void BtnScrollPostionTip::autoVisibleControl() {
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
  // Afterwards arrowA is the left arrow of a horizontal scroller or the upper one of a vertical
  // scroller, whichever way round they were passed in. With x at 600 and 40, the two are swapped.
  if (horizontal ? arrowA->getPositionX() > arrowB->getPositionX()
                 : arrowA->getPositionY() < arrowB->getPositionY()) {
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

void BtnScrollPostionTip::bounce(QMSprite* arrow, const fe::Vec2& by) {
  if (!arrow) return;
  arrow->stopAllActions();
  // The sway starts from the saved position, not the current one, so starting it again in mid-move
  // does not make the arrow drift. With by at (8, 0) the arrow goes to 8, back to 6, to 8 again
  // and home to 0.
  const fe::Vec2 p = arrow->getSavedPosition();
  auto* loop = fe::Sequence::create(
      fe::EaseSineIn::create(fe::MoveTo::create(bounceTime, p + by)),
      fe::EaseSineOut::create(fe::MoveTo::create(bounceTime / 4, p + by * 0.75f)),
      fe::EaseSineIn::create(fe::MoveTo::create(bounceTime / 4, p + by)),
      fe::EaseSineOut::create(fe::MoveTo::create(bounceTime, p)));
  arrow->runAction(fe::RepeatForever::create(loop));
}

void BtnScrollPostionTip::btnXAction(QMSprite* arrow, float dx) {
  bounce(arrow, fe::Vec2(dx, 0));
}

void BtnScrollPostionTip::btnYAction(QMSprite* arrow, float dy) {
  bounce(arrow, fe::Vec2(0, dy));
}

// Refuses a touch while an arrow is already held, so one arrow at a time drives the scroller. The
// held arrow stays in pressed until its own touch ends.
bool BtnScrollPostionTip::onBtnControlTouchAble(fe::Node* node, QMTouchEvent*) {
  if (!enabled || pressed || hidden) return false;
  if (Common::soundKeyExists("Common:button")) Common::sound.play("Common:button");
  pressed = node;
  return true;
}

void BtnScrollPostionTip::onBtnControlTouchEnd(fe::Node* node, QMTouchEvent*) {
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
  const float min = scroll->getMinPosition();
  const float max = scroll->getMaxPosition();
  const bool horizontal = scroll->isHScrollbox();
  // Runs before the touchCount test, so a held arrow scrolls even while the arrows are hidden for
  // touchCount.
  if (enabled && pressed && !scroll->isScrollPaused()) {
    // A running action on the scroller would otherwise move it against the held arrow.
    scroll->stopAllActions();
    fe::Vec2 at = scroll->getPosition();
    // The step grows with the frame time, so the pace does not depend on the frame rate.
    const float step = dt * speed;
    if (horizontal) {
      // The left arrow moves the content right, towards max. The clamp stops it at the end and
      // needs min to be no greater than max.
      at.x = std::clamp(at.x + (pressed == arrowA ? step : -step), min, max);
    } else {
      at.y = std::clamp(at.y + (pressed == arrowA ? -step : step), min, max);
    }
    scroll->setPosition(at);
  }
  if (touchCount > 0) {
    arrowA->setVisible(false);
    arrowB->setVisible(false);
    return;
  }
  // The position is read again because a held arrow may just have changed it. With min -500 and
  // max 0, a horizontal scroller at 0 shows only arrowB, at -200 both and at -500 only arrowA.
  const fe::Vec2 at = scroll->getPosition();
  if (horizontal) {
    arrowB->setVisible(at.x > min);
    arrowA->setVisible(at.x < max);
  } else {
    arrowA->setVisible(at.y > min);
    arrowB->setVisible(at.y < max);
  }
}

}  // namespace p009
