// Step 6: eyeball designs, dragged onto an eye or tapped to go to the next eye in turn (right
// first); Next shows once both eyes have one.

#include <cstdio>

#include "app/rewards/ManagerDressScore.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "games/care/grooming/P003.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/PropRecommendTip.h"
#include "home/dog/Role.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollItem.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// Puts a chosen eyeball design on one of the dog's eyes by flying a clone of its icon there and
// then swapping the eye slot's texture. A drop near an eye and a tap both end in eyeMatch; they
// differ in how the eye is picked and in who makes the clone. eyeTouchFree is the lock across the
// whole trip: onCoolEyeTouchAble takes it, and it is given back when the icon has returned to the
// scroll bar or when there was nothing to return. leftEyeItem and rightEyeItem hold the design on
// each eye, with 0 for none.
constexpr const char* kTag = "Fennory";
constexpr float kEyeReach = 85;
constexpr int kLeftMarkTag = 250;
constexpr int kRightMarkTag = 260;
constexpr int kImageOffset = 6;  // design n is eyeball picture n + 6
constexpr int kSparkleZ = 100;

// Design 1 for the left eye gives .../eyeballl/clothes07_eyeballl.png.
std::string eyeballFile(int design, bool left) {
  char file[96];
  std::snprintf(file, sizeof file,
                left ? "game/skeleton/dog/colthes/eyeballl/clothes%02d_eyeballl.png"
                     : "game/skeleton/dog/colthes/eyeballr/clothes%02d_eyeballr.png",
                design + kImageOffset);
  return file;
}

Vec2 worldOf(const fe::Node* node) {
  const fe::Node* parent = node->getParent();
  return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
}  // namespace

void P003::step6Init() {
  coolEyesBar->setVisible(true);
  initCoolEyeScrollLayer();
}

void P003::initCoolEyeScrollLayer() {
  ManagerDressScore* wishes = ManagerDressScore::getInstance();
  kit->prepareItems(coolEyesScroll, "ico", [this, wishes](QMBase* icon, QMLayer* content) {
    icon->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onCoolEyeTouchAble(n, e); });
    icon->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onCoolEyeWillMoveTo(n, e); });
    icon->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onCoolEyeTouchEnded(n, e); });
    const int i = content->getTag();
    // The design that matches the current wish is remembered and keeps its "fever" child visible;
    // the other designs have theirs hidden.
    if (wishes->isCurrentDress(7, i)) {
      wishedItem = i;
    } else if (fe::Node* fever = content->getChildByName("fever")) {
      fever->setVisible(false);
    }
  });
}

bool P003::onCoolEyeTouchAble(fe::Node* node, QMTouchEvent* event) {
  // Refuses a new touch while an earlier design is still on its way, since the eye records and the
  // scroll bar are shared by all icons.
  if (!eyeTouchFree || !kit->mayTouchItem(node, event)) return false;
  eyeTouchFree = false;
  if (QMBase* icon = QMBase::convertToQMBase(node)) {
    node->runAction(fe::ScaleTo::create(0.1f, icon->getSavedScale() * 1.05f));
  }
  if (wishTip) wishTip->visibleSaying(false, {});
  endUpdatePropHint();
  return true;
}

bool P003::onCoolEyeWillMoveTo(fe::Node* node, QMTouchEvent* event) {
  auto* icon = dynamic_cast<QMSprite*>(node);
  if (!icon) return false;
  return kit->pullOut(node, event, coolEyesScroll, [this, icon] {
    if (QMSprite* clone = makeClone(icon)) {
      // The clone carries the left eyeball picture whichever eye it ends on; the right one is
      // loaded only when eyeMatch sets the slot texture.
      clone->loadSpriteTexture(eyeballFile(icon->getTag(), true), false, true);
    }
  });
}

void P003::onCoolEyeTouchEnded(fe::Node* node, QMTouchEvent* event) {
  auto* icon = dynamic_cast<QMSprite*>(node);
  if (!icon || !event) return;
  icon->stopAllActions();
  icon->runAction(fe::ScaleTo::create(0.1f, icon->getSavedScale()));
  beginUpdatePropHint();
  auto* content = dynamic_cast<QMLayer*>(icon->getParent());
  if (event->isClick()) {
    clickEyeUse(content);
    return;
  }
  // Only a design that was pulled out can be dropped on an eye.
  const bool out = coolEyesScroll->isScrollPaused() && icon->getUserRef();
  // Finds a design's entry in the scroll bar by name, so design 3 is looked up as cooleyes03;
  // gives null when no entry has that name.
  auto markOf = [this](int item) -> fe::Node* {
    char name[16];
    std::snprintf(name, sizeof name, "cooleyes%02d", item);
    for (const auto& it : coolEyesScroll->getItems()) {
      fe::Node* c = it->getContentNode();
      if (c && c->getName() == name) return c;
    }
    return nullptr;
  };
  if (out && role) {
    const Vec2 at = worldOf(icon);
    // The left eye is tested first, so a drop within 85 of both eyes goes to the left one.
    if (at.distance(role->getSlotWorldPosition("eyeballl")) < kEyeReach) {
      // The old design's mark must go before eyeMatch runs, because eyeMatch overwrites
      // leftEyeItem and the old number would be lost.
      if (leftEyeItem != 0) {
        if (fe::Node* mark = markOf(leftEyeItem)) mark->removeChildByTag(kLeftMarkTag);
      }
      eyeMatch(icon, 0.2f, "eyeballl");
      // A drop also sets the turn for taps: after the left eye the next tap goes to the right one,
      // and the other way round.
      nextEyeSide = 2;
      if (fe::Node* bg = content ? content->getChildByName("cabinetbg") : nullptr)
        bg->setVisible(true);
      return;
    }
    if (at.distance(role->getSlotWorldPosition("eyeballr")) < kEyeReach) {
      if (rightEyeItem != 0) {
        if (fe::Node* mark = markOf(rightEyeItem)) mark->removeChildByTag(kRightMarkTag);
      }
      eyeMatch(icon, 0.2f, "eyeballr");
      nextEyeSide = 1;
      if (fe::Node* bg = content ? content->getChildByName("cabinetbg") : nullptr)
        bg->setVisible(true);
      return;
    }
  }
  // Dropped away from both eyes. A pulled-out icon keeps the lock until it is back in the bar; one
  // that never left the bar frees it at once.
  if (coolEyesScroll->isScrollPaused()) {
    kit->backToScroll(icon, coolEyesScroll, [this] { eyeTouchFree = true; });
  } else {
    eyeTouchFree = true;
  }
}

void P003::clickEyeUse(QMLayer* item) {
  auto* ico = item ? dynamic_cast<QMSprite*>(item->getChildByName("ico")) : nullptr;
  if (!ico) {
    eyeTouchFree = true;
    return;
  }
  // A tap never went through pullOut, so the pause and the clone that eyeMatch needs are made
  // here.
  coolEyesScroll->pauseScroll();
  if (QMSprite* clone = makeClone(ico)) {
    clone->loadSpriteTexture(eyeballFile(ico->getTag(), true), false, true);
  }
  auto removeMark = [this](int item, int tag) {
    if (item == 0) return;
    char name[16];
    std::snprintf(name, sizeof name, "cooleyes%02d", item);
    for (const auto& it : coolEyesScroll->getItems()) {
      fe::Node* c = it->getContentNode();
      if (c && c->getName() == name) c->removeChildByTag(tag);
    }
  };
  const char* eye;
  // 1 stands for the left eye and any other value for the right. The side flips on each tap, so
  // repeated taps alternate between the eyes.
  if (nextEyeSide == 1) {
    nextEyeSide = 2;
    removeMark(leftEyeItem, kLeftMarkTag);
    eye = "eyeballl";
  } else {
    nextEyeSide = 1;
    removeMark(rightEyeItem, kRightMarkTag);
    eye = "eyeballr";
  }
  eyeMatch(ico, 0.4f, eye);
}

// Expects the clone in the icon's user reference. Without a clone or a dog nothing is recorded and
// the icon just goes back. Otherwise the design number is stored at once, while the image number
// follows when the clone lands: design 2 on the left sets leftEyeItem to 2 now and leftEyeImage to
// 8 later.
void P003::eyeMatch(QMSprite* icon, float seconds, const char* eye) {
  auto* clone = dynamic_cast<QMSprite*>(icon->getUserRef());
  if (!clone || !role) {
    kit->backToScroll(icon, coolEyesScroll, [this] { eyeTouchFree = true; });
    return;
  }
  clone->followNode(nullptr);
  icon->setOpacity(0);
  const int n = icon->getTag();
  icon->setUserRef(nullptr);
  const bool left = std::string(eye) == "eyeballl";
  if (left) {
    leftEyeItem = n;
  } else {
    rightEyeItem = n;
  }
  // MoveTo works in the space of the clone's parent, so the bone's world position is converted to
  // it.
  const Vec2 target = clone->getParent()->convertToNodeSpace(role->getBoneWorldPosition(eye));
  FE_LOGD(kTag, "de%f", clone->getScale());
  // An owned copy, because the callback runs long after this call and must not depend on the
  // caller's pointer.
  const std::string slot = eye;
  clone->runAction(fe::Sequence::create(
      fe::Spawn::create(fe::MoveTo::create(seconds, target), fe::ScaleTo::create(seconds, 0.9f)),
      fe::CallFunc::create([this, clone, slot, left, n] {
        // The slot gets its new texture before the clone fades, so the clone disappears over a
        // finished eye. Binding the clone to the slot lets it follow the dog during the fade.
        role->setSlotTexture(slot, eyeballFile(n, left), "RGBA8888", false);
        if (left) {
          leftEyeImage = n + kImageOffset;
        } else {
          rightEyeImage = n + kImageOffset;
        }
        role->bindNodeToSlotAttachment(clone, slot, true, true, Vec2(), 0, 1);
        palyEyeMatchPar(role->getBoneWorldPosition("glasses"));
        checkPlayLikeSound(7, n);
      }),
      fe::FadeOut::create(0.1f), fe::CallFunc::create([this, clone, icon] {
        // Unbound first, so the dog holds no binding to a node that has left the tree.
        role->removeBindNode(clone);
        clone->removeFromParent();
        kit->backToScroll(icon, coolEyesScroll, [this] { eyeTouchFree = true; });
        // eyesNextShown makes this happen once; later changes of design leave the button alone.
        if (leftEyeItem != 0 && rightEyeItem != 0 && !eyesNextShown) {
          enableNextBtn(true);
          eyesNextShown = true;
        }
      })));
}

void P003::palyEyeMatchPar(const Vec2& world) {
  if (fe::ParticleSystem* p = fe::ParticleSystemQuad::create("particles/com_change02.plist")) {
    p->setAutoRemoveOnFinish(true);
    // The particles live in the scene layer, so the world point is converted. The sound plays even
    // if the effect could not be created.
    p->setPosition(worldToScene(world));
    getSceneJson()->addChild(p, kSparkleZ);
  }
  playSound("Common:stepcorrect");
}

void P003::_6_coolEye_noneOperaHint() {
  if (!role) return;
  tipFingerRepeatTapFromTo(kit->firstItemHintPoint(coolEyesScroll),
                           role->getBoneWorldPosition("eyeballr"));
}
