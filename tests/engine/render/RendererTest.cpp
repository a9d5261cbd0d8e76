#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transition.h"
#include "support/DrawingTest.h"

namespace fe {
namespace {

using Drawing = test::DrawingTest;

// A node that queues one untextured square of its content size at its global z.
class Square : public Node {
 public:
  static Square* create(Color4B color, float size) {
    return createWith<Square>([&](Square& s) {
      s.color_ = color;
      s.setContentSize(Size(size, size));
      return true;
    });
  }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t) override {
    Vertex quad[4];
    const float xs[4] = {0, 1, 0, 1}, ys[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
      Vec2 p =
          transformPoint(transform, Vec2(xs[i] * contentSize_.width, ys[i] * contentSize_.height));
      quad[i].x = p.x;
      quad[i].y = p.y;
      quad[i].setColor(premultiplied(color_));
    }
    renderer->addQuad(globalZOrder_, nullptr, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quad);
  }
  Color4B color_;
};

TEST_F(Drawing, GlobalZOrdersAcrossTheTreeAndEqualZKeepsQueueOrder) {
  auto* red = Square::create(Color4B(255, 0, 0, 255), 100);
  auto* green = Square::create(Color4B(0, 255, 0, 255), 100);
  auto* blue = Square::create(Color4B(0, 0, 255, 255), 100);
  scene->addChild(red);
  scene->addChild(green);
  red->addChild(blue);      // drawn after red, over it
  red->setGlobalZOrder(1);  // red (and only red) goes over green
  blue->setPosition(50, 50);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(25, 25), Color4B(255, 0, 0, 255), 0);
  EXPECT_COLOR_NEAR(pixel(75, 75), Color4B(255, 0, 0, 255), 0);  // blue has z 0: under red
  EXPECT_COLOR_NEAR(pixel(125, 125), Color4B(0, 0, 255, 255), 0);
}

TEST_F(Drawing, ConsecutiveQuadsOfOneMaterialDrawInOneCall) {
  for (int i = 0; i < 5; ++i) {
    auto* s = Square::create(Color4B(255, 255, 255, 128), 10);
    s->setPosition(i * 20.f, 0);
    scene->addChild(s);
  }
  drawFrame();
  EXPECT_EQ(renderer()->getDrawCalls(), 1u);
}

TEST_F(Drawing, FlushDrawsTheQueueAtOnceAndReadsWhatIsBound) {
  renderer()->beginFrame(Director::instance()->getWinSize());
  auto* s = Square::create(Color4B(0, 255, 0, 255), 10);
  s->visit();  // own transform only
  EXPECT_COLOR_NEAR(pixel(5, 5), Color4B(0, 0, 0, 255), 0);
  renderer()->flush();
  EXPECT_COLOR_NEAR(pixel(5, 5), Color4B(0, 255, 0, 255), 0);
}

TEST_F(Drawing, HalfTransparentPremultipliedQuadBlendsOverWhatIsBelow) {
  scene->addChild(Square::create(Color4B(0, 0, 255, 255), 100));
  scene->addChild(Square::create(Color4B(255, 0, 0, 128), 100));
  drawFrame();
  // 128/255 of red over blue.
  EXPECT_COLOR_NEAR(pixel(50, 50), Color4B(128, 0, 127, 255), 1);
}

TEST_F(Drawing, FadeCoversTheWindowHalfWay) {
  auto* next = Scene::create();
  next->addChild(Square::create(Color4B(255, 255, 255, 255), 2000));
  Director::instance()->replaceScene(TransitionFade::create(1.0f, next, Color3B(0, 0, 0)));
  for (int i = 0; i < 15; ++i) Director::instance()->tick(false);
  drawFrame();  // a quarter through: the old (black) scene under a half cover
  for (int i = 0; i < 29; ++i) Director::instance()->tick(false);
  drawFrame();  // three quarters: the white scene under a half black cover
  Color4B c = pixel(500, 500);
  EXPECT_NEAR(c.r, 128, 10);
  EXPECT_EQ(c.r, c.g);
}

}  // namespace
}  // namespace fe
