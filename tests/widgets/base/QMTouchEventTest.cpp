#include "widgets/base/QMTouchEvent.h"

#include <gtest/gtest.h>

namespace {

// Offsets (x, y) from the start, the largest offsets so far, and which tests pass at the
// screens' (20, 50, 10).
struct DragCase {
  fe::Vec2 offset, largest;
  bool left, right, up, down;
};

TEST(QMTouchEvent, DragOutTestsNeedDistanceAStraightEnoughPathAndANarrowBand) {
  const DragCase cases[] = {
      {{-30, 0}, {30, 0}, true, false, false, false},     // straight left
      {{30, 5}, {30, 5}, false, true, false, false},      // right, a little up
      {{-9, 0}, {9, 0}, false, false, false, false},      // not far enough
      {{-12, 40}, {12, 40}, false, false, true, false},   // too steep for left: it is up
      {{-40, 10}, {40, 60}, false, false, false, false},  // strayed out of the band on the way
      {{0, 30}, {0, 30}, false, false, true, false},      // straight up
      {{4, -25}, {4, 25}, false, false, false, true},     // down
  };
  for (const DragCase& c : cases) {
    QMTouchEvent e;
    e.offsetFromStartInWorld = c.offset;
    e.largestOffset = c.largest;
    SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
    EXPECT_EQ(e.isDragOutLeft(20, 50, 10), c.left);
    EXPECT_EQ(e.isDragOutRight(20, 50, 10), c.right);
    EXPECT_EQ(e.isDragOutUp(20, 50, 10), c.up);
    EXPECT_EQ(e.isDragOutDown(20, 50, 10), c.down);
    EXPECT_EQ(e.isDragOutLeftRight(20, 50, 10), c.left || c.right);
    EXPECT_EQ(e.isDragOutUpDown(20, 50, 10), c.up || c.down);
    EXPECT_EQ(e.isDragOut(20, 50, 10), c.left || c.right || c.up || c.down);
  }
}

TEST(QMTouchEvent, WithoutATargetThereIsNoClick) {
  QMTouchEvent e;
  EXPECT_FALSE(e.isClick());
  e.setIsClick(true);  // nothing to set: no crash
}

}  // namespace
