/*
 * Sends pixels through PNG and JPEG files and back, feeds damaged bytes to the decoder, and checks
 * the switch that decides whether decoding premultiplies alpha. Premultiplied pixels are made
 * straight again when a PNG is saved with alpha, so tests compare what is read back with the
 * straight original. The switch reaches across threads: while one thread has it off, decodes on
 * other threads wait, so a test that turns it off has to turn it on again.
 */
#include "engine/image/Image.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/image/ImageCodec.h"

namespace fe {
namespace {

// A straight-alpha strip: white at every alpha from 1 to 255 (the soft edge of a sticker),
// followed by a few colours at a few alphas.
PixelBuffer edgeStrip() {
  PixelBuffer p;
  // One pixel for each alpha from 1 to 255, then four colours at four alphas: 255 + 16 = 271.
  // White at alpha a therefore sits at index a - 1.
  p.width = 255 + 4 * 4;
  p.height = 1;
  for (int a = 1; a <= 255; ++a) p.rgba.insert(p.rgba.end(), {255, 255, 255, uint8_t(a)});
  for (uint8_t a : {uint8_t(0), uint8_t(64), uint8_t(128), uint8_t(255)}) {
    for (auto rgb :
         {std::array<uint8_t, 3>{200, 100, 0}, {10, 20, 30}, {0, 255, 128}, {90, 90, 255}}) {
      p.rgba.insert(p.rgba.end(), {rgb[0], rgb[1], rgb[2], a});
    }
  }
  return p;
}

std::vector<uint8_t> encodedPng(const PixelBuffer& p) {
  std::vector<uint8_t> png;
  EXPECT_TRUE(ImageCodec::encode(p, ImageFormat::Png, true, png));
  return png;
}

// Images from create are autoreleased; the pool drains after each test as after a frame.
class ImageTest : public ::testing::Test {
 protected:
  void TearDown() override { AutoreleasePool::instance().drain(); }
};

TEST_F(ImageTest, PremultipliedPicturesSaveWithoutDarkenedEdges) {
  test::TempFolder dir;
  PixelBuffer straight = edgeStrip();
  PixelBuffer shown = straight;
  // Only the copy is premultiplied; straight stays as the reference for the comparison below.
  premultiplyAlpha(shown.rgba.data(), shown.pixelCount());
  RefPtr image(new Image());
  // Gives up the reference that came with new, which leaves the RefPtr as the owner.
  image->release();
  ASSERT_TRUE(image->initWithRawData(shown.rgba.data(), shown.width, 1, true));
  ASSERT_TRUE(image->saveToFile(dir / "sticker.png", false));

  // Read back without premultiplying: the straight colours as they were painted.
  Image::setPremultiplyAlpha(false);
  RefPtr back = Image::createFromFile(dir / "sticker.png");
  // Turned on again before the ASSERT, which would leave the test early and keep the switch off
  // for later ones.
  Image::setPremultiplyAlpha(true);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->hasPremultipliedAlpha());
  ASSERT_EQ(back->getWidth(), straight.width);
  for (int x = 0; x < straight.width; ++x) {
    const uint8_t* want = &straight.rgba[x * 4];
    const uint8_t* got = back->getData() + x * 4;
    // Red 200 at alpha 64 is stored as 50 and comes back as 199; the tolerance there is 255 / 128
    // + 1 = 2. At alpha 1 it is 128, and at alpha 0 the colour is lost, so the loop over the
    // channels skips it.
    int a = want[3];
    // Un-premultiplying can only recover what alpha kept: half a step of 255 / alpha.
    int tolerance = a == 0 ? 255 : 255 / (2 * a) + 1;
    EXPECT_EQ(got[3], a) << x;
    // White has to be exact: premultiplied it equals its alpha, and dividing by that alpha gives
    // 255 again. None of the other colours has both red and green at 255.
    if (want[0] == 255 && want[1] == 255) {
      EXPECT_EQ(got[0] + got[1] + got[2], 3 * 255) << "white edge darkened at alpha " << a;
    }
    for (int c = 0; c < 3 && a > 0; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << x;
  }

  // Read back the usual way: premultiplied, as drawn.
  RefPtr drawn = Image::createFromFile(dir / "sticker.png");
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(drawn->hasPremultipliedAlpha());
  // Premultiplied white at alpha a is a in each channel, so the red byte alone tells.
  for (int a = 1; a <= 255; ++a) EXPECT_EQ(drawn->getData()[(a - 1) * 4], a);
}

TEST_F(ImageTest, SavesOpaqueAsRgbAndJpeg) {
  test::TempFolder dir;
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128, 10, 10, 10, 0};
  RefPtr image(new Image());
  image->release();
  ASSERT_TRUE(image->initWithRawData(pixels, 2, 2, true));
  ASSERT_TRUE(image->saveToFile(dir / "shot.png", true));
  // The format follows the extension, in capitals too; an extension with no encoder makes the save
  // fail.
  ASSERT_TRUE(image->saveToFile(dir / "shot.JPG"));
  EXPECT_FALSE(image->saveToFile(dir / "shot.bmp"));

  RefPtr png = Image::createFromFile(dir / "shot.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->getFileType(), ImageFormat::Png);
  // Without alpha the picture is what was shown over black.
  const uint8_t expected[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 10, 10, 255};
  EXPECT_EQ(std::vector<uint8_t>(png->getData(), png->getData() + 16),
            std::vector<uint8_t>(expected, expected + 16));

  RefPtr jpeg = Image::createFromFile(dir / "shot.JPG");
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->getFileType(), ImageFormat::Jpeg);
  // JPEG changes colours slightly, so only the size and the alpha are compared. The format has no
  // alpha, and the decoder fills in 255.
  EXPECT_EQ(jpeg->getWidth(), 2);
  EXPECT_EQ(jpeg->getData()[3], 255);
}

TEST_F(ImageTest, DamagedPicturesFailCleanlyAndNameTheFile) {
  std::vector<std::string> lines;
  setLogSink([&](LogLevel, const std::string&, const std::string& m) { lines.push_back(m); });
  PixelBuffer big;
  big.width = big.height = 64;
  big.rgba.assign(big.pixelCount() * 4, 0);
  // Noise hardly compresses, so half of the PNG ends inside the pixel data and not after it.
  for (size_t i = 0; i < big.rgba.size(); ++i) big.rgba[i] = uint8_t(std::rand());
  std::vector<uint8_t> png = encodedPng(big);
  std::vector<uint8_t> huge = png;
  huge[16] = 0x7f;  // IHDR width: over two billion pixels

  // The cuts at 30 and 8 bytes end inside the checksum of the header chunk and right after the PNG
  // signature. Then come the oversized width, the mere start of a JPEG, a GIF signature and no
  // bytes at all.
  std::vector<std::vector<uint8_t>> damaged = {
      std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2),
      std::vector<uint8_t>(png.begin(), png.begin() + 30),
      std::vector<uint8_t>(png.begin(), png.begin() + 8),
      huge,
      {0xff, 0xd8, 0xff, 0xe0, 0x00},
      {'G', 'I', 'F', '8', '9', 'a'},
      {},
  };
  for (const auto& bytes : damaged) {
    lines.clear();
    RefPtr image(new Image());
    image->release();
    EXPECT_FALSE(image->initWithImageData(bytes.data(), bytes.size(), "room/broken.png"));
    ASSERT_FALSE(lines.empty()) << bytes.size();
    EXPECT_NE(lines.back().find("room/broken.png"), std::string::npos) << lines.back();
  }
  EXPECT_EQ(Image::createFromFile("no/such/picture.png"), nullptr);
  setLogSink(nullptr);
}

TEST_F(ImageTest, TheSwitchHoldsOtherThreadsDecodesUntilItIsOnAgain) {
  PixelBuffer half;
  half.width = half.height = 1;
  half.rgba = {200, 100, 50, 128};
  std::vector<uint8_t> png = encodedPng(half);

  Image::setPremultiplyAlpha(false);
  EXPECT_FALSE(Image::isPremultiplyAlpha());
  std::atomic<bool> started{false}, finished{false};
  PixelBuffer other;
  std::thread worker([&] {
    // The worker still reads the switch as on, though the main thread has just read it as off.
    EXPECT_TRUE(Image::isPremultiplyAlpha());
    started = true;
    Image::decode(png.data(), png.size(), "worker.png", other);
    finished = true;
  });
  while (!started) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(finished);  // waiting for the switch

  PixelBuffer mine;
  // The thread that turned the switch off does not wait for it and gets straight pixels.
  ASSERT_TRUE(Image::decode(png.data(), png.size(), "mine.png", mine));
  EXPECT_FALSE(mine.premultiplied);
  EXPECT_EQ(mine.rgba, half.rgba);
  // Must come before the join: the worker's decode waits for this, and the join waits for the
  // worker.
  Image::setPremultiplyAlpha(true);
  worker.join();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(other.premultiplied);
  // Each colour times 128 / 255, rounded: 200 gives 100, 100 gives 50 and 50 gives 25.
  EXPECT_EQ(other.rgba, (std::vector<uint8_t>{100, 50, 25, 128}));
}

}  // namespace
}  // namespace fe
