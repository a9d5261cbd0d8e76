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
#include "widgets/utils/QMUtilsAudio.h"

// A mono 16-bit WAV of a soft tone lasting `seconds`.
inline std::string toneWav(int seconds) {
  const int rate = 8000, frames = seconds * rate;
  auto le = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  std::string wav = "RIFF";
  le(wav, 36 + frames * 2, 4);
  wav += "WAVEfmt ";
  for (auto [v, n] : {std::pair{16, 4}, {1, 2}, {1, 2}, {rate, 4}, {rate * 2, 4}, {2, 2}, {16, 2}})
    le(wav, static_cast<uint32_t>(v), n);
  wav += "data";
  le(wav, frames * 2, 4);
  for (int i = 0; i < frames; ++i)
    le(wav, static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.1))), 2);
  return wav;
}

// A running director over a silent audio engine, a fresh save, and a sound folder whose files
// `writeSound` makes (a tone of a few seconds under any name). Records every file started.
class SoundFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = fe::Director::kFrameTime;

  void SetUp() override {
    fe::AudioEngine::init(fe::AudioEngine::Output::Silent);
    ConfigLanguageSetting::release();
    QMUtils::resetSoundState();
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
    Common::sound.clearAllExcept(nullptr);
    QMUtils::stopBackgroundMusic();
    QMUtils::clearAllEffect();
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
