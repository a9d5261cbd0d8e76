/*
 * Checks how an image view sizes itself and its inner nine-slice sprite when pictures are loaded,
 * dropped, sliced and copied. The expected sizes are those of the stage's pictures: 20 x 10 for
 * btn.png, 40 x 20 for wide.png and 2 x 2 for the placeholder.
 */
#include <gtest/gtest.h>

#include "engine/sprite/Scale9Sprite.h"
#include "widgets/sprite/PictureStage.h"
#include "widgets/sprite/QMSpriteImageView.h"

namespace {

using fe::Size;
using fe::Vec2;

class ImageViews : public PictureStage {};

TEST_F(ImageViews, KeepingTheContentSizeStretchesALaterPicture) {
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    QMSpriteImageView* v = QMSpriteImageView::create("btn.png");  // 20 x 10 red
    ASSERT_NE(v, nullptr);
    v->setAnchorPoint(Vec2());
    v->setPosition(100, 100);
    scene->addChild(v);
    v->keepContentSize(keep);
    EXPECT_EQ(v->getContentSize(), Size(20, 10));
    v->loadSpriteTexture("wide.png", false, true);  // 40 x 20 yellow
    EXPECT_EQ(v->getSpriteFileName(), "wide.png");
    Size shown = keep ? Size(20, 10) : Size(40, 20);
    EXPECT_EQ(v->getContentSize(), shown);
    drawFrame();
    // With the size kept, the view covers x 100 to 120 and y 100 to 110, so (101, 101) and (119,
    // 109) lie inside and (121, 105) just outside. Otherwise the far samples are (139, 119) and
    // (141, 105).
    EXPECT_COLOR_NEAR(pixel(101, 101), kYellow, 2);
    EXPECT_COLOR_NEAR(pixel(100 + shown.width - 1, 100 + shown.height - 1), kYellow, 2);
    EXPECT_COLOR_NEAR(pixel(100 + shown.width + 1, 105), fe::Color4B::BLACK, 2);
    v->removeFromParent();
  }
}

TEST_F(ImageViews, NineSlicingFillsTheSizeAtScaleOne) {
  QMSpriteImageView* v = QMSpriteImageView::create("wide.png");
  v->setScale9Enabled(true);
  v->setContentSize(Size(100, 50));
  fe::Scale9Sprite* nine = v->getScale9Sprite();
  EXPECT_EQ(nine->getScaleX(), 1);
  EXPECT_EQ(nine->getContentSize(), Size(100, 50));
  v->setScale9Enabled(false);
  // Without slicing the inner sprite goes back to the picture's size and is scaled up to the view
  // instead: 100 / 40 and 50 / 20 are both 2.5.
  EXPECT_EQ(nine->getContentSize(), Size(40, 20));
  EXPECT_FLOAT_EQ(nine->getScaleX(), 2.5f);
  EXPECT_FLOAT_EQ(nine->getScaleY(), 2.5f);
}

TEST_F(ImageViews, AnUnloadedViewShowsThePlaceholderAndKeepsItsSizeWhenLoaded) {
  QMSpriteImageView* v = QMSpriteImageView::create("btn.png");
  v->keepContentSize(true);
  v->unloadSpriteTexture();
  EXPECT_FALSE(v->isSpriteLoaded());
  // The kept size does not hold for the placeholder; it returns with the picture.
  EXPECT_EQ(v->getContentSize(), Size(2, 2));
  v->loadSpriteTexture(true);
  EXPECT_TRUE(v->isSpriteLoaded());
  EXPECT_EQ(v->getContentSize(), Size(20, 10));

  // Made unloaded: the placeholder's size is not the one kept.
  QMSpriteImageView* lazy = QMSpriteImageView::create();
  lazy->keepContentSize(true);
  lazy->loadLazySpriteTexture();
  lazy->setSpriteFileName("wide.png");
  lazy->loadSpriteTexture(false);
  EXPECT_EQ(lazy->getContentSize(), Size(40, 20));
}

TEST_F(ImageViews, ACloneKeepsFileSizeAndSlicing) {
  QMSpriteImageView* v = QMSpriteImageView::create("btn.png");
  v->keepContentSize(true);
  // The view stays 20 x 10 while wide.png is 40 x 20, so a copy that took its size from the file
  // would show.
  v->loadSpriteTexture("wide.png", false, true);
  v->setCapInsets(fe::Rect(2, 2, 4, 4));
  v->setOpacity(50);
  auto* copy = dynamic_cast<QMSpriteImageView*>(v->clone(true, true));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getSpriteFileName(), "wide.png");
  EXPECT_TRUE(copy->isSpriteLoaded());
  EXPECT_EQ(copy->getContentSize(), Size(20, 10));
  EXPECT_TRUE(copy->isKeepContentSize());
  EXPECT_EQ(copy->getCapInsets(), fe::Rect(2, 2, 4, 4));
  EXPECT_EQ(copy->getOpacity(), 50);
  EXPECT_NE(copy->getScale9Sprite(), v->getScale9Sprite());
}

}  // namespace
