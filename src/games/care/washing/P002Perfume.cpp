// Step 8: a perfume is sprayed on the dog's three spots until they all smell of one perfume.
#include <cstdio>

#include "bridge/sprites/TipArrowSprite.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "games/care/washing/P002.h"
#include "home/dog/Role.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
constexpr const char* kTag = "Fennory";
// Starting and stopping the tick must use the same key, or unschedule() would not find it.
constexpr const char* kNozzleTickKey = "perfumeOnBoxUpdate";
constexpr int kPerfumeCount = 6;
constexpr int kCarrierZ = 102;
// Number of completed sprays after which a spot takes on a perfume.
constexpr int kSpraysToHold = 2;

std::string numbered(const char* format, int n) {
  char text[96];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// A null parent or a missing child gives (0, 0), so callers can subtract two positions without
// checking either node.
Vec2 positionOf(fe::Node* parent, const char* name) {
  fe::Node* n = parent ? parent->getChildByName(name) : nullptr;
  return n ? n->getPosition() : Vec2();
}
}  // namespace

// Resets the three spots. In targetPerfume 0 means no perfume yet, a positive number is the
// perfume the spot holds, and -1 marks a spot whose perfume was spoilt by a different one.
void P002::perfumeStepInit() {
  targetPerfume.fill(0);
  targetSprays.fill(0);
  perfumeItems.clear();
  for (int n = 1; n <= kPerfumeCount; ++n) {
    auto* item = perfumeLayer->getChildByName<QMLayer>(numbered("per_%02d", n));
    if (!item) continue;
    // The nozzle's offset from the bottle's bone.
    item->setSavedPosition(positionOf(item, "collision") - positionOf(item, "shot"));
    perfumeItems.push_back(item);
  }
  for (int i = 0; i < 3; ++i) {
    // Two different nodes differ only in the padding of their number: "arrow1" is the area tested
    // for hits, "arrow01" the marker that gives the tip arrow its position and rotation.
    targetAreas[i] = perfumer->getChildByName<QMLayer>(numbered("arrow%d", i + 1));
    fe::Node* marker = perfumer->getChildByName(numbered("arrow%02d", i + 1));
    if (!marker) continue;
    marker->setVisible(false);
    TipArrowSprite* arrow = createTipArrow(marker->getPosition(), marker->getRotation());
    if (!arrow) continue;
    arrow->stopAllActions();
    arrow->setAnchorPoint(Vec2(0.5f, 0.5f));
    perfumer->addChild(arrow);
    arrow->setVisible(true);
    arrow->setOpacity(255);
    tipArrows[i] = arrow;
  }
  perfumeBar->setVisible(true);
  initPerfumeScrollLayer();
  if (auto* lid = QMBase::convertToQMBase(perfumeBar->getChildByName("box_up")))
    lid->saveCurrentPosition();
}

void P002::initPerfumeScrollLayer() {
  perfumeKit()->prepareItems(perfumeScroll, "ico", [this](QMBase* icon, QMLayer*) {
    icon->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onPerfumeTouchAble(n, e); });
    icon->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onPerfumeWillMoveTo(n, e); });
    icon->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onPerfumeTouchEnded(n, e); });
  });
}

// Besides enlarging the icon, an accepted touch starts the 0.1 s nozzle tick. The tick does
// nothing until the bottle has been pulled out, because heldPerfume is set only then.
bool P002::onPerfumeTouchAble(fe::Node* node, QMTouchEvent* event) {
  stopIdleHint();
  if (!perfumeKit()->mayTouchItem(node, event)) return false;
  QMBase* icon = QMBase::convertToQMBase(node);
  node->runAction(fe::ScaleTo::create(0.1f, icon->getSavedScale() * 1.15f));
  schedule([this](float dt) { perfumeOnBoxUpdate(dt); }, 0.1f, kNozzleTickKey);
  return true;
}

bool P002::onPerfumeWillMoveTo(fe::Node* node, QMTouchEvent* event) {
  // Applies only to the drag that is about to leave the scroll, and not during the 3.5 s after a
  // win in which finishing is set.
  if (!perfumeScroll->isScrollPaused() && !finishing && event->isDragOutLeft(20, 50, 10))
    roleFinishPlayIdle(false);
  return perfumeKit()->pullOut(node, event, perfumeScroll, [this, node] {
    const int n = node->getTag();
    auto* carrier = QMLayer::create();
    carrier->setContentSize(fe::Size(10, 10));
    // perfumeOnBoxUpdate() reads the number back from this tag to find the nozzle offset of the
    // bottle.
    carrier->setTag(n);
    getSceneJson()->addChild(carrier, kCarrierZ);
    carrier->followNode(node, Vec2(), true, true);
    // Numbers start at 1 and the vector at 0. With six entries, 6 picks index 5 and 7 gives null,
    // in which case the bottle keeps its own scale and height.
    QMLayer* look =
        n >= 1 && n <= static_cast<int>(perfumeItems.size()) ? perfumeItems[n - 1] : nullptr;
    if (QMSkeletonAnimation* bottle = QMSkeletonAnimation::createWithFile(
            numbered("game/skeleton/P002_wash/perfumer/perfumer%d", n), 1)) {
      if (look) {
        bottle->setScale(look->getScale());
        bottle->setPositionY((positionOf(look, "items") - positionOf(look, "offset")).y + 24);
      }
      bottle->playAnimation("aniIdle", false);
      carrier->addChild(bottle, 0, "ska");
    }
    if (QMBase* icon = QMBase::convertToQMBase(node)) icon->setUserRef(carrier);
    heldPerfume = dynamic_cast<QMSprite*>(node);
    heldPerfumeNumber = n;
    // Sprays count only within one pull of the bottle. With spots at 2, 0 and -1, taking out
    // perfume 2 hides the first arrow, shows the other two and sets their spray counts back to 0.
    for (int i = 0; i < 3; ++i) {
      if (!tipArrows[i]) continue;
      if (targetPerfume[i] == n) {
        tipArrows[i]->setVisible(false);
      } else {
        tipArrows[i]->setVisible(true);
        targetSprays[i] = 0;
      }
    }
  });
}

// Runs every 0.1 s while the icon is touched. The spraying flag keeps a second spray from starting
// before the first is over; a nozzle held still then triggers the next one on a following tick.
void P002::perfumeOnBoxUpdate(float) {
  if (!heldPerfume || heldPerfumeNumber == 0 || spraying) return;
  Vec2 v;
  if (auto* carrier = dynamic_cast<fe::Node*>(heldPerfume->getUserRef())) {
    auto* ska = carrier->getChildByName<QMSkeletonAnimation>("ska");
    const int index = carrier->getTag() - 1;
    if (ska && index >= 0 && index < static_cast<int>(perfumeItems.size())) {
      // The bone's position in the world follows the animation and the finger; the saved offset
      // leads from that bone to the nozzle.
      v = ska->getBoneWorldPosition("guadian") + perfumeItems[index]->getSavedPosition();
      FE_LOGD(kTag, "dde%f,%f", v.x, v.y);
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (!targetAreas[i]) continue;
    if (P002::worldRectOf(targetAreas[i]).containsPoint(v)) {
      // A spot that already holds this perfume is passed over, so it isn't sprayed again, but the
      // remaining spots are still tested.
      if (heldPerfumeNumber == targetPerfume[i]) continue;
      sprayTarget = i;
      spraying = true;
      perfumeUseOnce(heldPerfume, heldPerfumeNumber);
      return;
    }
    // With spraying false, a match here means that the last spray was cut short by lifting the
    // finger, which clears spraying but leaves sprayTarget set. The leftovers are cleared before a
    // new spray can start.
    if (i == sprayTarget) {
      perfumeNoUse(heldPerfume);
      sprayTarget = -1;
      return;
    }
  }
}

// Puts two timed actions on the carrier: the jet starts when the animation ends, and
// perfumeSprayEnd() follows 0.5 s later. With the fallback length of 0.3 s that is at 0.3 s and
// 0.8 s. Each has its own tag so that it can be cancelled.
void P002::perfumeUseOnce(QMSprite* item, int n) {
  spraying = true;
  auto* carrier = dynamic_cast<fe::Node*>(item->getUserRef());
  auto* ska = carrier ? carrier->getChildByName<QMSkeletonAnimation>("ska") : nullptr;
  if (!ska) return;
  fe::ParticleSystem* jet = fe::ParticleSystemQuad::create("particles/P002_perjet.plist");
  if (jet) {
    ska->addChild(jet, 1, "par");
    // The jet must stay silent until the start action resets it.
    jet->stopSystem();
  }
  fe::TrackEntry* entry = ska->playAnimation("aniAct", false);
  const float d = entry ? entry->animation().duration() : 0.3f;
  fe::RefPtr<QMSkeletonAnimation> holdSka(ska);
  fe::RefPtr<fe::ParticleSystem> holdJet(jet);
  fe::Action* start =
      fe::Sequence::create(fe::DelayTime::create(d), fe::CallFunc::create([this, holdSka, holdJet] {
                             if (holdJet) {
                               // Read only now, since the animation may have moved the bone. The
                               // jet is a child of the skeleton, so the local bone position is the
                               // right one.
                               holdJet->setPosition(holdSka->getBonePosition("guadian"));
                               holdJet->resetSystem();
                             }
                             playSound("P002:P002_perfume");
                           }));
  start->setTag(kSprayStartTag);
  carrier->runAction(start);
  fe::Action* end = fe::Sequence::create(fe::DelayTime::create(d + 0.5f),
                                         fe::CallFunc::create([this, holdSka, holdJet, n] {
                                           perfumeSprayEnd(holdSka.get(), holdJet.get(), n);
                                         }));
  end->setTag(kSprayEndTag);
  carrier->runAction(end);
}

// Counts a completed spray and judges all three spots. A cancelled spray never gets here, so it
// adds nothing to the count.
void P002::perfumeSprayEnd(fe::Node* skaNode, fe::ParticleSystem* jet, int n) {
  if (auto* ska = dynamic_cast<QMSkeletonAnimation*>(skaNode)) ska->playAnimation("aniIdle", false);
  if (jet) jet->stopSystem();
  spraying = false;
  const int t = sprayTarget;
  if (t >= 0) {
    FE_LOGD(kTag, "ij%d", targetSprays[t]);
    // The first spray raises the count to 1 and changes nothing else; the second reaches 2, hides
    // the arrow and gives the spot its perfume.
    if (++targetSprays[t] >= kSpraysToHold) {
      if (tipArrows[t]) tipArrows[t]->setVisible(false);
      targetPerfume[t] = n;
    }
  }
  // One spray of another perfume is enough to spoil the spots that hold a different one. With 2, 2
  // and 0, a single spray of perfume 3 on the third leaves -1, -1 and 0.
  for (int i = 0; i < 3; ++i) {
    if (targetPerfume[i] > 0 && targetPerfume[i] != n) {
      targetPerfume[i] = -1;
      if (tipArrows[i]) tipArrows[i]->setVisible(true);
    }
  }
  // The test for a positive number matters: three untouched spots or three spoilt ones are equal
  // too, but must not win.
  if (targetPerfume[0] > 0 && targetPerfume[0] == targetPerfume[1] &&
      targetPerfume[1] == targetPerfume[2]) {
    QMLayerJson* scene = getSceneJson();
    // The name is used again, so the cloud of an earlier win is removed first. The new cloud lies
    // one level below the pet layer and is drawn behind the dog.
    scene->removeChildByName("perPar");
    if (fe::ParticleSystem* cloud =
            fe::ParticleSystemQuad::create(numbered("particles/P002_per%02d.plist", n))) {
      cloud->setPosition(scene->convertToNodeSpace(dogBoneWorld("head")));
      scene->addChild(cloud, petLayer->getLocalZOrder() - 1, "perPar");
    }
    // A later win with another perfume changes the cloud but, with finished set, doesn't start the
    // reward again.
    if (!finished) {
      finishing = true;
      runAction(fe::Sequence::create(fe::DelayTime::create(0.5f), fe::CallFunc::create([this] {
                                       baseGameFinish(kGameWashing, 0, dogBoneWorld("p2"), dog);
                                     }),
                                     fe::DelayTime::create(3.0f),
                                     fe::CallFunc::create([this] { finishing = false; })));
      finished = true;
    }
  }
  sprayTarget = -1;
}

// Abandons a spray. Both pending actions are stopped, and since the end action would have cleared
// spraying, that is done here by hand.
void P002::perfumeNoUse(QMSprite* item) {
  auto* carrier = dynamic_cast<fe::Node*>(item->getUserRef());
  if (!carrier) return;
  carrier->stopActionByTag(kSprayEndTag);
  carrier->stopActionByTag(kSprayStartTag);
  if (auto* ska = carrier->getChildByName<QMSkeletonAnimation>("ska")) {
    ska->removeChildByName("par");
    ska->playAnimation("aniIdle", false);
  }
  spraying = false;
}

void P002::onPerfumeTouchEnded(fe::Node* node, QMTouchEvent* event) {
  QMBase* icon = QMBase::convertToQMBase(node);
  node->stopAllActions();
  node->runAction(fe::ScaleTo::create(0.1f, icon->getSavedScale()));
  // Clearing the held bottle and stopping the tick come first, so no new spray can begin while the
  // bottle goes back.
  heldPerfume = nullptr;
  heldPerfumeNumber = 0;
  unschedule(kNozzleTickKey);
  if (!event->isClick() && perfumeScroll->isScrollPaused()) {
    if (auto* carrier = dynamic_cast<fe::Node*>(icon->getUserRef())) {
      if (fe::Node* ska = carrier->getChildByName("ska")) {
        if (auto* par = ska->getChildByName<fe::ParticleSystem>("par")) par->stopSystem();
      }
      carrier->stopActionByTag(kSprayStartTag);
      // This also cancels the pending perfumeSprayEnd(), so a spray interrupted by letting go
      // isn't counted and spraying has to be cleared below.
      carrier->stopAllActions();
    }
    spraying = false;
    perfumeKit()->backToScroll(node, perfumeScroll);
  }
  // The hint returns only while the finish button is missing or hidden.
  if (!(getFinishBtn() && getFinishBtn()->isVisible())) startIdleHint();
}

void P002::perfumeStepEnd() {
  stopSound("P002:P002_tech11");
  perfumeKit()->closePropBox(perfumeBar, [this] { stepDone = true; });
  perfumer->setVisible(false);
  tipFingerFadeOut();
  stopIdleHint();
}
