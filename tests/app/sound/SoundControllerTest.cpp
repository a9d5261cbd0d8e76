/*
 * Exercises the sound controller template twice over: through `Common::sound`, which reads the
 * game's own table, and through an instance of its own over a small table of `TestSound` rows. A
 * test plays, stops or clears keys, moves time on with `ticks`, and then compares the files the
 * audio engine reported as started, the controller's record for the key, and the effect state that
 * QMUtils keeps. The records and file counts live in the controllers and the effects in QMUtils,
 * so both have to be cleared between tests. The last test checks the string splitter alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/config/ConfigDataTemplate.h"
#include "app/sound/CommonSound.h"
#include "app/sound/SoundFixture.h"
#include "app/sound/ZQAudioControllerT.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"

namespace {

using fe::AudioEngine;

// Rows of a small sound table made for these tests.
struct TestSound {
  // The rows below show the formats: `files` is a colon-separated list, `exclusive` a
  // comma-separated list of keys, and `duration` and `delay` are in seconds, where a zero duration
  // sets no time limit.
  std::string Key;
  std::string files;
  std::string mode = "NoRepetitionRandom";
  float duration = 0;
  float delay = 0;
  bool loop = false;
  std::string exclusive;
  float volume = 1.0f;

  static void InitData() {
    // Rows go in only when `beginBuild` answers true; otherwise the table is left as it is.
    if (!ConfigDataTemplate<TestSound>::beginBuild()) return;
    auto row = [](std::string key, std::string files, std::string mode, float duration = 0,
                  float delay = 0, bool loop = false, std::string exclusive = "",
                  float volume = 1.0f) {
      // The braces fill `TestSound` in the order its fields are declared, so a field that is added
      // or moved there must be matched here.
      ConfigDataTemplate<TestSound>::insert(std::make_unique<TestSound>(
          TestSound{key, files, mode, duration, delay, loop, exclusive, volume}));
    };
    row("T:order", "sound/a.wav:sound/b.wav:sound/c.wav", "Order");
    row("T:pair", "sound/a.wav:sound/b.wav", "NoRepetitionRandom");
    row("T:single", "sound/c.wav", "NoRepetitionRandom");
    row("T:late", "sound/a.wav", "Order", 0, 0.5f);
    row("T:timed", "sound/b.wav", "Order", 2.0f);
    // Keys contain a colon themselves, which is why this list of keys is split at commas.
    row("T:guarded", "sound/c.wav", "Order", 0, 0, false, "T:timed,T:single");
    row("T:music", "sound/a.wav", "Order", 0, 0, true, "", 0.4f);
  }
};

class SoundController : public SoundFixture {
 protected:
  using Sounds = ZQAudioControllerT<TestSound>;

  void SetUp() override {
    // The base must go first: it creates the `sound` folder that the files are written into.
    SoundFixture::SetUp();
    for (const char* name : {"sound/a.wav", "sound/b.wav", "sound/c.wav"}) writeSound(name);
    // These three names belong to rows of the game's own table, played through `Common::sound`.
    for (const char* name : {"sound/pick.mp3", "sound/P001_chew.mp3", "sound/button.mp3"}) {
      writeSound(name);
    }
  }
  void TearDown() override {
    // The base clears `Common::sound` but does not know this controller, so it is emptied here
    // while the director and audio engine still run. The nullptr ends the list of keys to keep;
    // alone, it keeps none.
    sounds.clearAllExcept(nullptr);
    SoundFixture::TearDown();
  }
  // The file each of `n` plays of the key starts.
  std::vector<std::string> playsOf(const std::string& key, int n) {
    std::vector<std::string> files;
    for (int i = 0; i < n; ++i) {
      // Emptied before each play so that `back()` can only be a file of this play; a play that
      // starts nothing gives an empty string.
      started.clear();
      sounds.play(key);
      files.push_back(started.empty() ? "" : started.back().substr(started.back().rfind('/') + 1));
    }
    return files;
  }
  // Looks up with `at()`, so the key needs a record from an earlier play or preload.
  const Sounds::ConParam& record(const std::string& key) { return sounds.getConParams().at(key); }

  Sounds sounds;
};

}  // namespace

TEST_F(SoundController, ATableKeyPlaysItsFileWithItsVolumeAndLoop) {
  struct Case {
    const char* key;
    const char* file;
    float volume;
    bool loop;
  };
  for (const Case& c : {Case{"Common:pick", "sound/pick.mp3", 0.5f, false},
                        Case{"P001:P001_chew", "sound/P001_chew.mp3", 1.0f, true},
                        Case{"Common:button", "sound/button.mp3", 1.0f, false}}) {
    started.clear();
    int id = Common::sound.play(c.key);
    ASSERT_NE(id, -1) << c.key;
    EXPECT_EQ(startsOf(c.file), 1) << c.key;
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), c.volume) << c.key;
    EXPECT_EQ(AudioEngine::isLoop(id), c.loop) << c.key;
    EXPECT_TRUE(Common::sound.isPlaying(c.key)) << c.key;
    // A play without delay or duration leaves the controller nothing to count down, so its record
    // is already done while the sound can still be heard.
    EXPECT_EQ(Common::sound.getConParams().at(c.key).state, Sounds::kStateDone) << c.key;
  }
}

TEST_F(SoundController, KeysMissingFromTheTableStaySilent) {
  // "common:button" differs from the existing "Common:button" in one capital, so the lookup is
  // case-sensitive.
  for (const char* key : {"Common:click", "Common:016", "Common:error", "Common:sfx_02",
                          "common:button", "Common:move"}) {
    EXPECT_FALSE(Common::soundKeyExists(key)) << key;
    EXPECT_EQ(Common::sound.play(key), -1) << key;
    EXPECT_FALSE(Common::sound.isPlaying(key)) << key;
    Common::sound.stop(key);
    Common::sound.playBackgroundMusic(key, -1);
  }
  EXPECT_TRUE(started.empty());
  // None of the calls above may leave a record behind for a key without a row.
  EXPECT_TRUE(Common::sound.getConParams().empty());
  EXPECT_EQ(QMUtils::getBackgroundMusicId(), -1);
}

TEST_F(SoundController, ASecondPlayKeepsTheFirstSoundingAndTakesOverTheId) {
  int first = Common::sound.play("Common:pick");
  int second = Common::sound.play("Common:pick");
  ASSERT_NE(first, -1);
  ASSERT_NE(second, -1);
  EXPECT_NE(first, second);
  // The record has room for one id, so the later play replaces the earlier one and `stop` below
  // reaches only the second sound.
  EXPECT_EQ(Common::sound.getConParams().at("Common:pick").id, second);
  EXPECT_TRUE(QMUtils::isEffectPlaying(first));

  Common::sound.stop("Common:pick");
  EXPECT_FALSE(QMUtils::isEffectPlaying(second));
  EXPECT_TRUE(QMUtils::isEffectPlaying(first));
  EXPECT_FALSE(Common::sound.isPlaying("Common:pick"));
}

TEST_F(SoundController, PreloadRegistersEachFileOnceAndSkipsUnknownKeys) {
  Common::sound.preloadOne("Common:button");
  Common::sound.preloadOne("Common:button02");
  Common::sound.preloadOne("Common:button");
  // Three preloads over two keys leave a count of 2, not 3.
  EXPECT_EQ(Common::sound.getFileCounts().at("sound/button.mp3"), 2);
  // Effects are registered under the file name without folder and extension.
  EXPECT_GE(QMUtils::getEffectIndexByKey("button"), 0);
  // A preload makes the record before anything sounds, with -1 standing for no sound yet.
  EXPECT_EQ(Common::sound.getConParams().at("Common:button").id, -1);
  EXPECT_TRUE(started.empty());

  std::vector<std::string> warnings;
  fe::setLogSink([&](fe::LogLevel level, const std::string&, const std::string& message) {
    if (level >= fe::LogLevel::Warn) warnings.push_back(message);
  });
  Common::sound.preloadOne("Common:click");
  // The sink refers to the local `warnings`, so it must be taken out before that list goes out of
  // scope.
  fe::setLogSink({});
  EXPECT_EQ(Common::sound.getConParams().count("Common:click"), 0u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Common:click"), std::string::npos);
}

TEST_F(SoundController, StopMarksTheRecordDoneAndIgnoresUnplayedKeys) {
  int id = Common::sound.play("P001:P001_chew");
  // Set by hand to show that `stop` clears the flag along with ending the sound; the record itself
  // stays.
  Common::sound.getConParams().at("P001:P001_chew").paused = true;
  Common::sound.stop("P001:P001_chew");
  const auto& param = Common::sound.getConParams().at("P001:P001_chew");
  EXPECT_EQ(param.state, Sounds::kStateDone);
  EXPECT_FALSE(param.paused);
  EXPECT_FALSE(QMUtils::isEffectPlaying(id));
  Common::sound.stop("P002:P002_foam");
  EXPECT_EQ(Common::sound.getConParams().count("P002:P002_foam"), 0u);
}

TEST_F(SoundController, FilesFollowTheRowsMode) {
  EXPECT_EQ(playsOf("T:order", 5),
            (std::vector<std::string>{"a.wav", "b.wav", "c.wav", "a.wav", "b.wav"}));
  std::vector<std::string> pair = playsOf("T:pair", 6);
  // With two files, never repeating means strict alternation, whichever file comes first.
  for (size_t i = 1; i < pair.size(); ++i) EXPECT_NE(pair[i], pair[i - 1]) << i;
  // A row with a single file has no other choice, so it repeats instead of falling silent.
  EXPECT_EQ(playsOf("T:single", 3), (std::vector<std::string>(3, "c.wav")));
}

TEST_F(SoundController, ADelayedPlayStartsAfterItsDelayThenIsDone) {
  // The sound has not started, so there is no id to return and the answer is -1.
  EXPECT_EQ(sounds.play("T:late", 0, 0.5f, false, nullptr, 1.0f), -1);
  EXPECT_EQ(record("T:late").state, Sounds::kStateWaiting);
  // 29 ticks are about 0.48 s, just short of the 0.5 s delay.
  ticks(29);
  EXPECT_TRUE(started.empty());
  ticks(7);  // 0.6 s
  EXPECT_EQ(startsOf("a.wav"), 1);
  EXPECT_EQ(record("T:late").state, Sounds::kStateDone);
  EXPECT_TRUE(QMUtils::isEffectPlaying(record("T:late").id));

  // A second delayed play answers the id of the sound before it.
  int before = record("T:late").id;
  // The record keeps its old id until the new sound starts, so a caller cannot take a valid id as
  // proof that this play has begun.
  EXPECT_EQ(sounds.play("T:late"), before);
}

TEST_F(SoundController, ATimedPlayIsStoppedAtTheFirstTickPastItsDuration) {
  int id = sounds.play("T:timed");
  ASSERT_NE(id, -1);
  // The file lasts five seconds, so an end near two seconds comes from the row's duration and not
  // from the file.
  ticks(118);  // 1.97 s
  EXPECT_EQ(record("T:timed").state, Sounds::kStateTimed);
  EXPECT_TRUE(sounds.isPlaying("T:timed"));
  ticks(12);  // 2.17 s
  EXPECT_EQ(record("T:timed").state, Sounds::kStateDone);
  EXPECT_FALSE(QMUtils::isEffectPlaying(id));
  EXPECT_FALSE(sounds.isPlaying("T:timed"));
}

TEST_F(SoundController, APausedTimedPlayNeitherCountsDownNorCountsAsPlaying) {
  int id = sounds.play("T:timed");
  // Only the record's flag is set; the effect itself goes on. After 180 ticks, 3 s, the 2 s
  // duration would be over if it were still counting.
  sounds.getConParams().at("T:timed").paused = true;
  EXPECT_FALSE(sounds.isPlaying("T:timed"));
  ticks(180);
  EXPECT_EQ(record("T:timed").state, Sounds::kStateTimed);
  EXPECT_TRUE(QMUtils::isEffectPlayingOrPaused(id));
}

TEST_F(SoundController, AnExclusiveKeySoundingRefusesThePlay) {
  // Keys of the list that never sounded do not block.
  EXPECT_NE(sounds.play("T:guarded"), -1);
  sounds.play("T:timed");
  started.clear();
  EXPECT_EQ(sounds.play("T:guarded"), -1);
  EXPECT_TRUE(started.empty());
  // Stopping the listed key lifts the block at once, with no tick in between.
  sounds.stop("T:timed");
  EXPECT_NE(sounds.play("T:guarded"), -1);
  // A sounding effect of a listed key blocks too.
  sounds.play("T:single");
  EXPECT_EQ(sounds.play("T:guarded"), -1);
}

TEST_F(SoundController, ClearingForgetsRecordsAndEffectsButTheKeptKeys) {
  sounds.play("T:single");
  sounds.play("T:order");
  sounds.clearAllExcept("T:single", nullptr);
  EXPECT_EQ(sounds.getConParams().size(), 1u);
  // `T:order` uses c.wav too, yet the effect stays because the kept `T:single` needs it. The file
  // counts are emptied all the same.
  EXPECT_GE(QMUtils::getEffectIndexByKey("c"), 0);
  EXPECT_EQ(QMUtils::getEffectIndexByKey("a"), -1);
  EXPECT_TRUE(sounds.getFileCounts().empty());

  sounds.clearAllExcept(nullptr);
  EXPECT_TRUE(sounds.getConParams().empty());
  EXPECT_EQ(QMUtils::getEffectIndexByKey("c"), -1);
  // The next play registers its files again, and "Order" starts over.
  started.clear();
  EXPECT_NE(sounds.play("T:order"), -1);
  EXPECT_EQ(startsOf("a.wav"), 1);
  // All three files of the row are registered, though one play starts just one of them.
  EXPECT_EQ(sounds.getFileCounts().size(), 3u);
}

TEST_F(SoundController, MusicTakesTheRowsVolumeForMinusOne) {
  sounds.playBackgroundMusic("T:music", -1);
  int id = QMUtils::getBackgroundMusicId();
  ASSERT_NE(id, -1);
  EXPECT_FLOAT_EQ(QMUtils::getBackgroundMusicVolume(), 0.4f);
  // Music goes past the records, so `stop` and `isPlaying` by key have nothing to find for it.
  EXPECT_EQ(sounds.getConParams().count("T:music"), 0u);
  QMUtils::stopBackgroundMusic();
  // Exactly -1 asks for the row's volume; another negative number is passed on unchanged.
  sounds.playBackgroundMusic("T:music", -0.5f);
  EXPECT_FLOAT_EQ(QMUtils::getBackgroundMusicVolume(), -0.5f);
}

TEST(SoundSplit, KeepsEmptyPiecesAndAppends) {
  std::vector<std::string> list{"x"};
  ZQAudioControllerT<TestSound>::split("a::b:", ':', list);
  // Three separators give four pieces, including the empty one after the last colon, and the "x"
  // already in the list stays in front.
  EXPECT_EQ(list, (std::vector<std::string>{"x", "a", "", "b", ""}));
  list.clear();
  ZQAudioControllerT<TestSound>::split("", ':', list);
  EXPECT_EQ(list, (std::vector<std::string>{""}));
}
