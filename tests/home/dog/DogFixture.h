#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/settings/Settings.h"
#include "engine/skeleton/SkeletonData.h"
#include "home/dog/Role.h"
#include "support/DrawingTest.h"
#include "widgets/skeleton/QMSkeletonData.h"

// A running scene over the built assets, with a fresh save and writable folder, on game time.
class DogStage : public fe::test::DrawingTest {
 protected:
  void SetUp() override {
    const char* assets = std::getenv("FENNORY_ASSETS");
    std::error_code error;
    if (!assets ||
        !std::filesystem::is_directory(std::string(assets) + "/game/skeleton/dog", error))
      FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
    DrawingTest::SetUp();
    fe::FileUtils::instance().addSearchPath(assets, true);
    fe::FileUtils::instance().setWritablePath(save.path());
    ASSERT_TRUE(fe::Settings::instance().open(save.path()));
  }
  void TearDown() override {
    if (fe::Director::instance()->getOpenGLView()) {
      QMSkeletonDataCache::getInstance()->removeAllSkeletonData();
      DrawingTest::TearDown();
    }
    fe::Settings::instance().close();
  }
  // As the next launch: the save is committed and read again, and cached pictures are gone.
  void restart() {
    fe::Settings::instance().close();
    ASSERT_TRUE(fe::Settings::instance().open(save.path()));
    fe::TextureCache::instance().removeUnusedTextures();
  }
  // A dog in the scene, posed.
  Role* addDog(int index, bool dress) {
    Role* dog = Role::create(index, dress);
    if (dog) {
      scene->addChild(dog);
      dog->setPosition(fe::Vec2(300, 100));
      dog->update(0);
    }
    return dog;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.advance(17);
      fe::Director::instance()->tick(false);
    }
  }
  // The file behind the picture the slot shows now ("" for none).
  static std::string slotPicture(Role* dog, const char* name) {
    fe::Slot* slot = dog->findSlot(name);
    if (!slot || !slot->attachment() || slot->attachment()->type() != fe::AttachmentType::Region)
      return "";
    auto* region = static_cast<const fe::RegionAttachment*>(slot->attachment());
    return region->page ? region->page->name : "";
  }
  static void setInt(const std::string& key, int value) {
    fe::Settings::instance().setInt(key, value);
  }

  fe::ManualClock clock{1'700'000'000'000};
  fe::test::TempFolder save;
};
