/*
 * Checks in which update the parts of composite actions run, using a log of callbacks. An action
 * built with mark is run on the fixture's node, step or runToEnd advances the update counter
 * together with the engine, and each callback appends its name and the current count, such as
 * "b@31". Updates have to go through these two helpers, because calling ticks directly would leave
 * the counter behind. A part that ends t seconds after the start shows up in update 60t + 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"

namespace fe {
namespace {

// Records in which update each callback ran.
class Composite : public Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    node = addNode();
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // Counted before the tick, so that a callback run by the tick reads the number of its own
      // update.
      ++update;
      ticks(1);
    }
  }
  // Reads node after each step, so it must not be used when an action may destroy the node.
  int runToEnd(int limit = 10000) {
    int n = 0;
    while (node->getNumberOfRunningActions() > 0 && n < limit) {
      step();
      ++n;
    }
    return n;
  }
  CallFunc* mark(const std::string& name) {
    // The name is copied because the callback outlives this call, while update is read through
    // this when the callback fires.
    return CallFunc::create([this, name] { log.push_back(name + "@" + std::to_string(update)); });
  }

  Node* node = nullptr;
  int update = 0;  // the update being run, counting from 1 after runAction
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// A wait that takes the next of its durations each time it starts, as a random wait does.
class ChangingDelay : public DelayTime {
 public:
  // The list must not be empty: its first entry is read here, and startWithTarget divides by its
  // size. That entry is also the one the first start picks, so the duration known beforehand
  // matches the first round.
  static ChangingDelay* create(std::vector<float> durations) {
    return createWith<ChangingDelay>([&](ChangingDelay& d) {
      d.durations_ = std::move(durations);
      return d.initWithDuration(d.durations_[0]);
    });
  }
  // The copy gets the whole list and begins again at its first entry, wherever this one has got
  // to.
  ChangingDelay* clone() const override { return create(durations_); }
  void startWithTarget(Node* target) override {
    DelayTime::startWithTarget(target);
    duration_ = durations_[next_++ % durations_.size()];
  }

 private:
  std::vector<float> durations_;
  size_t next_ = 0;
};

// The second move starts in update 31, where the first one ends, and takes 15 more steps, hence
// 46. Were each step to wait for the next update, the total would grow with the number of steps.
TEST_F(Composite, SequenceStepsStartInTheUpdateWherePreviousOnesEnd) {
  node->runAction(Sequence::create(mark("a"), MoveTo::create(0.5f, Vec2(50, 0)), mark("b"),
                                   mark("c"), MoveBy::create(0.25f, Vec2(0, 10)), mark("d")));
  EXPECT_EQ(runToEnd(), 46);  // 0.75 s: updates 1 (time 0) to 46
  EXPECT_EQ(log, (Log{"a@1", "b@31", "c@31", "d@46"}));
  EXPECT_EQ(node->getPosition(), Vec2(50, 10));
}

TEST_F(Composite, ACallbackAtTheEndSeesTheFinishedStepInTheSameUpdate) {
  Vec2 seen;
  node->runAction(Sequence::create(MoveTo::create(0.1f, Vec2(8, 9)),
                                   CallFunc::create([&] { seen = node->getPosition(); }),
                                   mark("end")));
  runToEnd();
  EXPECT_EQ(seen, Vec2(8, 9));
  EXPECT_EQ(log, Log{"end@7"});
}

TEST_F(Composite, InstantAndZeroLengthSequencesRunWholeInTheNextUpdate) {
  node->runAction(
      Sequence::create(mark("a"), DelayTime::create(0), mark("b"), Sequence::create(mark("c"))));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(runToEnd(), 1);
  EXPECT_EQ(log, (Log{"a@1", "b@1", "c@1"}));
}

TEST_F(Composite, RepeatRunsRoundsBackToBackAndRereadsTheDurationEachRound) {
  node->runAction(Repeat::create(
      Sequence::create(ChangingDelay::create({0.1f, 0.2f, 0.05f}), mark("tick")), 3));
  runToEnd();
  // Rounds end at 0.1, 0.3 and 0.35 s: updates 7, 19 and 22.
  EXPECT_EQ(log, (Log{"tick@7", "tick@19", "tick@22"}));

  log.clear();
  // Starts the count again so that the numbers refer to the new runAction.
  update = 0;
  node->runAction(Repeat::create(mark("now"), 3));
  runToEnd();
  // A counted repeat may run all its zero-length rounds in one update because their number is
  // limited.
  EXPECT_EQ(log, (Log{"now@1", "now@1", "now@1"}));
}

// Rounds without length never use up any time, so running them back to back would never leave the
// update. One round an update avoids that.
TEST_F(Composite, RepeatForeverRunsZeroLengthRoundsOnceAnUpdate) {
  node->runAction(RepeatForever::create(mark("r")));
  step(3);
  EXPECT_EQ(log, (Log{"r@1", "r@2", "r@3"}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Composite, RepeatForeverRereadsAndMayEndASequence) {
  node->runAction(Sequence::create(
      MoveBy::create(0.1f, Vec2(10, 0)), mark("in"),
      RepeatForever::create(Sequence::create(ChangingDelay::create({0.05f, 0.1f}), mark("r")))));
  // The next round would end at 0.55 s, in update 34, so 30 steps show exactly five.
  step(30);
  // In at 0.1 s (update 7); then rounds of 0.05 and 0.1 s: 0.15, 0.25, 0.3, 0.4, 0.45.
  EXPECT_EQ(log, (Log{"in@7", "r@10", "r@16", "r@19", "r@25", "r@28"}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(node->getPositionX(), 10);
}

// The spawn lasts as long as its longest child, 0.5 s or 31 updates. Children that finish earlier
// must neither run again nor lose their end value meanwhile.
TEST_F(Composite, SpawnRunsTogetherAndCallsInstantChildrenOnce) {
  node->runAction(Spawn::create(MoveTo::create(0.5f, Vec2(10, 0)), mark("now"),
                                Sequence::create(DelayTime::create(0.2f), mark("later")),
                                FadeOut::create(0.1f)));
  EXPECT_EQ(runToEnd(), 31);
  EXPECT_EQ(log, (Log{"now@1", "later@13"}));
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

// The back curve passes 1 before the action is over and then returns, so the sequence is driven
// beyond its end and back again. The last callback must still wait for update 25, which is 0.4 s,
// and must not fire twice.
TEST_F(Composite, AnEasedSequenceCallsItsCallbacksOnce) {
  node->runAction(EaseBackOut::create(Sequence::create(
      MoveTo::create(0.2f, Vec2(30, 0)), mark("mid"), MoveTo::create(0.2f, Vec2()), mark("end"))));
  runToEnd();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "end@25");
  EXPECT_EQ(node->getPosition(), Vec2());
}

TEST_F(Composite, TargetedActionDrivesItsOwnNodeAndKeepsItAlive) {
  WeakRef<Node> other;
  {
    Node* o = addNode();
    other = o;
    node->runAction(TargetedAction::create(
        o, Sequence::create(RotateTo::create(0.1f, 15),
                            RepeatForever::create(Sequence::create(RotateTo::create(0.2f, -15),
                                                                   RotateTo::create(0.2f, 15))))));
    // Out of the scene, the node is held only by the action once the pool has drained.
    o->removeFromParent();
  }
  // The first turn ends in update 7 and the next one 0.2 s or 12 updates later, at -15.
  step(7 + 12);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->getRotation(), -15.0f);
  EXPECT_EQ(node->getRotation(), 0.0f);
  node->stopAllActions();
  step(2);
  EXPECT_FALSE(other);
}

TEST_F(Composite, ACallbackMayStopRemoveOrRestartItsNode) {
  // Removing the node from inside: the node lives on until the callback returns, and the rest of
  // the sequence does not run.
  WeakRef<Node> weak = node;
  node->runAction(Sequence::create(CallFunc::create([&] {
                                     node->removeFromParent();
                                     EXPECT_TRUE(weak);
                                     log.push_back("still here: " +
                                                   std::to_string(weak->getPosition().x));
                                   }),
                                   mark("after")));
  // Uses step and not runToEnd, because node points to a destroyed object afterwards.
  step(2);
  EXPECT_EQ(log, Log{"still here: 0.000000"});
  EXPECT_FALSE(weak);

  // Stopping all and starting anew from inside: only the new action runs on.
  node = addNode();
  log.clear();
  node->runAction(Sequence::create(CallFuncN::create([&](Node* n) {
                                     n->stopAllActions();
                                     n->runAction(Sequence::create(mark("new"), mark("new2")));
                                   }),
                                   mark("old")));
  step(3);
  // The counter was not reset: it stands at 2 before and at 5 after these steps. The callback runs
  // in update 3, and the action it starts gets its first update in 4, which is update - 1.
  EXPECT_EQ(log, (Log{"new@" + std::to_string(update - 1), "new2@" + std::to_string(update - 1)}));
}

}  // namespace
}  // namespace fe
