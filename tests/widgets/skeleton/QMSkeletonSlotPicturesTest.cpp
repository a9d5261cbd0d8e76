#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/skeleton/SlotAttachmentTextures.h"
#include "engine/sprite/Sprite.h"
#include "widgets/skeleton/SkeletonWidgetFixture.h"

namespace fe::test {
namespace {

using SlotPictures = SkeletonWidgetTest;

// The rig at (200, 200): "body" covers (190..230, 200..240) on screen.
constexpr Vec2 kRigAt(200, 200);
constexpr int kBodyTop = 235, kBodyBottom = 205, kBodyX = 210;

TEST_F(SlotPictures, TheAtlasTextCarriesTheSizeAndTheFlip) {
  std::string plain = QMSkeletonAnimation::slotAtlasText("a.png", "RGBA8888", 8, 4, false);
  EXPECT_EQ(plain,
            "\na.png\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\nqmattachment\n"
            "  rotate: false\n  xy: 0, 0\n  size: 8.000000, 4.000000\n"
            "  orig: 8.000000, 4.000000\n  offset: 0, 0\n  index: -1\n");
  std::string flipped = QMSkeletonAnimation::slotAtlasText("a.png", "RGBA8888", 8, 4, true);
  EXPECT_NE(flipped.find("  orig: 8.000000, -4.000000\n  offset: 0, -4.000000\n"),
            std::string::npos);
  EXPECT_EQ(QMSkeletonAnimation::slotAtlasText(std::string(600, 'x'), "RGBA8888", 8, 4, false), "");
}

TEST_F(SlotPictures, AFileOrATextureTakesTheOldBoxAndAFailedLoadKeepsThePicture) {
  QMSkeletonAnimation* rig = addRig(kRigAt);
  Rect before = rig->getContentRectInNode();
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyTop), kRed, 1);

  // From a file, whatever its size: stretched into the 40 x 40 box.
  TempFolder folder;
  RefPtr<Image> green = new Image();
  green->release();
  std::vector<uint8_t> pixels = picturePixels(3, 5, {kGreen});
  ASSERT_TRUE(green->initWithRawData(pixels.data(), 3, 5, true));
  ASSERT_TRUE(green->saveToFile(folder / "green.png", false));
  rig->setSlotTexture("body", folder / "green.png", "RGBA8888", false);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyTop), kGreen, 1);
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyBottom), kGreen, 1);
  EXPECT_EQ(rig->getContentRectInNode(), before);

  // A file that cannot be loaded leaves the picture this node made before.
  rig->setSlotTexture("body", folder / "missing.png", "RGBA8888", false);
  rig->setSlotTexture("nope", folder / "green.png", "RGBA8888", false);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyTop), kGreen, 1);

  // A live texture, top row blue and bottom row red, upright and flipped; the key goes again.
  RefPtr<Texture2D> split(pictureTexture(1, 2, {kBlue, kRed}));
  rig->setSlotTexture("body", split.get(), false);
  EXPECT_FALSE(
      SkeletonTextureRegistry::instance().get(QMSkeletonAnimation::kSlotTextureKey).texture);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyTop), kBlue, 1);
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyBottom), kRed, 1);
  rig->setSlotTexture("body", split.get(), true);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyTop), kRed, 1);
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyBottom), kBlue, 1);
  EXPECT_EQ(rig->getContentRectInNode(), before);

  rig->clearSlotTexture("body");
  EXPECT_FALSE(rig->findSlot("body")->attachment());
}

// A page name registered with a texture is shown from that texture, not looked for as a file.
TEST_F(SlotPictures, ARegisteredPageNameTakesItsTexture) {
  QMSkeletonAnimation* rig = addRig(kRigAt);
  RefPtr<Texture2D> blue(pictureTexture(2, 2, {kBlue}));
  _addSlotAttachmentTexture("painted-page", blue.get());
  EXPECT_EQ(_getSlotAttachmentTexture("painted-page"), blue.get());
  rig->setSlotTexture("body", "painted-page", "RGBA8888", false);
  _removeSlotAttachmentTexture("painted-page");
  EXPECT_EQ(_getSlotAttachmentTexture("painted-page"), nullptr);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyTop), kBlue, 1);
}

TEST_F(SlotPictures, ARenderTextureShowsUprightWhenFlipped) {
  QMSkeletonAnimation* rig = addRig(kRigAt);
  RenderTexture* rt = RenderTexture::create(20, 20);
  Sprite* top = Sprite::createWithTexture(pictureTexture(20, 10, {kBlue}));
  top->setPosition(10, 15);  // upper half
  rt->beginWithClear(0, 1, 0, 1);
  top->visit();
  rt->end();
  scene->addChild(rt);
  rt->setVisible(false);
  rig->setSlotTexture("body", rt->getSprite()->getTexture(), true);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyTop), kBlue, 1);
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyBottom), kGreen, 1);
  // Painting on shows at once.
  rt->begin();
  Sprite* red = Sprite::createWithTexture(pictureTexture(20, 10, {kRed}));
  red->setPosition(10, 5);
  red->visit();
  rt->end();
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyBottom), kRed, 1);
}

TEST_F(SlotPictures, PixelsGoIntoThePictureOnItsPage) {
  QMSkeletonAnimation* rig = addRig(kRigAt);
  RefPtr<Image> blue = new Image();
  blue->release();
  std::vector<uint8_t> pixels = picturePixels(2, 2, {kBlue});
  ASSERT_TRUE(blue->initWithRawData(pixels.data(), 2, 2, true));
  EXPECT_TRUE(rig->setSlotAttachmentTexture("body", nullptr, blue.get()));
  EXPECT_FALSE(rig->setSlotAttachmentTexture("bare", nullptr, blue.get()));
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyTop), kBlue, 1);
  EXPECT_TRUE(rig->setSlotAttachmentTexture("body", nullptr, static_cast<Image*>(nullptr)));
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(kBodyX, kBodyTop), Color4B(0, 0, 0, 255), 1);
}

}  // namespace
}  // namespace fe::test
