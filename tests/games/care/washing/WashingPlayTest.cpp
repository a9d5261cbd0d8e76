#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "games/care/washing/P002.h"
#include "home/dog/Role.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "support/CareSteps.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "support/SignedIn.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollItem.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

Vec2 world(Node* n) {
  return worldPosition(n);
}
using washing::grip;

struct Shape {
  const char* name;
  Size frame;
};
const Shape kShapes[] = {{"16x9", {1363, 768}}, {"4x3", {1024, 768}}, {"2x1", {1536, 768}}};

class Washing : public ::testing::Test {
 protected:
  // A fresh run: no game played yet, so the map neither shows stars nor suggests another.
  void SetUp() override { freshRun(); }

  // From the title over the map into the bathroom.
  P002* enterFromMap(GameDriver& game) { return enterFromTitle<P002>(game, kGameWashing); }

  void moveTo(GameDriver& game, Vec2& finger, Vec2 to, int moves = 4) {
    moveFinger(game, finger, to, moves);
  }

  // Waits quietly for the idle hint and answers where the finger first shows, in world space.
  Vec2 hintPoint(GameDriver& game, P002* w) {
    QMSkeletonAnimation* finger = w->tipFinger;
    game.waitUntil([&] { return finger->getOpacity() == 0; }, 1, "the finger gone");
    game.waitUntil([&] { return finger->getOpacity() > 0; }, 7, "the idle hint");
    return finger->getParent()->convertToWorldSpace(finger->getPosition());
  }

  void playThrough(const Shape& shape);
};

void Washing::playThrough(const Shape& shape) {
  GameOptions options;
  options.frame = shape.frame;
  GameDriver game(options);
  ASSERT_TRUE(game.isRunning());
  const int64_t goldBefore = MainGoldManager::getInstance()->readGoldNumber();
  P002* w = enterFromMap(game);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->dog, nullptr);
  const std::string shots = std::string("washing/") + shape.name + "_";

  // 1: ten fleas, the counter from 10 down to 0.
  ASSERT_TRUE(game.waitUntil([&] { return w->hitCountLabel && w->popupLayer->getScale() == 1; }, 20,
                             "the flea window"));
  EXPECT_EQ(w->hitCountLabel->getString(), "10");
  game.screenshot(shots + "1_fleas");
  int taps = 0;
  {
    QMSkeletonAnimation* first = nullptr;
    ASSERT_TRUE(game.waitUntil(
        [&] {
          for (Node* n : w->fleaClip->getChildren()) {
            auto* flea = dynamic_cast<QMSkeletonAnimation*>(n);
            if (flea && flea->getUserTag() == 0 && flea->getScale() == 1) first = flea;
          }
          return first != nullptr;
        },
        5, "a flea in reach"));
    RefPtr<QMSkeletonAnimation> caught(first);
    game.tap(world(first));
    ++taps;
    EXPECT_EQ(w->hitCountLabel->getString(), "9");
    const Vec2 at = caught->getPosition();
    game.step(12, false);
    EXPECT_EQ(caught->getPosition(), at) << "a caught flea stops on its path";
    game.stepSeconds(1, false);
    EXPECT_EQ(caught->getParent(), nullptr);
    int alive = 0;
    for (Node* n : w->fleaClip->getChildren())
      alive += dynamic_cast<QMSkeletonAnimation*>(n) != nullptr;
    EXPECT_EQ(alive, 6) << "the caught flea is replaced once";
  }
  ASSERT_TRUE(game.waitUntil(
      [&] {
        if (w->currentStep != 1) return true;
        QMSkeletonAnimation* flea = washing::fleaInReach(w);
        if (!flea) return false;
        game.tap(world(flea));
        ++taps;
        return w->currentStep != 1;
      },
      60, "ten fleas caught"));
  EXPECT_GE(taps, 10);

  // 2: the shower held over the dog for 3.2 s.
  ASSERT_TRUE(game.waitUntil([&] { return w->currentStep == 2 && w->shower->isEnabled(); }, 10,
                             "the shower"));
  EXPECT_EQ(w->fleaClip->getChildrenCount(), 0u) << "no flea crawls on in the closed window";
  game.screenshot(shots + "2_shower");
  EXPECT_LT(hintPoint(game, w).distance(grip(w->shower)), 1) << "the hint taps the shower";
  {
    Vec2 finger = grip(w->shower);
    game.touchDown(0, finger);
    game.step(8, false);
    const Vec2 over =
        w->dog->getParent()->convertToWorldSpace(w->dog->getPosition()) + Vec2(40, 540);
    moveTo(game, finger, finger + (over - world(w->shower)), 6);
    game.stepSeconds(1);
    EXPECT_TRUE(w->eyesClosed);
    EXPECT_GT(w->wetness[7], 0);
    game.screenshot(shots + "2_shower_wet");
    ASSERT_TRUE(game.waitUntil([&] { return w->currentStep == 3; }, 8, "the coat wet"));
    game.touchUp(0, finger);
  }

  // 3: gel 2 poured on the ball, then a tap on the ball.
  ASSERT_TRUE(game.waitUntil([&] { return !w->gelScroll->isScrollPaused(); }, 10, "the gel box"));
  game.step(10);
  game.screenshot(shots + "3_gel");
  {
    const Vec2 from = hintPoint(game, w);
    const Rect view = w->gelScroll->getBoundingBox();
    const Vec2 lo = w->gelScroll->getParent()->convertToWorldSpace(view.origin);
    EXPECT_TRUE(Rect(lo, view.size).containsPoint(from)) << "the hint starts on a gel";
    game.stepSeconds(2.5, false);
    const Vec2 to = world(w->tipFinger);
    EXPECT_LT(to.distance(world(w->bathBall)), 1) << "and strokes to the ball";
  }
  {
    Vec2 finger = washing::pullOut(game, w->gelScroll, 2);
    moveTo(game, finger, world(w->bathBall), 8);
    game.touchUp(0, finger);
    ASSERT_TRUE(game.waitUntil([&] { return w->isNextEnabled() && w->bathBall->isEnabled(); }, 6,
                               "the gel poured"));
    EXPECT_EQ(w->currentGel, 2);
    EXPECT_TRUE(game.waitUntil([&] { return w->bathBall->getChildByName("par") != nullptr; }, 1,
                               "the ball foaming in the gel's colour"));
    game.screenshot(shots + "3_gel_poured");
    if (shape.frame.width < 1536) {
      game.tap(grip(w->bathBall));
    } else {
      // On the wide screen the ball is dragged out instead: the step ends at once and the
      // ball, let go, goes to where it waits for the rubbing.
      Vec2 finger = grip(w->bathBall);
      game.touchDown(0, finger);
      game.step(8, false);
      moveTo(game, finger, finger + Vec2(-120, -60), 6);
      EXPECT_TRUE(w->isStepEnded(3));
      EXPECT_EQ(w->bathBall->getUserTag(), 1);
      game.stepSeconds(0.5, false);
      game.touchUp(0, finger);
    }
  }

  // 4: every foam dot rubbed on.
  ASSERT_TRUE(game.waitUntil(
      [&] { return w->currentStep == 4 && w->bathBall->getPosition() == Vec2(1000, 300); }, 10,
      "the ball ready"));
  game.step(30);
  game.screenshot(shots + "4_ball");
  EXPECT_LT(hintPoint(game, w).distance(grip(w->bathBall)), 1) << "the hint taps the ball";
  const auto shownDot = [](Node* dot) { return dot->getTag() != 0; };
  washing::rubDots(game, w->bathBall, Vec2(67.5f, 60.5f), w->foamHead, shownDot);
  // Lifted just before the step's delayed end, the ball flies home while it begins to leave:
  // the leaving ball must not be enabled again, or a grab would stop its exit for good.
  ASSERT_EQ(w->currentStep, 4);
  washing::rubDots(game, w->bathBall, Vec2(67.5f, 60.5f), w->foamBody, shownDot, 0.8);
  game.screenshot(shots + "4_foam");
  EXPECT_EQ(w->foamPlaced, w->foamTotal);
  game.stepSeconds(0.35, false);
  EXPECT_TRUE(w->isStepEnded(4));
  EXPECT_FALSE(w->bathBall->isEnabled()) << "the leaving ball cannot be grabbed";

  // 5: thirteen bubbles popped once they have arrived.
  ASSERT_TRUE(game.waitUntil(
      [&] {
        if (w->currentStep != 5 || w->bubbles.size() != 13) return false;
        for (QMSprite* b : w->bubbles)
          if (!b->isEnabled()) return false;
        return true;
      },
      12, "the bubbles up"));
  game.screenshot(shots + "5_bubbles");
  {
    const Vec2 at = hintPoint(game, w);
    float nearest = 1e9f;
    for (QMSprite* b : w->bubbles) nearest = std::min(nearest, at.distance(world(b)));
    EXPECT_LT(nearest, 12) << "the hint taps a bubble";
  }
  for (QMSprite* b : w->bubbles) game.tap(world(b));
  EXPECT_EQ(w->bubblesPopped, 13);

  // 6: into the tub and the head brushed clean.
  ASSERT_TRUE(game.waitUntil([&] { return w->currentStep == 6; }, 2, "the tub step"));
  game.step(20);
  game.screenshot(shots + "6_tub");
  {
    // Past the fifth quiet second the finger still strokes up the dog, not at the brush that
    // has not come in yet.
    game.stepSeconds(6.1, false);
    const Vec2 pet = world(w->petLayer);
    const Vec2 at = world(w->tipFinger);
    EXPECT_NEAR(at.x, pet.x, 1) << "the hint shows the climb";
    EXPECT_TRUE(at.y >= pet.y + 49 && at.y <= pet.y + 251) << at.y;
  }
  washing::liftDog(game, w);
  ASSERT_TRUE(game.waitUntil([&] { return w->brush->isEnabled(); }, 8, "the brush"));
  game.step(30);
  game.screenshot(shots + "6_brush");
  washing::rubDots(game, w->brush, Vec2(38, 99), w->foamHead,
                   [](Node* dot) { return dot->getTag() != 1; });
  // A touch on the brush before the last dot's delayed end ends the step at once; the delayed
  // end then does nothing, so step 7 is not skipped.
  ASSERT_TRUE(game.waitUntil([&] { return w->brush->isEnabled(); }, 0.5, "the brush back"));
  ASSERT_FALSE(w->isStepEnded(6));
  game.tap(grip(w->brush));
  EXPECT_TRUE(w->isStepEnded(6));
  game.stepSeconds(2.5, false);
  EXPECT_EQ(w->currentStep, 7);
  EXPECT_FALSE(w->isStepEnded(7));

  // 7: out of the tub and dried.
  ASSERT_TRUE(game.waitUntil([&] { return w->currentStep == 7; }, 4, "the blower step"));
  washing::liftDog(game, w);
  ASSERT_TRUE(game.waitUntil([&] { return w->drier->isEnabled(); }, 10, "the blower"));
  game.screenshot(shots + "7_blower");
  EXPECT_LT(hintPoint(game, w).distance(grip(w->drier)), 1) << "the hint taps the blower";
  {
    Vec2 finger = grip(w->drier);
    game.touchDown(0, finger);
    game.step(8, false);
    const Vec2 at = w->dog->getParent()->convertToWorldSpace(w->dog->getPosition()) + Vec2(250, 80);
    moveTo(game, finger, finger + (at - world(w->drier)), 6);
    game.stepSeconds(1);
    game.screenshot(shots + "7_drying");
    ASSERT_TRUE(game.waitUntil([&] { return w->currentStep == 8; }, 8, "the coat dry"));
    game.touchUp(0, finger);
  }

  // 8: perfume 3 held over each spot until all three hold it.
  ASSERT_TRUE(
      game.waitUntil([&] { return !w->perfumeScroll->isScrollPaused(); }, 10, "the perfume box"));
  game.step(10);
  game.screenshot(shots + "8_perfume");
  {
    const Vec2 from = hintPoint(game, w);
    const Rect view = w->perfumeScroll->getBoundingBox();
    const Vec2 lo = w->perfumeScroll->getParent()->convertToWorldSpace(view.origin);
    EXPECT_TRUE(Rect(lo, view.size).containsPoint(from)) << "the hint starts on a perfume";
    game.stepSeconds(2.5, false);
    QMLayer* first = w->targetAreas[0];
    const Size half = first->getContentSize() * 0.5f;
    EXPECT_LT(
        world(w->tipFinger).distance(first->convertToWorldSpace(Vec2(half.width, half.height))), 1)
        << "and strokes to the first spot";
  }
  {
    Vec2 finger = washing::pullOut(game, w->perfumeScroll, 3);
    game.step(4, false);
    for (int t = 0; t < 3; ++t) {
      for (int tries = 0; tries < 4 && w->targetPerfume[t] != 3; ++tries) {
        auto* carrier = dynamic_cast<Node*>(w->heldPerfume->getUserRef());
        ASSERT_NE(carrier, nullptr);
        auto* ska = carrier->getChildByName<QMSkeletonAnimation>("ska");
        const Vec2 nozzle = ska->getBoneWorldPosition("guadian");
        QMLayer* area = w->targetAreas[t];
        const Size half = area->getContentSize() * 0.5f;
        const Vec2 spot = area->convertToWorldSpace(Vec2(half.width, half.height));
        moveTo(game, finger, finger + (spot - nozzle), 4);
        game.waitUntil([&] { return w->targetPerfume[t] == 3; }, 4, "a spot scented");
      }
      if (t == 0) game.screenshot(shots + "8_spray");
    }
    game.touchUp(0, finger);
  }
  EXPECT_TRUE(w->finished);
  ASSERT_TRUE(game.waitUntil([&] { return w->isFinished(); }, 3, "the finish"));
  game.stepSeconds(3);
  game.screenshot(shots + "9_finished");
  EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), goldBefore) << "washing pays no gold";
  const auto& played = GameManager::getInstance()->getPlayedGameArray();
  ASSERT_EQ(played.size(), 1u) << "the finish records the game once";
  EXPECT_EQ(played.back().getIndex(), kGameWashing);
  EXPECT_EQ(played.back().getGoldNumber(), 0);
  EXPECT_TRUE(game.missingAssets().empty()) << game.missingAssets().front();
  // Every node, timeline, rig, particle and picture the scene asks for was there. (A slow
  // machine may make the loading screen's watchdog speak; that is not the bathroom's.)
  for (const std::string& line : game.warnings()) {
    if (line.find("wait async callback timeout") == std::string::npos) ADD_FAILURE() << line;
  }
}

TEST_F(Washing, EightStepsByTouchesAtThreeShapes) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    SetUp();
    playThrough(shape);
    if (HasFatalFailure()) return;
  }
}

// Back in the middle of the shower leads home to the map.
TEST_F(Washing, BackMidPlayLeadsToTheMap) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P002* w = enterFromMap(game);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(game.waitUntil([&] { return w->hitCountLabel != nullptr; }, 20, "the flea window"));
  ASSERT_NE(w->getBackBtn(), nullptr);
  const Rect r = w->getBackBtn()->getBoundingBox();
  game.tap(w->getBackBtn()->getParent()->convertToWorldSpace(Vec2(r.getMidX(), r.getMidY())));
  EXPECT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map again"));
  EXPECT_EQ(shown<P002>(), nullptr);
}

}  // namespace
}  // namespace fe::test
