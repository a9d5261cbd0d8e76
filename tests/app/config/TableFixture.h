/*
 * Gives each table test a new language setting and a search path of its own, and restores the
 * earlier paths afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/config/ConfigLanguageSetting.h"
#include "engine/TempFolder.h"
#include "engine/files/FileUtils.h"
#include "support/SaveFolder.h"

// A fresh save, and an empty asset folder that writeAsset() fills.
class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Forces the next instance() to be made anew, so no language carries over from an earlier
    // test.
    ConfigLanguageSetting::release();
    savedPaths = fe::FileUtils::instance().getSearchPaths();
    fe::FileUtils::instance().setSearchPaths({assets.path()});
  }
  void TearDown() override {
    fe::FileUtils::instance().setSearchPaths(savedPaths);
    ConfigLanguageSetting::setSystemLanguageSource({});
    ConfigLanguageSetting::release();
  }

  void useLanguage(int language) { ConfigLanguageSetting::instance()->setCurLanguage(language); }
  void writeAsset(const std::string& name, const std::string& text) {
    // path() has to end in a separator, as the folder name is appended directly.
    fe::FileUtils::instance().createDirectory(assets.path() + "configXml");
    assets.write(name, text);
  }

  SaveFolder save;
  fe::test::TempFolder assets;
  std::vector<std::string> savedPaths;
};
