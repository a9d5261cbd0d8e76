/*
 * Adds colour and gradient layers to the scene, draws a frame and compares chosen pixels with the
 * blend worked out by hand. Layers added later lie on top, so the order of addChild calls decides
 * each expected colour.
 */
#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "support/DrawingTest.h"
#include "support/GLContext.h"

namespace fe {
namespace {

constexpr Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);

class Layers : public test::DrawingTest {
 protected:
  Size win() const { return Director::instance()->getWinSize(); }
};

TEST_F(Layers, GradientRunsFromStartToEndAlongItsVector) {
  struct Case {
    const char* what;
    Vec2 along;
    Vec2 startAt, endAt;  // fractions of the window
  };
  const Case cases[] = {
      {"downwards by default", Vec2(0, -1), Vec2(0.5f, 0.99f), Vec2(0.5f, 0.01f)},
      {"to the right", Vec2(1, 0), Vec2(0.01f, 0.5f), Vec2(0.99f, 0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene->removeAllChildren();
    scene->addChild(LayerGradient::create(kRed, kBlue, c.along));
    drawFrame();
    Size s = win();
    // Fractions stay below 1, so the truncated coordinates fall inside the window. At 1% from an
    // edge the colour is already about 2.55 levels off its end value, which the tolerance of 8
    // allows for.
    auto at = [&](Vec2 f) { return pixel(int(f.x * s.width), int(f.y * s.height)); };
    EXPECT_COLOR_NEAR(at(c.startAt), kRed, 8);
    EXPECT_COLOR_NEAR(at(c.endAt), kBlue, 8);
    EXPECT_COLOR_NEAR(at(Vec2(0.5f, 0.5f)), Color4B(128, 0, 128, 255), 8);
  }
}

TEST_F(Layers, GradientOpacityFadesOverWhatIsBelow) {
  scene->addChild(LayerColor::create(kGreen));
  // No vector is given, so the checks rely on the default direction, with the start at the top.
  LayerGradient* g = LayerGradient::create(kBlue, kBlue);
  g->setStartOpacity(0);  // clear at the top, solid at the bottom
  scene->addChild(g);
  drawFrame();
  Size s = win();
  EXPECT_COLOR_NEAR(pixel(int(s.width / 2), int(s.height) - 2), kGreen, 8);
  EXPECT_COLOR_NEAR(pixel(int(s.width / 2), 1), kBlue, 8);
  // Halfway the blue has opacity of about 0.5, leaving half the green: (0, 128, 128).
  EXPECT_COLOR_NEAR(pixel(int(s.width / 2), int(s.height / 2)), Color4B(0, 128, 128, 255), 8);
}

// An opaque colour layer draws without blending; what follows it blends again.
TEST_F(Layers, OpaqueLayersCoverAndHalfTransparentOnesBlendAfterThem) {
  scene->addChild(LayerColor::create(kGreen));
  scene->addChild(LayerColor::create(kRed, 100, 100));
  // Covers 25 to 75 in both directions, wholly over the red square. At alpha 128 the red falls to
  // 255 * 127 / 255 = 127 and blue comes to 128; with blending left off by the opaque layers, no
  // red would remain.
  LayerColor* veil = LayerColor::create(Color4B(0, 0, 255, 128), 50, 50);
  veil->setPosition(25, 25);
  scene->addChild(veil);
  // White at alpha 0: drawn without blending, it would not leave the green below unchanged.
  LayerColor* clear = LayerColor::create(Color4B(255, 255, 255, 0), 40, 40);
  clear->setPosition(200, 200);
  scene->addChild(clear);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(10, 10), kRed, 0);
  EXPECT_COLOR_NEAR(pixel(50, 50), Color4B(127, 0, 128, 255), 1);
  EXPECT_COLOR_NEAR(pixel(150, 150), kGreen, 0);
  EXPECT_COLOR_NEAR(pixel(210, 210), kGreen, 0);  // a clear layer changes nothing
}

}  // namespace
}  // namespace fe
