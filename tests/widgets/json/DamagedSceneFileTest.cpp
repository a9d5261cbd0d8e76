/*
 * Checks that QMLayerJson::create turns down broken scene files. The fixture puts the built assets
 * on the search path; the one test loads each shipped file whole, derives five damaged texts from
 * its bytes and feeds them back through writeFile, expecting null and a log line each time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/files/FileUtils.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/SceneFiles.h"

namespace {

// Cut-off and scribbled copies of the built scene files: the reader refuses each by name, with
// no crash and no half-made layer.
class DamagedSceneFile : public SceneFiles {
 protected:
  void SetUp() override {
    SceneFiles::SetUp();
    const char* env = std::getenv("FENNORY_ASSETS");
    if (!env) FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
    assets = env;
    fe::FileUtils::instance().addSearchPath(assets, false);
  }
  std::string assets;
};

TEST_F(DamagedSceneFile, EveryDamagedCopyFailsAndNamesTheFile) {
  int copy = 0;
  for (const char* file : {"game/json/P031_title.json", "game/json/infoDialog.json"}) {
    std::ifstream in(assets + "/" + file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << file;
    // The whole file must load first; otherwise a null below could come from something other than
    // the damage.
    ASSERT_NE(QMLayerJson::create(file), nullptr) << file << " whole";
    std::string scribbled = bytes;
    // Overwrites the middle third: in a 300-byte file, bytes 100 to 199.
    for (size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; ++i) scribbled[i] = '\xff';
    const std::pair<const char*, std::string> versions[] = {
        {"empty", ""},
        {"a quarter", bytes.substr(0, bytes.size() / 4)},
        {"a half", bytes.substr(0, bytes.size() / 2)},
        {"three quarters", bytes.substr(0, bytes.size() * 3 / 4)},
        {"scribbled", scribbled},
    };
    for (const auto& [how, text] : versions) {
      SCOPED_TRACE(std::string(file) + " " + how);
      // The counter runs across both files, so a logged name can only mean this copy.
      std::string name = writeFile("damaged" + std::to_string(copy++) + ".json", text);
      log.clear();
      EXPECT_EQ(QMLayerJson::create(name), nullptr);
      EXPECT_TRUE(logged(name));
    }
  }
}

}  // namespace
