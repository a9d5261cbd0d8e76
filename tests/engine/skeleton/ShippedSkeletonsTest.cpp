/*
 * Loads every skeleton among the built assets and plays all its animations in every skin, so that
 * broken data shows up here and not in the game. It walks the folder tree, pairs each .json file
 * with the atlas beside it, steps each animation to its end and then builds its mesh. Textures are
 * replaced by a fake loader.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonBatch.h"
#include "engine/skeleton/SkeletonFixtures.h"

namespace fe {
namespace {

// Every skeleton the asset build makes reads, and every animation of it plays to its end.
TEST(ShippedSkeletons, ReadAndPlay) {
  const char* assets = std::getenv("FENNORY_ASSETS");
  std::filesystem::path root = assets ? std::filesystem::path(assets) / "game" / "skeleton" : "";
  std::error_code error;
  if (root.empty() || !std::filesystem::is_directory(root, error))
    FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
  int files = 0;
  for (const auto& item : std::filesystem::recursive_directory_iterator(root, error)) {
    if (item.path().extension() != ".json") continue;
    std::filesystem::path atlasFile = item.path();
    atlasFile.replace_extension(".atlas");
    // A .json file with no atlas of the same name is not taken for a skeleton and is passed over.
    if (!std::filesystem::exists(atlasFile, error)) continue;
    SCOPED_TRACE(item.path().string());
    ++files;
    test::FakeTextureLoader loader(2048, 2048);
    auto atlas = SkeletonAtlas::load(atlasFile.string(), &loader);
    ASSERT_TRUE(atlas);
    auto data = SkeletonJsonReader::readFile(item.path().string(), atlas);
    ASSERT_TRUE(data);
    for (const auto& skin : data->skins) {
      Skeleton skeleton(data);
      skeleton.setSkin(skin.get());
      AnimationState state(data);
      SkeletonBatch batch;
      for (const auto& animation : data->animations) {
        // Played without looping, so the loop below comes to an end.
        TrackEntry* entry = state.setAnimation(0, animation.get(), false);
        ASSERT_TRUE(entry);
        while (!entry->isComplete()) {
          state.update(1.f / 60);
          state.apply(skeleton);
        }
        skeleton.updateWorldTransform();
        batch.build(skeleton);
        EXPECT_LE(batch.vertices().size(), 65535u * 4);
      }
    }
  }
  // Without this the test would pass on a folder in which no skeleton was found.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace fe
