// Step 7: the clean dog jumps out of the tub and the blower dries its coat.
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "games/care/washing/P002.h"
#include "home/dog/Role.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
constexpr const char* kDryTickKey = "blowerDryUpdate";
constexpr int kDryStep = 10;
// With a step of 10, a slot at 45 goes to 35, 25 and 15, and counts as dry after three ticks
// although it has not reached 0.
constexpr int kDryDone = 16;   // every slot below this ends the step
constexpr int kBellySlot = 3;  // drying "wet_b2" also dries the legs and the tail
constexpr float kClimb = 280;
constexpr float kExitX = 1490;
}  // namespace

// Sets up both halves of the step: dragging the dog upwards starts roleFiledToBlower, and the
// blower's handlers are ready for when that sequence has brought it in and enabled it.
void P002::blowerStepInit() {
  drierCollision = drier->getChildByName<QMLayer>("collision");
  blowerParticles = fe::ParticleSystemQuad::create("particles/P002_blower.plist");
  if (blowerParticles) {
    fe::Node* nozzle = drier->getChildByName("particle_nd");
    blowerParticles->setPosition(nozzle ? nozzle->getPosition() : Vec2());
    drier->addChild(blowerParticles, -1, "par");
    // The air stays off until onBlowerTouchAble restarts the system.
    blowerParticles->stopSystem();
  }
  towel->setVisible(true);
  drier->setVisible(true);
  prepareTool(drier);
  drier->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onBlowerTouchAble(n, e); });
  drier->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onBlowerWillMoveTo(n, e); });
  drier->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBlowerTouchEnded(n, e); });
  if (dog) {
    dog->noClickMoveEffect();
    dog->setOnTouchAble([](fe::Node*, QMTouchEvent*) { return true; });
    dog->setOnWillMoveTo([this](fe::Node*, QMTouchEvent* e) {
      return dogDragUp(e, [this] { roleFiledToBlower(); });
    });
  }
}

// Runs as one sequence on the dog: up 280 points, the tub's timeline, a 0.7 s pause, then down 280
// points, so the net move is zero. The towel and blower timelines start before the descent and run
// alongside it, each starting the next through its end callback.
void P002::roleFiledToBlower() {
  dog->playAnimation("aniBehold", true);
  dog->runAction(
      fe::Sequence::create(fe::EaseSineOut::create(fe::MoveBy::create(1.0f, Vec2(0, kClimb))),
                           fe::CallFunc::create([this] {
                             playSound("common:pet01_happy");
                             playTimeline("BathOut", true, {});
                           }),
                           fe::DelayTime::create(0.7f), fe::CallFunc::create([this] {
                             playTimeline("towelIn", false, [this] {
                               playTimeline("drierIn", false, [this] {
                                 // Saved once the timeline has ended, so the stored position is
                                 // where the blower came to rest, and before it is enabled for
                                 // touches.
                                 drier->saveCurrentPosition();
                                 drier->setEnabled(true, true);
                                 startIdleHint();
                                 playSound("P002:P002_tech10");
                               });
                             });
                           }),
                           fe::EaseSineOut::create(fe::MoveBy::create(1.0f, Vec2(0, -kClimb))),
                           fe::CallFunc::create([this] {
                             dog->visibleShadow(true, 0);
                             dog->playAnimation("aniIdle", true);
                           })));
}

bool P002::onBlowerTouchAble(fe::Node*, QMTouchEvent* event) {
  stopIdleHint();
  gelKit()->pickUpTool(drier, event, 1.15f);
  if (blowerParticles) blowerParticles->resetSystem();
  playSound("P002:P002_wind");
  drier->setUserRef(event->touch);
  // Drying is driven by this timer and not by finger movement, so a blower held still goes on
  // drying. Letting go or finishing the step removes the timer.
  schedule([this](float dt) { blowerDryUpdate(dt); }, 0.1f, kDryTickKey);
  return true;
}

// Each tick takes 10 from every wet slot whose box meets the air box, redraws it through
// applyWetness, and ends the step once no slot is at 16 or more.
void P002::blowerDryUpdate(float) {
  if (!dog || !drierCollision) return;
  const fe::Rect air = P002::worldRectOf(drierCollision);
  auto dry = [this](int slot) {
    // Clamped at 0, so a slot at 5 becomes 0 and not -5.
    wetness[slot] = std::max(0, wetness[slot] - kDryStep);
    applyWetness(slot);
  };
  for (int i = 0; i < 8; ++i) {
    if (wetness[i] <= 0 || !wetSlotRect(i).intersectsRect(air)) continue;
    dry(i);
    if (i == kBellySlot) {
      // Slots 4 to 7 dry along with slot 3 wherever the air is. The outer loop reaches them
      // afterwards, so one that is also in the air loses 10 twice: 50 becomes 40, then 30. Once
      // slot 3 is at 0 it is skipped, and they need the air themselves.
      for (int j = 4; j < 8; ++j) dry(j);
    }
  }
  for (int w : wetness) {
    if (w >= kDryDone) return;
  }
  // The touch stored at pick-up is cancelled and the timer removed before the step ends, so no
  // further tick can call stepEnd.
  drier->cancelThisTouch(dynamic_cast<fe::Touch*>(drier->getUserRef()));
  unschedule(kDryTickKey);
  stepEnd(7);
}

void P002::onBlowerTouchEnded(fe::Node*, QMTouchEvent*) {
  drier->stopAllActions();
  drier->setEnabled(false, true);
  if (blowerParticles) blowerParticles->stopSystem();
  stopSound("P002:P002_wind");
  unschedule(kDryTickKey);
  gelKit()->returnTool(drier, [this] { drier->setEnabled(true, true); });
  startIdleHint();
}

void P002::blowerStepEnd() {
  stopSound("P002:P002_wind");
  stopSound("P002:P002_tech10");
  playCompletePar(dogBoneWorld("bizi"));
  if (blowerParticles) blowerParticles->stopSystem();
  drier->stopAllActions();
  drier->setEnabled(false, true);
  drier->runAction(fe::Sequence::create(
      fe::EaseBackIn::create(fe::MoveTo::create(0.5f, Vec2(kExitX, drier->getPositionY()))),
      fe::CallFunc::create([this] {
        drier->setVisible(false);
        getSceneJson()->removeChildByName("bath");
        // The pointer is cleared along with the removal of the "bath" child, and before stepDone
        // lets the poll move on.
        bathLayer = nullptr;
        stepDone = true;
      })));
  stepDone = false;
  schedulePoll();
  stopIdleHint();
}
