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

}  // namespace
}  // namespace fe
