#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/json/SceneFiles.h"
#include "widgets/skeleton/QMSkeletonData.h"

namespace {

// The preloader with its workers for real: the files are read and scanned off the engine
// thread, the textures load through the cache, and events and callbacks arrive on frames.
class Preloader : public SceneFiles {
 protected:
  void SetUp() override {
    SceneFiles::SetUp();
    writePicture("p1.png", 4, 4, kRed);
    writePicture("p2.png", 4, 4, kGreen);
    writePicture("hero.png", 8, 8, kBlue);
    writePicture("hero2.png", 8, 8, kYellow);
    // Pages follow an empty line; the first line never names one.
    writeFile("hero.atlas", "\nhero.png\nsize: 8,8\nhead\n  xy: 0, 0\n\nhero2.png\nsize: 8,8\n");
    // The page named here is never written, so a skeleton using this atlas has a texture that
    // cannot load.
    writeFile("broken.atlas", "\nnothere.png\nsize: 8,8\n");
    auto* events = fe::Director::instance()->getEventDispatcher();
    events->addCustomEventListener(QMLayerJsonPreload::kStartEvent,
                                   [this](fe::EventCustom*) { ++starts; });
    events->addCustomEventListener(QMLayerJsonPreload::kCompleteEvent, [this](fe::EventCustom* e) {
      completes.push_back(e->getUserData());
    });
    // The parser is called with file names only, so hero.json needs no file on disk. Returning
    // false for one chosen name plays the part of a skeleton that cannot be parsed.
    preloader()->setSkeletonDataParser([this](const std::string& json, const std::string& atlas) {
      std::lock_guard lock(parsedMutex);
      parsed.emplace_back(json, atlas);
      parsedOffEngineThread = std::this_thread::get_id() != engineThread;
      return json != "unparsable.json";
    });
  }
  void TearDown() override {
    // The preloader outlives the fixture and the test's parser captures this, so the parser must
    // be replaced before the fixture is destroyed.
    preloader()->setSkeletonDataParser(QMSkeletonDataCache::parseOnWorker);
    SceneFiles::TearDown();
  }
  static QMLayerJsonPreload* preloader() { return QMLayerJsonPreload::getInstance(); }

  // Frames until the preloader has nothing left, on a wall-clock bound since workers run.
  bool drain() {
    // The loop ends after ten seconds at the latest, so a stuck worker gives false instead of a
    // hang. At least one frame is stepped even when nothing is pending, and three more follow
    // before the count is read again.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      step();
      std::this_thread::yield();
    } while (preloader()->getTaskCount() > 0 && std::chrono::steady_clock::now() < deadline);
    step(3);
    return preloader()->getTaskCount() == 0;
  }
  bool cached(const std::string& picture) const {
    return fe::TextureCache::instance().getTextureForKey(path(picture)) != nullptr;
  }

  // The two event tallies have no lock because events arrive on the engine thread; parsed is
  // filled by workers and is read under parsedMutex.
  int starts = 0;
  std::vector<void*> completes;
  std::mutex parsedMutex;
  std::vector<std::pair<std::string, std::string>> parsed;
  // Overwritten by each parser call, so it tells about the latest one only.
  bool parsedOffEngineThread = false;
  std::thread::id engineThread = std::this_thread::get_id();
};

TEST_F(Preloader, ASceneWithImagesSkeletonAndNestedFileCompletesTwice) {
  writeFile("main.json", scene2x(R"(
    {"Name":"a","ctype":"SpriteObjectData","FileData":{"Path":"p1.png"}},
    {"Name":"b","ctype":"SpriteObjectData","FileData":{"Path":"missing.png"}},
    {"Name":"c","ctype":"SpriteObjectData","EditorOnly":true,"FileData":{"Path":"p2.png"}},
    {"Name":"hero","ctype":"ZQSpineObjectData","JsonFile":{"Path":"hero.json"}},
    {"Name":"sub","ctype":"ProjectNodeObjectData","FileData":{"Path":"sub.json"}})"));
  writeFile("sub.json",
            scene2x(R"({"Name":"s","ctype":"SpriteObjectData","FileData":{"Path":"p2.png"}})"));
  int token = 0;
  std::vector<std::pair<std::string, void*>> calls;
  preloader()->asyncPreload("main.json", &token, [&](const std::string& file, void* data) {
    calls.emplace_back(file, data);
  });
  EXPECT_EQ(starts, 1);  // at once
  EXPECT_EQ(preloader()->getTaskCount(), 1);
  ASSERT_TRUE(drain());
  // One start for main.json and one for the nested sub.json, which also gets its own complete
  // event. The callback still runs once, for the outer file.
  EXPECT_EQ(starts, 2);
  ASSERT_EQ(completes.size(), 2u);
  // Searched for rather than indexed, so the test does not depend on which of the two files
  // completes first.
  EXPECT_NE(std::find(completes.begin(), completes.end(), &token), completes.end());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_pair(std::string("main.json"), static_cast<void*>(&token)));
  for (const char* p : {"p1.png", "p2.png", "hero.png", "hero2.png"}) EXPECT_TRUE(cached(p)) << p;
  std::lock_guard lock(parsedMutex);
  ASSERT_EQ(parsed.size(), 1u);
  // The scene names only hero.json; the atlas name comes from swapping the extension.
  EXPECT_EQ(parsed[0], std::make_pair(std::string("hero.json"), std::string("hero.atlas")));
  EXPECT_TRUE(parsedOffEngineThread);
}

// A skeleton whose atlas page did not load is not parsed (workers never load textures), and a
// skeleton the parser refuses is logged; both requests still complete.
TEST_F(Preloader, SkeletonsThatFailStillComplete) {
  int done = 0;
  auto count = [&](const std::string&, void*) { ++done; };
  preloader()->asyncPreloadSpine("broken.json", "broken.atlas", nullptr, count);
  // The pages of hero.atlas do exist, so this request gets as far as the parser and is refused
  // there.
  preloader()->asyncPreloadSpine("unparsable.json", "hero.atlas", nullptr, count);
  preloader()->asyncPreloadSpine("missing.json", "missing.atlas", nullptr, count);
  ASSERT_TRUE(drain());
  EXPECT_EQ(done, 3);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(completes.size(), 3u);
  EXPECT_TRUE(logged("broken.json"));
  EXPECT_TRUE(logged("unparsable.json"));
  std::lock_guard lock(parsedMutex);
  for (const auto& p : parsed) EXPECT_NE(p.first, "broken.json");
}

// Three requests give exactly three starts, so the self-reference in self.json opens no further
// request. The other two are a JSON text cut short and a file that does not exist.
TEST_F(Preloader, BrokenAndSelfNestingFilesComplete) {
  writeFile(
      "self.json",
      scene2x(R"({"Name":"x","ctype":"ProjectNodeObjectData","FileData":{"Path":"self.json"}})"));
  writeFile("bad.json", "{\"Content\":");
  for (const char* file : {"self.json", "bad.json", "nothing.json"}) {
    preloader()->asyncPreload(file, nullptr, {});
  }
  ASSERT_TRUE(drain());
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(completes.size(), 3u);
  EXPECT_TRUE(logged("self.json"));
}

// Pictures asked for by name: the ones that exist are cached, a missing one is skipped, and the
// request starts and completes once with its callback.
TEST_F(Preloader, PicturesByNameLoadAndComplete) {
  int token = 0;
  std::vector<std::pair<std::string, void*>> calls;
  preloader()->asyncPreloadImages(
      {"p1.png", "missing.png", "hero.png"}, &token,
      [&](const std::string& file, void* data) { calls.emplace_back(file, data); });
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(preloader()->getTaskCount(), 1);
  ASSERT_TRUE(drain());
  ASSERT_EQ(completes.size(), 1u);
  EXPECT_EQ(completes[0], &token);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].second, &token);
  EXPECT_TRUE(cached("p1.png"));
  EXPECT_TRUE(cached("hero.png"));
  // On disk but not in the list, so it must stay out of the cache.
  EXPECT_FALSE(cached("p2.png"));
}

TEST_F(Preloader, ManyRequestsFromBothWorkers) {
  constexpr int kRequests = 40;
  for (int i = 0; i < kRequests; ++i) {
    std::string name = "s" + std::to_string(i) + ".json";
    // All forty scenes share one picture and one skeleton, so requests overlap on the same
    // resources.
    writeFile(name, scene2x(R"({"Name":"a","ctype":"SpriteObjectData","FileData":{"Path":"p1.png"}},
                               {"Name":"h","ctype":"ZQSpineObjectData","JsonFile":{"Path":"hero.json"}})"));
    preloader()->asyncPreload(name, nullptr, {});
  }
  ASSERT_TRUE(drain());
  EXPECT_EQ(completes.size(), static_cast<size_t>(kRequests));
  std::lock_guard lock(parsedMutex);
  // The parser runs once per request, forty times for the same hero.json: repeated names are not
  // merged ahead of it.
  EXPECT_EQ(parsed.size(), static_cast<size_t>(kRequests));
}

}  // namespace
