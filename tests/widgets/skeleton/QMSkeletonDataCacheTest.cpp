#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/TempFolder.h"
#include "widgets/skeleton/SkeletonWidgetFixture.h"

namespace fe::test {
namespace {

// The rig written as a file pair "<folder>/rig.json" and "<folder>/rig.atlas"; its page
// "<folder>/rig.png" is put in the texture cache (no file is needed for that).
class SkeletonCache : public SkeletonWidgetTest {
 protected:
  void SetUp() override {
    SkeletonWidgetTest::SetUp();
    folder.write("rig.json", std::string(kRigJson));
    folder.write("rig.atlas", std::string(kRigAtlas));
    folder.write("lost.json", std::string(kRigJson));
    folder.write("lost.atlas", "\nlost.png\nbody\n  size: 2, 2\n");
    TextureCache::instance().addTexture(folder / "rig.png", page.get());
    cache = QMSkeletonDataCache::getInstance();
  }
  void TearDown() override {
    cache->removeAllSkeletonData();
    SkeletonWidgetTest::TearDown();
  }

  TempFolder folder;
  QMSkeletonDataCache* cache = nullptr;
};

TEST_F(SkeletonCache, NodesOfOneNameShareTheDataUntilPurged) {
  RefPtr<QMSkeletonAnimation> a = QMSkeletonAnimation::createWithFile(folder / "rig", 1);
  RefPtr<QMSkeletonAnimation> b =
      QMSkeletonAnimation::createWithFile(folder / "rig.json", folder / "rig.atlas", 2);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->getCachedData(), b->getCachedData());
  EXPECT_EQ(a->getCachedData(), cache->getSkeletonData(folder / "rig.json"));
  EXPECT_EQ(a->getSkeletonDataFile(), folder / "rig.json");
  EXPECT_FALSE(a->isOwnsSkeletonData());
  // The scale argument is not applied: the head stays 50 above the root.
  EXPECT_FLOAT_EQ(b->findBone("head")->data().y, 50);
  EXPECT_EQ(a->getCachedData()->getReferenceCount(), 3u);

  // A clone rides on the same data.
  auto* copy = dynamic_cast<QMSkeletonAnimation*>(a->clone(false, false));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->getCachedData(), a->getCachedData());

  a = nullptr;
  ticks(1);
  cache->removeUnusedSkeletonData();
  EXPECT_TRUE(cache->getSkeletonData(folder / "rig.json"));  // b still lives on it
  b = nullptr;
  ticks(1);  // the clone goes with the autoreleased objects
  cache->removeUnusedSkeletonData();
  EXPECT_FALSE(cache->getSkeletonData(folder / "rig.json"));
  EXPECT_EQ(cache->getSkeletonDataCount(), 0u);
}

TEST_F(SkeletonCache, MissingFilesGiveNoNodeWithALogLine) {
  struct Case {
    std::string name;
    const char* message;
  } cases[] = {
      {folder / "none", "create spine atlas failed"},
      {folder / "lost", "create spine atlas failed"},  // its page is nowhere
  };
  folder.write("bad.json", "{\"bones\": 3}");
  folder.write("bad.atlas", std::string(kRigAtlas));
  cases[0].name = folder / "none";
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(QMSkeletonAnimation::createWithFile(c.name, 1));
    bool found = false;
    for (const std::string& line : log.lines) found |= line.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.name;
  }
  LogCapture log;
  EXPECT_FALSE(QMSkeletonAnimation::createWithFile(folder / "bad", 1));
  EXPECT_NE(log.lines.back().find("create spine data failed"), std::string::npos);
  EXPECT_EQ(cache->getSkeletonDataCount(), 0u);
}

// A worker parses while the engine thread keeps counting references on the page texture: the
// worker must only look the page up (ThreadSanitizer reports it otherwise). The node built on
// the engine thread then takes the page.
TEST_F(SkeletonCache, WorkersParseWithoutCountingReferences) {
  ticks(1);  // the page's own autoreleased reference goes
  unsigned pageCount = page->getReferenceCount();
  std::atomic<bool> done{false};
  bool parsed = false, lost = true;
  std::thread worker([&] {
    parsed = QMSkeletonDataCache::parseOnWorker(folder / "rig.json", folder / "rig.atlas");
    // An unloaded page fails its skeleton; on a worker nothing is loaded.
    lost = QMSkeletonDataCache::parseOnWorker(folder / "lost.json", folder / "lost.atlas");
    done = true;
  });
  while (!done) {
    page->retain();
    page->release();
  }
  worker.join();
  EXPECT_TRUE(parsed);
  EXPECT_FALSE(lost);
  EXPECT_EQ(page->getReferenceCount(), pageCount);
  QMSkeletonData* data = cache->getSkeletonData(folder / "rig.json");
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->getAtlas()->pagesTaken());
  EXPECT_EQ(data->getReferenceCount(), 1u);

  QMSkeletonAnimation* rig = QMSkeletonAnimation::createWithData(data);
  ASSERT_TRUE(rig);
  EXPECT_TRUE(data->getAtlas()->pagesTaken());
  EXPECT_EQ(page->getReferenceCount(), pageCount + 1);
  rig->setPosition(200, 200);
  scene->addChild(rig);
  rig->update(0);
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(210, 220), kRed, 1);

  rig->removeFromParent();
  ticks(1);
  cache->removeUnusedSkeletonData();
  EXPECT_EQ(page->getReferenceCount(), pageCount);
}

// A rig read on a worker, like the loading screen's footprints, shown while everything that
// only the caches hold is purged and new pictures take the freed texture names: its page is
// still its own.
TEST_F(SkeletonCache, ShownRigKeepsItsPageThroughAPurge) {
  std::string atlas(kRigAtlas);
  atlas.replace(atlas.find("rig.png"), 7, "paw.png");
  folder.write("paw.json", std::string(kRigJson));
  folder.write("paw.atlas", atlas);
  TextureCache::instance().addTexture(folder / "paw.png", pictureTexture(4, 4, {kGreen}));
  ticks(1);  // only the texture cache holds the page now
  bool parsed = false;
  std::thread worker([&] {
    parsed = QMSkeletonDataCache::parseOnWorker(folder / "paw.json", folder / "paw.atlas");
  });
  worker.join();
  ASSERT_TRUE(parsed);
  QMSkeletonAnimation* rig = QMSkeletonAnimation::createWithFile(folder / "paw", 1);
  ASSERT_TRUE(rig);
  rig->setPosition(200, 200);
  scene->addChild(rig);
  rig->update(0);

  cache->removeUnusedSkeletonData();
  Director::instance()->purgeCachedData();
  for (int i = 0; i < 4; ++i) {
    TextureCache::instance().addTexture("other" + std::to_string(i), pictureTexture(4, 4, {kBlue}));
  }
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(210, 220), kGreen, 1);
  EXPECT_TRUE(TextureCache::instance().getTextureForKey(folder / "paw.png"));
}

// Cached rigs hold the textures of the director they were read under; the next director starts
// with an empty cache.
TEST_F(SkeletonCache, ADirectorShutdownEmptiesTheCache) {
  ASSERT_TRUE(cache->addSkeletonData(folder / "rig.json", folder / "rig.atlas"));
  page->retain();
  const unsigned held = page->getReferenceCount();
  DrawingTest::TearDown();
  EXPECT_EQ(cache->getSkeletonDataCount(), 0u);
  EXPECT_LT(page->getReferenceCount(), held) << "the cached atlas gave its page back";
  page->release();
  DrawingTest::SetUp();
  cache = QMSkeletonDataCache::getInstance();
  EXPECT_EQ(cache->getSkeletonDataCount(), 0u);
  // Followed again: this director's shutdown empties it too.
  TextureCache::instance().addTexture(folder / "rig.png", pictureTexture(4, 4, {kRed}));
  ASSERT_TRUE(cache->addSkeletonData(folder / "rig.json", folder / "rig.atlas"));
  Director::shutdown();
  EXPECT_EQ(cache->getSkeletonDataCount(), 0u);
  DrawingTest::SetUp();
}

}  // namespace
}  // namespace fe::test
