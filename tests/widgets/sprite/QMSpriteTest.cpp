#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "widgets/sprite/PictureStage.h"
#include "widgets/sprite/QMSprite.h"

namespace {

using fe::Rect;
using fe::Size;
using fe::Vec2;

class Sprites : public PictureStage {
 protected:
  // A clickable sprite of `file` in the middle of the window.
  QMSprite* addButtonSprite(const std::string& file) {
    QMSprite* s = QMSprite::create(file);
    EXPECT_NE(s, nullptr) << file;
    s->setPosition(kAt);
    s->setOnClick([this](fe::Node*, QMTouchEvent*) { ++clicks; });
    scene->addChild(s);
    return s;
  }
  fe::Texture2D* texture(const std::string& file) {
    return fe::TextureCache::instance().getTextureForKey(path(file));
  }

  static constexpr Vec2 kAt{300, 300};
  int clicks = 0;
};

TEST_F(Sprites, ASpriteWithoutLoadShowsThePlaceholderUntilLoaded) {
  QMSprite* s = QMSprite::spriteWithoutLoad("btn.png");
  ASSERT_NE(s, nullptr);
  scene->addChild(s);
  EXPECT_FALSE(s->isSpriteLoaded());
  EXPECT_EQ(s->getSpriteFileName(), "btn.png");
  EXPECT_EQ(s->getContentSize(), Size(2, 2));

  s->loadSpriteTexture(false);
  EXPECT_TRUE(s->isSpriteLoaded());
  EXPECT_EQ(s->getContentSize(), Size(20, 10));
  EXPECT_EQ(s->getTexture(), texture("btn.png"));

  // Loaded already: a second load of another file name does nothing.
  s->setSpriteFileName("wide.png");
  s->loadSpriteTexture(false);
  EXPECT_EQ(s->getTexture(), texture("btn.png"));

  s->setAnchorPoint(Vec2(0, 1));
  s->unloadSpriteTexture();
  EXPECT_FALSE(s->isSpriteLoaded());
  EXPECT_EQ(s->getContentSize(), Size(2, 2));
  EXPECT_EQ(s->getAnchorPoint(), Vec2(0, 1));
}

// A press shows the pressed picture and the release the picture from before, through real touches.
TEST_F(Sprites, ThePressedLookComesAndGoesWithTheFinger) {
  struct Case {
    const char* suffix;
    const char* selectedFile;
    const char* normalFile;
  } cases[] = {
      {"_s", "", ""},                 // btn.png + "_s" is btn_s.png
      {"|", "btn_s.png", ""},         // the file shown before the press comes back
      {"|", "btn_s.png", "btn.png"},  // the normal file name, when set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.suffix) + " " + c.selectedFile + " " + c.normalFile);
    QMSprite* s = addButtonSprite("btn.png");
    // Without tint and fading, so that the picture's own colour shows.
    s->noClickMoveEffect();
    s->setSelectedSpriteSuffix(c.suffix, c.selectedFile);
    s->setNormalFileName(c.normalFile);
    drawFrame();
    EXPECT_COLOR_NEAR(pixel(300, 300), kRed, 2);

    press(0, kAt);
    step();
    EXPECT_EQ(s->getSpriteFileName(), "btn_s.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 12));
    drawFrame();
    EXPECT_COLOR_NEAR(pixel(300, 300), kGreen, 2);
    // The pressed picture is wider than the normal one.
    EXPECT_COLOR_NEAR(pixel(313, 300), kGreen, 2);

    release(0, kAt);
    step(4);
    EXPECT_EQ(s->getSpriteFileName(), "btn.png");
    EXPECT_EQ(s->getTexture(), texture("btn.png"));
    drawFrame();
    EXPECT_COLOR_NEAR(pixel(300, 300), kRed, 2);
    s->removeFromParent();
  }
  EXPECT_EQ(clicks, 3);
}

TEST_F(Sprites, TheDefaultPressEffectTintsAndFades) {
  QMSprite* s = addButtonSprite("wide.png");
  press(0, kAt);
  step();
  EXPECT_EQ(s->getColor(), fe::Color3B(166, 166, 166));
  EXPECT_EQ(s->getOpacity(), 200);
  drawFrame();
  // Yellow times the tint, at opacity 200 over black.
  int shade = 255 * 166 / 255 * 200 / 255;
  EXPECT_COLOR_NEAR(pixel(300, 300), fe::Color4B(shade, shade, 0, 255), 3);
  release(0, kAt);
  step(4);
  EXPECT_EQ(s->getColor(), fe::Color3B::WHITE);
  EXPECT_EQ(s->getOpacity(), 255);
}

TEST_F(Sprites, TheDisabledLookFollowsTheEnabledFlag) {
  struct Case {
    const char* suffix;
    const char* disabledFile;
  } cases[] = {{"_d", ""}, {"|", "btn_d.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    QMSprite* s = addButtonSprite("btn.png");
    s->setDisabledSpriteSuffix(c.suffix, c.disabledFile);
    s->setEnabled(false, false);
    EXPECT_EQ(s->getSpriteFileName(), "btn_d.png");
    EXPECT_EQ(s->getContentSize(), Size(16, 16));
    // Disabled twice, then enabled once: back to normal.
    s->setEnabled(false, false);
    tap(kAt);
    s->setEnabled(true, false);
    EXPECT_EQ(s->getSpriteFileName(), "btn.png");
    EXPECT_EQ(s->getTexture(), texture("btn.png"));
    s->removeFromParent();
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(Sprites, AnAsynchronousLoadKeepsAnchorColourOpacityAndFlips) {
  QMSprite* s = QMSprite::spriteWithoutLoad("wide.png");
  scene->addChild(s);
  s->setAnchorPoint(Vec2(0, 1));
  s->setColor(fe::Color3B(10, 20, 30));
  s->setOpacity(77);
  s->setFlippedX(true);
  s->setFlippedY(true);
  s->loadSpriteTexture(true);
  EXPECT_TRUE(s->isSpriteLoaded());  // at once, though the picture is still on its way
  EXPECT_EQ(s->getContentSize(), Size(2, 2));
  settle();
  EXPECT_EQ(s->getTexture(), texture("wide.png"));
  EXPECT_EQ(s->getContentSize(), Size(40, 20));
  EXPECT_EQ(s->getAnchorPoint(), Vec2(0, 1));
  EXPECT_EQ(s->getColor(), fe::Color3B(10, 20, 30));
  EXPECT_EQ(s->getOpacity(), 77);
  EXPECT_TRUE(s->isFlippedX());
  EXPECT_TRUE(s->isFlippedY());
}

TEST_F(Sprites, AnAsynchronousLoadKeepsTheSpriteAliveAndYieldsToALaterLoad) {
  // Removed while its picture decodes: the load holds it until the callback.
  QMSprite* gone = QMSprite::spriteWithoutLoad("btn_d.png");
  scene->addChild(gone);
  gone->loadSpriteTexture(true);
  gone->removeFromParent();
  // A picture asked for asynchronously, then replaced at once by another one.
  QMSprite* s = QMSprite::create("btn.png");
  scene->addChild(s);
  s->loadSpriteTexture("wide.png", true, true);
  s->loadSpriteTexture("btn_s.png", false, true);
  settle();
  EXPECT_EQ(s->getSpriteFileName(), "btn_s.png");
  EXPECT_EQ(s->getTexture(), texture("btn_s.png"));
}

TEST_F(Sprites, ACloneKeepsTexture_Rectangle_LookAndChildren) {
  QMSprite* s = QMSprite::create("wide.png");
  s->setTextureRect(Rect(10, 5, 20, 10));
  s->setFlippedX(true);
  s->setColor(fe::Color3B(1, 2, 3));
  s->setOpacity(99);
  s->setPosition(50, 60);
  s->setScale(2, 3);
  s->setUserTag(7);
  s->setOnClick([](fe::Node*, QMTouchEvent*) {});
  s->addChild(QMSprite::create("btn.png"), 3, 11);
  s->addChild(fe::Sprite::create(path("btn_d.png")), 4, 12);
  s->getProtectedNode()->addChild(QMSprite::create("btn_s.png"), 0, 13);
  // Copying the pressed look releases it on the copy, which must keep its picture.
  s->setSelectedFileName("btn_s.png");

  struct Case {
    bool callbacks, plainChildren;
  } cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    auto* copy = dynamic_cast<QMSprite*>(s->clone(c.callbacks, c.plainChildren));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTexture(), s->getTexture());
    EXPECT_EQ(copy->getTextureRect(), Rect(10, 5, 20, 10));
    EXPECT_EQ(copy->getContentSize(), Size(20, 10));
    EXPECT_EQ(copy->getSpriteFileName(), "wide.png");
    EXPECT_TRUE(copy->isFlippedX());
    EXPECT_EQ(copy->getColor(), fe::Color3B(1, 2, 3));
    EXPECT_EQ(copy->getOpacity(), 99);
    EXPECT_EQ(copy->getPosition(), Vec2(50, 60));
    EXPECT_EQ(copy->getScaleY(), 3);
    EXPECT_EQ(copy->getUserTag(), 7);
    EXPECT_EQ(copy->isClickAble(), c.callbacks);
    ASSERT_NE(copy->getChildByTag(11), nullptr);
    EXPECT_EQ(copy->getChildByTag(11)->getLocalZOrder(), 3);
    EXPECT_EQ(copy->getChildByTag(12) != nullptr, c.plainChildren);
    ASSERT_TRUE(copy->hasProtectedNode());
    EXPECT_NE(copy->getProtectedNode()->getChildByTag(13), nullptr);
  }
}

// Children behind, the picture, the protected node, then the other children.
TEST_F(Sprites, TheProtectedNodeDrawsBetweenThePictureAndTheChildren) {
  QMSprite* s = QMSprite::create("btn.png");  // 20 x 10 red
  s->setPosition(400, 400);
  scene->addChild(s);
  auto* behind = fe::LayerColor::create(fe::Color4B(0, 0, 255, 255), 40, 30);
  behind->setPosition(-10, -10);
  s->addChild(behind, -1);
  auto* inside = fe::LayerColor::create(fe::Color4B(0, 255, 0, 255), 10, 10);
  s->getProtectedNode()->addChild(inside);
  auto* over = fe::LayerColor::create(fe::Color4B(255, 255, 0, 255), 5, 5);
  s->addChild(over, 0);
  drawFrame();
  // The sprite's corner is (390, 395).
  EXPECT_COLOR_NEAR(pixel(385, 390), kBlue, 2);    // only the child behind
  EXPECT_COLOR_NEAR(pixel(405, 400), kRed, 2);     // the picture over it
  EXPECT_COLOR_NEAR(pixel(397, 402), kGreen, 2);   // the protected node over the picture
  EXPECT_COLOR_NEAR(pixel(392, 397), kYellow, 2);  // a child over the protected node
  // The protected node takes the sprite's opacity, as the children do.
  s->setOpacity(0);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(397, 402), fe::Color4B::BLACK, 2);
}

}  // namespace
