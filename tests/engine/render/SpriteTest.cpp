/*
 * Puts sprites into a scene, draws a frame and samples the window to check blending, tinting,
 * flipping, rotated atlas frames, custom programs, batching and nine-slice stretching. Two tests
 * look at sprite state alone, after a new initialisation or a change of texture. Pictures are tiny
 * and made of pure colours, so a sampled pixel tells which texel landed there; where texels are
 * enlarged, nearest sampling is switched on first to keep their borders sharp.
 */
#include <gtest/gtest.h>

#include "engine/actions/Action.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprite/Scale9Sprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace fe {
namespace {

using Sprites = test::DrawingTest;
using test::pictureTexture;

constexpr Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);
constexpr Color4B kBlack(0, 0, 0, 255), kWhite(255, 255, 255, 255);

// Does nothing for a long time; shows whether a node still has its actions.
class Wait : public ActionInterval {
 public:
  // A hundred seconds is far longer than a test runs, so the action cannot finish by itself and
  // lower the count of running actions.
  static Wait* create() {
    return createWith<Wait>([](Wait& w) { return w.initWithDuration(100); });
  }
  // The action has no settings besides its fixed duration, so a fresh one is a full copy.
  Wait* clone() const override { return create(); }
  void update(float) override {}
};

// Returns the sprite so that creating and placing it fit in one expression while the caller can
// still adjust it.
Sprite* placed(Sprite* s, float x, float y, Node* parent) {
  s->setPosition(x, y);
  parent->addChild(s);
  return s;
}

TEST_F(Sprites, HalfTransparentPictureBlendsOverAColourLayer) {
  scene->addChild(LayerColor::create(kBlue));
  placed(Sprite::createWithTexture(pictureTexture(8, 8, {Color4B(255, 0, 0, 128)})), 50, 50, scene);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(50, 50), Color4B(128, 0, 127, 255), 1);
  EXPECT_COLOR_NEAR(pixel(60, 60), kBlue, 0);  // outside the 8 x 8 picture
}

// All cases are drawn in one frame, 20 points apart and 10 wide, so none overlaps another; the
// second loop walks the same x positions to check them. The picture is white, so the result over
// black is the tint scaled by opacity: green at 64 gives 255 * 64 / 255 = 64.
TEST_F(Sprites, ColourAndOpacityTintThePicture) {
  struct Case {
    Color3B color;
    uint8_t opacity;
    Color4B expected;  // over black
  };
  const Case cases[] = {
      {Color3B(255, 255, 255), 255, kWhite},
      {Color3B(255, 0, 0), 255, kRed},
      {Color3B(255, 255, 255), 128, Color4B(128, 128, 128, 255)},
      {Color3B(0, 255, 0), 64, Color4B(0, 64, 0, 255)},
  };
  int x = 20;
  for (const Case& c : cases) {
    Sprite* s = placed(Sprite::createWithTexture(pictureTexture(10, 10, {kWhite})), x, 20, scene);
    s->setColor(c.color);
    s->setOpacity(c.opacity);
    x += 20;
  }
  drawFrame();
  x = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "opacity " << int(c.opacity));
    EXPECT_COLOR_NEAR(pixel(x, 20), c.expected, 1);
    x += 20;
  }
}

TEST_F(Sprites, FlippingMirrorsThePictureInPlace) {
  // 2 x 2: top row red, green; bottom row blue, white. Each texel is 10 points at scale 10.
  struct Case {
    bool flipX, flipY;
    Color4B topLeft, bottomRight;
  };
  const Case cases[] = {
      {false, false, kRed, kWhite},
      {true, false, kGreen, kBlue},
      {false, true, kBlue, kGreen},
      {true, true, kWhite, kRed},
  };
  // Each sprite is 20 points wide at scale 10, so steps of 40 leave gaps between them.
  float x = 100;
  for (const Case& c : cases) {
    Sprite* s =
        placed(Sprite::createWithTexture(pictureTexture(2, 2, {kRed, kGreen, kBlue, kWhite})), x,
               100, scene);
    // Without nearest sampling the four enlarged texels would blend into each other and the exact
    // colour checks would fail.
    s->getTexture()->setAliasTexParameters();
    s->setScale(10);
    s->setFlippedX(c.flipX);
    s->setFlippedY(c.flipY);
    x += 40;
  }
  drawFrame();
  x = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flip " << c.flipX << c.flipY);
    // Five points from the centre is the middle of a 10-point texel. Two opposite corners are
    // enough to tell the four flip combinations apart.
    EXPECT_COLOR_NEAR(pixel(x - 5, 105), c.topLeft, 0);
    EXPECT_COLOR_NEAR(pixel(x + 5, 95), c.bottomRight, 0);
    x += 40;
  }
}

TEST_F(Sprites, RotatedAtlasFrameShowsUpright) {
  // Stored a quarter turn clockwise: the picture's top (red) is the region's right texel.
  Texture2D* atlas = pictureTexture(3, 1, {kBlue, kGreen, kRed});
  atlas->setAliasTexParameters();
  // The rectangle gives the upright size, 1 x 2. Being rotated, it covers two texels side by side
  // in the atlas, green at x 1 and red at x 2; the blue one at x 0 must not appear.
  auto* frame = SpriteFrame::create(atlas, Rect(1, 0, 1, 2), true, Vec2(), Size(1, 2));
  Sprite* s = placed(Sprite::createWithSpriteFrame(frame), 200, 200, scene);
  s->setScale(10);
  EXPECT_EQ(s->getContentSize(), Size(1, 2));
  drawFrame();
  // Upright, the sprite is 10 x 20 points around (200, 200): red fills the upper ten, green the
  // lower ten.
  EXPECT_COLOR_NEAR(pixel(200, 205), kRed, 0);
  EXPECT_COLOR_NEAR(pixel(200, 195), kGreen, 0);
}

TEST_F(Sprites, ReinitialisingALiveSpriteKeepsItsPlaceChildrenAndActions) {
  Sprite* s = placed(Sprite::createWithTexture(pictureTexture(4, 4, {kRed})), 300, 200, scene);
  s->setRotation(30);
  s->addChild(Node::create());
  s->runAction(Wait::create());
  // Set away from the centre on purpose, so that the check below can see the new initialisation
  // put it back.
  s->setAnchorPoint(Vec2(0, 0));
  // Initialising again replaces the picture, size and anchor, while position, rotation, parent,
  // children and actions must survive.
  ASSERT_TRUE(s->initWithTexture(pictureTexture(20, 10, {kGreen})));
  EXPECT_EQ(s->getContentSize(), Size(20, 10));
  EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(s->getPosition(), Vec2(300, 200));
  EXPECT_EQ(s->getRotation(), 30);
  EXPECT_EQ(s->getParent(), scene);
  EXPECT_EQ(s->getChildrenCount(), 1u);
  EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
}

// The new texture is larger than the old one, so taking over its full size would show up as 64 x
// 64 in place of the 8 x 4 part chosen at creation.
TEST_F(Sprites, SettingOnlyTheTextureKeepsRectangleAndSize) {
  Sprite* s = Sprite::createWithTexture(pictureTexture(16, 16, {kRed}), Rect(0, 0, 8, 4));
  s->setTexture(pictureTexture(64, 64, {kGreen}));
  EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 8, 4));
  EXPECT_EQ(s->getContentSize(), Size(8, 4));
}

TEST_F(Sprites, CustomProgramGetsItsUniformsAndTheStandardInputs) {
  Program* program = Program::createWithFragment(R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec3 u_tint;
void main() {
  vec4 c = v_color * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(u_tint * c.a, c.a);
}
)");
  ASSERT_NE(program, nullptr);
  ProgramState* state = ProgramState::create(program);
  // The shader uses only the alpha of the picture, so an opaque red texel must come out as the
  // tint, (0, 1, 1). Any red left would mean that the custom program was not used.
  state->setUniformVec3("u_tint", 0, 1, 1);
  Sprite* s = placed(Sprite::createWithTexture(pictureTexture(10, 10, {kRed})), 30, 30, scene);
  s->setProgramState(state);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(30, 30), Color4B(0, 255, 255, 255), 0);
}

TEST_F(Sprites, SpritesOfOneTextureBatchUnlessTheirProgramsDiffer) {
  Texture2D* t = pictureTexture(4, 4, {kRed});
  // One texture, one program and nothing between them in the queue: the three sprites can share a
  // single draw call.
  for (int i = 0; i < 3; ++i) placed(Sprite::createWithTexture(t), 10.f + i * 10, 10, scene);
  drawFrame();
  EXPECT_EQ(renderer()->getDrawCalls(), 1u);
  auto* state = ProgramState::create(Program::createWithFragment(
      "varying lowp vec4 v_color;\nvoid main() { gl_FragColor = v_color; }\n"));
  // The shader declares no uniform of this name, so setting and drawing have to cope with a name
  // the program lacks.
  state->setUniformFloat("u_unused", 1);
  // Changing the middle sprite splits the batch: the first, the custom one and the last each need
  // a call. Joining the outer two would break the drawing order.
  static_cast<Sprite*>(scene->getChildren()[1])->setProgramState(state);
  drawFrame();
  EXPECT_EQ(renderer()->getDrawCalls(), 3u);
}

TEST_F(Sprites, NineSliceKeepsCornersAndStretchesTheRest) {
  // 3 x 3 texels: red corners, green edges, a blue centre; the caps are one texel wide.
  Texture2D* t =
      pictureTexture(3, 3, {kRed, kGreen, kRed, kGreen, kBlue, kGreen, kRed, kGreen, kRed});
  t->setAliasTexParameters();
  auto* frame = SpriteFrame::create(t, Rect(0, 0, 3, 3));
  // The inner rectangle marks the centre texel; what lies around it forms the caps, one texel on
  // each side.
  Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(frame, Rect(1, 1, 1, 1));
  s->setAnchorPoint(Vec2(0, 0));
  s->setPosition(100, 100);
  // With caps of one point, the centre stretches to 38 x 18, from (101, 101) up to (139, 119).
  s->setPreferredSize(Size(40, 20));
  scene->addChild(s);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(100, 100), kRed, 0);  // a corner stays one point
  // The last pixel of the 40 x 20 area, inside the top right cap.
  EXPECT_COLOR_NEAR(pixel(139, 119), kRed, 0);
  EXPECT_COLOR_NEAR(pixel(100, 110), kGreen, 0);  // the left edge stretches up
  EXPECT_COLOR_NEAR(pixel(120, 100), kGreen, 0);
  EXPECT_COLOR_NEAR(pixel(102, 102), kBlue, 0);
  EXPECT_COLOR_NEAR(pixel(137, 117), kBlue, 0);

  s->setScale9Enabled(false);  // the whole picture stretches: corners grow
  drawFrame();
  // Each texel now measures about 13.3 x 6.7 points, so (5, 3) from the corner is still red. With
  // slicing on, this point would be in the blue centre.
  EXPECT_COLOR_NEAR(pixel(105, 103), kRed, 0);
}

}  // namespace
}  // namespace fe
