/*
 * Drives an AnimationState over a two-bone skeleton built from inline JSON and checks the
 * callbacks it sends and the pose it leaves on "head". The fixture's listener turns each callback
 * into a line of text in log, while step() alternates update and apply in fixed slices of time.
 * Tests compare the whole log where order matters and count single lines where only the number
 * does. The animations last one second with round end values, so an expected pose can be worked
 * out from the elapsed time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFixtures.h"

namespace fe {
namespace {

constexpr float kEps = 1e-3f;

// "loop" has its event on the very last moment, which tests the order of event and completion.
// "right" has no translate keys, so a mix from "left" shows what becomes of x. "once" overrides
// the default string of eye01, "3", with "1".
constexpr std::string_view kStateJson = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root"}],
  "events": {"takepho": {}, "eye01": {"string": "3"}},
  "animations": {
    "once": {"bones": {"head": {"rotate": [{"angle": 0}, {"time": 1, "angle": 90}]}},
             "events": [{"time": 0, "name": "eye01", "string": "1"}, {"time": 0.5, "name": "takepho"}]},
    "loop": {"bones": {"head": {"translate": [{"x": 0}, {"time": 1, "x": 100}]}},
             "events": [{"time": 1, "name": "takepho"}]},
    "left": {"bones": {"head": {"rotate": [{"angle": 90}, {"time": 1, "angle": 90}],
                                "translate": [{"x": 50}, {"time": 1, "x": 50}]}}},
    "right": {"bones": {"head": {"rotate": [{"angle": 0}, {"time": 1, "angle": 0}]}}}
  }
})";

const char* typeName(TrackEvent type) {
  switch (type) {
    case TrackEvent::Start:
      return "start";
    case TrackEvent::Interrupt:
      return "interrupt";
    case TrackEvent::End:
      return "end";
    case TrackEvent::Complete:
      return "complete";
    case TrackEvent::Dispose:
      return "dispose";
    case TrackEvent::Event:
      return "event";
  }
  return "?";
}

class SkeletonState : public testing::Test {
 protected:
  // Members are built in the order they are declared, so data must stay above skeleton and state,
  // which are both made from it.
  SkeletonState() : data(test::readSkeleton(kStateJson)), skeleton(data), state(data) {
    state.listener = [this](TrackEntry& entry, TrackEvent type, const SkeletonEvent* event,
                            int loops) {
      // Lines look like "once:event:eye01=1" or "loop:complete:2". The event takepho has no
      // string, so its line ends in "=".
      std::string line = entry.animation().name() + ":" + typeName(type);
      if (event) line += ":" + event->data->name + "=" + event->stringValue;
      if (type == TrackEvent::Complete) line += ":" + std::to_string(loops);
      log.push_back(line);
    };
  }

  // Steps the way a node does each frame.
  void step(float seconds, float dt = 0.25f) {
    // The small margin keeps rounding in t from adding a round. step(0.75f) runs three rounds; a
    // length that is no multiple of dt rounds up, so step(0.3f) would advance by 0.5.
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      state.update(dt);
      state.apply(skeleton);
    }
  }
  Bone& head() { return *skeleton.findBone("head"); }
  int count(const std::string& line) const {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }

  std::shared_ptr<SkeletonData> data;
  Skeleton skeleton;
  AnimationState state;
  std::vector<std::string> log;
};

TEST_F(SkeletonState, OneShotCompletesOnceAndHoldsItsLastPose) {
  state.setAnimation(0, "once", false);
  step(3);
  // Three seconds run far past the one-second animation. The exact list shows that nothing follows
  // the completion: the entry stays current, with no end or dispose.
  EXPECT_EQ(log, (std::vector<std::string>{"once:start", "once:event:eye01=1",
                                           "once:event:takepho=", "once:complete:1"}));
  EXPECT_NEAR(head().rotation, 90, kEps);
  EXPECT_TRUE(state.getCurrent(0)->isComplete());
}

TEST_F(SkeletonState, LoopCompletesOnceEachLoopAfterItsLastEvent) {
  state.setAnimation(0, "loop", true);
  step(3.5f);
  // Time 3.5 is three full loops and a half, so x stands at 50. The event at time 1 falls together
  // with the loop's end and must come before the completion.
  EXPECT_EQ(log, (std::vector<std::string>{"loop:start", "loop:event:takepho=", "loop:complete:1",
                                           "loop:event:takepho=", "loop:complete:2",
                                           "loop:event:takepho=", "loop:complete:3"}));
  EXPECT_NEAR(head().x, 50, kEps);
}

TEST_F(SkeletonState, EventsAtTimeZeroFireOnTheFirstUpdate) {
  state.setAnimation(0, "once", false);
  // A step of zero seconds still fires the key at time 0, but not the one at 0.5.
  state.update(0);
  state.apply(skeleton);
  EXPECT_EQ(log, (std::vector<std::string>{"once:start", "once:event:eye01=1"}));
}

TEST_F(SkeletonState, ReplacingFiresNoCompletion) {
  state.setAnimation(0, "once", false);
  // Half a second leaves "once" short of its end, so being replaced must bring interrupt, end and
  // dispose but no complete.
  step(0.5f);
  state.setAnimation(0, "loop", false);
  step(2);
  EXPECT_EQ(count("once:complete:1"), 0);
  EXPECT_EQ(count("once:interrupt"), 1);
  EXPECT_EQ(count("once:end"), 1);
  EXPECT_EQ(count("once:dispose"), 1);
  EXPECT_EQ(count("loop:complete:1"), 1);
}

TEST_F(SkeletonState, CompletionIsDroppedWhenAListenerReplacedTheAnimationFirst) {
  TrackEntry* loop = state.setAnimation(0, "loop", true);
  // The replacement happens inside a callback, while the completion for the same moment is still
  // to come. The fixture's own listener is called too, which is why the log holds the event's
  // line.
  loop->listener = [this](TrackEntry&, TrackEvent type, const SkeletonEvent*, int) {
    if (type == TrackEvent::Event) state.setAnimation(0, "right", true);
  };
  step(1.5f);
  EXPECT_EQ(count("loop:event:takepho="), 1);
  EXPECT_EQ(count("loop:complete:1"), 0);
  EXPECT_EQ(count("right:start"), 1);
  EXPECT_EQ(state.getCurrent(0)->animation().name(), "right");
}

TEST_F(SkeletonState, ListenersMayChainAnimationsByCompletion) {
  // The digging game chains its three parts this way.
  state.listener = [this, inner = state.listener](TrackEntry& e, TrackEvent type,
                                                  const SkeletonEvent* ev, int n) {
    // The capture copied the fixture's listener before the assignment replaced it, so the log goes
    // on filling. Logging first keeps each line ahead of those that the chained call causes.
    inner(e, type, ev, n);
    if (type != TrackEvent::Complete) return;
    if (e.animation().name() == "once")
      state.setAnimation(0, "left", false);
    else if (e.animation().name() == "left")
      state.clearTracks();
  };
  // Each part lasts one second, so three seconds cover "once", "left" and the clearing.
  state.setAnimation(0, "once", false);
  step(3);
  EXPECT_EQ(count("once:complete:1"), 1);
  EXPECT_EQ(count("left:start"), 1);
  EXPECT_EQ(count("left:complete:1"), 1);
  EXPECT_EQ(count("left:end"), 1);
  EXPECT_EQ(count("once:dispose"), 1);
  EXPECT_FALSE(state.getCurrent(0));
  // Clearing leaves the pose as it was.
  EXPECT_NEAR(head().rotation, 90, kEps);
  // Only "left" sets x here, so 50 also shows that the second animation was applied before the
  // tracks were cleared.
  EXPECT_NEAR(head().x, 50, kEps);
}

TEST_F(SkeletonState, QueuedAnimationStartsAtTheEndOfTheCurrentLoop) {
  state.setAnimation(0, "loop", true);
  step(0.25f);
  TrackEntry* queued = state.addAnimation(0, "once", false, 0);
  ASSERT_TRUE(queued);
  step(0.75f);  // the loop reaches its end
  EXPECT_EQ(state.getCurrent(0)->animation().name(), "loop");
  EXPECT_EQ(count("loop:complete:1"), 1);
  step(0.25f);
  ASSERT_EQ(state.getCurrent(0), queued);
  // The switch is due at 1 second and the clock stands at 1.25, so the queued entry starts with
  // the 0.25 left over instead of at zero.
  EXPECT_NEAR(queued->trackTime, 0.25f, kEps);
  EXPECT_EQ(count("loop:interrupt"), 1);

  // On an empty track it starts at once.
  TrackEntry* alone = state.addAnimation(1, "right", true, 0);
  EXPECT_EQ(state.getCurrent(1), alone);
}

TEST_F(SkeletonState, MixBlendsFromThePreviousPoseAndBackToSetupForWhatTheNewOneLeaves) {
  // The mix holds for this direction only; the last part of the test goes from "right" to "left"
  // and expects no blend.
  state.setMix("left", "right", 0.5f);
  state.setAnimation(0, "left", true);
  step(0.25f);
  EXPECT_NEAR(head().rotation, 90, kEps);
  state.setAnimation(0, "right", true);
  step(0.25f);
  // After 0.25 of the 0.5 seconds each side counts half: rotation goes from 90 towards 0 and gives
  // 45. "right" leaves x alone, so 50 falls back towards the setup value 0 and gives 25.
  EXPECT_NEAR(head().rotation, 45, kEps);
  EXPECT_NEAR(head().x, 25, kEps);
  step(0.25f);
  EXPECT_NEAR(head().rotation, 0, kEps);
  EXPECT_NEAR(head().x, 0, kEps);
  // The pose is fully mixed by now; one more round is run before the old entry must have ended and
  // been let go.
  step(0.25f);
  EXPECT_EQ(count("left:end"), 1);
  EXPECT_FALSE(state.getCurrent(0)->mixingFrom());

  // The other way has no mix: the switch is immediate.
  state.setAnimation(0, "left", true);
  step(0.25f);
  EXPECT_NEAR(head().rotation, 90, kEps);
}

TEST_F(SkeletonState, NegativeTimeScalePlaysBackwardsAndCompletesAtTheStart) {
  state.setAnimation(0, "once", false);
  step(0.75f);
  state.timeScale = -1;
  step(0.5f);
  // From 0.75 back by 0.5 leaves 0.25 seconds, and a quarter of 90 is 22.5. The next 0.5 would
  // pass the start, so the pose stops at 0 and the completion comes there.
  EXPECT_NEAR(head().rotation, 22.5f, kEps);
  EXPECT_EQ(count("once:complete:1"), 0);
  step(0.5f);
  EXPECT_NEAR(head().rotation, 0, kEps);
  EXPECT_EQ(count("once:complete:1"), 1);
  EXPECT_EQ(count("once:event:takepho="), 1);  // events fire forwards only

  // A reversed loop wraps round to its end.
  TrackEntry* loop = state.setAnimation(0, "loop", true);
  // The state runs forwards again and only the entry is reversed. From 0 it goes to -0.25, which
  // wraps to 0.75, so x is 75.
  state.timeScale = 1;
  loop->timeScale = -1;
  step(0.25f);
  EXPECT_NEAR(head().x, 75, kEps);
}

TEST_F(SkeletonState, UnknownAnimationChangesNothing) {
  TrackEntry* once = state.setAnimation(0, "once", false);
  EXPECT_FALSE(state.setAnimation(0, "nope", true));
  EXPECT_FALSE(state.addAnimation(0, "nope", true, 0));
  EXPECT_EQ(state.getCurrent(0), once);
  // The start is logged without any update, so setAnimation itself delivers it. No interrupt
  // follows, because the failed calls leave the track alone.
  EXPECT_EQ(log, (std::vector<std::string>{"once:start"}));
}

}  // namespace
}  // namespace fe
