/*
 * Runs actions on nodes of a headless scene and checks the nodes after a counted number of
 * updates. The Stage fixture starts the scene, addNode or Gauge supplies a target, runAction
 * attaches the action, and ticks or ticksUntilIdle moves time on. The counts rest on 60 updates a
 * second with an action's first update at time 0, so an action of d seconds ends in update 60d +
 * 1. Changing the frame step would shift nearly all the numbers here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/sprite/Sprite.h"

namespace fe {
namespace {

using Actions = Stage;

// A node that shows a percentage, as a progress timer does.
class Gauge : public Node, public ProgressTarget {
 public:
  static Gauge* create() { return createDefault<Gauge>(); }
  float getPercentage() const override { return percent; }
  void setPercentage(float p) override { percent = p; }
  float percent = 0;
};

TEST_F(Actions, EveryActionEndsExactlyOnItsTargetEasedOrNot) {
  struct Case {
    std::string name;
    // A factory and not an action, so that each of the nine runs of a case gets a new one with no
    // state left from the run before.
    std::function<ActionInterval*()> make;
    std::function<void(Node*)> expect;
  };
  // Floats cannot hold these fractions exactly, so a position built up by adding deltas would
  // easily miss them.
  const Vec2 odd(100.3f, -7.7f);
  const std::vector<Case> cases = {
      {"move to", [&] { return MoveTo::create(0.35f, odd); },
       [&](Node* n) { EXPECT_EQ(n->getPosition(), odd); }},
      {"move by", [] { return MoveBy::create(0.35f, Vec2(0.2f, 0.1f)); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.1f, 0.3f) + Vec2(0.2f, 0.1f)); }},
      {"jump to", [&] { return JumpTo::create(0.4f, odd, 33.3f, 3); },
       [&](Node* n) { EXPECT_EQ(n->getPosition(), odd); }},
      {"bezier to",
       [&] {
         return BezierTo::create(0.3f, {{7, 300}, {-50, 10.1f}, odd});
       },
       [&](Node* n) { EXPECT_EQ(n->getPosition(), odd); }},
      {"scale to", [] { return ScaleTo::create(0.3f, 0.7f, 0.3f); },
       [](Node* n) {
         EXPECT_EQ(n->getScaleX(), 0.7f);
         EXPECT_EQ(n->getScaleY(), 0.3f);
       }},
      {"scale by", [] { return ScaleBy::create(0.3f, 1.1f); },
       [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.3f * 1.1f); }},
      {"rotate to", [] { return RotateTo::create(0.3f, 350); },
       [](Node* n) { EXPECT_EQ(n->getRotation(), 350.0f); }},
      {"rotate by", [] { return RotateBy::create(0.3f, 33.3f); },
       [](Node* n) { EXPECT_EQ(n->getRotation(), 12.5f + 33.3f); }},
      {"fade to", [] { return FadeTo::create(0.3f, 77); },
       [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
      {"fade in", [] { return FadeIn::create(0.3f); },
       [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
      {"fade out", [] { return FadeOut::create(0.3f); },
       [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"progress to", [] { return ProgressTo::create(0.3f, 33.3f); },
       [](Node* n) { EXPECT_EQ(static_cast<Gauge*>(n)->percent, 33.3f); }},
      {"sequence",
       [&] { return Sequence::create(MoveTo::create(0.2f, odd), FadeTo::create(0.1f, 9)); },
       [&](Node* n) {
         EXPECT_EQ(n->getPosition(), odd);
         EXPECT_EQ(n->getOpacity(), 9);
       }},
      {"spawn", [&] { return Spawn::create(MoveTo::create(0.2f, odd), ScaleTo::create(0.13f, 2)); },
       [&](Node* n) {
         EXPECT_EQ(n->getPosition(), odd);
         EXPECT_EQ(n->getScaleX(), 2.0f);
       }},
      {"repeat", [] { return Repeat::create(RotateBy::create(0.1f, 0.1f), 3); },
       [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 12.8f); }},
  };
  // BackOut and ElasticOut go past 1 on the way and come back, so the end value is not simply the
  // furthest one reached.
  const std::vector<Easing> easings = {
      Easing(TweenType::Linear),     Easing(TweenType::SineOut),   Easing(TweenType::BackOut),
      Easing(TweenType::ElasticOut), Easing(TweenType::BounceOut), Easing(TweenType::RateInOut, 1),
      Easing(TweenType::ExpoIn),     Easing(TweenType::CircInOut),
  };
  for (const Case& c : cases) {
    // Here -1 means the action runs without easing. The cast keeps the comparison signed: against
    // a size_t, -1 would become a huge number and the loop would not run at all.
    for (int eased = -1; eased < static_cast<int>(easings.size()); ++eased) {
      SCOPED_TRACE(c.name + " easing " + std::to_string(eased));
      // A Gauge serves every case because the check for "progress to" casts its node to one.
      Gauge* n = Gauge::create();
      scene->addChild(n);
      // The "by" cases count from these start values: rotate by ends on 12.5 + 33.3, and repeat on
      // 12.5 + 3 * 0.1 = 12.8.
      n->setPosition(0.1f, 0.3f);
      n->setScale(0.3f);
      n->setRotation(12.5f);
      n->setOpacity(100);
      n->percent = 80;
      ActionInterval* a = c.make();
      n->runAction(eased < 0 ? a : ActionEase::create(a, easings[eased]));
      // The longest case takes 0.4 s, or 25 updates, so the limit of 200 only matters for an
      // action that fails to end.
      ticksUntilIdle(n, 200);
      c.expect(n);
    }
  }
}

TEST_F(Actions, RunningChangesNothingUntilTheNextUpdateWhichIsAtTimeZero) {
  Node* n = addNode();
  n->setPosition(10, 10);
  n->runAction(MoveTo::create(0.5f, Vec2(40, 10)));
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(n->getPosition(), Vec2(10, 10));
  ticks(1);
  EXPECT_EQ(n->getPosition(), Vec2(10, 10));
  // These 15 updates bring the time to 15/60 = 0.25 s, half of the move: 10 + 30 / 2 = 25.
  ticks(15);
  EXPECT_NEAR(n->getPositionX(), 25, 1e-3);
  // 0.5 s: the end is the 31st update, counting the one at time 0.
  EXPECT_EQ(ticksUntilIdle(n), 15);
  EXPECT_EQ(n->getPosition(), Vec2(40, 10));
}

// Both actions have a duration of 0, so their progress cannot come from dividing by it; the first
// update has to give the end value and finish them.
TEST_F(Actions, ZeroLengthActionsCompleteOnTheNextUpdate) {
  Node* n = addNode();
  n->runAction(MoveTo::create(0, Vec2(5, 6)));
  n->runAction(FadeTo::create(0, 7));
  EXPECT_EQ(n->getPosition(), Vec2());
  ticks(1);
  EXPECT_EQ(n->getPosition(), Vec2(5, 6));
  EXPECT_EQ(n->getOpacity(), 7);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Each action has to add its own change to the position it finds instead of writing an absolute
// one, or the last to run would wipe out the others and the nudge. The sums are x = 100 + 0 + 10 =
// 110 and y = 0 + 50 + 0 + 7 = 57.
TEST_F(Actions, MovesStackWithOtherMovesAndWithCode) {
  Node* n = addNode();
  n->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
  n->runAction(JumpBy::create(0.5f, Vec2(0, 50), 20, 2));
  n->runAction(BezierBy::create(0.5f, {{0, 30}, {10, 30}, Vec2(10, 0)}));
  ticks(10);
  n->setPosition(n->getPosition() + Vec2(0, 7));  // code nudges it meanwhile
  ticksUntilIdle(n);
  EXPECT_FLOAT_EQ(n->getPositionX(), 110);
  EXPECT_FLOAT_EQ(n->getPositionY(), 57);

  // A move-to keeps an offset that code gave it on the way.
  Node* m = addNode();
  m->runAction(MoveTo::create(0.5f, Vec2(100, 0)));
  ticks(10);
  // The move itself stays at y = 0, so the 10 set here is the whole offset and must still be there
  // at the end.
  m->setPositionY(10);
  ticksUntilIdle(m);
  EXPECT_EQ(m->getPosition(), Vec2(100, 10));
}

TEST_F(Actions, JumpsAndCurvesFollowTheirShape) {
  Node* n = addNode();
  n->runAction(JumpBy::create(1, Vec2(60, 0), 40, 2));
  ticks(16);  // a quarter: top of the first hop
  EXPECT_NEAR(n->getPositionX(), 15, 1e-3);
  EXPECT_NEAR(n->getPositionY(), 40, 1e-3);
  ticks(15);  // half: between hops, on the ground
  EXPECT_NEAR(n->getPositionY(), 0, 1e-3);

  Node* b = addNode();
  b->runAction(BezierTo::create(1, {{0, 100}, {100, 100}, Vec2(100, 0)}));
  // Halfway, a cubic curve weighs its points 1/8, 3/8, 3/8 and 1/8. That gives x = 37.5 + 12.5 =
  // 50 and y = 37.5 + 37.5 = 75.
  ticks(31);
  EXPECT_NEAR(b->getPositionX(), 50, 1e-3);
  EXPECT_NEAR(b->getPositionY(), 75, 1e-3);
}

// Twice the distance from start to halfway is the whole turn made. For 0 to 1080 that is 720, one
// turn less than asked, and for 720 to 0 it is nothing.
TEST_F(Actions, RotateToShortensByAtMostOneTurnAndEndsOnTheGivenAngle) {
  struct Case {
    float from, to, halfway;
  };
  const Case cases[] = {
      {0, 350, -5},    // back by 10
      {0, 1080, 360},  // two turns of spin remain
      {350, 10, 360},  // forward by 20 through 360
      {-90, 90, 0},    // half a turn stays as it is
      {720, 0, 720},   // already there, as seen
      {10, -190, 90},  // -200 is shortened to +160
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    Node* n = addNode();
    n->setRotation(c.from);
    n->runAction(RotateTo::create(1, c.to));
    ticks(31);
    EXPECT_NEAR(n->getRotation(), c.halfway, 1e-3);
    ticksUntilIdle(n);
    // The turn made and the final value can differ by whole turns: from 0 to 350 the node turns
    // back to -10, yet must end up reading 350.
    EXPECT_EQ(n->getRotation(), c.to);
  }
}

TEST_F(Actions, FadeInStartsFromTheCurrentOpacity) {
  Node* n = addNode();
  n->setOpacity(100);
  n->runAction(FadeIn::create(1));
  ticks(31);
  // Half of the remaining 155 on top of 100 is 177.5, and the tolerance of 1 accepts it rounded
  // either way.
  EXPECT_NEAR(n->getOpacity(), 177, 1);
  ticksUntilIdle(n);
  EXPECT_EQ(n->getOpacity(), 255);
}

TEST_F(Actions, InstantActionsChangeTheNodeOnTheNextUpdate) {
  Node* n = addNode();
  n->runAction(Hide::create());
  n->runAction(Place::create(Vec2(3, 4)));
  ticks(1);
  EXPECT_FALSE(n->isVisible());
  EXPECT_EQ(n->getPosition(), Vec2(3, 4));
  n->runAction(Show::create());
  ticks(1);
  EXPECT_TRUE(n->isVisible());

  WeakRef<Node> weak = addNode();
  weak->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
  // Six updates reach only 5/60 s, just short of the delay; the seventh is the one at 0.1 s.
  ticks(6);
  EXPECT_TRUE(weak);
  ticks(2);  // removed at 0.1 s, released at the end of that frame
  EXPECT_FALSE(weak);
}

TEST_F(Actions, AnActionCanBeRunAgainAndTagsMayBeNegative) {
  Node* n = addNode();
  // The RefPtr keeps the action alive between the runs, as the node lets go of it once it has
  // finished. The second run must start from where the node stands, so 10 becomes 20.
  RefPtr<Action> move = MoveBy::create(0.1f, Vec2(10, 0));
  n->runAction(move);
  ticksUntilIdle(n);
  n->runAction(move);
  ticksUntilIdle(n);
  EXPECT_EQ(n->getPosition(), Vec2(20, 0));

  // This action does not end by itself, so the plain pointer stays good until it is stopped by
  // tag.
  Action* tagged = n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  tagged->setTag(-7);
  EXPECT_EQ(n->getActionByTag(-7), tagged);
  n->stopActionByTag(-7);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// The forward run leaves the node at x = 30 + 5 + 5 = 40 and y = -20 + 5 + 0 = -15, and the
// reverse has to bring it back to the start. FadeOut turns into a fade in, which is why the
// opacity returns to 255.
TEST_F(Actions, ReverseUndoesAndCloneRunsApart) {
  RefPtr<Sequence> there =
      Sequence::create(MoveBy::create(0.2f, Vec2(30, -20)), ScaleBy::create(0.1f, 2),
                       RotateBy::create(0.1f, 45), JumpBy::create(0.2f, Vec2(5, 5), 10, 1),
                       BezierBy::create(0.2f, {{1, 9}, {4, 9}, Vec2(5, 0)}), FadeOut::create(0.1f));
  Node* n = addNode();
  n->runAction(there);
  ticksUntilIdle(n);
  EXPECT_EQ(n->getOpacity(), 0);
  n->runAction(there->reverse());
  ticksUntilIdle(n);
  EXPECT_NEAR(n->getPositionX(), 0, 1e-4);
  EXPECT_NEAR(n->getPositionY(), 0, 1e-4);
  EXPECT_FLOAT_EQ(n->getScale(), 1);
  EXPECT_FLOAT_EQ(n->getRotation(), 0);
  EXPECT_EQ(n->getOpacity(), 255);

  // Actions that go to a point have no reverse; a sequence holding one has none either.
  EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2()), DelayTime::create(1))->reverse(), nullptr);

  Node* a = addNode();
  Node* b = addNode();
  a->runAction(there);
  // The clone needs progress of its own, since the original is already running on the other node.
  // Both advance in the same updates, so waiting for one is enough for both.
  b->runAction(there->clone());
  ticksUntilIdle(a);
  EXPECT_EQ(a->getPosition(), b->getPosition());
}

TEST_F(Actions, ProgressActionsDriveAProgressNodeAndIgnoreOthers) {
  Gauge* g = Gauge::create();
  scene->addChild(g);
  g->runAction(ProgressFromTo::create(1, 20, 60));
  ticks(31);
  EXPECT_NEAR(g->percent, 40, 1e-3);
  ticksUntilIdle(g);
  EXPECT_EQ(g->percent, 60);
  Node* plain = addNode();
  plain->runAction(ProgressTo::create(0.1f, 50));
  // The action has nothing to change on a plain node but still takes its time: 6 steps of 1/60 s
  // plus the update at time 0. A sequence around it would therefore keep its timing.
  EXPECT_EQ(ticksUntilIdle(plain), 7);
  // The engine's own progress node is one.
  ProgressTimer* bar = ProgressTimer::create(Sprite::create());
  // Stops the test here if no timer was made, as the lines below use the pointer.
  ASSERT_NE(bar, nullptr);
  scene->addChild(bar);
  bar->runAction(ProgressTo::create(0.5f, 75));
  ticksUntilIdle(bar);
  EXPECT_EQ(bar->getPercentage(), 75);
}

}  // namespace
}  // namespace fe
