/*
 * Builds the room's dog and its tips window, and drives the dog's animations, the voices and the
 * game suggestions. initSceneJson finds the layers, then builds dog, bar and window in that order.
 * A drag of the dog passes through onRoleTouchAble, onRoleWillMoveTo and onRoleTouchEnd, which
 * share roleHeld with the suggestion timer. The dog's animations play once each, and
 * onRoleComplete picks the next. The tips window blocks the dog while it is open or moving, and
 * its onOk leads to goToShow.
 */
#include "home/room/P009.h"

#include "app/analytics/Umeng.h"
#include "app/config/TableLookup.h"
#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/scene/Loading.h"
#include "app/sound/CommonSound.h"
#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHAction.h"
#include "bridge/toolbox/VHCreate.h"
#include "bridge/toolbox/VHGet.h"
#include "bridge/toolbox/VHNode.h"
#include "bridge/toolbox/VHSet.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "home/dog/Role.h"
#include "home/dog/RoleRecommendGameBubble.h"
#include "home/dressing/BtnScrollPostionTip.h"
#include "home/room/P009Bar.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

// --- The tips window ---

P009Popup_c* P009Popup_c::create(QMLayer* layer) {
  auto* popup = new P009Popup_c();
  if (!popup->init(layer)) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

bool P009Popup_c::init(QMLayer* layer) {
  if (!fe::Node::init() || !layer) return false;
  popupLayer = layer;
  // The full scale has to be saved before it is set to 0: isOpen compares against it and the
  // opening action grows back to it. Swapped, a shut window would count as open.
  popupLayer->saveCurrentProperties();
  popupLayer->setScale(0);

  fe::Director* director = fe::Director::instance();
  // A screen-sized sprite one z-order below the window catches the touches that miss it. It hangs
  // beside the window, since a child of popupLayer would shrink with it, and it is enabled from
  // the start of an opening to the end of a closing.
  mask = QMSprite::create();
  if (mask && popupLayer->getParent()) {
    fe::Node* parent = popupLayer->getParent();
    const fe::Size visible = director->getVisibleSize();
    mask->setAnchorPoint(Vec2(0, 0));
    mask->setContentSize(visible);
    mask->setPosition(parent->convertToNodeSpace(director->getVisibleOrigin()));
    mask->setCustomizeTouchRect(fe::Rect(0, 0, visible.width, visible.height), true);
    mask->setTouchSwallowsTouches(true);
    mask->noClickMoveEffect();
    mask->setOnTouchAble([](fe::Node*, QMTouchEvent*) { return true; });
    mask->setOnWillMoveTo([](fe::Node*, QMTouchEvent*) { return false; });
    mask->setEnabled(false, false);
    parent->addChild(mask, popupLayer->getLocalZOrder() - 1);
  }
  ok = VHGet::qm_sprite("ok", popupLayer);
  back = VHGet::qm_sprite("back", popupLayer);
  text = VHGet::label("text", popupLayer);
  auto* limit = dynamic_cast<QMBase*>(popupLayer->getChildByName("text_limited"));
  if (text && limit) text->setWidth(limit->nodeInstance()->getContentSize().width);

  // Three normal games in a row open the way to the dog show.
  int run = 0;
  // Counts back from the end of the list and stops at the first game outside 1 to 7. With 2, 9, 4,
  // 1, 6 the run is 3, which is enough if getRecommendSpecialTime() is 3. An empty list gives 0.
  GameManager* games = GameManager::getInstance();
  const auto& played = games->getPlayedGameArray();
  for (auto it = played.rbegin(); it != played.rend(); ++it) {
    const int game = it->getIndex();
    if (game < 1 || game > 7) break;
    ++run;
  }
  const bool toShow = run >= games->getRecommendSpecialTime();
  // Whether back is visible also tells onBtnTouchEnd later if ok leads to the show or merely
  // closes the window.
  if (back) {
    if (toShow) {
      setUpButton(back);
    } else {
      back->setVisible(false);
    }
  }
  if (text) {
    text->setString(TableLookup::read_message(toShow ? "P009:tips_01" : "P009:tips_02"));
    if (limit) VHSet::labelSize(text, limit);
  }
  setUpButton(ok);
  return true;
}

void P009Popup_c::setUpButton(QMSprite* button) {
  if (!button) return;
  button->noClickMoveEffect();
  button->setTouchSwallowsTouches(true);
  button->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onBtnTouchAble(n, e); });
  button->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onBtnWillMoveTo(n, e); });
  button->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBtnTouchEnd(n, e); });
  button->saveCurrentProperties();
}

// False during the scale action as well as when shut, so a caller that must know about a window in
// motion also asks isBusy.
bool P009Popup_c::isOpen() const {
  return popupLayer && popupLayer->getScaleX() == popupLayer->getSavedScale();
}

bool P009Popup_c::onBtnTouchAble(fe::Node* node, QMTouchEvent*) {
  if (!isOpen()) return false;
  VHAction::touchAble_scale(QMBase::convertToQMBase(node), VHAction::getTouchAbleScale(),
                            VHAction::getTouchAbleActionTime());
  return true;
}

void P009Popup_c::onBtnTouchEnd(fe::Node* node, QMTouchEvent* event) {
  QMBase* button = QMBase::convertToQMBase(node);
  if (event && event->isClick()) {
    // Both buttons go dead at the first click, so a second one can't be answered during the
    // closing; the next opening enables them again.
    if (ok) ok->setEnabled(false, true);
    if (back) back->setEnabled(false, true);
    // Without back there is no offer to accept, so ok just closes. With it, ok closes first and
    // calls onOk at the end of the move.
    const bool withBack = back && back->isVisible();
    if (node == ok && withBack) {
      visibleRewardAction(false, [this] {
        if (onOk) onOk();
      });
    } else {
      visibleRewardAction(false, {});
    }
  }
  VHAction::touchEnd_scale(button, VHAction::getTouchAbleScale(),
                           VHAction::getTouchEndActionTime());
}

// A call that returns early, because the window is moving or already stands as asked, does not run
// `then`. The actions run on popupLayer but capture this, so this node must live as long as they
// do; being a child of sceneJson_ keeps it alive.
void P009Popup_c::visibleRewardAction(bool show, const std::function<void()>& then) {
  if (busy || !popupLayer) return;
  // Nothing moves when the window already stands as asked, so nothing is left busy.
  if (show && isOpen()) return;
  if (!show && popupLayer->getScaleX() <= 0) return;
  busy = true;
  popupLayer->stopAllActions();
  if (show) {
    const float saved = popupLayer->getSavedScale();
    // The opening time follows the way left to go: from 0 to a saved 0.8 the part is 1 and t is
    // 0.5 s; from 0.6 the part is 0.25 and t is 0.125 s. A saved scale of 0 skips the division.
    float part = saved != 0 ? (saved - popupLayer->getScaleX()) / saved : 1;
    part = part < 0 ? 0 : (part > 1 ? 1 : part);
    const float t = part * 0.5f;
    if (mask) mask->setEnabled(true, false);
    popupLayer->setVisible(true);
    popupLayer->runAction(fe::Sequence::create(
        fe::Spawn::create(fe::ScaleTo::create(t, saved), fe::FadeIn::create(t)),
        fe::CallFunc::create([this, then] {
          if (then) then();
          busy = false;
          if (ok) ok->setEnabled(true, true);
          if (back && back->isVisible()) back->setEnabled(true, true);
        })));
    return;
  }
  Common::sound.play("Common:close");
  popupLayer->runAction(fe::Sequence::create(
      fe::Spawn::create(fe::ScaleTo::create(0.5f, 0), fe::FadeOut::create(0.5f)),
      fe::CallFunc::create([this, then] {
        // busy is still set here, so opening the window again from inside `then` has no effect.
        if (then) then();
        busy = false;
        if (mask) mask->setEnabled(false, false);
      })));
}

// --- The scene ---

fe::Node* P009::createSceneNode(void* data) {
  auto* scene = new P009();
  scene->userData = data;
  scene->autorelease();
  scene->init();
  return scene;
}

void P009::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, {});
  Role::preloadPictures(GameUtil::getInstance()->getGameRoleTag());
}

P009::~P009() {
  // The sliders are held as raw pointers and belong to the scene; onExit empties their item lists
  // but leaves the sliders themselves for here.
  for (P009Slider* slider : sliders) delete slider;
  sliders.clear();
}

bool P009::init() {
  if (!PBase::init()) return false;
  initSceneJson(kSceneFile);
  return true;
}

void P009::initSceneJson(const char* file) {
  PBase::initSceneJson(file);
  if (!sceneJson_) return;
  propLayer = sceneJson_->getSubLayer("propLayer");
  particleLayer = sceneJson_->getSubLayer("particleLayer");
  cloneNodeLayer = sceneJson_->getSubLayer("cloneNodeLayer");

  roleLayer = QMLayer::create();
  // One z-order above the props, so the dog is drawn in front of them.
  sceneJson_->addChild(roleLayer, propLayer ? propLayer->getLocalZOrder() + 1 : 1);
  buildRole();
  buildBar();
  buildPopup();

  techVoices = {"P009:P009_tech01", "P009:P009_tech02"};
  instrVoices = {"P009:P009_instr02", "P009:P009_instr02", "P009:P009_instr03"};
  enablePage(1);
}

void P009::buildRole() {
  role = Role::create(GameUtil::getInstance()->getGameRoleTag(), true);
  if (!role) return;
  // Each animation is started without looping, so this listener is what keeps the dog moving;
  // without it the dog would stop after its first idle.
  role->setCompleteListener([this](int track, int loops) { onRoleComplete(track, loops); });
  role->playAnimation("aniIdle", false, 0);
  // The dog joins the tree before it is placed, because getNodeInScreenOffset works with world
  // positions, which depend on the parent.
  roleLayer->addChild(role);
  RoleData* data = role->getData();
  if (data && data->getUse() > 0) {
    // Where the player last put the dog; a window of another shape may cut that place off.
    role->setPosition(Vec2(data->getX(), data->getY()));
    const Vec2 offset = getNodeInScreenOffset(role, true);
    if (offset != Vec2(0, 0)) VHNode::pos_offset(role, offset);
  } else if (fe::Node* pet = sceneJson_->getSubNode("pet")) {
    role->setPosition(VHNode::pos_to_other(pet, role, false));
  } else {
    VHNode::set_pos_by_screen_anchor(role, Vec2(0.5f, 0.5f), 0, 0, true);
  }
  role->noClickMoveEffect();
  role->setTouchSwallowsTouches(true);
  role->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onRoleTouchAble(n, e); });
  role->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onRoleWillMoveTo(n, e); });
  role->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onRoleTouchEnd(n, e); });

  recommendBubble = RoleRecommendGameBubble::create(role);
  if (recommendBubble) {
    recommendBubble->visibleBubble(false);
    if (cloneNodeLayer) cloneNodeLayer->addChild(recommendBubble, 100);
    role->bindNodeToBone(recommendBubble, "p2", Vec2(0, 0), false, 0, false, 1.0f);
    recommendBubble->setVisible(false);
  }
}

void P009::buildPopup() {
  QMLayer* layer = sceneJson_->getSubLayer("popup");
  if (!layer) return;
  popup = P009Popup_c::create(layer);
  if (!popup) return;
  sceneJson_->addChild(popup);
  // Hides only the controlling node. The window itself is popupLayer, which is no child of it and
  // stays unseen through its scale of 0.
  popup->setVisible(false);
  popup->onOk = [this] { goToShow(); };
}

void P009::goToShow() {
  // Stops what could still act while the scene changes. The timer does not exist before startGame,
  // hence the null check.
  hideBackBtn();
  mainTouchEnable = false;
  if (fe::Node* timer = getChildByTag(recommendTag)) timer->stopAllActions();
  if (recommendBubble) recommendBubble->visibleBubble(false);
  Loading::gotoScene(kGameShow, nullptr);
}

void P009::onEnter() {
  PBase::onEnter();
}

void P009::onEnterTransitionDidFinish() {
  PBase::onEnterTransitionDidFinish();
  Common::sound.play("P009:P009_tech01");
  firstVoicePending = true;
  schedule([this](float dt) { updateTimeOfVoice(dt); }, "P009:voice");
}

void P009::startGame() {
  PBase::startGame();
  mainTouchEnable = true;
  // The countdown has a node of its own, so stopping it leaves the scene's other actions running.
  // It fires once; recommendGame sets the next round.
  fe::Node* timer = VHCreate::nullNode(this);
  timer->setTag(recommendTag);
  timer->runAction(
      fe::Sequence::create(fe::DelayTime::create(getRecommendGameTime()),
                           fe::CallFunc::create([this, timer] { recommendGame(timer); })));
}

void P009::onExit() {
  for (P009Slider* slider : sliders) slider->getItemArray().clear();
  Umeng::getInstance()->gameFinish(kGameRoom, 1);
  PBase::onExit();
}

bool P009::isMainTouchEnable() const {
  return mainTouchEnable && !(popup && (popup->isOpen() || popup->isBusy()));
}

void P009::updateTimeOfVoice(float dt) {
  idleTime += dt;
  voiceTime += dt;
  // Waits until tech01 has fallen silent, then clears the flag whether or not there is a new item,
  // so tech02 can't come late.
  if (firstVoicePending && !UtilSound::isPlaying("P009:P009_tech01")) {
    firstVoicePending = false;
    if (hasNewItem()) Common::sound.play("P009:P009_tech02");
  }
  // Due after 60 s, but held back by a running voice: if that one ends at 64 s, the reminder plays
  // then and the count restarts from 0.
  if (voiceTime > 60 && !UtilSound::isPlaying(&techVoices) && !UtilSound::isPlaying(&instrVoices)) {
    Common::sound.play("P009:P009_instr01");
    voiceTime = 0;
  }
}

void P009::recommendGame(fe::Node* timer) {
  // aniThink01 only begins the suggestion; onRoleComplete shows the bubble when it ends. If the
  // dog is held or the bubble is up, this round is skipped, yet the countdown below starts over
  // all the same.
  if (role && recommendBubble && !recommendBubble->isBubbleVisible() && !roleHeld) {
    role->playAnimation("aniThink01", false, 0);
  }
  if (!timer) return;
  timer->stopAllActions();
  timer->runAction(
      fe::Sequence::create(fe::DelayTime::create(getRecommendGameTime()),
                           fe::CallFunc::create([this, timer] { recommendGame(timer); })));
}

// The name of the animation that just ended serves as the dog's state. aniThink02 and aniBehold
// repeat until a touch or a release plays something else, while aniHappy falls through to the last
// two branches. idleTime is looked at only when an animation ends: with idles of 4 s, counted from
// 0, aniHappy follows the third, at 12 s.
void P009::onRoleComplete(int track, int) {
  if (!role) return;
  const std::string name = role->getAnimationName(track);
  if (name == "aniThink01") {
    if (recommendBubble) {
      recommendBubble->setVisible(true);
      recommendBubble->visibleBubble(true);
    }
    role->playAnimation("aniThink02", false, 0);
  } else if (name == "aniThink02") {
    role->playAnimation("aniThink02", false, 0);
  } else if (name == "aniBehold") {
    role->playAnimation("aniBehold", false, 0);
  } else if (idleTime >= 10) {
    role->playAnimation("aniHappy", false, 0);
    idleTime = 0;
  } else {
    role->playAnimation("aniIdle", false, 0);
  }
}

// --- The dog ---

bool P009::onRoleTouchAble(fe::Node*, QMTouchEvent* event) {
  if (!isMainTouchEnable() || !role) return false;
  role->doTouchBegin(event, cloneNodeLayer);
  if (recommendBubble) recommendBubble->visibleBubble(false);
  role->playAnimation("aniBehold", false, 0);
  roleHeld = true;
  UtilSound::play("common:pet01_happy", true);
  return true;
}

bool P009::onRoleWillMoveTo(fe::Node*, QMTouchEvent* event) {
  if (!role || !event || !event->touch || !role->getParent()) return false;
  const Vec2 at = role->getParent()->convertToNodeSpace(event->touch->getLocation());
  // Keeps the gap between finger and dog: a touch at (500, 300) with a distance of (20, -10) puts
  // the dog at (480, 310). The correction below then pulls it back inside on every move.
  role->setPosition(at - role->getTouchDistance());
  const Vec2 offset = getNodeInScreenOffset(role, true);
  if (offset != Vec2(0, 0)) VHNode::pos_offset(role, offset);
  return false;
}

void P009::onRoleTouchEnd(fe::Node*, QMTouchEvent*) {
  if (!role) return;
  // The clone is detached and removed, and the pointer to it cleared, before the dog itself is
  // shown again.
  if (Role* copy = role->getFollowClone()) {
    copy->followNode(nullptr);
    copy->removeFromParent();
    role->setFollowClone(nullptr);
    role->setVisible(true);
  }
  if (RoleData* data = role->getData()) {
    data->setX(role->getPositionX());
    data->setY(role->getPositionY());
    // The place counts from now on: the next visit finds the dog where it was put.
    data->setUse(1);
    data->RWData(RoleData::kAll, false);
  }
  role->visibleShadow(true, 0.2f);
  role->setTouchDistance(Vec2(0, 0));
  role->playAnimation("aniIdle", false, 0);
  roleHeld = false;
}

// --- Keeping things inside the room ---

Vec2 P009::getNodeInScreenOffset(fe::Node* node, bool checkBottom) {
  if (!node) return Vec2(0, 0);
  const Vec2 min = VHNode::get_lim_world_pos(node, false);
  Vec2 max = VHNode::get_lim_world_pos(node, true);
  // The dog's top 150 units don't count, so it may stand that much higher: with the limit at 700,
  // a max.y of 900 counts as 750 and gives -50 instead of -200.
  if (node == role) max.y -= 150;
  const fe::Rect rect = getSceneRect();
  const float left = rect.getMinX();
  const float right = rect.getMaxX();
  const float top = rect.getMaxY() + getTopOrBottomLayerOffset(true).y;
  const float bottom = rect.getMinY() + getTopOrBottomLayerOffset(false).y;
  Vec2 offset(0, 0);
  // With left at 0, a min.x of -30 gives 30; with right at 1000, a max.x of 1040 gives -40. A node
  // that sticks out on both sides is lined up with the left edge, and one too tall with the top.
  // Without checkBottom a node may hang below the room.
  if (min.x < left) {
    offset.x = left - min.x;
  } else if (max.x > right) {
    offset.x = right - max.x;
  }
  if (max.y > top) {
    offset.y = top - max.y;
  } else if (checkBottom && min.y < bottom) {
    offset.y = bottom - min.y;
  }
  return offset;
}
