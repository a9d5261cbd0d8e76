/*
 * Draws large red layers through clipping nodes and reads single pixels to see where the red gets
 * through. The stencil tests share a picture with one clear and one opaque half, so a pixel in
 * each half tells clipping by alpha from clipping by the whole quad. Nested clips must leave only
 * their overlap, for stencils and rectangles alike. The last test draws both kinds into a render
 * texture while a window clip is active, then reads the texture back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprite/Sprite.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace fe {
namespace {

using Clipping = test::DrawingTest;
using test::pictureTexture;

constexpr Color4B kRed(255, 0, 0, 255), kBlack(0, 0, 0, 255), kClear(0, 0, 0, 0);

// A stencil picture whose left half is transparent and right half opaque.
Sprite* halfStencil(float x, float y) {
  Sprite* s = Sprite::createWithTexture(
      pictureTexture(2, 1, {Color4B(255, 255, 255, 0), Color4B(255, 255, 255, 255)}));
  // Nearest filtering gives a hard edge between the halves instead of a ramp of alpha values that
  // the threshold would cut somewhere.
  s->getTexture()->setAliasTexParameters();
  s->setScale(20);  // 40 x 20 points
  s->setPosition(x, y);
  return s;
}

LayerColor* redContent() {
  return LayerColor::create(kRed, 400, 400);
}

TEST_F(Clipping, StencilDecidesWhereTheContentShows) {
  struct Case {
    const char* name;
    float threshold;
    bool inverted;
    Color4B inOpaqueHalf, inClearHalf, outside;
  };
  // The stencil spans x 80 to 120, with its clear half up to 100. At threshold 1 the clear half
  // lets content through too; at 0.5 only the opaque half does, and inverting swaps the result
  // everywhere, also outside the quad.
  const Case cases[] = {
      {"whole quad", 1, false, kRed, kRed, kBlack},
      {"alpha test", 0.5f, false, kRed, kBlack, kBlack},
      {"inverted", 0.5f, true, kBlack, kRed, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    auto* clip = ClippingNode::create(halfStencil(100, 100));
    clip->setAlphaThreshold(c.threshold);
    clip->setInverted(c.inverted);
    clip->addChild(redContent());
    scene->addChild(clip);
    drawFrame();
    EXPECT_COLOR_NEAR(pixel(110, 100), c.inOpaqueHalf, 0);
    EXPECT_COLOR_NEAR(pixel(90, 100), c.inClearHalf, 0);
    EXPECT_COLOR_NEAR(pixel(200, 200), c.outside, 0);
  }
}

TEST_F(Clipping, NestedStencilsShowTheirIntersection) {
  auto* outer = ClippingNode::create(halfStencil(100, 100));  // x 80..120
  auto* inner = ClippingNode::create(halfStencil(130, 100));  // x 110..150
  inner->addChild(redContent());
  outer->addChild(inner);
  scene->addChild(outer);
  drawFrame();
  // x 115 lies in the opaque half of outer but the clear half of inner (110 to 130). Red here
  // means that a node whose threshold was never set counts the whole quad.
  EXPECT_COLOR_NEAR(pixel(115, 100), kRed, 0);
  EXPECT_COLOR_NEAR(pixel(95, 100), kBlack, 0);
  EXPECT_COLOR_NEAR(pixel(135, 100), kBlack, 0);
  // What follows the clipping node is not clipped.
  auto* after = LayerColor::create(kRed, 10, 10);
  after->setPosition(300, 300);
  scene->addChild(after);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(305, 305), kRed, 0);
}

TEST_F(Clipping, RectangleClipsAndIntersectsAnEnclosingOne) {
  // In window points outer covers 100 to 150 and inner, moved along with it, 125 to 175, so only
  // 125 to 150 may show red.
  auto* outer = ClippingRectangleNode::create(Rect(0, 0, 50, 50));
  outer->setPosition(100, 100);
  auto* inner = ClippingRectangleNode::create(Rect(25, 25, 50, 50));  // in outer's space
  inner->addChild(LayerColor::create(kRed, 400, 400));
  outer->addChild(inner);
  scene->addChild(outer);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(130, 130), kRed, 0);    // in both
  EXPECT_COLOR_NEAR(pixel(110, 110), kBlack, 0);  // only in outer
  EXPECT_COLOR_NEAR(pixel(160, 160), kBlack, 0);  // only in inner
  // The red layer starts at (100, 100) and is 400 wide, so it does reach this pixel; only the
  // clips keep it black.
  EXPECT_COLOR_NEAR(pixel(100, 400), kBlack, 0);
}

// Draws clipped content into a render texture from inside the window's drawing.
class Painter : public Node {
 public:
  static Painter* create() { return createDefault<Painter>(); }
  // The clips are not children of this node but are visited by hand between begin and end, so
  // their content lands in the texture. Clearing to alpha 0 lets the test tell untouched texels
  // from opaque black.
  void draw(Renderer*, const Mat4&, uint32_t) override {
    rt->beginWithClear(0, 0, 0, 0, 1, 0);
    stencilClip->visit();
    rectClip->visit();
    rt->end();
  }
  RefPtr<RenderTexture> rt = RenderTexture::create(64, 64);
  RefPtr<ClippingNode> stencilClip = ClippingNode::create(halfStencil(20, 20));  // x 20..40
  RefPtr<ClippingRectangleNode> rectClip = ClippingRectangleNode::create(Rect(50, 50, 10, 10));
};

TEST_F(Clipping, BothKindsWorkInsideARenderTexture) {
  Painter* painter = Painter::create();
  painter->stencilClip->setAlphaThreshold(0.5f);
  painter->stencilClip->addChild(redContent());
  painter->rectClip->addChild(redContent());
  // The window's scissor must not reach into the texture.
  auto* windowClip = ClippingRectangleNode::create(Rect(0, 0, 5, 5));
  windowClip->addChild(painter);
  scene->addChild(windowClip);
  drawFrame();
  std::vector<uint8_t> px(64 * 64 * 4);
  painter->rt->readPixels(px.data(), 64, 64);
  auto at = [&](int x, int y) {
    // Rows are 64 texels of four bytes with the bottom row first, so y matches the scene's y.
    const uint8_t* p = &px[(y * 64 + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
  };
  // Both red points lie outside the 5 x 5 window clip and would be lost if it still applied inside
  // the texture.
  EXPECT_COLOR_NEAR(at(30, 20), kRed, 0);
  EXPECT_COLOR_NEAR(at(10, 20), kClear, 0);
  EXPECT_COLOR_NEAR(at(55, 55), kRed, 0);
  EXPECT_COLOR_NEAR(at(45, 55), kClear, 0);
  EXPECT_COLOR_NEAR(at(3, 3), kClear, 0);
}

}  // namespace
}  // namespace fe
