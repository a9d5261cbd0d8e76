// Step 1: five messy tufts stand out of the dog; three strokes of the comb each smooth them away.

#include <cmath>
#include <cstdio>

#include "app/config/ConfigDataTemplate.h"
#include "app/config/HairMess.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "games/care/grooming/P003.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/Role.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// Turns passes of the comb over tufts bound to the dog's bones into counted strokes. step1Init
// builds the tufts with their states and hooks up the comb. onCombMoving counts moves over a tuft
// and starts the stroke animation when the comb is off it again; onTuftStrokeEnd books the stroke
// when that animation completes. These methods share tuftStates, where a tuft finds its entry
// through its user tag. When all five states are done, a delayed stepEnd(1) closes the step.
constexpr const char* kTag = "Fennory";
constexpr int kTufts = 5;
constexpr int kStrokesToSmooth = 3;
constexpr int kMaxMoveCount = 999999;
constexpr float kStrokeShrink = 0.85f;
constexpr float kCombScale = 0.75f;
constexpr int kFurParticleZ = 200;

// The dogs whose tufts come in two coats.
bool hasSecondCoat(int dog) {
  return dog == 1 || dog == 4 || dog == 6;
}

// A node's position is in its parent's space, so the parent has to convert it; without a parent
// the position already counts as world.
Vec2 worldOf(const fe::Node* node) {
  const fe::Node* parent = node->getParent();
  return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
}  // namespace

void P003::step1Init() {
  tuftStates = std::make_unique<std::array<roanState, 5>>();
  for (roanState& s : *tuftStates) s.init();
  tufts.clear();
  for (int i = 0; i < kTufts && role; ++i) {
    QMSkeletonAnimation* tuft =
        QMSkeletonAnimation::createWithFile("game/skeleton/P003_makeup/roma", 1.0f);
    if (!tuft) continue;
    role->addChild(tuft, 0);
    tuft->setName("roan");
    // The index travels with the tuft because tufts gets no entry for one that failed to load, so
    // a place in that list need not match tuftStates.
    tuft->setUserTag(static_cast<float>(i));
    char key[16];
    std::snprintf(key, sizeof key, "dog00%d_00%d", roleNumber, i);
    const hairMess* row = ConfigDataTemplate<hairMess>::Tem(key);
    // Without a table row the tuft counts as kind 1 and keeps its own rotation.
    const int kind = row ? row->kind : 1;
    if (row) tuft->setRotation(row->rotation);
    char skin[16];
    // Dog 4 with kind 2 gives dog04b; dog 2 gives dog02a whatever the kind.
    std::snprintf(skin, sizeof skin, "dog%02d%c", roleNumber,
                  hasSecondCoat(roleNumber) && kind == 2 ? 'b' : 'a');
    tuft->setSkin(skin);
    char bone[16];
    std::snprintf(bone, sizeof bone, "roma_%02d", i + 1);
    role->bindNodeToBone(tuft, bone, Vec2(), false, 0, false);
    tuft->playAnimation("aniIdle", true, 0);
    tufts.push_back(tuft);
    (*tuftStates)[i].skinKind = kind;
  }
  combCollision = dynamic_cast<QMLayer*>(comb->getChildByName("collision"));
  // The scale is set before it is saved, so that onCombTouchEnd puts the comb back to 0.75.
  comb->setScale(kCombScale);
  comb->saveCurrentScale();
  comb->saveCurrentRotation();
  comb->noClickMoveEffect();
  comb->setEnabled(false, true);
  comb->setTag(0);
  comb->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onCombTouchAble(n, e); });
  comb->setOnWillMoveTo([](fe::Node*, QMTouchEvent*) { return true; });
  comb->setOnMoving([this](fe::Node* n, QMTouchEvent* e) { onCombMoving(n, e); });
  comb->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onCombTouchEnd(n, e); });
}

bool P003::onCombTouchAble(fe::Node*, QMTouchEvent* event) {
  comb->stopAllActions();
  comb->setRotation(comb->getSavedRotation());
  kit->pickUpTool(comb, event, 1.05f);
  endUpdatePropHint();
  return true;
}

void P003::onCombMoving(fe::Node*, QMTouchEvent*) {
  if (!combCollision || !tuftStates) return;
  // The teeth's box in the comb's space with only its corner taken to the world, as the
  // strokes have always been judged.
  fe::Rect rect = combCollision->getBoundingBox();
  rect.origin = comb->convertToWorldSpace(rect.origin);
  const Vec2 teeth = worldOf(combCollision);
  for (QMSkeletonAnimation* tuft : tufts) {
    const int index = static_cast<int>(tuft->getUserTag());
    roanState& s = (*tuftStates)[index];
    if (s.done) continue;
    const Vec2 p = worldOf(tuft);
    const bool under = rect.containsPoint(p);
    if (under) {
      // Tested before the increment, so the anchor is renewed at counts 0, 8, 16 and so on, and
      // the direction follows the latest part of the pass. In a pass of ten moves it runs from
      // where the teeth were at the ninth.
      if (s.moveCount % 8 == 0) s.anchor = teeth;
      if (s.moveCount <= kMaxMoveCount) {
        ++s.moveCount;
        FE_LOGD(kTag, "io%d", s.moveCount);
      }
    }
    if (s.moveCount > 14 && s.moveCount % 15 == 0) setZaMaoDir(s.anchor, teeth, tuft);
    // A stroke starts only with the comb off the tuft and no animation running. Moves made over
    // the tuft during an animation still count, so the first move event off it afterwards starts
    // the next stroke.
    if (under || s.playing) continue;
    if (s.moveCount < 1) {
      s.moveCount = 0;
      continue;
    }
    setZaMaoDir(s.anchor, teeth, tuft);
    playSound("P003:P003_comb", false, true);
    s.moveCount = 0;
    tuft->stopAllAnimation();
    tuft->playAnimation("aniAct", false, 0);
    runDelay(0.1f, [this, tuft, index] { playZaMaoPar(tuft, index); });
    s.playing = true;
    tuft->setCompleteListener([this, tuft, index](int, int) { onTuftStrokeEnd(tuft, index); });
  }
}

void P003::onTuftStrokeEnd(QMSkeletonAnimation* tuft, int index) {
  if (!tuftStates) return;
  // The stroke counts here, not when the comb leaves the tuft. Clearing playing lets onCombMoving
  // start another one.
  roanState& s = (*tuftStates)[index];
  tuft->playAnimation("aniIdle", true, 0);
  s.playing = false;
  ++s.strokes;
  // Shrinks from the current scale, so strokes compound: 0.85, then 0.7225 of the starting size.
  // The third stroke hides the tuft.
  tuft->setScale(tuft->getScaleX() * kStrokeShrink);
  if (s.strokes == kStrokesToSmooth) {
    tuft->setVisible(false);
    s.done = true;
    bool all = true;
    for (const roanState& t : *tuftStates) all = all && t.done;
    // combFinishing keeps the delayed stepEnd(1) from being queued twice.
    if (all && !combFinishing) {
      combFinishing = true;
      runDelay(0.5f, [this] {
        comb->cancelThisTouch(nullptr);
        stepEnd(1);
      });
    }
  }
  // Cleared after this call returns: the skeleton keeps the handler alive while it runs.
  runAction(fe::CallFunc::create([tuft] { tuft->setCompleteListener({}); }));
}

// Turns the tuft along the line from one point to the other. The angle a runs from the x axis,
// with the quadrant restored by hand because atan gets only the ratio: a move of (10, 10) gives a
// = 45 and rotation 45, (-10, 10) gives a = 135 and rotation -45. A vertical move is handled apart
// to avoid dividing by zero, and no move at all leaves the rotation as it is.
void P003::setZaMaoDir(const Vec2& from, const Vec2& to, QMSkeletonAnimation* tuft) {
  const Vec2 d = to - from;
  if (d.x == 0 && d.y == 0) return;
  float a;
  if (d.x == 0) {
    a = d.y > 0 ? 90.0f : -90.0f;
  } else {
    const float c = std::fabs(std::atan(d.y / d.x)) * 57.29578f;
    if (d.x > 0) {
      a = d.y >= 0 ? c : -c;
    } else {
      a = d.y > 0 ? 180 - c : 180 + c;
    }
  }
  tuft->setRotation(90 - a);
}

void P003::playZaMaoPar(QMSkeletonAnimation* tuft, int index) {
  if (!tuftStates) return;
  char file[48];
  const bool second = hasSecondCoat(roleNumber) && (*tuftStates)[index].skinKind != 1;
  std::snprintf(file, sizeof file, "particles/P003_dog%02d%c.plist", roleNumber,
                second ? 'b' : 'a');
  fe::ParticleSystem* fur = fe::ParticleSystemQuad::create(file);
  if (!fur) return;
  fur->setAutoRemoveOnFinish(true);
  // The fur is added to the scene layer, not to the dog, so the bone's world position must be
  // converted to scene space.
  fur->setPosition(worldToScene(tuft->getBoneWorldPosition("bone4")));
  getSceneJson()->addChild(fur, kFurParticleZ);
}

void P003::onCombTouchEnd(fe::Node*, QMTouchEvent*) {
  comb->stopAllActions();
  // The comb stays disabled during the 0.2 second trip home and is enabled by the last action, so
  // it can't be picked up halfway.
  comb->setEnabled(false, true);
  comb->setScale(comb->getSavedScale());
  comb->runAction(fe::Sequence::create(
      fe::EaseInOut::create(fe::MoveTo::create(0.2f, comb->getSavedPosition()), 1.0f),
      fe::CallFunc::create([this] { comb->setEnabled(true, true); })));
  beginUpdatePropHint();
}

void P003::_1_comb_noneOperaHint() {
  rockTool(comb);
}
