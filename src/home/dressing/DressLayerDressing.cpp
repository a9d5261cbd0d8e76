// Putting items on the dog: the item touches of the dressing panel, the change itself and the
// progress it earns.
#include <algorithm>

#include "app/core/Random.h"
#include "app/rewards/ManagerDressScore.h"
#include "app/sound/CommonSound.h"
#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHAction.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "home/dog/PropRecommendTip.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "home/dressing/BtnScrollPostionTip.h"
#include "home/dressing/DressItemLayer.h"
#include "home/dressing/DressLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// A pull out of the shelf: leftwards, steep enough, and at least this far.
constexpr float kPullRatio = 20, kPullBand = 50, kPullDistance = 10;
constexpr float kPickUpSeconds = 0.1f;
constexpr float kFlySeconds = 0.2f;  // into the zone and back to the shelf
constexpr float kFadeInSeconds = 0.1f;
constexpr float kCometSeconds = 0.5f;
constexpr float kArrowTipSeconds = 0.5f, kArrowTipWait = 0.3f;
// Stands for a missing drop zone: far enough off that a dropped icon does not meet it.
const Vec2 kNowhere(-9999, -9999);

// Moves, scales and turns the icon at the same time. A null position leaves out the move, for an
// icon that never left its place on the shelf.
fe::FiniteTimeAction* settle(const Vec2* position, float sx, float sy, float rotation) {
  if (!position) {
    return fe::Spawn::create(fe::ScaleTo::create(kFlySeconds, sx, sy),
                             fe::RotateTo::create(kFlySeconds, rotation));
  }
  return fe::Spawn::create(fe::MoveTo::create(kFlySeconds, *position),
                           fe::ScaleTo::create(kFlySeconds, sx, sy),
                           fe::RotateTo::create(kFlySeconds, rotation));
}
}  // namespace

// item is optional and is written only on a match, so callers set their pointer to null
// beforehand.
DressItemLayer* DressLayer::cabinetOfIcon(fe::Node* icon, DressItem** item) const {
  for (const auto& cabinet : cabinets_) {
    if (DressItem* found = cabinet->isMyItemNode(icon)) {
      if (item) *item = found;
      return cabinet.get();
    }
  }
  return nullptr;
}

fe::Node* DressLayer::showCopyOf(fe::Node* icon) {
  QMBase* widget = QMBase::convertToQMBase(icon);
  if (!widget) return nullptr;
  // The copy is remembered as the icon's user reference, so each icon gets at most one. It is
  // later hidden and shown again, not rebuilt.
  auto* copy = dynamic_cast<fe::Node*>(widget->getUserRef());
  if (!copy && propLayer_) {
    if (QMBase* clone = widget->cloneToNode(propLayer_, 1, false, false)) {
      copy = clone->nodeInstance();
      // The copy follows the icon, so moving the hidden icon is enough to move what the player
      // sees.
      clone->followNode(icon, Vec2(), true, true);
      widget->setUserRef(copy);
    }
  }
  if (copy) copy->setVisible(true);
  return copy;
}

void DressLayer::hideCopyOf(fe::Node* icon) {
  QMBase* widget = QMBase::convertToQMBase(icon);
  if (auto* copy = widget ? dynamic_cast<fe::Node*>(widget->getUserRef()) : nullptr) {
    copy->setVisible(false);
  }
}

Vec2 DressLayer::zoneCentreWorld(DressItemLayer* cabinet) const {
  DressTip* tip = cabinet ? cabinet->getTip() : nullptr;
  // Callers have to compare with kNowhere before converting the point to another space, since the
  // converted value would no longer match.
  if (!tip || !tip->getLayer()) return kNowhere;
  return VHNode::world_pos_by_percentage(tip->getLayer(), 0.5f, 0.5f);
}

void DressLayer::settleShelf(DressItemLayer* cabinet) {
  if (QMScrollLayer* shelf = cabinet ? cabinet->getScroll() : nullptr) {
    // The paused shelf is the lock that keeps other items from being touched during a drag or a
    // flight. Both a change and a missed drop have to end here, or the cabinet would stay blocked.
    shelf->resumeScroll();
    shelf->updateScrollPosition(0, 0);
  }
}

// --- Item touches ---

bool DressLayer::onItemTouchAble(fe::Node* icon, QMTouchEvent* event) {
  // Each accepted touch adds a reference, so a second finger cannot pick up another item while the
  // first is down.
  if (!mainTouchEnabled_ || touchRefCount_ > 0) return false;
  DressItemLayer* open = getDressItemLayer(page_);
  QMScrollLayer* shelf = open ? open->getScroll() : nullptr;
  // The reference is given back when the finger lifts, but the icon may still be flying then; the
  // paused shelf refuses touches for that time.
  if (!shelf || shelf->isScrollPaused()) return false;
  // The touch must also lie within the shelf itself, so the part of an icon that has scrolled
  // beyond its edge does not react.
  if (!open->isMyItemNode(icon) || !shelf->containsTouchLocation(event->touch)) return false;
  icon->stopAllActions();
  VHAction::touchAble_scale(QMBase::convertToQMBase(icon), VHAction::getTouchAbleScale(),
                            VHAction::getTouchAbleActionTime());
  // Paired with releaseTouchRef in onItemTouchEnd, as is the arrows' touchCount below.
  addTouchRef();
  if (BtnScrollPostionTip* arrows = open->getBtnScrollPositionTip()) arrows->touchCount += 1;
  return true;
}

bool DressLayer::onItemWillMoveTo(fe::Node* icon, QMTouchEvent* event) {
  DressItem* item = nullptr;
  DressItemLayer* cabinet = cabinetOfIcon(icon, &item);
  QMScrollLayer* shelf = cabinet ? cabinet->getScroll() : nullptr;
  QMBase* widget = QMBase::convertToQMBase(icon);
  if (!shelf || !widget) return false;
  RoleDressManager* dresses = role_ ? role_->getDressManager() : nullptr;
  const bool worn = dresses && dresses->isCurrentDress(cabinet->getIndex(), item->getIndex());
  // The pull starts at most once per drag, because pausing the shelf makes this condition false
  // for later moves. A worn item cannot be pulled out; only a tap takes it off.
  if (!shelf->isScrollPaused() && !worn &&
      event->isDragOutLeft(kPullRatio, kPullBand, kPullDistance)) {
    if (wishTip_) wishTip_->visibleTip(false, -1);
    Common::sound.play("Common:pick");
    shelf->pauseScroll();
    if (QMSprite* arrow = cabinet->getTip() ? cabinet->getTip()->getArrow() : nullptr) {
      arrow->stopAllActions();
      arrow->setVisible(true);
      VHAction::tip(arrow, kArrowTipSeconds, VHAction::kTipNudge, kArrowTipWait);
    }
    // Without this the release could count as a tap, and onItemTouchEnd would fly the item to the
    // dog wherever it was dropped.
    widget->setIsClick(false);
    icon->stopAllActions();
    // MoveTo works in the space of the icon's parent, so the finger's point is converted to it
    // first.
    const Vec2 finger = icon->getParent()->convertToNodeSpace(event->touch->getLocation());
    icon->runAction(fe::Spawn::create(
        fe::MoveTo::create(kPickUpSeconds, finger + item->getTouchOffset()),
        fe::ScaleTo::create(kPickUpSeconds, widget->getSavedScaleX(), widget->getSavedScaleY())));
    // The icon is hidden but goes on moving and is still the node that gets the touches; the copy
    // in the prop layer is what is seen.
    icon->setVisible(false);
    showCopyOf(icon);
  }
  // Until the pull has happened the icon stays put and the finger only scrolls the shelf;
  // afterwards the icon may move.
  return shelf->isScrollPaused();
}

void DressLayer::onItemTouchEnd(fe::Node* icon, QMTouchEvent*) {
  DressItem* item = nullptr;
  DressItemLayer* cabinet = cabinetOfIcon(icon, &item);
  QMScrollLayer* shelf = cabinet ? cabinet->getScroll() : nullptr;
  QMBase* widget = QMBase::convertToQMBase(icon);
  if (!shelf || !widget) {
    // The touch took a reference when it began, so it is given back on this way out too.
    releaseTouchRef();
    return;
  }
  const Vec2 saved = widget->getSavedPosition();
  const float sx = widget->getSavedScaleX(), sy = widget->getSavedScaleY();
  const float rotation = icon->getRotation();
  icon->stopAllActions();
  const int category = cabinet->getIndex();
  DressTip* tip = cabinet->getTip();

  if (widget->isClick()) {
    if (wishTip_) wishTip_->visibleTip(false, -1);
    RoleDressManager* dresses = role_ ? role_->getDressManager() : nullptr;
    if (dresses && dresses->isCurrentDress(category, item->getIndex())) {
      // A tap on what the dog wears takes it off.
      Common::sound.play("Common:button");
      item->restore(item->getIndex());
      // Item 0 stands for nothing worn in the category. Progress already earned by the item is
      // kept.
      dresses->setDress(category, 0, false);
      ManagerDressScore::getInstance()->dressOne(category, 0);
    } else {
      // Keeps the shelf still and refuses other items during the flight; changeClothes releases it
      // on landing.
      shelf->pauseScroll();
      showCopyOf(icon);
      icon->setVisible(false);
      Common::sound.play("Common:move");
      const Vec2 zone = zoneCentreWorld(cabinet);
      // Without a zone the marker is used as it is, so the icon flies far off, and the clothes
      // still change when the flight ends.
      const Vec2 target = zone == kNowhere ? kNowhere : icon->getParent()->convertToNodeSpace(zone);
      // The callback holds a counted reference to the icon, so the node stays alive until the
      // flight is over.
      icon->runAction(
          fe::Sequence::create(settle(&target, sx, sy, rotation),
                               fe::CallFunc::create([this, icon = fe::RefPtr<fe::Node>(icon)] {
                                 changeClothes(icon.get());
                               })));
    }
  } else if (shelf->isScrollPaused()) {
    if (wishTip_) wishTip_->visibleTip(false, -1);
    if (QMSprite* arrow = tip ? tip->getArrow() : nullptr) {
      arrow->stopAllActions();
      arrow->setVisible(false);
    }
    auto* sprite = dynamic_cast<QMSprite*>(icon);
    const fe::Rect dropped = sprite ? sprite->getContentRectInWorld() : fe::Rect();
    // Without a zone this is an empty rectangle far away, so the drop counts as a miss and the
    // item goes back to the shelf.
    const fe::Rect zone = tip && tip->getLayer() ? tip->getLayer()->getSelfRectInWorld()
                                                 : fe::Rect(kNowhere.x, kNowhere.y, 0, 0);
    // Touching rectangles are enough: the item need not be dropped on the middle of the zone.
    if (sprite && dropped.intersectsRect(zone)) {
      changeClothes(icon);
    } else {
      Common::sound.play("Common:move");
      // The copy is hidden, the icon shown and the shelf released only after the flight back, so
      // the shelf cannot scroll away from under the returning item.
      icon->runAction(fe::Sequence::create(
          settle(&saved, sx, sy, rotation),
          fe::CallFunc::create([this, icon = fe::RefPtr<fe::Node>(icon), cabinet] {
            hideCopyOf(icon.get());
            icon->setVisible(true);
            settleShelf(cabinet);
          })));
    }
  } else {
    // The press neither was a tap nor became a pull, so only the scale and rotation are eased
    // back.
    icon->runAction(settle(nullptr, sx, sy, rotation));
  }

  releaseTouchRef();
  if (BtnScrollPostionTip* arrows = cabinet->getBtnScrollPositionTip()) {
    arrows->touchCount = std::max(0, arrows->touchCount - 1);
  }
}

// --- The change ---

void DressLayer::changeClothes(fe::Node* icon) {
  DressItem* item = nullptr;
  DressItemLayer* cabinet = cabinetOfIcon(icon, &item);
  QMBase* widget = QMBase::convertToQMBase(icon);
  // Both ways of dressing end in this method: the landing after a tap and a drop on the zone.
  if (!cabinet || !item || !widget) return;
  const int category = cabinet->getIndex();

  UtilSound::play("Common:stepcorrect", true);
  if (UtilSound::isPlaying("common:P004_tech01") || UtilSound::isPlaying("common:P004_tech02")) {
    Common::sound.play("common:P004_tech02");
  }
  if (DressTip* tip = cabinet->getTip()) tip->addChangeParticles(Vec2(0.5f, 0.5f));
  const char* remark = "common:P004_tech02";
  // An item for which isCurrent holds gets one of two remarks, chosen about evenly; others get the
  // default one.
  if (item->isCurrent()) {
    remark = AppRandom::unit() > 0.5 ? "common:com_fashion01" : "common:com_fashion02";
  }
  UtilSound::play(remark, &voiceBlockers_, false);

  // An item earns progress the first time only. The earned value grows when a comet lands, so at
  // 75 with one comet in flight another new item still sends its own; progressStep then holds the
  // total at 100.
  if (!item->getUsedOnce() && getProgressPer(false) < 1) {
    item->setUsedOnce(true);
    sendComet(cabinet);
  }

  RoleDressManager* dresses = role_ ? role_->getDressManager() : nullptr;
  const int previous = dresses ? dresses->setDress(category, item->getIndex(), false) : -1;
  ManagerDressScore::getInstance()->dressOne(category, item->getIndex());
  // Whatever setDress returned, or -1 without a dress manager, names the item whose icon gets its
  // normal look back.
  restoreClothes(category, previous);
  addOperations();

  hideCopyOf(icon);
  icon->stopAllActions();
  icon->setPosition(widget->getSavedPosition());
  // The icon jumps home while fully transparent, so the jump is not seen, and then fades in only
  // to chooseOpacity_, which marks it as worn.
  icon->setOpacity(0);
  icon->setVisible(true);
  // The cast keeps only the low eight bits, so chooseOpacity_ has to stay within 0 to 255.
  icon->runAction(fe::FadeTo::create(kFadeInSeconds, static_cast<uint8_t>(chooseOpacity_)));
  settleShelf(cabinet);
}

void DressLayer::restoreClothes(int category, int item) {
  for (const auto& cabinet : cabinets_) cabinet->restoreItem(category, item);
}

// --- Progress ---

void DressLayer::sendComet(DressItemLayer* cabinet) {
  fe::ParticleSystem* comet =
      propLayer_ ? fe::ParticleSystemQuad::create("particles/com_tail.plist") : nullptr;
  if (!comet) {
    // Without a prop layer or a particle system the step is counted at once, so progress does not
    // depend on the effect.
    progressStep();
    return;
  }
  propLayer_->addChild(comet);
  comet->setPosition(propLayer_->convertToNodeSpace(zoneCentreWorld(cabinet)));
  // The comet aims at the bar's value before its own step is added.
  const Vec2 target = propLayer_->convertToNodeSpace(getProgressBarWorldPosition(false));
  // The step is added on arrival, so the bar starts to fill when the comet reaches it.
  comet->runAction(fe::Sequence::create(
      fe::EaseSineInOut::create(fe::MoveTo::create(kCometSeconds, target)),
      fe::CallFunc::create([this] { progressStep(); }), fe::RemoveSelf::create()));
}

void DressLayer::progressStep() {
  Common::sound.play("P001:P001_particles");
  // Four steps of 25 fill the bar; the minimum absorbs comets that land after that.
  progress_ = std::min(progress_ + kProgressStep, getMaxProgressNumber());
  if (progress_ >= getMaxProgressNumber() && !finished_ && !backPressed_ && addFinishCallFun_) {
    // Set before the call, so a step that arrives during or after the callback cannot run the
    // finish again. The finish is also skipped once the player is leaving.
    finished_ = true;
    addFinishCallFun_();
  }
}

float DressLayer::getProgressPer(bool shown) const {
  // The shown value lags behind the earned one while the bar fills: just after a step from 25 to
  // 50 it is still about 0.25, while the earned fraction is 0.5.
  if (shown) return shownProgress_ / 100.0f;
  return static_cast<float>(std::min(progress_, getMaxProgressNumber())) / 100.0f;
}

int DressLayer::getDressLevel() const {
  return getProgressPer(false) >= 1 ? 3 : 0;
}

Vec2 DressLayer::getProgressBarWorldPosition(bool shown) const {
  if (!barSprite_) return Vec2();
  const fe::Size size = barSprite_->getContentSize();
  // The point lies at half the bar's height and at the fraction of its width, so 50 gives the
  // middle. The conversion goes through the sprite, so its rotation and scale are taken into
  // account.
  return barSprite_->convertToWorldSpace(
      Vec2(size.width * getProgressPer(shown), size.height * 0.5f));
}
