#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprite/Sprite.h"
#include "support/DrawingTest.h"
#include "support/GLContext.h"
#include "support/Pictures.h"

namespace fe {
namespace {

using Opaque = test::DrawingTest;
using test::pictureTexture;

constexpr Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);

std::vector<uint8_t> pixelsOf(int count, uint8_t alpha) {
  std::vector<uint8_t> rgba(static_cast<size_t>(count) * 4, 200);
  for (int i = 0; i < count; ++i) rgba[static_cast<size_t>(i) * 4 + 3] = alpha;
  return rgba;
}

TEST_F(Opaque, ATextureIsOpaqueOnlyWhileEveryPixelIs) {
  std::vector<uint8_t> solid = pixelsOf(16, 255), oneHole = solid;
  oneHole[9 * 4 + 3] = 254;
  RefPtr<Texture2D> a(Texture2D::create(solid.data(), 4, 4));
  RefPtr<Texture2D> b(Texture2D::create(oneHole.data(), 4, 4));
  EXPECT_TRUE(a->isOpaque());
  EXPECT_FALSE(b->isOpaque());

  // A patch keeps it opaque only when the patch is; new whole pixels decide afresh.
  std::vector<uint8_t> patch = pixelsOf(4, 255);
  a->updateSubImage(patch.data(), 1, 1, 2, 2);
  EXPECT_TRUE(a->isOpaque());
  patch[3] = 0;
  a->updateSubImage(patch.data(), 1, 1, 2, 2);
  EXPECT_FALSE(a->isOpaque());
  a->replacePixels(solid.data(), 4, 4);
  EXPECT_TRUE(a->isOpaque());

  // A texture that is drawn into may gain transparent pixels at any time.
  RefPtr<Texture2D> drawn(Texture2D::createDeferred(4, 4));
  drawn->ensureStorage();
  drawn->replacePixels(solid.data(), 4, 4);
  EXPECT_FALSE(drawn->isOpaque());
}

TEST_F(Opaque, AnOpaquePictureDrawsWithoutBlendingUnlessFadedOrBlendedOtherwise) {
  struct Case {
    const char* what;
    uint8_t opacity;
    BlendFunc blend;
    bool blended;
    Color4B seen;
  };
  const Case cases[] = {
      {"plain", 255, BlendFunc::ALPHA_PREMULTIPLIED, false, kRed},
      {"straight alpha", 255, BlendFunc::ALPHA_NON_PREMULTIPLIED, false, kRed},
      {"faded", 128, BlendFunc::ALPHA_PREMULTIPLIED, true, Color4B(128, 0, 127, 255)},
      {"added", 255, BlendFunc::ADDITIVE, true, Color4B(255, 0, 255, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene->removeAllChildren();
    scene->addChild(LayerColor::create(kBlue));
    Sprite* s = Sprite::createWithTexture(pictureTexture(8, 8, {kRed}));
    s->setPosition(50, 50);
    s->setOpacity(c.opacity);
    s->setBlendFunc(c.blend);
    scene->addChild(s);
    drawFrame();
    // The sprite is the last thing drawn: the blending it left is its own.
    EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blended);
    EXPECT_COLOR_NEAR(pixel(50, 50), c.seen, 1);
    EXPECT_COLOR_NEAR(pixel(60, 60), kBlue, 0);
  }
}

// A picture's transparent margins are not drawn: its quad covers only the box that shows, in the
// same place, flipped or not; the node keeps its size. A wholly clear picture draws nothing.
TEST_F(Opaque, TransparentMarginsAreNotDrawn) {
  // 10 x 10, clear but for a red block four wide and two high, two from the left and one from
  // the top.
  std::vector<uint8_t> rgba(10 * 10 * 4, 0);
  for (int y = 1; y < 3; ++y) {
    for (int x = 2; x < 6; ++x) {
      uint8_t* p = &rgba[(y * 10 + x) * 4];
      p[0] = 255, p[3] = 255;
    }
  }
  RefPtr<Texture2D> texture(Texture2D::create(rgba.data(), 10, 10));
  EXPECT_EQ(texture->getVisibleBox(), Rect(2, 1, 4, 2));
  std::vector<uint8_t> clear(10 * 10 * 4, 0);
  RefPtr<Texture2D> empty(Texture2D::create(clear.data(), 10, 10));

  struct Case {
    const char* what;
    bool flipX, flipY;
    int redX, blackX, redY, blackY;  // a pixel of the block and pixels beside it
  };
  // Centred at (50, 50) the picture spans 45..55; the block 47..51 across, 52..54 up.
  const Case cases[] = {{"plain", false, false, 48, 52, 53, 51},
                        {"flipped across", true, false, 52, 47, 53, 51},
                        {"flipped up", false, true, 48, 52, 46, 48}};
  renderer()->setMeasureArea(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene->removeAllChildren();
    Sprite* s = Sprite::createWithTexture(texture.get());
    s->setPosition(50, 50);
    s->setFlippedX(c.flipX);
    s->setFlippedY(c.flipY);
    scene->addChild(s);
    drawFrame();
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    EXPECT_NEAR(renderer()->getDrawnArea(), 8, 0.01);
    EXPECT_COLOR_NEAR(pixel(c.redX, c.redY), Color4B(255, 0, 0, 255), 1);
    EXPECT_COLOR_NEAR(pixel(c.blackX, c.redY), Color4B(0, 0, 0, 255), 1);
    EXPECT_COLOR_NEAR(pixel(c.redX, c.blackY), Color4B(0, 0, 0, 255), 1);
  }
  scene->removeAllChildren();
  scene->addChild(Sprite::createWithTexture(empty.get()));
  drawFrame();
  EXPECT_EQ(renderer()->getDrawnArea(), 0);
  renderer()->setMeasureArea(false);
}

// A slanted band with soft edges, as river banks are: drawn as its outline it covers much less
// than its box and leaves every pixel of the window as the whole quad does, however placed.
TEST_F(Opaque, ASlantedPictureDrawsAsItsOutlineWithTheSamePixels) {
  constexpr int kW = 96, kH = 64;
  std::vector<uint8_t> rgba(kW * kH * 4, 0);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const float d = static_cast<float>(y) - 0.5f * static_cast<float>(x);  // 0 on the shore
      const float a = std::clamp(1.f - std::fabs(d - 8) / 10, 0.f, 1.f);
      uint8_t* p = &rgba[(static_cast<size_t>(y) * kW + x) * 4];
      p[3] = static_cast<uint8_t>(a * 255);
      p[0] = static_cast<uint8_t>(p[3] * (x % 7) / 7);
      p[1] = static_cast<uint8_t>(p[3] * (y % 5) / 5);
      p[2] = p[3];
    }
  }
  RefPtr<Texture2D> band(Texture2D::create(rgba.data(), kW, kH));
  ASSERT_FALSE(band->getOutline().empty());
  EXPECT_LE(band->getOutline().size(), 8u);
  RefPtr<LayerColor> below(LayerColor::create(Color4B(90, 160, 30, 255)));
  struct Case {
    const char* what;
    float x, y, scale, rotation;
    bool flipX, flipY;
  };
  const Case cases[] = {{"in place", 120, 90, 1, 0, false, false},
                        {"between pixels", 120.37f, 90.61f, 1, 0, false, false},
                        {"grown and turned", 150, 110, 1.7f, 23, false, false},
                        {"shrunk, flipped both ways", 100, 80, 0.6f, -40, true, true},
                        {"flipped across", 140, 100, 1.3f, 0, true, false}};
  renderer()->setMeasureArea(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene->removeAllChildren();
    scene->addChild(below.get());
    Sprite* s = Sprite::createWithTexture(band.get());
    s->setPosition(c.x, c.y);
    s->setScale(c.scale);
    s->setRotation(c.rotation);
    s->setFlippedX(c.flipX);
    s->setFlippedY(c.flipY);
    scene->addChild(s);
    s->setVisible(false);
    drawFrame();
    const double belowArea = renderer()->getDrawnArea();
    s->setVisible(true);
    std::vector<std::vector<uint8_t>> shots;
    std::vector<double> areas;
    for (bool trims : {false, true}) {
      renderer()->setTrimsQuads(trims);
      drawFrame();
      areas.push_back(renderer()->getDrawnArea() - belowArea);
      shots.push_back(test::GLContext::readPixels(0, 0, 300, 240));
    }
    renderer()->setTrimsQuads(true);
    EXPECT_LT(areas[1], 0.8 * areas[0]);
    // The triangles differ, so texture coordinates may differ in their last bits: a channel may
    // round the other way, no more.
    int most = 0;
    for (size_t i = 0; i < shots[0].size(); ++i)
      most = std::max(most, std::abs(shots[0][i] - shots[1][i]));
    EXPECT_LE(most, 1);
  }
  renderer()->setMeasureArea(false);
}

}  // namespace
}  // namespace fe
