/*
 * Plays generated tones through the silent engine and checks what QMUtils remembers about them:
 * one music track, a registry of effect keys and files, two mute switches and the running fades.
 * The engine, the settings store, the search paths and the sound state are shared by the whole
 * process, so the fixture sets them up before a test and puts them back afterwards. Muting the
 * music shows in the track's own volume, muting the effects in the engine's overall volume. Fades
 * advance with the director's ticks, so tests count ticks to reach a point in a fade.
 */
#include "widgets/utils/QMUtilsAudio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/view/GLView.h"
#include "support/TestFiles.h"

namespace {

using fe::AudioEngine;
using State = fe::AudioEngine::State;

// Two seconds of a soft tone.
std::string toneWav() {
  return fe::test::toneWav(2);
}

class QMUtilsSound : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioEngine::init(AudioEngine::Output::Silent);
    // The store is opened and emptied before the sound state is reset, so that switches saved or
    // remembered earlier cannot reach this test.
    settings.open(dir.path());
    settings.clearAll();
    QMUtils::resetSoundState();
    savedPaths = files.getSearchPaths();
    files.addSearchPath(dir.path(), true);
    ::mkdir((dir / "sound").c_str(), 0755);
    ::mkdir((dir / "other").c_str(), 0755);
    for (const char* name :
         {"music_a.wav", "music_b.wav", "sound/click.wav", "sound/bark.wav", "other/click.wav"})
      dir.write(name, toneWav());

    fe::Director* director = fe::Director::instance();
    director->setOpenGLView(fe::HeadlessView::create(fe::Size(1363, 768)));
    director->runWithScene(fe::Scene::create());
    director->tick(false);
  }
  void TearDown() override {
    // Sounds are stopped while the director and the engine still exist; the sound state is reset
    // last, once the store is closed.
    QMUtils::stopBackgroundMusic();
    QMUtils::clearAllEffect();
    fe::Director::shutdown();
    AudioEngine::end();
    files.setSearchPaths(savedPaths);
    settings.close();
    QMUtils::resetSoundState();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) fe::Director::instance()->tick(false);
  }
  // The settings store closes and opens again, as at the next launch.
  void restartStore() {
    settings.close();
    // Without this reset a switch could still be answered from memory, and the restart tests would
    // pass with nothing stored.
    QMUtils::resetSoundState();
    settings.open(dir.path());
  }

  fe::test::TempFolder dir;
  fe::Settings& settings = fe::Settings::instance();
  fe::FileUtils& files = fe::FileUtils::instance();
  std::vector<std::string> savedPaths;
};

TEST_F(QMUtilsSound, MusicKeepsAPlayingTrackAndStopsTheOldOneForANewFile) {
  int a = QMUtils::playBackgroundMusic("music_a.wav", 0.7f);
  ASSERT_NE(a, AudioEngine::kInvalidId);
  EXPECT_TRUE(AudioEngine::isLoop(a));
  // Paused first, so that a restart of the track would show as a change of state.
  QMUtils::pauseBackgroundMusic();
  // The same file gives back the running id, and the new volume of 0.2 is ignored.
  EXPECT_EQ(QMUtils::playBackgroundMusic("music_a.wav", 0.2f), a);
  EXPECT_EQ(AudioEngine::getState(a), State::Paused);  // not restarted
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(a), 0.7f);
  QMUtils::resumeBackgroundMusic();

  int b = QMUtils::playBackgroundMusic("music_b.wav", 0.5f);
  EXPECT_NE(b, a);
  // An id that has been stopped reads as Error.
  EXPECT_EQ(AudioEngine::getState(a), State::Error);
  EXPECT_EQ(QMUtils::getBackgroundMusicId(), b);
  QMUtils::stopBackgroundMusic();
  EXPECT_EQ(QMUtils::getBackgroundMusicId(), AudioEngine::kInvalidId);
  EXPECT_EQ(AudioEngine::getState(b), State::Error);
  EXPECT_NE(QMUtils::playBackgroundMusic("music_b.wav", 0.5f), b);  // the file was forgotten
}

TEST_F(QMUtilsSound, MutedMusicStartsSilentAndTheSwitchesSurviveARestart) {
  EXPECT_FALSE(QMUtils::getIsBGMusicMute());
  QMUtils::setIsBGMusicMute(true);
  int id = QMUtils::playBackgroundMusic("music_a.wav", 0.6f);
  EXPECT_EQ(AudioEngine::getVolume(id), 0);
  // A volume set while muted is remembered but not applied; unmuting then brings 0.4, not the 0.6
  // the track was started with.
  QMUtils::setBackgroundMusicVolume(0.4f);
  EXPECT_EQ(AudioEngine::getVolume(id), 0);
  EXPECT_FLOAT_EQ(QMUtils::getBackgroundMusicVolume(), 0.4f);
  QMUtils::setIsBGMusicMute(false);
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.4f);

  QMUtils::setIsBGMusicMute(true);
  QMUtils::setIsEffectMute(true);
  restartStore();
  EXPECT_TRUE(QMUtils::getIsBGMusicMute());
  EXPECT_TRUE(QMUtils::getIsEffectMute());
  // Changing one switch must leave the other as stored, which the second restart shows.
  QMUtils::setIsEffectMute(false);
  restartStore();
  EXPECT_TRUE(QMUtils::getIsBGMusicMute());
  EXPECT_FALSE(QMUtils::getIsEffectMute());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(settings.getInt("isBGMusicMute", -1), 1);
  EXPECT_EQ(settings.getInt("isEffectMute", -1), 0);
}

TEST_F(QMUtilsSound, RegistryKeysComeFromFileNamesAndLookUpsFindTheFirst) {
  // The key is what follows the last slash, without the last extension. The dot in "a.b/click"
  // belongs to the folder and cuts nothing, and "x.y.ogg" loses just ".ogg".
  for (auto [file, key] : {std::pair{"sound/click.mp3", "click"},
                           {"click", "click"},
                           {"a.b/click", "click"},
                           {"sound/x.y.ogg", "x.y"}})
    EXPECT_EQ(QMUtils::getEffectKeyByFileName(file), key);

  // The registry ends with three entries: 0 is click, 1 and 2 are both woof. The repeated
  // addEffectOnce adds nothing, addEffect accepts a key twice, and a file that does not exist is
  // not registered. Index 3 is therefore just past the end.
  QMUtils::addEffectOnce("sound/click.wav");
  QMUtils::addEffectOnce("sound/click.wav");
  QMUtils::addEffect("woof", "sound/bark.wav");
  QMUtils::addEffect("woof", "other/click.wav");
  QMUtils::addEffect("sound/missing.wav");
  EXPECT_EQ(QMUtils::getEffectIndexByKey("click"), 0);
  EXPECT_EQ(QMUtils::getEffectIndexByKey("woof"), 1);
  EXPECT_EQ(QMUtils::getEffectFileNameByKey("woof"), "sound/bark.wav");
  EXPECT_EQ(QMUtils::getEffectIndexByKey("missing"), -1);
  EXPECT_EQ(QMUtils::getEffectFileNameByKey("missing"), "");
  EXPECT_EQ(QMUtils::playEffectByIndex(3), AudioEngine::kInvalidId);
  EXPECT_EQ(QMUtils::playEffectByIndex(-1), AudioEngine::kInvalidId);
  EXPECT_EQ(QMUtils::playEffect("missing"), AudioEngine::kInvalidId);
  EXPECT_NE(QMUtils::playEffectByIndex(2), AudioEngine::kInvalidId);
}

TEST_F(QMUtilsSound, ClearingEffectsKeepsKeysAndFilesTogether) {
  // An explicit key, and two files of the same base name.
  QMUtils::addEffect("tap", "sound/click.wav");
  QMUtils::addEffect("sound/bark.wav");
  QMUtils::addEffect("other/click.wav");
  // The dropped file sound/click.wav is registered as "tap", while "click" belongs to
  // other/click.wav. Removing by a key derived from the file name would take out the wrong entry.
  QMUtils::clearAllEffectExcept({"sound/bark.wav", "other/click.wav"});
  EXPECT_EQ(QMUtils::getEffectIndexByKey("tap"), -1);
  EXPECT_EQ(QMUtils::getEffectFileNameByKey("bark"), "sound/bark.wav");
  EXPECT_EQ(QMUtils::getEffectFileNameByKey("click"), "other/click.wav");

  // This form takes a list of names ended by nullptr. With bark gone, click moves up to index 0.
  QMUtils::clearAllEffectExcept("other/click.wav", nullptr);
  EXPECT_EQ(QMUtils::getEffectIndexByKey("bark"), -1);
  EXPECT_EQ(QMUtils::getEffectIndexByKey("click"), 0);
  int id = QMUtils::playEffect("click");
  EXPECT_NE(id, AudioEngine::kInvalidId);
  // An empty list spares nothing, so the registry is emptied.
  QMUtils::clearAllEffectExcept(std::vector<std::string>{});
  EXPECT_EQ(QMUtils::getEffectIndexByKey("click"), -1);
  EXPECT_EQ(AudioEngine::getState(id), State::Error);  // its data was dropped
}

TEST_F(QMUtilsSound, MutedEffectsPlaySilentlyAndComeBackUnmuted) {
  QMUtils::addEffect("sound/click.wav");
  int music = QMUtils::playBackgroundMusic("music_a.wav", 0.8f);
  QMUtils::setIsEffectMute(true);
  int silent = QMUtils::playEffect("click", false, 0.5f);
  EXPECT_NE(silent, AudioEngine::kInvalidId);
  EXPECT_EQ(AudioEngine::getAllVolume(), 0);
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(silent), 0.5f);  // its own volume, times 0
  // The switch works on the overall volume and leaves the music's own value as it was set.
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(music), 0.8f);

  QMUtils::setIsEffectMute(false);
  EXPECT_EQ(AudioEngine::getAllVolume(), 1);
  int loud = QMUtils::playEffect("click", false, 0.9f);
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(loud), 0.9f);

  QMUtils::pauseGameSound();
  EXPECT_EQ(AudioEngine::getAllVolume(), 0);
  // The switch changes while the game sound is paused, so resuming has to look at it rather than
  // go back to 1.
  QMUtils::setIsEffectMute(true);
  QMUtils::resumeGameSound();
  EXPECT_EQ(AudioEngine::getAllVolume(), 0);  // effects stay silent
  QMUtils::setIsEffectMute(false);
  QMUtils::pauseGameSound();
  QMUtils::resumeGameSound();
  EXPECT_EQ(AudioEngine::getAllVolume(), 1);
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(music), 0.8f);
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(loud), 0.9f);
}

TEST_F(QMUtilsSound, BulkOperationsSpareTheMusic) {
  QMUtils::addEffect("sound/click.wav");
  int music = QMUtils::playBackgroundMusic("music_a.wav");
  std::vector<int> fx;
  // Looped, so that none of them ends by itself before the checks.
  for (int i = 0; i < 4; ++i) fx.push_back(QMUtils::playEffect("click", true));

  QMUtils::pauseAllEffect();
  EXPECT_TRUE(QMUtils::isEffectPlaying(music));
  EXPECT_TRUE(QMUtils::isEffectPaused(fx[0]));
  QMUtils::resumeAllEffect();
  EXPECT_TRUE(QMUtils::isEffectPlaying(fx[0]));

  QMUtils::stopAllEffectExcept(fx[1], fx[2], 0, fx[3]);  // the list ends at the 0
  EXPECT_FALSE(QMUtils::isEffectPlayingOrPaused(fx[0]));
  EXPECT_TRUE(QMUtils::isEffectPlaying(fx[1]));
  EXPECT_TRUE(QMUtils::isEffectPlaying(fx[2]));
  EXPECT_FALSE(QMUtils::isEffectPlayingOrPaused(fx[3]));
  EXPECT_TRUE(QMUtils::isEffectPlaying(music));

  QMUtils::stopAllEffect();
  EXPECT_FALSE(QMUtils::isEffectPlayingOrPaused(fx[1]));
  EXPECT_TRUE(QMUtils::isEffectPlaying(music));
  QMUtils::stopBackgroundMusic();
  int last = QMUtils::playEffect("click");
  QMUtils::stopAllEffect();  // no music: everything stops
  EXPECT_FALSE(QMUtils::isEffectPlayingOrPaused(last));
}

TEST_F(QMUtilsSound, FadesRunFrameByFrameAndEndExactlyOnTheTarget) {
  QMUtils::addEffect("sound/click.wav");
  int id = QMUtils::playEffect("click", true, 0.8f);
  int calls = 0;
  QMUtils::setEffectVolumeFadeTo(id, 1.0f, 0.2f, 0, false, [&] { ++calls; });
  ticks(1);
  EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.8f);
  // The volume goes from 0.8 to 0.2 in one second, which is 60 ticks. The first tick still shows
  // the start; 30 ticks later half the way is done: 0.8 - 0.6 / 2 = 0.5.
  ticks(30);
  EXPECT_NEAR(AudioEngine::getVolume(id), 0.5f, 0.01f);
  ticks(40);
  // Compared exactly: the end must be the target itself, not the last interpolated value.
  EXPECT_EQ(AudioEngine::getVolume(id), 0.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(QMUtils::isEffectPlaying(id));

  std::string key = QMUtils::setEffectVolumeFadeTo(id, 1.0f, 1.0f, 0, true, [&] { ++calls; });
  ticks(31);
  // The fade is broken about half-way. The 60 ticks that follow would have finished it, yet the
  // volume stays put, the sound plays on and the callback is not called.
  QMUtils::breakEffectVolumeFade(key);
  float held = AudioEngine::getVolume(id);
  ticks(60);
  EXPECT_EQ(AudioEngine::getVolume(id), held);
  EXPECT_TRUE(QMUtils::isEffectPlaying(id));
  EXPECT_EQ(calls, 1);

  int music = QMUtils::playBackgroundMusic("music_a.wav", 0.6f);
  // No fading time after a delay of 0.5 s, or 30 ticks: 20 ticks fall short of it and 40 are past
  // it. Ending the music this way also clears its id.
  QMUtils::stopEffectFadeOut(music, 0, 0.5f, [&] { ++calls; });
  ticks(20);
  EXPECT_EQ(QMUtils::getBackgroundMusicId(), music);  // still waiting for its delay
  ticks(20);
  EXPECT_EQ(QMUtils::getBackgroundMusicId(), AudioEngine::kInvalidId);
  EXPECT_EQ(QMUtils::getBackgroundMusicVolume(), 0);
  EXPECT_EQ(calls, 2);
}

}  // namespace
