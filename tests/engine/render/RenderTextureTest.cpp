/*
 * Draws into off-screen render textures and checks the resulting colours, either by reading the
 * texture back or by showing it in the window and sampling the frame. A typical test opens a pass
 * with begin() or beginWithClear(), visits nodes by hand and closes it with end(); by default that
 * only queues the work, which a later read or frame carries out. Buffers read back hold rows
 * bottom first, so y grows upwards as it does in the scene. A tolerance of 0 demands exact bytes,
 * and 1 or 2 leaves room for rounding in blends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/TempFolder.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprite/Sprite.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace fe {
namespace {

using RenderTextures = test::DrawingTest;
using test::pictureTexture;

constexpr Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kClear(0, 0, 0, 0);

// The buffer holds tightly packed rows of four bytes per pixel, so (3, 3) in a picture 8 wide
// starts at byte (3 * 8 + 3) * 4 = 108. There is no bounds check: width must be the one the buffer
// was filled with.
Color4B at(const std::vector<uint8_t>& rgba, int width, int x, int y) {
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return Color4B(p[0], p[1], p[2], p[3]);
}

// Sizes the buffer from the texture itself, so a caller of at() has to pass that same width.
// EXPECT is used because the ASSERT macros only work in functions returning void.
std::vector<uint8_t> read(RenderTexture* rt) {
  std::vector<uint8_t> out(rt->getPixelsWide() * rt->getPixelsHigh() * 4);
  EXPECT_TRUE(rt->readPixels(out.data(), rt->getPixelsWide(), rt->getPixelsHigh()));
  return out;
}

TEST_F(RenderTextures, StartTransparentWithoutGLStorageUntilDrawnInto) {
  RenderTexture* rt = RenderTexture::create(8, 8);
  // The node keeps a zero content size although its picture is 8 x 8.
  EXPECT_EQ(rt->getContentSize(), Size(0, 0));
  EXPECT_EQ(rt->getTexture()->getName(), 0u);
  EXPECT_COLOR_NEAR(at(read(rt), 8, 3, 3), kClear, 0);
  EXPECT_EQ(rt->getTexture()->getName(), 0u);  // reading does not allocate
  // No frame is drawn between this clear and the next read, so reading has to see work that is
  // still queued.
  rt->clear(1, 0, 0, 1);
  EXPECT_COLOR_NEAR(at(read(rt), 8, 3, 3), kRed, 0);
  EXPECT_NE(rt->getTexture()->getName(), 0u);
}

TEST_F(RenderTextures, VisitedNodeDrawsWithItsOwnTransformWhateverItsAncestors) {
  Node* parent = Node::create();
  // If the parent's scale, place or hidden state leaked in, the square would miss the 32 x 16
  // picture or not be drawn at all.
  parent->setScale(3);
  parent->setPosition(500, 300);
  parent->setVisible(false);
  scene->addChild(parent);
  Sprite* s = Sprite::createWithTexture(pictureTexture(4, 4, {kRed}));
  s->setAnchorPoint(Vec2(0, 0));
  s->setPosition(10, 2);  // its own transform: bottom-left corner at (10, 2)
  parent->addChild(s);

  RenderTexture* rt = RenderTexture::create(32, 16);
  rt->beginWithClear(0, 0, 0, 0);
  // Visiting the sprite directly starts from its own transform; the parent takes no part.
  s->visit();
  rt->end();
  auto pixels = read(rt);  // rows bottom first
  EXPECT_COLOR_NEAR(at(pixels, 32, 10, 2), kRed, 0);
  // The 4 x 4 square covers x 10 to 13 and y 2 to 5. This is its last pixel inside, and the two
  // checks below are the first ones outside, to the right and above.
  EXPECT_COLOR_NEAR(at(pixels, 32, 13, 5), kRed, 0);
  EXPECT_COLOR_NEAR(at(pixels, 32, 14, 2), kClear, 0);
  EXPECT_COLOR_NEAR(at(pixels, 32, 10, 6), kClear, 0);
}

TEST_F(RenderTextures, ItsCentredSpriteShowsThePictureUprightAndFadesWithIt) {
  RenderTexture* rt = RenderTexture::create(20, 20);
  Sprite* top = Sprite::createWithTexture(pictureTexture(20, 10, {kRed}));
  // Ten points high and centred on y 15, it covers rows 10 to 19 and leaves the blue clear showing
  // in rows 0 to 9.
  top->setPosition(10, 15);  // upper half
  rt->beginWithClear(0, 0, 1, 1);
  top->visit();
  rt->end();
  rt->setPosition(100, 100);
  scene->addChild(rt);
  drawFrame();
  // The picture is centred on the node, so it spans 90 to 110 in the window. Window y 105 is its
  // row 15, red, and y 95 is its row 5, blue; an upside-down picture would swap them.
  EXPECT_COLOR_NEAR(pixel(100, 105), kRed, 0);
  EXPECT_COLOR_NEAR(pixel(100, 95), kBlue, 0);
  // Opacity set on the render texture must reach the sprite that shows it: 255 * 128 / 255 = 128
  // of red over the black window.
  rt->setOpacity(128);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(100, 105), Color4B(128, 0, 0, 255), 1);
}

// A picture that a pass only cleared draws as its colour, untextured, and looks as the picture
// would, faded or not; a pass that draws into it or pixels given to it end that.
TEST_F(RenderTextures, OnlyClearedPictureDrawsAsItsColourAndLooksTheSame) {
  // A coloured background makes the alpha of the picture visible: over black, a black veil would
  // look the same at any opacity.
  LayerColor* below = LayerColor::create(Color4B(40, 200, 120, 255));
  scene->addChild(below);
  RenderTexture* rt = RenderTexture::create(40, 40);
  rt->clear(0, 0, 0, 0.6f);
  rt->setPosition(100, 100);
  scene->addChild(rt);
  drawFrame();  // the clear is drawn at the end of this frame
  drawFrame();
  ASSERT_TRUE(rt->getSprite()->drawsFlat());
  const Color4B shaded(16, 80, 48, 255);  // 40% of what lies below
  EXPECT_COLOR_NEAR(pixel(100, 100), shaded, 1);
  // The 40 x 40 picture ends at x 120, so this point shows the layer untouched.
  EXPECT_COLOR_NEAR(pixel(130, 100), Color4B(40, 200, 120, 255), 0);
  rt->setOpacity(128);
  drawFrame();
  // The veil covers about 0.30, so 0.70 of the layer remains: 40, 200 and 120 become 28, 140 and
  // 84.
  const Color4B half(28, 140, 84, 255);  // 0.6 x 128 / 255 of black over it
  EXPECT_COLOR_NEAR(pixel(100, 100), half, 1);

  // What the flat colour stands for.
  std::vector<uint8_t> rgba = read(rt);
  EXPECT_COLOR_NEAR(at(rgba, 40, 5, 5), Color4B(0, 0, 0, 153), 0);

  // Placed at the middle of the 40 x 40 picture, the dot lands on the node's position, (100, 100)
  // in the window.
  Sprite* dot = Sprite::createWithTexture(pictureTexture(4, 4, {kRed}));
  dot->setPosition(20, 20);
  // begin() without a clear keeps the earlier veil around the dot, so the picture no longer has
  // one colour.
  rt->begin();
  dot->visit();
  rt->end();
  drawFrame();
  drawFrame();
  EXPECT_FALSE(rt->getSprite()->drawsFlat());
  // Opacity is still 128, so red gives 128 plus half of 40, about 148, and the other channels keep
  // about half of 200 and 120.
  EXPECT_COLOR_NEAR(pixel(100, 100), Color4B(148, 100, 60, 255), 2);  // red, half faded

  // Another clear must bring the flat drawing back, which also sets up the second way of ending
  // it.
  rt->clear(0, 0, 0, 0.6f);
  drawFrame();
  drawFrame();
  EXPECT_TRUE(rt->getSprite()->drawsFlat());
  std::vector<uint8_t> red(4 * 4 * 4);
  for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  // The block covers pixels 18 to 21 both ways, around the same centre as the dot, so the same
  // blended colour is expected below.
  rt->getTexture()->updateSubImage(red.data(), 18, 18, 4, 4);
  drawFrame();
  EXPECT_FALSE(rt->getSprite()->drawsFlat());
  EXPECT_COLOR_NEAR(pixel(100, 100), Color4B(148, 100, 60, 255), 2);
}

TEST_F(RenderTextures, WithoutQueueModeTheWorkHappensAtOnce) {
  RenderTexture* rt = RenderTexture::create(4, 4);
  // The mode has to be set before begin(), which decides there whether to bind or to queue.
  rt->setQueueRenderMode(false);
  rt->begin();
  EXPECT_NE(rt->getTexture()->getName(), 0u);  // bound now, not at the next flush
  rt->end();

  RenderTexture* queued = RenderTexture::create(4, 4);
  queued->begin();
  EXPECT_EQ(queued->getTexture()->getName(), 0u);
  queued->end();
}

// A soft-edged picture keeps its colours through a render texture, an image, a texture made
// from it and a PNG file: premultiplied pixels never get darker edges.
TEST_F(RenderTextures, AlphaSurvivesRoundTripsWithoutDarkenedEdges) {
  // Alpha falls from full to 16, where little colour precision is left: blue 255 at alpha 16 is
  // stored as just 16.
  const std::vector<Color4B> ramp = {Color4B(255, 255, 255, 255), Color4B(255, 200, 100, 192),
                                     Color4B(255, 200, 100, 128), Color4B(255, 255, 255, 64),
                                     Color4B(40, 80, 255, 16)};
  const int w = static_cast<int>(ramp.size());
  std::vector<uint8_t> original;
  for (const Color4B& c : ramp) {
    Color4B p = premultiplied(c);
    original.insert(original.end(), {p.r, p.g, p.b, p.a});
  }
  auto expectSame = [&](const std::vector<uint8_t>& got, int tolerance, const char* stage) {
    SCOPED_TRACE(stage);
    for (int x = 0; x < w; ++x)
      EXPECT_COLOR_NEAR(at(got, w, x, 0), at(original, w, x, 0), tolerance);
  };

  // With the corner anchor each texel lands on one pixel, and over a transparent clear
  // premultiplied blending adds nothing to the source, so the bytes should come out unchanged.
  auto draw = [&](Texture2D* t) {
    RenderTexture* rt = RenderTexture::create(w, 1);
    Sprite* s = Sprite::createWithTexture(t);
    s->setAnchorPoint(Vec2(0, 0));
    rt->beginWithClear(0, 0, 0, 0);
    s->visit();
    rt->end();
    return rt;
  };
  RenderTexture* first = draw(Texture2D::create(original.data(), w, 1, true));
  expectSame(read(first), 0, "render texture");

  Image* image = first->newImage();
  ASSERT_NE(image, nullptr);
  // The image must carry this flag along with its bytes; otherwise the texture made from it could
  // multiply by alpha a second time and darken the edges.
  EXPECT_TRUE(image->hasPremultipliedAlpha());
  RenderTexture* second = draw(Texture2D::createWithImage(image));
  expectSame(read(second), 0, "image and texture");

  test::TempFolder folder;
  ASSERT_TRUE(second->saveToFile(folder / "round.png"));
  Image* loaded = Image::createFromFile(folder / "round.png");
  ASSERT_NE(loaded, nullptr);
  // The picture is one row high, so the row order of the image data does not matter to the
  // comparison.
  std::vector<uint8_t> fromFile(loaded->getData(), loaded->getData() + loaded->getDataLen());
  // Straight 8-bit colours cannot hold every premultiplied value exactly: one step either way.
  expectSame(fromFile, 1, "PNG file");
}

TEST_F(RenderTextures, ReplacingThePictureFromAnImageTellsTheListeners) {
  RenderTexture* rt = RenderTexture::create(4, 4);
  rt->clear(1, 0, 0, 1);
  int told = 0;
  // The listener counts its calls and checks that it is handed the render texture that changed;
  // the id is what later removes it.
  int id = rt->addTextureChangedListener([&](RenderTexture* r) {
    EXPECT_EQ(r, rt);
    ++told;
  });
  auto blue = test::picturePixels(4, 4, {kBlue});
  // The RefPtr holds its own reference, so releasing the one from new leaves it as the only owner.
  // The release must come after the RefPtr has taken hold.
  RefPtr<Image> image = new Image();
  image->release();
  ASSERT_TRUE(image->initWithRawData(blue.data(), 4, 4, true));
  rt->replaceWithImage(image);
  EXPECT_EQ(told, 1);
  EXPECT_COLOR_NEAR(at(read(rt), 4, 1, 1), kBlue, 0);
  rt->clear(1, 0, 0, 1);  // still draws into the new texture
  EXPECT_COLOR_NEAR(at(read(rt), 4, 1, 1), kRed, 0);
  // Once removed, the listener must stay silent even when the notification is sent by hand. The
  // final count of 1 also shows that the clear above did not notify.
  rt->removeTextureChangedListener(id);
  rt->renderTextureChanged();
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace fe
