/*
 * Sends touches to a canvas through the view's touch queue and judges the outcome by reading
 * pixels back from the canvas's render texture. The fixture puts the canvas in the scene with a
 * small pen, and its stroke helper turns canvas points into window touches, one frame per event.
 * The tests use strokes as building blocks and then probe single points, so the gaps between
 * strokes and probes must stay wider than the pen's stamp. Pixel reads make sense only after the
 * frames that draw the stroke have run.
 */
#include "widgets/paint/QMCanvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Event.h"
#include "engine/view/GLView.h"
#include "widgets/paint/PaintFixture.h"

namespace {

using fe::Vec2;

// A 200 x 100 canvas at (100, 100) that draws from its own touches with a small pen.
class Canvas : public paint_test::PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    canvas = QMCanvas::create(200.7f, 100.2f);
    // A fatal failure here ends SetUp and makes gtest skip the test body, so the tests can use the
    // canvas without a null check.
    ASSERT_NE(canvas, nullptr);
    canvas->setPosition(100, 100);
    canvas->setPen(dotPen());
    canvas->setTouchDrawEnabled(true);
    scene->addChild(canvas);
    drawFrame();
  }
  void touch(fe::EventTouch::Code code, int id, Vec2 p) {
    fe::Director::instance()->getOpenGLView()->queueTouch(code, id, p);
    drawFrame();
  }
  // A stroke in canvas points through the dispatcher.
  void stroke(Vec2 from, Vec2 to, int id = 0) {
    // This must equal the canvas position set in SetUp. With it, canvas point (20, 50) is sent as
    // window point (120, 150).
    Vec2 origin(100, 100);
    touch(fe::EventTouch::Code::Began, id, origin + from);
    touch(fe::EventTouch::Code::Moved, id, origin + (from + to) / 2);
    touch(fe::EventTouch::Code::Moved, id, origin + to);
    touch(fe::EventTouch::Code::Ended, id, origin + to);
    drawFrame();
    drawFrame();
  }
  // Each call reads the whole texture back into a new image. Tests that probe many points of one
  // state take a single picture instead.
  bool paintedAt(float x, float y) { return painted(picture(canvas->getRender()), x, y); }

  QMCanvas* canvas = nullptr;
};

TEST_F(Canvas, AStrokeCoversItsPathAndNothingElse) {
  // SetUp asked for 200.7 x 100.2, so this also pins that fractions of a point are dropped.
  EXPECT_EQ(canvas->getCanvasSize(), fe::Size(200, 100));
  stroke(Vec2(20, 50), Vec2(120, 50));
  auto image = picture(canvas->getRender());
  for (float x : {20.f, 45.f, 70.f, 95.f, 120.f}) EXPECT_TRUE(painted(image, x, 50)) << x;
  // Stamps reach about 2.8 points from the path. These probes lie 10 points past either end and 10
  // points above and below the line, so only stray paint could touch them.
  for (Vec2 p : {Vec2(10, 50), Vec2(130, 50), Vec2(70, 60), Vec2(70, 40)})
    EXPECT_FALSE(painted(image, p.x, p.y)) << p.x << "," << p.y;
  EXPECT_FALSE(canvas->isTouchDrawing());
}

TEST_F(Canvas, UndoRestoresThePictureBeforeEachStroke) {
  std::vector<CanvasUndoType> events;
  canvas->setOnUndoChanged([&](QMCanvas*, CanvasUndoType t) { events.push_back(t); });
  canvas->setEnableUndo(true, 3);
  for (float y : {20.f, 40.f, 60.f, 80.f}) stroke(Vec2(20, y), Vec2(60, y));
  // Three snapshots fit. The fourth stroke still records one, but the snapshot taken before the
  // first stroke is dropped for it, and the event type tells the listener so.
  EXPECT_EQ(events,
            (std::vector<CanvasUndoType>{kCanvasUndoPushed, kCanvasUndoPushed, kCanvasUndoPushed,
                                         kCanvasUndoPushedDroppingOldest}));
  EXPECT_EQ(canvas->getUndoSize(), 3);
  std::vector<std::vector<bool>> seen;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(canvas->undo());
    drawFrame();
    std::vector<bool> rows;
    for (float y : {20.f, 40.f, 60.f, 80.f}) rows.push_back(paintedAt(40, y));
    seen.push_back(rows);
  }
  // Undoing goes from the newest stroke backwards. The row at y 20 survives all three steps,
  // because the snapshot without it was the one dropped.
  EXPECT_EQ(seen, (std::vector<std::vector<bool>>{{true, true, true, false},
                                                  {true, true, false, false},
                                                  {true, false, false, false}}));
  EXPECT_FALSE(canvas->undo());
  EXPECT_TRUE(paintedAt(40, 20));
  // A stroke after undoing paints as before.
  stroke(Vec2(100, 50), Vec2(150, 50));
  EXPECT_TRUE(paintedAt(125, 50));
}

TEST_F(Canvas, AnUndoMaximumOfZeroKeepsNoSnapshot) {
  int events = 0;
  canvas->setOnUndoChanged([&](QMCanvas*, CanvasUndoType) { ++events; });
  // Undo is switched on here, yet a maximum of 0 leaves no room for a snapshot. The strokes must
  // still paint, and no event may be sent.
  canvas->setEnableUndo(true, 0);
  stroke(Vec2(20, 50), Vec2(60, 50));
  stroke(Vec2(20, 70), Vec2(60, 70));
  EXPECT_EQ(canvas->getUndoSize(), 0);
  EXPECT_FALSE(canvas->isUndoAble());
  EXPECT_FALSE(canvas->undo());
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(paintedAt(40, 70));
}

TEST_F(Canvas, StrokesStartInsideTheTouchRectangleAndOneAtATime) {
  // The rectangle covers the left half of the canvas, so a stroke that begins at x 150 is refused
  // as a whole until drawing outside is allowed.
  canvas->setCustomizeTouchRect(fe::Rect(0, 0, 100, 100));
  stroke(Vec2(150, 50), Vec2(180, 50));
  EXPECT_FALSE(paintedAt(165, 50));
  canvas->setTouchDrawOutside(true);
  stroke(Vec2(150, 50), Vec2(180, 50));
  EXPECT_TRUE(paintedAt(165, 50));

  Vec2 origin(100, 100);
  touch(fe::EventTouch::Code::Began, 0, origin + Vec2(20, 20));
  // Finger 1 lands while finger 0 is drawing. Its moves must not paint, and its release must not
  // end the stroke of finger 0.
  touch(fe::EventTouch::Code::Began, 1, origin + Vec2(20, 80));
  touch(fe::EventTouch::Code::Moved, 1, origin + Vec2(60, 80));
  touch(fe::EventTouch::Code::Ended, 1, origin + Vec2(60, 80));
  EXPECT_TRUE(canvas->isTouchDrawing());
  touch(fe::EventTouch::Code::Ended, 0, origin + Vec2(20, 20));
  drawFrame();
  EXPECT_TRUE(paintedAt(20, 20));
  EXPECT_FALSE(paintedAt(40, 80));
}

TEST_F(Canvas, FlippedTouchesAndOffsetsMoveTheStroke) {
  canvas->setTouchDrawFlipY(true);
  canvas->setTouchDrawOffset(Vec2(10, 0), true);
  // The flip turns y 100 into 0, and the offset moves x 20 to 60 on to 30 to 70. So x 50 is
  // painted, while x 25 lies outside the stamp around 30.
  stroke(Vec2(20, 100), Vec2(60, 100));  // the top edge paints at the bottom
  EXPECT_TRUE(paintedAt(50, 1));
  EXPECT_FALSE(paintedAt(25, 1));
  EXPECT_FALSE(paintedAt(50, 98));
}

TEST_F(Canvas, ResizingKeepsThePictureCentredAndAClearWipesIt) {
  stroke(Vec2(100, 50), Vec2(100, 50));
  ASSERT_TRUE(paintedAt(100, 50));
  // The canvas grows by 100 in both directions and the picture moves by half of that, so the dot
  // at (100, 50) lands on (150, 100).
  canvas->setCanvasSize(300, 200);
  drawFrame();
  EXPECT_TRUE(paintedAt(150, 100));
  EXPECT_FALSE(paintedAt(100, 50));
  canvas->clear(0, 0, 0, 0);
  drawFrame();
  EXPECT_FALSE(paintedAt(150, 100));
}

TEST_F(Canvas, ARecordedStrokeIsRedrawnThroughItsKeyPoints) {
  std::vector<Vec2> keys;
  QMCanvas::computeBezierCurveKeyPoint({Vec2(0, 0), Vec2(10, 0), Vec2(20, 0), Vec2(30, 0)}, keys);
  EXPECT_EQ(keys, (std::vector<Vec2>{Vec2(0, 0), Vec2(30, 0)}));
  // A zig-zag: a key point at the corner.
  QMCanvas::computeBezierCurveKeyPoint(
      {Vec2(0, 0), Vec2(10, 0), Vec2(20, 0), Vec2(30, 0), Vec2(30, 10), Vec2(30, 20), Vec2(30, 30)},
      keys);
  EXPECT_EQ(keys, (std::vector<Vec2>{Vec2(0, 0), Vec2(30, 0), Vec2(30, 30)}));

  canvas->setTouchDrawEnabled(true, false, true, false);
  stroke(Vec2(20, 50), Vec2(120, 50));
  // The stroke went through (20, 50), (70, 50) and (120, 50). Being straight it keeps only its two
  // ends, and the check at x 70 shows that the redraw still fills the space between them.
  EXPECT_EQ(canvas->getTouchDrawSmoothPoints().size(), 2u);
  EXPECT_TRUE(paintedAt(70, 50));
}

}  // namespace
