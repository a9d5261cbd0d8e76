/*
 * Checks a clickable 3D model widget and a line-drawing node, by clicks and by pixels read back.
 * The fixture writes a small square model to a temporary folder; several tests place it through
 * addSquare and then drive time with step on a manual clock. Touches are queued on the view and
 * handled by a later update, so a tap is judged by the click counter after some frames. Colour
 * checks need a frame stepped with drawing switched on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/image/Image.h"
#include "engine/model3d/TinyModelFiles.h"
#include "engine/render/GL.h"
#include "engine/view/GLView.h"
#include "support/DrawingTest.h"
#include "widgets/3d/DrawNode3D.h"
#include "widgets/3d/QMSprite3D.h"

namespace {

using fe::Vec2;
using fe::Vec3;

constexpr fe::Color4B kGreen(0, 255, 0, 255), kRed(255, 0, 0, 255), kBlack(0, 0, 0, 255);

class Sprite3DWidget : public fe::test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    model = folder.write("square.gltf", fe::test::squareModel());
  }
  void TearDown() override {
    DrawingTest::TearDown();
    fe::ModelData::purgeUnused();
  }
  // A clickable sprite of the square, 100 x 100 points, centred on (200, 200).
  QMSprite3D* addSquare(fe::Camera* camera = nullptr) {
    QMSprite3D* s = QMSprite3D::create(model, camera);
    if (!s) return nullptr;
    s->setPosition(200, 200);
    s->setScale(100);
    s->setClickAble(true);
    s->setOnClick([this](fe::Node*, QMTouchEvent*) { ++clicks; });
    scene->addChild(s);
    // One update with the sprite already in the scene, before a test sends its first touch.
    step(1);
    return s;
  }
  void step(int frames, bool draw = false) {
    for (int i = 0; i < frames; ++i) {
      clock.advance(17);
      fe::Director::instance()->tick(draw);
    }
  }
  // Whether a tap at `p` clicks the sprite.
  bool taps(Vec2 p) {
    // Compares with the count before the tap instead of resetting it, so one test can tap many
    // times. Press and release get separate updates, and the click has four updates after the
    // release to arrive.
    int before = clicks;
    fe::GLView* view = fe::Director::instance()->getOpenGLView();
    view->queueTouch(fe::EventTouch::Code::Began, 0, p);
    step(1);
    view->queueTouch(fe::EventTouch::Code::Ended, 0, p);
    step(4);
    return clicks > before;
  }

  fe::ManualClock clock{1'700'000'000'000};
  fe::test::TempFolder folder;
  std::string model;
  int clicks = 0;
};

// The square's half side is 50 points, so unrotated it spans 150 to 250: 245 hits and 255 misses.
// Turned by 45 degrees its corners reach about 70.7 from the centre, so (200, 265) hits. (245,
// 245) then lies about 63.6 out, straight across an edge that is only 50 away, and misses; an
// upright box around the turned square would wrongly take it.
TEST_F(Sprite3DWidget, TouchesHitTheMeshBoxAsARayFromTheCamera) {
  QMSprite3D* s = addSquare();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getQMInstanceType(), QMBase::kSprite3D);
  struct Case {
    float rotation;
    Vec2 at;
    bool hits;
  } cases[] = {
      {0, {200, 200}, true},  {0, {245, 155}, true},   {0, {255, 200}, false},
      {45, {200, 265}, true}, {45, {245, 245}, false},
  };
  for (const Case& c : cases) {
    s->setRotation(c.rotation);
    EXPECT_EQ(taps(c.at), c.hits) << c.rotation << " " << c.at.x << "," << c.at.y;
  }
  s->setRotation(0);
  // Scaled to nothing, the square has no area left, so even a tap on its position must miss.
  s->setScale(0);
  EXPECT_FALSE(taps(Vec2(200, 200)));
}

// Model x lands on screen at 150 + 100x, so the tap at 300 is model x 1.5, inside the custom box,
// while 200 is 0.5, which only the mesh's own box covers. Cancelling must swap the two results.
TEST_F(Sprite3DWidget, ACustomBoxReplacesTheMeshes) {
  QMSprite3D* s = addSquare();
  ASSERT_NE(s, nullptr);
  // One model unit to the right of the square: 250 to 350 on screen.
  s->setCustomizeTouchAABB(fe::AABB(Vec3(1, 0, 0), Vec3(2, 1, 0)));
  EXPECT_FALSE(taps(Vec2(200, 200)));
  EXPECT_TRUE(taps(Vec2(300, 200)));
  EXPECT_EQ(s->getTouchAABB().min.x, 1);
  s->cancelCustomizeTouchAABB();
  EXPECT_TRUE(taps(Vec2(200, 200)));
  EXPECT_FALSE(taps(Vec2(300, 200)));
}

// With this camera a tap at screen x is cast at world x + 100: 100 meets the square's centre at
// 200, while 200 is cast at 300, past the right edge at 250. Setting a null camera brings the
// unshifted result back.
TEST_F(Sprite3DWidget, TheGivenCameraCastsTheTouch) {
  fe::Size win = fe::Director::instance()->getWinSize();
  fe::RefPtr<fe::Camera> shifted(
      fe::Camera::createOrthographic(win.width, win.height, -1024, 1024));
  // Looking from 100 points further right: the sprite appears 100 points to the left.
  shifted->setPosition3D(Vec3(100, 0, 0));
  QMSprite3D* s = addSquare(shifted.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getCamera3d(), shifted.get());
  EXPECT_FALSE(taps(Vec2(200, 200)));
  EXPECT_TRUE(taps(Vec2(100, 200)));
  s->setCamera3d(nullptr);
  EXPECT_TRUE(taps(Vec2(200, 200)));
}

TEST_F(Sprite3DWidget, DebugDrawShowsTheTouchBoxInGreen) {
  QMSprite3D* s = addSquare();
  ASSERT_NE(s, nullptr);
  // Edges on pixel centres: 150 -/+ 19.5 and 250 -/+ 19.5.
  s->setCustomizeTouchAABB(fe::AABB(Vec3(-0.195f, -0.195f, 0), Vec3(1.195f, 1.195f, 0)));
  s->setDebugDrawEnabled(true);
  // Enabling twice must not add a second debug node, hence the single child expected below.
  s->setDebugDrawEnabled(true);
  EXPECT_TRUE(s->isDebugDrawEnabled());
  EXPECT_EQ(s->getChildrenCount(), 1u);
  ASSERT_NE(s->getDebugNode(), nullptr);
  // Two drawn frames, so that edges added without dropping the previous ones would show as 48
  // vertices instead of 24.
  step(2, true);
  EXPECT_EQ(s->getDebugNode()->getVertexCount(), 24u);  // twelve edges, redrawn each frame
  EXPECT_COLOR_NEAR(pixel(130, 200), kGreen, 0);
  EXPECT_COLOR_NEAR(pixel(269, 200), kGreen, 0);
  EXPECT_COLOR_NEAR(pixel(200, 130), kGreen, 0);
  // Between the box's edge at 130 and the model's at 150 the picture stays black: the box is drawn
  // as lines, not filled.
  EXPECT_COLOR_NEAR(pixel(140, 200), kBlack, 0);
  EXPECT_COLOR_NEAR(pixel(160, 200), kRed, 2);  // the model itself

  s->setDebugDrawEnabled(false);
  EXPECT_EQ(s->getDebugNode(), nullptr);
  EXPECT_EQ(s->getChildrenCount(), 0u);
  step(1, true);
  EXPECT_COLOR_NEAR(pixel(130, 200), kBlack, 0);
}

TEST_F(Sprite3DWidget, PlayAnimationRunsNamedAnimationsOfTheModel) {
  QMSprite3D* s = addSquare();
  ASSERT_NE(s, nullptr);
  fe::Action* other = s->runAction(fe::DelayTime::create(10));
  fe::Action* slide = s->playAnimation("", "slide", 0, 1, 1, true);
  ASSERT_NE(slide, nullptr);
  EXPECT_EQ(s->getNumberOfRunningActions(), 1u);  // the delay was stopped
  (void)other;
  // Seventy updates of 17 ms make 1.19 seconds. By then the touch box starts one model unit
  // further right, so a tap at 300 hits: the box follows the animated mesh and not its rest pose.
  step(70);
  EXPECT_FLOAT_EQ(s->getTouchAABB().min.x, 1);
  EXPECT_TRUE(taps(Vec2(300, 200)));
  EXPECT_TRUE(s->isRunning());

  fe::Action* forever = s->playAnimation(0, 0.5f, 0, true);  // the first animation, for ever
  ASSERT_NE(forever, nullptr);
  EXPECT_TRUE(forever->isEndless());
  step(20);
  EXPECT_FALSE(forever->isDone());
  // An unknown animation name and a missing model file both give null, so callers must check the
  // result before using the action.
  EXPECT_EQ(s->playAnimation("", "fly", 0, 1, 1, false), nullptr);
  EXPECT_EQ(s->playAnimation(folder / "none.gltf", "slide", 0, 1, 1, false), nullptr);
}

// The world rectangle adds up the parent's offset: 10 + 200 - 50 = 160 across and 200 - 50 = 150
// up. The node rectangle stays in unscaled model units, hence 1 x 1.
TEST_F(Sprite3DWidget, ContentRectsFollowTheBoundingBox) {
  auto* parent = fe::Node::create();
  parent->setPosition(10, 0);
  scene->addChild(parent);
  QMSprite3D* s = QMSprite3D::create(model, nullptr);
  ASSERT_NE(s, nullptr);
  s->setPosition(200, 200);
  s->setScale(100);
  parent->addChild(s);
  EXPECT_EQ(s->getContentScaleSize(), fe::Size(100, 100));
  EXPECT_EQ(s->getContentRectInWorld(), fe::Rect(160, 150, 100, 100));
  EXPECT_EQ(s->getContentRectInNode(), fe::Rect(0, 0, 1, 1));
}

TEST_F(Sprite3DWidget, CreateWithATextureAndCloneKeepTheFiles) {
  const uint8_t green[4] = {0, 255, 0, 255};
  fe::Image image;
  ASSERT_TRUE(image.initWithRawData(green, 1, 1, false));
  ASSERT_TRUE(image.saveToFile(folder / "green.png", false));
  fe::RefPtr<fe::Camera> camera(fe::Camera::getDefaultCamera());
  QMSprite3D* s = QMSprite3D::create(model, folder / "green.png", camera.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getModelFileName(), model);
  EXPECT_EQ(s->getModelTextureFileName(), folder / "green.png");
  s->setPosition(200, 200);
  s->setScale(100);
  s->setOpacity(255);
  s->setUserString("dog");
  s->setClickAble(true);

  // Only the copy is added to the scene, so the green pixels below show that the clone loaded the
  // texture itself. The camera is not carried over: the copy's is null although the original was
  // given one.
  auto* copy = dynamic_cast<QMSprite3D*>(s->clone(true, false));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getCamera3d(), nullptr);
  EXPECT_EQ(copy->getModelTextureFileName(), folder / "green.png");
  EXPECT_EQ(copy->getPosition(), Vec2(200, 200));
  EXPECT_EQ(copy->getUserString(), "dog");
  EXPECT_TRUE(copy->isClickAble());
  scene->addChild(copy);
  step(1, true);
  EXPECT_COLOR_NEAR(pixel(160, 200), kGreen, 0);
  EXPECT_COLOR_NEAR(pixel(240, 200), kGreen, 0);

  EXPECT_EQ(QMSprite3D::create(folder / "none.gltf", nullptr), nullptr);
}

// 300 lines of two vertices make 600, held in a buffer of 1024. The first line is added before the
// buffer grows, so reading vertex 0 and its red pixel afterwards shows that the old contents were
// kept.
TEST_F(Sprite3DWidget, DrawNodeGrowsPastItsFirstCapacityAndKeepsLines) {
  DrawNode3D* lines = DrawNode3D::create();
  EXPECT_EQ(lines->getBlendFunc(), fe::BlendFunc::ALPHA_PREMULTIPLIED);
  EXPECT_EQ(lines->getCapacity(), DrawNode3D::kInitialCapacity);
  // A red line across y 300.5 first, then 299 lines far off to the right.
  lines->drawLine(Vec3(100, 300.5f, 0), Vec3(200, 300.5f, 0), fe::Color4F(1, 0, 0, 1));
  for (int i = 0; i < 299; ++i) {
    lines->drawLine(Vec3(900, 10.5f + i, 0), Vec3(950, 10.5f + i, 0), fe::Color4F(0, 0, 1, 1));
  }
  EXPECT_EQ(lines->getVertexCount(), 600u);
  EXPECT_EQ(lines->getCapacity(), 1024u);
  EXPECT_EQ(lines->getVertices()[0].x, 100);
  EXPECT_EQ(lines->getVertices()[0].r, 255);
  scene->addChild(lines);
  step(1, true);
  EXPECT_COLOR_NEAR(pixel(150, 300), kRed, 0);
  // The line with i = 90 runs at y 100.5, the centre of pixel row 100.
  EXPECT_COLOR_NEAR(pixel(925, 100), fe::Color4B(0, 0, 255, 255), 0);
  // Drawing in 3D must not leave the depth test on, or it would affect whatever is drawn next.
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  lines->clear();
  step(1, true);
  EXPECT_COLOR_NEAR(pixel(150, 300), kBlack, 0);
}

}  // namespace
