#pragma once

// The gold games and the show played by touches, as the play-throughs and the whole-game
// journey share them: the race's timed jumps, the beach's gems, the river's stones and the
// show's three stages, each up to the way back to the map.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/nodes/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "games/action/digging/LayerMasking.h"
#include "games/action/digging/P006.h"
#include "games/action/digging/P006Prop.h"
#include "games/action/jumping/BzSchedule.h"
#include "games/action/jumping/P007.h"
#include "games/action/race/Collide.h"
#include "games/action/race/P005.h"
#include "games/action/race/PetNPC.h"
#include "games/action/show/P008.h"
#include "games/action/tally/Settlement.h"
#include "home/dog/Role.h"
#include "home/map/P032.h"
#include "support/CareSteps.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {

// After a gold game's tally, or the show's prize, the map comes back by itself; until it takes
// touches.
inline P032* waitForMap(GameDriver& game, double seconds = 60) {
  if (!waitShown(
          game, [] { return shown<P032>() != nullptr; }, seconds, "the map again"))
    return nullptr;
  P032* map = shown<P032>();
  return game.waitUntil([&] { return map->isMainTouchFlagSet(); }, 30, "the map ready") ? map
                                                                                        : nullptr;
}

namespace race {

// Where a child taps to jump: the open grass low in the middle, away from every button.
inline const Vec2 kTapPoint(681, 300);

inline float worldX(Node* node) {
  return worldPosition(node).x;
}

// Run-in and count-down: the race is on when the tap layer is there.
inline bool waitForGo(GameDriver& game, P005* race) {
  return waitShown(
      game, [race] { return race->getTapLayer() != nullptr; }, 20, "the start");
}

// The next obstacle of the player's lane that a jump should take: mud, barriers, and stars up
// in the air (low ones are caught running).
inline CollideBase* nextToJump(P005* race, const std::set<CollideBase*>& done) {
  PetMain* dog = race->getMainPet();
  const float dogX = worldX(dog);
  for (Node* child : race->getObstacleLayers()[2]->getChildren()) {
    auto* ob = dynamic_cast<CollideBase*>(child);
    if (!ob || done.count(ob)) continue;
    const bool wanted = ob->kind != CollideBase::kStar || ob->getPositionY() > 160;
    // A jump rises clear of the box about 0.15 s after the tap, whatever the speed.
    const float d = worldX(ob) - dogX;
    if (wanted && d > 100 + 0.04f * dog->speed && d < 100 + 0.15f * dog->speed) return ob;
  }
  return nullptr;
}

inline bool onGround(PetMain* dog) {
  const std::string a = dog->getPlayingAnimationName(0);
  return a == "aniRun" || a == "aniSlow";
}

// Steps the race until the player's dog crosses the line, jumping each obstacle just in time;
// a tap also lets a frozen teaching go on. `eachFrame` hears every frame of the race.
inline bool raceTimingTheJumps(GameDriver& game, P005* race,
                               const std::function<void(int)>& eachFrame = {}) {
  PetMain* dog = race->getMainPet();
  std::set<CollideBase*> jumped;
  game.tap(kTapPoint);  // the first tap, before anything is near: no teaching this race
  for (int frame = 0; frame < 60 * 160 && !dog->finished; ++frame) {
    CollideBase* ob = onGround(dog) ? nextToJump(race, jumped) : nullptr;
    if (ob || race->isTeaching()) {
      if (ob) jumped.insert(ob);
      game.tap(kTapPoint);
    } else {
      game.step(1, false);
    }
    if (eachFrame) eachFrame(frame);
  }
  return dog->finished;
}

// From the race's start to the map again, through the tally's count.
inline P032* finish(GameDriver& game, P005* race) {
  if (!waitForGo(game, race) || !raceTimingTheJumps(game, race)) return nullptr;
  return waitForMap(game);
}

}  // namespace race

namespace digging {

// Until the teaching mask waits for its tap.
inline bool maskReady(P006* beach) {
  LayerMasking* mask = beach->getMasking();
  return mask && mask->finger && mask->finger->isVisible() && mask->isClickAble();
}

// A tap on the front dune of the prop.
inline Vec2 duneOf(P006Prop* prop) {
  const Rect r = prop->getCorver1()->getContentRectInWorld();
  return Vec2(r.getMidX(), r.getMidY());
}

// The next gem not dug yet, other than the one being dug.
inline P006Prop* nextGem(P006* beach) {
  P006Prop* next = nullptr;
  for (P006Prop* prop : beach->getPropArray())
    if (prop->isGem() && !prop->getDig() && prop != beach->getTouchProp()) next = prop;
  return next;
}

// The tap on the teaching mask digs the first gem, then a tap on each other gem's dune; waits
// for the tally to bring the map back.
inline P032* finish(GameDriver& game, P006* beach) {
  if (!game.waitUntil([&] { return maskReady(beach); }, 20, "the teaching mask")) return nullptr;
  game.tap({beach->getSceneRect().getMinX() + 200, 600});
  for (int round = 0; round < 20 && !beach->getGameFinish(); ++round) {
    P006Prop* next = nextGem(beach);
    if (!next) break;
    if (!game.waitUntil([&] { return beach->isMainTouchEnable() && !beach->getTouchProp(); }, 15,
                        "the dog free"))
      return nullptr;
    game.tap(duneOf(next));
    game.step(2);
  }
  return waitForMap(game);
}

}  // namespace digging

namespace jumping {

inline bool canTap(P007* p) {
  return p->getJump().ready && !p->isInputLocked() && !p->isScrollingBack() &&
         p->getPet()->isVisible() && p->getPet()->getNumberOfRunningActions() == 0;
}

// Distance of the stick of step index i from its stone's landing point.
inline float stickDistance(P007* p, int i) {
  Node* stick = p->getStickByJumNum(i);
  Node* stone = p->getNormalStepByJumNum(i);
  if (!stick || !stone) return 1000;
  const Vec2 d = stick->getPosition() - P007::getNpcPosConvertPos(stone, stick);
  return std::sqrt(d.x * d.x + d.y * d.y);
}

inline WaterPipeInfo* pipeOf(P007* p, int i) {
  QMSkeletonAnimation* pipe = p->getWaterPipeAmnByJumNum(i);
  return pipe ? dynamic_cast<WaterPipeInfo*>(pipe->getUserObject()) : nullptr;
}

// Whether the pipe of step index i (if it has one) stays quiet for a while yet.
inline bool pipeQuiet(P007* p, int i) {
  if (p->getJumptStepType(i) != kStepPipe) return true;
  WaterPipeInfo* info = pipeOf(p, i);
  return !info || (info->state == 0 && info->clock <= info->startDelay - 0.6f);
}

// Whether the pipe of step index i sprays within a few frames.
inline bool pipeAboutToSpray(P007* p, int i) {
  if (p->getJumptStepType(i) != kStepPipe) return false;
  WaterPipeInfo* info = pipeOf(p, i);
  return info && info->state == 1 &&
         info->clock >= info->startDelay + info->extraDelay + info->rockTime - 0.1f;
}

// Whether the step ahead is safe to jump to now, and the one under the dog safe to leave. The
// stones of a row of pipes are only stepped on while every pipe of the row is quiet; a dog whose
// pipe is about to spray leaves even towards a stick, which may miss it, rather than be sprayed.
inline bool safeNow(P007* p) {
  const int here = p->getJump().idx();
  const int next = here + 1;
  const Step_Type kind = p->getJumptStepType(next);
  if (kind == kStepStick && stickDistance(p, next) < 400 && !pipeAboutToSpray(p, here))
    return false;
  if (kind == kStepPipe) {
    for (int i = next; p->getJumptStepType(i) == kStepPipe; ++i)
      if (!pipeQuiet(p, i)) return false;
  }
  return p->canReachNext();
}

inline void tapRiver(GameDriver& game) {
  game.tap(Vec2(680, 420));
}

// Waits until the dog may jump, then jumps when the way ahead is safe.
inline bool safeJump(GameDriver& game, P007* p) {
  if (!game.waitUntil([&] { return canTap(p) && safeNow(p); }, 60, "a safe moment to jump"))
    return false;
  const float before = p->getJump().index;
  tapRiver(game);
  return p->getJump().index != before || p->getJumptStepType(p->getJump().idx()) == kStepBelt;
}

// Jumps safely until the dog stands on step index `index`.
inline bool jumpTo(GameDriver& game, P007* p, int index) {
  for (int guard = 0; guard < 120 && p->getJump().idx() < index; ++guard) {
    const int falls = p->getFallCount();
    if (!safeJump(game, p)) return false;
    if (!game.waitUntil([&] { return p->isStanding() || p->getFallCount() > falls; }, 6,
                        "the landing"))
      return false;
  }
  if (p->getJump().idx() != index)
    ADD_FAILURE() << "stopped on step index " << p->getJump().idx() << " after "
                  << p->getFallCount() << " falls";
  return p->getJump().idx() == index;
}

// After a fall, waits for the dog to be back on its restart stone.
inline bool waitRestart(GameDriver& game, P007* p, int falls) {
  return game.waitUntil([&] { return p->getFallCount() >= falls && canTap(p) && p->isStanding(); },
                        15, "the dog back on its restart stone");
}

// Whichever course it is and wherever the dog stands: a safe jump from each stone, taps up the
// belt and a jump from its end area, the cannon fired at a strong aim (the slide carries the dog
// by itself), a fall taken again from the restart stone, until the map comes back after the
// tally.
inline P032* finish(GameDriver& game, P007* p) {
  if (!game.waitUntil([&] { return !p->isPaused(); }, 6, "the game started")) return nullptr;
  for (int guard = 0; guard < 200 && !p->isGameOver(); ++guard) {
    if (!stepUntil(
            game, [&] { return p->isGameOver() || canTap(p); }, 30) ||
        p->isGameOver())
      break;
    const int falls = p->getFallCount();
    const Step_Type here = p->getJumptStepType(p->getJump().idx());
    if (here == kStepBelt) {
      for (int i = 0; i < 80 && !p->isInEndArea() && p->getFallCount() == falls; ++i) {
        tapRiver(game);
        game.step(4);
      }
      if (p->isInEndArea()) tapRiver(game);
    } else if (here == kStepAfterEnd && p->config().overType == 8) {
      if (!stepUntil(
              game, [&] { return p->isAimRunning(); }, 8))
        continue;
      stepUntil(
          game,
          [&] {
            const float v = p->getAimBar()->getPercentage();
            return v > 74 && v < 90;
          },
          8);
      tapRiver(game);
    } else {
      if (!stepUntil(
              game, [&] { return canTap(p) && safeNow(p); }, 60))
        continue;
      tapRiver(game);
    }
    // The jump under way, or a fall, before the next move.
    stepUntil(
        game, [&] { return p->isGameOver() || p->getFallCount() > falls || !canTap(p); }, 1);
    stepUntil(
        game,
        [&] {
          return p->isGameOver() || p->getFallCount() > falls || p->isStanding() ||
                 p->getJumptStepType(p->getJump().idx()) == kStepBelt;
        },
        10);
  }
  if (!game.waitUntil([&] { return p->isGameOver(); }, 30, "the course finished")) return nullptr;
  return waitForMap(game);
}

}  // namespace jumping

namespace show {

// Walks the dog under frame n and strikes the pose it asks for (any, else `pose`).
inline bool photoAt(GameDriver& game, P008* show, int n, int pose = 2) {
  QMLayer* frame = show->getFrameLayer(n);
  const Vec2 at(worldPosition(frame->getChildByName("frame")).x, 330);
  game.tap(at);
  if (!stepUntil(
          game, [&] { return show->isPoseShown() || !show->isFrameActive(n); }, 7))
    return false;
  if (!show->isPoseShown()) return false;
  stepUntil(
      game, [&] { return show->getPoseLayer()->getNumberOfRunningActions() == 0; }, 1);
  const int asked = frame->getTag() > 0 ? frame->getTag() : pose;
  Node* button = show->getPoseLayer()->getChildByTag(asked);
  game.tap(worldPosition(button));
  return true;
}

// Photos under whichever frame is active until the clock runs out and the vote begins;
// `taken` runs after each photo's tap.
inline bool photosUntilTheVote(GameDriver& game, P008* show,
                               const std::function<void()>& taken = {}) {
  for (int tries = 0; show->getStage() == 1 && tries < 80; ++tries) {
    if (show->isDogBusy() || show->isPhotoInProgress()) {
      game.stepSeconds(0.2);
      continue;
    }
    const int n = show->isFrameActive(1) ? 1 : show->isFrameActive(2) ? 2 : 0;
    if (n == 0) {
      game.stepSeconds(0.3);
      continue;
    }
    photoAt(game, show, n);
    if (taken) taken();
    stepUntil(
        game, [&] { return !show->isDogBusy(); }, 5);
  }
  return game.waitUntil([&] { return show->getStage() == 2; }, 60, "the vote");
}

// A guess in each of the five heats: the left dog each time.
inline bool voteFiveHeats(GameDriver& game, P008* show) {
  for (int h = 1; h <= 5; ++h) {
    if (!game.waitUntil(
            [&] {
              return show->getStage() != 2 ||
                     (show->getLikeButton(1) && show->getLikeButton(1)->isEnabled());
            },
            10, "a heat"))
      return false;
    if (show->getStage() != 2) break;
    game.tap(worldPosition(show->getLikeButton(1)));
    game.stepSeconds(0.3);
  }
  return game.waitUntil([&] { return show->getStage() == 3; }, 10, "the judges");
}

// Waits for the podium's gift box and opens it with two taps (fewer when it was opened before);
// returns the popup's sure button.
inline QMSprite* openGift(GameDriver& game, P008* show) {
  const auto opened = [&] { return show->getSureButton() && show->getSureButton()->isEnabled(); };
  const auto box = [&]() -> QMSkeletonAnimation* {
    QMSkeletonAnimation* b = show->getRank() ? show->getGiftBox(show->getRank()) : nullptr;
    return b && b->isVisible() && b->isEnabled() ? b : nullptr;
  };
  if (!game.waitUntil([&] { return opened() || box(); }, 40, "the gift box")) {
    game.screenshot("show/no_gift_box");
    return nullptr;
  }
  // The first tap shakes the box, the second opens it.
  for (int taps = 0; taps < 4 && !opened(); ++taps) {
    if (QMSkeletonAnimation* b = box()) game.tap(worldPosition(b) + Vec2(0, 40));
    stepUntil(game, opened, 1.5);
  }
  if (!game.waitUntil(opened, 6, "the prize")) return nullptr;
  return show->getSureButton();
}

// From wherever the show is, taught or not, to the prize and the map again.
inline P032* finish(GameDriver& game, P008* show) {
  if (!show->isLeaving()) {
    if (!photosUntilTheVote(game, show) || !voteFiveHeats(game, show)) return nullptr;
    QMSprite* sure = openGift(game, show);
    if (!sure) return nullptr;
    if (!show->isLeaving()) game.tap(worldPosition(sure));
  }
  return waitForMap(game);
}

}  // namespace show
}  // namespace fe::test
