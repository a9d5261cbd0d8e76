/*
 * Builds the home map from the real asset files and checks what the map's code depends on. SetUp
 * puts the asset folder on the search path. One test then creates the layer directly and checks
 * names, stacking and node types; the other first runs the asynchronous preload, stepping frames
 * until no task is left, and creates the layer afterwards. Both need FENNORY_ASSETS to point to a
 * built asset folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <chrono>
#include <thread>
#include "engine/files/FileUtils.h"

#include "engine/text/Label.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/PictureStage.h"

namespace {

// The home map's scene file as the asset build writes it: every node the map's code looks up
// must come out of the reader, in the order the map needs.
class MapSceneFile : public PictureStage {
 protected:
  void SetUp() override {
    PictureStage::SetUp();
    const char* assets = std::getenv("FENNORY_ASSETS");
    // Looks for the scene file itself, so a folder that exists but was not built fails here too.
    // FAIL() in SetUp keeps the test body from running.
    if (!assets || !fe::FileUtils::instance().isFileExist(std::string(assets) + "/" + kFile)) {
      FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
    }
    fe::FileUtils::instance().addSearchPath(assets, true);
  }
  static constexpr const char* kFile = "game/json/P032_main.json";
};

TEST_F(MapSceneFile, EveryNamedNodeIsFound) {
  QMLayerJson* map = QMLayerJson::create(kFile);
  ASSERT_NE(map, nullptr);
  const char* names[] = {"scale_layer",
                         "ui_layer",
                         "prompt",
                         "dog_select",
                         "reward_layer",
                         "action_layer",
                         "architecture_layer",
                         "food_Layer",
                         "wash_Layer",
                         "makeup_Layer",
                         "dress_Layer",
                         "gamerun_Layer",
                         "gamedig_Layer",
                         "gamejump_Layer",
                         "show_Layer",
                         "room_Layer",
                         "room",
                         "architecture",
                         "_lock",
                         "star",
                         "star_num",
                         "frame",
                         "rategift",
                         "close",
                         "box",
                         "gold_layer",
                         "bg",
                         "gold",
                         "number",
                         "selectbutton",
                         "head",
                         "backButton",
                         "text",
                         "text_limited",
                         "buttonYes",
                         "buttonNo",
                         "day",
                         "ico",
                         "glod",
                         "get",
                         "dog",
                         "button"};
  // EXPECT rather than ASSERT, so one run lists all the missing names. A name can occur more than
  // once in a scene, and this proves only that at least one such node is there.
  for (const char* name : names) EXPECT_NE(map->getSubNode(name), nullptr) << name;
  // The two series are numbered differently: day01 to day07 here, dog_1 to dog_6 below.
  for (int day = 1; day <= 7; ++day) {
    std::string name = "day0" + std::to_string(day);
    EXPECT_NE(map->getSubNode(name), nullptr) << name;
  }
  for (int dog = 1; dog <= 6; ++dog) {
    std::string name = "dog_" + std::to_string(dog);
    EXPECT_NE(map->getSubNode(name), nullptr) << name;
  }
  // Back to front: scale_layer, ui_layer, the panels, action_layer last, all on the root.
  auto z = [&](const char* name) { return map->getSubNode(name)->getLocalZOrder(); };
  EXPECT_EQ(map->getSubNode("scale_layer")->getParent(), map);
  EXPECT_EQ(map->getSubNode("action_layer")->getParent(), map);
  // z() dereferences the node unchecked, so give it only names from the list above. Local z orders
  // rank siblings only, which is why the parents of the bottom and top layers are checked first.
  EXPECT_LT(z("scale_layer"), z("ui_layer"));
  for (const char* panel : {"prompt", "dog_select", "reward_layer"}) {
    EXPECT_LT(z("ui_layer"), z(panel)) << panel;
    EXPECT_LT(z(panel), z("action_layer")) << panel;
  }
  EXPECT_EQ(map->getSubNode("scale_layer")->getAnchorPoint(), fe::Vec2(0, 0));
  // The bound is strict: a width of exactly 1493 fails.
  EXPECT_GT(map->getSubNode("scale_layer")->getContentSize().width, 1363 + 130);
  for (const char* skeleton : {"room", "rategift"}) {
    // The cast gives null both for a missing node and for one of another type; either fails.
    EXPECT_NE(dynamic_cast<QMSkeletonAnimation*>(map->getSubNode(skeleton)), nullptr) << skeleton;
  }
  // The dog panel's dogs are only places: the panel builds them while it is open.
  EXPECT_EQ(dynamic_cast<QMSkeletonAnimation*>(map->getSubNode("dog")), nullptr);
  EXPECT_NE(dynamic_cast<fe::Label*>(map->getSubNode("star_num")), nullptr);
}

// Preloaded as the loading screen does it, the map's skeletons are in the cache when it is built.
TEST_F(MapSceneFile, PreloadFillsTheSkeletonCache) {
  QMLayerJsonPreload* preload = QMLayerJsonPreload::getInstance();
  bool done = false;
  preload->asyncPreload(kFile, nullptr, [&](const std::string&, void*) { done = true; });
  // A stuck task must end the test, not hang it: after 60 s the loop gives up and done decides.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (preload->getTaskCount() > 0 && std::chrono::steady_clock::now() < deadline) {
    step();
    // Gives other threads the processor between frames, so background loading can get on.
    std::this_thread::yield();
  }
  ASSERT_TRUE(done);
  QMLayerJson* map = QMLayerJson::create(kFile);
  ASSERT_NE(map, nullptr);
  auto* room = dynamic_cast<QMSkeletonAnimation*>(map->getSubNode("room"));
  ASSERT_NE(room, nullptr);
  // The cache is keyed by the skeleton's data file, so the built node itself supplies the key.
  EXPECT_NE(QMSkeletonDataCache::getInstance()->getSkeletonData(room->getSkeletonDataFile()),
            nullptr);
}

}  // namespace
