// Step 5: thirteen soap bubbles rise and bob; the child pops them.
#include <cstdio>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "games/care/washing/P002.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {
constexpr int kBubbleCount = 13;
constexpr int kBubbleZ = 100;

// A whole number from lo to hi, both included.
int randomBetween(int lo, int hi) {
  return lo + QMUtils::randomInt(hi - lo + 1);
}
}  // namespace

// Creates a bubble below the scene for each place found in "pop_layer" and sends it up to that
// place. Without that layer no bubble is made.
void P002::paopaoCreate() {
  QMLayerJson* scene = getSceneJson();
  fe::Node* places = scene->getSubNode("pop_layer");
  if (!places) return;
  for (int i = 1; i <= kBubbleCount; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "pop_pos%02d", i);
    fe::Node* place = places->getChildByName(name);
    if (!place) continue;
    // The places belong to another node than the bubbles, so their positions go through world
    // space into the scene's space.
    const Vec2 p = scene->convertToNodeSpace(places->convertToWorldSpace(place->getPosition()));
    QMSprite* bubble = QMSprite::create("game/P002_wash/bubble.png");
    if (!bubble) continue;
    scene->addChild(bubble, kBubbleZ);
    const int a = randomBetween(50, 200);
    const int b = randomBetween(200, 300);
    bubble->setPosition(p.x, -a);
    bubbles.push_back(bubble);
    // The time is distance over speed, with b in points per second: for p.y = 400, a = 100 and b =
    // 250 the bubble rises 500 points in 2 s. The random values keep the bubbles from rising in
    // step.
    bubble->runAction(
        fe::Sequence::create(fe::EaseSineOut::create(fe::MoveTo::create((p.y + a) / b, p)),
                             fe::CallFunc::create([this, bubble] {
                               movePaoPao(bubble);
                               startIdleHint();
                             })));
    // Untouchable while rising; movePaoPao enables it on arrival.
    bubble->setEnabled(false, true);
    bubble->noClickMoveEffect();
    bubble->setOnClick([this](fe::Node* n, QMTouchEvent* e) { onPaoPaoClick(n, e); });
  }
}

// Bobs 10 points down and back in 2 s, so the bubble does not drift from its place.
void P002::movePaoPao(QMSprite* bubble) {
  bubble->runAction(fe::RepeatForever::create(fe::Sequence::create(
      fe::MoveBy::create(1.0f, Vec2(0, -10)), fe::MoveBy::create(1.0f, Vec2(0, 10)))));
  bubble->setEnabled(true, true);
}

void P002::onPaoPaoClick(fe::Node* node, QMTouchEvent*) {
  tipFingerFadeOut();
  startIdleHint();
  node->stopAllActions();
  // The bubble is hidden and not removed, so the pointers in `bubbles` stay usable for
  // bubbleStepEnd.
  node->setVisible(false);
  if (QMBase* b = QMBase::convertToQMBase(node)) b->setEnabled(false, true);
  playSound("P002:P002_popboom");
  if (fe::ParticleSystem* p = fe::ParticleSystemQuad::create("particles/P002_popBoom.plist")) {
    p->setAutoRemoveOnFinish(true);
    // The burst gets the same parent as the bubble, so the position needs no conversion.
    p->setPosition(node->getPosition());
    getSceneJson()->addChild(p, kBubbleZ);
  }
  // True on the thirteenth pop. A popped bubble is disabled above, so it is not counted twice.
  if (++bubblesPopped > kBubbleCount - 1) stepEnd(5);
}

void P002::bubbleStepEnd() {
  stopSound("P002:P002_tech07");
  for (QMSprite* b : bubbles) b->setVisible(false);
  // There is no exit animation to wait for, so the flag is set before the poll starts.
  stepDone = true;
  schedulePoll();
  stopIdleHint();
}
