#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Stage.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/InnerActionFrame.h"

namespace fe {
namespace {

// A node that records the pictures it is given, as a sprite would show them.
class Picture : public Node, public PictureTarget {
 public:
  static Picture* create() { return createDefault<Picture>(); }
  void setPictureByName(const std::string& name) override { shown.push_back(name); }
  std::vector<std::string> shown;
};

template <class F>
F* key(int index, F* frame, bool tween = true, TweenType type = TweenType::Linear) {
  frame->setFrameIndex(index);
  frame->setTween(tween);
  frame->setTweenType(type);
  return frame;
}

PositionFrame* at(int index, Vec2 p, TweenType type = TweenType::Linear) {
  PositionFrame* f = key(index, PositionFrame::create(), true, type);
  f->setPosition(p);
  return f;
}

EventFrame* event(int index, const std::string& name) {
  EventFrame* f = key(index, EventFrame::create());
  f->setEvent(name);
  return f;
}

Timeline* track(int tag, std::initializer_list<Frame*> frames) {
  Timeline* t = Timeline::create();
  t->setActionTag(tag);
  for (Frame* f : frames) t->addFrame(f);
  return t;
}

class Timelines : public Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    layer = addNode();
    dog = child(7);
    ball = child(8);
  }
  Node* child(int actionTag) {
    Node* n = Node::create();
    ActionTimeline::setNodeActionTag(n, actionTag);
    layer->addChild(n);
    return n;
  }
  // A 60-frame timeline: the dog walks (10 frames a key), the ball fades, events on the way.
  ActionTimeline* walk() {
    ActionTimeline* t = ActionTimeline::create();
    t->setDuration(60);
    t->addTimeline(track(
        7, {at(10, Vec2(0, 0), TweenType::QuadIn), at(20, Vec2(100, 0)), at(40, Vec2(100, 50))}));
    AlphaFrame* opaque = key(0, AlphaFrame::create());
    AlphaFrame* clear = key(30, AlphaFrame::create());
    clear->setAlpha(0);
    t->addTimeline(track(8, {opaque, clear}));
    t->addTimeline(track(8, {}));  // an empty track does nothing
    ScaleFrame* big = key(0, ScaleFrame::create());
    big->setScale(5);
    t->addTimeline(track(9, {big}));  // no node has tag 9
    t->addTimeline(track(7, {event(0, "start"), event(25, "step"), event(60, "end")}));
    t->addAnimationInfo({"in", 10, 20});
    t->addAnimationInfo({"out", 30, 40});
    return t;
  }
  // Runs a copy on the layer and records its events. The test keeps it, so that it can look at
  // a copy that has ended.
  ActionTimeline* runCopy(ActionTimeline* model) {
    ActionTimeline* copy = model->clone();
    copies.emplace_back(copy);
    layer->runAction(copy);
    copy->setFrameEventCallFunc([this](Frame* f) {
      events.push_back(static_cast<EventFrame*>(f)->getEvent() + "@" +
                       std::to_string(f->getTimeline()->getActionTimeline()->getCurrentFrame()));
    });
    return copy;
  }

  Node* layer = nullptr;
  Node* dog = nullptr;
  Node* ball = nullptr;
  std::vector<std::string> events;
  std::vector<RefPtr<ActionTimeline>> copies;
};

using Log = std::vector<std::string>;

TEST_F(Timelines, PlayShowsTheFirstFrameAtOnceThenTweensAndHoldsOutsideTheKeys) {
  dog->setPosition(-1, -1);
  RefPtr<ActionTimeline> model = walk();
  ActionTimeline* t = runCopy(model);
  t->gotoFrameAndPlay(0, false);
  // Before the dog's first key, that key holds.
  EXPECT_EQ(dog->getPosition(), Vec2(0, 0));
  EXPECT_EQ(ball->getOpacity(), 255);
  ticks(15);
  EXPECT_EQ(t->getCurrentFrame(), 15);
  EXPECT_NEAR(dog->getPositionX(), 25, 1e-3);  // quad-in from frame 10 to 20
  EXPECT_NEAR(ball->getOpacity(), 128, 1);
  ticks(5);
  EXPECT_EQ(dog->getPosition(), Vec2(100, 0));  // exactly on the key
  ticks(40);
  // Past its last key, the dog holds it; the timeline ends on frame 60.
  EXPECT_EQ(dog->getPosition(), Vec2(100, 50));
  EXPECT_EQ(ball->getOpacity(), 0);
  EXPECT_EQ(t->getCurrentFrame(), 60);
  EXPECT_EQ(layer->getPosition(), Vec2());  // the node it runs on is not bound
}

TEST_F(Timelines, EventsFireWhenReachedEvenWhenSteppedOverButNotWhenJumpedPast) {
  RefPtr<ActionTimeline> model = walk();
  model->setTimeSpeed(3);  // 3 frames an update: frame 25 is never shown
  ActionTimeline* t = runCopy(model);
  t->gotoFrameAndPlay(0, false);
  EXPECT_EQ(events, Log{"start@0"});
  ticks(20);
  EXPECT_EQ(events, (Log{"start@0", "step@27", "end@60"}));

  events.clear();
  t = runCopy(model);
  t->setTimeSpeed(1);
  t->gotoFrameAndPlay(26, 59, false);  // past "step", short of "end"
  ticks(40);
  EXPECT_TRUE(events.empty());
}

TEST_F(Timelines, LastFrameListenerFiresOnceBeforeTheCopyEndsAndMayPlayAgain) {
  RefPtr<ActionTimeline> model = walk();
  ActionTimeline* t = runCopy(model);
  t->play("in", false);
  int calls = 0;
  t->setLastFrameCallFunc([&] {
    ++calls;
    EXPECT_EQ(dog->getPosition(), Vec2(100, 0));  // the last frame is shown
    EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);
  });
  ticks(9);
  EXPECT_EQ(calls, 0);
  ticks(1);  // 10 frames: from 10 to 20
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);

  // Playing again from the listener keeps the copy running.
  ActionTimeline* again = runCopy(model);
  again->play("in", false);
  again->setLastFrameCallFunc([&] {
    if (++calls == 2) again->play("out", false);
  });
  ticks(10);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);
  ticks(10);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(dog->getPosition(), Vec2(100, 50));
  EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
}

TEST_F(Timelines, LoopsRepeatEveryRangeLengthAndNeverEnd) {
  RefPtr<ActionTimeline> model = walk();
  ActionTimeline* t = runCopy(model);
  std::vector<int> ends;
  int update = 0;
  t->setLastFrameCallFunc([&] { ends.push_back(update); });
  t->gotoFrameAndPlay(0, 60, true);
  for (update = 1; update <= 180; ++update) ticks(1);
  EXPECT_EQ(ends, (std::vector<int>{60, 120, 180}));
  // The last frame stands for the first: after it comes frame 1, and the keys on frame 0 are
  // reached on the way.
  EXPECT_EQ(events, (Log{"start@0", "step@25", "end@60", "start@1", "step@25", "end@60", "start@1",
                         "step@25", "end@60"}));
  EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);
}

TEST_F(Timelines, KeysAreReadLiveSoCallersMayMoveThemAfterPlaying) {
  RefPtr<ActionTimeline> model = walk();
  ActionTimeline* t = runCopy(model);
  t->play("out", false);
  EXPECT_EQ(dog->getPosition(), Vec2(100, 25));
  for (auto& track : t->getTimelines()) {
    for (auto& f : track->getFrames()) {
      if (auto* p = dynamic_cast<PositionFrame*>(f.get()))
        p->setPosition(p->getPosition() + Vec2(1, 2));
    }
  }
  ticks(1);
  EXPECT_NEAR(dog->getPositionX(), 101, 1e-3);
  ticks(9);
  EXPECT_EQ(dog->getPosition(), Vec2(101, 52));
  // The model's keys are the copy's own: they did not move.
  auto* first = static_cast<PositionFrame*>(model->getTimelines()[0]->getFrames()[0].get());
  EXPECT_EQ(first->getPosition(), Vec2(0, 0));
}

TEST_F(Timelines, PauseResumeJumpsAndSpeed) {
  RefPtr<ActionTimeline> model = walk();
  ActionTimeline* t = runCopy(model);
  t->gotoFrameAndPause(15);
  EXPECT_NEAR(dog->getPositionX(), 25, 1e-3);
  ticks(5);
  EXPECT_EQ(t->getCurrentFrame(), 15);
  t->resume();
  ticks(5);
  EXPECT_EQ(dog->getPosition(), Vec2(100, 0));
  t->pause();
  t->setCurrentFrame(40);
  EXPECT_EQ(dog->getPosition(), Vec2(100, 50));
  EXPECT_FALSE(t->isPlaying());

  t->setTimeSpeed(0.5f);  // a 10-frame range takes 20 updates
  t->play("in", false);
  EXPECT_EQ(ticksUntilIdle(layer), 20);

  // An unknown name plays nothing.
  ActionTimeline* u = runCopy(model);
  u->play("nope", false);
  EXPECT_FALSE(u->isPlaying());
}

TEST_F(Timelines, CopiesRunSideBySideAndTargetsTakeEveryTrack) {
  RefPtr<ActionTimeline> model = walk();
  Node* other = addNode();
  ActionTimeline* a = runCopy(model);
  ActionTimeline* b = model->clone();
  b->setAnimationTarget(other);  // the dog's and the ball's tracks all drive `other`
  other->runAction(b);
  a->gotoFrameAndPlay(0, false);
  b->gotoFrameAndPlay(30, false);
  ticks(20);
  EXPECT_EQ(dog->getPosition(), Vec2(100, 0));
  EXPECT_EQ(other->getPosition(), Vec2(100, 50));
  EXPECT_EQ(other->getOpacity(), 0);
  EXPECT_EQ(other->getScale(), 5);
  EXPECT_EQ(dog->getScale(), 1);
  EXPECT_EQ(model->findBoundNodes(layer), (std::vector<Node*>{dog, ball}));

  // A bound node that goes away is no longer driven.
  dog->removeFromParent();
  dog = nullptr;
  ticks(30);
  EXPECT_EQ(a->getCurrentFrame(), 50);
}

TEST_F(Timelines, DiscreteKeysSetVisibilityZOrderAndPicture) {
  Picture* pic = Picture::create();
  ActionTimeline::setNodeActionTag(pic, 5);
  layer->addChild(pic);
  ActionTimeline* t = ActionTimeline::create();
  t->setDuration(20);
  auto* hidden = key(5, VisibleFrame::create());
  hidden->setVisible(false);
  auto* front = key(10, ZOrderFrame::create());
  front->setZOrder(3);
  auto* first = key(0, TextureFrame::create());
  first->setTextureName("dog/ear_up.png");
  auto* second = key(10, TextureFrame::create());
  second->setTextureName("dog/ear_down.png");
  t->addTimeline(track(5, {key(0, VisibleFrame::create()), hidden}));
  t->addTimeline(track(5, {key(0, ZOrderFrame::create()), front}));
  t->addTimeline(track(5, {first, second}));
  layer->runAction(t);
  t->gotoFrameAndPlay(0, false);
  EXPECT_TRUE(pic->isVisible());
  ticks(5);
  EXPECT_FALSE(pic->isVisible());
  ticks(5);
  EXPECT_EQ(pic->getLocalZOrder(), 3);
  ticks(10);
  EXPECT_EQ(pic->shown, (std::vector<std::string>{"dog/ear_up.png", "dog/ear_down.png"}));
}

TEST_F(Timelines, TweenKindsEndExactlyOnTheirKeys) {
  Node* n = child(4);
  n->setCascadeColorEnabled(false);
  ActionTimeline* t = ActionTimeline::create();
  t->setDuration(10);
  auto* s0 = key(0, ScaleFrame::create(), true, TweenType::BackOut);
  auto* s1 = key(10, ScaleFrame::create());
  s1->setScaleX(0.3f);
  s1->setScaleY(1.7f);
  auto* r0 = key(0, RotationSkewFrame::create(), true, TweenType::ElasticOut);
  auto* r1 = key(10, RotationSkewFrame::create());
  r1->setSkewX(33.3f);
  r1->setSkewY(-12.1f);
  auto* c0 = key(0, ColorFrame::create(), true, TweenType::SineInOut);
  auto* c1 = key(10, ColorFrame::create());
  c1->setColor(Color3B(10, 200, 30));
  auto* a0 = key(0, AnchorPointFrame::create(), true, TweenType::Custom);
  a0->setEasingParams({0, 0, 0.1f, 0.9f, 0.2f, 1, 1, 1});
  auto* a1 = key(10, AnchorPointFrame::create());
  a1->setAnchorPoint(Vec2(0.5f, 0.1f));
  t->addTimeline(track(4, {s0, s1}));
  t->addTimeline(track(4, {r0, r1}));
  t->addTimeline(track(4, {c0, c1}));
  t->addTimeline(track(4, {a0, a1}));
  layer->runAction(t);
  t->gotoFrameAndPlay(0, false);
  ticks(5);
  EXPECT_GT(n->getAnchorPoint().x, 0.45f);  // the custom curve rises early
  ticks(5);
  EXPECT_EQ(n->getScaleX(), 0.3f);
  EXPECT_EQ(n->getScaleY(), 1.7f);
  EXPECT_EQ(n->getRotationSkewX(), 33.3f);
  EXPECT_EQ(n->getRotationSkewY(), -12.1f);
  EXPECT_EQ(n->getColor(), Color3B(10, 200, 30));
  EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.1f));
}

TEST_F(Timelines, InnerActionKeysPlayANestedTimelineWhenReached) {
  // The nested scene: a node inside `dog` that its own timeline moves.
  Node* inside = Node::create();
  ActionTimeline::setNodeActionTag(inside, 1);
  dog->addChild(inside);
  ActionTimeline* nested = ActionTimeline::create();
  nested->setDuration(100);
  nested->addTimeline(track(1, {at(0, Vec2()), at(100, Vec2(100, 0))}));
  nested->addAnimationInfo({"wag", 20, 80});
  dog->runAction(nested);
  nested->setTag(99);
  nested->gotoFrameAndPause(0);

  ActionTimeline* outer = ActionTimeline::create();
  outer->setDuration(50);
  auto* wag = key(10, InnerActionFrame::create());
  wag->setInnerActionTag(99);
  wag->setEnterWithName(true);
  wag->setAnimationName("wag");
  wag->setInnerActionType(InnerActionFrame::Type::NoLoopAction);
  outer->addTimeline(track(7, {wag}));
  layer->runAction(outer);
  outer->gotoFrameAndPlay(0, false);
  ticks(10);
  EXPECT_TRUE(nested->isPlaying());
  EXPECT_EQ(nested->getStartFrame(), 20);
  EXPECT_EQ(nested->getEndFrame(), 60);  // cut: 40 frames of the outer timeline are left
  EXPECT_EQ(inside->getPosition(), Vec2(20, 0));

  // A jump past the key does not start it.
  nested->gotoFrameAndPause(0);
  outer->gotoFrameAndPlay(0, 50, 11, false);
  ticks(5);
  EXPECT_FALSE(nested->isPlaying());
}

}  // namespace
}  // namespace fe
