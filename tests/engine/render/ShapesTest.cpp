/*
 * Places progress timers, drawn shapes and parallax children in a scene, runs a frame and checks
 * sampled pixels or world positions. Expected points are worked out from each node's position,
 * with the window black wherever nothing is drawn.
 */
#include <gtest/gtest.h>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace fe {
namespace {

using Shapes = test::DrawingTest;

constexpr Color4B kRed(255, 0, 0, 255), kBlack(0, 0, 0, 255);

// The timer takes its picture from a sprite that is hidden and has another parent, so neither may
// affect what the timer draws. The 80 x 40 picture is centred on (300, 300), and each case samples
// one point in the filled half and one in the empty half.
TEST_F(Shapes, ProgressTimerAtHalfFillsHalfOfAHiddenSpriteOfAnotherParent) {
  struct Case {
    const char* name;
    ProgressTimer::Type type;
    Vec2 midpoint, rate;
    Vec2 filled, empty;  // offsets from the centre
  };
  const Case cases[] = {
      {"bar from the left", ProgressTimer::Type::Bar, Vec2(0, 1), Vec2(1, 0), Vec2(-20, 15),
       Vec2(20, 15)},
      {"bar from the top", ProgressTimer::Type::Bar, Vec2(0, 1), Vec2(0, 1), Vec2(20, 15),
       Vec2(20, -15)},
      {"radial", ProgressTimer::Type::Radial, Vec2(0.5f, 0.5f), Vec2(1, 1), Vec2(20, -15),
       Vec2(-20, 15)},
  };
  Node* elsewhere = Node::create();
  scene->addChild(elsewhere);
  Sprite* bar = Sprite::createWithTexture(test::pictureTexture(80, 40, {kRed}));
  bar->setVisible(false);
  elsewhere->addChild(bar);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The timer of the previous case would show through the empty half of the next one. In the
    // first round there is nothing with this tag to remove.
    scene->removeChildByTag(7);
    ProgressTimer* timer = ProgressTimer::create(bar);
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(50);
    timer->setPosition(300, 300);
    scene->addChild(timer, 0, 7);
    drawFrame();
    EXPECT_COLOR_NEAR(pixel(300 + c.filled.x, 300 + c.filled.y), kRed, 0);
    EXPECT_COLOR_NEAR(pixel(300 + c.empty.x, 300 + c.empty.y), kBlack, 0);
  }
}

TEST_F(Shapes, DrawNodeFillsRectanglesAndDotsWithPremultipliedColours) {
  DrawNode* d = DrawNode::create();
  // Moved by 50, the rectangle covers x 60 to 80. Half-transparent red over black gives 0.5 * 255,
  // about 128.
  d->drawSolidRect(Vec2(10, 10), Vec2(30, 30), Color4F(1, 0, 0, 0.5f));
  d->drawDot(Vec2(100, 100), 10, Color4F(0, 1, 0, 1));
  d->setPosition(50, 0);
  scene->addChild(d);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(70, 20), Color4B(128, 0, 0, 255), 1);
  EXPECT_COLOR_NEAR(pixel(150, 100), Color4B(0, 255, 0, 255), 0);
  // Twelve points above the centre of a dot of radius 10, hence outside it.
  EXPECT_COLOR_NEAR(pixel(150, 112), kBlack, 0);
}

TEST_F(Shapes, ParallaxChildSitsAtItsOffsetPlusRatioTimesThePosition) {
  // The holder's offset has to count: 90 + 10 gives x 100, so the child lands at 5 + 50 = 55. With
  // the parallax node's own 90 it would be 50.
  Node* holder = Node::create();
  holder->setPosition(10, 0);
  scene->addChild(holder);
  ParallaxNode* p = ParallaxNode::create();
  holder->addChild(p);
  Node* child = Node::create();
  p->addChild(child, 0, Vec2(0.5f, 2), Vec2(5, 7));
  p->setPosition(90, 10);  // 100, 10 from the scene
  drawFrame();
  Vec2 world = child->convertToWorldSpace(Vec2());
  EXPECT_NEAR(world.x, 5 + 0.5f * 100, 1e-3);
  EXPECT_NEAR(world.y, 7 + 2 * 10, 1e-3);
}

}  // namespace
}  // namespace fe
