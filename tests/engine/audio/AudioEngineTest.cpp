/*
 * Plays small generated WAV files through the audio engine and checks ids, states, volumes,
 * callbacks and the cache of decoded clips. Each test calls init itself to choose an output, and
 * TearDown calls end while the temporary files still exist. Files decode in the background in real
 * time, while silent sounds advance by the time passed to update. So tests wait with waitDecoded,
 * or step with short sleeps, where decoding matters, and otherwise step the clock as fast as they
 * can.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/TempFolder.h"

namespace fe {
namespace {

constexpr float kFrame = 1.0f / 60;

// A mono 16-bit WAV of `seconds` of a soft tone.
std::string toneWav(double seconds) {
  const int rate = 22050;
  const int frames = static_cast<int>(seconds * rate);
  // Appends the lowest byte first, as WAV requires, whatever the byte order of the machine.
  auto le = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  std::string wav = "RIFF";
  // The size field leaves out its own 4 bytes and the 4 before it, so of the 44-byte header 36
  // count. For 0.1 s there are 2205 frames, 4410 bytes of samples, and the field holds 4446.
  le(wav, 36 + frames * 2, 4);
  wav += "WAVEfmt ";
  le(wav, 16, 4);
  le(wav, 1, 2);  // PCM
  le(wav, 1, 2);  // mono
  le(wav, rate, 4);
  le(wav, rate * 2, 4);
  le(wav, 2, 2);
  le(wav, 16, 2);
  wav += "data";
  le(wav, frames * 2, 4);
  for (int i = 0; i < frames; ++i) {
    // Goes through int16_t first, because converting a negative floating-point value straight to
    // an unsigned type is undefined.
    le(wav, static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.05))), 2);
  }
  return wav;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shortTone = dir.write("short.wav", toneWav(0.1));
    longTone = dir.write("long.wav", toneWav(2.0));
    // Thirty bytes end in the middle of the format fields, before any samples. The file exists and
    // starts like a WAV but cannot be decoded.
    dir.write("broken.wav", toneWav(0.5).substr(0, 30));
  }
  void TearDown() override { AudioEngine::end(); }

  // Steps frames until `done` or the limit; with a device the frames also take real time,
  // since the device plays in real time.
  template <class Done>
  int stepUntil(Done done, float limitSeconds, bool realTime) {
    int frames = 0;
    // Tests done before stepping, so the result is the number of updates it took, and 0 if it
    // already held. The limit counts game time: 3 s are about 180 frames, which with sleeps take
    // at least 0.9 s of real time.
    for (; !done() && frames * kFrame < limitSeconds; ++frames) {
      if (realTime) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      AudioEngine::update(kFrame);
    }
    return frames;
  }
  void waitDecoded(int id) {
    auto start = std::chrono::steady_clock::now();
    while (AudioEngine::getState(id) == AudioEngine::State::Initializing &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      std::this_thread::yield();
      // A step of 0 lets the engine notice a decoded file without moving the game's clock, so
      // frame counts taken afterwards stay exact. The 5 s limit above is real time and keeps a
      // stuck decode from hanging the test.
      AudioEngine::update(0);
    }
  }

  test::TempFolder dir;
  std::string shortTone, longTone;
};

TEST_F(AudioTest, IdsStartAtOneAndAreNeverReused) {
  AudioEngine::init(AudioEngine::Output::Silent);
  int first = AudioEngine::play(shortTone);
  EXPECT_GE(first, 1);
  AudioEngine::stop(first);
  int second = AudioEngine::play(shortTone);
  EXPECT_GT(second, first);
  AudioEngine::end();
  AudioEngine::init(AudioEngine::Output::Silent);
  // Numbering has to go on across end and init, so that an id kept from before cannot refer to a
  // new sound.
  EXPECT_GT(AudioEngine::play(shortTone), second);
  EXPECT_EQ(AudioEngine::play(dir / "missing.wav"), AudioEngine::kInvalidId);
  EXPECT_EQ(AudioEngine::play(""), AudioEngine::kInvalidId);
}

TEST_F(AudioTest, InvalidAndStaleIdsAreSafeEverywhere) {
  AudioEngine::init(AudioEngine::Output::Silent);
  int stale = AudioEngine::play(shortTone);
  AudioEngine::stop(stale);
  // Covers the invalid id, zero, an id that was valid once, and one far beyond those given out.
  for (int id : {AudioEngine::kInvalidId, 0, stale, 1 << 30}) {
    AudioEngine::stop(id);
    AudioEngine::pause(id);
    AudioEngine::resume(id);
    AudioEngine::setVolume(id, 0.5f);
    AudioEngine::setLoop(id, true);
    AudioEngine::setFinishCallback(id, [](int, const std::string&) { FAIL(); });
    AudioEngine::setAllVolume(0.5f, id);
    AudioEngine::pauseAllExcept(id);
    AudioEngine::resumeAllExcept(id);
    AudioEngine::stopAllExcept(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::State::Error);
    EXPECT_EQ(AudioEngine::getVolume(id), 0.f);
    EXPECT_FALSE(AudioEngine::isLoop(id));
    EXPECT_EQ(AudioEngine::getDuration(id), AudioEngine::kTimeUnknown);
    EXPECT_EQ(AudioEngine::getCurrentTime(id), 0.f);
  }
  // A long step, so that a callback wrongly stored for one of these ids would get its chance to
  // fire and fail the test.
  AudioEngine::update(10);
}

// The natural end calls back exactly once, with a device (the dummy driver), without one, and
// when muted.
TEST_F(AudioTest, FinishCallsBackOnceAtTheNaturalEnd) {
  struct Case {
    const char* name;
    const char* driver;  // SDL_AUDIODRIVER
    AudioEngine::Output output;
    float volume;
  } cases[] = {
      {"device", "dummy", AudioEngine::Output::Device, 1},
      {"muted device", "dummy", AudioEngine::Output::Device, 0},
      {"no device at all", "fennory-no-such-driver", AudioEngine::Output::Device, 1},
      {"muted, silent", "dummy", AudioEngine::Output::Silent, 0},
  };
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied, since the setenv calls below may invalidate the pointer from getenv.
  std::string saved = previous ? previous : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before init, because SDL reads the variable when its audio starts.
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    AudioEngine::init(c.output);
    bool simulated = !AudioEngine::hasDevice();
    // The first letter tells the drivers apart: only "dummy" starts with d. With the unknown
    // driver the engine has to fall back to simulated playback although a device was asked for.
    EXPECT_EQ(simulated, c.output == AudioEngine::Output::Silent || c.driver[0] != 'd');

    int calls = 0;
    int id = AudioEngine::play(shortTone, false, c.volume);
    int twin = AudioEngine::play(shortTone, false, c.volume);         // the same file twice at once
    EXPECT_NE(AudioEngine::getState(id), AudioEngine::State::Error);  // playing from the call on
    AudioEngine::setFinishCallback(id, [&](int finished, const std::string& file) {
      EXPECT_EQ(finished, id);
      EXPECT_EQ(file, shortTone);
      ++calls;
    });
    bool twinDone = false;
    AudioEngine::setFinishCallback(twin, [&](int, const std::string&) { twinDone = true; });
    // Without this wait the frames spent on decoding would be counted below, and the exact 6 would
    // vary from run to run.
    waitDecoded(id);
    EXPECT_NEAR(AudioEngine::getDuration(id), 0.1, 0.01);
    int frames = stepUntil([&] { return calls > 0 && twinDone; }, 3, !simulated);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(twinDone);
    if (simulated) {
      EXPECT_EQ(frames, 6);  // 0.1 s on the game's clock
    }
    // Runs on for half a second, several times the length of the tone, to show up a second
    // callback.
    stepUntil([] { return false; }, 0.5f, !simulated);
    EXPECT_EQ(calls, 1);
    // A finished sound gives up its id, which from then on behaves like any stale one.
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::State::Error);
    AudioEngine::end();
  }
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

TEST_F(AudioTest, StoppedPausedAndLoopingSoundsDoNotCallBack) {
  AudioEngine::init(AudioEngine::Output::Silent);
  int calls = 0;
  auto count = [&](int, const std::string&) { ++calls; };
  int stoppedEarly = AudioEngine::play(shortTone);  // stopped while its file decodes
  AudioEngine::setFinishCallback(stoppedEarly, count);
  AudioEngine::stop(stoppedEarly);
  int stopped = AudioEngine::play(longTone);
  AudioEngine::setFinishCallback(stopped, count);
  int paused = AudioEngine::play(shortTone);
  AudioEngine::setFinishCallback(paused, count);
  AudioEngine::pause(paused);
  int looping = AudioEngine::play(shortTone, true);
  AudioEngine::setFinishCallback(looping, count);
  waitDecoded(stopped);
  // The long tone lasts 2 s, so after 0.5 s it is stopped well before its natural end.
  stepUntil([] { return false; }, 0.5f, false);
  AudioEngine::stop(stopped);
  stepUntil([] { return false; }, 2, false);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(AudioEngine::getState(paused), AudioEngine::State::Paused);
  EXPECT_EQ(AudioEngine::getCurrentTime(paused), 0.f);
  EXPECT_EQ(AudioEngine::getState(looping), AudioEngine::State::Playing);
  // The looping tone has run for many rounds by now, so its time must wrap with each round instead
  // of adding up.
  EXPECT_LT(AudioEngine::getCurrentTime(looping), 0.1f);

  // Resumed, the paused one ends; the looping one ends after its loop is switched off.
  AudioEngine::resumeAllExcept(looping);
  AudioEngine::setLoop(looping, false);
  stepUntil([&] { return calls == 2; }, 1, false);
  EXPECT_EQ(calls, 2);
  // Stopped sounds must be gone from the count as well, not just the two that ended.
  EXPECT_EQ(AudioEngine::soundCount(), 0);
}

TEST_F(AudioTest, VolumesKeepTheirOwnValueUnderTheGlobalOne) {
  AudioEngine::init(AudioEngine::Output::Silent);
  int music = AudioEngine::play(longTone, true, 0.8f, true);
  int effect = AudioEngine::play(longTone, false, 2.0f);
  EXPECT_EQ(AudioEngine::getVolume(effect), 1.0f);  // clamped
  AudioEngine::setAllVolume(0, music);
  EXPECT_EQ(AudioEngine::getAllVolume(), 0.f);
  EXPECT_EQ(AudioEngine::getVolume(effect), 1.0f);
  EXPECT_EQ(AudioEngine::getVolume(music), 0.8f);
  AudioEngine::setVolume(effect, -1);
  // Volumes are limited to the range 0 to 1, so the 2.0 above became 1 and the -1 becomes 0.
  EXPECT_EQ(AudioEngine::getVolume(effect), 0.f);
  AudioEngine::setAllVolumeValue(1);

  AudioEngine::pauseAllExcept(music);
  EXPECT_EQ(AudioEngine::getState(effect), AudioEngine::State::Paused);
  // Nothing here waits for decoding, so the music may still be initializing. Checking only what it
  // is not holds either way.
  EXPECT_NE(AudioEngine::getState(music), AudioEngine::State::Paused);
  AudioEngine::stopAllExcept(std::vector<int>{music});
  EXPECT_EQ(AudioEngine::getState(effect), AudioEngine::State::Error);
  EXPECT_NE(AudioEngine::getState(music), AudioEngine::State::Error);
}

TEST_F(AudioTest, PreloadAnswersOnceAndBrokenFilesNeitherCrashNorHang) {
  AudioEngine::init(AudioEngine::Output::Silent);
  std::vector<std::pair<std::string, bool>> answers;
  auto answer = [&](std::string name) {
    // The name is copied because this callback runs after answer has returned, while answers lives
    // in the test and is taken by reference.
    return [&answers, name](bool ok) { answers.emplace_back(name, ok); };
  };
  AudioEngine::preload(shortTone, answer("short"));
  AudioEngine::preload(dir / "broken.wav", answer("broken"));
  AudioEngine::preload(dir / "missing.wav", answer("missing"));
  // The output is silent, but decoding needs real time, so the frames sleep.
  stepUntil([&] { return answers.size() == 3; }, 2, true);
  AudioEngine::preload(shortTone, answer("cached"));
  // A clip that is already decoded must answer within two updates and without any sleep.
  AudioEngine::update(kFrame);
  AudioEngine::update(kFrame);
  // The order of the answers depends on how long each file takes, so they are sorted before
  // comparing.
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers,
            (std::vector<std::pair<std::string, bool>>{
                {"broken", false}, {"cached", true}, {"missing", false}, {"short", true}}));

  // A sound of a file that does not decode ends at once, so nobody waits for it.
  bool ended = false;
  int id = AudioEngine::play(dir / "broken.wav");
  // Unlike a missing file, a broken one gets a valid id, because its contents are only looked at
  // later.
  ASSERT_NE(id, AudioEngine::kInvalidId);
  AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ended = true; });
  stepUntil([&] { return ended; }, 2, true);
  EXPECT_TRUE(ended);
}

// Music decodes to megabytes: once nothing plays it, the purge lets it go, while effects and the
// music still playing stay decoded. A cached clip starts at once; a forgotten one decodes again.
TEST_F(AudioTest, IdleMusicIsForgottenAndTheRestStays) {
  AudioEngine::init(AudioEngine::Output::Silent);
  auto decoded = [](int id) {
    // A sound that needs no decoding has left Initializing as soon as play returns. The error
    // state also passes this check, so it only means something for a live id.
    return AudioEngine::getState(id) != AudioEngine::State::Initializing;
  };
  int music = AudioEngine::play(longTone, true, 1, true);
  int effect = AudioEngine::play(shortTone);
  waitDecoded(music);
  waitDecoded(effect);
  // Left idle before the first purge, to show that effects are kept even when nothing plays them.
  AudioEngine::stop(effect);

  AudioEngine::uncacheIdleMusic();
  AudioEngine::stop(music);
  int again = AudioEngine::play(longTone, true, 1, true);
  EXPECT_TRUE(decoded(again)) << "music that plays is kept";
  AudioEngine::stop(again);

  AudioEngine::uncacheIdleMusic();
  int later = AudioEngine::play(longTone, true, 1, true);
  // Checked right after play, with no update in between, as a later look could find the file
  // decoded again.
  EXPECT_FALSE(decoded(later)) << "music that nothing plays is forgotten";
  int effectAgain = AudioEngine::play(shortTone);
  EXPECT_TRUE(decoded(effectAgain)) << "effects stay decoded";
  waitDecoded(later);
  EXPECT_TRUE(decoded(later));
}

}  // namespace
}  // namespace fe
