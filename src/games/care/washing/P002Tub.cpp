// Step 6: the foamy dog climbs into the tub and the child brushes the foam off its head.
#include <cstdio>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "games/care/washing/P002.h"
#include "home/dog/Role.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {
constexpr int kBackBubbles = 24;
// The dog rises and sinks by this same distance, so it ends at the height it started from.
constexpr float kClimb = 280;
constexpr float kDragUp = 100;
const Vec2 kBrushExit(1490, 385);
// Tags of a foam dot. A dot is brushed or counted only at 1; leaving dots carry 10 and finish at
// 10 % 10 = 0.
constexpr int kDotShown = 1, kDotLeaving = 10;

// A uniform real number from lo to hi.
float randomReal(float lo, float hi) {
  // Works in steps of a ten-thousandth of the range: a draw of 5000 between 0.2 and 0.6 gives 0.4.
  return lo + (hi - lo) * static_cast<float>(QMUtils::randomInt(10001)) / 10000.0f;
}

// Shrinks a foam dot away and fades it; its tag is "leaving" until it has gone.
void dissolveDot(fe::Node* dot) {
  // Set at once, so a dot that the brush crosses again while it shrinks is not dissolved or
  // counted twice.
  dot->setTag(kDotLeaving);
  dot->runAction(fe::Sequence::create(fe::ScaleTo::create(0.5f, 0.1f), fe::CallFunc::create([dot] {
                                        dot->setTag(dot->getTag() % 10);
                                      })));
  // Starts 0.1 s late and lasts 0.4 s, so fading and shrinking end together at 0.5 s.
  dot->runAction(fe::Sequence::create(fe::DelayTime::create(0.1f), fe::FadeOut::create(0.4f)));
}
}  // namespace

// Rebuilds the back of the tub as a layer of the scene just below the pet layer, so the dog is
// drawn in front of it, and gathers the bubbles from back and front in tubBubbles. It then
// prepares the dog's upward drag and the brush.
void P002::tubStepInit() {
  foamTotal -= static_cast<int>(foamBody->getChildrenCount());
  fe::Node* back = bathtubLayer->getChildByName("bath_bac");
  bathFront = bathtubLayer->getChildByName<QMLayer>("bath_fro");
  if (!back) return;
  if (fe::Node* authored = back->getChildByName("bath")) authored->setVisible(false);

  QMLayerJson* scene = getSceneJson();
  bathLayer = QMLayer::create();
  bathLayer->setContentSize(fe::Size(20, 20));
  bathLayer->setName("bath");
  bathLayer->setPosition(
      scene->convertToNodeSpace(bathtubLayer->convertToWorldSpace(back->getPosition())));
  scene->addChild(bathLayer, petLayer->getLocalZOrder() - 1);
  // The new layer is no longer a child of the tub, so it has to follow it to move along with it.
  bathLayer->followNode(bathtubLayer, back->getPosition(), true, true);
  if (auto* tub = fe::Sprite::create("game/P002_wash/bathtub02.png")) {
    tub->setVisible(false);
    bathLayer->addChild(tub);
    scene->runActionDelay(0, [tub] { tub->setVisible(true); });
  }
  for (int i = 1; i <= kBackBubbles; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "bubble_%02d", i);
    auto* bubble = back->getChildByName<QMSprite>(name);
    if (!bubble) continue;
    // Taking the bubble from its parent may drop the last reference; this one keeps it alive until
    // the new parent has it.
    fe::RefPtr<QMSprite> hold(bubble);
    bubble->removeFromParent();
    bathLayer->addChild(bubble, 0, name);
    // Bubbles stay invisible at scale 0 until bathBubbleShowAll() lets them grow.
    bubble->setScale(0);
    bubble->saveCurrentPosition();
    tubBubbles.push_back(bubble);
  }

  brushArea = QMLayer::create();
  brushArea->setContentSize(fe::Size(100, 70));
  brushArea->setPosition(-12, 64);
  brush->addChild(brushArea);

  if (dog) {
    dog->noClickMoveEffect();
    dog->setOnTouchAble([](fe::Node*, QMTouchEvent*) { return true; });
    dog->setOnWillMoveTo(
        [this](fe::Node*, QMTouchEvent* e) { return dogDragUp(e, [this] { roleFiled(); }); });
  }
  prepareTool(brush);
  brush->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onBrushTouchAble(n, e); });
  brush->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onBrushWillMoveTo(n, e); });
  brush->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBrushTouchEnded(n, e); });

  if (bathFront) {
    // The bound leaves one child out of the count: 13 children lead to lookups from bubble_01 to
    // bubble_12. Names that aren't found are skipped.
    for (int i = 1; i < static_cast<int>(bathFront->getChildrenCount()); ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "bubble_%02d", i);
      auto* bubble = bathFront->getChildByName<QMSprite>(name);
      if (!bubble) continue;
      bubble->setScale(0);
      bubble->saveCurrentPosition();
      tubBubbles.push_back(bubble);
    }
  }
}

// Always returns false, so the dog itself never follows the finger. Once the drag has risen more
// than 100, the dog is disabled before the climb starts, which keeps further movement from
// starting it again.
bool P002::dogDragUp(QMTouchEvent* event, const std::function<void()>& climb) {
  if (event->offsetFromStartInParent.y > kDragUp && dog && dog->isEnabled()) {
    tipFingerFadeOut();
    dog->cancelThisTouch(event->touch);
    dog->setEnabled(false, true);
    climb();
  }
  return false;
}

// The dog rises for 1 s and sinks for 1 s, and the tub's timeline starts at the top, so it plays
// during the descent. Only when the dog is down does the body foam dissolve and the brush become
// usable.
void P002::roleFiled() {
  dog->playAnimation("aniBehold", true);
  dog->visibleShadow(false, 0);
  dog->runAction(fe::Sequence::create(
      fe::EaseSineOut::create(fe::MoveBy::create(1.0f, Vec2(0, kClimb))),
      fe::CallFunc::create([this] {
        playSound("common:pet01_happy");
        playTimeline("BathIn", false, [this] {
          // Saved after the timeline has brought the brush in, so the saved position is its place
          // beside the tub and not its starting point.
          playTimeline("brushIn", false, [this] { brush->saveCurrentPosition(); });
        });
      }),
      fe::EaseSineOut::create(fe::MoveBy::create(1.0f, Vec2(0, -kClimb))),
      fe::CallFunc::create([this] {
        bodyBubbleFadeOut();
        dog->visibleShadow(false, 0);
        dog->playAnimation("aniIdle", true);
        brush->setEnabled(true, true);
        playSound("P002:P002_tech09");
      })));
}

// Takes the body's dots off foamPlaced, leaving the head's for the brush: with 20 placed and 12
// shown on the body, 8 remain.
void P002::bodyBubbleFadeOut() {
  for (fe::Node* dot : foamBody->getChildren()) {
    if (dot->getTag() != kDotShown) continue;
    dissolveDot(dot);
    --foamPlaced;
  }
  bathBubbleShowAll();
}

// Two chains run side by side on each bubble, one for scale and one for opacity. The random times
// keep the bubbles from growing in step.
void P002::bathBubbleShowAll() {
  for (QMSprite* b : tubBubbles) {
    b->runAction(fe::Sequence::create(fe::ScaleTo::create(randomReal(0.1f, 0.2f), 0.7f),
                                      fe::ScaleTo::create(randomReal(0.3f, 0.6f), 1.0f)));
    b->runAction(fe::Sequence::create(fe::FadeTo::create(randomReal(0.2f, 0.4f), 150),
                                      fe::FadeTo::create(randomReal(0.2f, 0.4f), 255)));
  }
}

bool P002::onBrushTouchAble(fe::Node*, QMTouchEvent* event) {
  stopIdleHint();
  gelKit()->pickUpTool(brush, event, 1.15f);
  // With no foam left there is nothing to brush, so picking up the brush ends the step at once.
  if (foamPlaced != 0) return true;
  brush->cancelThisTouch(event->touch);
  stepEnd(6);
  return false;
}

// Dissolves the shown dots whose position lies in the brush area. Dots that are leaving or gone
// still count as touched for the sound, but not for foamPlaced.
bool P002::onBrushWillMoveTo(fe::Node*, QMTouchEvent*) {
  if (isStepEnded(6)) return true;
  // The brush area's origin on screen; its size stays as authored.
  const fe::Rect area = brushArea->getBoundingBox();
  const fe::Rect bristles(brush->convertToWorldSpace(area.origin), area.size);
  bool touching = false;
  for (fe::Node* dot : foamHead->getChildren()) {
    if (!bristles.containsPoint(foamHead->convertToWorldSpace(dot->getPosition()))) continue;
    touching = true;
    if (dot->getTag() != kDotShown) continue;
    dissolveDot(dot);
    if (--foamPlaced == 0) {
      // The last dot needs 0.5 s to vanish, so the step ends after 0.9 s. Picking up the brush
      // again in that time can end it earlier, hence the check inside.
      runActionDelay(0.9f, [this] {
        if (isStepEnded(6)) return;
        brush->cancelThisTouch(nullptr);
        stepEnd(6);
      });
    }
  }
  if (touching) playSound("P002:P002_brush", false, true);
  return true;
}

// The brush can't be grabbed on its way back; it is enabled again when the return is complete.
void P002::onBrushTouchEnded(fe::Node*, QMTouchEvent*) {
  brush->stopAllActions();
  brush->setEnabled(false, true);
  gelKit()->returnTool(brush, [this] { brush->setEnabled(true, true); });
  startIdleHint();
}

void P002::tubStepEnd() {
  stopSound("P002:P002_tech09");
  stopSound("P002:P002_tech08");
  // A return that is still under way would enable the leaving brush again.
  brush->stopAllActions();
  brush->setEnabled(false, true);
  brush->runAction(fe::Sequence::create(
      fe::EaseBackIn::create(fe::MoveTo::create(0.4f, kBrushExit)), fe::CallFunc::create([this] {
        brush->setVisible(false);
        stepDone = true;
      })));
  // The flag is cleared before polling starts and set again only when the brush has left the
  // screen.
  stepDone = false;
  schedulePoll();
  stopIdleHint();
}
