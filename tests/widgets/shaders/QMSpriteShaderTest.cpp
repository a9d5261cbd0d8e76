/*
 * Draws sprites that use the effect shaders into a window and compares single pixels with colours
 * worked out by hand. Small textures of one or two flat colours serve as pictures and masks, so
 * each probe lies in a flat area unless the edge itself is under test. Sprites are set up and
 * added first and drawn by an explicit frame, and several share a scene by standing side by side.
 * Other tests check that sprites of one kind share a compiled program while each keeps its own
 * program state.
 */
#include "widgets/shaders/QMSpriteShader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Vertex.h"
#include "engine/scene/LayerColor.h"
#include "support/DrawingTest.h"
#include "support/GLContext.h"
#include "support/Pictures.h"
#include "widgets/shaders/QMShaderPrograms.h"
#include "widgets/shaders/QMSpriteShaderGray.h"
#include "widgets/shaders/QMSpriteShaderKinds.h"

namespace {

using fe::Color4B;
using fe::Vec2;

const Color4B kClear(0, 0, 0, 0);

// A picture whose left half is one colour and right half another.
fe::Texture2D* halves(int w, int h, Color4B left, Color4B right) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The bytes are handed over as premultiplied, so the colour must be scaled by its alpha
      // first. A clear colour thus becomes four zeros.
      Color4B c = fe::premultiplied(x < w / 2 ? left : right);
      rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
  }
  return fe::Texture2D::create(rgba.data(), w, h, true);
}

fe::Texture2D* solid(Color4B c) {
  return fe::test::pictureTexture(40, 20, {c});
}

class SpriteShader : public fe::test::DrawingTest {
 protected:
  // Adds the sprite with its bottom-left corner at `corner` and draws a frame.
  template <class S>
  S* show(S* sprite, Vec2 corner = Vec2(100, 100)) {
    EXPECT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Vec2());
    sprite->setPosition(corner);
    // Nothing appears until the test calls drawFrame, so a tint, a mask or more sprites can still
    // be set after this.
    scene->addChild(sprite);
    return sprite;
  }
};

TEST_F(SpriteShader, GreyIsTheLuminanceOfTheTintedPictureForTheSpriteAndItsChildren) {
  auto* grey = show(QMSpriteShaderGray::createWithTexture(solid(Color4B(200, 100, 50, 255))));
  auto* child = QMSprite::createWithTexture(solid(Color4B(0, 0, 255, 255)));
  child->setAnchorPoint(Vec2());
  // At x 60 the child lies clear of its 40-point-wide parent, so its pixels can be read on their
  // own at window x 160 to 200.
  child->setPosition(60, 0);
  grey->addChild(child);
  // The child came after the sprite was made; greying again takes it along.
  grey->setGrayEnabled(false, true);
  grey->setGrayEnabled(true, true);
  auto* tinted = show(QMSpriteShaderGray::createWithTexture(solid(Color4B(255, 255, 255, 255))),
                      Vec2(300, 100));
  tinted->setColor(fe::Color3B(0, 255, 0));
  drawFrame();
  // The tint is applied before the luminance is taken: white tinted green gives 0.587 x 255, about
  // 150, in all three channels. Tinting after greying would leave pure green instead.
  auto grey8 = [](float r, float g, float b) {
    auto v = static_cast<uint8_t>(std::lround(0.299f * r + 0.587f * g + 0.114f * b));
    return Color4B(v, v, v, 255);
  };
  EXPECT_EQ(pixel(110, 110), grey8(200, 100, 50));
  EXPECT_EQ(pixel(170, 110), grey8(0, 0, 255));
  EXPECT_EQ(pixel(310, 110), grey8(0, 255, 0));
}

TEST_F(SpriteShader, EveryGreyAndEverySpriteOfAKindShareOneProgram) {
  fe::Program* grey = QMSpriteShaderGray::getShader();
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(grey, QMShaderPrograms::gray());
  EXPECT_EQ(grey, QMSpriteShader::getShader("gray"));
  auto* a = QMSprite::createWithTexture(solid(Color4B::WHITE));
  auto* b = QMSprite::createWithTexture(solid(Color4B::WHITE));
  a->setGrayEnabled(true, false);
  b->setGrayEnabled(true, false);
  // Turning the grey off and on again must lead back to the shared program and not build a second
  // one.
  b->setGrayEnabled(false, false);
  b->setGrayEnabled(true, false);
  EXPECT_EQ(a->getProgramState()->getProgram(), grey);
  EXPECT_EQ(b->getProgramState()->getProgram(), grey);

  // Looking a kind up by name does not build its program. The program exists once the first sprite
  // of that kind has been made, so this line needs a cache that holds no hue program yet.
  EXPECT_EQ(QMSpriteShader::getShader("hue"), nullptr);
  auto* h1 = QMSpriteShader::createWithTexture<QMSpriteShaderHue>(solid(Color4B::WHITE));
  auto* h2 = QMSpriteShader::createWithTexture<QMSpriteShaderHue>(solid(Color4B::WHITE));
  ASSERT_NE(QMSpriteShader::getShader("hue"), nullptr);
  EXPECT_EQ(h1->getProgramState()->getProgram(), QMSpriteShader::getShader("hue"));
  EXPECT_EQ(h2->getProgramState()->getProgram(), h1->getProgramState()->getProgram());
  // The program is shared but the state is not, since the state carries the values of one sprite,
  // such as its mask.
  EXPECT_NE(h1->getProgramState(), h2->getProgramState());
  EXPECT_NE(h1->getMaskLocation(), -1);
  fe::Program* blur = QMSpriteShaderBlur::getShader();
  ASSERT_NE(blur, nullptr);
  EXPECT_EQ(blur, QMSpriteShader::getShader("blur"));
  // -1 is what OpenGL gives for a uniform that the program does not have, and a blur takes no
  // mask.
  EXPECT_EQ(QMSpriteShader::createWithTexture<QMSpriteShaderBlur>(solid(Color4B::WHITE))
                ->getMaskLocation(),
            -1);
}

// Each blend of a picture with its mask, over an opaque left half of the mask and a transparent
// right half (where the window's opaque black may show through).
TEST_F(SpriteShader, EachMaskKindBlendsThePictureWithItsMask) {
  using Make = std::function<QMSpriteShader*(fe::Texture2D*)>;
  // The argument is a null pointer that only carries the sprite type: the lambda reads its type
  // and never dereferences it. This puts kinds of different classes into one table of functions.
  auto kind = [](auto* tag) -> Make {
    using K = std::remove_pointer_t<decltype(tag)>;
    return [](fe::Texture2D* t) { return QMSpriteShader::createWithTexture<K>(t); };
  };
  struct Case {
    const char* name;
    Make make;
    Color4B picture, mask, blended, overClearMask;
  } cases[] = {
      {"hue",
       kind((QMSpriteShaderHue*)nullptr),
       {255, 0, 0, 255},
       {0, 255, 0, 255},
       {0, 255, 0, 255},
       {255, 0, 0, 255}},
      {"saturation",
       kind((QMSpriteShaderSaturation*)nullptr),
       {191, 64, 64, 255},
       {128, 128, 128, 255},
       {128, 128, 128, 255},
       {191, 64, 64, 255}},
      {"luminosity",
       kind((QMSpriteShaderLuminosity*)nullptr),
       {255, 0, 0, 255},
       {255, 255, 255, 255},
       {255, 255, 255, 255},
       {255, 0, 0, 255}},
      {"color",
       kind((QMSpriteShaderColor*)nullptr),
       {255, 0, 0, 255},
       {0, 0, 128, 255},
       {0, 0, 255, 255},
       {255, 0, 0, 255}},
      // "screen" multiplies: darker than either.
      {"screen",
       kind((QMSpriteShaderScreen*)nullptr),
       {200, 100, 255, 255},
       {128, 255, 0, 255},
       {100, 100, 0, 255},
       {0, 0, 0, 255}},
      // "multiply" screens: lighter than either; a clear mask leaves the picture.
      {"multiply",
       kind((QMSpriteShaderMultiply*)nullptr),
       {200, 100, 0, 255},
       {128, 0, 0, 255},
       {227, 100, 0, 255},
       {200, 100, 0, 255}},
      {"overlay",
       kind((QMSpriteShaderOverlay*)nullptr),
       {64, 200, 0, 255},
       {128, 128, 128, 255},
       {64, 200, 0, 255},
       {0, 145, 0, 255}},
  };
  // Earlier sprites stay in the scene, so each case gets its own place, 60 points on from the last
  // for a width of 40.
  float x = 20;
  for (const Case& c : cases) {
    QMSpriteShader* s = c.make(solid(c.picture));
    // Picture and mask have the same size, so the mask's edge falls 20 points into the sprite. The
    // probes at 5 and 35 stay well away from it.
    s->setMaskTexture(halves(40, 20, c.mask, kClear));
    show(s, Vec2(x, 100));
    drawFrame();
    SCOPED_TRACE(c.name);
    // Some values by hand: "screen" gives 200 x 128 / 255 = 100 in red; "multiply" gives 255 - 55
    // x 127 / 255 = 227. "overlay" treats dark and light channels differently: 64 becomes 2 x 64 x
    // 128 / 255 = 64, while 200 becomes 255 - 2 x 55 x 127 / 255 = 200.
    EXPECT_COLOR_NEAR(pixel(static_cast<int>(x) + 5, 110), c.blended, 2);
    // A clear mask is not neutral for every kind. "screen" multiplies by its zeros and turns
    // black, and "overlay" works as over black: 64 drops to 0 and 200 to 255 - 2 x 55 = 145.
    EXPECT_COLOR_NEAR(pixel(static_cast<int>(x) + 35, 110), c.overClearMask, 2);
    x += 60;
  }
}

TEST_F(SpriteShader, AHueSpriteOverItsOwnClearPixelsOrAClearMaskIsItsTintedPicture) {
  // The two clear halves are opposite. On the left the picture is white and the mask clear, so the
  // red tint alone shows. On the right the mask is blue but the picture clear, so the mask must
  // not add any colour.
  auto* s = QMSpriteShader::createWithTexture<QMSpriteShaderHue>(
      halves(40, 20, Color4B(255, 255, 255, 255), kClear));
  s->setMaskTexture(halves(40, 20, kClear, Color4B(0, 0, 255, 255)));
  s->setColor(fe::Color3B(255, 0, 0));
  show(s);
  drawFrame();
  EXPECT_EQ(pixel(105, 110), Color4B(255, 0, 0, 255));
  EXPECT_EQ(pixel(135, 110), Color4B(0, 0, 0, 255));  // the window's black shows through
}

TEST_F(SpriteShader, TheColourTintTakesTheHueOfItsColour) {
  auto* s =
      QMSpriteShader::createWithTexture<QMSpriteShaderColorHSL>(solid(Color4B(255, 0, 0, 255)));
  s->setMaskColor(fe::Color3B(0, 0, 255));
  show(s);
  drawFrame();
  // Hue of blue, full saturation, lightness 0.5 x 0.5.
  EXPECT_COLOR_NEAR(pixel(110, 110), Color4B(0, 0, 128, 255), 1);
  // Doubling the lightness of 0.25 gives 0.5, at which a fully saturated blue is (0, 0, 255).
  s->setLuminosityScale(2);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(110, 110), Color4B(0, 0, 255, 255), 1);
}

TEST_F(SpriteShader, BlursSoftenAnEdgeAndKeepFlatAreas) {
  auto* blur = QMSpriteShader::createWithTexture<QMSpriteShaderBlur>(
      halves(40, 20, Color4B(0, 0, 0, 255), Color4B(255, 255, 255, 255)));
  EXPECT_FLOAT_EQ(blur->getBlurRadius(), 5);
  EXPECT_FLOAT_EQ(blur->getBlurSampleNum(), 3);
  // Both values are too small to blur with. The setters ignore them and keep the defaults of 5 and
  // 3, rather than moving to the nearest usable value.
  blur->setBlurRadius(0);
  blur->setBlurSampleNum(1);
  EXPECT_FLOAT_EQ(blur->getBlurRadius(), 5);
  EXPECT_FLOAT_EQ(blur->getBlurSampleNum(), 3);
  show(blur, Vec2(100, 100));
  auto* quick = QMSpriteShader::createWithTexture<QMSpriteShaderBlurQuick>(
      halves(40, 20, Color4B(0, 0, 0, 255), Color4B(255, 255, 255, 255)));
  show(quick, Vec2(200, 100));
  drawFrame();
  // Both blurs get the same picture, so one set of checks serves them. The colour changes at left
  // + 20, and the probes at 5 and 35 are 15 points away, beyond the reach of the blur.
  for (int left : {100, 200}) {
    EXPECT_EQ(pixel(left + 5, 110), Color4B(0, 0, 0, 255)) << left;
    EXPECT_EQ(pixel(left + 35, 110), Color4B(255, 255, 255, 255)) << left;
    for (int x : {left + 19, left + 20}) {
      Color4B edge = pixel(x, 110);
      // The bounds demand a real mixture on both sides of the edge: a sharp edge would give 0 and
      // 255 here.
      EXPECT_GT(edge.r, 40) << x;
      EXPECT_LT(edge.r, 215) << x;
    }
    // The blur must still rise from dark to light, so a flat grey band across the edge would not
    // do.
    EXPECT_LT(pixel(left + 19, 110).r, pixel(left + 20, 110).r) << left;
  }
}

TEST_F(SpriteShader, AMosaicSquareShowsOneColour) {
  auto* mosaic = QMSpriteShader::createWithTexture<QMSpriteShaderMosaic>(
      halves(48, 24, Color4B(0, 0, 0, 255), Color4B(255, 255, 255, 255)));
  EXPECT_FLOAT_EQ(mosaic->getMosaic(), 12);
  // A negative size is ignored, so the default of 12 stays in use for the drawing below.
  mosaic->setMosaic(-2);
  EXPECT_FLOAT_EQ(mosaic->getMosaic(), 12);
  // The picture's edge at window x 124 falls inside the square 120 to 131.
  show(mosaic, Vec2(100, 96));
  drawFrame();
  // The squares follow the window's grid: 120 is 10 x 12. Counted from the sprite's corner at 100
  // they would start at 112 and 124, the picture's edge would fall between two of them, and the
  // loop would find two colours.
  Color4B square = pixel(120, 100);
  for (int x = 121; x < 132; ++x) EXPECT_EQ(pixel(x, 100), square) << x;
  EXPECT_NE(pixel(119, 100), pixel(140, 100));
  EXPECT_EQ(pixel(101, 100), Color4B(0, 0, 0, 255));
}

TEST_F(SpriteShader, ABlendEquationHoldsForItsSpriteOnly) {
  scene->addChild(fe::LayerColor::create(Color4B(200, 200, 200, 255)));
  // Premultiplied, each channel is 100 x 128 / 255 = 50, and the grey below keeps 200 x 127 / 255
  // = 100. Adding gives 150, sprite minus background is held at 0, and background minus sprite
  // gives 50.
  const Color4B half(100, 100, 100, 128);
  struct Case {
    std::function<void(QMSpriteBlendEquation*)> mode;
    int expected;  // red channel over the grey
  } cases[] = {
      {[](QMSpriteBlendEquation* s) { s->setBlendGlFuncAdd(); }, 150},
      {[](QMSpriteBlendEquation* s) { s->setBlendGlFuncSubtract(); }, 0},
      {[](QMSpriteBlendEquation* s) { s->setBlendGlFuncReverseSutract(); }, 50},
  };
  float x = 100;
  for (const Case& c : cases) {
    auto* s = fe::createWith<QMSpriteBlendEquation>(
        [&](QMSpriteBlendEquation& e) { return e.initWithTexture(solid(half)); });
    c.mode(s);
    show(s, Vec2(x, 100));
    // An ordinary sprite drawn right after blends by addition.
    show(fe::Sprite::createWithTexture(solid(half)), Vec2(x, 200));
    x += 60;
  }
  drawFrame();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pixel(110 + 60 * i, 110).r, cases[i].expected, 2) << i;
    // The upper row holds the ordinary sprites. An equation left set by the sprite drawn before
    // would show here as 0 or 50 instead of 150.
    EXPECT_NEAR(pixel(110 + 60 * i, 210).r, 150, 2) << i;
  }
  // A path without a picture still yields a sprite object, so callers cannot use null to detect a
  // failed load.
  EXPECT_NE(QMSpriteBlendEquation::create("no/such/picture.png"), nullptr);
}

}  // namespace
