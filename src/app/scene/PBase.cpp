/*
 * Gives the game scenes their common frame: layers for the controls, back and next buttons, menu,
 * music, count-down and the way out. init sets up the screen area first, because the placing of
 * the buttons reads origin_ and designSize_; work that needs the visible scene waits for
 * onEnterTransitionDidFinish. The buttons report to touch handlers here, and leaving goes through
 * delayGotoGameNumber, which passes one switch on to Loading. Listeners added on entering are
 * removed on leaving.
 */
#include "app/scene/PBase.h"

#include <algorithm>
#include <cstdio>

#include "app/analytics/Umeng.h"
#include "app/manager/GameManager.h"
#include "app/scene/Loading.h"
#include "app/sound/CommonSound.h"
#include "bridge/screens/ZQPopupMenu.h"
#include "bridge/screens/ZQToolbar.h"
#include "bridge/toolbox/VHCreate.h"
#include "bridge/toolbox/VHNode.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {
// Marks the repeating particle action, so that disableNextBtn can stop it without touching the
// button's other actions.
constexpr int kNextTipTag = 1549;
constexpr float kPressScale = 1.15f;
constexpr float kPressTime = 0.1f;

// A screen wider than this many times its height shows the design width centred.
bool isWideScreen(const fe::Size& win) {
  // At a height of 640 the limit is about 1169.8: a window 1200 wide counts as wide, one 1136 wide
  // does not.
  return win.width > 1.8277777f * win.height;
}

void playNextParticle(fe::Node* button) {
  if (!button || !button->getParent()) return;
  fe::ParticleSystem* p = fe::ParticleSystemQuad::create("particles/next.plist");
  if (!p) return;
  p->setAutoRemoveOnFinish(true);
  const fe::Size s = button->getContentSize();
  // The middle of the button, converted through world space into the parent's coordinates. The
  // particles belong to the parent, so the pulsing scale of the button does not distort them.
  p->setPosition(button->getParent()->convertToNodeSpace(
      button->convertToWorldSpace(Vec2(s.width * 0.5f, s.height * 0.5f))));
  button->getParent()->addChild(p, button->getLocalZOrder() + 1);
}

// The search starts at 0, so a node without children, or with negative orders alone, gives 0.
int highestChildZ(fe::Node* node) {
  int z = 0;
  for (fe::Node* c : node->getChildren()) z = std::max(z, c->getLocalZOrder());
  return z;
}
}  // namespace

PBase::PBase() = default;

PBase::~PBase() {
  coins_.clear();
}

bool PBase::init() {
  QMUtils::randomize();
  if (!QMLayer::init()) return false;
  fe::Director* d = fe::Director::instance();
  winSize_ = d->getWinSize();
  if (isWideScreen(winSize_)) {
    designSize_ = fe::Size(kDesignWidth, kDesignHeight);
    // The extra width is split evenly: a window 200 wider than the design starts its area at x
    // 100.
    origin_ = Vec2((winSize_.width - kDesignWidth) * 0.5f, 0);
  } else {
    designSize_ = d->getVisibleSize();
    origin_ = d->getVisibleOrigin();
  }
  sceneRect_ = fe::Rect(origin_, designSize_);

  topLayer_ = QMLayer::create();
  bottomLayer_ = QMLayer::create();
  // These saved positions are the zero point from which getTopOrBottomLayerOffset measures.
  topLayer_->saveCurrentPosition();
  bottomLayer_->saveCurrentPosition();
  addChild(topLayer_, kUiZOrder);
  addChild(bottomLayer_, kUiZOrder);

  const GameNumber game = getGameNumber();
  GameManager* gm = GameManager::getInstance();
  if (game == kGameTitle) {
    addChild(ZQToolbar::createBackKey([] { QMUtils::callaction_void(16, ""); }));
  } else {
    initPopupMenu();
    initAdsBanner();
    // The map gets the menu and the banner but no back key here; the other scenes get the key once
    // the teaching is finished.
    if (game != kGameHomeMap && gm->getIsTeachFinish()) {
      addChild(ZQToolbar::createBackKey([this] {
        // The key passes null for the node, which makes onBacKTouchEnd skip the press effect and
        // the click test of the button.
        if (!finished_) onBacKTouchEnd(nullptr, nullptr);
      }));
    }
  }
  // Outside the map the menu gives way to the back button, but the button itself appears just
  // after the teaching and not on the title.
  if (game != kGameHomeMap) hidePopMenu(gm->getIsTeachFinish() && game != kGameTitle);
  addNormalGoldNumberLayer();
  return true;
}

void PBase::initSceneJson(const char* file) {
  // A second call keeps the layer already loaded, even if it names another file.
  if (sceneJson_) return;
  sceneJson_ = QMLayerJson::create(file ? file : "");
  if (!sceneJson_) {
    FE_LOGW("Fennory", "PBase: scene file %s could not be read", file ? file : "(null)");
    return;
  }
  sceneJson_->setIgnoreAnchorPointForPosition(false);
  sceneJson_->setAnchorPoint(Vec2(0.5f, 0.5f));
  sceneJson_->setPosition(Vec2(winSize_.width * 0.5f, winSize_.height * 0.5f));
  addChild(sceneJson_);
}

void PBase::onEnter() {
  QMLayer::onEnter();
  // The callback holds a bare pointer to the scene, so the listener is kept in the list that
  // onExit empties.
  listeners_.push_back(fe::Director::instance()->getEventDispatcher()->addCustomEventListener(
      "zq5StarsRateClosedNotif", [this](fe::EventCustom*) { on5StarsRateClosed(); }));
}

void PBase::onEnterTransitionDidFinish() {
  QMLayer::onEnterTransitionDidFinish();
  showGameAds();
  showMoreGameNew();
  playGameBgMusic();
  startGame();
  // The clean-up waits a moment after startGame; by then the new scene holds its resources, and
  // what is unused can go.
  runAction(fe::Sequence::create(fe::DelayTime::create(0.1f), fe::CallFunc::create([] {
                                   QMSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
                                   fe::Director::instance()->purgeCachedData();
                                 })));
}

void PBase::onExit() {
  fe::EventDispatcher* dispatcher = fe::Director::instance()->getEventDispatcher();
  for (fe::EventListenerCustom* l : listeners_) dispatcher->removeEventListener(l);
  listeners_.clear();
  // The show leaves with its photo work queued: draw it out now, while its nodes still live.
  if (getGameNumber() == kGameShow) fe::Director::instance()->getRenderer()->flush();
  QMLayer::onExit();
  QMUtils::hideAds();
  QMUtils::hideMoreGameButton();
}

void PBase::startGame() {
  Umeng::getInstance()->gameIn(getGameNumber());
}

std::string PBase::getGameName() {
  char name[8];
  // Game 3 becomes "P003". The buffer has room for the letter, six digits and the closing zero.
  std::snprintf(name, sizeof name, "P%03d", static_cast<int>(getGameNumber()));
  return name;
}

void PBase::playGameBgMusic() {
  const char* key = "BGM:BGM_01";
  switch (getGameNumber()) {
    case 3:
    case 4:
      key = "BGM:BGM_04";
      break;
    case 5:
    case 6:
    case 7:
      key = "BGM:BGM_05";
      break;
    case 8:
      key = "BGM:BGM_02";
      break;
    case 1:
    case 2:
    case 9:
      key = "BGM:BGM_03";
      break;
    default:
      break;
  }
  Common::sound.playBackgroundMusic(key, -1);
}

// --- Next ---

void PBase::addNextBtn(bool show) {
  if (nextBtn_) return;
  nextBtn_ = QMButton::create("game/common/next.png");
  if (!nextBtn_) return;
  // Created to learn the width of the gold counter and not added to the scene; the button leaves
  // that much room to its right.
  GoldNumberLayer* probe = GoldNumberLayer::create();
  const float counterWidth = probe ? probe->getContentSize().width : 0;
  const fe::Size s = nextBtn_->getContentSize();
  nextBtn_->setAnchorPoint(Vec2(0.5f, 0.5f));
  // With the right edge of the area at 1000, a button 100 wide and a counter 150 wide, the centre
  // is at 1000 - 40 - 50 - 150 = 760.
  nextBtn_->setPosition(Vec2(origin_.x + designSize_.width - 40 - s.width * 0.5f - counterWidth,
                             origin_.y + designSize_.height - 20 - s.height * 0.5f));
  nextBtn_->saveCurrentScale();
  nextBtn_->saveCurrentPosition();
  nextBtn_->setTouchSwallowsTouches(true);
  nextBtn_->noClickMoveEffect();
  nextBtn_->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onNextTouchAble(n, e); });
  nextBtn_->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onNextWillMoveTo(n, e); });
  nextBtn_->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onNextTouchEnd(n, e); });
  topLayer_->addChild(nextBtn_, 50);
  // The button starts disabled and invisible, and nextEnabled_ says the same, so that the first
  // enableNextBtn call is not refused.
  nextBtn_->setEnabled(false, true);
  nextBtn_->setOpacity(0);
  nextEnabled_ = false;
  if (show) {
    // Full opacity is set first, so enableNextBtn takes its direct branch and the button appears
    // without the delayed sound and particles.
    nextBtn_->setOpacity(255);
    enableNextBtn(true);
  }
}

void PBase::enableNextBtn(bool animated) {
  if (!nextBtn_ || nextEnabled_) return;
  nextEnabled_ = true;
  // Ends a fade-out left from disableNextBtn and older tips. It must come before the next line,
  // which starts the new tips.
  nextBtn_->stopAllActions();
  repeatDelayTipNextBtn();
  // The appearance effect is for a button that is not yet clearly visible. Touches are enabled at
  // the end of the sequence, a little over 0.2 s later, while nextEnabled_ is already true.
  if (animated && nextBtn_->getOpacity() <= 199) {
    QMButton* b = nextBtn_;
    b->runAction(fe::Sequence::create(fe::DelayTime::create(0.2f), fe::CallFunc::create([b] {
                                        Common::sound.play("Common:016");
                                        playNextParticle(b);
                                      }),
                                      fe::FadeIn::create(0.01f),
                                      fe::CallFunc::create([b] { b->setEnabled(true, true); })));
  } else {
    nextBtn_->setOpacity(255);
    nextBtn_->setEnabled(true, true);
  }
}

void PBase::repeatDelayTipNextBtn() {
  if (!nextBtn_) return;
  const float s = nextBtn_->getSavedScale();
  // Back to the saved scale, as an interrupted pulse may have left another size. One round has
  // three shrinking beats, to 1.2, 1.1 and 1.05 times that scale, and a rest, 2.74 s in all.
  nextBtn_->setScale(s);
  nextBtn_->runAction(fe::RepeatForever::create(
      fe::Sequence::create(fe::DelayTime::create(0.2f), fe::ScaleTo::create(0.07f, 1.2f * s),
                           fe::ScaleTo::create(0.1f, s), fe::ScaleTo::create(0.08f, 1.1f * s),
                           fe::ScaleTo::create(0.1f, s), fe::ScaleTo::create(0.09f, 1.05f * s),
                           fe::ScaleTo::create(0.1f, s), fe::DelayTime::create(2.0f))));
  QMButton* b = nextBtn_;
  fe::Action* particles = fe::RepeatForever::create(fe::Sequence::create(
      fe::DelayTime::create(15.0f), fe::CallFunc::create([b] { playNextParticle(b); })));
  particles->setTag(kNextTipTag);
  nextBtn_->runAction(particles);
}

void PBase::disableNextBtn(bool fade, bool animated) {
  // Without this test a repeated call would start another fade on a button that is already off.
  if (!nextBtn_ || !nextEnabled_) return;
  nextEnabled_ = false;
  nextBtn_->stopActionByTag(kNextTipTag);
  nextBtn_->setEnabled(false, true);
  if (fade) {
    if (animated) {
      nextBtn_->runAction(fe::FadeOut::create(0.1f));
    } else {
      nextBtn_->setOpacity(0);
    }
  }
}

bool PBase::onNextTouchAble(fe::Node*, QMTouchEvent*) {
  // The press must also stop the pulse, which would otherwise fight with the scaling below.
  // onNextTouchEnd starts the tips again if the touch was no click.
  nextBtn_->stopAllActions();
  nextBtn_->runAction(fe::ScaleTo::create(kPressTime, kPressScale));
  Common::sound.play("Common:click");
  return true;
}

void PBase::onNextTouchEnd(fe::Node*, QMTouchEvent*) {
  nextBtn_->stopAllActions();
  nextBtn_->runAction(fe::ScaleTo::create(kPressTime, 1));
  if (!nextBtn_->isClick()) {
    repeatDelayTipNextBtn();
    return;
  }
  // After a real click the tips stay off; what happens next is up to the callback.
  Common::sound.play("Common:button02");
  onNextBtnClickedCallback();
}

// --- Back ---

void PBase::addBackBtn() {
  if (backBtn_) return;
  backBtn_ = QMButton::create("game/common/back.png");
  if (!backBtn_) return;
  const fe::Size s = backBtn_->getContentSize();
  backBtn_->setAnchorPoint(Vec2(0.5f, 0.5f));
  // The centre lies half the button's size plus 20 inside the top left corner of the scene area,
  // so the button keeps its margin on wide screens.
  backBtn_->setPosition(
      Vec2(origin_.x + 20 + s.width * 0.5f, origin_.y + designSize_.height - 20 - s.height * 0.5f));
  backBtn_->saveCurrentPosition();
  backBtn_->setTouchSwallowsTouches(true);
  backBtn_->noClickMoveEffect();
  backBtn_->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onBackTouchAble(n, e); });
  backBtn_->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onBackWillMoveTo(n, e); });
  backBtn_->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBacKTouchEnd(n, e); });
  topLayer_->addChild(backBtn_, 50);
}

void PBase::hideBackBtn() {
  if (!backBtn_) return;
  backBtn_->setEnabled(false, true);
  backBtn_->setVisible(false);
}

void PBase::disableBackBtn(bool fade) {
  if (!backBtn_) return;
  backBtn_->setEnabled(false, true);
  if (fade) backBtn_->runAction(fe::FadeOut::create(0.1f));
}

void PBase::hidePopMenu(bool addBack) {
  if (popupMenu_) {
    popupMenu_->setVisible(false);
    // Measured from the saved position, not the present one, so hiding the menu twice does not
    // push it further away. showPopMenu returns it to the same saved place.
    popupMenu_->setPositionX(popupMenu_->getSavedPosition().x - 1500);
  }
  if (addBack) addBackBtn();
}

void PBase::showPopMenu() {
  if (popupMenu_) {
    popupMenu_->setPosition(popupMenu_->getSavedPosition());
    popupMenu_->setVisible(true);
  }
  hideBackBtn();
}

bool PBase::onBackTouchAble(fe::Node*, QMTouchEvent*) {
  backBtn_->stopAllActions();
  backBtn_->runAction(fe::ScaleTo::create(kPressTime, kPressScale));
  return true;
}

void PBase::onBacKTouchEnd(fe::Node* node, QMTouchEvent*) {
  // A null node means the back key: there was no press on the button to undo and no click to test.
  if (node && backBtn_) {
    backBtn_->stopAllActions();
    backBtn_->runAction(fe::ScaleTo::create(kPressTime, 1));
    if (!backBtn_->isClick()) return;
  }
  Common::sound.play("Common:button02");
  const int game = getGameNumber();
  // Leaving by this handler is for the games from kGameFeeding to kGameRoom; elsewhere it ends
  // after the sound.
  if (game < kGameFeeding || game > kGameRoom) return;
  Umeng::getInstance()->gameBack(getGameNumber());
  // The button is disabled before the one-second wait, so that it cannot be pressed again in that
  // time.
  disableBackBtn(true);
  disableJumpGameBubble();
  delayGotoGameNumber(kGameHomeMap, 1.0f);
}

// --- Count-down ---

void PBase::countDownTime() {
  if (!sceneJson_) {
    FE_LOGW("Fennory", "PBase::countDownTime without a scene layer");
    return;
  }
  if (!countDown_) {
    countDown_ = QMSprite::create("game/common/tips/view_3.png");
    if (!countDown_) return;
    sceneJson_->addChild(countDown_, 9999);
    VHNode::set_pos_by_screen_anchor(countDown_, Vec2(0.5f, 0.5f), 0, 0, true);
    // One more than the first number, because each step takes one off before it shows: the first
    // call gets 3, then come 2, 1 and 0, which is "go".
    countDown_->setUserTag(4);
    countDown_->setScale(0.8f);
    countDown_->saveCurrentPosition();
    Common::sound.play("common:com_count");
    // The later numbers and "go" decode on a worker meanwhile, so that no step of the count
    // stalls a frame decoding its picture.
    for (const char* later : {"game/common/tips/view_2.png", "game/common/tips/view_1.png",
                              "game/common/tips/go.png"}) {
      fe::TextureCache::instance().addImageAsync(later, nullptr);
    }
  }
  const int n = static_cast<int>(countDown_->getUserTag()) - 1;
  char file[48];
  if (n < 1) {
    std::snprintf(file, sizeof file, "game/common/tips/go.png");
  } else {
    std::snprintf(file, sizeof file, "game/common/tips/view_%d.png", n);
  }
  countDown_->setTexture(file);
  countDown_->stopAllActions();
  countDown_->setOpacity(255);
  countDown_->setUserTag(static_cast<float>(n));
  // Each picture fades for 0.8 s and then calls for the next, so the count takes about 3.2 s. The
  // step with 0 ends the chain and calls countDownFinishCallBack.
  countDown_->runAction(
      fe::Sequence::create(fe::FadeOut::create(0.8f), fe::CallFunc::create([this, n] {
                             if (n > 0) {
                               countDownTime();
                             } else {
                               countDownFinishCallBack();
                             }
                           })));
}

// --- Switching and the cover ---

void PBase::delayGotoGameNumber(GameNumber n, const float& seconds) {
  // Once the switch has been handed to Loading, a further request is dropped, so one scene cannot
  // start two changes.
  if (switched_) {
    FE_LOGD("Fennory", "PBase: already leaving, switch to %d refused", static_cast<int>(n));
    return;
  }
  // During a wait the latest target wins but the first delay stands: a call for 1 s, followed 0.4
  // s later by another with 0, switches to the second target at 1 s.
  nextScene_ = n;
  if (switchCarrier_) return;  // the waiting switch reads the new target when it fires
  if (seconds <= 0) {
    switched_ = true;
    Loading::gotoScene(nextScene_, nullptr);
    return;
  }
  // The wait runs on a node of its own, so stopping the scene's own actions does not cancel the
  // switch.
  switchCarrier_ = VHCreate::nullNode(this);
  switchCarrier_->runAction(
      fe::Sequence::create(fe::DelayTime::create(seconds), fe::CallFunc::create([this] {
                             switchCarrier_ = nullptr;
                             // Set before gotoScene, so that a request made while the change
                             // starts is already refused.
                             switched_ = true;
                             Loading::gotoScene(nextScene_, nullptr);
                           })));
}

// Turns an invisible cover over the scene area on or off. It is made on the first call, even one
// that disables it, and reused afterwards.
void PBase::enableEatTouchSprite(bool enable, int zOrder) {
  fe::Node* layer = finishLayer();
  if (!eatTouch_) {
    eatTouch_ = QMSprite::create();
    eatTouch_->setContentSize(designSize_);
    eatTouch_->setTouchSwallowsTouches(true);
    eatTouch_->noClickMoveEffect();
    // Accepting the touch and swallowing it keeps it from what lies below; the cover itself does
    // nothing with it.
    eatTouch_->setOnTouchAble([](fe::Node*, QMTouchEvent*) { return true; });
    eatTouch_->setOnWillMoveTo([](fe::Node*, QMTouchEvent*) { return false; });
    eatTouch_->setInvisibleTouchAble(true);
    // The highest order at this moment. Children added later with a higher order lie above the
    // cover unless the caller passes zOrder.
    layer->addChild(eatTouch_, highestChildZ(layer));
    eatTouch_->setAnchorPoint(Vec2(0.5f, 0.5f));
    eatTouch_->setPosition(
        layer->convertToNodeSpace(Vec2(sceneRect_.getMidX(), sceneRect_.getMidY())));
    eatTouch_->saveCurrentProperties();
    eatTouch_->setEnabled(false, true);
  }
  eatTouch_->setEnabled(enable, true);
  // The value -2 means that the order stays as it is, so it cannot be used as a real order here.
  if (zOrder != -2) eatTouch_->setLocalZOrder(zOrder);
}

Vec2 PBase::getTopOrBottomLayerOffset(bool top) {
  QMLayer* l = top ? topLayer_ : bottomLayer_;
  // The distance moved since init saved the position; a layer that has not moved, or does not
  // exist, gives zero.
  return l ? l->getPosition() - l->getSavedPosition() : Vec2();
}

fe::Node* PBase::finishLayer() {
  // The cover goes into the scene file's layer when there is one, so that it is ordered among that
  // layer's children; otherwise the scene itself holds it.
  if (sceneJson_) return sceneJson_;
  return this;
}
