#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace fe {
namespace {

class Textures : public test::DrawingTest {
 protected:
  // Writes a PNG of w x h opaque red pixels and returns its path.
  std::string writePicture(const std::string& name, int w, int h) {
    auto pixels = test::picturePixels(w, h, {Color4B(255, 0, 0, 255)});
    RefPtr<Image> image = new Image();
    image->release();
    image->initWithRawData(pixels.data(), w, h, true);
    std::string path = folder / name;
    EXPECT_TRUE(image->saveToFile(path, false));
    return path;
  }
  // Updates until every callback has run, waiting for the decoding thread at most 5 s.
  void settle() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (cache().pendingLoads() > 0 && std::chrono::steady_clock::now() < until) {
      Director::instance()->tick(false);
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
  cache().addImageAsync(path, onLoaded);  // the same file while on its way
  EXPECT_EQ(calls, 0);                    // never inside the call
  settle();
  EXPECT_EQ(calls, 2);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->getPixelsWide(), 6);
  EXPECT_EQ(got, cache().getTextureForKey(path));

  cache().addImageAsync(path, onLoaded);  // cached now
  EXPECT_EQ(calls, 2);
  settle();
  EXPECT_EQ(calls, 3);
  settle();
  EXPECT_EQ(calls, 3);
}

TEST_F(Textures, ManyFilesAtOnceEachArriveOnceWithTheirOwnPicture) {
  constexpr int kFiles = 12;
  std::vector<std::string> paths;
  for (int i = 0; i < kFiles; ++i)
    paths.push_back(writePicture(std::to_string(i) + ".png", i + 1, 2));
  std::vector<int> calls(kFiles, 0);
  std::vector<int> widths(kFiles, 0);
  for (int i = 0; i < kFiles; ++i) {
    cache().addImageAsync(paths[i], [&, i](Texture2D* t) {
      ++calls[i];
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
  cache().addImageAsync(
      folder / "missing.png", [&](Texture2D*) { ++loaded; }, [&] { ++failed; });
  settle();
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(failed, 1);
}

TEST_F(Textures, SynchronousLoadIsCachedAndPurgeDropsOnlyUnheldTextures) {
  std::string kept = writePicture("kept.png", 2, 2);
  std::string dropped = writePicture("dropped.png", 2, 2);
  RefPtr<Texture2D> held = cache().addImage(kept);
  ASSERT_TRUE(held);
  EXPECT_EQ(cache().addImage(kept), held.get());
  ASSERT_NE(cache().addImage(dropped), nullptr);
  cache().addTexture("by code", test::pictureTexture(1, 1, {Color4B()}));
  Director::instance()->tick(false);  // the frame's autoreleases are gone
  Director::instance()->purgeCachedData();
  EXPECT_EQ(cache().getTextureForKey(kept), held.get());
  EXPECT_EQ(cache().getTextureForKey(dropped), nullptr);
  EXPECT_EQ(cache().getTextureForKey("by code"), nullptr);
}

}  // namespace
}  // namespace fe
