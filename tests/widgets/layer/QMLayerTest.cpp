#include <gtest/gtest.h>

#include "engine/image/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/paint/QMGraphics.h"
#include "widgets/sprite/PictureStage.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsScreenShot.h"

namespace {

using fe::Rect;
using fe::Size;
using fe::Vec2;

class Layers : public PictureStage {
 protected:
  // A layer of size 0 at the origin of the scene.
  QMLayer* addLayer(fe::Node* parent) {
    QMLayer* l = QMLayer::create();
    l->setContentSize(Size());
    l->setPosition(Vec2());
    parent->addChild(l);
    return l;
  }
  // A 10 x 10 widget with its corner at `corner` of its parent.
  QMSprite* addBox(fe::Node* parent, Vec2 corner) {
    QMSprite* s = QMSprite::create("base/none.png");
    s->setScale(5);
    s->setAnchorPoint(Vec2());
    s->setPosition(corner);
    parent->addChild(s);
    return s;
  }
};

TEST_F(Layers, TheContentRectangleIsTheBoxAroundTheWidgetChildren) {
  QMLayer* l = QMLayer::create();
  l->setContentSize(Size(200, 100));
  l->setPosition(Vec2(50, 40));
  scene->addChild(l);
  // Empty, or with plain children only: the layer's own rectangle.
  EXPECT_EQ(l->getContentRectInWorld(), Rect(50, 40, 200, 100));
  l->addChild(fe::LayerColor::create(fe::Color4B::WHITE, 500, 500));
  EXPECT_EQ(l->getContentRectInWorld(), Rect(50, 40, 200, 100));
  EXPECT_EQ(l->getSelfRectInNode(), Rect(0, 0, 200, 100));

  addBox(l, Vec2(-50, -40));
  addBox(l, Vec2(-30, -35))->setVisible(false);  // hidden ones count too
  EXPECT_EQ(l->getContentRectInWorld(), Rect(0, 0, 30, 15));
  EXPECT_EQ(l->getContentRectInNode(), Rect(-50, -40, 30, 15));
  EXPECT_EQ(l->getContentScaleSize(), Size(30, 15));
  // A nested layer counts with its own widget children.
  QMLayer* inner = addLayer(l);
  addBox(inner, Vec2(100, 100));
  EXPECT_EQ(l->getContentRectInWorld(), Rect(0, 0, 160, 150));
}

// Subclasses widen the rectangle by edges of their own.
TEST_F(Layers, ASubclassSeedsTheEdges) {
  struct Seeded : QMLayer {
    void initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY) override {
      *minX = -5;
      *minY = -6;
      *maxX = 1;
      *maxY = 2;
    }
  };
  auto* l = fe::createDefault<Seeded>();
  l->setPosition(Vec2());
  scene->addChild(l);
  l->addChild(fe::Node::create());
  EXPECT_EQ(l->getContentRectInWorld(), Rect(-5, -6, 6, 8));
  addBox(l, Vec2(0, 0));
  EXPECT_EQ(l->getContentRectInWorld(), Rect(-5, -6, 15, 16));
}

// The widget children are what a layer's touch area covers.
TEST_F(Layers, ALayerTakesTouchesOnItsWidgetChildren) {
  QMLayer* l = addLayer(scene);
  addBox(l, Vec2(100, 100));
  addBox(l, Vec2(200, 100));
  int clicks = 0;
  l->setOnClick([&](fe::Node*, QMTouchEvent*) { ++clicks; });
  tap(Vec2(105, 105));
  tap(Vec2(150, 105));  // between the two boxes, inside their union
  tap(Vec2(300, 300));
  EXPECT_EQ(clicks, 2);
}

TEST_F(Layers, UnloadingAndLoadingReachTheWholeTree) {
  QMLayer* l = addLayer(scene);
  QMLayer* inner = addLayer(l);
  QMSprite* a = QMSprite::create("btn.png");
  QMSprite* b = QMSprite::create("wide.png");
  l->addChild(a);
  inner->addChild(b);

  l->unloadSpriteTexture();
  EXPECT_FALSE(l->isVisible());
  EXPECT_FALSE(inner->isVisible());
  for (QMSprite* s : {a, b}) {
    EXPECT_FALSE(s->isSpriteLoaded());
    EXPECT_EQ(s->getContentSize(), Size(2, 2));
  }

  l->loadSpriteTexture(true);
  EXPECT_TRUE(l->isVisible());
  EXPECT_TRUE(inner->isVisible());
  EXPECT_TRUE(a->isSpriteLoaded());
  EXPECT_EQ(a->getContentSize(), Size(2, 2));  // still on its way
  settle();
  EXPECT_EQ(a->getContentSize(), Size(20, 10));
  EXPECT_EQ(b->getContentSize(), Size(40, 20));
}

TEST_F(Layers, SuffixSwapsPassToTheWidgetChildren) {
  QMLayer* l = addLayer(scene);
  QMSprite* a = QMSprite::create("btn.png");
  l->addChild(a);
  l->setSelectedSpriteSuffix("_s");
  l->setOnClick([](fe::Node*, QMTouchEvent*) {});
  press(0, Vec2(0, 0));
  step();
  EXPECT_EQ(a->getSpriteFileName(), "btn_s.png");
  release(0, Vec2(0, 0));
  step(4);
  EXPECT_EQ(a->getSpriteFileName(), "btn.png");
}

// Nested clipping layers draw only where their areas overlap.
TEST_F(Layers, NestedClippingDrawsInTheOverlap) {
  struct Case {
    Rect inner;
    Vec2 inside;  // a point drawn, or (-1, -1) when nothing is
  } cases[] = {
      {Rect(50, 50, 100, 100), Vec2(170, 170)},
      {Rect(200, 200, 50, 50), Vec2(-1, -1)},
  };
  for (const Case& c : cases) {
    QMLayer* outer = addLayer(scene);
    outer->setPosition(Vec2(100, 100));
    outer->setClipArea(Rect(0, 0, 100, 100));
    QMLayer* inner = addLayer(outer);
    // In the outer layer's space: the inner one's area is in its parent's space.
    inner->setClipArea(c.inner, true);
    inner->addChild(fe::LayerColor::create(fe::Color4B(255, 0, 0, 255), 400, 400));
    drawFrame();
    // (100, 100)-(200, 200) and the inner area moved by (100, 100).
    EXPECT_COLOR_NEAR(pixel(120, 120), fe::Color4B::BLACK, 2);
    EXPECT_COLOR_NEAR(pixel(220, 220), fe::Color4B::BLACK, 2);
    EXPECT_COLOR_NEAR(pixel(320, 320), fe::Color4B::BLACK, 2);
    if (c.inside.x >= 0) EXPECT_COLOR_NEAR(pixel(c.inside.x, c.inside.y), kRed, 2);
    outer->removeFromParent();
  }
  // Clipping ends with the layer: what comes after it draws everywhere.
  scene->addChild(fe::LayerColor::create(fe::Color4B(0, 255, 0, 255), 400, 400));
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(320, 320), kGreen, 2);
}

TEST_F(Layers, ACloneCopiesSizeAnchorHandlingAndChildren) {
  QMLayer* l = addLayer(scene);
  l->setContentSize(Size(30, 40));
  l->setIgnoreAnchorPointForPosition(false);
  l->setPosition(Vec2(5, 6));
  l->setUserString("shelf");
  addBox(l, Vec2(1, 2))->setTag(4);
  l->addChild(fe::LayerColor::create(fe::Color4B::WHITE, 3, 3), 2, 5);
  l->getProtectedNode()->addChild(QMSprite::create("btn.png"), 0, 6);
  auto* copy = dynamic_cast<QMLayer*>(l->clone(false, true));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getContentSize(), Size(30, 40));
  EXPECT_FALSE(copy->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(copy->getPosition(), Vec2(5, 6));
  EXPECT_EQ(copy->getUserString(), "shelf");
  ASSERT_NE(copy->getChildByTag(4), nullptr);
  EXPECT_EQ(copy->getChildByTag(4)->getPosition(), Vec2(1, 2));
  ASSERT_NE(copy->getChildByTag(5), nullptr);
  EXPECT_EQ(copy->getChildByTag(5)->getLocalZOrder(), 2);
  EXPECT_NE(copy->getProtectedNode()->getChildByTag(6), nullptr);
}

// A layer that does not pass opacity on has nothing of its own to fade: its children fade.
TEST_F(Layers, AFadeInOfANonCascadingLayerFadesItsChildren) {
  QMLayer* l = addLayer(scene);
  l->setCascadeOpacityEnabled(false);
  QMSprite* widget = addBox(l, Vec2(0, 0));
  widget->setVisible(false);
  auto* plain = fe::Sprite::create(path("btn.png"));
  l->addChild(plain);
  QMLayer* inner = addLayer(l);
  inner->setCascadeOpacityEnabled(false);
  QMSprite* deep = addBox(inner, Vec2(0, 0));
  deep->setVisible(false);
  l->runActionFadeIn(0.5f, 0, true, 1);
  step();
  EXPECT_LT(widget->getOpacity(), 255);
  EXPECT_LT(plain->getOpacity(), 255);
  step(40);
  for (fe::Node* n : {static_cast<fe::Node*>(widget), static_cast<fe::Node*>(plain),
                      static_cast<fe::Node*>(deep)})
    EXPECT_EQ(n->getOpacity(), 255);
  // Shown one level down, not two.
  EXPECT_TRUE(widget->isVisible());
  EXPECT_FALSE(deep->isVisible());
}

TEST_F(Layers, ACloneToANodeSitsWhereTheWidgetIs) {
  QMLayer* from = addLayer(scene);
  from->setPosition(Vec2(40, 30));
  from->setScale(2);
  QMSprite* s = addBox(from, Vec2(5, 5));
  s->setLocalZOrder(7);
  QMLayer* to = addLayer(scene);
  to->setPosition(Vec2(10, 10));
  for (int z : {-99999, 3}) {
    auto* copy = dynamic_cast<QMSprite*>(s->cloneToNode(to, z, true, true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), to);
    EXPECT_EQ(copy->getLocalZOrder(), z == -99999 ? 7 : 3);
    EXPECT_EQ(copy->getContentRectInWorld(), s->getContentRectInWorld());
  }
}

// A screenshot of the screen shows a clipping layer as the screen does, in design points or at
// the device's resolution.
TEST_F(Layers, ACapturedClippingLayerClipsAsOnScreen) {
  QMLayer* outer = addLayer(scene);
  outer->setPosition(Vec2(100, 100));
  outer->setClipArea(Rect(0, 0, 100, 60));
  QMLayer* inner = addLayer(outer);
  inner->setClipArea(Rect(50, 30, 100, 100), true);  // overlaps the outer area in (150, 130)+50x30
  inner->addChild(fe::LayerColor::create(fe::Color4B(255, 0, 0, 255), 400, 400));
  outer->addChild(fe::LayerColor::create(fe::Color4B(0, 0, 255, 255), 20, 20), -1);
  drawFrame();
  fe::GLView* view = fe::Director::instance()->getOpenGLView();
  const Vec2 origin = fe::Director::instance()->getVisibleOrigin();
  for (bool frameSize : {false, true}) {
    SCOPED_TRACE(frameSize);
    ASSERT_NE(QMUtils::captureScreen(scene, frameSize), nullptr);
    fe::Image* image = QMUtils::getLastScreenShotImage();
    ASSERT_NE(image, nullptr);
    const float sx = frameSize ? view->getScaleX() : 1, sy = frameSize ? view->getScaleY() : 1;
    // A design point's colour in the picture, whose rows run top first.
    auto at = [&](float x, float y) {
      int px = static_cast<int>((x - origin.x) * sx), py = static_cast<int>((y - origin.y) * sy);
      return QMGraphics::getImagePointColor(image, px, image->getHeight() - 1 - py);
    };
    EXPECT_COLOR_NEAR(at(160, 140), kRed, 2);   // in both areas
    EXPECT_COLOR_NEAR(at(110, 110), kBlue, 2);  // only in the outer one
    for (Vec2 out : {Vec2(160, 170), Vec2(210, 140), Vec2(140, 120), Vec2(90, 90)}) {
      EXPECT_EQ(at(out.x, out.y).r, 0) << out.x << ", " << out.y;
    }
  }
  QMUtils::releaseLastScreenShot();
}

}  // namespace
