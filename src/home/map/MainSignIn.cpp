/*
 * Plays the daily sign-in on the map, from opening the board to telling the chain that it is
 * finished. A scroll-ready message opens the board, signInStep books the day and fetches its
 * reward, and the stamp animation then leads to a coin flight or, on the last day, to the gift
 * box. The box ends in a prop flying to its room or in the same coin flight. The steps are linked
 * by action callbacks and share signDay, giftTyp and giftIndex, so these must hold until the end.
 * The paths with a stamped cell meet in goldOrGiftAnimationFinish, and every fallback still leads
 * to kMsgSignInFinish, on which the chain depends.
 */
#include "home/map/MainSignIn.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/rewards/MainGoldManager.h"
#include "app/rewards/MainSignInGift.h"
#include "app/scene/P009PropCreator.h"
#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHParticle.h"
#include "bridge/toolbox/VHUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "home/map/MainTimeManager.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace {
constexpr const char* kTag = "Fennory";
// An absolute scale, unlike the later steps of the stamp, which are multiples of its saved scale.
constexpr float kStampStartScale = 0.35f;
constexpr float kCoinSpeedStep = 50;  // added every frame of the flight
constexpr float kCoinLargestScale = 0.65f;
// Measured in the space of the coin's parent.
constexpr float kCoinArrived = 2;
constexpr float kBoxScale = 0.8f;
constexpr float kPropIconScale = 3.5f;
constexpr float kPropFlightScale = 0.2f;
constexpr float kBoomAbove = 50;

fe::Vec2 worldOf(fe::Node* node) {
  // A node's position is given in its parent's space, so the parent does the conversion; without a
  // parent the position is returned as it is.
  return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                           : node->getPosition();
}

int topZ(fe::Node* node) {
  // Starting at 0 means that a layer with no children, or with only negative orders, gives 0.
  int top = 0;
  for (fe::Node* c : node->getChildren()) top = std::max(top, c->getLocalZOrder());
  return top;
}
}  // namespace

// --- A day cell ---

void MainSignInDay::doInit(int dayNumber, QMLayer* cell) {
  index = dayNumber;
  layer = cell;
  day = cell->getChildByName<fe::Label>("day");
  icon = cell->getChildByName<QMSprite>("ico");
  gold = cell->getChildByName<fe::Label>("glod");  // spelled so in the scene file
  obtain = cell->getChildByName<QMSprite>("get");
  char key[24];
  std::snprintf(key, sizeof key, "P032:day%d", dayNumber);
  if (day) day->setString(VHUtil::read_message(key));
  int amount = 0;
  if (dayNumber >= 1 && dayNumber <= MainSignInGift::kSignInDays) {
    // Day 1 reads entry 0, and the table holds tenths of the amount shown. A day outside the range
    // is logged and shows 0.
    amount = MainGoldManager::m_goldDayArray[dayNumber - 1] * 10;
  } else {
    FE_LOGD(kTag, "MainGoldManager:getEachDayGoldNumber addGold error");
  }
  if (gold) {
    gold->setString(std::to_string(amount));
    // The last day opens a gift box, whose content may be a prop, so no amount is shown for it.
    if (dayNumber == MainSignInGift::kSignInDays) gold->setVisible(false);
  }
  // visibleObtaionAnimation changes the scale and needs this saved one to settle on.
  if (obtain) obtain->saveCurrentProperties();
}

void MainSignInDay::visibleObtaionAnimation(std::function<void()> done) {
  auto finish = fe::CallFunc::create([done] {
    if (done) done();
  });
  if (!obtain) {
    // Without a stamp the callback still has to run, or the sign-in would stop here; the layer
    // supplies the wait.
    layer->runAction(fe::Sequence::create(fe::DelayTime::create(1), finish));
    return;
  }
  const float s = obtain->getSavedScaleX();
  obtain->stopAllActions();
  obtain->setOpacity(0);
  obtain->setScale(kStampStartScale);
  obtain->setVisible(true);
  auto step = [](float t, float to) { return fe::EaseSineOut::create(fe::ScaleTo::create(t, to)); };
  // With a saved scale of 1 the stamp goes from 0.35 to 1.3, 0.8, 1.15 and back to 1 in 0.75
  // seconds. The fade-in takes 0.5 seconds of that, and with the pause done runs 1.75 seconds
  // after the start.
  obtain->runAction(fe::Sequence::create(
      fe::Spawn::create(fe::EaseSineOut::create(fe::FadeIn::create(0.5f)),
                        fe::Sequence::create(step(0.3f, s * 1.3f), step(0.2f, s * 0.8f),
                                             step(0.15f, s * 1.15f), step(0.1f, s))),
      fe::DelayTime::create(1), finish));
}

// --- The board ---

MainSignIn_c* MainSignIn_c::create(P032* owner) {
  auto* c = new MainSignIn_c();
  c->autorelease();
  c->init(owner);
  return c;
}

MainSignIn_c::~MainSignIn_c() {
  clearDays();
}

void MainSignIn_c::clearDays() {
  // The map owns these objects, but not the layers and sprites they point to. Emptying it
  // afterwards lets both onExit and the destructor call this without deleting anything twice.
  for (auto& [n, d] : days) delete d;
  days.clear();
}

void MainSignIn_c::init(P032* o) {
  fe::Node::init();
  P032Interface::init(o);
  if (!json) return;
  rewardLayer = json->getSubLayer("reward_layer");
  if (rewardLayer) {
    // The scale from the scene file is saved before it is set to 0, because visibleRewardAction
    // opens the board up to that saved value.
    rewardLayer->saveCurrentProperties();
    rewardLayer->setScale(0);
    rewardLayer->setOpacity(0);
    const int count = MainTimeManager::getInstance()->getSignInDays();
    for (int n = 1;; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "day%02d", n);
      auto* cell = rewardLayer->getChildByName<QMLayer>(name);
      // Cells are named day01, day02 and so on, and the first missing number ends the search, so a
      // gap hides all cells after it.
      if (!cell) break;
      auto* d = new MainSignInDay();
      d->doInit(n, cell);
      // With 3 days signed, cells 1 to 3 show their stamp. Today's stamp stays hidden until the
      // animation brings it in.
      if (QMSprite* stamp = d->getObtain()) stamp->setVisible(count >= n);
      days[n] = d;
    }
  }
  if (QMLayer* ui = o->getUILayer()) {
    if (auto* counter = ui->getChildByName<QMLayer>("gold_layer")) {
      UIGold = counter->getChildByName<QMSprite>("gold");
    }
  }
}

void MainSignIn_c::onExit() {
  clearDays();
  fe::Node::onExit();
}

int MainSignIn_c::reciveMessage(P032Interface*, P032Message message) {
  if (message == kMsgScrollReadyForSign) {
    if (!MainTimeManager::getInstance()->needSignIn()) return kBackNone;
    // The reply goes back at once while the board opens two seconds later; the end is reported
    // separately by kMsgSignInFinish.
    runAction(fe::Sequence::create(fe::DelayTime::create(kOpenDelay), fe::CallFunc::create([this] {
                                     visibleRewardAction(true, [this] { signInStep(); });
                                   })));
    return kBackSignInDue;
  }
  if (message == kMsgAskSignInDue) {
    // Only answers the question; nothing is opened or booked.
    return MainTimeManager::getInstance()->needSignIn() ? kBackSignInDue : kBackNone;
  }
  return kBackNone;
}

void MainSignIn_c::visibleRewardAction(bool show, Done done) {
  UtilSound::play(show ? "Common:popup" : "Common:close", false);
  auto finish = fe::CallFunc::create([done] {
    if (done) done();
  });
  if (!rewardLayer) {
    runAction(finish);
    return;
  }
  // This also drops the callback of an opening or closing that is still running, so only the
  // latest call's done is run.
  rewardLayer->stopAllActions();
  if (show) {
    const float s = rewardLayer->getSavedScaleX();
    // The time shrinks with the distance left to grow: for a saved scale of 1, opening from 0
    // takes 0.5 seconds and from 0.5 takes 0.25. A saved scale of 0 gives 0 and avoids the
    // division.
    const float t = s > 0 ? std::clamp(0.5f * (s - rewardLayer->getScaleX()) / s, 0.0f, 1.0f) : 0;
    rewardLayer->runAction(fe::Sequence::create(
        fe::Spawn::create(fe::ScaleTo::create(t, s), fe::FadeIn::create(t)), finish));
  } else {
    rewardLayer->runAction(fe::Sequence::create(
        fe::Spawn::create(fe::ScaleTo::create(0.5f, 0), fe::FadeOut::create(0.5f)), finish));
  }
}

void MainSignIn_c::signInStep() {
  UtilSound::play("common:com_perday", false);
  signDay = MainTimeManager::getInstance()->signIn();
  // Cleared first, so giftTyp is non-zero afterwards only if the reward call sets it; later steps
  // read 0 as a gold reward.
  giftTyp = giftIndex = 0;
  goldNumber = MainSignInGift::getInstance()->signIn(signDay, giftTyp, giftIndex);
  auto cell = days.find(signDay);
  if (cell == days.end()) {
    // A full week (day 0) or a board without this day's cell: nothing to stamp or fly. The wallet
    // holds what the day gave; the counter shows it and the chain goes on.
    visibleRewardAction(false, [this] {
      sendMessage(this, kMsgRefreshGold);
      sendMessage(this, kMsgSignInFinish);
    });
    return;
  }
  cell->second->visibleObtaionAnimation([this] { signInDataFinish(); });
}

void MainSignIn_c::signInDataFinish() {
  if (signDay == MainSignInGift::kSignInDays) {
    moveGiftBoxToCenter();
    return;
  }
  sendMessage(this, kMsgSignInGoldFlying);
  MainSignInDay* day = days.count(signDay) ? days[signDay] : nullptr;
  QMSprite* icon = day ? day->getIcon() : nullptr;
  if (!icon) {
    goldOrGiftAnimationFinish();
    return;
  }
  startCoinFlight(worldOf(icon));
  // Done after startCoinFlight because the first call there creates the coin. It takes on the size
  // and rotation the icon has on screen, so it seems to lift off the cell.
  if (actionGold) {
    const fe::Vec2 s = icon->getScaleInNode(actionGold->getParent());
    actionGold->setScale(s.x, s.y);
    actionGold->setRotation(icon->getRotationInNode(actionGold->getParent()));
  }
}

// The coin leaves from a world point towards the counter's coin; the flight runs in update().
void MainSignIn_c::startCoinFlight(const fe::Vec2& worldFrom) {
  QMLayer* actions = owner ? owner->getActionLayer() : nullptr;
  // The coin is created once and reused, above everything then in the action layer.
  if (!actionGold && actions) {
    actionGold = QMSprite::create("game/common/gold.png");
    if (actionGold) actions->addChild(actionGold, topZ(actions) + 1);
  }
  if (!actionGold || !UIGold) {
    goldOrGiftAnimationFinish();
    return;
  }
  // The previous flight ended with a fade-out, so the opacity has to be restored before the coin
  // is used again.
  actionGold->stopAllActions();
  actionGold->setOpacity(255);
  actionGold->setVisible(true);
  actionGold->setPosition(actionGold->getParent()->convertToNodeSpace(worldFrom));
  coinWay = worldFrom.distance(worldOf(UIGold));
  scheduleUpdate();
}

void MainSignIn_c::update(float dt) {
  if (!actionGold || !UIGold || !actionGold->getParent()) {
    goldOrGiftAnimationFinish();
    return;
  }
  const float step = dt * goldMoveToUISpeed;
  // The speed is raised after the step is taken: at 60 frames a second the first step is 500 / 60,
  // about 8.3, and the second 550 / 60, about 9.2.
  goldMoveToUISpeed += kCoinSpeedStep;
  fe::Node* parent = actionGold->getParent();
  // Worked out anew each frame, so the coin still arrives if the counter or the layer moves during
  // the flight.
  const fe::Vec2 target = parent->convertToNodeSpace(worldOf(UIGold));
  const fe::Vec2 at = actionGold->getPosition();
  const fe::Vec2 way = target - at;
  const float left = way.length();
  // When the rest of the way is no longer than one step, the coin lands exactly on the target,
  // which also avoids dividing by a zero length.
  fe::Vec2 next = target;
  if (left > step && left > 0) {
    next = at + way * (step / left);
    // Never past the target in x or in y.
    if ((target.x - at.x) * (target.x - next.x) < 0) next.x = target.x;
    if ((target.y - at.y) * (target.y - next.y) < 0) next.y = target.y;
  }
  actionGold->setPosition(next);
  const float remaining = next.distance(target);
  if (coinWay > 0) {
    // With coinWay at 1000 and 700 left the share is 0.3, and from 350 left onwards it is held at
    // 0.65. The coin only grows: one that starts at 0.5 keeps that size until the share passes it.
    const float share = std::clamp(1 - remaining / coinWay, 0.0f, kCoinLargestScale);
    if (share > actionGold->getScaleX()) actionGold->setScale(share);
  }
  if (remaining <= kCoinArrived) {
    // Stopped before the fade, otherwise each further frame would restart the fade and the finish
    // would not be reached.
    unscheduleUpdate();
    actionGold->stopAllActions();
    actionGold->runAction(fe::Sequence::create(
        fe::FadeOut::create(0.2f), fe::CallFunc::create([this] { goldOrGiftAnimationFinish(); })));
  }
}

void MainSignIn_c::goldOrGiftAnimationFinish() {
  unscheduleUpdate();
  // update raised the speed during the flight, so it is reset for the next one.
  goldMoveToUISpeed = kCoinStartSpeed;
  runAction(fe::Sequence::create(fe::DelayTime::create(kCloseDelay), fe::CallFunc::create([this] {
                                   // On the last day with a prop, onBoxComplete has already closed
                                   // the board, so only the message is left to send. On other
                                   // days, or when the box held gold, the board is still open and
                                   // must close first.
                                   if (signDay == MainSignInGift::kSignInDays && giftTyp != 0) {
                                     sendMessage(this, kMsgSignInFinish);
                                   } else {
                                     visibleRewardAction(
                                         false, [this] { sendMessage(this, kMsgSignInFinish); });
                                   }
                                 })));
}

void MainSignIn_c::moveGiftBoxToCenter() {
  QMLayer* actions = owner ? owner->getActionLayer() : nullptr;
  MainSignInDay* day = days.count(signDay) ? days[signDay] : nullptr;
  QMSprite* icon = day ? day->getIcon() : nullptr;
  if (!box && actions) {
    // The box takes the place of the cell's picture, starting from the same point.
    if (icon) icon->setVisible(false);
    box = QMSkeletonAnimation::createWithFile("game/skeleton/P008_show/gift", 1);
    if (box) {
      actions->addChild(box);
      if (icon) box->setPosition(actions->convertToNodeSpace(worldOf(icon)));
      box->setSkin("gift_1");
      box->setScale(kBoxScale);
      box->setOpacity(0);
      box->setCompleteListener([this](int track, int loops) { onBoxComplete(track, loops); });
    }
  }
  if (!box) {
    // Without the box the day's reward is still shown: straight to the prop or the coin.
    onBoxComplete(0, 1);
    return;
  }
  // Brings the skeleton up to date before its bounding box is measured below.
  box->update(0);
  const fe::Rect& r = owner->getSceneRect();
  fe::Vec2 target =
      box->getParent()->convertToNodeSpace(owner->convertToWorldSpace({r.getMidX(), r.getMidY()}));
  target.y -= box->getBoundingBox().size.height / 2;
  // The height is set at once, so the move that follows changes only x while the box fades in.
  box->setPositionY(target.y);
  box->stopAllActions();
  box->runAction(fe::Sequence::create(
      fe::Spawn::create(fe::FadeIn::create(0.3f),
                        fe::EaseSineOut::create(fe::MoveTo::create(1, target))),
      fe::CallFunc::create([this] {
        // When this animation completes, the listener set above continues in onBoxComplete.
        box->playAnimation("aniOpen", false, 0);
        UtilSound::play("Common:com_giftopen", false);
      })));
}

void MainSignIn_c::onBoxComplete(int, int) {
  QMLayer* actions = owner ? owner->getActionLayer() : nullptr;
  gold = MainGoldManager::m_goldDayArray[6] * 10;
  fe::Vec2 boom;
  if (owner) {
    const fe::Rect& r = owner->getSceneRect();
    boom = owner->convertToWorldSpace({r.getMidX(), r.getMidY()});
  }
  if (box) {
    box->setVisible(false);
    // Replaces the scene's centre, which serves as the starting point when there is no box.
    boom = worldOf(box) + fe::Vec2(0, kBoomAbove);
    if (box->getParent()) {
      VHParticle::add_WPos("particles/P008_giftboom.plist", box->getParent(),
                           box->getLocalZOrder() + 10, boom);
    }
  }
  if (giftTyp != 0) {
    giftNode = P009PropCreator::create(giftTyp, giftIndex, true);
    auto* node = dynamic_cast<fe::Node*>(giftNode);
    if (node && actions) {
      // The prop hangs in the action layer and not in the board, so it stays in view while the
      // board closes behind it.
      actions->addChild(node, 10);
      node->setPosition(actions->convertToNodeSpace(boom));
      node->setScale(kPropIconScale);
    } else {
      // No icon for the prop: it is in the room all the same; the board just closes.
      giftNode = nullptr;
    }
    // The prop is shown for 1.5 seconds, then the board closes, and only then does the flight to
    // the room begin.
    runAction(fe::Sequence::create(fe::DelayTime::create(1.5f), fe::CallFunc::create([this] {
                                     visibleRewardAction(false, [this] {
                                       if (giftNode) {
                                         giftMoveToHouse();
                                       } else {
                                         goldOrGiftAnimationFinish();
                                       }
                                     });
                                   })));
    return;
  }
  sendMessage(this, kMsgSignInGoldFlying);
  startCoinFlight(boom);
}

void MainSignIn_c::giftMoveToHouse() {
  auto* icon = dynamic_cast<fe::Node*>(giftNode);
  fe::Node* guide = owner ? owner->getGuide() : nullptr;
  P032Enter* room = owner ? owner->getEnter(kGameRoom) : nullptr;
  const fe::Vec2 roomAt = room ? room->getSkeltonWP() : fe::Vec2(-9999, -9999);
  // Any missing piece, including the -9999 position, skips the flight but still goes through the
  // common end.
  if (!icon || !guide || !guide->getParent() || roomAt.x == -9999) {
    giftMoveToHouseFinish();
    return;
  }
  // The guide is moved onto the prop before the prop starts to follow it, so the prop does not
  // jump.
  guide->setPosition(guide->getParent()->convertToNodeSpace(worldOf(icon)));
  giftNode->followNode(guide, {}, true, true);
  const fe::Vec2 target = guide->getParent()->convertToNodeSpace(roomAt);
  sendMessage(this, kMsgBeginGuide);
  guide->stopAllActions();
  const float t = owner->getGiftMoveToRoomTime();
  guide->runAction(fe::Sequence::create(
      fe::Spawn::create(fe::EaseSineOut::create(fe::MoveTo::create(t, target)),
                        fe::EaseSineOut::create(fe::ScaleTo::create(t, kPropFlightScale))),
      fe::CallFunc::create([this] { giftMoveToHouseFinish(); })));
}

void MainSignIn_c::giftMoveToHouseFinish() {
  // On the path without a flight this goes out with no kMsgBeginGuide before it.
  sendMessage(this, kMsgEndGuide);
  auto* icon = dynamic_cast<fe::Node*>(giftNode);
  if (!icon) {
    goldOrGiftAnimationFinish();
    return;
  }
  // Detached before its own fade, so later moves of the guide no longer affect it.
  giftNode->followNode(nullptr);
  icon->runAction(
      fe::Sequence::create(fe::FadeOut::create(0.2f), fe::Hide::create(),
                           fe::CallFunc::create([this] { goldOrGiftAnimationFinish(); })));
}
