#pragma once

#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "engine/settings/Settings.h"

// A fresh save for one test: the engine's settings kept in a folder of their own. restart()
// commits, closes and opens the same save again, as the next launch of the game would.
class SaveFolder {
 public:
  SaveFolder() { EXPECT_TRUE(fe::Settings::instance().open(folder_.path())); }
  ~SaveFolder() { fe::Settings::instance().close(); }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  void restart() {
    fe::Settings::instance().close();
    EXPECT_TRUE(fe::Settings::instance().open(folder_.path()));
  }
  fe::Settings& settings() { return fe::Settings::instance(); }

 private:
  fe::test::TempFolder folder_;
};
