/*
 * Moves a wide map layer sideways beneath a scene-sized hidden touch sprite, and turns a tap on a
 * building into a zoom followed by a scene change. The touch handlers place the map and measure
 * its speed; on release it springs back, glides on through update, or enters the building.
 * Positions are handled as the x of the map's lower-left corner, read by getRealPosX and written
 * by setMapX, while static fields carry the view over to the next manager. Meanwhile reciveMessage
 * and reciveBackMessage step through a chain of teaching, gift, sign-in, special game numbers and
 * map ready.
 */
#include "home/map/P032ScrollManager.h"

#include <algorithm>
#include <cmath>

#include "app/core/GameUtil.h"
#include "app/scene/Loading.h"
#include "app/sound/CommonSound.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsNode.h"
#include "widgets/utils/QMUtilsTime.h"

// Statics outlive the manager, so init of the next one can put the map back where the last one
// left it. Both points at zero mean that nothing was saved yet.
float P032ScrollManager::m_saveScale = 1.0f;
fe::Vec2 P032ScrollManager::m_savePoint;
fe::Vec2 P032ScrollManager::m_saveBeforePoint;
fe::Vec2 P032ScrollManager::m_saveAnchor;

namespace {
// A release also counts as a tap when it comes less than 186 ms after the press and within 30
// units of it, measured in the map's own space.
constexpr int kTapMs = 186;
constexpr float kTapDistance = 30;
constexpr float kReadyDelay = 0.5f;
bool isZero(const fe::Vec2& p) {
  return p.x == 0 && p.y == 0;
}
}  // namespace

P032ScrollManager* P032ScrollManager::create(P032* owner) {
  auto* m = new P032ScrollManager();
  m->autorelease();
  m->init(owner);
  return m;
}

void P032ScrollManager::init(P032* o) {
  QMLayer::init();
  P032Interface::init(o);
  sceneSize = o->getSceneRect().size;
  sceneOrigin = o->convertToWorldSpace(o->getSceneRect().origin);
  // The origin is kept twice: in world space for comparing with buildings on screen, and in the
  // json layer's space, where the scroll limits are reckoned.
  layerOrigin = json ? json->convertToNodeSpace(sceneOrigin) : sceneOrigin;
  setContentSize(sceneSize);
  setPosition(layerOrigin);

  dragSprite = QMSprite::create();
  dragSprite->setContentSize(sceneSize);
  dragSprite->setAnchorPoint({0.5f, 0.5f});
  dragSprite->setPosition({sceneSize.width / 2, sceneSize.height / 2});
  dragSprite->setVisible(false);
  // The sprite is hidden but must still receive touches, as the drag handlers below hang on it.
  dragSprite->setInvisibleTouchAble(true);
  dragSprite->setTouchSwallowsTouches(true);
  dragSprite->setMoveAble(true);
  dragSprite->setClickAble(true);
  dragSprite->setOnTouchAble(
      [this](fe::Node* n, QMTouchEvent* e) { return onDragSpriteTouchAble(n, e); });
  dragSprite->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onDragSpriteWillMoveTo(n, e); });
  dragSprite->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onDragSpriteTouchEnd(n, e); });
  addChild(dragSprite);

  mapLayer = o->getScaleLayer();
  if (mapLayer) {
    mapLayer->setIgnoreAnchorPointForPosition(false);
    if (!isZero(m_savePoint) || !isZero(m_saveBeforePoint)) {
      // Position and anchor belong together, so the saved pair is set first and only then is the
      // anchor moved to the corner. The position is read back afterwards, because it has to match
      // the new anchor.
      mapLayer->setAnchorPoint(m_saveAnchor);
      mapLayer->setPosition(m_saveBeforePoint);
      QMUtils::setNodeAnchorPoint(mapLayer, {0, 0});
      m_saveScale = 1;
      m_saveBeforePoint = m_savePoint = mapLayer->getPosition();
      m_saveAnchor = {0, 0};
      mapLayer->saveCurrentProperties();
    } else {
      m_savePoint = {getScrollDragMaxPosX(), mapLayer->getPositionY()};
    }
    // An invisible marker inside the map: updateGuide follows it and rollToGuide scrolls to it. As
    // a child of the map it has its position in map coordinates.
    guide = fe::Node::create();
    mapLayer->addChild(guide, -1);
    guide->setVisible(false);
    // On the first load the map starts at its lowest x, with its right end showing, so that
    // rollFristLoad can glide to the left end.
    if (GameUtil::isFristLoad()) mapLayer->setPositionX(getScrollMinPosX());
  }
  scheduleUpdate();
}

void P032ScrollManager::update(float dt) {
  QMLayer::update(dt);
  updateAutoMove(dt);
  updateGuide(dt);
}

void P032ScrollManager::onEnterTransitionDidFinish() {
  QMLayer::onEnterTransitionDidFinish();
  // The ready chain starts once per manager, even if the node enters the scene again.
  if (readyStarted) return;
  readyStarted = true;
  runAction(fe::Sequence::create(fe::DelayTime::create(kReadyDelay),
                                 fe::CallFunc::create([this] { doOnEnterTransitionDidFinish(); })));
}

void P032ScrollManager::doOnEnterTransitionDidFinish() {
  if (!mapLayer) return;
  // At scale 1 there is nothing to zoom out of, so the chain starts at once. Otherwise the map
  // first shrinks back to scale 1 while moving to m_saveBeforePoint, and the message waits for the
  // end of that.
  if (mapLayer->getScaleX() == 1) {
    mapLayer->saveCurrentProperties();
    sendMessage(this, kMsgScrollReadyForTeach);
    return;
  }
  mapLayer->stopAllActions();
  mapLayer->runAction(fe::Sequence::create(
      fe::Spawn::create(
          fe::EaseSineOut::create(fe::ScaleTo::create(enterScaleTime, 1)),
          fe::EaseSineOut::create(fe::MoveTo::create(enterScaleTime, m_saveBeforePoint))),
      fe::CallFunc::create([this] {
        QMUtils::setNodeAnchorPoint(mapLayer, {0, 0});
        m_saveScale = 1;
        m_saveBeforePoint = m_savePoint = mapLayer->getPosition();
        m_saveAnchor = {0, 0};
        mapLayer->saveCurrentProperties();
        sendMessage(this, kMsgScrollReadyForTeach);
      })));
}

float P032ScrollManager::getScrollMaxPosX() {
  return layerOrigin.x;
}
float P032ScrollManager::getScrollMinPosX() {
  // The map moves left to show its right part, so the minimum is the right end. With the layer
  // origin at 0, a scene 1000 wide and a map 3000 wide, x runs from -2000 to 0.
  return layerOrigin.x + sceneSize.width - getScrollWidth();
}
float P032ScrollManager::getScrollDragMaxPosX() {
  // The drag limits lie 65 inside the hard limits and leave a band for the rubber effect: -1935 to
  // -65 in the example of getScrollMinPosX. The map may enter the band but springs back out of it.
  return getScrollMaxPosX() - sideWidth;
}
float P032ScrollManager::getScrollDragMinPosX() {
  return getScrollMinPosX() + sideWidth;
}
float P032ScrollManager::getScrollWidth() {
  return mapLayer ? mapLayer->getContentSize().width : sceneSize.width;
}

float P032ScrollManager::getRealPosX() {
  if (!mapLayer || !mapLayer->getParent()) return 0;
  // Going through world space gives the corner in the parent's space whatever the map's anchor and
  // scale are. Without a parent the result is 0.
  return mapLayer->getParent()->convertToNodeSpace(mapLayer->convertToWorldSpace({0, 0})).x;
}

float P032ScrollManager::getLengthCanMoveTotal() {
  return std::fabs(getScrollMaxPosX() - getScrollDragMinPosX());
}

float P032ScrollManager::getOverToMaxMinPer() {
  const float x = getRealPosX();
  float over = 0;
  if (x > getScrollDragMaxPosX()) {
    over = x - getScrollDragMaxPosX();
  } else if (x < getScrollDragMinPosX()) {
    over = x - getScrollDragMinPosX();
  }
  // 0 inside the drag limits and 1 at a hard limit. With the drag maximum at -65, an x of -32.5
  // gives 0.5.
  return std::min(1.0f, std::fabs(over) / sideWidth);
}

// The map layer is placed by its anchor: set the x of its lower-left corner.
void P032ScrollManager::setMapX(float x) {
  if (!mapLayer) return;
  // Shifts the position by the difference only, so the offset between anchor and corner is kept.
  mapLayer->setPositionX(mapLayer->getPositionX() + (x - getRealPosX()));
}

float P032ScrollManager::damp(float v, float real) {
  // One step is first cut to 0.65 * 65 = 42.25 units either way, before it is weakened.
  const float limit = dampStepShare * sideWidth;
  v = std::clamp(v, -limit, limit);
  float reference = 0;
  if (real <= getScrollDragMinPosX()) {
    reference = getScrollDragMinPosX();
  } else if (real >= getScrollDragMaxPosX()) {
    reference = getScrollDragMaxPosX();
  }
  // The further the map is past a drag limit, the less of the step remains: all of it at the
  // limit, half at 12 units past, a quarter at 36. With the limit at -65 and the map at -53, a
  // finger step of 20 moves it by 10.
  return v * dampBase / (std::fabs(real - reference) + dampBase);
}

bool P032ScrollManager::onDragSpriteTouchAble(fe::Node*, QMTouchEvent* event) {
  if (scrollPause || !isTouchCallBackEnable() || !mapLayer) return false;
  // Clears what the previous drag left, so that an old speed cannot start a glide after this
  // touch.
  dragDelta = dragSpeed = 0;
  previousTouchTime = currentTouchTime = event->millisecondsSinceBegan;
  const fe::Vec2 world = event->touch ? event->touch->getLocation() : fe::Vec2(event->x, event->y);
  // Kept in map coordinates; the distances for the tap test are taken in the same space.
  touchStartPoint = mapLayer->convertToNodeSpace(world);
  lastTouchPoint = world;
  touchMaxDistance = 0;
  touchStartTime = QMUtils::millisecond();
  if (owner) owner->doScrollTouchAble(event);
  return true;
}

bool P032ScrollManager::onDragSpriteWillMoveTo(fe::Node*, QMTouchEvent* event) {
  if (scrollPause || !mapLayer) return false;
  const fe::Vec2 world = event->touch ? event->touch->getLocation() : lastTouchPoint;
  const float dx = world.x - lastTouchPoint.x;
  lastTouchPoint = world;
  const float real = getRealPosX();
  const float target = real + dx;
  const float dragMax = getScrollDragMaxPosX(), dragMin = getScrollDragMinPosX();
  float x = target;
  // Between the drag limits the map follows the finger exactly. Outside them the direction of the
  // step decides which limit matters.
  if (target >= dragMin && target <= dragMax) {
    x = target;
  } else if (dx >= 0) {
    if (real < dragMax) {
      const float over = target - dragMax;
      // A step to the right can also start beyond the right end of the map and still fall short of
      // dragMin. With limits -1935 and -65, going from -1960 by 10 gives -1950: over is negative,
      // so the way back in is not damped. The branch for steps to the left mirrors this.
      x = over <= 0 ? target : dragMax + damp(std::min(over, sideWidth), real);
    } else {
      x = real + damp(dx, real);
    }
  } else {
    if (real > dragMin) {
      const float over = target - dragMin;
      x = over >= 0 ? target : dragMin + damp(over, real);
    } else {
      x = real + damp(dx, real);
    }
  }
  // Damping alone does not bound the sum of many steps; the hard limits do, so the scene never
  // shows past the map's ends.
  x = std::clamp(x, getScrollMinPosX(), getScrollMaxPosX());
  setMapX(x);
  perDragSpeed(event);
  touchMaxDistance =
      std::max(touchMaxDistance, mapLayer->convertToNodeSpace(world).distance(touchStartPoint));
  return false;
}

void P032ScrollManager::perDragSpeed(QMTouchEvent* event) {
  const int64_t t = event->millisecondsSinceBegan;
  const float delta = event->deltaFromPrevious.x;
  // Several events can carry the same millisecond. Their deltas are added up, so the speed covers
  // the whole movement since the previous distinct time instead of dividing by zero.
  if (t == currentTouchTime) {
    dragDelta += delta;
  } else {
    previousTouchTime = currentTouchTime;
    currentTouchTime = t;
    dragDelta = delta;
  }
  const int64_t dt = currentTouchTime - previousTouchTime;
  // A finger that rested for more than 300 ms does not fling. Otherwise a movement of 8 in 16 ms
  // gives 8 / 16 * 1000 = 500 units a second, limited to 2000 either way.
  if (dt > 300 || dt <= 0) {
    dragSpeed = 0;
  } else {
    dragSpeed = std::clamp(dragDelta / static_cast<float>(dt) * millisecondsPerSecond,
                           -maxFlingSpeed, maxFlingSpeed);
  }
}

void P032ScrollManager::onDragSpriteTouchEnd(fe::Node* node, QMTouchEvent* event) {
  // The owner hears of the release even when scrolling is paused; all the rest is skipped then.
  if (owner) owner->doScrollTouchEnd(event);
  if (scrollPause || !mapLayer) return;
  // Ends a spring, roll or glide still under way, which would otherwise compete with the movement
  // chosen below.
  stopScroll();
  const fe::Vec2 world = event->touch ? event->touch->getLocation() : lastTouchPoint;
  const float distance =
      std::max(mapLayer->convertToNodeSpace(world).distance(touchStartPoint), touchMaxDistance);
  const bool tap = dragSprite->isClick() ||
                   (QMUtils::millisecond() - touchStartTime < kTapMs && distance <= kTapDistance);
  if (tap && owner) {
    P032Enter* hit = owner->doScrollClicked(event);
    // A building is entered only while the map lies within the drag limits and no building was
    // chosen before. enterClicked has then taken over the map, so no spring or glide may follow. A
    // refused building falls through to them.
    if (hit && !isSpringBack() && !clickedEnter && enterClicked(hit)) return;
  }
  if (isSpringBack()) {
    springBack();
  } else if (std::fabs(dragSpeed) > minFlingSpeed) {
    autoSpeed = dragSpeed;
    enableAutoMove(true);
  } else {
    return;
  }
  dragDelta = 0;
  previousTouchTime = currentTouchTime = 0;
}

void P032ScrollManager::stopScroll() {
  if (mapLayer) mapLayer->stopAllActions();
  enableAutoMove(false);
}

bool P032ScrollManager::isSpringBack() {
  const float x = getRealPosX();
  return x > getScrollDragMaxPosX() || x < getScrollDragMinPosX();
}

void P032ScrollManager::springBack() {
  // Switched off before any check, because updateAutoMove also ends a glide through this call when
  // the map lies within the limits and needs no spring.
  enableAutoMove(false);
  if (!mapLayer) return;
  const float p = getOverToMaxMinPer();
  if (p <= 0) return;
  const float x =
      getRealPosX() > getScrollDragMaxPosX() ? getScrollDragMaxPosX() : getScrollDragMinPosX();
  // MoveTo works on the anchor position, so the corner's target is shifted by the present offset
  // between the two.
  const float offset = mapLayer->getPositionX() - getRealPosX();
  // The time grows with the overshoot: half the band takes 0.5 s, the full band 1 s.
  mapLayer->runAction(fe::EaseSineOut::create(
      fe::MoveTo::create(p * springTimeFactor, {x + offset, mapLayer->getSavedPosition().y})));
}

void P032ScrollManager::updateAutoMove(float dt) {
  if (!autoMove || !mapLayer) return;
  const float x = getRealPosX() + dt * autoSpeed;
  // A glide that reaches a hard limit is pinned there and sent back to the drag limit at once.
  if (x > getScrollMaxPosX()) {
    setMapX(getScrollMaxPosX());
    autoSpeed = 0;
    springBack();
    return;
  }
  if (x < getScrollMinPosX()) {
    setMapX(getScrollMinPosX());
    autoSpeed = 0;
    springBack();
    return;
  }
  setMapX(x);
  float d = dt * deceleration;
  const float per = getOverToMaxMinPer();
  // Braking is 1500 units a second squared inside the limits, so a fling of 2000 lasts about 1.3
  // s. In the band it is multiplied by 3 * per, which is 1.5 halfway in and 3 at the hard limit.
  if (per != 0) d *= outsideDecelerationFactor * per;
  // dragSpeed still holds the direction of the fling; autoSpeed cannot serve here, since its sign
  // is what tells that the glide has run out.
  if (dragSpeed >= 0) {
    autoSpeed -= d;
    if (autoSpeed <= 0) springBack();
  } else {
    autoSpeed += d;
    if (autoSpeed >= 0) springBack();
  }
}

void P032ScrollManager::updateGuide(float) {
  if (!guideFollow || !guide || !mapLayer) return;
  const fe::Vec2 p = guide->getPosition();
  const float dg = p.x - guideLastPoint.x;
  guideLastPoint = p;
  const float centre = mapLayer->convertToNodeSpace(sceneOrigin).x + sceneSize.width / 2;
  const float off = p.x - centre;
  const float real = getRealPosX();
  // The map follows only while the guide moves away from the middle of the scene. The step is the
  // smallest of the guide's own movement, its distance from the middle and the room left: a guide
  // that moved 10 and is 4 right of the middle shifts the map by 4.
  if (dg >= 0 && off > 0) {
    setMapX(real - std::min({std::fabs(dg), std::fabs(off), real - getScrollDragMinPosX()}));
  } else if (dg < 0 && off < 0) {
    setMapX(real + std::min({std::fabs(dg), std::fabs(off), getScrollDragMaxPosX() - real}));
  }
}

void P032ScrollManager::rollToNode(fe::Node* node, std::function<void()> callback, bool sweep) {
  if (!node || !mapLayer || !node->getParent()) return;
  const fe::Size size = node->getContentSize();
  const fe::Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
  const float real = getRealPosX();
  const float dragMin = getScrollDragMinPosX(), dragMax = getScrollDragMaxPosX();
  const float target =
      std::clamp(real - (centre.x - (sceneOrigin.x + sceneSize.width / 2)), dragMin, dragMax);
  stopScroll();
  const float offset = mapLayer->getPositionX() - real;
  const float y = mapLayer->getPositionY();
  auto leg = [&](float from, float to) -> fe::FiniteTimeAction* {
    // Each leg lasts its length divided by 200 units a second, so 1000 units take 5 s.
    return fe::EaseSineInOut::create(
        fe::MoveTo::create(std::fabs(to - from) / rollSpeed, {to + offset, y}));
  };
  auto done = fe::CallFunc::create([callback] {
    if (callback) callback();
  });
  if (!sweep) {
    // With no way to go the callback runs before this method returns, so callers must be ready for
    // that.
    if (target == real) {
      if (callback) callback();
      return;
    }
    mapLayer->runAction(fe::Sequence::create(leg(real, target), done));
    return;
  }
  // A sweep shows the whole map: first to its left end, then to its right end, and from there back
  // to the node. Legs of no length are left out.
  std::vector<fe::FiniteTimeAction*> legs;
  float at = real;
  if (at != dragMax) {
    legs.push_back(leg(at, dragMax));
    at = dragMax;
  }
  legs.push_back(leg(at, dragMin));
  if (target != dragMin) legs.push_back(leg(dragMin, target));
  legs.push_back(done);
  mapLayer->runAction(fe::Sequence::createWithActions(legs));
}

void P032ScrollManager::rollToGuide(std::function<void()> callback) {
  if (guide) rollToNode(guide, std::move(callback), false);
}

void P032ScrollManager::rollFristLoad() {
  stopScroll();
  if (!mapLayer) return;
  const float offset = mapLayer->getPositionX() - getRealPosX();
  // Runs to the hard limit, not the drag limit, and only its end lets the chain go on to the
  // sign-in.
  mapLayer->runAction(
      fe::Sequence::create(fe::EaseSineInOut::create(fe::MoveTo::create(
                               2.5f, {getScrollMaxPosX() + offset, mapLayer->getPositionY()})),
                           fe::CallFunc::create([this] {
                             sendMessage(this, kMsgFirstAppearFinish);
                             sendMessage(this, kMsgScrollReadyForSign);
                           })));
}

void P032ScrollManager::msgRollToGift() {
  // The finish message is tied to the end of the roll, or goes out at once when the guide is
  // already in place.
  rollToGuide([this] { sendMessage(this, kMsgRollToGiftFinish); });
}

void P032ScrollManager::msgSendGiftFinish() {
  if (GameUtil::isFristLoad()) {
    // The flag is cleared before the glide starts, so the first appearance is not played again.
    GameUtil::setFristLoad(false);
    sendMessage(this, kMsgFirstAppear);
    rollFristLoad();
  } else {
    sendMessage(this, kMsgScrollReadyForSign);
  }
}

void P032ScrollManager::sendReadyAfter(float delay) {
  // Runs on this node and not on the map, so stopScroll does not cancel the wait.
  runAction(fe::Sequence::create(fe::DelayTime::create(delay), fe::CallFunc::create([this] {
                                   sendMessage(this, kMsgMapReady);
                                 })));
}

int P032ScrollManager::reciveMessage(P032Interface*, P032Message message) {
  // These messages report that a step of the chain has finished and start the next one; the two
  // guide messages only turn the following of the guide on and off.
  switch (message) {
    case kMsgRollToGift:
      msgRollToGift();
      break;
    case kMsgSendGiftFinish:
      msgSendGiftFinish();
      break;
    case kMsgAddSpecialGameNumberFinish:
      sendReadyAfter(0.5f);
      break;
    case kMsgSignInFinish:
      sendMessage(this, kMsgScrollReadyForAddSpecialGameNumber);
      break;
    case kMsgBeginGuide:
      if (guide) {
        stopScroll();
        guideFollow = true;
      }
      break;
    case kMsgEndGuide:
      guideFollow = false;
      stopScroll();
      break;
    default:
      break;
  }
  return 0;
}

void P032ScrollManager::reciveBackMessage(P032Message message, const P032Answers& answers) {
  // The other way forward in the chain: if no answer says that a step has work to do, it is
  // skipped. If one does, the chain waits for that step's finish message in reciveMessage. A
  // waiting gift, for instance, holds it until kMsgSendGiftFinish.
  switch (message) {
    case kMsgScrollReadyForTeach:
      sendMessage(this, kMsgScrollReadyForGift);
      break;
    case kMsgScrollReadyForGift:
      if (!answers.count(kBackGiftWaiting)) msgSendGiftFinish();
      break;
    case kMsgScrollReadyForSign:
      if (!answers.count(kBackSignInDue)) sendMessage(this, kMsgScrollReadyForAddSpecialGameNumber);
      break;
    case kMsgScrollReadyForAddSpecialGameNumber:
      if (!answers.count(kBackStarsDue)) sendReadyAfter(0.5f);
      break;
    default:
      break;
  }
}

bool P032ScrollManager::enterClicked(P032Enter* building) {
  if (!building || !owner || owner->touchEnterRecommend(building)) return false;
  Common::sound.play("Common:button02");
  building->addTouchParicles();
  building->stopAllActions();
  // Remembering the building makes onDragSpriteTouchEnd ignore later taps, and beginEnterScale and
  // enterScaleFinish read it. The pause is final for this manager, as nothing in the class lifts
  // it.
  setClickedEnter(building);
  stopScroll();
  pauseScroll();
  owner->enableMainTouch(false);

  const float ox = sceneOrigin.x, W = sceneSize.width;
  const fe::Rect r = building->getEnterWRect();
  const float l = r.getMinX(), rr = r.getMaxX();
  // Both edges of the building should lie at least 100 inside the scene before the zoom. With the
  // scene from 0 to 1000 and a left edge at 40, the map first moves right by 60 in 0.15 s. If both
  // edges are out, d stays 0 and the zoom follows without a shift.
  const bool leftIn = l >= ox + enterMargin, rightIn = rr <= ox + W - enterMargin;
  float d = 0;
  if (!leftIn && rightIn) {
    d = ox + enterMargin - l;
  } else if (leftIn && !rightIn) {
    d = ox + W - enterMargin - rr;
  } else if (leftIn && rightIn) {
    beginEnterScale();
    return true;
  }
  mapLayer->runAction(fe::Sequence::create(
      fe::EaseSineInOut::create(fe::MoveBy::create(std::fabs(d) / enterMoveSpeed, {d, 0})),
      fe::CallFunc::create([this] { beginEnterScale(); })));
  return true;
}

float P032ScrollManager::findEnterScale(float from, const std::function<bool(float)>& fits) {
  float s = from;
  // Single-precision steps of 0.1: the tenth, nominally 2.0, is the first above 2.
  while (!(s > 2.0f && fits(s))) {
    // fits is not asked for scales up to 2, as the loop condition stops at its first half. At the
    // cap the scale is returned although the building does not fit.
    if (s >= kLargestEnterScale) return kLargestEnterScale;
    s += 0.1f;
  }
  return s;
}

void P032ScrollManager::beginEnterScale() {
  if (!mapLayer || !clickedEnter) return;
  // Scaling now works from the map's middle, and the positions saved below refer to this anchor.
  QMUtils::setNodeAnchorPoint(mapLayer, {0.5f, 0.5f});
  float dx = 0, dy = 0;
  auto fits = [&](float s) {
    // Each trial really scales the map, since the distances are measured in world space after
    // scaling; the trial scale is undone below before anything is animated.
    mapLayer->setScale(s);
    const fe::Vec2 c = clickedEnter->getCenterPos(false);
    dx = sceneOrigin.x + sceneSize.width / 2 - c.x;
    dy = sceneOrigin.y + sceneSize.height / 2 - c.y;
    const fe::Size size = mapLayer->getContentSize();
    const fe::Vec2 bl = mapLayer->convertToWorldSpace({0, 0});
    const fe::Vec2 tr = mapLayer->convertToWorldSpace({size.width, size.height});
    // Centring the building must not pull the map's edge into the scene. With the scene starting
    // at 0 and the map's left edge at -300, a shift of 150 to the right fits and one of 400 does
    // not.
    const bool xFits =
        dx >= 0 ? dx <= sceneOrigin.x - bl.x : dx >= sceneOrigin.x + sceneSize.width - tr.x;
    const bool yFits =
        dy >= 0 ? dy <= sceneOrigin.y - bl.y : dy >= sceneOrigin.y + sceneSize.height - tr.y;
    return xFits && yFits;
  };
  const float s = findEnterScale(enterFromScale, fits);
  fits(s);  // dx, dy of the chosen scale
  // Anchor and position are saved as they are before the zoom, for init and the zoom-out of the
  // next manager.
  m_saveScale = s;
  m_saveAnchor = mapLayer->getAnchorPoint();
  m_saveBeforePoint = mapLayer->getPosition();
  mapLayer->setScale(1);
  mapLayer->stopAllActions();
  // The move is in the parent's space; the world offsets are the same at the map's scale 1.
  const fe::Vec2 to = m_saveBeforePoint + fe::Vec2(dx, dy);
  mapLayer->runAction(fe::Sequence::create(
      fe::Spawn::create(fe::EaseSineOut::create(fe::ScaleTo::create(enterScaleTime, s)),
                        fe::EaseSineOut::create(fe::MoveTo::create(enterScaleTime, to))),
      fe::CallFunc::create([this] { enterScaleFinish(); })));
}

void P032ScrollManager::enterScaleFinish() {
  if (!mapLayer || !clickedEnter) return;
  // Records the zoomed position, then lets the other parts react to the leaving before the scene
  // change is requested.
  m_savePoint = mapLayer->getPosition();
  sendMessage(this, kMsgLeaveForGame);
  Loading::gotoScene(static_cast<GameNumber>(clickedEnter->getIndex()), nullptr);
}

void P032ScrollManager::recommendEnterGame(GameNumber game) {
  // Leaves without a zoom, so only the current position is recorded here.
  if (mapLayer) m_savePoint = mapLayer->getPosition();
  sendMessage(this, kMsgLeaveForGame);
  Loading::gotoScene(game, nullptr);
}
