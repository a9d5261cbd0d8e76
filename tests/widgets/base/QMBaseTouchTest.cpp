/*
 * Checks how widgets turn raw touches into clicks, double clicks and drags, and when they refuse
 * them. Touches are queued on the view and handled by the next update, so a test queues, steps,
 * then reads what the handlers wrote to a log. The manual clock moves 17 ms with each step, which
 * makes timing limits exact. The order of log entries matters as much as their presence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"
#include "support/BoxWidget.h"
#include "support/TouchStage.h"
#include "widgets/base/QMBase.h"

namespace {

using fe::Vec2;

using Box = fe::test::BoxWidget;

class WidgetTouch : public fe::test::TouchStage {
 protected:
  // One update of game time, with the clock moving along.
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock.advance(17);
      fe::Director::instance()->tick(false);
    }
  }
  void press(int id, Vec2 p) { queue(fe::EventTouch::Code::Began, id, p); }
  void move(int id, Vec2 p) { queue(fe::EventTouch::Code::Moved, id, p); }
  void release(int id, Vec2 p) { queue(fe::EventTouch::Code::Ended, id, p); }
  void queue(fe::EventTouch::Code code, int id, Vec2 p) { touch(code, p, id); }
  // A tap without movement takes five updates, one after the press and four after the release;
  // with moveBy it takes six. The double-click timing relies on the five.
  void tap(Vec2 p, Vec2 moveBy = Vec2()) {
    press(0, p);
    step(1);
    if (!moveBy.isZero()) {
      move(0, p + moveBy);
      step(1);
    }
    release(0, p + moveBy);
    step(4);
  }
  Box* addBox(Vec2 at, std::vector<std::string>& log, const char* name) {
    Box* b = Box::create();
    b->setPosition(at);
    // The handler keeps a reference to the log and the bare name pointer, so both must outlive the
    // box's last touch.
    b->setOnClick(
        [&log, name](fe::Node*, QMTouchEvent*) { log.push_back(std::string(name) + ":click"); });
    scene->addChild(b);
    return b;
  }
};

// The limit itself is out: 14.9 points still click, 15 do not, whichever the axis.
TEST_F(WidgetTouch, AClickNeedsTheFingerWithinFifteenPoints) {
  struct Case {
    Vec2 moveBy;
    bool clicks;
  } cases[] = {
      {{0, 0}, true}, {{14.9f, 0}, true}, {{0, -14.9f}, true}, {{15, 0}, false}, {{0, 15}, false}};
  for (const Case& c : cases) {
    std::vector<std::string> log;
    Box* b = addBox(Vec2(100, 100), log, "b");
    tap(Vec2(150, 150), c.moveBy);
    EXPECT_EQ(log.size(), c.clicks ? 1u : 0u) << c.moveBy.x << "," << c.moveBy.y;
    // The handler refers to this round's log, so the box has to leave before the log is destroyed.
    b->removeFromParent();
  }
}

TEST_F(WidgetTouch, TwoTapsWithinTheSpeedMakeADoubleClick) {
  for (int gapMs : {250, 251}) {
    std::vector<std::string> log;
    Box* b = addBox(Vec2(100, 100), log, "b");
    b->setOnDoubleClick([&](fe::Node*, QMTouchEvent*) { log.push_back("double"); });
    b->setDoubleClickSpeed(250);
    tap(Vec2(150, 150));
    // The first click was stamped at its release; move the clock so that the second release
    // comes exactly gapMs later (a tap spans five updates of 17 ms).
    clock.advance(gapMs - 5 * 17);
    tap(Vec2(150, 150));
    // The first tap reports its click without waiting for a second one; a second in time gives
    // "double" in place of its click. The speed is inclusive, so 250 counts and 251 does not.
    std::vector<std::string> expected = {"b:click", gapMs <= 250 ? "double" : "b:click"};
    EXPECT_EQ(log, expected) << gapMs;
    b->removeFromParent();
  }
}

TEST_F(WidgetTouch, DisabledHiddenOrIdleWidgetsRefuseEveryTouch) {
  std::vector<std::string> log;
  Box* disabled = addBox(Vec2(0, 0), log, "disabled");
  disabled->setEnabled(false, false);
  fe::Node* hiddenParent = fe::Node::create();
  scene->addChild(hiddenParent);
  // The box itself stays visible; only its parent is hidden, so the refusal has to take the
  // ancestors into account.
  hiddenParent->setVisible(false);
  Box* hidden = Box::create();
  hidden->setPosition(200, 0);
  hidden->setOnClick([&](fe::Node*, QMTouchEvent*) { log.push_back("hidden"); });
  hiddenParent->addChild(hidden);
  Box* idle = Box::create();
  idle->setPosition(400, 0);
  scene->addChild(idle);
  for (Vec2 p : {Vec2(50, 50), Vec2(250, 50), Vec2(450, 50)}) tap(p);
  EXPECT_TRUE(log.empty());
  hidden->setInvisibleTouchAble(true);
  tap(Vec2(250, 50));
  EXPECT_EQ(log, std::vector<std::string>{"hidden"});
}

TEST_F(WidgetTouch, WhileOneFingerHoldsAWidgetAnotherFingerIsRefused) {
  std::vector<std::string> log;
  addBox(Vec2(0, 0), log, "a");
  Box* b = addBox(Vec2(300, 0), log, "b");
  // Logs the mere question: the second finger must be turned away before this widget is even
  // asked.
  b->setOnTouchAble([&](fe::Node*, QMTouchEvent*) {
    log.push_back("b:asked");
    return true;
  });
  press(1, Vec2(50, 50));
  step(1);
  press(2, Vec2(350, 50));
  step(1);
  release(2, Vec2(350, 50));
  release(1, Vec2(50, 50));
  step(5);
  EXPECT_EQ(log, std::vector<std::string>{"a:click"});
}

TEST_F(WidgetTouch, DraggingAsksWillMoveToAndKeepsInsideTheRectangle) {
  std::vector<std::string> log;
  Box* b = addBox(Vec2(100, 100), log, "b");
  int refused = 0;
  b->setOnWillMoveTo([&](fe::Node*, QMTouchEvent* e) {
    if (e->y > 180) {  // refuse once the proposal leaves the band
      ++refused;
      return false;
    }
    return true;
  });
  int moved = 0;
  b->setOnMoving([&](fe::Node*, QMTouchEvent*) { ++moved; });
  b->setMoveAbleRect(fe::Rect(100, 100, 0, 100));  // x pinned to 100, y in 100..200
  press(0, Vec2(150, 150));
  step(1);
  // The finger moves by (100, 20), which would put the box at (200, 120); the rectangle pulls x
  // back to 100.
  move(0, Vec2(250, 170));
  step(1);
  EXPECT_EQ(b->getPosition(), Vec2(100, 120));
  // 90 points above the press proposes y 190, which the rectangle allows, so only the handler can
  // refuse it. A refused step does not report moving either.
  move(0, Vec2(250, 240));
  step(1);
  EXPECT_EQ(b->getPosition(), Vec2(100, 120));  // 190 refused: stays put
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(moved, 1);
  release(0, Vec2(250, 240));
  step(4);
  EXPECT_TRUE(log.empty());  // a drag is no click
}

TEST_F(WidgetTouch, EndThisTouchEndsOnTheNextFrameAndIgnoresTheRealRelease) {
  std::vector<std::string> log;
  Box* b = addBox(Vec2(100, 100), log, "b");
  b->setOnMoveEnded([&](fe::Node*, QMTouchEvent*) { log.push_back("moveEnded"); });
  b->setOnTouchEnded([&](fe::Node*, QMTouchEvent*) { log.push_back("ended"); });
  b->setOnMoving([&](fe::Node* n, QMTouchEvent* e) {
    // Asks once, from inside the first moving call. The end must not be delivered within that
    // call, so the log holds just "moving" until the next update.
    if (log.empty()) static_cast<Box*>(n)->endThisTouch(e->touch);
    log.push_back("moving");
  });
  press(0, Vec2(150, 150));
  step(1);
  move(0, Vec2(200, 150));
  step(1);
  EXPECT_EQ(log, std::vector<std::string>{"moving"});
  step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"moving", "moveEnded", "ended"}));
  // The finger is still down as far as the view knows; its later move and release must add nothing
  // to the log.
  move(0, Vec2(260, 150));
  release(0, Vec2(260, 150));
  step(5);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(WidgetTouch, AWidgetRemovedByItsOwnClickSurvivesTheDispatch) {
  std::vector<std::string> log;
  Box* b = addBox(Vec2(100, 100), log, "b");
  // Replaces the logging click handler of addBox, so "ended" is the sole entry. It comes after the
  // removal, so the widget must stay alive until the whole release has been dispatched.
  b->setOnClick([&](fe::Node* n, QMTouchEvent*) { n->removeFromParent(); });
  b->setOnTouchEnded([&](fe::Node*, QMTouchEvent*) { log.push_back("ended"); });
  tap(Vec2(150, 150));
  EXPECT_EQ(log, std::vector<std::string>{"ended"});
}

}  // namespace
