/*
 * Runs the map's gold counter, dog button and back button, which are nodes of the scene file,
 * while this node carries the frame updates and the messages. In a frame update either counts gold
 * up or pins the controls, not both. When a sign-in is due the updates stop and the counter is
 * parked off to the right; the flying gold brings it back and starts the count, and the finish
 * message returns to pinning. Taps on the buttons go out as messages, and the answer that a panel
 * was closed shows the dog button again.
 */
#include "home/map/MainUI.h"

#include <algorithm>
#include <cstdio>

#include "app/analytics/Umeng.h"
#include "app/core/GameUtil.h"
#include "app/rewards/MainGoldManager.h"
#include "app/sound/CommonSound.h"
#include "app/sound/UtilSound.h"
#include "bridge/screens/ZQPopupMenu.h"
#include "bridge/toolbox/VHAction.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "home/map/MainSignIn.h"
#include "home/map/P032.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsNode.h"

namespace {
constexpr float kBackInSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.1f;

void fadeInNode(fe::Node* node) {
  if (!node) return;
  // An action still running could go on changing the node, and opacity 0 before showing it keeps
  // it from flashing up for a frame.
  node->stopAllActions();
  node->setOpacity(0);
  node->setVisible(true);
  node->runAction(fe::FadeIn::create(kFadeInSeconds));
}
}  // namespace

MainUI_c* MainUI_c::create(P032* owner) {
  auto* c = new MainUI_c();
  c->autorelease();
  c->init(owner);
  return c;
}

void MainUI_c::init(P032* o) {
  fe::Node::init();
  // Sets owner and json; the lookup of the back button below reads json.
  P032Interface::init(o);
  layer = o ? o->getUILayer() : nullptr;
  if (layer) {
    goldLayer = layer->getChildByName<QMLayer>("gold_layer");
    selectRoleBtm = layer->getChildByName<QMSprite>("selectbutton");
  }
  if (goldLayer) number = goldLayer->getChildByName<fe::Label>("number");
  back = json ? json->getSubSprite("backButton") : nullptr;
  if (back) {
    back->noClickMoveEffect();
    back->setTouchSwallowsTouches(true);
    back->saveCurrentProperties();
    back->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onBackBtnTouchAble(n, e); });
    back->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onBackBtnWillMoveTo(n, e); });
    back->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBackBtnTouchEnd(n, e); });
    back->setEnabled(false, true);
    back->setVisible(false);
  }
  if (selectRoleBtm) {
    // update places this button by its centre, so its position has to refer to the anchor point
    // and the anchor has to be the middle.
    selectRoleBtm->setIgnoreAnchorPointForPosition(false);
    QMUtils::setNodeAnchorPoint(selectRoleBtm, {0.5f, 0.5f});
    selectRoleBtm->setTouchSwallowsTouches(true);
    selectRoleBtm->noClickMoveEffect();
    selectRoleBtm->saveCurrentProperties();
    selectRoleBtm->setOnTouchAble(
        [this](fe::Node* n, QMTouchEvent* e) { return onSelectBtnTouchAble(n, e); });
    selectRoleBtm->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onSelectBtnWillMoveTo(n, e); });
    selectRoleBtm->setOnTouchEnded(
        [this](fe::Node* n, QMTouchEvent* e) { onSelectBtnTouchEnd(n, e); });
    roleHead = selectRoleBtm->getChildByName<QMSprite>("head");
  }
  // Both need the nodes found above: without number or roleHead they return at once.
  refreshGoldNumber(kWalletBalance);
  loadHeadTexture();
  scheduleUpdate();
}

void MainUI_c::onEnter() {
  fe::Node::onEnter();
  // Pin first, ask second: the answer arrives within sendMessage, and msgNeedSignIn then parks the
  // counter away from its corner, which a later update(0) would undo.
  update(0);
  sendMessage(this, kMsgAskSignInDue);
}

void MainUI_c::refreshGoldNumber(int64_t value) {
  if (!number) return;
  if (value == kWalletBalance) value = MainGoldManager::getInstance()->readGoldNumber();
  char text[32];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  number->setString(text);
}

void MainUI_c::loadHeadTexture() {
  if (!roleHead) return;
  char file[64];
  // The tag is padded to two digits: role 3 loads 03.png.
  std::snprintf(file, sizeof file, "game/P032_main/head_icon/%02d.png",
                GameUtil::getInstance()->getGameRoleTag());
  roleHead->loadSpriteTexture(file, false, true);
}

MainUI_c::Frame MainUI_c::frame() {
  Frame f{};
  if (!owner || !layer) return f;
  const fe::Rect& r = owner->getSceneRect();
  const fe::Vec2 origin = layer->convertToNodeSpace(owner->convertToWorldSpace(r.origin));
  f.ox = origin.x;
  f.oy = origin.y;
  f.W = r.size.width;
  f.H = r.size.height;
  // How far the top UI layer stands from its saved place (saved - current).
  const fe::Vec2 offset = owner->getTopOrBottomLayerOffset(true);
  // The sign is turned, so dx and dy are current minus saved.
  f.dx = -offset.x;
  f.dy = -offset.y;
  fe::Size g = goldLayer ? goldLayer->getContentSize() : fe::Size();
  if (goldLayer) {
    if (fe::Node* bg = goldLayer->getChildByName("bg")) g = bg->getContentSize();
  }
  f.gw = g.width;
  f.gh = g.height;
  return f;
}

fe::Vec2 MainUI_c::counterCorner() {
  const Frame f = frame();
  // With ox 0, W 1000, dx 0 and gw 200, x is 1000 - 20 - 100 = 880.
  return {f.ox + f.W - kMargin - f.dx - f.gw / 2, f.oy + f.H - kMargin - f.dy - f.gh / 2};
}

void MainUI_c::update(float dt) {
  if (counting) {
    // Clamped so that the last step shows the exact total. From 100 with 50 to add, 0.5 of 2
    // seconds shows 100 + 12, the fraction being cut off.
    countTime = std::min(countDuration, countTime + dt);
    refreshGoldNumber(countStart + static_cast<int64_t>(countTime / countDuration * countAmount));
    UtilSound::play("Common:num", true);
    if (countTime >= countDuration) {
      Common::sound.stop("Common:num");
      counting = false;
    }
    // No pinning while counting, as it would override the counter's slide back to its corner.
    return;
  }
  const Frame f = frame();
  if (goldLayer) goldLayer->setPosition(counterCorner());
  if (back) {
    const fe::Size b = back->getContentSize();
    back->setPosition({f.ox + kMargin + b.width / 2, f.oy + f.H - kMargin - f.dy - b.height / 2});
  }
  if (selectRoleBtm) {
    const fe::Size c = selectRoleBtm->getContentSize();
    const float sw = c.width * selectRoleBtm->getScaleX(),
                sh = c.height * selectRoleBtm->getScaleY();
    selectRoleBtm->setPosition(
        {f.ox + f.W - kMargin - f.dx - sw / 1.5f, f.oy + f.H - kMargin - f.dy - 1.38f * sh});
  }
}

int MainUI_c::reciveMessage(P032Interface* sender, P032Message message) {
  switch (message) {
    case kMsgSignInFinish:
      msgSignInFinish();
      break;
    case kMsgRefreshGold:
      refreshGoldNumber(kWalletBalance);
      break;
    case kMsgRoleSelected:
      loadHeadTexture();
      if (back) {
        back->setVisible(false);
        back->setEnabled(false, true);
      }
      break;
    case kMsgBackKey:
      if (back) {
        back->setEnabled(false, true);
        back->setVisible(false);
      }
      if (selectRoleBtm) selectRoleBtm->setVisible(true);
      break;
    case kMsgRoleCheerFinish:
      // The bus passes over the sender, so this object learns the outcome in reciveBackMessage,
      // where a closed panel brings the dog button back.
      sendMessage(this, kMsgBack);
      break;
    case kMsgSignInGoldFlying:
      msgSignInGoldMoveToUI(sender, message);
      break;
    default:
      break;
  }
  return kBackNone;
}

void MainUI_c::reciveBackMessage(P032Message message, const P032Answers& answers) {
  if (message == kMsgBack && answers.count(kBackPanelClosed)) {
    if (selectRoleBtm) selectRoleBtm->setVisible(true);
  } else if (message == kMsgAskSignInDue && answers.count(kBackSignInDue)) {
    msgNeedSignIn(message, answers);
  }
}

void MainUI_c::msgNeedSignIn(P032Message, const P032Answers&) {
  // Otherwise update would pull the counter back to its corner on the next frame.
  unscheduleUpdate();
  // Only hidden: the menu fades in where it stands once the board has closed.
  if (ZQPopupMenu* menu = owner ? owner->getPopupMenu() : nullptr) menu->setVisible(false);
  if (selectRoleBtm) selectRoleBtm->setVisible(false);
  const Frame f = frame();
  if (goldLayer) {
    // Two counter widths beyond the margin: W 1000 and gw 200, with ox and dx 0, give x 1380.
    goldLayer->setPosition(
        {f.ox + f.W - kMargin - f.dx + 2 * f.gw, f.oy + f.H - kMargin - f.dy - f.gh / 2});
  }
}

void MainUI_c::msgSignInGoldMoveToUI(P032Interface* sender, P032Message) {
  if (goldLayer) {
    goldLayer->stopAllActions();
    goldLayer->runAction(
        fe::EaseSineOut::create(fe::MoveTo::create(kBackInSeconds, counterCorner())));
  }
  auto* board = dynamic_cast<MainSignIn_c*>(sender);
  // For another sender, or a board without gold, the counter only slides in and no count starts.
  if (board && board->getGoldNumber() >= 1) {
    countAmount = board->getGoldNumber();
    // The wallet is taken to hold the day's gold already, so the count starts below the balance
    // and ends on it: a balance of 350 with 50 new runs from 300 to 350.
    countStart = MainGoldManager::getInstance()->readGoldNumber() - countAmount;
    countTime = 0;
    counting = true;
    scheduleUpdate();
  }
}

void MainUI_c::msgSignInFinish() {
  if (counting) Common::sound.stop("Common:num");
  // Cleared before update(0), which would otherwise take the counting branch and leave the
  // controls unpinned.
  counting = false;
  update(0);
  scheduleUpdate();
  fadeInNode(owner ? owner->getPopupMenu() : nullptr);
  fadeInNode(selectRoleBtm);
}

bool MainUI_c::onBackBtnTouchAble(fe::Node* node, QMTouchEvent*) {
  auto* b = dynamic_cast<QMSprite*>(node);
  if (!b) return false;
  b->stopAllActions();
  VHAction::touchAble_scale(b, VHAction::m_touchAbleScale, VHAction::m_touchAbleActionTime);
  return true;
}

void MainUI_c::onBackBtnTouchEnd(fe::Node* node, QMTouchEvent*) {
  auto* b = dynamic_cast<QMSprite*>(node);
  if (!b) return;
  VHAction::touchEnd_scale(b, 1, VHAction::m_touchEndActionTime);
  if (!b->isClick()) return;
  sendMessage(this, kMsgBack);
  b->setVisible(false);
  b->setEnabled(false, true);
}

bool MainUI_c::onSelectBtnTouchAble(fe::Node* node, QMTouchEvent*) {
  auto* b = dynamic_cast<QMSprite*>(node);
  if (!b || !owner || !owner->isMainTouchEnable()) return false;
  b->stopAllActions();
  VHAction::touchAble_scale(b, VHAction::m_touchAbleScale, VHAction::m_touchAbleActionTime);
  // Sent on the press, before it is known whether the touch becomes a click; only the release asks
  // for the panel to open.
  sendMessage(this, kMsgPrepareSelectRole);
  return true;
}

void MainUI_c::onSelectBtnTouchEnd(fe::Node* node, QMTouchEvent*) {
  auto* b = dynamic_cast<QMSprite*>(node);
  if (!b) return;
  VHAction::touchEnd_scale(b, 1, VHAction::m_touchEndActionTime);
  // Asked again because the map may have been locked between press and release, and asked before
  // the message because a visible dog panel itself turns main touch off.
  if (!b->isClick() || !owner || !owner->isMainTouchEnable()) return;
  sendMessage(this, kMsgOpenSelectRole);
  b->setVisible(false);
  if (back) {
    back->setEnabled(true, true);
    back->setVisible(true);
  }
  Umeng::getInstance()->sendChangeDogs();
}
