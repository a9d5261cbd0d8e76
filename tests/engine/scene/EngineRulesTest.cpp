// The rules that game code takes for granted about time, nodes and input, each shown once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"
#include "engine/sprite/Sprite.h"

namespace fe {
namespace {

// The tests lean on Stage's addNode and ticks helpers and step time by hand, so an update happens
// just when a test asks for it.
class EngineRules : public Stage {
 protected:
  // Looked up on every call rather than stored, so it follows whichever view the director holds at
  // that moment.
  GLView* view() const { return Director::instance()->getOpenGLView(); }
};

// One second is fed to the director in 60, 30 and then 20 pieces. At 20 Hz an advance of 0.05 s
// has to become three updates of 1/60 s, so every rate ends on 60 updates and the three rates
// together on 180.
TEST_F(EngineRules, OneSecondIsSixtyUpdatesOnASlowDisplayAndALongStallIsNotMadeUp) {
  Director* d = Director::instance();
  std::vector<float> steps;
  Node* n = addNode();
  n->schedule([&](float dt) { steps.push_back(dt); }, "count");
  // One update runs first and its step is thrown away, so the counts below start from a node that
  // is already running.
  ticks(1);
  steps.clear();
  // The frame counter counts updates and not calls of advance: at 30 Hz, 30 calls move it by 60.
  uint64_t start = d->getTotalFrames();
  for (int hz : {60, 30, 20}) {
    for (int i = 0; i < hz; ++i) d->advance(1.0 / hz);
    EXPECT_EQ(d->getTotalFrames() - start, 60u) << hz << " Hz";
    start = d->getTotalFrames();
  }
  EXPECT_EQ(steps.size(), 180u);
  // Callbacks see the same fixed step whatever the display rate, so game code may rely on dt being
  // 1/60.
  for (float dt : steps) ASSERT_FLOAT_EQ(dt, 1.0f / 60);
  steps.clear();
  uint64_t before = d->getTotalFrames();
  d->advance(30.0);  // a stall: only a bounded catch-up, and the game slows down
  // Thirty seconds would be 1800 updates. The test leaves the size of the cap open and asks for 1
  // to 59, with the frame counter moving by the same number.
  EXPECT_GT(steps.size(), 0u);
  EXPECT_LT(steps.size(), 60u);
  EXPECT_EQ(d->getTotalFrames() - before, steps.size());
  steps.clear();
  // If the unplayed part of the stall were still owed, this single advance would run more than one
  // step.
  d->advance(1.0 / 60);
  EXPECT_EQ(steps.size(), 1u) << "the stall left no debt behind";
}

// The node carries both a scheduled callback and an endless action, because both have to stand
// still while drawing is stopped, although advance goes on being called.
TEST_F(EngineRules, StoppedDrawingStopsTheSchedulerButNotHostAnswersOrTheClock) {
  Director* d = Director::instance();
  std::vector<float> steps;
  int moved = 0;
  Node* n = addNode();
  n->schedule([&](float dt) { steps.push_back(dt); }, "count");
  // CallFunc takes no time, so the endless repeat calls it once per update; the last check of the
  // test counts on that.
  n->runAction(RepeatForever::create(CallFunc::create([&] { ++moved; })));
  ticks(2);
  int movedBefore = moved;
  size_t stepsBefore = steps.size();
  d->stopAnimation();
  bool answered = false;
  // Handed over after the stop, so it can run only if advance still serves this queue while timers
  // and actions stand still.
  d->getScheduler()->performInEngineThread([&] { answered = true; });
  int64_t clockBefore = Clock::milliseconds();
  for (int i = 0; i < 30; ++i) {
    d->advance(1.0 / 60);
    // The time given to advance is made up, while a clock that follows real time needs real
    // waiting. Thirty sleeps of at least 1 ms are enough for a millisecond count to move.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(answered);
  EXPECT_EQ(steps.size(), stepsBefore);
  EXPECT_EQ(moved, movedBefore);
  EXPECT_GT(Clock::milliseconds(), clockBefore);
  // The 30 advances made during the stop must not be caught up: one tick adds one step and one
  // call of the action.
  d->startAnimation();
  ticks(1);
  ASSERT_EQ(steps.size(), stepsBefore + 1);
  EXPECT_FLOAT_EQ(steps.back(), 1.0f / 60) << "the first step after the pause is ordinary";
  EXPECT_EQ(moved, movedBefore + 1);
}

// Layers and scenes have their anchor in the middle but ignore it for their position, whereas a
// sprite has the same anchor and uses it. Code that places nodes depends on this difference.
TEST_F(EngineRules, DefaultsOfEachKindOfNode) {
  // Taken from the director instead of written as numbers, so the table holds for whatever size
  // the stage has.
  Size win = Director::instance()->getWinSize();
  struct Case {
    // Streamed into each failure message, since the checks in the loop would not otherwise tell
    // which row failed.
    const char* kind;
    Node* node;
    Vec2 anchor;
    Size size;
    bool ignoresAnchor;
  };
  // No parent or RefPtr holds these nodes, so the test reads them straight away and runs no update
  // in between.
  const Case cases[] = {
      {"node", Node::create(), Vec2(0, 0), Size(0, 0), false},
      {"sprite", Sprite::create(), Vec2(0.5f, 0.5f), Size(0, 0), false},
      {"layer", Layer::create(), Vec2(0.5f, 0.5f), win, true},
      {"colour layer", LayerColor::create(Color4B(1, 2, 3, 4)), Vec2(0.5f, 0.5f), win, true},
      {"gradient layer", LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255)),
       Vec2(0.5f, 0.5f), win, true},
      {"scene", Scene::create(), Vec2(0.5f, 0.5f), win, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.node->getAnchorPoint(), c.anchor) << c.kind;
    EXPECT_EQ(c.node->getContentSize(), c.size) << c.kind;
    EXPECT_EQ(c.node->isIgnoreAnchorPointForPosition(), c.ignoresAnchor) << c.kind;
    EXPECT_EQ(c.node->getTag(), Node::INVALID_TAG) << c.kind;
  }
  // A tint or fade on a plain node stays off its children until cascading is switched on.
  Node* plain = Node::create();
  EXPECT_FALSE(plain->isCascadeColorEnabled());
  EXPECT_FALSE(plain->isCascadeOpacityEnabled());
}

// Values set before addChild must survive the overload that takes just the node. Look-ups by name
// and tag go through direct children in order of arrival, not by depth or z.
TEST_F(EngineRules, AddingKeepsZTagAndNameAndLookUpsFindTheFirstDirectChild) {
  Node* parent = addNode();
  Node* child = Node::create();
  child->setLocalZOrder(5);
  child->setTag(7);
  child->setName("kept");
  parent->addChild(child);
  EXPECT_EQ(child->getLocalZOrder(), 5);
  EXPECT_EQ(child->getTag(), 7);
  EXPECT_EQ(child->getName(), "kept");

  Node* nested = Node::create();
  nested->setName("deep");
  nested->setTag(9);
  child->addChild(nested);
  EXPECT_EQ(parent->getChildByName("deep"), nullptr) << "grandchildren are not found";
  EXPECT_EQ(parent->getChildByTag(9), nullptr);
  Node* second = Node::create();
  // The lower z would put this node ahead of the first child in a list sorted by z, so finding the
  // first child shows that arrival decides.
  parent->addChild(second, -3, "kept");
  EXPECT_EQ(parent->getChildByName("kept"), child) << "the first to arrive wins";
  // Both children now carry tag 7, this one since after it was added; the earlier arrival still
  // wins.
  second->setTag(7);
  EXPECT_EQ(parent->getChildByTag(7), child);
}

// Pausing acts on the one node it is called on, and visibility has no say in timers or actions.
// Code that wants a whole branch to stop has to pause its children too.
TEST_F(EngineRules, HiddenNodesAndChildrenOfPausedNodesRunOn) {
  Node* parent = addNode();
  Node* child = Node::create();
  parent->addChild(child);
  Node* hidden = addNode();
  hidden->setVisible(false);
  int childTicks = 0, hiddenTicks = 0;
  child->schedule([&](float) { ++childTicks; }, "c");
  hidden->schedule([&](float) { ++hiddenTicks; }, "h");
  // The move lasts two steps, but an action's first update only starts it at time 0, so it takes
  // the third tick to reach exactly 20.
  child->runAction(MoveBy::create(2.0f / 60, Vec2(20, 0)));
  hidden->runAction(MoveBy::create(2.0f / 60, Vec2(0, 20)));
  parent->pause();
  ticks(3);
  EXPECT_EQ(childTicks, 3);
  EXPECT_EQ(hiddenTicks, 3);
  EXPECT_EQ(child->getPosition(), Vec2(20, 0));
  EXPECT_EQ(hidden->getPosition(), Vec2(0, 20));
}

// Listeners tied to nodes are called from the topmost node down, and no listener keeps a key from
// the next. The hidden node counts as topmost because it is a child of the front node, which was
// added after the back one.
TEST_F(EngineRules, KeysReachEveryListenerTopmostFirstAndActOnRelease) {
  std::vector<std::string> log;
  // The name is captured by value because the parameter is gone once this helper returns, while
  // the listeners are called much later.
  auto listen = [&](const std::string& name) {
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [&log, name](KeyCode, Event*) { log.push_back(name + ":down"); };
    l->onKeyReleased = [&log, name](KeyCode, Event*) { log.push_back(name + ":up"); };
    return l;
  };
  Node* back = addNode();
  Node* front = addNode();
  Node* hidden = Node::create();
  front->addChild(hidden);
  hidden->setVisible(false);
  EventDispatcher* events = Director::instance()->getEventDispatcher();
  events->addEventListenerWithSceneGraphPriority(listen("back"), back);
  events->addEventListenerWithSceneGraphPriority(listen("front"), front);
  events->addEventListenerWithSceneGraphPriority(listen("hidden"), hidden);
  // With priority 1 this listener comes after those tied to nodes, as the last entry of the
  // expected log shows.
  events->addEventListenerWithFixedPriority(listen("fixed"), 1);
  // The press is delivered and then wiped from the log, so what is compared below is the release
  // alone.
  view()->handleKey(KeyCode::Back, true);
  ticks(1);
  log.clear();
  view()->handleKey(KeyCode::Back, false);
  EXPECT_TRUE(log.empty()) << "keys arrive with the next update";
  ticks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden:up", "front:up", "back:up", "fixed:up"}));
}

// A listener may use the Touch pointer to recognise a finger from press to release, and its claim
// on the touch outlasts the hiding of its node.
TEST_F(EngineRules, OneTouchObjectServesTheWholeFingerAndItsHolderEvenWhenHidden) {
  Node* holder = addNode();
  std::vector<Touch*> seen;
  std::vector<Vec2> starts, previous, current;
  auto* l = EventListenerTouchOneByOne::create();
  // The positions are copied out at every call because the same object is updated for the next
  // event; reading them through the saved pointers afterwards would not give the earlier places.
  auto note = [&](Touch* t) {
    seen.push_back(t);
    starts.push_back(t->getStartLocation());
    previous.push_back(t->getPreviousLocation());
    current.push_back(t->getLocation());
  };
  l->onTouchBegan = [&](Touch* t, Event*) {
    note(t);
    holder->setVisible(false);  // hiding the holder loses it nothing
    // Claiming the touch is what brings the later move and release to this listener.
    return true;
  };
  l->onTouchMoved = [&](Touch* t, Event*) { note(t); };
  l->onTouchEnded = [&](Touch* t, Event*) { note(t); };
  holder->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, holder);
  // All three events share finger id 4 and are queued at once. The release is held back until
  // three updates after the press, which is why four ticks follow.
  view()->queueTouch(EventTouch::Code::Began, 4, Vec2(10, 10));
  view()->queueTouch(EventTouch::Code::Moved, 4, Vec2(20, 15));
  view()->queueTouch(EventTouch::Code::Ended, 4, Vec2(30, 20));
  ticks(4);
  ASSERT_EQ(seen.size(), 3u);
  // Just the addresses are compared, so it does not matter whether the touch still exists by now.
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[1], seen[2]);
  EXPECT_EQ(starts, (std::vector<Vec2>(3, Vec2(10, 10))));
  // The previous location is where the event before left the finger: (10, 10) for the move and
  // (20, 15) for the release. The start stays at (10, 10) throughout.
  EXPECT_EQ(previous[1], Vec2(10, 10));
  EXPECT_EQ(current[1], Vec2(20, 15));
  EXPECT_EQ(previous[2], Vec2(20, 15));
  EXPECT_EQ(current[2], Vec2(30, 20));
}

TEST_F(EngineRules, DuringATransitionOnlyCustomEventsArrive) {
  std::vector<std::string> log;
  Scene* next = Scene::create();
  Node* target = Node::create();
  next->addChild(target);
  auto* touch = EventListenerTouchOneByOne::create();
  touch->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("touch");
    return true;
  };
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [&](KeyCode, Event*) { log.push_back("key"); };
  EventDispatcher* events = Director::instance()->getEventDispatcher();
  events->addEventListenerWithFixedPriority(touch, -1);
  events->addEventListenerWithFixedPriority(keys, -1);
  events->addCustomEventListener("news", [&](EventCustom*) { log.push_back("custom"); });
  // The fade lasts 0.5 s, or 30 updates, so after two ticks the input below arrives well inside
  // it.
  Director::instance()->replaceScene(TransitionFade::create(0.5f, next));
  ticks(2);
  view()->queueTouch(EventTouch::Code::Began, 1, Vec2(5, 5));
  view()->handleKey(KeyCode::Back, false);
  ticks(1);
  // Custom events are delivered within the call itself, so no tick is needed before the log is
  // checked.
  events->dispatchCustomEvent("news");
  EXPECT_EQ(log, std::vector<std::string>{"custom"});
  // Sixty updates are twice the length of the fade. The running scene is then the target itself
  // and no longer the transition that wrapped it.
  ticks(60);
  EXPECT_EQ(Director::instance()->getRunningScene(), next);
  log.clear();
  view()->queueTouch(EventTouch::Code::Began, 2, Vec2(5, 5));
  ticks(1);
  EXPECT_EQ(log, std::vector<std::string>{"touch"});
}

// Joined to a folder, an empty name would give the folder itself, which exists, so both the check
// and the look-up have to report that nothing was found.
TEST(Files, TheEmptyNameDoesNotExist) {
  EXPECT_FALSE(FileUtils::instance().isFileExist(""));
  EXPECT_EQ(FileUtils::instance().fullPathForFilename(""), "");
}

// The game may end with its decoders still busy or waiting; the process still exits cleanly.
TEST(Workers, ThreadsThatAreNeverJoinedDoNotBreakExit) {
  // This style starts the test program afresh for the child process. A plain fork would copy just
  // the calling thread, without the worker threads that earlier tests may have started.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child, which has no Stage and so sets up its own view. std::exit
  // destroys static objects while the decoder threads may still be using them; a crash there would
  // end the child with something other than code 0.
  EXPECT_EXIT(
      {
        Director* d = Director::instance();
        d->setOpenGLView(HeadlessView::create(Size(64, 64)));
        TextureCache::instance().addImageAsync("/nonexistent/a.png", [](Texture2D*) {});
        AudioEngine::preload("/nonexistent/a.ogg");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace fe
