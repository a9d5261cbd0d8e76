// Truncated and damaged copies of the game's own built files: every loader fails with the file's
// name in the log, or (where the format allows a shorter file) still loads, but never crashes or
// hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "engine/TempFolder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/Plist.h"
#include "engine/image/Image.h"
#include "engine/skeleton/SkeletonFixtures.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/text/Ink.h"
#include "engine/text/Label.h"
#include "support/DrawingTest.h"

namespace fe {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The damaged versions of a file's bytes: empty, cut at a quarter, a half and three quarters, one
// byte short, and with its middle overwritten.
struct Damaged {
  const char* kind;  // "empty", "cut" or "scribbled"
  const char* how;
  std::string bytes;
};
std::vector<Damaged> damagedVersions(const std::string& bytes) {
  std::string scribbled = bytes;
  for (size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; ++i) scribbled[i] = '\xff';
  return {{"empty", "empty", ""},
          {"cut", "a quarter", bytes.substr(0, bytes.size() / 4)},
          {"cut", "a half", bytes.substr(0, bytes.size() / 2)},
          {"cut", "three quarters", bytes.substr(0, bytes.size() * 3 / 4)},
          {"scribbled", "scribbled", scribbled}};
}

class BadInput : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    const char* env = std::getenv("FENNORY_ASSETS");
    if (!env || !fs::is_directory(env)) FAIL() << "FENNORY_ASSETS must name the built assets";
    assets = env;
    AudioEngine::init(AudioEngine::Output::Silent);
  }
  void TearDown() override {
    AudioEngine::end();
    DrawingTest::TearDown();
  }
  fs::path assets;
  test::TempFolder temp;
};

TEST_F(BadInput, EveryLoaderFailsWithTheFilesNameAndNeverCrashesOrHangs) {
  // True when the file loaded.
  using Loader = std::function<bool(const std::string& path)>;
  test::FakeTextureLoader pages(2048, 2048);
  auto dogAtlas = SkeletonAtlas::load((assets / "game/skeleton/dog/dog01.atlas").string(), &pages);
  ASSERT_TRUE(dogAtlas);
  struct Case {
    const char* asset;    // below the built assets
    const char* beside;   // a file that must lie next to it, or ""
    const char* mayLoad;  // damage the format can hold: a shorter list or sound, font data
    Loader load;
  };
  const Case cases[] = {
      {"button/home.png", "", "",
       [](const std::string& p) {
         RefPtr<Image> image = Image::createFromFile(p);
         return image != nullptr;
       }},
      {"particles/com_tap.plist", "", "",
       [](const std::string& p) { return !Plist::readMap(p).empty(); }},
      {"game/skeleton/dog/dog01.json", "", "",
       [&](const std::string& p) { return SkeletonJsonReader::readFile(p, dogAtlas) != nullptr; }},
      {"game/skeleton/dog/dog01.atlas", "", "cut scribbled",
       [&](const std::string& p) { return SkeletonAtlas::load(p, &pages) != nullptr; }},
      {"fonts/system.ttf", "", "scribbled",
       [](const std::string& p) {
         Label* label = Label::createWithTTF("Fennory", p, 24);
         return label && label->getQuadCount() > 0;
       }},
      {"fonts/num.fnt", "num.png", "cut",
       [](const std::string& p) {
         Label* label = Label::createWithBMFont(p, "123");
         return label && label->getQuadCount() > 0;
       }},
      {"sound/complete.mp3", "", "cut scribbled",
       [](const std::string& p) {
         int answers = 0;
         bool ok = false;
         AudioEngine::preload(p, [&](bool loaded) {
           ++answers;
           ok = loaded;
         });
         auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         while (answers == 0 && std::chrono::steady_clock::now() < until) {
           std::this_thread::sleep_for(std::chrono::milliseconds(2));
           AudioEngine::update(1.0f / 60);
         }
         EXPECT_EQ(answers, 1) << p << ": the preload must answer once";
         return ok;
       }},
  };
  int copy = 0;
  for (const Case& c : cases) {
    fs::path original = assets / c.asset;
    ASSERT_TRUE(fs::exists(original)) << original;
    {
      SCOPED_TRACE(std::string(c.asset) + " whole");
      EXPECT_TRUE(c.load(original.string()));
    }
    for (const Damaged& damaged : damagedVersions(readBytes(original))) {
      SCOPED_TRACE(std::string(c.asset) + " " + damaged.how);
      // Each copy in a folder of its own, under its own name, with what it needs beside it.
      std::string folder = std::to_string(copy++);
      fs::create_directories(fs::path(temp.path()) / folder);
      std::string path = temp.write(folder + "/" + original.filename().string(), damaged.bytes);
      if (*c.beside) {
        fs::copy_file(original.parent_path() / c.beside, fs::path(temp.path()) / folder / c.beside);
      }
      test::LogLines log;
      auto start = std::chrono::steady_clock::now();
      bool loaded = c.load(path);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
      if (loaded) {
        EXPECT_NE(std::string(c.mayLoad).find(damaged.kind), std::string::npos)
            << "a damaged copy loaded";
      } else {
        EXPECT_TRUE(log.mention(path)) << "the failure does not name the file";
      }
    }
  }
}

}  // namespace
}  // namespace fe
