// Touches: turning the engine's finger events into the widget callbacks.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/view/GLView.h"
#include "widgets/base/QMBase.h"
#include "widgets/utils/QMUtilsNode.h"
#include "widgets/utils/QMUtilsText.h"
#include "widgets/utils/QMUtilsTime.h"

using fe::Touch;
using fe::Vec2;

namespace {
// A finger that strays this far from its start, on either axis, no longer clicks.
constexpr float kClickSlop = 15;
// A drag changes direction after this much movement against the current one.
constexpr float kDirectionThreshold = 20;

// The finger last taken by a widget, or -1 for none. It is shared by all widgets, so one with
// touchOneNodeOnce_ set can refuse a second finger while another is in use.
int gGlobalMovingTouchId = -1;
// Numbers the delayed ends, so their scheduler keys do not collide.
int gEndTouchCounter = 0;

constexpr const char* kFreeStartedEvent = "_zqGetFreeStartedQMBase";
}  // namespace

int QMBase::globalMovingTouchId() {
  return gGlobalMovingTouchId;
}

// --- Registration ---

void QMBase::addTouchEventListener(bool single, bool multi) {
  fe::Node* node = nodeInstance();
  if (!node) return;
  fe::EventDispatcher* dispatcher = node->getEventDispatcher();
  auto registerListener = [&](fe::EventListener* l) {
    if (touchPriority_ != 0)
      dispatcher->addEventListenerWithFixedPriority(l, touchPriority_);
    else
      dispatcher->addEventListenerWithSceneGraphPriority(l, node);
  };
  if (single && !singleListener_) {
    singleListener_ = fe::EventListenerTouchOneByOne::create();
    singleListener_->onTouchBegan = [this](Touch* t, fe::Event* e) { return touchBegan(t, e); };
    singleListener_->onTouchMoved = [this](Touch* t, fe::Event* e) { touchMoved(t, e); };
    singleListener_->onTouchEnded = [this](Touch* t, fe::Event* e) { touchEnded(t, e); };
    singleListener_->onTouchCancelled = [this](Touch* t, fe::Event* e) { touchCancelled(t, e); };
    singleListener_->setSwallowTouches(swallowTouches_);
    registerListener(singleListener_.get());
    customListener_ = fe::EventListenerCustom::create(
        kFreeStartedEvent, [this](fe::EventCustom*) { onFreeStarted(); });
    dispatcher->addEventListenerWithSceneGraphPriority(customListener_.get(), node);
  }
  if (multi && !multiListener_) {
    multiListener_ = fe::EventListenerTouchAllAtOnce::create();
    multiListener_->onTouchesBegan = [this](const auto& t, fe::Event* e) { touchesBegan(t, e); };
    multiListener_->onTouchesMoved = [this](const auto& t, fe::Event* e) { touchesMoved(t, e); };
    multiListener_->onTouchesEnded = [this](const auto& t, fe::Event* e) { touchesEnded(t, e); };
    multiListener_->onTouchesCancelled = [this](const auto& t, fe::Event* e) {
      touchesCancelled(t, e);
    };
    registerListener(multiListener_.get());
  }
}

// Clicking and moving need the one-finger listener, zooming and rotating the two-finger one.
void QMBase::autoAddTouchEventListener() {
  if (autoRegister_) addTouchEventListener(clickable_ || movable_, zoomable_ || rotatable_);
}

// The pointers are cleared even when no Director is left, so that addTouchEventListener can create
// new listeners later.
void QMBase::removeTouchEventListener() {
  fe::Director* d = fe::Director::instanceIfAlive();
  fe::EventDispatcher* dispatcher = d ? d->getEventDispatcher() : nullptr;
  for (fe::EventListener* l : {static_cast<fe::EventListener*>(customListener_.get()),
                               static_cast<fe::EventListener*>(singleListener_.get()),
                               static_cast<fe::EventListener*>(multiListener_.get())}) {
    if (l && dispatcher) dispatcher->removeEventListener(l);
  }
  customListener_ = nullptr;
  singleListener_ = nullptr;
  multiListener_ = nullptr;
}

// Catches up on flags set before the node was running, when the setters register nothing.
void QMBase::doOnEnter() {
  autoAddTouchEventListener();
}

void QMBase::doOnExit() {
  // A pending end from endThisTouch would run on a widget that has left the scene.
  if (fe::Director* d = fe::Director::instanceIfAlive()) {
    for (const auto& key : pendingEndKeys_) d->getScheduler()->unschedule(key, this);
  }
  pendingEndKeys_.clear();
  pendingEndTouch_ = nullptr;
  if (autoRegister_) {
    // Leaving in mid-touch must give up the shared finger id, or widgets with touchOneNodeOnce_
    // set would go on refusing other fingers.
    resetVariable();
    removeTouchEventListener();
  }
}

// Changes only the flag; listeners are added or removed at the next enter, exit or matching
// setter.
void QMBase::setAutoRegisterTouchEventListener(bool on, bool recursive) {
  autoRegister_ = on;
  if (!recursive) return;
  if (fe::Node* node = nodeInstance()) {
    for (fe::Node* child : node->getChildren()) {
      if (QMBase* w = convertToQMBase(child)) w->setAutoRegisterTouchEventListener(on, true);
    }
  }
}

// Switching off keeps the listener; touchBegan then refuses the finger unless the widget is
// movable.
void QMBase::setClickAble(bool on) {
  clickable_ = on;
  fe::Node* node = nodeInstance();
  if (on && node && node->isRunning()) autoAddTouchEventListener();
}

void QMBase::setMoveAble(bool on) {
  movable_ = on;
  fe::Node* node = nodeInstance();
  if (on && node && node->isRunning()) autoAddTouchEventListener();
}

// Clicking is switched on because a two-finger gesture works only inside a touch accepted by
// touchBegan. The flag is set first, so the registration adds the two-finger listener as well.
// Switching off leaves clicking on, and anchorToFingers_ is shared with rotating, so the last call
// wins.
void QMBase::setZoomAble(bool on, bool anchorToFingers) {
  zoomable_ = on;
  anchorToFingers_ = anchorToFingers;
  if (on) setClickAble(true);
}

void QMBase::setRotateAble(bool on, bool anchorToFingers) {
  rotatable_ = on;
  anchorToFingers_ = anchorToFingers;
  if (on) setClickAble(true);
}

void QMBase::setTouchPriority(int priority) {
  // Listeners registered in scene graph order cannot take a fixed priority here, so a priority
  // must be given before they are created.
  if (touchPriority_ == 0 && (singleListener_ || multiListener_)) return;
  touchPriority_ = priority;
  fe::Node* node = nodeInstance();
  if (!node) return;
  fe::EventDispatcher* dispatcher = node->getEventDispatcher();
  if (singleListener_) dispatcher->setPriority(singleListener_.get(), priority);
  if (multiListener_) dispatcher->setPriority(multiListener_.get(), priority);
}

void QMBase::setTouchSwallowsTouches(bool on) {
  if (on == swallowTouches_) return;
  swallowTouches_ = on;
  if (singleListener_) singleListener_->setSwallowTouches(on);
}

void QMBase::setCustomizeTouchRect(const fe::Rect& rect, bool inNodeSpace) {
  customRect_ = rect;
  customRectOn_ = true;
  customRectInNode_ = inNodeSpace;
}

// The hole is read only together with a custom touch rectangle, and in the same space as that one.
void QMBase::setCustomizeHollowTouchRect(const fe::Rect& rect) {
  hollowRect_ = rect;
  hollowRectOn_ = true;
}

// The effect and the callback run even when the value has not changed.
void QMBase::setIsSelected(bool selected) {
  selected_ = selected;
  setEffect(selected);
  doEventSelected(nodeInstance(), selected);
}

// --- Callbacks ---

void QMBase::setOnClick(NodeCallback fn) {
  onClick_ = std::move(fn);
  setClickAble(onClick_ || onDoubleClick_);
}

void QMBase::setOnDoubleClick(NodeCallback fn) {
  onDoubleClick_ = std::move(fn);
  setClickAble(onClick_ || onDoubleClick_);
}

// Moving stays on as long as one of the three move callbacks is set.
void QMBase::setOnWillMoveTo(NodeTest fn) {
  onWillMoveTo_ = std::move(fn);
  setMoveAble(onMoving_ || onWillMoveTo_ || onMoveEnded_);
}

void QMBase::setOnMoving(NodeCallback fn) {
  onMoving_ = std::move(fn);
  setMoveAble(onMoving_ || onWillMoveTo_ || onMoveEnded_);
}

void QMBase::setOnMoveEnded(NodeCallback fn) {
  onMoveEnded_ = std::move(fn);
  setMoveAble(onMoving_ || onWillMoveTo_ || onMoveEnded_);
}

// Each callback runs on a copy, so that it may replace or clear itself.
bool QMBase::doEventTouchAble(fe::Node* node, QMTouchEvent* e) {
  // Without a callback the touch is accepted.
  if (!onTouchAble_) return true;
  auto fn = onTouchAble_;
  return fn(node, e);
}

void QMBase::doEventClick(fe::Node* node, QMTouchEvent* e) {
  if (auto fn = onClick_) fn(node, e);
}

void QMBase::doEventDblClick(fe::Node* node, QMTouchEvent* e) {
  if (auto fn = onDoubleClick_) fn(node, e);
}

bool QMBase::doEventWillMoveTo(fe::Node* node, QMTouchEvent* e) {
  // Without a callback the move is allowed.
  if (!onWillMoveTo_) return true;
  auto fn = onWillMoveTo_;
  return fn(node, e);
}

void QMBase::doEventMoving(fe::Node* node, QMTouchEvent* e) {
  if (auto fn = onMoving_) fn(node, e);
}

void QMBase::doEventMoveEnded(fe::Node* node, QMTouchEvent* e) {
  if (auto fn = onMoveEnded_) fn(node, e);
}

void QMBase::doEventSelected(fe::Node* node, bool selected) {
  if (auto fn = onSelected_) fn(node, selected);
}

void QMBase::doEventTouchEnded(fe::Node* node, QMTouchEvent* e) {
  if (auto fn = onTouchEnded_) fn(node, e);
}

void QMBase::doEventTouchCancelled(fe::Node* node, QMTouchEvent* e) {
  if (auto fn = onTouchCancelled_) fn(node, e);
}

// --- Events ---

QMTouchEvent* QMBase::newTouchEvent(Touch* touch, float x, float y) {
  Vec2 world = touch->getLocation();
  fe::Node* node = nodeInstance();
  fe::Node* parent = node ? node->getParent() : nullptr;
  Vec2 parentPos = parent ? parent->convertToNodeSpace(world) : previousLocationParent_;
  auto* e = new QMTouchEvent();
  e->x = x;
  e->y = y;
  e->offsetFromStartInParent = parentPos - startLocationParent_;
  e->offsetFromStartInWorld = world - startLocationWorld_;
  // The largest offset only grows during a touch: 40 to the right and then back to 5 still reports
  // 40.
  largestOffset_.x = std::max(largestOffset_.x, std::fabs(e->offsetFromStartInWorld.x));
  largestOffset_.y = std::max(largestOffset_.y, std::fabs(e->offsetFromStartInWorld.y));
  e->largestOffset = largestOffset_;
  e->deltaFromPrevious = world - previousLocationWorld_;
  e->deltaFromDirectionChange = world - directionChangePoint_;
  e->millisecondsSinceBegan = QMUtils::millisecond() - startTime_;
  e->touch = touch;
  e->target = this;
  return e;
}

// The event ends here, so a callback must not keep the pointer.
void QMBase::freeTouchEvent(QMTouchEvent* event) {
  delete event;
}

// A suffix alone is enough for an effect, even with both effect flags off.
bool QMBase::effectApplies() const {
  bool hasSuffix = selectedSuffix_ != nullptr;
  return (clickable_ && (clickEffect_ || hasSuffix)) || (movable_ && (moveEffect_ || hasSuffix));
}

bool QMBase::containsTouchLocation(Touch* touch) {
  fe::Node* node = nodeInstance();
  if (!node) return false;
  // A node scaled to nothing cannot be hit (its inverse transform is undefined).
  if (node->getScaleX() == 0 || node->getScaleY() == 0) return false;
  if (!customRectOn_)
    return getContentRectInNode().containsPoint(node->convertTouchToNodeSpace(touch));
  // The custom rectangle is tested in node space or in world space, as chosen when it was set.
  Vec2 p = customRectInNode_ ? node->convertTouchToNodeSpace(touch) : touch->getLocation();
  if (!customRect_.containsPoint(p)) return false;
  return !(hollowRectOn_ && hollowRect_.containsPoint(p));
}

// --- Single touch ---

bool QMBase::touchBegan(Touch* touch, fe::Event*) {
  fe::Node* node = nodeInstance();
  if (!node) return false;
  // Callbacks may remove the node, so a reference keeps it alive until this method returns.
  fe::RefPtr<fe::Node> hold(node);
  if ((!clickable_ && !movable_) || !enabled_) return false;
  if (!invisibleTouchAble_ && !QMUtils::isVisibleInParent(node)) return false;
  if (touchOneNodeOnce_ && gGlobalMovingTouchId != -1 && gGlobalMovingTouchId != touch->getId()) {
    return false;
  }
  // A second finger on the same widget is refused here and can only join through touchesBegan.
  if (inTouch_ || gestureHappened_) return false;
  if (!containsTouchLocation(touch)) return false;

  touchId_ = firstFingerId_ = touch->getId();
  gGlobalMovingTouchId = touch->getId();
  secondFingerId_ = -1;
  endRequested_ = false;
  inTouch_ = true;
  startPosition_ = node->getPosition();
  Vec2 world = touch->getLocation();
  fe::Node* parent = node->getParent();
  Vec2 parentPos = parent ? parent->convertToNodeSpace(world) : world;
  startLocationParent_ = previousLocationParent_ = parentPos;
  startLocationWorld_ = previousLocationWorld_ = directionChangePoint_ = world;
  largestOffset_ = Vec2();
  previousDistance_ = previousAngle_ = 0;
  startTime_ = QMUtils::millisecond();
  firstMove_ = true;
  isClick_ = true;

  QMTouchEvent* e = newTouchEvent(touch, parentPos.x, parentPos.y);
  bool accepted = doEventTouchAble(node, e);
  freeTouchEvent(e);
  // The callback may have ended or cancelled the touch itself. The state is taken back, but its
  // answer is still returned; endRequested_ then makes later events of a claimed finger do
  // nothing.
  if (!accepted || endRequested_) {
    gGlobalMovingTouchId = -1;
    touchId_ = -1;
    inTouch_ = false;
    gestureHappened_ = false;
    return accepted;
  }
  if (effectApplies()) setEffect(true);
  return true;
}

void QMBase::touchMoved(Touch* touch, fe::Event*) {
  fe::Node* node = nodeInstance();
  if (!node) return;
  fe::RefPtr<fe::Node> hold(node);
  Vec2 world = touch->getLocation();
  fe::Node* parent = node->getParent();
  Vec2 parentPos = parent ? parent->convertToNodeSpace(world) : world;
  // Dragging pauses while two fingers are active, yet the previous location below is still
  // updated, as the gesture needs it for the first finger.
  if (!gestureActive_ && !endRequested_) {
    if (isClick_) {
      // Once lost, the click does not come back when the finger returns: 14 units away still
      // clicks, 15 does not.
      isClick_ = !gestureHappened_ && std::fabs(world.x - startLocationWorld_.x) < kClickSlop &&
                 std::fabs(world.y - startLocationWorld_.y) < kClickSlop;
    }
    if (movable_) {
      QMTouchEvent* e = newTouchEvent(touch, parentPos.x, parentPos.y);
      // The movement since the last event; a step of 20 or less on an axis leaves that direction
      // as it was.
      Vec2 delta = world - previousLocationWorld_;
      int h = horizontalDirection_, v = verticalDirection_;
      if (delta.x > kDirectionThreshold)
        h = 1;
      else if (delta.x < -kDirectionThreshold)
        h = -1;
      if (delta.y > kDirectionThreshold)
        v = 1;
      else if (delta.y < -kDirectionThreshold)
        v = -1;
      if (!firstMove_ && (h != horizontalDirection_ || v != verticalDirection_)) {
        // The turning point is where the finger was before this step. The first move only sets a
        // direction and marks no turn.
        directionChangePoint_ = previousLocationWorld_;
      }
      horizontalDirection_ = h;
      verticalDirection_ = v;
      firstMove_ = false;
      if (horizontalMove_ || verticalMove_) {
        Vec2 current = node->getPosition();
        // Relative moves add the last step to the current position, so a change made by other code
        // is kept. Otherwise the whole way counts from the start: a node at (100, 100) and a
        // finger moved by (30, 0) give (130, 100).
        Vec2 proposed = relativeMove_ ? current : startPosition_;
        Vec2 fingerMove =
            relativeMove_ ? parentPos - previousLocationParent_ : parentPos - startLocationParent_;
        if (horizontalMove_) proposed.x += fingerMove.x;
        if (verticalMove_) proposed.y += fingerMove.y;
        // A rectangle of zero size means no limit.
        if (moveAbleRect_.size.width != 0 || moveAbleRect_.size.height != 0) {
          proposed.x = std::clamp(proposed.x, moveAbleRect_.getMinX(), moveAbleRect_.getMaxX());
          proposed.y = std::clamp(proposed.y, moveAbleRect_.getMinY(), moveAbleRect_.getMaxY());
        }
        // The event tells the callbacks the proposed place. Changing these fields does not alter
        // the move, which uses the local value.
        e->x = proposed.x;
        e->y = proposed.y;
        bool ok = doEventWillMoveTo(node, e);
        // The flags are tested again because the callback may have switched moving off or ended
        // the touch.
        if (ok && movable_ && !endRequested_) {
          node->setPosition(proposed);
          doEventMoving(node, e);
        }
      }
      freeTouchEvent(e);
    }
    // A widget that only clicks drops its press effect as soon as the click is lost; a movable one
    // keeps it until the touch ends.
    if (clickable_ && !movable_ && !isClick_ && (clickEffect_ || selectedSuffix_))
      setEffect(selected_);
  }
  previousLocationParent_ = parentPos;
  previousLocationWorld_ = world;
}

void QMBase::touchEnded(Touch* touch, fe::Event*) {
  // After endThisTouch or cancelThisTouch the real finger's own end arrives here and is ignored.
  if (endRequested_ || !inTouch_) return;
  fe::Node* node = nodeInstance();
  if (!node) return;
  fe::RefPtr<fe::Node> hold(node);
  if (effectApplies()) setEffect(selected_);
  Vec2 world = touch->getLocation();
  fe::Node* parent = node->getParent();
  Vec2 parentPos = parent ? parent->convertToNodeSpace(world) : previousLocationParent_;
  QMTouchEvent* e = newTouchEvent(touch, parentPos.x, parentPos.y);
  if (clickable_ && isClick_ && !gestureHappened_ && enabled_) {
    int64_t now = QMUtils::millisecond();
    // The first click of a pair still fires the click callback. With doubleClickSpeed_ at 300,
    // clicks at 1000, 1200 and 1400 give a click and then two double clicks, since the time is
    // updated on each one.
    if (onDoubleClick_ && now - lastClickTime_ <= doubleClickSpeed_)
      doEventDblClick(node, e);
    else
      doEventClick(node, e);
    lastClickTime_ = now;
  }
  // A widget that both clicks and moves reports either a click or a move end; one that only moves
  // always reports the end.
  if (movable_ && (!isClick_ || !clickable_)) doEventMoveEnded(node, e);
  // The state is cleared before the last callback, so that one already finds the widget free.
  // Another finger's id is left alone.
  if (gGlobalMovingTouchId == touchId_) gGlobalMovingTouchId = -1;
  inTouch_ = false;
  gestureHappened_ = false;
  touchId_ = -1;
  doEventTouchEnded(node, e);
  freeTouchEvent(e);
}

void QMBase::touchCancelled(Touch* touch, fe::Event* event) {
  FE_LOGD("QMUtils", "%s: %s", "touchCancelled", "touch cancelled");
  fe::Node* node = nodeInstance();
  if (!node) return;
  fe::RefPtr<fe::Node> hold(node);
  Vec2 world = touch->getLocation();
  fe::Node* parent = node->getParent();
  Vec2 parentPos = parent ? parent->convertToNodeSpace(world) : previousLocationParent_;
  QMTouchEvent* e = newTouchEvent(touch, parentPos.x, parentPos.y);
  doEventTouchCancelled(node, e);
  freeTouchEvent(e);
  // The normal end does the cleanup, so the touch-ended callback can follow the cancelled one.
  touchEnded(touch, event);
}

// --- Two fingers ---

void QMBase::touchesBegan(const std::vector<Touch*>& touches, fe::Event*) {
  if (!inTouch_ || !(zoomable_ || rotatable_) || secondFingerId_ != -1) return;
  fe::Node* node = nodeInstance();
  if (!node) return;
  for (Touch* t : touches) {
    if (t->getId() == firstFingerId_) continue;
    secondFingerId_ = t->getId();
    // gestureActive_ lasts while both fingers are down, gestureHappened_ until the touch ends, so
    // that no click follows a gesture.
    gestureActive_ = gestureHappened_ = true;
    isClick_ = false;
    if (anchorToFingers_ && !node->isIgnoreAnchorPointForPosition()) {
      // The anchor moves to the midpoint between the fingers, and the position moves along so the
      // picture stays in place. A midpoint of (50, 25) in a node of 200 by 100 gives anchor (0.25,
      // 0.25). The midpoint must be taken before the position changes.
      Vec2 mid = node->convertToNodeSpace((previousLocationWorld_ + t->getLocation()) * 0.5f);
      fe::Node* parent = node->getParent();
      Vec2 worldMid = node->convertToWorldSpace(mid);
      node->setPosition(parent ? parent->convertToNodeSpace(worldMid) : worldMid);
      fe::Size size = node->getContentSize();
      if (size.width != 0 && size.height != 0) {
        node->setAnchorPoint(Vec2(mid.x / size.width, mid.y / size.height));
      }
    }
    break;
  }
}

void QMBase::touchesMoved(const std::vector<Touch*>& touches, fe::Event*) {
  if (!inTouch_ || !gestureActive_ || endRequested_) return;
  fe::Node* node = nodeInstance();
  if (!node) return;
  auto it = std::find_if(touches.begin(), touches.end(),
                         [&](Touch* t) { return t->getId() == secondFingerId_; });
  if (it == touches.end()) return;
  // The first finger's place comes from the last touchMoved; only the second is read from this
  // event.
  Vec2 v = (*it)->getLocation() - previousLocationWorld_;
  double distance = v.length();
  // The first move only records the distance, as there is nothing to compare it with yet.
  if (previousDistance_ != 0) {
    if (zoomable_) {
      float width = fe::Director::instance()->getWinSize().width;
      // With a window 1000 wide, spreading the fingers from 200 to 250 gives 1 + 2 * 50 / 1000 =
      // 1.1.
      double factor = 1 + 2 * (distance - previousDistance_) / (width > 0 ? width : 1);
      // The limits apply to the size without its sign, so a mirrored node stays mirrored: with a
      // minimum of 0.5, -0.4 becomes -0.5.
      auto bounded = [&](float scale) {
        float s = static_cast<float>(scale * factor);
        float mag = std::fabs(s);
        float sign = s < 0 ? -1.0f : 1.0f;
        if (mag < zoomMin_) return zoomMin_ * sign;
        if (mag > zoomMax_) return zoomMax_ * sign;
        return s;
      };
      float sx = bounded(node->getScaleX());
      if (node->getScaleX() == node->getScaleY())
        node->setScale(sx);
      else
        node->setScale(sx, bounded(node->getScaleY()));
    }
    if (rotatable_) {
      double angle = std::atan2(v.y, v.x) * 180.0 / M_PI;
      if (angle < 0) angle += 360;
      if (previousAngle_ != 0) {
        // A growing finger angle lowers the rotation. Crossing zero works out through the wrap:
        // from 359 to 1 degrees with rotation 10 gives 368, then 8.
        double rotation = node->getRotation() - (angle - previousAngle_);
        if (rotation > 360) rotation -= 360;
        if (rotation < 0) rotation += 360;
        node->setRotation(static_cast<float>(rotation));
      }
      previousAngle_ = angle;
    }
  }
  previousDistance_ = distance;
}

// Lifting one finger ends the gesture, and dragging can go on with the other. gestureHappened_
// stays set, so the touch still gives no click.
void QMBase::touchesEnded(const std::vector<Touch*>&, fe::Event*) {
  gestureActive_ = false;
  previousDistance_ = previousAngle_ = 0;
}

void QMBase::touchesCancelled(const std::vector<Touch*>& touches, fe::Event* event) {
  FE_LOGD("QMUtils", "%s: %s", "touchesCancelled", "touches cancelled");
  touchesEnded(touches, event);
}

// --- Ending from code ---

void QMBase::endThisTouch(Touch* touch) {
  fe::Node* node = nodeInstance();
  if (!node || !touch) return;
  endRequested_ = true;
  // A copy: the real finger goes on moving.
  fe::RefPtr<Touch> copy = fe::createWith<Touch>([&](Touch& t) {
    // Start, previous and current location are replayed in order, so the copy reports the same
    // three.
    t.begin(touch->getId(), touch->getStartLocation());
    t.moveTo(touch->getPreviousLocation());
    t.moveTo(touch->getLocation());
    return true;
  });
  std::string key = QMUtils::stringAddInt("EndTouchId", ++gEndTouchCounter, 1);
  // Remembered so that doOnExit and the destructor can take the call back.
  pendingEndKeys_.push_back(key);
  fe::Director::instance()->getScheduler()->schedule(
      [this, copy, key](float) {
        std::erase(pendingEndKeys_, key);
        // The flag is opened just for this call, as touchEnded returns at once while it is set. It
        // is closed again so the real finger stays ignored until the next touchBegan.
        endRequested_ = false;
        touchEnded(copy.get(), nullptr);
        endRequested_ = true;
      },
      this, 0, 0, 0, false, key, node);
}

// Ends the touch without a callback. The flag stays set until the next touchBegan, so the rest of
// the finger's events do nothing.
void QMBase::cancelThisTouch(Touch*) {
  if (effectApplies()) setEffect(selected_);
  endRequested_ = true;
  resetVariable();
}

void QMBase::resetVariable() {
  // The comparison has to come before touchId_ is cleared, or the shared id would not be given
  // back.
  if (gGlobalMovingTouchId == touchId_) gGlobalMovingTouchId = -1;
  touchId_ = -1;
  inTouch_ = gestureHappened_ = gestureActive_ = false;
  previousDistance_ = previousAngle_ = 0;
}

// Ends a running touch from code, using the first touch the view reports; with no active touch
// nothing happens.
void QMBase::onFreeStarted() {
  if (endRequested_ || !inTouch_) return;
  fe::GLView* view = fe::Director::instance()->getOpenGLView();
  if (!view) return;
  std::vector<Touch*> active = view->getAllTouches();
  if (!active.empty()) endThisTouch(active.front());
}
