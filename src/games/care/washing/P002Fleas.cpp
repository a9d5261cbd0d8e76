// Step 1: a window opens over the dog and the child taps the fleas crawling in it.
#include <cstdio>

#include "bridge/toolbox/VHRead.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "games/care/washing/P002.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {
constexpr const char* kTag = "Fennory";
constexpr int kFleaTotal = 10;
// Six fleas crawl at once and ten must be caught, so four of the catches bring in a new one.
constexpr int kFleaSlots = 6;
constexpr int kPathCount = 10;
constexpr float kSegmentSeconds = 2.0f;  // each segment of a flea's path
// Paths are drawn around the window's centre at (384, 384).
const Vec2 kPathOffset(-384, -384);
// Fleas farther than this from the window's centre on screen cannot be caught.
const Vec2 kReachCentre(685, 285);
constexpr float kReach = 230;
constexpr int kPathActionTag = 2101;

std::string fleaPathFile(int path) {
  char name[64];
  std::snprintf(name, sizeof name, "game/P002_wash/flea/%02d.plist", path);
  return name;
}
}  // namespace

void P002::fleaStepInit() {
  fleaLimit = kFleaTotal;
  fleaCreated = kFleaSlots;
}

// The clip node must exist before the fleas, since fleaCreateOne gives up without it. The window
// takes no touches until it has grown to full size, and the counter and the idle hint start at
// that point too.
void P002::hitFleaLayShow() {
  popupLayer->setEnabled(false, true);
  addClipNode();
  fleaCreate();
  popupLayer->setVisible(true);
  popupLayer->setScale(0.3f);
  popupLayer->runAction(fe::Sequence::create(
      fe::EaseSineIn::create(fe::ScaleTo::create(0.4f, 1.0f)), fe::CallFunc::create([this] {
        hitNumLabInit();
        popupLayer->setEnabled(true, true);
        startIdleHint();
        playSound("P002:P002_tech01");
      })));
}

void P002::addClipNode() {
  auto* stencil = fe::Node::create();
  stencil->addChild(fe::Sprite::create("game/P002_wash/pipup_back04.png"));
  auto* back = popupLayer->getChildByName<fe::Sprite>("pipup_back");
  if (!back) return;
  char file[64];
  std::snprintf(file, sizeof file, "game/P002_wash/pipup_back%02d.png", roleNumber);
  back->setTexture(file);
  fleaClip = fe::ClippingNode::create(stencil);
  // Stencil pixels with an alpha of 0.4 or less cut the fleas off, so the shape of the stencil
  // picture bounds where they show.
  fleaClip->setAlphaThreshold(0.4f);
  fleaClip->setPosition(back->getPosition());
  popupLayer->addChild(fleaClip, back->getLocalZOrder() + 1);
}

void P002::hitNumLabInit() {
  fe::Node* counter = getSceneJson()->getSubNode("xianshi");
  if (!counter) return;
  counter->setVisible(true);
  hitTitleLabel = counter->getChildByName<fe::Label>("Text01");
  hitCountLabel = counter->getChildByName<fe::Label>("Text02");
}

void P002::fleaCreate() {
  // Slots 0 to 5 start on paths 1 to 6, which leaves 7 to 10 free for replacements.
  for (int i = 0; i < kFleaSlots; ++i) fleaCreateOne(i + 1, i);
}

void P002::fleaCreateOne(int path, int slot) {
  FE_LOGD(kTag, "ttr%d,%d", path, slot);
  char file[64];
  std::snprintf(file, sizeof file, "game/skeleton/P002_wash/flea/flea%02d",
                QMUtils::randomInt(4) + 1);
  QMSkeletonAnimation* flea = QMSkeletonAnimation::createWithFile(file, 1);
  if (!flea || !fleaClip) return;
  fleaClip->addChild(flea, 10);
  flea->playAnimation("aniIdle", true);
  flea->noClickMoveEffect();
  flea->setTag(slot);
  // Must be set before fleaMoveUpdate2, which looks the path up by slot. The tag set above lets
  // onFleaClick find the slot again.
  fleaPaths[slot] = path;
  flea->setOnClick([this](fe::Node* n, QMTouchEvent* e) { onFleaClick(n, e); });
  fleaMoveUpdate2(slot, flea);
}

// Builds one sequence from the path's curve segments and a final callback that replaces the flea.
// If the file gives no curve, the flea stays where it is, with neither a path nor a range check.
void P002::fleaMoveUpdate2(int slot, QMSkeletonAnimation* flea) {
  Vec2 first;
  const std::string file = fleaPathFile(fleaPaths[slot]);
  std::vector<VHRead::ActionList> lists =
      VHRead::readBezierLine(file.c_str(), kSegmentSeconds, kPathOffset, false, first);
  if (lists.empty()) {
    FE_LOGW(kTag, "P002: the flea path %s has no curve", file.c_str());
    return;
  }
  std::vector<fe::FiniteTimeAction*> steps;
  // The raw pointers stay valid because `lists` lives until the sequence has been built.
  for (const auto& a : lists.front()) steps.push_back(a.get());
  // At the path's end the flea goes and another takes its slot on a free path.
  steps.push_back(fe::CallFunc::create([this, flea, slot] {
    flea->removeFromParent();
    if (isStepEnded(1)) return;
    // A flea that gets away does not raise fleaCreated, so its replacement does not use up the
    // limit of ten.
    fleaCreateOne(getFleaBSer(slot), slot);
  }));
  fe::Action* path = fe::Sequence::createWithActions(steps);
  path->setTag(kPathActionTag);
  flea->setScale(0);
  flea->runAction(fe::ScaleTo::create(0.2f, 1.0f));
  flea->runAction(path);
  flea->schedule(
      [flea](float) {
        const Vec2 at = flea->getParent()->convertToWorldSpace(flea->getPosition());
        // Refreshed every 0.1 s for onFleaClick to read. A flea at (685, 500) is 215 from the
        // centre and can be caught; at (685, 520) it is 235 away, and a tap does nothing.
        flea->setUserTag(at.distance(kReachCentre) > kReach ? 1 : 0);
      },
      0.1f, "range");
  playSound("P002:P002_fleajump", true, true);
}

// Picks a path that no slot holds. The slot being refilled still holds its old path, so the new
// one differs from it. With 1 to 6 in use the free paths are 7, 8, 9 and 10, and a pick of 2 gives
// 9.
int P002::getFleaBSer(int) {
  std::vector<int> free;
  for (int p = 1; p <= kPathCount; ++p) {
    bool used = false;
    for (int q : fleaPaths) used = used || q == p;
    if (!used) free.push_back(p);
  }
  if (free.empty()) return 1;
  const int pick = QMUtils::randomInt(4);
  // Six slots leave at least four of the ten paths free, so the clamp matters only if those counts
  // change.
  return free[std::min<size_t>(pick, free.size() - 1)];
}

void P002::onFleaClick(fe::Node* node, QMTouchEvent*) {
  auto* flea = dynamic_cast<QMSkeletonAnimation*>(node);
  if (!flea || flea->getUserTag() == 1) return;
  startIdleHint();
  tipFingerFadeOut();
  stopSound("P002:P002_tech01");

  // Disabled at once, so a second tap cannot count the same flea again while it dies.
  flea->setEnabled(false, true);
  // The caught flea stops on its path: only the burst below removes and replaces it.
  flea->stopActionByTag(kPathActionTag);
  fe::TrackEntry* entry = flea->playAnimation("aniBetouch", false);
  // Half the animation passes before the burst and half after it; 0.5 s stands in when there is no
  // animation entry.
  const float d = entry ? entry->animation().duration() : 0.5f;
  const int slot = flea->getTag();
  // The reference keeps the flea alive for the callbacks below even if the window's contents are
  // removed first. The sequence runs on the popup, so it does not depend on the flea staying in
  // the scene.
  fe::RefPtr<QMSkeletonAnimation> hold(flea);
  popupLayer->runAction(fe::Sequence::create(
      fe::DelayTime::create(d / 2), fe::CallFunc::create([this, hold] {
        playSound("P002:P002_fleadead");
        playSound("P002:P002_boom");
        if (!fleaClip) return;
        if (fe::ParticleSystem* p = fe::ParticleSystemQuad::create("particles/p002_flea.plist")) {
          p->setAutoRemoveOnFinish(true);
          p->setPosition(fleaClip->convertToNodeSpace(hold->getBoneWorldPosition("all")));
          fleaClip->addChild(p, hold->getLocalZOrder() - 1);
        }
      }),
      fe::DelayTime::create(d / 2), fe::CallFunc::create([this, hold, slot] {
        hold->removeFromParent();
        // fleaCreated starts at 6, so the first four removals bring in fleas seven to ten, and
        // later ones leave their slots empty.
        if (fleaCreated < fleaLimit) {
          fleaCreateOne(getFleaBSer(slot), slot);
          ++fleaCreated;
        }
      })));

  // Counted at the tap and not at the burst, so the label drops at once: after the third catch it
  // shows 7.
  ++fleaKills;
  if (hitCountLabel) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", kFleaTotal - fleaKills);
    hitCountLabel->setString(text);
  }
  if (fleaKills >= kFleaTotal) {
    stopSound("P002:P002_fleajump");
    fleaKills = 0;
    // The burst sequence lasts d, so the extra 0.2 s lets the last flea disappear before the
    // window closes.
    runActionDelay(d + 0.2f, [this] { stepEnd(1); });
  }
}

// The window shrinks for 0.4 s, and only then is it hidden and emptied and stepDone set.
void P002::hitFleaLayClose() {
  popupLayer->runAction(fe::Sequence::create(
      fe::EaseSineIn::create(fe::ScaleTo::create(0.4f, 0.1f)), fe::CallFunc::create([this] {
        popupLayer->setVisible(false);
        // Fleas still crawling would go on replacing themselves (and their jumping sound) in
        // the closed window.
        if (fleaClip) fleaClip->removeAllChildren();
        stepDone = true;
      })));
  if (fe::Node* counter = getSceneJson()->getSubNode("xianshi")) counter->setVisible(false);
}

void P002::fleaStepEnd() {
  hitFleaLayClose();
  // Cleared after the closing animation has been started, whose callback sets it later; the poll
  // therefore waits for the window to close.
  stepDone = false;
  tipFingerFadeOut();
  stopIdleHint();
  schedulePoll();
}
