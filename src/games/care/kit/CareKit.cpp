/*
 * Opens and closes a prop box, lends out the items in its scroller, brings tools under the finger
 * and counts idle seconds until a hint is due. An item goes through prepareItems, then
 * mayTouchItem and pullOut, then backToScroll, and the scroller's paused state ties these
 * together: paused means that the box is shut or an item is out. Positions saved on the widgets
 * tell the closing and returning moves where to go. The animations go on after the calls return,
 * so the kit and the nodes handed to it must outlive them.
 */
#include "games/care/kit/CareKit.h"

#include <cstdio>

#include "app/rewards/LockUtil.h"
#include "app/rewards/MainGiftManger.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "widgets/base/QMBase.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollItem.h"
#include "widgets/scroll/QMScrollLayer.h"

using fe::Vec2;

namespace {

constexpr const char* kTag = "Fennory";
// The key names the timer on the host, so two kits with one host share it; P002 gives its two kits
// the same host and counts through gelKit_ alone.
constexpr const char* kIdleTickKey = "careIdleHint";
constexpr float kBoxSeconds = 0.5f;

// The world position of a node's anchor point.
Vec2 worldOf(const fe::Node* node) {
  const fe::Node* parent = node->getParent();
  return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

CareKitStyle CareKitStyle::feeding() {
  CareKitStyle s;
  s.closingAnimation = "foodBar02";
  s.hintTick = 6;
  s.hintLog = "vg%d";
  s.itemHintOffset = Vec2(55, 55);
  s.badgePrefix = "food";
  return s;
}

CareKitStyle CareKitStyle::washing(const std::string& badgePrefix) {
  CareKitStyle s;
  s.lidBackToAuthored = true;
  s.closingAnimation = "boxOut";
  s.flyBackSeconds = 0.25f;
  s.badgePrefix = badgePrefix;
  return s;
}

CareKitStyle CareKitStyle::grooming() {
  CareKitStyle s;
  s.boxXOffset = -10;
  s.scrollerHome = Vec2(-65, -240);
  s.lidOpen = Vec2(10, 195);
  s.closingAnimation = "boxout";
  return s;
}

CareKit::CareKit(fe::Node* host, QMLayerJson* sceneLayer, fe::Node* closedBox, CareKitStyle style)
    : host_(host), sceneLayer_(sceneLayer), closedBox_(closedBox), style_(std::move(style)) {}

// --- Points ---

Vec2 CareKit::worldToScene(const Vec2& world) const {
  return sceneLayer_ ? sceneLayer_->convertToNodeSpace(world) : world;
}

Vec2 CareKit::sceneToWorld(const Vec2& scene) const {
  return sceneLayer_ ? sceneLayer_->convertToWorldSpace(scene) : scene;
}

// --- The box ---

void CareKit::openPropBox(QMLayer* propLayer, std::function<void()> onOpen) {
  if (!propLayer) return;
  auto* scroller = propLayer->getChildByName<QMScrollLayer>("ScrollView__Bar");
  QMBase* lidBase = QMBase::convertToQMBase(propLayer->getChildByName("box_up"));
  fe::Node* lidNode = propLayer->getChildByName("box_up");
  fe::Node* bottom = propLayer->getChildByName("box_down");
  if (!scroller || !lidNode || !bottom) {
    FE_LOGW(kTag, "CareKit: the prop box %s lacks its scroller, lid or bottom",
            propLayer->getName().c_str());
    return;
  }
  // The scroller starts one content height lower and slides up to scrollerHome: with a height of
  // 300 and a y of -173 it starts at -473.
  scroller->setPositionY(scroller->getPositionY() - scroller->getContentSize().height);

  // Washing sends the lid back to where it was authored; the others to a fixed place.
  const Vec2 lidTarget =
      style_.lidBackToAuthored && lidBase ? lidBase->getSavedPosition() : style_.lidOpen;
  lidNode->setPositionY(bottom->getPositionY() + style_.lidClosedRise);
  // This overwrites the saved position with the closed place, which closePropBox later reads to
  // lower the lid. lidTarget therefore has to be worked out before this line.
  if (lidBase) lidBase->saveCurrentPosition();

  // The layer is placed so that its bottom part lies at the closed box's height: a box at y 100
  // and a bottom at y 20 give an unscaled layer y 80. The closed box is hidden in the same call,
  // so the open one replaces it at once.
  if (closedBox_) {
    propLayer->setPosition(closedBox_->getPositionX() + style_.boxXOffset,
                           closedBox_->getPositionY() - bottom->getPositionY());
    closedBox_->setVisible(false);
  }
  propLayer->setVisible(true);

  scroller->stopAllActions();
  scroller->runAction(fe::Sequence::create(
      fe::EaseSineOut::create(fe::MoveTo::create(kBoxSeconds, style_.scrollerHome)),
      fe::CallFunc::create([scroller, onOpen = std::move(onOpen)] {
        scroller->resumeScroll();
        if (onOpen) onOpen();
      })));
  lidNode->stopAllActions();
  lidNode->runAction(fe::EaseSineOut::create(fe::MoveTo::create(kBoxSeconds, lidTarget)));
}

// Runs in three stages: the scroller moves to scrollerHome, `drop` lowers it together with the
// lid, and `finish` swaps the open box for the closed one and plays the closing animation. If the
// layer, scroller or lid is missing, nothing moves and `done` is not called.
void CareKit::closePropBox(QMLayer* propLayer, std::function<void()> done) {
  if (!propLayer) return;
  auto* scroller = propLayer->getChildByName<QMScrollLayer>("ScrollView__Bar");
  fe::Node* lidNode = propLayer->getChildByName("box_up");
  QMBase* lidBase = QMBase::convertToQMBase(lidNode);
  if (!scroller || !lidNode) return;
  scroller->pauseScroll();
  const Vec2 home = style_.scrollerHome;

  auto finish = [this, propLayer, done = std::move(done)] {
    propLayer->setVisible(false);
    if (closedBox_) closedBox_->setVisible(true);
    if (!sceneLayer_ || style_.closingAnimation.empty()) {
      if (done) done();
      return;
    }
    // The play's own callback runs as the animation starts; `done` waits for its last frame.
    QMActionTimeline* t =
        sceneLayer_->playAnimationFramesOnly(style_.closingAnimation, false, false, nullptr, {});
    // A null timeline has no last frame to wait for, so the else branch calls `done` directly and
    // the caller's sequence goes on.
    if (t) {
      t->setPositionFrameOffset(widthOffset);
      t->setLastFrameCallFunc([done] {
        if (done) done();
      });
    } else if (done) {
      done();
    }
  };
  // The lid's rise decides how far the scroller drops with it.
  auto drop = [scroller, lidNode, lidBase, home, finish] {
    const Vec2 saved = lidBase ? lidBase->getSavedPosition() : lidNode->getPosition();
    // A lid at y 265 with a saved y of 79 has a rise of 186, so a scroller with home y -173 ends
    // at -359. Without a QMBase the saved place is the present one, the rise is 0 and neither part
    // moves.
    const float rise = lidNode->getPositionY() - saved.y;
    scroller->runAction(
        fe::Sequence::create(fe::MoveTo::create(kBoxSeconds, Vec2(home.x, home.y - rise)),
                             fe::CallFunc::create(finish)));
    lidNode->stopAllActions();
    lidNode->runAction(fe::MoveTo::create(kBoxSeconds, saved));
  };
  scroller->stopAllActions();
  scroller->runAction(fe::Sequence::create(fe::MoveTo::create(kBoxSeconds, home),
                                           fe::DelayTime::create(0.1f),
                                           fe::CallFunc::create(drop)));
}

// --- Items ---

void CareKit::prepareItems(QMScrollLayer* scroller, const std::string& iconName,
                           const std::function<void(QMBase* icon, QMLayer* content)>& setUp) {
  if (!scroller) return;
  scroller->saveCurrentProperties();
  scroller->pauseScroll();
  scroller->setUserTag(0);
  scroller->setLimitScroll(true, 0, 0);
  int index = 1;
  for (const auto& item : scroller->getItems()) {
    auto* content = dynamic_cast<QMLayer*>(item->getContentNode());
    // Only items whose content is a QMLayer take a number, so the tags run without gaps: if the
    // second of three items is skipped, the others get 1 and 2.
    if (!content) continue;
    content->setTag(index);
    fe::Node* iconNode = content->getChildByName(iconName);
    if (QMBase* icon = QMBase::convertToQMBase(iconNode)) {
      iconNode->setTag(index);
      icon->noClickMoveEffect();
      // backToScroll flies to the position saved here, so the icon must be in its slot when this
      // runs.
      icon->saveCurrentProperties();
      icon->setTouchSwallowsTouches(false);
      if (setUp) setUp(icon, content);
    }
    buyInitOneItem(content, index);
    ++index;
  }
}

// Climbs from the icon to its content and on to the scroller, so the content must be a direct
// child of the QMScrollLayer; with another parent the answer is false.
bool CareKit::mayTouchItem(fe::Node* icon, QMTouchEvent* event) const {
  if (!icon || !event) return false;
  fe::Node* content = icon->getParent();
  auto* scroller = content ? dynamic_cast<QMScrollLayer*>(content->getParent()) : nullptr;
  if (!scroller || scroller->isScrollPaused()) return false;
  return event->touch && scroller->containsTouchLocation(event->touch);
}

bool CareKit::pullOut(fe::Node* icon, QMTouchEvent* event, QMScrollLayer* scroller,
                      const std::function<void()>& onOut, bool anyDirection) {
  if (!icon || !event || !scroller) return false;
  // The scroller is paused below when an item comes out, so later moves of the same pull end here
  // with true, and onOut and the sound do not run again.
  if (scroller->isScrollPaused()) return true;
  const bool out = anyDirection ? event->isDragOut(30, 50, 10) : event->isDragOutLeft(20, 50, 10);
  if (!out) return false;
  event->setIsClick(false);
  scroller->pauseScroll();
  icon->stopAllActions();
  icon->runAction(fe::MoveBy::create(0.1f, getTouchItemAdsorbPos(icon, event)));
  icon->setVisible(false);
  if (onOut) onOut();
  if (playSound) playSound("Common:pick");
  return true;
}

// One formula for every scene: the world jump from the content's "node" to the finger, taken
// into the icon's parent space (it is the plain world jump when that space is unscaled).
Vec2 CareKit::getTouchItemAdsorbPos(fe::Node* icon, QMTouchEvent* event) const {
  fe::Node* content = icon ? icon->getParent() : nullptr;
  if (!content || !event || !event->touch) return Vec2();
  fe::Node* grip = content->getChildByName("node");
  const Vec2 finger = event->touch->getLocation();
  const Vec2 from = grip ? worldOf(grip) : worldOf(icon);
  // Subtracting two converted points cancels the space's origin and leaves its scale: from world
  // (100, 50) to a finger at (130, 90) is (30, 40), or (60, 80) inside a content scaled to 0.5.
  return content->convertToNodeSpace(finger) - content->convertToNodeSpace(from);
}

void CareKit::backToScroll(fe::Node* icon, QMScrollLayer* scroller, std::function<void()> putAway) {
  if (!icon) return;
  QMBase* base = QMBase::convertToQMBase(icon);
  const Vec2 slot = base ? base->getSavedPosition() : icon->getPosition();
  icon->stopAllActions();
  icon->runAction(fe::Sequence::create(
      fe::MoveTo::create(style_.flyBackSeconds, slot),
      fe::CallFunc::create([this, icon, base, scroller, putAway = std::move(putAway)] {
        if (putAway) putAway();
        // A dragged stand-in (a clone or a carrier) goes with the item's return.
        if (auto* stand = dynamic_cast<fe::Node*>(base ? base->getUserRef() : nullptr)) {
          if (stand->getParent()) stand->removeFromParent();
        }
        if (base) base->setUserRef(nullptr);
        icon->setVisible(true);
        icon->setOpacity(255);
        if (base) base->setEnabled(true, false);
        if (auto* content = dynamic_cast<QMLayer*>(icon->getParent())) {
          buyInitOneItem(content, content->getTag());
        }
        if (scroller) {
          // Resuming comes last: until then mayTouchItem refuses the other items, which keeps a
          // single item out at a time.
          scroller->resumeScroll();
          scroller->updateScrollPosition(0, 0);
        }
      })));
}

// "food" with 7 gives "food07", and an index of 100 or more keeps all its digits, as in "food100".
// Sixteen characters hold any 32-bit int with its sign and terminator.
std::string CareKit::itemKey(const std::string& prefix, int index) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", index);
  return prefix + number;
}

void CareKit::buyInitOneItem(QMLayer* item, int index) const {
  if (!item || style_.badgePrefix.empty()) return;
  fe::Node* bar = item->getChildByName("number_bar");
  if (!bar) return;
  const std::string key = itemKey(style_.badgePrefix, index);
  // Hidden first, so an item whose lock state is not kCountedUses ends without a badge, even if it
  // showed one before.
  bar->setVisible(false);
  // The count never keeps an item from being used: it only shows.
  if (LockUtil::getInstance()->isPropLocked(key) != LockUtil::kCountedUses) return;
  bar->setVisible(true);
  if (auto* number = bar->getChildByName<fe::Label>("number")) {
    number->setString(std::to_string(MainGiftManger::getInstance()->getOnePropUseCounts(key)));
  }
}

Vec2 CareKit::firstItemHintPoint(QMScrollLayer* scroller) const {
  QMScrollItem* item = scroller ? scroller->getCurrentPageFirstItem() : nullptr;
  fe::Node* content = item ? item->getContentNode() : nullptr;
  if (!content) return Vec2();
  return worldOf(content) + style_.itemHintOffset;
}

// --- Tools ---

void CareKit::pickUpTool(fe::Node* tool, QMTouchEvent* event, float growth) {
  if (!tool || !event || !event->touch) return;
  QMBase* base = QMBase::convertToQMBase(tool);
  fe::Node* grip = tool->getChildByName("adsorbent");
  fe::Node* parent = tool->getParent();
  const Vec2 finger = event->touch->getLocation();
  const Vec2 from =
      grip ? grip->getParent()->convertToWorldSpace(grip->getPosition()) : worldOf(tool);
  const Vec2 jump = parent ? parent->convertToNodeSpace(finger) - parent->convertToNodeSpace(from)
                           : finger - from;
  tool->stopAllActions();
  tool->runAction(fe::MoveBy::create(0.1f, jump));
  // Growth starts from the saved scale, not the present one, so repeated pick-ups do not add up: a
  // saved 0.8 with a growth of 1.5 gives 1.2 each time.
  const float scale = base ? base->getSavedScale() : tool->getScale();
  tool->runAction(fe::ScaleTo::create(0.1f, scale * growth));
  if (playSound) playSound("Common:pick");
}

void CareKit::returnTool(fe::Node* tool, std::function<void()> then) {
  if (!tool) return;
  QMBase* base = QMBase::convertToQMBase(tool);
  tool->stopAllActions();
  // The scale jumps back at once; only the position takes the 0.2 s.
  if (base) tool->setScale(base->getSavedScale());
  const Vec2 place = base ? base->getSavedPosition() : tool->getPosition();
  tool->runAction(fe::Sequence::create(fe::EaseInOut::create(fe::MoveTo::create(0.2f, place), 1.0f),
                                       fe::CallFunc::create([then = std::move(then)] {
                                         if (then) then();
                                       })));
}

// --- Effects ---

void CareKit::playCompletePar(const Vec2& world) {
  if (sceneLayer_) {
    if (fe::ParticleSystem* p = fe::ParticleSystemQuad::create("particles/com_correct.plist")) {
      p->setAutoRemoveOnFinish(true);
      p->setPosition(worldToScene(world));
      sceneLayer_->addChild(p, 100);
    }
  }
  if (playSound) playSound("Common:stepcorrect");
}

// --- Idle hint ---

void CareKit::startIdleHint(std::function<void()> hint, std::function<bool()> skip) {
  if (!host_) return;
  hint_ = std::move(hint);
  skip_ = std::move(skip);
  idleTicks_ = 0;
  hintRunning_ = true;
  host_->schedule([this](float) { onIdleTick(); }, 1.0f, kIdleTickKey);
}

// Leaves idleTicks_ and both callbacks as they were, as startIdleHint replaces them. The finger is
// faded even when no count is running.
void CareKit::stopIdleHint() {
  if (host_) host_->unschedule(kIdleTickKey);
  hintRunning_ = false;
  if (hintFinger) {
    hintFinger->stopAllActions();
    hintFinger->runAction(fe::FadeOut::create(0.2f));
  }
}

void CareKit::onIdleTick() {
  if (skip_ && skip_()) return;
  ++idleTicks_;
  // hintLog is used as the format string, so a style's text must take exactly one int, as "vg%d"
  // does.
  FE_LOGD(kTag, style_.hintLog.c_str(), idleTicks_);
  if (idleTicks_ < style_.hintTick) return;
  // The count is closed before hint_ runs, so isIdleHintRunning() is already false inside it. The
  // host needs no null check, since startIdleHint schedules this tick only when there is a host.
  host_->unschedule(kIdleTickKey);
  hintRunning_ = false;
  idleTicks_ = 0;
  if (hint_) hint_();
}
