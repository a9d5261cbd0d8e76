/*
 * Exercises the texture cache with real PNG files: synchronous and asynchronous loads, failures,
 * purging and a picture too large for one update. An asynchronous request is decoded on a worker
 * thread, while its upload and callback happen when the director ticks on the test's thread, so a
 * test has to keep ticking to see a result. Callbacks therefore change plain local variables
 * without locking.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace fe {
namespace {

// Gives each test its own folder for picture files and the helpers to write them and to wait for
// pending loads.
class Textures : public test::DrawingTest {
 protected:
  // Writes a PNG of w x h opaque red pixels and returns its path.
  std::string writePicture(const std::string& name, int w, int h) {
    auto pixels = test::picturePixels(w, h, {Color4B(255, 0, 0, 255)});
    // The RefPtr holds a reference of its own, so releasing the one from new leaves it as the only
    // owner and the image goes away with it.
    RefPtr<Image> image = new Image();
    image->release();
    image->initWithRawData(pixels.data(), w, h, true);
    std::string path = folder / name;
    EXPECT_TRUE(image->saveToFile(path, false));
    return path;
  }
  // Updates until every callback has run, waiting for the decoding thread at most 5 s.
  void settle() {
    // The deadline keeps a stuck load from hanging the run. On a timeout this returns quietly, and
    // the checks of the caller then fail. A steady clock is used so that changes of the system
    // time do not matter.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (cache().pendingLoads() > 0 && std::chrono::steady_clock::now() < until) {
      Director::instance()->tick(false);
      // Gives the decoding thread time to run between updates.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  TextureCache& cache() { return TextureCache::instance(); }
  test::TempFolder folder;
};

TEST_F(Textures, AsynchronousLoadCallsBackOnceAlsoWhenCached) {
  std::string path = writePicture("a.png", 6, 3);
  int calls = 0;
  Texture2D* got = nullptr;
  auto onLoaded = [&](Texture2D* t) {
    ++calls;
    got = t;
  };
  cache().addImageAsync(path, onLoaded);
  // Two requests for one file under way must lead to two callbacks, one for each request.
  cache().addImageAsync(path, onLoaded);  // the same file while on its way
  EXPECT_EQ(calls, 0);                    // never inside the call
  settle();
  EXPECT_EQ(calls, 2);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->getPixelsWide(), 6);
  EXPECT_EQ(got, cache().getTextureForKey(path));

  // A cached texture could be handed over at once, but the callback still waits for the next
  // update, so callers see the same order in both cases.
  cache().addImageAsync(path, onLoaded);  // cached now
  EXPECT_EQ(calls, 2);
  settle();
  EXPECT_EQ(calls, 3);
  settle();
  EXPECT_EQ(calls, 3);
}

// Picture i is i + 1 pixels wide, so the width seen by a callback shows whose picture it was
// given.
TEST_F(Textures, ManyFilesAtOnceEachArriveOnceWithTheirOwnPicture) {
  constexpr int kFiles = 12;
  std::vector<std::string> paths;
  for (int i = 0; i < kFiles; ++i)
    paths.push_back(writePicture(std::to_string(i) + ".png", i + 1, 2));
  std::vector<int> calls(kFiles, 0);
  std::vector<int> widths(kFiles, 0);
  for (int i = 0; i < kFiles; ++i) {
    // The index is captured by value because the callbacks run after this loop has ended; the
    // vectors are captured by reference and outlive settle().
    cache().addImageAsync(paths[i], [&, i](Texture2D* t) {
      ++calls[i];
      // A null texture is recorded as -1, which matches no expected width, since those start at 1.
      widths[i] = t ? t->getPixelsWide() : -1;
    });
  }
  settle();
  for (int i = 0; i < kFiles; ++i) {
    EXPECT_EQ(calls[i], 1) << paths[i];
    EXPECT_EQ(widths[i], i + 1) << paths[i];
  }
  EXPECT_TRUE(cache().workerIdle());
}

TEST_F(Textures, FailedAsynchronousLoadReportsOnce) {
  int loaded = 0, failed = 0;
  // The second callback takes the failure. Exactly one of the two may run, and only once.
  cache().addImageAsync(
      folder / "missing.png", [&](Texture2D*) { ++loaded; }, [&] { ++failed; });
  settle();
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(failed, 1);
}

TEST_F(Textures, SynchronousLoadIsCachedAndPurgeDropsOnlyUnheldTextures) {
  std::string kept = writePicture("kept.png", 2, 2);
  std::string dropped = writePicture("dropped.png", 2, 2);
  // This reference from outside the cache is what must save the texture from the purge.
  RefPtr<Texture2D> held = cache().addImage(kept);
  ASSERT_TRUE(held);
  EXPECT_EQ(cache().addImage(kept), held.get());
  ASSERT_NE(cache().addImage(dropped), nullptr);
  // A texture added under a plain key, with no file behind it, has to follow the same purge rule.
  cache().addTexture("by code", test::pictureTexture(1, 1, {Color4B()}));
  // Until this tick, references waiting for autorelease would still count as holders, and the
  // purge would keep textures nobody uses.
  Director::instance()->tick(false);  // the frame's autoreleases are gone
  Director::instance()->purgeCachedData();
  EXPECT_EQ(cache().getTextureForKey(kept), held.get());
  EXPECT_EQ(cache().getTextureForKey(dropped), nullptr);
  EXPECT_EQ(cache().getTextureForKey("by code"), nullptr);
}

// A picture larger than one update's upload budget reaches GL over several updates, arrives
// once, and draws and measures as the same file loaded at once does.
TEST_F(Textures, LargePictureArrivesOverSeveralUpdatesWhole) {
  constexpr int kW = 1024, kH = 1400;
  // The picture takes 1024 * 1400 * 4 = 5,734,400 bytes. If the budget ever grows past that, the
  // test stops here, since it would no longer cover an upload in parts.
  ASSERT_GT(static_cast<size_t>(kW) * kH * 4, TextureCache::kUploadBytesPerUpdate);
  // Red above, blue below, with a clear wedge down the left edge (slanted, so that the picture
  // has an outline to draw in place of its box).
  std::vector<uint8_t> pixels(static_cast<size_t>(kW) * kH * 4, 0);
  for (int y = 0; y < kH; ++y) {
    // The clear wedge is 16 pixels wide in the top row and 16 + 1399 / 3 = 482 in the bottom one.
    for (int x = 16 + y / 3; x < kW; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kW + x) * 4];
      // Red goes to byte 0 in the upper half and blue to byte 2 in the lower half; the pixels are
      // opaque, so they are valid premultiplied values too.
      p[y < kH / 2 ? 0 : 2] = 255;
      p[3] = 255;
    }
  }
  RefPtr<Image> image = new Image();
  image->release();
  image->initWithRawData(pixels.data(), kW, kH, true);
  const std::string path = folder / "large.png";
  ASSERT_TRUE(image->saveToFile(path, false));

  int calls = 0;
  RefPtr<Texture2D> got;
  cache().addImageAsync(path, [&](Texture2D* t) {
    ++calls;
    got = t;
  });
  // Waits for the worker without ticking, so that decoding is done and the single tick below
  // measures the upload alone. settle() would tick as well and finish the load.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!cache().workerIdle() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Director::instance()->tick(false);
  EXPECT_EQ(calls, 0) << "the whole picture went up in one update";
  EXPECT_EQ(cache().getTextureForKey(path), nullptr) << "cached before all its rows are in";
  settle();
  ASSERT_EQ(calls, 1);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got.get(), cache().getTextureForKey(path));

  // The reference picture, uploaded in one go from the same image, against which size, visible
  // box, outline and drawn colours are compared.
  RefPtr<Texture2D> direct(Texture2D::createWithImage(image.get()));
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(got->getPixelsWide(), kW);
  EXPECT_EQ(got->getPixelsHigh(), kH);
  EXPECT_FALSE(got->isOpaque());
  EXPECT_EQ(got->getVisibleBox().origin.x, direct->getVisibleBox().origin.x);
  EXPECT_EQ(got->getVisibleBox().size.width, direct->getVisibleBox().size.width);
  EXPECT_EQ(got->getVisibleBox().size.height, direct->getVisibleBox().size.height);
  // An empty outline on both sides would let the comparison below pass without comparing anything.
  ASSERT_FALSE(direct->getOutline().empty());
  ASSERT_EQ(got->getOutline().size(), direct->getOutline().size());
  for (size_t i = 0; i < direct->getOutline().size(); ++i) {
    EXPECT_FLOAT_EQ(got->getOutline()[i].x, direct->getOutline()[i].x);
    EXPECT_FLOAT_EQ(got->getOutline()[i].y, direct->getOutline()[i].y);
  }

  // Both drawn over the window: the same colours at the same places, red and blue both seen.
  const Size win = Director::instance()->getWinSize();
  auto drawn = [&](Texture2D* texture) {
    // Removes the sprite of the previous call, so that each frame shows one texture only.
    scene->removeAllChildren();
    Sprite* s = Sprite::createWithTexture(texture);
    s->setAnchorPoint(Vec2(0, 0));
    s->setScale(win.width / kW, win.height / kH);
    scene->addChild(s);
    drawFrame();
    // The middle column is texel 512, to the right of the wedge even at its widest, so both
    // samples hit opaque colour: blue at a quarter of the height, red at three quarters.
    const int x = static_cast<int>(win.width / 2);
    return std::vector<Color4B>{pixel(x, static_cast<int>(win.height / 4)),
                                pixel(x, static_cast<int>(win.height * 3 / 4))};
  };
  const std::vector<Color4B> fromStrips = drawn(got.get());
  const std::vector<Color4B> atOnce = drawn(direct.get());
  for (size_t i = 0; i < atOnce.size(); ++i) EXPECT_COLOR_NEAR(fromStrips[i], atOnce[i], 0);
  // Two frames that were both blank or of one colour would also match each other; this makes sure
  // that both halves were really seen.
  EXPECT_NE(atOnce[0].r, atOnce[1].r);
}

}  // namespace
}  // namespace fe
