#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprite/Sprite.h"
#include "support/DrawingTest.h"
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

}  // namespace
}  // namespace fe
