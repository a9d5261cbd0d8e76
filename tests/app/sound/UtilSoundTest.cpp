/*
 * Tests the timed and conditional ways of playing a key: `SoundTime`, which counts a pause down
 * and then plays, and the `UtilSound` and `UtilSoundKey` helpers on top of `Common::sound`. `run`
 * ticks the director and updates a timer once per frame, noting in `playedAt` the frames at which
 * "Common:pick" started. Frames are counted from 1 and go on across calls of `run` in the same
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/sound/CommonSound.h"
#include "app/sound/SoundFixture.h"
#include "app/sound/UtilSound.h"

namespace {

// The game's sound table over short tones: "Common:pick" and "Common:button" last one second.
class VoiceTimers : public SoundFixture {
 protected:
  using Controller = ZQAudioControllerT<SoundTemplate>;

  void SetUp() override {
    SoundFixture::SetUp();
    for (const char* name : {"sound/pick.mp3", "sound/button.mp3", "sound/popup.mp3"}) {
      writeSound(name, 1);
    }
    // Thirty seconds outlast every timer test that uses this sound as its blocker, so it ends when
    // the test stops it.
    writeSound("sound/num.mp3", 30);
    // A fixed seed makes the random pauses and picks the same on each run.
    srand48(3);
  }
  // Updates a timer once a frame, as a scene does, for `seconds`.
  void run(SoundTime& timer, float seconds, const UtilSound::Keys* blockers = nullptr,
           bool reroll = false) {
    // Adding a half rounds to the nearest frame, so 1/60 s gives one update and not zero through
    // float error.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      ticks(1);
      timer.updateAndPlay(kFrame, blockers, reroll);
      if (startsOf("pick.mp3") > picks) {
        picks = startsOf("pick.mp3");
        playedAt.push_back(frame);
      }
      ++frame;
    }
  }

  int picks = 0, frame = 1;
  std::vector<int> playedAt;  // frames at which the timer's key started
};

}  // namespace

TEST_F(VoiceTimers, ATimerPlaysItsKeyEveryPauseOfGameTime) {
  SoundTime timer("Common:pick", 15, 0);
  run(timer, 46);
  ASSERT_EQ(playedAt.size(), 3u);
  // Fifteen seconds are 900 updates, give or take the rounding of the count-down.
  int last = 0;
  for (int at : playedAt) {
    EXPECT_NEAR(at - last, 900, 1);
    last = at;
  }
}

TEST_F(VoiceTimers, ABlockedTimerPlaysAtTheFirstUpdateAfterTheBlocker) {
  SoundTime timer("Common:pick", 0.5f, 0);
  const UtilSound::Keys blockers{"Common:num"};
  int music = Common::sound.play("Common:num");
  run(timer, 2, &blockers);
  EXPECT_TRUE(playedAt.empty());
  QMUtils::stopEffect(music);
  run(timer, 1.0f / 60, &blockers);
  // The pause ran out near frame 30. The blocked run covers frames 1 to 120, so the play comes at
  // the first frame after it.
  EXPECT_EQ(playedAt, (std::vector<int>{121}));
}

TEST_F(VoiceTimers, AReRolledTimerWaitsAWholeNewPause) {
  SoundTime timer("Common:pick", 1, 0);
  const UtilSound::Keys blockers{"Common:num"};
  int music = Common::sound.play("Common:num");
  run(timer, 1.5f, &blockers, true);
  QMUtils::stopEffect(music);
  run(timer, 1, &blockers, true);
  // Not at the end of the blocker (update 91), but a pause after the re-roll at about 60.
  ASSERT_EQ(playedAt.size(), 1u);
  EXPECT_NEAR(playedAt[0], 121, 1);
}

TEST_F(VoiceTimers, NegativePausesCountAsZeroAndOnceStopsAfterOnePlay) {
  SoundTime timer("Common:pick", -3, -1);
  timer.setPlayOnceStop(true);
  run(timer, 3);
  // Both negative values become 0, so the timer is due at its first update.
  EXPECT_EQ(playedAt, (std::vector<int>{1}));
  EXPECT_TRUE(timer.getStop());
}

TEST_F(VoiceTimers, RandomPausesStayWithinTheirRange) {
  for (int i = 0; i < 20; ++i) {
    SoundTime timer("Common:pick", 2, 3);
    // The second number is the pause's lower bound and the third the random spread on top: 2 up
    // to, but not including, 2 + 3.
    EXPECT_GE(timer.getRemaining(), 2.0f);
    EXPECT_LT(timer.getRemaining(), 5.0f);
  }
}

TEST_F(VoiceTimers, OnlyIfIdleAndBlockersSkipThePlay) {
  EXPECT_GT(UtilSound::play("Common:pick", true), 0);
  // The results differ by cause: above 0 is the id of a started sound, 0 a play that was skipped,
  // and -1 a key without a row.
  EXPECT_EQ(UtilSound::play("Common:pick", true), 0);
  EXPECT_EQ(startsOf("pick.mp3"), 1);
  EXPECT_GT(UtilSound::play("Common:pick", false), 0);

  // Blockers given as arguments end with nullptr. "Common:pick" still sounds and is enough to
  // refuse the play.
  EXPECT_EQ(UtilSound::play("Common:button", false, "Common:popup", "Common:pick", nullptr), 0);
  const UtilSound::Keys quiet{"Common:popup"};
  EXPECT_GT(UtilSound::play("Common:button", &quiet, false), 0);
  EXPECT_EQ(UtilSound::play(false, "Common:popup", false), 0);
  EXPECT_EQ(UtilSound::play("Common:click", false), -1);
  EXPECT_TRUE(UtilSound::isPlaying(&quiet) == false);
  EXPECT_FALSE(UtilSound::isPlaying(static_cast<const UtilSound::Keys*>(nullptr)));
}

TEST_F(VoiceTimers, ARandomKeyOfAListUnlessOneOfItSounds) {
  const UtilSound::Keys keys{"Common:pick", "Common:button", "Common:popup"};
  EXPECT_GT(UtilSound::play(&keys, true, false), 0);
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(UtilSound::play(&keys, true, false), 0);
  // 70 ticks are about 1.17 s, longer than the one-second tones.
  ticks(70);  // every tone has ended
  std::set<std::string> heard;
  for (int i = 0; i < 30; ++i) {
    started.clear();
    // Without the stop, the sound of the round before would make the next play answer 0.
    UtilSound::stop(&keys);
    ASSERT_GT(UtilSound::play(&keys, true, false), 0);
    heard.insert(started.at(0));
  }
  EXPECT_EQ(heard.size(), 3u);
  const UtilSound::Keys none;
  EXPECT_EQ(UtilSound::play(&none, false, false), 0);
}

TEST_F(VoiceTimers, PausingAWaitingKeyHoldsItsStart) {
  // A waiting play of a table row: the controller's own delay.
  Common::sound.play("Common:pick", 0, 0.3f, false, nullptr, 1.0f);
  // Held by reference, so the state read further down is the live one.
  Controller::ConParam& param = Common::sound.getFreeConParam("Common:pick");
  UtilSoundKey::pause("Common:pick");
  // A full second passes, over three times the 0.3 s delay, and the start is still held back.
  ticks(60);
  EXPECT_EQ(startsOf("pick.mp3"), 0);
  EXPECT_EQ(param.state, Controller::kStateWaiting);
  UtilSoundKey::resume("Common:pick");
  ticks(30);
  EXPECT_EQ(startsOf("pick.mp3"), 1);

  // This play has no delay, so pausing now acts on the sounding effect instead of a waiting start.
  int id = Common::sound.play("Common:pick");
  UtilSoundKey::pause("Common:pick");
  EXPECT_TRUE(QMUtils::isEffectPaused(id));
  UtilSoundKey::resume("Common:pick");
  EXPECT_TRUE(QMUtils::isEffectPlaying(id));
}
