/*
 * Base class that builds the surroundings a sound test needs and takes them down again. `SetUp`
 * starts the audio engine, adds the temporary folder to the search paths and then runs a scene;
 * the play observer fills `started`, which `startsOf` counts. Tests move time on by calling
 * `ticks`.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/config/ConfigLanguageSetting.h"
#include "app/sound/CommonSound.h"
#include "engine/TempFolder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"
#include "support/SaveFolder.h"
#include "support/TestFiles.h"
#include "widgets/utils/QMUtilsAudio.h"

using fe::test::toneWav;

// A running director over a silent audio engine, a fresh save, and a sound folder whose files
// `writeSound` makes (a tone of a few seconds under any name). Records every file started.
class SoundFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = fe::Director::kFrameTime;

  void SetUp() override {
    fe::AudioEngine::init(fe::AudioEngine::Output::Silent);
    ConfigLanguageSetting::release();
    QMUtils::resetSoundState();
    // The path list is shared by the process, so it is saved before the folder is added and put
    // back in `TearDown`.
    savedPaths = fe::FileUtils::instance().getSearchPaths();
    fe::FileUtils::instance().addSearchPath(folder.path(), true);
    ::mkdir((folder / "sound").c_str(), 0755);
    fe::AudioEngine::setPlayObserver([this](const std::string& file) { started.push_back(file); });
    fe::Director* d = fe::Director::instance();
    d->setOpenGLView(fe::HeadlessView::create(fe::Size(1363, 768)));
    d->runWithScene(fe::Scene::create());
    d->tick(false);
  }
  void TearDown() override {
    // Sounds are cleared while the director and the audio engine still run.
    Common::sound.clearAllExcept(nullptr);
    QMUtils::stopBackgroundMusic();
    QMUtils::clearAllEffect();
    // The observer holds `this`, so it must be gone before the fixture is destroyed.
    fe::AudioEngine::setPlayObserver({});
    fe::Director::shutdown();
    fe::AudioEngine::end();
    fe::FileUtils::instance().setSearchPaths(savedPaths);
    QMUtils::resetSoundState();
    ConfigLanguageSetting::release();
  }

  void writeSound(const std::string& name, int seconds = 5) {
    folder.write(name, toneWav(seconds));
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) fe::Director::instance()->tick(false);
  }
  // How many started files end with `name`.
  int startsOf(const std::string& name) const {
    int n = 0;
    for (const std::string& file : started) {
      // The length check comes first because the unsigned subtraction would wrap for a path
      // shorter than `name`.
      if (file.size() >= name.size() &&
          file.compare(file.size() - name.size(), name.size(), name) == 0)
        ++n;
    }
    return n;
  }

  SaveFolder save;
  fe::test::TempFolder folder;
  std::vector<std::string> savedPaths;
  std::vector<std::string> started;
};
