/*
 * Draws small solid-colour sprites through stencil nodes and checks single pixels read back from
 * the node's render texture, then checks vertex capacity growth and touch setup on two other
 * classes. The stencil tests share one path: build sprites, add the node to the fixture's scene,
 * draw a frame, then sample the result. A pixel check reflects the last drawn frame, so each
 * change to a sprite needs another drawFrame() before sampling.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/sprite/Sprite.h"
#include "games/action/jumping/BzInstructor.h"
#include "games/action/jumping/BzStencilNode.h"
#include "support/DrawingTest.h"
#include "widgets/layer/QMLayer.h"

namespace fe::test {
namespace {

// A w x h picture of one colour (premultiplied), with its right half transparent when `half`.
Sprite* solid(int w, int h, Color4B c, bool half = false) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      // For w = 40, columns 0 to 19 keep the colour and 20 to 39 become fully zero, since
      // premultiplied colour must vanish along with its alpha.
      const bool clear = half && x >= w / 2;
      p[0] = clear ? 0 : c.r, p[1] = clear ? 0 : c.g, p[2] = clear ? 0 : c.b,
      p[3] = clear ? 0 : c.a;
    }
  return Sprite::createWithTexture(Texture2D::create(px.data(), w, h, true));
}

// Copies the whole target on each call and picks one pixel, four bytes each; x and y must lie
// inside the target.
Color4B texel(RenderTexture* rt, int x, int y) {
  std::vector<uint8_t> px(static_cast<size_t>(rt->getPixelsWide()) * rt->getPixelsHigh() * 4);
  rt->readPixels(px.data(), rt->getPixelsWide(), rt->getPixelsHigh());
  const uint8_t* p = &px[(static_cast<size_t>(y) * rt->getPixelsWide() + x) * 4];
  return Color4B(p[0], p[1], p[2], p[3]);
}

class JumpNodes : public DrawingTest {};

// Baked: the stencil's opaque half cuts a transparent hole, its clear half leaves the
// background, and later changes to the listed sprites show nothing new.
TEST_F(JumpNodes, BakedStencilCutsWhereOpaque) {
  Sprite* mask = solid(40, 20, Color4B(0, 0, 255, 255), true);
  mask->setPosition(20, 10);
  // The last argument picks the mode: 1 bakes the result, 0 in the next test keeps it live.
  BzStencilNode* node =
      BzStencilNode::createStencil(40, 20, solid(40, 20, Color4B(255, 0, 0, 255)), mask, 1);
  scene->addChild(node);
  drawFrame();
  RenderTexture* rt = node->getRenderTexture();
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(texel(rt, 5, 10).a, 0) << "a hole under the opaque stencil";
  EXPECT_EQ(texel(rt, 35, 10), Color4B(255, 0, 0, 255))
      << "the background where the stencil is clear";
  // A redraw with this tint could not stay pure red, so an unchanged pixel proves the bake.
  node->getBgList().front()->setColor(Color3B(0, 255, 0));
  drawFrame();
  EXPECT_EQ(texel(rt, 35, 10), Color4B(255, 0, 0, 255)) << "baked: nothing changes";
}

// Live: moving the stencil moves the hole in the next frame; a null background copies the first.
TEST_F(JumpNodes, LiveStencilFollowsItsSprites) {
  Sprite* bg = solid(40, 20, Color4B(255, 0, 0, 255));
  Sprite* hole = solid(10, 20, Color4B(0, 0, 255, 255));
  BzStencilNode* node = BzStencilNode::createStencil(40, 20, bg, hole, 0);
  scene->addChild(node);
  // Ten pixels wide and centred on x = 5, the hole covers the sample at 5 but not the one at 25.
  hole->setPosition(5, 10);
  drawFrame();
  RenderTexture* rt = node->getRenderTexture();
  EXPECT_EQ(texel(rt, 5, 10).a, 0);
  EXPECT_EQ(texel(rt, 25, 10).a, 255);
  hole->setPosition(25, 10);
  drawFrame();
  EXPECT_EQ(texel(rt, 5, 10).a, 255);
  EXPECT_EQ(texel(rt, 25, 10).a, 0);
  node->setBgSprite(nullptr, Vec2(0, 0));
  node->setBgSprite(nullptr, Vec2(0, 0));
  node->setBgSprite(nullptr, Vec2(0, 0));
  // One initial background plus three null calls makes four; the assertion also guards the index 3
  // below.
  ASSERT_EQ(node->getBgList().size(), 4u);
  EXPECT_EQ(node->getBgList()[3]->getTag(), 4);
  EXPECT_EQ(node->getBgList()[3]->getTexture(), bg->getTexture());
}

TEST_F(JumpNodes, InstructorAndTouchSetup) {
  BzInstructor* lines = BzInstructor::create();
  ASSERT_NE(lines, nullptr);
  scene->addChild(lines);
  EXPECT_EQ(lines->getCapacity(), 512);
  drawFrame();
  EXPECT_EQ(lines->getQueuedDraws(), 0) << "no vertices, no render command";
  lines->createCapacityForGLVertexAttrib(2);
  EXPECT_EQ(lines->getCapacity(), 512);
  // 511 + 2 exceeds 512, so the capacity doubles, while 0 + 2 above still fitted.
  lines->setCountForTest(511);
  lines->createCapacityForGLVertexAttrib(2);
  EXPECT_EQ(lines->getCapacity(), 1024);
  lines->setCountForTest(0);

  QMLayer* layer = QMLayer::create();
  // Both effects start on, so the false values below must come from setTouchEvent.
  layer->setClickEffect(true);
  layer->setMoveEffect(true);
  BzNodeTouchStandard::setTouchEvent(
      layer, [](Node*, QMTouchEvent*) { return false; }, [](Node*, QMTouchEvent*) { return false; },
      [](Node*, QMTouchEvent*) {});
  EXPECT_FALSE(layer->getClickEffect()) << "no press effect";
  EXPECT_FALSE(layer->getMoveEffect());
}

}  // namespace
}  // namespace fe::test
