#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/config/AssetText.h"
#include "app/config/ConfigLanguageSetting.h"
#include "support/MemorySettings.h"

// A fresh save with the given display language, and asset files served from `files`.
class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigLanguageSetting::release();
    AssetText::setReader([this](const std::string& path) {
      auto it = files.find(path);
      return it == files.end() ? std::string() : it->second;
    });
  }
  void TearDown() override {
    AssetText::setReader({});
    ConfigLanguageSetting::setSystemLanguageSource({});
    ConfigLanguageSetting::release();
  }

  void useLanguage(int language) { ConfigLanguageSetting::instance()->setCurLanguage(language); }

  MemorySettings settings;
  std::map<std::string, std::string> files;
};
