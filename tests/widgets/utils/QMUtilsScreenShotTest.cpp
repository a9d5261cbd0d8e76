/*
 * Draws a half-transparent sprite, captures it and checks the pixels of the kept screenshot and of
 * the files saved from it. QMUtils holds one last screenshot between calls, coming from a node, a
 * picture file or a render texture; saving, reading and releasing all act on that one. Its source
 * decides whether there is an image in memory beside the texture. Since it outlasts the call that
 * made it, the fixture releases it after each test.
 */
#include "widgets/utils/QMUtilsScreenShot.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/TempFolder.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
#include "support/DrawingTest.h"
#include "support/GLContext.h"
#include "support/Pictures.h"
#include "widgets/paint/QMGraphics.h"

namespace {

using fe::Color4B;
using fe::Vec2;

const Color4B kHalfRed(255, 0, 0, 128);
// Red times alpha: 255 * 128 / 255 = 128.
const Color4B kHalfRedPremultiplied(128, 0, 0, 128);

// Remembers what a capture tells the clipping layers while it draws.
class Witness : public fe::Node {
 public:
  static Witness* create() { return fe::createDefault<Witness>(); }
  // Draws nothing; it records the capture state at the moment the renderer reaches this node,
  // which a test could not see from outside the call.
  void draw(fe::Renderer*, const fe::Mat4&, uint32_t) override {
    sawCapture = QMUtils::isCapturingScreen();
    offset = QMUtils::getCaptureOffset();
  }
  // Starts false, so a capture that never reaches the node fails the test.
  bool sawCapture = false;
  Vec2 offset;
};

class ScreenShot : public fe::test::DrawingTest {
 protected:
  void TearDown() override {
    // Goes before the base TearDown, so that the kept texture does not outlast the drawing setup
    // and the next test starts without a screenshot.
    QMUtils::releaseLastScreenShot();
    fe::test::DrawingTest::TearDown();
  }
  // A 20 x 10 half-transparent red sprite at (300, 200), centred.
  fe::Sprite* addSprite() {
    fe::Sprite* s = fe::Sprite::createWithTexture(fe::test::pictureTexture(20, 10, {kHalfRed}));
    // Centred, the sprite covers x 290 to 310 and y 195 to 205 of the scene.
    s->setPosition(300, 200);
    scene->addChild(s);
    return s;
  }
  // Reads a written file back (premultiplied, as the game loads pictures).
  static Color4B filePixel(const std::string& path, int x, int y) {
    fe::RefPtr<fe::Image> image(fe::Image::createFromFile(path));
    return QMGraphics::getImagePointColor(image.get(), x, y);
  }

  fe::test::TempFolder folder;
};

TEST_F(ScreenShot, ACaptureDrawsTheNodeFromTheAreaOriginAndPutsItBack) {
  fe::Sprite* sprite = addSprite();
  Witness* witness = Witness::create();
  witness->setPosition(5, 5);
  sprite->addChild(witness);
  // The area is measured from the sprite's bottom-left corner, not from the scene, so the sprite
  // fills x 10 to 30 and y 10 to 20 of the 40 x 40 picture.
  fe::Texture2D* texture = QMUtils::captureScreen(sprite, fe::Rect(-10, -10, 40, 40), false);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(fe::TextureCache::instance().getTextureForKey(QMUtils::kLastScreenShotKey), texture);
  fe::Image* image = QMUtils::getLastScreenShotImage();
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getWidth(), 40);
  // The sprite's bottom-left corner lands 10 points in from the area's; rows run top first.
  EXPECT_EQ(QMGraphics::getImagePointColor(image, 15, 40 - 1 - 15), kHalfRedPremultiplied);
  // These two points lie left of the sprite (5 < 10) and above it (25 > 20), where the picture
  // must stay transparent.
  EXPECT_EQ(QMGraphics::getImagePointColor(image, 5, 40 - 1 - 15), Color4B(0, 0, 0, 0));
  EXPECT_EQ(QMGraphics::getImagePointColor(image, 15, 40 - 1 - 25), Color4B(0, 0, 0, 0));

  // The capture moves the node for drawing, so its position and anchor have to come back
  // unchanged.
  EXPECT_EQ(sprite->getPosition(), Vec2(300, 200));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(witness->sawCapture);
  // The offset is the area's origin with its sign turned, which brings (-10, -10) to the picture's
  // corner.
  EXPECT_EQ(witness->offset, Vec2(10, 10));
  EXPECT_FALSE(QMUtils::isCapturingScreen());
}

TEST_F(ScreenShot, SavingUnblendsACopyAndAnswersWhatTheWriterDid) {
  // With nothing captured yet there is nothing to save.
  EXPECT_FALSE(QMUtils::saveLastScreenShot((folder / "none.png").c_str(), false, true));
  addSprite();
  QMUtils::captureScreen(scene, false);
  const int w = QMUtils::getLastScreenShotImage()->getWidth();
  const int h = QMUtils::getLastScreenShotImage()->getHeight();
  // Image rows count from the top and scene coordinates from the bottom, hence the turned y.
  const int x = 300, y = h - 1 - 200;

  // Two saves in a row: if the first changed the kept picture, the second file would come out too
  // bright.
  for (const char* name : {"first.png", "second.png"}) {
    ASSERT_TRUE(QMUtils::saveLastScreenShot((folder / name).c_str(), false, true)) << name;
    // Written straight (255, 0, 0, 128), read back premultiplied to within rounding.
    EXPECT_COLOR_NEAR(filePixel(folder / name, x, y), kHalfRedPremultiplied, 1);
  }
  // The kept picture was not unblended by either save.
  EXPECT_EQ(QMGraphics::getImagePointColor(QMUtils::getLastScreenShotImage(), x, y),
            kHalfRedPremultiplied);
  // Without unblending the premultiplied colours are written as they stand.
  ASSERT_TRUE(QMUtils::saveLastScreenShot((folder / "raw.png").c_str(), false, false));
  // Loading premultiplies once more: 128 * 128 / 255 is about 64.
  EXPECT_EQ(filePixel(folder / "raw.png", x, y), Color4B(64, 0, 0, 128));
  // Without alpha the picture is as shown over black.
  ASSERT_TRUE(QMUtils::saveLastScreenShot((folder / "flat.png").c_str(), true, false));
  EXPECT_EQ(filePixel(folder / "flat.png", x, y), Color4B(128, 0, 0, 255));
  EXPECT_EQ(filePixel(folder / "flat.png", 0, 0), Color4B(0, 0, 0, 255));
  EXPECT_EQ(fe::Image::createFromFile(folder / "flat.png")->getWidth(), w);

  // The parent of this path is a plain file, so the writer cannot open it and the failure must
  // reach the caller.
  std::string blocked = folder.write("file", "x") + "/shot.png";
  EXPECT_FALSE(QMUtils::saveLastScreenShot(blocked.c_str(), false, true));
}

TEST_F(ScreenShot, AFileScreenShotHasNoImageAndIsCopiedOrConverted) {
  addSprite();
  QMUtils::captureScreen(scene, false);
  std::string png = folder / "source.png";
  ASSERT_TRUE(QMUtils::saveLastScreenShot(png.c_str(), false, true));

  ASSERT_NE(QMUtils::captureScreenFromFile(png.c_str()), nullptr);
  EXPECT_EQ(QMUtils::getLastScreenShotImage(), nullptr);
  // The capture above had put its texture under this key; a screenshot from a file takes its place
  // without using the key.
  EXPECT_EQ(fe::TextureCache::instance().getTextureForKey(QMUtils::kLastScreenShotKey), nullptr);
  EXPECT_NE(QMUtils::getLastScreenShotTexture(), nullptr);

  ASSERT_TRUE(QMUtils::saveLastScreenShot((folder / "copy.png").c_str(), false, false));
  fe::FileUtils& files = fe::FileUtils::instance();
  // PNG to PNG is a copy byte for byte, while the .jpg name below makes the picture be decoded and
  // written anew.
  EXPECT_EQ(files.getDataFromFile(folder / "copy.png"), files.getDataFromFile(png));
  ASSERT_TRUE(QMUtils::saveLastScreenShot((folder / "converted.jpg").c_str(), true, false));
  fe::RefPtr<fe::Image> jpg(fe::Image::createFromFile(folder / "converted.jpg"));
  ASSERT_TRUE(jpg);
  EXPECT_EQ(jpg->getFileType(), fe::ImageFormat::Jpeg);

  QMUtils::releaseLastScreenShot();
  EXPECT_EQ(QMUtils::getLastScreenShotTexture(), nullptr);
  EXPECT_FALSE(QMUtils::saveLastScreenShot((folder / "after.png").c_str(), false, false));
  // A missing file gives no texture and leaves no screenshot behind.
  EXPECT_EQ(QMUtils::captureScreenFromFile((folder / "missing.png").c_str()), nullptr);
  EXPECT_EQ(QMUtils::getLastScreenShotTexture(), nullptr);
}

TEST_F(ScreenShot, ARenderTextureCanBeTheScreenShot) {
  fe::RefPtr<fe::RenderTexture> render(fe::RenderTexture::create(8, 4));
  render->clear(0, 0, 1, 1);
  ASSERT_NE(QMUtils::captureScreenFromRender(render), nullptr);
  fe::Image* image = QMUtils::getLastScreenShotImage();
  ASSERT_NE(image, nullptr);
  // The last pixel of the 8 x 4 picture, so the whole size must have been read back.
  EXPECT_EQ(QMGraphics::getImagePointColor(image, 7, 3), Color4B(0, 0, 255, 255));
}

}  // namespace
