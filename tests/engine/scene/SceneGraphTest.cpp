/*
 * Steps the engine by hand to check how actions, timers, scene changes, touches and node
 * transforms behave. Most tests queue some work, run a set number of updates of 1/60 s with ticks,
 * and compare what the callbacks recorded with the expected order. The tick counts are part of the
 * checks, because much of the behaviour is about the exact update in which something happens.
 * Callbacks write into local variables of the test, so they must not be called after it ends. The
 * view test stands apart: it makes its own view and runs no updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Stage.h"
#include "engine/actions/Action.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"
#include "engine/view/GLView.h"

namespace fe {
namespace {

// The shared stage, with the game's design size.
class SceneGraph : public Stage {
 protected:
  // The base set-up goes first, because the next statement needs the director to have a view
  // already.
  void SetUp() override {
    Stage::SetUp();
    Director::instance()->getOpenGLView()->setDesignResolutionSize(1363, 768,
                                                                   ResolutionPolicy::NoBorder);
  }
};

// Records each step's normalised time.
class Probe : public ActionInterval {
 public:
  // The log is set before initWithDuration, whose result tells createWith whether the action is
  // usable.
  static Probe* create(float d, std::vector<float>* log) {
    return createWith<Probe>([&](Probe& p) {
      p.log_ = log;
      return p.initWithDuration(d);
    });
  }
  Probe* clone() const override { return create(duration_, log_); }
  void update(float t) override { log_->push_back(t); }

 private:
  // Borrowed from the test and not freed here, so it must outlive the action. A clone writes into
  // the same vector.
  std::vector<float>* log_ = nullptr;
};

// An action of 0.05 s spans three steps but gets four updates, because the first one reports 0
// without moving on.
TEST_F(SceneGraph, ActionRunsFromTheNextUpdateAndEndsExactlyOnOne) {
  std::vector<float> log;
  Node* n = Node::create();
  scene->addChild(n);
  n->runAction(Probe::create(0.05f, &log));
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);  // counts as running at once
  EXPECT_TRUE(log.empty());
  // One tick more than the action needs, so an extra step after its end would show up in the
  // count.
  ticks(5);
  ASSERT_EQ(log.size(), 4u);  // 0, 1/3, 2/3, 1
  EXPECT_EQ(log.front(), 0.0f);
  // Compared exactly: summed float steps may miss the duration by a hair, yet the last update has
  // to report 1 so that moves end on their target.
  EXPECT_EQ(log.back(), 1.0f);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Off stage, time does not run for a node: its action and timer are kept, but neither advances
// until the node is in the running scene.
TEST_F(SceneGraph, ActionsAndTimersWaitWhileTheNodeIsOffStage) {
  std::vector<float> log;
  int fired = 0;
  // A counted reference is needed because the node has no parent at first and again after its
  // removal; a raw pointer would not keep it alive through the ticks.
  RefPtr<Node> n = Node::create();
  n->runAction(Probe::create(0.1f, &log));
  n->scheduleOnce([&](float) { ++fired; }, 0, "once");
  ticks(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(fired, 0);
  scene->addChild(n);
  ticks(2);
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(fired, 1);
  // Removed without clean-up, they survive and carry on when it is back.
  n->removeFromParentAndCleanup(false);
  size_t steps = log.size();
  ticks(3);
  EXPECT_EQ(log.size(), steps);
  scene->addChild(n);
  // The action is six steps long and has had two ticks on stage, so ten more take it past its end.
  ticks(10);
  EXPECT_EQ(log.back(), 1.0f);
}

TEST_F(SceneGraph, TimersFireRepeatPlusOneTimesWithTimeSinceLastFire) {
  std::vector<float> calls;
  Node* n = Node::create();
  scene->addChild(n);
  // The arguments are interval, repeats, delay and key. The first call comes after the 1 s delay,
  // near update 60, and the two repeats follow near updates 90 and 120.
  n->schedule([&](float dt) { calls.push_back(dt); }, 0.5f, 2, 1.0f, "t");
  // The last 60 ticks leave room for a fourth call, which must not come.
  ticks(60 + 30 + 30 + 60);
  ASSERT_EQ(calls.size(), 3u);
  // The first call is given the whole delay as its dt, the later ones just the interval. The
  // tolerance allows for rounding in the summed steps.
  EXPECT_NEAR(calls[0], 1.0f, 1e-4);
  EXPECT_NEAR(calls[1], 0.5f, 1e-4);
  // A timer that has used up its repeats takes itself off the node.
  EXPECT_FALSE(n->isScheduled("t"));
}

// A delay of zero means the next frame and not the current one, wherever in the frame the timer is
// set. The test tries it between frames, in a touch handler and in another timer.
TEST_F(SceneGraph, AZeroDelayTimerFiresOnTheNextFrameWhereverItIsScheduled) {
  Node* n = Node::create();
  scene->addChild(n);
  uint64_t firedAt = 0, scheduledAt = 0;
  // Notes the frame in which the timer is set, so the three cases can share one check. A firedAt
  // of 0 stands for not fired yet.
  auto arm = [&] {
    scheduledAt = Director::instance()->getTotalFrames();
    n->scheduleOnce([&](float) { firedAt = Director::instance()->getTotalFrames(); }, 0, "next");
  };
  // From between frames (a host answer) it fires in the coming frame ...
  arm();
  ticks(1);
  EXPECT_EQ(firedAt, scheduledAt + 1);
  // ... from a touch handler, in the frame after the touch ...
  firedAt = 0;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch*, Event*) {
    arm();
    return false;
  };
  n->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
  Director::instance()->getOpenGLView()->queueTouch(EventTouch::Code::Began, 1, Vec2(1, 1));
  // The touch is handled and the timer set within this update, yet the timer must not fire in it.
  ticks(1);
  EXPECT_EQ(firedAt, 0u);
  ticks(1);
  EXPECT_EQ(firedAt, scheduledAt + 1);
  n->getEventDispatcher()->removeEventListener(l);
  // ... and from inside another timer, in the next frame too.
  firedAt = 0;
  n->scheduleOnce([&](float) { arm(); }, 0, "arm");
  // The outer timer fires in the first tick and the inner one in the second; the third is spare.
  ticks(3);
  EXPECT_EQ(firedAt, scheduledAt + 1);
}

// Node b is added to the scene after a but scheduled before it, so the expected order shows that
// scheduling decides between equal delays.
TEST_F(SceneGraph, EqualDelaysFireInOrderOfSchedulingAndCallbacksMayUnscheduleOthers) {
  std::vector<std::string> order;
  Node* a = Node::create();
  Node* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  b->scheduleOnce(
      [&](float) {
        order.push_back("b");
        // This timer is due in the same update and just has not had its turn, so the scheduler has
        // to notice the removal while it works through the timers that are due.
        a->unschedule("a2");
      },
      0.5f, "b");
  a->scheduleOnce([&](float) { order.push_back("a"); }, 0.5f, "a");
  a->scheduleOnce([&](float) { order.push_back("a2"); }, 0.5f, "a2");
  // Half a second is 30 steps; the extra tick covers rounding in the summed time.
  ticks(31);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST_F(SceneGraph, ACallbackMayRemoveItsOwnNode) {
  WeakRef<Node> weak;
  {
    Node* n = Node::create();
    weak = n;
    scene->addChild(n);
    // The removal drops the scene's hold on the node while the node's own callback is still
    // running, so the scheduler has to keep both alive until the callback returns.
    n->schedule([n](float) { n->removeFromParent(); }, "bye");
  }
  ticks(2);
  // An empty weak reference means the node was really destroyed and not just taken out of the
  // scene.
  EXPECT_FALSE(weak);
}

TEST_F(SceneGraph, AnUpdateThatReplacesItselfFinishesAndTheNewOneRunsFromTheNextUpdate) {
  Scheduler* scheduler = Director::instance()->getScheduler();
  std::vector<std::string> log;
  // Just the address is used, as the key under which the scheduler knows the update.
  int target = 0;
  // The captured name is long enough to live on the heap: reading it after the replacement
  // finds it gone if the running callback was destroyed under it.
  const std::string first = "the first update, with a name too long for small storage";
  scheduler->scheduleUpdate(
      [&, first](float) {
        // Scheduling under the same target replaces the running callback. The new one must not run
        // in this update: three ticks give one entry from the first and two from the second.
        scheduler->scheduleUpdate([&](float) { log.push_back("second"); }, &target, 0, false);
        log.push_back(first);
      },
      &target, 0, false);
  ticks(3);
  // The callback writes into a local log, so it has to be gone before the test returns.
  scheduler->unscheduleUpdate(&target);
  EXPECT_EQ(log, (std::vector<std::string>{first, "second", "second"}));
}

TEST_F(SceneGraph, ReplaceSceneCallsEachHookOnceInOrder) {
  std::vector<std::string> log;
  // Each hook writes its entry before calling the base class, so the log holds the order in which
  // the hooks were entered.
  struct Hooked : Scene {
    std::vector<std::string>* log;
    std::string name;
    void onEnter() override {
      log->push_back(name + ":enter");
      Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
      log->push_back(name + ":finished");
      Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
      log->push_back(name + ":began");
      Scene::onExitTransitionDidStart();
    }
    void onExit() override {
      log->push_back(name + ":exit");
      Scene::onExit();
    }
  };
  auto make = [&](const char* name) {
    return createWith<Hooked>([&](Hooked& h) {
      // Set before init, since the hooks write through this pointer as soon as the scene is
      // entered.
      h.log = &log;
      h.name = name;
      return h.init();
    });
  };
  Director* d = Director::instance();
  d->replaceScene(make("a"));
  ticks(1);
  log.clear();
  d->replaceScene(TransitionFade::create(0.5f, make("b")));
  ticks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b:enter", "a:began"}));
  // The fade takes 30 updates, so 40 see it through. The old scene leaves before the new one is
  // told that the transition has finished.
  ticks(40);
  EXPECT_EQ(log, (std::vector<std::string>{"b:enter", "a:began", "a:exit", "b:finished"}));
  // Scene b is running by itself now, and the transition has left no child nodes in it.
  EXPECT_EQ(d->getRunningScene()->getChildrenCount(), 0u);
  // Replacing during a transition finishes it first.
  log.clear();
  d->replaceScene(TransitionFade::create(0.5f, make("c")));
  ticks(3);
  d->replaceScene(make("d"));
  ticks(1);
  // Three ticks into its fade, c is brought to its end first: b exits and c is told it has
  // finished. Only then does d enter and c leave, in the same order of hooks as with a fade.
  EXPECT_EQ(log, (std::vector<std::string>{"c:enter", "b:began", "b:exit", "c:finished", "d:enter",
                                           "c:began", "c:exit", "d:finished"}));
  d->replaceScene(Scene::create());  // the hooks write into `log`, which ends with this test
  ticks(1);
}

// Claiming and swallowing are separate. Returning true from the press brings the later events of
// that finger; setSwallowTouches keeps the touch from lower listeners, but only if the press was
// claimed.
TEST_F(SceneGraph, TouchesGoTopmostFirstAndOnlyAClaimingListenerSwallows) {
  std::vector<std::string> log;
  auto listen = [&](Node* node, const char* name, bool claim, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [&log, name, claim](Touch*, Event*) {
      log.push_back(std::string(name) + ":began");
      return claim;
    };
    l->onTouchEnded = [&log, name](Touch*, Event*) { log.push_back(std::string(name) + ":ended"); };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  };
  Node* back = Node::create();
  Node* front = Node::create();
  Node* hidden = Node::create();
  scene->addChild(back, 1);
  scene->addChild(front, 2);
  front->addChild(hidden);
  hidden->setVisible(false);
  listen(back, "back", true, true);
  listen(front, "front", false, true);  // refuses, so cannot swallow
  listen(hidden, "hidden", true, false);
  GLView* view = Director::instance()->getOpenGLView();
  view->queueTouch(EventTouch::Code::Began, 1, Vec2(10, 10));
  view->queueTouch(EventTouch::Code::Ended, 1, Vec2(10, 10));
  ticks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden:began", "front:began", "back:began"}));
  ticks(1);
  EXPECT_EQ(log.size(), 3u);  // the release waits three updates after the press
  ticks(2);
  // The front listener refused the press and so hears nothing of the release. The hidden one
  // claimed without swallowing, which let the press go on to the listeners below.
  EXPECT_EQ(log, (std::vector<std::string>{"hidden:began", "front:began", "back:began",
                                           "hidden:ended", "back:ended"}));
}

TEST(View, NoBorderShowsTheMiddleOfTheDesignAtFourToThree) {
  RefPtr<GLView> view = HeadlessView::create(Size(1024, 768));
  // The larger of 1024/1363 and 768/768 is used as the scale, which is 1. So 1024 of the 1363
  // points are visible and (1363 - 1024) / 2 = 169.5 are cut off on either side.
  view->setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
  EXPECT_FLOAT_EQ(view->getVisibleOrigin().x, 169.5f);
  EXPECT_FLOAT_EQ(view->getVisibleSize().width, 1024.0f);
  // Window y runs down from the top, so 768 is the bottom edge and becomes y 0 in points.
  Vec2 p = view->windowToPoints(Vec2(0, 768));
  EXPECT_FLOAT_EQ(p.x, 169.5f);
  EXPECT_FLOAT_EQ(p.y, 0.0f);
  // A window twice as wide keeps the picture centred, and touches follow.
  view->setWindowSize(Size(2048, 768));
  // The picture stays 1024 wide in a window of 2048, which leaves (2048 - 1024) / 2 = 512 at
  // either side. Window x 512 is therefore the left edge of the picture.
  Vec2 q = view->windowToPoints(Vec2(512, 768));
  EXPECT_FLOAT_EQ(q.x, 169.5f);
  view = nullptr;
  // This test runs no updates, so it empties the pool itself once its own reference is gone.
  AutoreleasePool::instance().drain();
}

TEST_F(SceneGraph, TransformsRotateClockwiseAboutTheAnchor) {
  Node* n = Node::create();
  n->setContentSize(Size(100, 50));
  n->setAnchorPoint(Vec2(0.5f, 0.5f));
  n->setPosition(200, 100);
  n->setRotation(90);
  scene->addChild(n);
  // The corner lies (50, 25) from the anchor. A clockwise quarter turn makes that (25, -50), and
  // added to the position (200, 100) it gives (225, 50).
  Vec2 corner = n->convertToWorldSpace(Vec2(100, 50));  // top right turns to bottom right
  EXPECT_NEAR(corner.x, 225, 1e-3);
  EXPECT_NEAR(corner.y, 50, 1e-3);
  Rect box = n->getBoundingBox();
  EXPECT_NEAR(box.size.width, 50, 1e-3);
  EXPECT_NEAR(box.size.height, 100, 1e-3);
  Vec2 back = n->convertToNodeSpace(corner);
  EXPECT_NEAR(back.x, 100, 1e-3);
  EXPECT_NEAR(back.y, 50, 1e-3);
}

}  // namespace
}  // namespace fe
