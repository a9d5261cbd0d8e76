// Steps 5 and 7 put items on the dog's face the same way: pulled out of the box and dropped, or
// tapped to fly to a random spot. A placed item is painted into the face; picked up again, an
// edit frame turns, scales or removes it.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/core/Random.h"
#include "app/rewards/ManagerDressScore.h"
#include "bridge/sprites/UIFrameSprite.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "games/care/grooming/P003.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/PropRecommendTip.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// An item pulled from the list or tapped becomes a sprite bound to the dog's head bone, and a
// PlacedKind tells the shared handlers which step's lists to use. A sprite at rest is in the
// placed list, hidden, and visible through the face that oncePainter paints from that list. While
// it is dragged or turned it is off the list and shown itself, so each pick-up and each put-down
// changes the list and then repaints. One edit frame serves the items, and its target must be
// cleared before the target sprite is removed. buildEditFrame has to precede
// setEditFrameCallbacks.
constexpr const char* kTag = "Fennory";
// Order in the scene: an item out of its list (102) lies below the frame (200), the mirrored
// buttons (201) and the finger (205).
constexpr int kCloneZ = 102;
constexpr int kFrameZ = 200;
constexpr int kMirrorZ = 201;
constexpr int kFingerZ = 205;
constexpr int kFrameWrapperZ = 10;
constexpr float kRangeMargin = 60;
constexpr float kRangeExtra = 15;
constexpr float kFlightSeconds = 0.5f;

// Leaves the list unchanged if the sprite is not in it. The list holds plain pointers, so a sprite
// has to be taken out before it is removed from the dog.
void eraseFirst(std::vector<QMSprite*>& list, QMSprite* s) {
  auto it = std::find(list.begin(), list.end(), s);
  if (it != list.end()) list.erase(it);
}
}  // namespace

void P003::initPlacedScrollLayer(const PlacedKind& kind) {
  ManagerDressScore* wishes = ManagerDressScore::getInstance();
  // The callbacks keep their own copy of kind, because the reference passed in may be gone when a
  // touch arrives.
  kit->prepareItems(*kind.scroll, "ico", [this, kind, wishes](QMBase* icon, QMLayer* content) {
    icon->setOnTouchAble(
        [this, kind](fe::Node* n, QMTouchEvent* e) { return onPlacedItemTouchAble(kind, n, e); });
    icon->setOnWillMoveTo(
        [this, kind](fe::Node* n, QMTouchEvent* e) { return onPlacedItemWillMoveTo(kind, n, e); });
    icon->setOnTouchEnded(
        [this, kind](fe::Node* n, QMTouchEvent* e) { onPlacedItemTouchEnd(kind, n, e); });
    const int i = content->getTag();
    // The marker is hidden on the other items and left as it is on a wished one.
    if (wishes->isCurrentDress(kind.category, i)) {
      wishedItem = i;
    } else if (fe::Node* fever = content->getChildByName("fever")) {
      fever->setVisible(false);
    }
  });
}

void P003::buildEditFrame() {
  QMLayerJson* json = getSceneJson();
  QMSprite* frame = QMSprite::create("game/P003_makeup/tool/dashed.png", true);
  QMSprite* handle = QMSprite::create("game/P003_makeup/tool/big.png", true);
  QMSprite* remove = QMSprite::create("game/P003_makeup/tool/cx.png", true);
  // Returning here leaves editFrame unset, so its users test it for null and placing works without
  // a frame.
  if (!frame || !handle || !remove) {
    FE_LOGW(kTag, "P003: the edit frame's pictures are missing");
    return;
  }
  frame->addChild(handle);
  handle->setName("big");
  frame->addChild(remove);
  remove->setName("remove");
  // The mirrors draw the handle and the remove button above the dog's face items.
  struct Mirror {
    const char* file;
    QMSprite* original;
    const char* key;
  };
  for (const Mirror& m : {Mirror{"game/P003_makeup/tool/big.png", handle, "bigSp"},
                          Mirror{"game/P003_makeup/tool/cx.png", remove, "remove"}}) {
    QMSprite* mirror = QMSprite::create(m.file, true);
    if (!mirror) continue;
    json->addChild(mirror, kMirrorZ);
    mirror->setVisible(false);
    // The mirror takes its place from the original button but its visibility and opacity from the
    // frame, because the original is hidden below and would hide the mirror too.
    mirror->followNode(m.original, Vec2(), false, true);
    mirror->schedule(
        [mirror, frame](float) {
          mirror->setVisible(frame->isVisible());
          mirror->setOpacity(frame->getOpacity());
        },
        0.0f, m.key);
  }
  handle->setVisible(false);
  // Hidden, yet it still has to receive touches: the player sees the mirror and touches this node.
  handle->setInvisibleTouchAble(true);
  handle->setPosition(0, 94.5f);
  handle->setRotation(15);
  remove->setVisible(false);
  remove->setInvisibleTouchAble(true);
  remove->setPosition(189, 94);
  json->addChild(frame, kFrameZ);
  editFrame = UIFrameSprite::create(frame);
  if (!editFrame) return;
  json->addChild(editFrame, kFrameWrapperZ);
  remove->noClickMoveEffect();
  frameHandle = editFrame->getTouchBtn();
  frameFinger = QMSkeletonAnimation::createWithFile("game/skeleton/common/finger", 1.0f);
  if (frameFinger) {
    json->addChild(frameFinger, kFingerZ);
    frameFinger->setVisible(false);
    editFrame->setFingerTip(frameFinger);
  }
  json->noClickMoveEffect();
  // A tap on the scene itself puts the frame away.
  json->setOnClick([this](fe::Node* n, QMTouchEvent* e) { sceneOnClick(n, e); });
}

// The handle and the remove button act on the step's own items.
void P003::setEditFrameCallbacks(const PlacedKind& kind) {
  if (!editFrame) return;
  if (QMSprite* remove = editFrame->getRemoveBtn()) {
    remove->setOnClick([this, kind](fe::Node*, QMTouchEvent*) { removeSetPlaced(kind); });
  }
  QMSprite* handle = editFrame->getTouchBtn();
  if (!handle) return;
  // Paints the face again from the list as it is now, so the list has to be changed before the
  // call.
  auto repaint = [this, kind] {
    if (RoleDressManager* look = role ? role->getDressManager() : nullptr) {
      look->oncePainter(*kind.placed, kind.first, false);
    }
  };
  handle->setOnTouchAble([this, kind, repaint](fe::Node* n, QMTouchEvent* e) {
    QMSprite* target = editFrame->getTargetSprite();
    // The target may have been cleared or taken off the dog since the frame was shown; the turn is
    // then refused.
    if (!target || !target->getParent()) return false;
    if (wishTip) wishTip->visibleSaying(false, {});
    editFrame->onRotateTouchAble(n, e);
    target->setVisible(true);
    // Off the list before the repaint, or the item would be seen twice: painted in the face and as
    // the sprite being turned.
    eraseFirst(*kind.placed, target);
    repaint();
    return true;
  });
  handle->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return editFrame->onRotateWillMoveTo(n, e); });
  handle->setOnTouchEnded([this, kind, repaint](fe::Node* n, QMTouchEvent* e) {
    editFrame->onRotateTouchEnded(n, e);
    QMSprite* target = editFrame->getTargetSprite();
    if (!target || !target->getParent()) return;
    target->setVisible(false);
    // Back on the list, at its end, and hidden again, so the repaint takes over showing it with
    // its new angle and size.
    kind.placed->push_back(target);
    repaint();
  });
}

bool P003::onPlacedItemTouchAble(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event) {
  if (!kit->mayTouchItem(node, event)) return false;
  endUpdatePropHint();
  if (QMBase* icon = QMBase::convertToQMBase(node)) {
    node->runAction(fe::ScaleTo::create(0.1f, icon->getSavedScale() * 1.05f));
  }
  if (wishTip) wishTip->visibleSaying(false, {});
  if (editFrame) editFrame->hideUIFrame(true, 0.1f);
  return true;
}

// The clone lives in the scene, outside the list, and follows the icon. The icon is hidden but
// stays the node that is moved and measured, and its user reference leads back to the clone.
QMSprite* P003::makeClone(QMSprite* icon) {
  auto* clone = dynamic_cast<QMSprite*>(icon->cloneToNode(getSceneJson(), kCloneZ, false, true));
  if (!clone) return nullptr;
  clone->setVisible(true);
  clone->followNode(icon, Vec2(), true, true);
  icon->setUserRef(clone);
  icon->setVisible(false);
  return clone;
}

bool P003::onPlacedItemWillMoveTo(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event) {
  auto* icon = dynamic_cast<QMSprite*>(node);
  if (!icon) return false;
  // The clone is made in the callback of pullOut, so a finger that merely scrolls the list does
  // not create one.
  return kit->pullOut(node, event, *kind.scroll, [this, icon] {
    icon->runAction(fe::ScaleTo::create(0.1f, icon->getSavedScale() * 1.05f));
    makeClone(icon);
  });
}

void P003::onPlacedItemTouchEnd(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event) {
  auto* icon = dynamic_cast<QMSprite*>(node);
  if (!icon || !event) return;
  const int b = icon->getTag();
  icon->stopAllActions();
  icon->runAction(fe::ScaleTo::create(0.1f, icon->getSavedScale()));
  beginUpdatePropHint();
  QMScrollLayer* list = *kind.scroll;
  // A tap is handled before the range check, since the icon is still in its list and the flight
  // chooses its own target.
  if (event->isClick()) {
    clickPlacedUse(kind, dynamic_cast<QMLayer*>(icon->getParent()));
    if (kind.step == 7 && !finishPause) roleFinishPlayIdle(false);
    return;
  }
  // Only an item that was pulled out can be dropped: a finger that only scrolled has no clone.
  if (!list->isScrollPaused()) return;
  if (faceCheckRange(icon, kind.step == 5)) {
    QMSprite* placed = addPlacedToRole(kind, icon, event->touch->getLocation());
    placedEndDeal(kind, icon, placed);
    checkPlayLikeSound(kind.category, b);
    // The sticker is on the face now, so the clone must not be seen flying home. After a missed
    // drop it stays visible and shows the item's return.
    if (auto* clone = dynamic_cast<fe::Node*>(icon->getUserRef())) clone->setVisible(false);
    if (kind.step == 7 && !finishPause) roleFinishPlayIdle(false);
  }
  // Runs for a hit and for a miss, so the icon goes home either way.
  kit->backToScroll(icon, list, [this] { eyeTouchFree = true; });
}

void P003::clickPlacedUse(const PlacedKind& kind, QMLayer* item) {
  auto* ico = item ? dynamic_cast<QMSprite*>(item->getChildByName("ico")) : nullptr;
  if (!ico) return;
  QMScrollLayer* list = *kind.scroll;
  list->pauseScroll();
  QMSprite* clone = makeClone(ico);
  // MoveTo works in the icon's parent's coordinates, while the random spot is given in world
  // coordinates.
  const Vec2 target = ico->getParent()->convertToNodeSpace(getRandPosInFaceRange());
  // The clone may be gone before the half second is over; the weak reference then reads as null.
  fe::WeakRef<QMSprite> weakClone(clone);
  ico->runAction(fe::Sequence::create(
      fe::MoveTo::create(kFlightSeconds, target),
      fe::CallFunc::create([this, kind, ico, list, weakClone] {
        // A flight that lands after its step has ended only brings the item home.
        if (endedStep < kind.step && weakClone) {
          // Takes the clone's place at landing, in world coordinates, as addPlacedToRole expects.
          const Vec2 world = weakClone->getParent()->convertToWorldSpace(weakClone->getPosition());
          QMSprite* placed = addPlacedToRole(kind, ico, world);
          placedEndDeal(kind, ico, placed);
          checkPlayLikeSound(kind.category, ico->getTag());
        }
        // If the list is no longer paused, the icon needs no return trip from here.
        if (list->isScrollPaused()) {
          if (weakClone) weakClone->setVisible(false);
          kit->backToScroll(ico, list, [this] { eyeTouchFree = true; });
        }
      })));
}

Vec2 P003::getRandPosInFaceRange() {
  if (!role) return Vec2();
  const Vec2 g = role->getBoneWorldPosition("glasses");
  const Vec2 h = role->getBoneWorldPosition("head");
  // The same reach as in faceCheckRange. With the glasses bone at y 600 and the head bone at 400
  // it is 200 + 15 = 215.
  const float r = std::fabs(h.y - g.y) + kRangeExtra;
  auto pick = [](float low, float high) {
    // The margin keeps items off the edge. With a centre of 500 and a reach of 215 the bounds are
    // 285 and 715, narrowed to 345 and 655. With a reach of 55 they would be 505 and 495, and the
    // centre, 500, is returned.
    const int a = static_cast<int>(low) + static_cast<int>(kRangeMargin);
    const int b = static_cast<int>(high) - static_cast<int>(kRangeMargin);
    // A face too small for the margins takes its centre.
    if (b < a) return (low + high) / 2;
    return static_cast<float>(a + AppRandom::randomInt(b - a + 1));
  };
  return Vec2(pick(g.x - r, g.x + r), pick(g.y - r, g.y + r));
}

// Tests whether the sprite's position, not its outline, lies inside a circle round the glasses
// bone. The radius grows with the vertical gap between the two bones, so it adapts to the dog's
// size on screen. The flag changes only the logging.
bool P003::faceCheckRange(fe::Node* sprite, bool logDistance) {
  if (!role || !sprite || !sprite->getParent()) return false;
  const Vec2 g = role->getBoneWorldPosition("glasses");
  const Vec2 h = role->getBoneWorldPosition("head");
  const float r = std::fabs(h.y - g.y) + kRangeExtra;
  const Vec2 p = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
  const float d = p.distance(g);
  FE_LOGD(kTag, "ghhh%f", r);
  if (logDistance) FE_LOGD(kTag, "dissss%f", d);
  // Strictly less: with a radius of 215, a distance of 214 is on the face and 215 is off it.
  return d < r;
}

std::string P003::getPlacedFileName(const PlacedKind& kind, int n) const {
  char file[80];
  // The format must take exactly one int; the sticker format turns 7 into facedraw07.png. Longer
  // names are cut to fit the buffer.
  std::snprintf(file, sizeof file, kind.imageFormat, n);
  return file;
}

QMSprite* P003::addPlacedToRole(const PlacedKind& kind, QMSprite* icon, const Vec2& world) {
  const int n = icon->getTag();
  kind.numbers->push_back(n);
  QMSprite* placed = QMSprite::create(getPlacedFileName(kind, n), true);
  if (!placed || !role) return nullptr;
  role->addChild(placed);
  placed->setTag(n);
  placed->setPosition(role->convertToNodeSpace(world));
  // The offset is measured from the head bone, so the item moves with the head: placed at (120,
  // 300) with the bone at (100, 250), it is bound at (20, 50).
  role->bindNodeToBone(placed, "head", placed->getPosition() - role->getBonePosition("head"), false,
                       0, false);
  placed->setOnTouchAble(
      [this, kind](fe::Node* s, QMTouchEvent* e) { return onSetPlacedTouchAble(kind, s, e); });
  placed->setOnWillMoveTo([](fe::Node*, QMTouchEvent*) { return true; });
  placed->setOnMoving([this](fe::Node* s, QMTouchEvent* e) { onSetPlacedMoving(s, e); });
  placed->setOnTouchEnded(
      [this, kind](fe::Node* s, QMTouchEvent* e) { onSetPlacedTouchEnded(kind, s, e); });
  placed->noClickMoveEffect();
  kind.placed->push_back(placed);
  return placed;
}

void P003::placedEndDeal(const PlacedKind& kind, QMSprite*, QMSprite* placed) {
  // addPlacedToRole returns null when there is no picture or no dog; then nothing is framed and
  // the step does not advance.
  if (!placed) return;
  placed->setUserTag(1);
  if (editFrame) {
    if (QMSprite* remove = editFrame->getRemoveBtn()) remove->setVisible(true);
    // The frame needs its target before it is shown, since its buttons act on that sprite.
    editFrame->setTargetSprite(placed);
    editFrame->spShowUIFrame(VHNode::pos_to_other(placed, getSceneJson(), true), 0.2f);
  }
  if (RoleDressManager* look = role ? role->getDressManager() : nullptr) {
    look->oncePainter(*kind.placed, kind.first, false);
  }
  placed->setVisible(false);
  // The painted face shows the item from now on, but the hidden sprite must still take the touch
  // that picks it up again.
  placed->setInvisibleTouchAble(true);
  if (kind.step == 5) {
    // One placed sticker is enough to go on.
    enableNextBtn(true);
  } else {
    partFinish();
  }
}

bool P003::onSetPlacedTouchAble(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event) {
  auto* sprite = dynamic_cast<QMSprite*>(node);
  if (!sprite || !event || !event->touch || !role) return false;
  if (wishTip) wishTip->visibleSaying(false, {});
  const Vec2 finger = event->touch->getLocation();
  const Vec2 inside = sprite->convertToNodeSpace(finger);
  const fe::Size size = sprite->getContentSize();
  if (size.width > 0 && size.height > 0) {
    // Moves the anchor to the point under the finger, so that setting the position to the finger
    // below does not make the item jump. In an 80 x 40 picture touched at (20, 30) the anchor
    // becomes (0.25, 0.75). An empty size would divide by zero.
    sprite->setAnchorPoint(Vec2(inside.x / size.width, inside.y / size.height));
  }
  // While bound, the sprite would be placed by the bone and not by the finger. The binding is made
  // anew when it is let go on the face.
  role->removeBindNode(sprite);
  endUpdatePropHint();
  sprite->setPosition(sprite->getParent()->convertToNodeSpace(finger));
  showUI(sprite, event->touch);
  sprite->setVisible(true);
  // From here until it is let go the sprite shows itself, so the painted copy has to disappear.
  eraseFirst(*kind.placed, sprite);
  if (RoleDressManager* look = role->getDressManager()) {
    look->oncePainter(*kind.placed, kind.first, false);
  }
  return true;
}

void P003::showUI(QMSprite* sprite, fe::Touch* touch) {
  if (!editFrame || !touch) return;
  const Vec2 at = worldToScene(touch->getLocation());
  // For the item already framed the running frame animation is stopped and the frame shown afresh;
  // another item becomes the target first.
  if (editFrame->getTargetSprite() == sprite) {
    editFrame->stop();
    editFrame->showUIFrame(at, 0.2f, 0);
  } else {
    editFrame->setTargetSprite(sprite);
    editFrame->spShowUIFrame(at, 0.2f);
  }
}

void P003::onSetPlacedMoving(fe::Node* node, QMTouchEvent*) {
  // The sprite's position is in the dog's space and the frame's in the scene's, hence the
  // conversion on each move.
  if (editFrame) editFrame->changePosition(VHNode::pos_to_other(node, getSceneJson(), true));
}

void P003::onSetPlacedTouchEnded(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event) {
  auto* sprite = dynamic_cast<QMSprite*>(node);
  if (!sprite || !role) return;
  beginUpdatePropHint();
  if (faceCheckRange(sprite, kind.step == 5)) {
    // Stickers go where the finger lifts, decorations stay where they were let go.
    const Vec2 world = kind.step == 5 && event && event->touch
                           ? event->touch->getLocation()
                           : sprite->getParent()->convertToWorldSpace(sprite->getPosition());
    sprite->setPosition(role->convertToNodeSpace(world));
    // Bound again at the new offset from the head bone, because picking the item up dropped the
    // old binding.
    role->bindNodeToBone(sprite, "head", sprite->getPosition() - role->getBonePosition("head"),
                         false, 0, false);
    sprite->setVisible(false);
    kind.placed->push_back(sprite);
    if (RoleDressManager* look = role->getDressManager()) {
      look->oncePainter(*kind.placed, kind.first, false);
    }
    return;
  }
  // Dropped off the face: gone from the dog, though its number still counts for the wish.
  if (editFrame && editFrame->getTargetSprite() == sprite) editFrame->setTargetSprite(nullptr);
  sprite->removeFromParent();
  if (editFrame) editFrame->hideUIFrame(true, 0.1f);
}

void P003::removeSetPlaced(const PlacedKind& kind) {
  QMSprite* t = editFrame ? editFrame->getTargetSprite() : nullptr;
  if (!t) return;
  eraseFirst(*kind.placed, t);
  if (RoleDressManager* look = role ? role->getDressManager() : nullptr) {
    look->oncePainter(*kind.placed, kind.first, false);
  }
  // Unlike a drop off the face, the remove button also takes back the number. One entry goes:
  // removing a 3 from 3, 7, 3 leaves 7, 3, so a second copy still counts.
  auto it = std::find(kind.numbers->begin(), kind.numbers->end(), t->getTag());
  if (it != kind.numbers->end()) kind.numbers->erase(it);
  if (role) role->removeBindNode(t);
  // The frame forgets the removed item, so nothing later compares against a freed one.
  editFrame->setTargetSprite(nullptr);
  // May free the sprite, so its tag, its list entry and its binding are dealt with above.
  t->removeFromParent();
  editFrame->hideUIFrame(true, 0.1f);
}

void P003::sceneOnClick(fe::Node*, QMTouchEvent*) {
  // Hides the frame without touching the placed list, so the item stays painted on the face.
  if (editFrame) editFrame->hideUIFrame(true, 0.1f);
}
