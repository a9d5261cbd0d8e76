#pragma once

// The care games played by touches, step by step, as the play-throughs and the whole-game
// journey share them: the kitchen's foods, the bathroom's tools and the salon's seven steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/nodes/ClippingNode.h"
#include "games/care/feeding/P001.h"
#include "games/care/grooming/P003.h"
#include "games/care/washing/P002.h"
#include "home/dog/Role.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollItem.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {

// A node's position in the world.
inline Vec2 worldPosition(Node* node) {
  return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                           : node->getPosition();
}

// Steps until `done` holds or `seconds` have passed, without drawing; neither is a failure.
inline bool stepUntil(GameDriver& game, const std::function<bool()>& done, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) game.step(1, false);
  return done();
}

// A finger that is down goes to `to` in even moves, one update each.
inline void moveFinger(GameDriver& game, Vec2& finger, Vec2 to, int moves) {
  const Vec2 from = finger;
  moves = std::max(1, moves);
  for (int i = 1; i <= moves; ++i) {
    finger = from + (to - from) * (static_cast<float>(i) / moves);
    game.touchMove(0, finger);
    game.step(1, false);
  }
}

// The icon of item n (from 1) of a prop box's scroller.
inline QMSprite* boxIcon(QMScrollLayer* list, int n) {
  QMScrollItem* item = list ? list->getItem(n - 1) : nullptr;
  return item ? item->getContentNode()->getChildByName<QMSprite>("ico") : nullptr;
}

namespace feeding {

// Where the mouth lands on a food, as shares of the bitten part's half size: the centre first,
// then around it, so that each bite takes a fresh piece.
inline const Vec2 kBiteSpots[] = {
    {0, 0},          {-0.6f, -0.6f},  {0.6f, 0.6f},   {-0.6f, 0.6f},   {0.6f, -0.6f},
    {0, 0.7f},       {0, -0.7f},      {0.7f, 0},      {-0.7f, 0},      {-0.85f, -0.3f},
    {0.85f, 0.3f},   {0.3f, -0.85f},  {-0.3f, 0.85f}, {0.3f, 0.3f},    {-0.3f, -0.3f},
    {0.85f, -0.85f}, {-0.85f, 0.85f}, {0.85f, 0.85f}, {-0.85f, -0.85f}};

inline QMSprite* icon(P001* s, int n) {
  return boxIcon(s->getFoodScroll(), n);
}
inline QMSprite* part(P001* s, int n) {
  return P001::getFoodSpByFoodLay(s->getFoodLayer(n));
}

// Waits for the kitchen to be built and the box to open.
inline P001* waitForKitchen(GameDriver& game) {
  if (!waitShown(
          game, [] { return shown<P001>() != nullptr; }, 40, "the kitchen"))
    return nullptr;
  P001* s = shown<P001>();
  if (!game.waitUntil([s] { return s->hasArrived() && !s->getFoodScroll()->isScrollPaused(); }, 8,
                      "the dog in and the box open"))
    return nullptr;
  return s;
}

// Scrolls the box with vertical drags until item n shows whole.
inline bool bringIntoView(GameDriver& game, P001* s, int n) {
  QMScrollLayer* scroll = s->getFoodScroll();
  for (int tries = 0; tries < 10; ++tries) {
    const Rect r = scroll->getScrollRect();
    const Vec2 lo = scroll->getParent()->convertToWorldSpace(r.origin);
    const Rect view(lo, r.size);
    const Vec2 c = worldPosition(icon(s, n));
    const float below = view.getMinY() + 40 - c.y;  // > 0: the item is too low
    const float above = c.y - (view.getMaxY() - 40);
    if (below <= 0 && above <= 0) return true;
    const float by = below > 0 ? std::min(below + 40, 250.f) : -std::min(above + 40, 250.f);
    const Vec2 from(view.getMidX(), below > 0 ? view.getMinY() + 60 : view.getMaxY() - 60);
    game.drag(from, from + Vec2(0, by), 0.5);
    game.stepSeconds(1.2);
  }
  ADD_FAILURE() << "food " << n << " never came into view";
  return false;
}

// Presses food n, pulls it out of the box with a leftward move and leaves the finger down.
inline bool pullOut(GameDriver& game, P001* s, int n, Vec2& finger) {
  // While the finish is handed over, the foods wait.
  game.waitUntil([&] { return !s->isFinishing() && !s->isEatingLocked(); }, 6,
                 "the finish handed over");
  if (!bringIntoView(game, s, n)) return false;
  finger = worldPosition(icon(s, n));
  game.touchDown(0, finger);
  game.step(2, false);
  moveFinger(game, finger, finger + Vec2(-60, 0), 9);
  game.step(8, false);
  return s->getFoodScroll()->isScrollPaused() && s->getFoodLayer(n)->isVisible();
}

// Brings the bitten part of food n so that the mouth falls on `spot` of it.
inline void holdAt(GameDriver& game, P001* s, int n, Vec2& finger, Vec2 spot,
                   double seconds = 0.3) {
  QMSprite* p = part(s, n);
  const Size half = p->getContentSize() * 0.5f;
  const Vec2 want = s->getMouthPos() - Vec2(spot.x * half.width, spot.y * half.height);
  moveFinger(game, finger, finger + (want - worldPosition(p)), static_cast<int>(seconds * 60));
  game.step(3, false);
  moveFinger(game, finger, finger + (want - worldPosition(p)), 3);
}

// Holds food n at the mouth, a new spot for each bite, until it is eaten; the finger is lifted
// at the end. Answers the number of bites.
inline int eatUp(GameDriver& game, P001* s, int n, Vec2& finger) {
  int bites = 0;
  // One bite every 2.5 s at the earliest: the food moves on after each cut, before the next.
  game.waitUntil([&] { return s->isMouthReady(); }, 3, "the mouth ready");
  double start = -1;
  for (int k = 0; k < 40 && !s->isFoodFinishing(); ++k) {
    holdAt(game, s, n, finger, kBiteSpots[k % std::size(kBiteSpots)]);
    if (start >= 0)
      stepUntil(
          game, [&] { return game.gameSeconds() >= start + 2.6; }, 3);
    if (s->isMouthReady()) {
      if (!game.waitUntil([&] { return !s->isMouthReady(); }, 3, "a bite")) break;
      start = game.gameSeconds();
    } else {
      start = start >= 0 ? start + 2.5 : game.gameSeconds();
    }
    ++bites;
    stepUntil(
        game, [&] { return s->isFoodFinishing() || game.gameSeconds() > start + 0.8; }, 1);
  }
  game.touchUp(0, finger);
  game.step(2, false);
  return bites;
}

// Pulls food n out, feeds it whole to the dog and waits until it is back in the box.
inline bool feed(GameDriver& game, P001* s, int n) {
  Vec2 finger;
  if (!pullOut(game, s, n, finger)) {
    ADD_FAILURE() << "food " << n << " did not come out";
    game.touchUp(0, finger);
    return false;
  }
  const int bites = eatUp(game, s, n, finger);
  EXPECT_TRUE(s->isFoodFinishing()) << "food " << n << " after " << bites << " bites";
  EXPECT_GE(bites, 2) << "food " << n << " takes more than one bite";
  return game.waitUntil(
      [&] { return !s->getFoodScroll()->isScrollPaused() && !s->isFoodFinishing(); }, 2,
      "the food back in the box");
}

// Feeds foods until the bar is full and the scene has finished.
inline bool finish(GameDriver& game, P001* s) {
  for (int n = 1; n <= P001::kFoodCount && !s->isCompleted(); ++n) {
    if (!feed(game, s, n)) return false;
    stepUntil(
        game, [&] { return s->isCompleted(); }, 2.5);
  }
  return game.waitUntil([&] { return s->isFinished(); }, 4, "the kitchen finished");
}

}  // namespace feeding

namespace washing {

inline Vec2 grip(Node* tool) {
  return worldPosition(tool->getChildByName("adsorbent"));
}

// Drags the dog up by 150: into the tub or out of it.
inline void liftDog(GameDriver& game, P002* w) {
  Vec2 finger = w->dog->getBoneWorldPosition("st");
  game.touchDown(0, finger);
  game.step(2, false);
  moveFinger(game, finger, finger + Vec2(0, 150), 6);
  game.touchUp(0, finger);
  game.step(3, false);
}

// Rubs the tool's area over every dot of `foam` until `done(dot)` holds for each.
inline void rubDots(GameDriver& game, Node* tool, Vec2 areaCentre, Node* foam,
                    const std::function<bool(Node*)>& done, double holdBeforeLift = 0) {
  auto* widget = dynamic_cast<QMSprite*>(tool);
  game.waitUntil([&] { return widget->isEnabled() && widget->getNumberOfRunningActions() == 0; }, 2,
                 "the tool back in place");
  Vec2 finger = grip(tool);
  game.touchDown(0, finger);
  game.step(8, false);
  for (Node* dot : foam->getChildren()) {
    for (int tries = 0; tries < 6 && !done(dot); ++tries) {
      const Vec2 area = tool->convertToWorldSpace(areaCentre);
      moveFinger(game, finger, finger + (worldPosition(dot) - area), 3);
      game.step(2, false);
    }
  }
  game.stepSeconds(holdBeforeLift, false);
  game.touchUp(0, finger);
  game.step(3, false);
}

// Pulls item `n` of a box's scroller out to the left; the finger stays down.
inline Vec2 pullOut(GameDriver& game, QMScrollLayer* scroller, int n) {
  Vec2 finger = worldPosition(boxIcon(scroller, n));
  game.touchDown(0, finger);
  game.step(2, false);
  moveFinger(game, finger, finger + Vec2(-80, 0), 6);
  return finger;
}

// A flea that a tap catches now: shown whole, not caught and not running off; null when none is.
inline QMSkeletonAnimation* fleaInReach(P002* w) {
  for (Node* n : w->fleaClip->getChildren()) {
    auto* flea = dynamic_cast<QMSkeletonAnimation*>(n);
    if (flea && flea->isEnabled() && flea->getUserTag() == 0 && flea->getScale() >= 1) return flea;
  }
  return nullptr;
}

// Holds a tool over the dog, `offset` from its feet, until the step moves on to `next`.
inline bool holdOver(GameDriver& game, P002* w, QMSprite* tool, Vec2 offset, int next) {
  Vec2 finger = grip(tool);
  game.touchDown(0, finger);
  game.step(8, false);
  const Vec2 at = worldPosition(w->dog) + offset;
  moveFinger(game, finger, finger + (at - worldPosition(tool)), 6);
  const bool done = game.waitUntil([&] { return w->currentStep == next; }, 8, "the tool's step");
  game.touchUp(0, finger);
  return done;
}

// Plays the step the bathroom is on by touches; false when its tools were not ready for it.
// Each step can be taken up wherever play left it.
inline bool playStep(GameDriver& game, P002* w) {
  const int step = w->currentStep;
  const auto ready = [&](const std::function<bool()>& done, double seconds) {
    return stepUntil(
               game, [&] { return w->currentStep != step || done(); }, seconds) &&
           w->currentStep == step;
  };
  switch (step) {
    case 1:  // every flea in reach is tapped until the step moves on
      if (!ready([&] { return w->hitCountLabel && w->popupLayer->getScale() == 1; }, 20))
        return false;
      stepUntil(
          game,
          [&] {
            if (w->currentStep != 1) return true;
            QMSkeletonAnimation* flea = fleaInReach(w);
            if (!flea) return false;
            game.tap(worldPosition(flea));
            return w->currentStep != 1;
          },
          60);
      return true;
    case 2:  // the shower over the dog
      if (!ready([&] { return w->shower->isEnabled(); }, 10)) return false;
      return holdOver(game, w, w->shower, Vec2(40, 540), 3);
    case 3: {  // a gel poured on the ball, then a tap on the ball
      if (!ready([&] { return !w->gelScroll->isScrollPaused(); }, 10)) return false;
      game.step(10);
      Vec2 finger = pullOut(game, w->gelScroll, 2);
      moveFinger(game, finger, worldPosition(w->bathBall), 8);
      game.touchUp(0, finger);
      if (!ready([&] { return w->isNextEnabled() && w->bathBall->isEnabled(); }, 6)) return false;
      game.tap(grip(w->bathBall));
      return true;
    }
    case 4: {  // every foam dot rubbed on
      if (!ready(
              [&] { return w->bathBall->isEnabled() && !w->bathBall->getNumberOfRunningActions(); },
              10))
        return false;
      game.step(30);
      const auto shownDot = [](Node* dot) { return dot->getTag() != 0; };
      rubDots(game, w->bathBall, Vec2(67.5f, 60.5f), w->foamHead, shownDot);
      rubDots(game, w->bathBall, Vec2(67.5f, 60.5f), w->foamBody, shownDot);
      return true;
    }
    case 5:  // the bubbles popped once they have arrived
      if (!ready(
              [&] {
                if (w->bubbles.empty()) return false;
                for (QMSprite* b : w->bubbles)
                  if (!b->isEnabled() && b->isVisible()) return false;
                return true;
              },
              12))
        return false;
      for (QMSprite* b : w->bubbles) game.tap(worldPosition(b));
      return true;
    case 6:  // into the tub and the head brushed clean
      game.step(20);
      if (!w->brush->isEnabled()) liftDog(game, w);
      if (!ready([&] { return w->brush->isEnabled(); }, 8)) return false;
      game.step(30);
      rubDots(game, w->brush, Vec2(38, 99), w->foamHead,
              [](Node* dot) { return dot->getTag() != 1; });
      return true;
    case 7:  // out of the tub and dried
      if (!w->drier->isEnabled()) liftDog(game, w);
      if (!ready([&] { return w->drier->isEnabled(); }, 10)) return false;
      return holdOver(game, w, w->drier, Vec2(250, 80), 8);
    case 8: {  // a perfume held over each spot until all three hold it
      if (!ready([&] { return !w->perfumeScroll->isScrollPaused(); }, 10)) return false;
      game.step(10);
      Vec2 finger = pullOut(game, w->perfumeScroll, 3);
      game.step(4, false);
      for (int t = 0; t < 3; ++t) {
        for (int tries = 0; tries < 4 && w->targetPerfume[t] != 3; ++tries) {
          auto* carrier =
              dynamic_cast<Node*>(w->heldPerfume ? w->heldPerfume->getUserRef() : nullptr);
          if (!carrier) break;
          auto* ska = carrier->getChildByName<QMSkeletonAnimation>("ska");
          const Vec2 nozzle = ska->getBoneWorldPosition("guadian");
          QMLayer* area = w->targetAreas[t];
          const Size half = area->getContentSize() * 0.5f;
          const Vec2 spot = area->convertToWorldSpace(Vec2(half.width, half.height));
          moveFinger(game, finger, finger + (spot - nozzle), 4);
          stepUntil(
              game, [&] { return w->targetPerfume[t] == 3; }, 4);
        }
      }
      game.touchUp(0, finger);
      return true;
    }
    default:
      game.stepSeconds(0.5);
      return true;
  }
}

// The steps by touches, from wherever the bathroom is to the perfume, until it has finished.
inline bool finish(GameDriver& game, P002* w) {
  for (int tries = 0; tries < 24 && !w->isFinished() && !w->finished; ++tries) {
    const int step = w->currentStep;
    playStep(game, w);
    // The step's exit plays before the next one begins.
    stepUntil(
        game, [&] { return w->currentStep != step || w->finished; }, 4);
  }
  return game.waitUntil([&] { return w->isFinished(); }, 4, "the bathroom finished");
}

}  // namespace washing

namespace grooming {

// Drags the comb's teeth over each tuft and off it until all of them are smooth.
inline void combAllTufts(GameDriver& game, P003* s) {
  QMSprite* comb = s->getComb();
  Node* teeth = comb->getChildByName("collision");
  for (int round = 0; round < 40 && s->currentStep == 1 && s->getTuftState(0); ++round) {
    QMSkeletonAnimation* tuft = nullptr;
    int index = -1;
    for (QMSkeletonAnimation* t : s->getTufts()) {
      const int i = static_cast<int>(t->getUserTag());
      if (!s->getTuftState(i)->done && !s->getTuftState(i)->playing) {
        tuft = t;
        index = i;
        break;
      }
    }
    if (!tuft) {
      game.step(3);
      continue;
    }
    Vec2 finger = boxCentre(comb);
    game.touchDown(0, finger);
    game.step(10);
    // Where the teeth's box stands from the finger, as the comb judges it.
    Rect box = teeth->getBoundingBox();
    const Vec2 teethCentre =
        comb->convertToWorldSpace(box.origin) + Vec2(box.size.width / 2, box.size.height / 2);
    const Vec2 grip = teethCentre - finger;
    const Vec2 target = worldPosition(tuft) - grip;
    for (int k = 1; k <= 12; ++k) {
      game.touchMove(0, finger + (target - finger) * (k / 12.0f));
      game.step(1);
    }
    for (int k = 0; k < 4; ++k) {
      game.touchMove(0, target + Vec2(k % 2 ? 3.0f : -3.0f, 0));
      game.step(1);
    }
    game.touchMove(0, target + Vec2(0, 220));
    game.step(1);
    game.touchUp(0, target + Vec2(0, 220));
    game.step(2);
    const int strokes = s->getTuftState(index) ? s->getTuftState(index)->strokes : 3;
    game.waitUntil(
        [&] {
          return !s->getTuftState(index) || s->getTuftState(index)->strokes > strokes ||
                 !s->getTuftState(index)->playing;
        },
        3, "a stroke");
    game.step(15);
  }
}

// Zigzags the tool's tip over a square of `half` around `world`, finger offset by `tip`.
inline void paintOver(GameDriver& game, Vec2 world, float half, Vec2 tip, float step,
                      const std::function<bool()>& done) {
  for (float y = -half; y <= half && !done(); y += step) {
    const bool back = static_cast<int>((y + half) / step) % 2 == 1;
    for (float x = -half; x <= half && !done(); x += step) {
      game.touchMove(0, world + Vec2(back ? -x : x, y) - tip);
      game.step(1);
    }
  }
}

// Turns the colour disk a sector on with a finger on its rim.
inline void turnDisk(GameDriver& game, P003* s) {
  const Vec2 hub = worldPosition(s->getTray());
  game.touchDown(0, hub + Vec2(0, 90));
  for (int k = 1; k <= 10; ++k) {
    const float a = 3.14159f / 2 - k * 0.12f;
    game.touchMove(0, hub + Vec2(90 * std::cos(a), 90 * std::sin(a)));
    game.step(1);
  }
  game.touchUp(0, hub + Vec2(90 * std::cos(0.37f), 90 * std::sin(0.37f)));
  game.stepSeconds(0.4);
}

// Paints the hair with the colour brush.
inline void paintHair(GameDriver& game, P003* s) {
  QMLayer* brush = s->getColorBrushLayer();
  const Vec2 grip = boxCentre(brush);
  game.touchDown(0, grip);
  game.step(10);
  const Vec2 tip = worldPosition(brush->getChildByName("collision")) -
                   worldPosition(brush->getChildByName("adsorbent"));
  paintOver(game, s->getRole()->getBoneWorldPosition("hair") + Vec2(0, 60), 160, tip, 24,
            [] { return false; });
  game.touchUp(0, grip);
  game.stepSeconds(0.3);
}

// Paints both eyelashes in, a few tries at most.
inline void paintLashes(GameDriver& game, P003* s) {
  QMSprite* lashBrush = s->getEyelashBrush();
  Role* dog = s->getRole();
  for (int attempt = 0; attempt < 3 && s->currentStep == 4; ++attempt) {
    const Vec2 g = boxCentre(lashBrush);
    game.touchDown(0, g);
    game.step(10);
    game.touchMove(0, g + Vec2(-50, 0));
    game.step(2);
    const Vec2 t = worldPosition(lashBrush->getChildByName("collision")) -
                   worldPosition(lashBrush->getChildByName("adsorbent"));
    for (const char* eye : {"eyeballl", "eyeballr", "eyeballl"}) {
      paintOver(game, dog->getSlotWorldPosition(eye), 70, t, 16,
                [&] { return s->isEyelashDone() || s->currentStep != 4; });
    }
    game.touchUp(0, g);
    game.stepSeconds(0.5);
  }
}

// Plays the step the salon is on by touches, and Next where the step asks for it; false when
// its tools were not ready. Each step can be taken up wherever play left it.
inline bool playStep(GameDriver& game, P003* s) {
  const int step = s->currentStep;
  const auto ready = [&](const std::function<bool()>& done, double seconds) {
    return stepUntil(
               game, [&] { return s->currentStep != step || done(); }, seconds) &&
           s->currentStep == step;
  };
  const auto next = [&] {
    if (!ready([&] { return s->isNextEnabled(); }, 8)) return false;
    game.stepSeconds(0.6);
    game.tap(boxCentre(s->getNextBtn()));
    return true;
  };
  const auto tapIn = [&](QMScrollLayer* list, int n) {
    if (!list || !ready([&] { return !list->isScrollPaused(); }, 6)) return false;
    game.stepSeconds(0.3);
    game.tap(boxCentre(boxIcon(list, n)));
    stepUntil(
        game, [&] { return !list->isScrollPaused(); }, 4);
    return true;
  };
  switch (step) {
    case 1:
      if (!ready([&] { return s->getComb()->isEnabled(); }, 10)) return false;
      combAllTufts(game, s);
      return true;
    case 2:
      if (!ready([&] { return s->getHairStyleScroll() != nullptr; }, 6)) return false;
      return tapIn(s->getHairStyleScroll(), 3) && next();
    case 3:
      if (!ready([&] { return s->getColorBrushLayer()->isEnabled(); }, 8)) return false;
      turnDisk(game, s);
      paintHair(game, s);
      return next();
    case 4:
      if (!ready([&] { return s->getEyelashBrush()->isEnabled(); }, 6)) return false;
      paintLashes(game, s);
      return true;
    case 5:
      return tapIn(s->getFaceDrawScroll(), 1) && next();
    case 6:
      return tapIn(s->getCoolEyesScroll(), 3) && tapIn(s->getCoolEyesScroll(), 2) && next();
    case 7:
      return tapIn(s->getDecorationScroll(), 2);
    default:
      game.stepSeconds(0.5);
      return true;
  }
}

// The steps by touches, from wherever the salon is (comb, style 3, a colour, the eyelashes, a
// sticker, two eyes and a decoration), until it has finished.
inline bool finish(GameDriver& game, P003* s) {
  for (int tries = 0; tries < 21 && !s->isFinished(); ++tries) {
    const int step = s->currentStep;
    playStep(game, s);
    stepUntil(
        game, [&] { return s->currentStep != step || s->isFinished(); }, 6);
  }
  return game.waitUntil([&] { return s->isFinished(); }, 4, "the salon finished");
}

}  // namespace grooming
}  // namespace fe::test
