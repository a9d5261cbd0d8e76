// Step 2: the shower wets the whole coat through the dog's eight wet slots.
#include <cstdio>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "games/care/washing/P002.h"
#include "home/dog/Role.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
constexpr const char* kWashTickKey = "showerWashUpdate";
// Wetness added per 0.1 s tick under water. After 31 ticks a slot stands at 248, still short of
// the limit; the 32nd caps it at 255, so the coat needs about 3.2 s of water.
constexpr int kWetGain = 8;
constexpr int kWetDone = 249;  // every slot above this ends the step
// Lowest y the shower can be dragged to, in its parent's coordinates.
constexpr float kShowerFloor = 635;
constexpr float kShowerExitY = 1165;
}  // namespace

// Builds an upright box around the slot's centre in world space, ignoring the slot's rotation. A
// 100 by 60 slot on a dog scaled to 0.5 and centred at (400, 300) gives a 50 by 30 box from (375,
// 285).
fe::Rect P002::wetSlotRect(int slot) const {
  Vec2 anchor, position;
  fe::Size size;
  float rotation = 0;
  dog->getSlotInfo(kWetSlots[slot], &anchor, &position, &size, &rotation);
  size = size * dog->getScale();
  const Vec2 centre = dog->getSlotWorldPosition(kWetSlots[slot]);
  return fe::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}

// Wetness runs from 0 to 255 and serves directly as the slot's opacity.
void P002::applyWetness(int slot) {
  dog->setSlotOpacity(kWetSlots[slot], wetness[slot]);
}

void P002::showerStepInit() {
  showerCollision = shower->getChildByName<QMLayer>("collision");
  propLayer->setVisible(true);
  showerJet = fe::ParticleSystemQuad::create("particles/P002_jet.plist");
  if (showerJet) {
    fe::Node* nozzle = shower->getChildByName("particle_nd");
    showerJet->setPosition(nozzle ? nozzle->getPosition() : Vec2());
    shower->addChild(showerJet, 1, "par");
    // Water must flow only while the shower is held, so the jet is silenced until
    // onShowerTouchAble() resets it.
    showerJet->stopSystem();
  }
  wetness.fill(0);
  prepareTool(shower);
  shower->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onShowerTouchAble(n, e); });
  shower->setOnWillMoveTo(
      [this](fe::Node* n, QMTouchEvent* e) { return onShowerWillMoveTo(n, e); });
  shower->setOnMoving([this](fe::Node* n, QMTouchEvent* e) { onShowerMoving(n, e); });
  shower->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onShowerTouchEnd(n, e); });
}

bool P002::onShowerTouchAble(fe::Node*, QMTouchEvent* event) {
  stopIdleHint();
  // The wash tick gets no event, so the touch is kept here for it to cancel when the coat is wet.
  shower->setUserRef(event->touch);
  fe::Node* grip = shower->getChildByName("adsorbent");
  const Vec2 from = grip ? grip->getParent()->convertToWorldSpace(grip->getPosition())
                         : shower->getParent()->convertToWorldSpace(shower->getPosition());
  fe::Node* parent = shower->getParent();
  // Both points are converted to the parent's space before subtracting, as MoveBy works there. A
  // finger at (600, 700) and a grip at (580, 650) give a jump of (20, 50), which brings the grip
  // under the finger.
  const Vec2 jump =
      parent->convertToNodeSpace(event->touch->getLocation()) - parent->convertToNodeSpace(from);
  shower->runAction(fe::MoveBy::create(0.1f, jump));
  schedule([this](float dt) { showerWashUpdate(dt); }, 0.1f, kWashTickKey);
  if (showerJet) showerJet->resetSystem();
  playSound("P002:P002_water", true, true);
  return true;
}

void P002::onShowerMoving(fe::Node*, QMTouchEvent*) {
  if (shower->getPositionY() <= kShowerFloor) shower->setPositionY(kShowerFloor);
}

// Tests the water against the slots until one overlaps, then wets all eight together. The eyes
// follow the result on each tick: closed under water, open away from it.
void P002::showerWashUpdate(float) {
  if (!dog || !showerCollision) return;
  const fe::Rect water = P002::worldRectOf(showerCollision);
  bool hit = false;
  for (int i = 0; i < 8 && !hit; ++i) {
    if (!wetSlotRect(i).intersectsRect(water)) continue;
    hit = true;
    // One hit wets the whole coat, once a tick.
    for (int j = 0; j < 8; ++j) {
      if (wetness[j] > 254) continue;
      wetness[j] = std::min(255, wetness[j] + kWetGain);
      applyWetness(j);
    }
  }
  if (hit)
    closeEye();
  else
    openEye();
  // A single slot at or below the limit keeps the step going.
  for (int w : wetness) {
    if (w <= kWetDone) return;
  }
  shower->cancelThisTouch(dynamic_cast<fe::Touch*>(shower->getUserRef()));
  // The tick is stopped before the step ends, so it cannot end the step a second time.
  unschedule(kWashTickKey);
  stepEnd(2);
}

// The tick calls this again and again; the flag limits the texture changes to the moment the eyes
// close.
void P002::closeEye() {
  if (eyesClosed || !dog) return;
  char left[96], right[96];
  // Gives the odd numbers used in the file names: role 1 gives 1, role 2 gives 3, role 3 gives 5.
  const int look = 2 * roleNumber - 1;
  std::snprintf(left, sizeof left, "game/skeleton/dog/colthes/eye01/clothes%02d_%d_eye01.png", look,
                3);
  std::snprintf(right, sizeof right, "game/skeleton/dog/colthes/eye02/clothes%02d_%d_eye02.png",
                look, 3);
  dog->setSlotTexture("tishi01", left, "RGBA8888", false);
  dog->setSlotTexture("tishi02", right, "RGBA8888", false);
  dog->setSlotOpacity("tishi01", 255);
  dog->setSlotOpacity("tishi02", 255);
  dog->setSlotOpacity("eye01", 0);
  dog->setSlotOpacity("eye02", 0);
  eyesClosed = true;
}

void P002::openEye() {
  if (!eyesClosed || !dog) return;
  dog->setSlotOpacity("tishi01", 0);
  dog->setSlotOpacity("tishi02", 0);
  dog->setSlotOpacity("eye01", 255);
  dog->setSlotOpacity("eye02", 255);
  eyesClosed = false;
}

// The shower stays disabled until it is back in place. Since the tick that would open the eyes is
// stopped, they are opened here.
void P002::onShowerTouchEnd(fe::Node*, QMTouchEvent*) {
  shower->stopAllActions();
  shower->setEnabled(false, true);
  if (showerJet) showerJet->stopSystem();
  stopSound("P002:P002_water");
  gelKit()->returnTool(shower, [this] { shower->setEnabled(true, true); });
  openEye();
  unschedule(kWashTickKey);
  startIdleHint();
}

void P002::showerStepEnd() {
  stopSound("P002:P002_tech02");
  stopSound("P002:P002_water");
  playCompletePar(Vec2());
  // Clears movements still running on the shower, so they can't pull against the exit below.
  shower->stopAllActions();
  shower->setEnabled(false, true);
  if (showerJet) showerJet->stopSystem();
  unschedule(kWashTickKey);
  shower->runAction(fe::Sequence::create(
      fe::DelayTime::create(0.5f),
      fe::EaseSineIn::create(fe::MoveTo::create(0.6f, Vec2(shower->getPositionX(), kShowerExitY))),
      fe::CallFunc::create([this] {
        shower->setVisible(false);
        openEye();
      }),
      fe::DelayTime::create(0.3f), fe::CallFunc::create([this] { stepDone = true; })));
  // The exit takes 0.5 + 0.6 + 0.3 = 1.4 s and sets the flag only at its end, so clearing it here,
  // before polling starts, doesn't undo that.
  stepDone = false;
  schedulePoll();
  stopIdleHint();
}
