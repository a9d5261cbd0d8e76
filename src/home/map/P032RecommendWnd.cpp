/*
 * Runs the suggestion window and the scene's decision to open it. The window wraps a layer of the
 * scene file, kept at scale 0 while closed and scaled up to open. Two flags, one for a running
 * animation and one for an open window, guard both the buttons and the map's taps. A tap on a
 * building reaches touchEnterRecommend, which picks a game, sets the text and opens the window;
 * the Yes button then calls the installed callback, and the other paths close the window again.
 */
#include "home/map/P032RecommendWnd.h"

#include "app/manager/GameManager.h"
#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHAction.h"
#include "bridge/toolbox/VHSet.h"
#include "bridge/toolbox/VHUtil.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

P032RecommendWnd* P032RecommendWnd::create(QMLayer* prompt) {
  auto* w = new P032RecommendWnd();
  if (!w->init(prompt)) {
    delete w;
    return nullptr;
  }
  w->autorelease();
  return w;
}

bool P032RecommendWnd::init(QMLayer* prompt) {
  if (!fe::Node::init() || !prompt) return false;
  layer = prompt;
  // Read before the scale is set to 0 below; both animations are built on it.
  savedScale = prompt->getScaleX();
  label = dynamic_cast<fe::Label*>(prompt->getChildByName("text"));
  if (auto* box = dynamic_cast<QMBase*>(prompt->getChildByName("text_limited"))) {
    if (label) VHSet::labelSize(label, box);
  }
  btnYes = dynamic_cast<QMSprite*>(prompt->getChildByName("buttonYes"));
  btnNo = dynamic_cast<QMSprite*>(prompt->getChildByName("buttonNo"));
  for (QMSprite* b : {btnYes, btnNo}) {
    if (!b) continue;
    b->noClickMoveEffect();
    b->setTouchSwallowsTouches(true);
    b->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onBtnTouchAble(n, e); });
    b->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onBtnWillMoveTo(n, e); });
    b->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBtnTouchEnd(n, e); });
    // The press and release animations return to this saved scale.
    b->saveCurrentProperties();
  }
  prompt->setScale(0);
  return true;
}

void P032RecommendWnd::setLabelString(GameNumber& suggested, const GameNumber& tapped) {
  // Stored even when there is no label, because the Yes button checks it. A tapped value of
  // kGameHomeMap marks an ordinary suggestion rather than a refused game.
  gameNumberRecommend = suggested;
  if (!label) return;
  if (tapped == kGameHomeMap) {
    if (suggested == kGameFeeding) label->setString(VHUtil::read_message("P032:toeat"));
    if (suggested == kGameWashing) label->setString(VHUtil::read_message("P032:towash"));
  } else if (tapped == kGameShow) {
    label->setString(VHUtil::read_message("P032:no_star"));
  } else {
    label->setString("...");
  }
}

void P032RecommendWnd::visibleWnd(bool show, Callback done) {
  // A call during a running animation is dropped whole, and its done is never called. The same
  // holds when the window is already in the state asked for, though the sound still plays then.
  if (runVisibleAnimation || !layer) return;
  const float s = savedScale;
  auto finish = [done] {
    if (done) done();
  };
  if (show) {
    UtilSound::play("Common:popup", false);
    if (wndVisible) return;
    runVisibleAnimation = true;
    layer->stopAllActions();
    // Overshoots and settles: a saved scale of 0.5 goes to 0.6 in 0.5 seconds, then to 0.5 in 0.2.
    layer->runAction(fe::Sequence::create(
        fe::EaseSineIn::create(fe::ScaleTo::create(0.5f, s * 1.2f)),
        fe::EaseSineIn::create(fe::ScaleTo::create(0.2f, s)), fe::CallFunc::create([this, finish] {
          // Set only at the end, so during the 0.7 seconds of opening runVisibleAnimation is what
          // shows that the window is busy.
          wndVisible = true;
          runVisibleAnimation = false;
          for (QMSprite* b : {btnYes, btnNo}) {
            // Undoes the disabling done by a click, so each opening starts with live buttons.
            if (b) b->setEnabled(true, true);
          }
          finish();
        })));
  } else {
    UtilSound::play("Common:close", false);
    if (!wndVisible) return;
    layer->stopAllActions();
    runVisibleAnimation = true;
    layer->runAction(fe::Sequence::create(
        fe::EaseSineIn::create(fe::ScaleTo::create(0.2f, s * 1.2f)),
        fe::EaseSineIn::create(fe::ScaleTo::create(0.5f, 0)), fe::CallFunc::create([this, finish] {
          wndVisible = false;
          runVisibleAnimation = false;
          finish();
        })));
  }
}

bool P032RecommendWnd::onBtnTouchAble(fe::Node* node, QMTouchEvent*) {
  // Refuses touches until the window stands fully open.
  if (runVisibleAnimation || !wndVisible) return false;
  auto* b = dynamic_cast<QMSprite*>(node);
  if (!b) return false;
  b->stopAllActions();
  b->runAction(fe::ScaleTo::create(VHAction::getTouchAbleActionTime(),
                                   b->getSavedScaleX() * VHAction::getTouchAbleScale()));
  return true;
}

void P032RecommendWnd::onBtnTouchEnd(fe::Node* node, QMTouchEvent* event) {
  auto* b = dynamic_cast<QMSprite*>(node);
  if (!b) return;
  if (b->isClick() && !runVisibleAnimation) {
    for (QMSprite* x : {btnYes, btnNo}) {
      // Both go dead at the first click, so a second tap cannot choose again; the next opening
      // revives them.
      if (x) x->setEnabled(false, true);
    }
    const bool yes = b == btnYes;
    // Yes needs an enterable kind of game and a callback. If either is lacking it acts like No:
    // the suggestion is cleared and the window closes.
    if (yes && isNormalOrGoldGame(gameNumberRecommend) && beforeEnterRecommenGameCallFun) {
      UtilSound::play("Common:button02", false);
      beforeEnterRecommenGameCallFun();
    } else {
      gameNumberRecommend = kGameHomeMap;
      visibleWnd(false, {});
    }
  }
  // Reached after a drag as well, so a button does not stay enlarged.
  b->stopAllActions();
  b->runAction(fe::ScaleTo::create(VHAction::getTouchEndActionTime(), b->getSavedScaleX()));
}

// --- The map's side ---

bool P032::touchEnterRecommend(P032Enter* building) {
  // Checking both flags covers opening, open and closing; a tap in that time is swallowed.
  if (recommendWnd && (recommendWnd->getRunVisibleAnimation() || recommendWnd->getWndVisible()))
    return true;
  GameManager* gm = GameManager::getInstance();
  GameNumber game = static_cast<GameNumber>(building->getIndex());
  if (gm->canEnterGame(game) == 1) {
    // The way into the game is free, so the idle voice is stopped and its time reset.
    enableUpdateTimeOfVoice(false, true);
    return false;
  }
  if (gm->isSpecialGame(game)) {
    recommendGame = gm->getRecommendGame(kGameRoom, game);
    if (recommendWnd) {
      recommendWnd->setLabelString(recommendGame, game);
      recommendWnd->visibleWnd(true, {});
    }
    // A special game that cannot be entered holds the tap even when there is no window to explain
    // it.
    return true;
  }
  // One ordinary suggestion per scene. If dress is tapped and feeding suggested, the window opens
  // and the count becomes 1; the next tap on dress goes through.
  if (recommendShownCount > 0) return false;
  recommendGame = gm->getRecommendGame(kGameHomeMap, game);
  if (recommendGame == kGameHomeMap || !recommendWnd) return false;
  const GameNumber none = kGameHomeMap;
  // The home map stands in for the tapped game, which makes setLabelString choose the text by the
  // suggestion.
  recommendWnd->setLabelString(recommendGame, none);
  recommendWnd->visibleWnd(true, {});
  ++recommendShownCount;
  return true;
}

void P032::clickRecommendWndCall() {
  enableUpdateTimeOfVoice(false, true);
  // Comes before the roll, so that the player cannot touch the map while it moves.
  enableMainTouch(false);
  if (scrollManager) scrollManager->recommendEnterGame(recommendGame);
}
