/*
 * Delivers pending gifts one at a time, driven by messages on the map. init builds an icon for
 * each pending gift; a scroll-ready message then starts prepOneGift, which asks for a roll to the
 * icon, and the roll's finish message starts the flight in sendOneGift. After the flight the gift
 * leaves the pending list and sendOther either begins the next round or reports that all are sent.
 * The two icon lists and the manager's pending list must stay in step, since the code works on the
 * front of each.
 */
#include "home/map/MainGift.h"

#include "app/rewards/MainGiftIcon.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGiftStruct.h"
#include "engine/actions/Actions.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "widgets/base/QMBase.h"
#include "widgets/layer/QMLayer.h"

namespace {
constexpr float kShrinkSeconds = 0.3f;
const fe::Vec2 kFirstOffset(-20, 20);
const fe::Vec2 kOtherOffset(20, -20);

fe::Node* nodeOf(QMBase* icon) {
  // The icon class and the node class are separate bases of one object, so this is a cast across;
  // null gives null.
  return dynamic_cast<fe::Node*>(icon);
}

fe::Vec2 centreInWorld(fe::Node* node) {
  const fe::Size s = node->getContentSize();
  return node->convertToWorldSpace({s.width / 2, s.height / 2});
}
}  // namespace

MainGift_c* MainGift_c::create(P032* owner) {
  auto* c = new MainGift_c();
  c->autorelease();
  c->init(owner);
  return c;
}

void MainGift_c::init(P032* o) {
  fe::Node::init();
  P032Interface::init(o);
  if (!owner) return;
  QMLayer* actions = owner->getActionLayer();
  P032Enter* show = owner->getShow();
  const auto& pending = MainGiftManger::getInstance()->getObtainArray();
  int i = 0;
  for (MainGiftStruct* gift : pending) {
    ++i;
    auto* icon = dynamic_cast<QMBase*>(MainGiftIconCreator::createGiftIcon(gift));
    fe::Node* node = nodeOf(icon);
    if (!node || !actions || !show) {
      // Both lists get a null entry so that their indexes still match the pending list; skipFirst
      // drops such a gift when its turn comes.
      giftIcons.push_back(nullptr);
      carriers.push_back(nullptr);
      continue;
    }
    giftIcons.push_back(icon);
    actions->addChild(node, i);
    node->setScale(giftIconScale);
    // The show's centre in the scene file's space, used as a world point.
    fe::Vec2 at = show->getCenterPos(true);
    // A single gift sits at the centre. With three gifts around (500, 300) the first goes to (480,
    // 320), and the second and third share (520, 280), the third drawn on top through its higher z
    // order.
    if (pending.size() > 1) at += i == 1 ? kFirstOffset : kOtherOffset;
    node->setPosition(actions->convertToNodeSpace(at));
    // The icon lives in the action layer but has to move with the building, so it follows an empty
    // node placed at the same spot inside the building.
    fe::Node* carrier = fe::Node::create();
    show->addChild(carrier);
    carrier->setPosition(
        show->convertToNodeSpace(actions->convertToWorldSpace(node->getPosition())));
    icon->followNode(carrier, {}, true, true);
    carriers.push_back(carrier);
  }
}

int MainGift_c::reciveMessage(P032Interface*, P032Message message) {
  if (message == kMsgScrollReadyForGift) {
    if (MainGiftManger::getInstance()->getObtainArray().empty()) return kBackNone;
    prepOneGift();
    return kBackGiftWaiting;
  }
  // The flag filters out roll-finish messages that prepOneGift did not ask for, and clearing it
  // keeps a repeated one from starting a second flight.
  if (message == kMsgRollToGiftFinish && waitingForScroll) {
    waitingForScroll = false;
    sendOneGift();
  }
  return kBackNone;
}

void MainGift_c::skipFirst() {
  if (!giftIcons.empty()) {
    if (fe::Node* node = nodeOf(giftIcons.front())) node->removeFromParent();
    if (carriers.front()) carriers.front()->removeFromParent();
    giftIcons.erase(giftIcons.begin());
    carriers.erase(carriers.begin());
  }
  MainGiftManger* gifts = MainGiftManger::getInstance();
  if (!gifts->getObtainArray().empty()) gifts->popupOneObtaionArray();
  // This can come straight back here through prepOneGift; each pass takes one gift off the pending
  // list, so the chain ends.
  sendOther();
}

void MainGift_c::prepOneGift() {
  fe::Node* guide = owner ? owner->getGuide() : nullptr;
  fe::Node* icon = giftIcons.empty() ? nullptr : nodeOf(giftIcons.front());
  if (!icon || !guide || !guide->getParent()) {
    skipFirst();
    return;
  }
  guide->setPosition(guide->getParent()->convertToNodeSpace(centreInWorld(icon)));
  // Set before the request goes out, so an answer that arrives during sendMessage is still
  // accepted.
  waitingForScroll = true;
  sendMessage(this, kMsgRollToGift);
}

void MainGift_c::sendOneGift() {
  fe::Node* guide = owner ? owner->getGuide() : nullptr;
  QMBase* icon = giftIcons.empty() ? nullptr : giftIcons.front();
  const auto& pending = MainGiftManger::getInstance()->getObtainArray();
  P032Enter* home = pending.empty() ? nullptr : owner->getEnter(pending.front()->getTypeIndex());
  // An x of -9999 marks a missing position and is tested below.
  const fe::Vec2 to = home ? home->getSkeltonWP() : fe::Vec2(-9999, -9999);
  if (!icon || !guide || !guide->getParent() || to.x == -9999) {
    // A gift without a building to go to is delivered where it stands.
    skipFirst();
    return;
  }
  // From here the guide carries the icon, so the carrier is no longer needed; its slot becomes
  // null but stays until the flight ends.
  icon->followNode(guide, {}, true, true);
  if (carriers.front()) {
    carriers.front()->removeFromParent();
    carriers.front() = nullptr;
  }
  const fe::Vec2 target = guide->getParent()->convertToNodeSpace(to);
  sendMessage(this, kMsgBeginGuide);
  guide->stopAllActions();
  guide->runAction(fe::Sequence::create(
      fe::EaseSineInOut::create(fe::MoveTo::create(owner->getGiftMoveToRoomTime(), target)),
      fe::CallFunc::create([this] { giftMoveToHouseFinish(); })));
}

void MainGift_c::giftMoveToHouseFinish() {
  if (giftIcons.empty()) return;
  QMBase* icon = giftIcons.front();
  // Let go of the guide first, as the next gift will move it while this icon is still in use.
  icon->followNode(nullptr);
  sendMessage(this, kMsgEndGuide);
  giftIcons.erase(giftIcons.begin());
  carriers.erase(carriers.begin());
  MainGiftManger* gifts = MainGiftManger::getInstance();
  if (!gifts->getObtainArray().empty()) gifts->popupOneObtaionArray();
  fe::Node* node = nodeOf(icon);
  // The icon has left the lists but is still a child of the action layer, which keeps it alive
  // until RemoveSelf. The next gift starts only after the 0.3 second shrink.
  node->runAction(fe::Sequence::create(fe::Spawn::create(fe::ScaleTo::create(kShrinkSeconds, 0),
                                                         fe::FadeOut::create(kShrinkSeconds)),
                                       fe::CallFunc::create([this] { sendOther(); }),
                                       fe::RemoveSelf::create()));
}

void MainGift_c::sendOther() {
  if (!MainGiftManger::getInstance()->getObtainArray().empty()) {
    prepOneGift();
  } else {
    sendMessage(this, kMsgSendGiftFinish);
  }
}
