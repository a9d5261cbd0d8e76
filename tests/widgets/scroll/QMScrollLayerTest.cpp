/*
 * Runs horizontal and vertical scrollers on a controlled clock and checks where they come to rest,
 * which page and items they report, and how often they announce a stop. The fixture builds a strip
 * of equal items, hands it to the scroller and then plays drags as timed touches. Nearly all
 * expected positions follow from the rest position 100 and the view length 300: page n starts at
 * 100 - 300n, and the strip's end at 100 - (strip length - 300). Tests let one tick pass before
 * dragging and then enough ticks for an animation to finish.
 */
#include "widgets/scroll/QMScrollLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"
#include "support/TouchStage.h"
#include "widgets/layer/QMTrackBar.h"

namespace {

using fe::Vec2;

// A horizontal scroller of 300 x 100 at (100, 100) in the scene, with items of `width` points
// side by side, driven by real touches on game time.
class Scroller : public fe::test::TouchStage {
 protected:
  // A vertical one has the same strip turned on its side: 100 x 300, items stacked downwards.
  QMScrollLayer* make(int count, float width, bool pageMode = false, bool vertical = false) {
    QMScrollLayer* s =
        vertical ? static_cast<QMScrollLayer*>(QMVScrollLayer::create()) : QMHScrollLayer::create();
    s->setContentSize(vertical ? fe::Size(100, 300) : fe::Size(300, 100));
    s->setPosition(100, 100);
    for (int i = 0; i < count; ++i) {
      QMLayer* item = QMLayer::create();
      item->setContentSize(vertical ? fe::Size(100, width) : fe::Size(width, 100));
      // Vertical items hang from the top edge: with a width of 100 the first sits at y 200, the
      // third at 0 and the fourth at -100, below the view.
      item->setPosition(vertical ? Vec2(0, 300 - width * (i + 1)) : Vec2(width * i, 0));
      s->addChild(item);
    }
    scene->addChild(s);
    // The children must be in place by now, because this call turns them into the scroller's
    // items.
    s->initWithSubNodes(true);
    s->setPageMode(pageMode);
    // The counter belongs to the fixture and is shared by all scrollers made in a test. Tests set
    // it to 0 after the first tick so that only stops caused by the drag are counted.
    s->setOnScrollStoped([this](QMScrollLayer*) { ++stops; });
    return s;
  }

  void ticks(int n) {
    // A tick is 17 ms of game time, so 6 ticks are 102 ms and 30 ticks are 510 ms.
    for (int i = 0; i < n; ++i) tick(17);
  }
  void queue(fe::EventTouch::Code code, Vec2 p) { touch(code, p); }
  // A drag from (250, 150) by `dx` in two moves, released `ms` after the press.
  void drag(float dx, int64_t ms) {
    Vec2 at(250, 150);
    queue(fe::EventTouch::Code::Began, at);
    // Ticks of 0 process the touch without moving the clock. Only the tick after the release
    // advances it, so the press and the release are exactly `ms` apart.
    tick(0);
    queue(fe::EventTouch::Code::Moved, at + Vec2(dx / 2, 0));
    tick(0);
    queue(fe::EventTouch::Code::Moved, at + Vec2(dx, 0));
    tick(0);
    queue(fe::EventTouch::Code::Ended, at + Vec2(dx, 0));
    tick(ms);
  }

  int stops = 0;
};

TEST_F(Scroller, ItemsReachHalfwayToTheirNeighboursAndPagesCountNearlyWholeOnes) {
  QMScrollLayer* s = make(7, 100);
  ASSERT_EQ(s->getItemCount(), 7);
  EXPECT_FLOAT_EQ(s->getItem(3)->getWidth(), 100);
  EXPECT_EQ(s->getItem(3)->getContentNode()->getTag(), 3);
  // The strip is 700 long in a view of 300, so it can travel 400 from its rest position: 100 - 400
  // = -300.
  EXPECT_FLOAT_EQ(s->getMinPosition(), -300);
  EXPECT_FLOAT_EQ(s->getMaxPosition(), 100);
  struct Case {
    int count;
    float width;
    float pages;
  } cases[] = {{6, 102, 2}, {6, 103, 3}, {7, 100, 3}, {3, 100, 1}};
  // 612 / 300 = 2.04 still counts as two pages, while 618 / 300 = 2.06 opens a third. 700 / 300 =
  // 2.33 gives three, and an exact fit gives one.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(make(c.count, c.width)->getPageCount(), c.pages);
}

TEST_F(Scroller, AShortFastDragFlingsByTheWholeNumberFactorAndOvershootsTheEnd) {
  QMScrollLayer* s = make(7, 100);
  ticks(1);
  stops = 0;
  drag(-200, 100);  // 200 / 100 = 2: aims 400 further, past the end at -300
  EXPECT_FLOAT_EQ(s->getPositionX(), -100);
  ticks(6);
  // The target of -500 lies beyond the end. The move goes past -300 by about 50 points first and
  // then returns, and the stop is announced only after the return.
  EXPECT_NEAR(s->getPositionX(), -350, 0.5);
  EXPECT_EQ(stops, 0);
  ticks(19);
  EXPECT_FLOAT_EQ(s->getPositionX(), -300);
  EXPECT_EQ(stops, 1);
  // The strip has moved 400 points from its start, and 400 / 300 is a fractional page, which is
  // allowed outside page mode.
  EXPECT_FLOAT_EQ(s->getCurrentPage(), 4.0f / 3.0f);
}

TEST_F(Scroller, SlowerDragsAimNowhereOrSpringBack) {
  struct Case {
    float dx;
    int64_t ms;
    float rest;
    bool animated;  // the stop comes after an animation
  } cases[] = {
      {-200, 250, -100, true},   // 200 / 250 is 0: stays, yet the move still runs
      {-200, 300, -100, false},  // too slow to fling
      {-30, 100, -30 + 100, false}, {-31, 100, 100 - 31 - 62, true},
      {150, 400, 100, true},  // beyond the start: springs back
  };
  // The fourth case shows that the factor depends on time and not on distance: 31 points in 100 ms
  // also get 200 / 100 = 2, so 62 more, and rest at 7. One point less is not a fling at all and
  // stays at 70.
  for (const Case& c : cases) {
    QMScrollLayer* s = make(7, 100);
    ticks(1);
    stops = 0;
    drag(c.dx, c.ms);
    // Without an animation the stop has already been announced when the drag returns. With one it
    // must still be outstanding.
    EXPECT_EQ(stops, c.animated ? 0 : 1) << c.dx << " " << c.ms;
    ticks(30);
    EXPECT_FLOAT_EQ(s->getPositionX(), c.rest) << c.dx << " " << c.ms;
    EXPECT_EQ(stops, 1) << c.dx << " " << c.ms;
    // The next scroller takes the same place, so this one has to go or it would lie under the same
    // touches.
    s->removeFromParent();
  }
}

TEST_F(Scroller, BeyondAnEndTheDragIsDamped) {
  QMScrollLayer* s = make(7, 100);
  ticks(1);
  Vec2 at(250, 150);
  queue(fe::EventTouch::Code::Began, at);
  tick(0);
  std::vector<float> seen;
  // Each move asks for 50 more points and gets 50 x 50 / (50 + points already beyond). With 0, 50
  // and 75 beyond, that is 50, 25 and 20. The finger is never lifted, so nothing springs back
  // between the readings.
  for (float dx : {50.f, 100.f, 150.f}) {
    queue(fe::EventTouch::Code::Moved, at + Vec2(dx, 0));
    tick(0);
    seen.push_back(s->getPositionX());
  }
  // 50 beyond the start: half of the next 50; then 75 beyond: 50 x 50 / 125.
  EXPECT_EQ(seen, (std::vector<float>{150, 175, 195}));
}

TEST_F(Scroller, InPageModeAHundredPointsTurnNoPage) {
  struct Case {
    float dx;
    float page;
    float x;
  } cases[] = {{-100, 0, 100}, {-101, 1, -200}, {100, 0, 100}};
  // The drag has to exceed 100 points to turn the page: 101 goes to page 1 at 100 - 300 = -200.
  // Dragging the other way on the first page returns to the start.
  for (const Case& c : cases) {
    QMScrollLayer* s = make(7, 100, true);
    ticks(1);
    drag(c.dx, 400);
    ticks(30);
    EXPECT_FLOAT_EQ(s->getCurrentPage(), c.page) << c.dx;
    EXPECT_FLOAT_EQ(s->getPositionX(), c.x) << c.dx;
    s->removeFromParent();
  }
}

TEST_F(Scroller, PagesPastEitherEndClampOrWrapRound) {
  QMScrollLayer* s = make(7, 100, true);
  struct Case {
    bool animation;
    float asked, shown;
  } cases[] = {{true, -1, 0}, {true, 3, 2}, {false, -1, 2}, {false, 3, 0}};
  // The strip has pages 0 to 2. With the page animation on, -1 and 3 are held at the nearest end;
  // with it off they wrap to the opposite one.
  for (const Case& c : cases) {
    s->setIsPageScrollAni(c.animation);
    s->showPage(c.asked, false, false);
    EXPECT_FLOAT_EQ(s->getCurrentPage(), c.shown) << c.animation << " " << c.asked;
  }
}

TEST_F(Scroller, WithoutItemsNothingMovesAndNoItemIsFound) {
  QMScrollLayer* s = make(0, 100, true);
  ticks(1);
  EXPECT_EQ(s->getCurrentPageFirstItem(), nullptr);
  EXPECT_EQ(s->getItem(0), nullptr);
  // With no items there is no page to go to, so these calls and the drag below must neither move
  // the layer nor fail on a null item.
  s->showNextPage();
  s->showPage(0, true, false);
  ticks(30);
  EXPECT_EQ(s->getPosition(), Vec2(100, 100));
  drag(-200, 100);
  ticks(30);
  EXPECT_EQ(s->getCurrentPageFirstItem(), nullptr);
}

TEST_F(Scroller, APageThatTheContentOnlyTouchesShowsTheEndAndTheLastItem) {
  QMScrollLayer* s = make(6, 103, true);  // 2.06 pages: a third page with a strip of 18 points
  ASSERT_FLOAT_EQ(s->getPageCount(), 3);
  s->showPage(2, false, false);
  // Page 2 would start at -500, but the strip ends at 100 - (618 - 300) = -218, and the position
  // is held there.
  EXPECT_FLOAT_EQ(s->getPositionX(), s->getMinPosition());
  // Item 5 spans 515 to 618, so just 18 of its points reach into the page from 600. It is less
  // than half inside, yet it is returned because no other item is there.
  EXPECT_EQ(s->getCurrentPageFirstItem(), s->getItem(5));
  EXPECT_EQ(s->getItem(6), nullptr);
  EXPECT_EQ(s->getItem(-1), nullptr);
  s->showPage(1, false, false);
  // Page 1 begins at 300. Item 2 ends at 309 and has only 9 points in it, so item 3 comes first.
  EXPECT_EQ(s->getCurrentPageFirstItem(), s->getItem(3));
}

// Both ways round, a page holds the same items: those at least half inside it.
TEST_F(Scroller, VerticalPagesHoldTheSameItemsAsHorizontalOnes) {
  struct Case {
    int count;
    float length;
    float page;
    int first, last;
  } cases[] = {{7, 100, 0, 0, 2}, {7, 100, 1, 3, 5}, {7, 100, 2, 6, 6}, {6, 103, 1, 3, 5}};
  for (const Case& c : cases) {
    for (bool vertical : {false, true}) {
      SCOPED_TRACE(std::to_string(c.count) + (vertical ? " vertical" : " horizontal") + " page " +
                   std::to_string(c.page));
      QMScrollLayer* s = make(c.count, c.length, true, vertical);
      // -2 is no index, so an output that was never written cannot pass for a result.
      int first = -2, last = -2;
      EXPECT_TRUE(s->getPageItems(c.page, &first, &last, nullptr));
      EXPECT_EQ(first, c.first);
      EXPECT_EQ(last, c.last);
    }
  }
}

TEST_F(Scroller, APausedScrollerIgnoresDragsUntilATenthOfASecondAfterResuming) {
  QMScrollLayer* s = make(7, 100);
  ticks(1);
  s->pauseScroll();
  drag(-200, 100);
  ticks(30);
  EXPECT_FLOAT_EQ(s->getPositionX(), 100);
  s->resumeScroll();
  // 5 ticks are 85 ms, short of the 100 ms delay; two more make 119 ms and pass it.
  ticks(5);
  EXPECT_TRUE(s->isScrollPaused());
  ticks(2);
  EXPECT_FALSE(s->isScrollPaused());
  drag(-100, 400);
  EXPECT_FLOAT_EQ(s->getPositionX(), 0);
}

TEST_F(Scroller, InLimitModeTheDragIsClampedAndAFlingStopsAtTheEnd) {
  QMScrollLayer* s = make(7, 100);
  s->setLimitScroll(true, 0, 0);
  ticks(1);
  // Outside limit mode this drag would pull the strip past its start. Here it must stay at 100
  // even before any spring back.
  drag(100, 400);
  EXPECT_FLOAT_EQ(s->getPositionX(), 100);
  drag(-200, 100);
  float lowest = s->getPositionX();
  // An overshoot would last only a few frames and be gone at rest, so the lowest position is
  // followed on every tick.
  for (int i = 0; i < 30; ++i) {
    ticks(1);
    lowest = std::min(lowest, s->getPositionX());
  }
  EXPECT_FLOAT_EQ(lowest, -300);
  EXPECT_FLOAT_EQ(s->getPositionX(), -300);
}

TEST_F(Scroller, APageIndicatorRemovedFirstIsForgotten) {
  QMScrollLayer* s = make(6, 300, true);
  {
    QMTrackBar* bar = QMTrackBar::create();
    scene->addChild(bar);
    s->setPageChangedTrackbar(bar);
    EXPECT_EQ(s->getPageChangedTrackbar(), bar);
    // Leaving the scene drops the scene's reference. The scroller must not keep the bar alive, and
    // its getter must return null once the bar is destroyed.
    bar->removeFromParent();
  }
  ticks(2);  // the pool releases the indicator
  EXPECT_EQ(s->getPageChangedTrackbar(), nullptr);
  drag(-200, 100);  // turning a page no longer reaches it
  ticks(60);
}

}  // namespace
