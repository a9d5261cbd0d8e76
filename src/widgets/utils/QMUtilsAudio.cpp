/*
 * Plays music and registered effects through the audio engine and keeps what the engine is not
 * asked to remember: the current track, its intended volume, the effect registry and the cached
 * mute switches. All of this sits in one SoundState reached through state(). Effect calls turn a
 * key into an index and meet in playRegistered, while music calls work on the single stored id,
 * which the bulk operations pass on as the sound to spare. Fades run as scheduler timers that
 * carry their own data and write back to the shared state when they finish on the music.
 */
#include "widgets/utils/QMUtilsAudio.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/settings/Settings.h"
#include "widgets/utils/QMUtilsText.h"

namespace QMUtils {

namespace {

using fe::AudioEngine;

constexpr const char* kTag = "QMUtils";
constexpr const char* kMusicMuteKey = "isBGMusicMute";
constexpr const char* kEffectMuteKey = "isEffectMute";
// Lies outside the cached values 0 and 1, so a switch not yet read differs from one that is off.
constexpr int kUnread = -1;

struct SoundState {
  std::string musicFile;
  int musicId = AudioEngine::kInvalidId;
  float musicVolume = 1.0f;
  // Set on play and cleared on stop; pausing leaves it true, so a mute change still reaches paused
  // music.
  bool musicPlaying = false;
  int musicMute = kUnread;
  int effectMute = kUnread;
  // Parallel lists: keys[i] names files[i].
  std::vector<std::string> keys;
  std::vector<std::string> files;
};

SoundState& state() {
  static SoundState s;
  return s;
}

// The owner of every fade's timer.
const char kFadeTarget = 0;
// Kept outside SoundState, so resetSoundState does not restart the numbering while older fades may
// still be scheduled.
int fadeCount = 0;

const char* orEmpty(const char* text) {
  return text ? text : "";
}

bool readSwitch(int& cache, const char* key) {
  // Any non-zero setting counts as on. The settings are read once; a value changed there directly
  // is seen only after resetSoundState.
  if (cache == kUnread) cache = fe::Settings::instance().getInt(key, 0) ? 1 : 0;
  return cache == 1;
}

// True when the switch changed and was saved.
bool writeSwitch(int& cache, const char* key, bool on) {
  // An unread switch is always written, even if the settings already hold that value, because the
  // cache cannot tell yet.
  if (cache != kUnread && (cache == 1) == on) return false;
  cache = on ? 1 : 0;
  fe::Settings::instance().setInt(key, cache);
  fe::Settings::instance().flush();
  return true;
}

int playFile(const std::string& file, bool loop, float volume, bool music) {
  FE_LOGD(kTag, "Play Sound : %s", file.c_str());
  return AudioEngine::play(file, loop, volume, music);
}

int playRegistered(int index, bool loop, float volume, bool honourMute) {
  SoundState& s = state();
  // Also catches the -1 that getEffectIndexByKey gives for an unknown key.
  if (index < 0 || index >= static_cast<int>(s.files.size())) return AudioEngine::kInvalidId;
  // A muted effect starts silent; the sounds already playing are not touched.
  if (honourMute && getIsEffectMute()) AudioEngine::setAllVolumeValue(0);
  return playFile(s.files[static_cast<size_t>(index)], loop, volume, false);
}

struct Fade {
  int id;
  float duration;
  float target;
  bool stopAtEnd;
  std::function<void()> done;
  std::string key;
  // Negative until the first step reads the sound's real volume, so changes made during the delay
  // are taken into account.
  float start = -1;
  float elapsed = 0;
};

// The first step only samples the volume and adds no time. From 1.0 to 0 over 2 seconds, the
// volume at 0.5 seconds is 1 + (0 - 1) * 0.5 / 2 = 0.75. A duration of 0 fails the test on the
// first step and goes straight to the target, so the division never sees 0.
void stepFade(Fade& fade, float dt) {
  if (fade.start < 0)
    fade.start = AudioEngine::getVolume(fade.id);
  else
    fade.elapsed += dt;
  if (fade.elapsed < fade.duration) {
    AudioEngine::setVolume(fade.id,
                           fade.start + (fade.target - fade.start) * fade.elapsed / fade.duration);
    return;
  }
  AudioEngine::setVolume(fade.id, fade.target);
  bool music = fade.id == state().musicId;
  // Stored so that a later unmute or resumeGameSound returns to the faded volume, not the one
  // before the fade.
  if (music) state().musicVolume = fade.target;
  if (fade.stopAtEnd) {
    if (music)
      stopBackgroundMusic();
    else
      stopEffect(fade.id);
  }
  if (fade.done) fade.done();
  // The timer repeats forever, so the fade has to remove itself; otherwise each further step would
  // run the ending and the callback again.
  breakEffectVolumeFade(fade.key);
}

}  // namespace

int playBackgroundMusic(const char* file, float volume) {
  SoundState& s = state();
  std::string name = orEmpty(file);
  // The id is checked before the engine is asked for its state. A track the engine reports as
  // failed is started again, even under the same name.
  if (name == s.musicFile && s.musicId != AudioEngine::kInvalidId &&
      AudioEngine::getState(s.musicId) != AudioEngine::State::Error) {
    return s.musicId;
  }
  s.musicFile = name;
  s.musicPlaying = true;
  // The requested volume is stored even when muted; only the playing sound gets 0.
  s.musicVolume = volume;
  if (s.musicId != AudioEngine::kInvalidId) AudioEngine::stop(s.musicId);
  s.musicId = playFile(name, true, getIsBGMusicMute() ? 0 : volume, true);
  return s.musicId;
}

void stopBackgroundMusic() {
  SoundState& s = state();
  if (s.musicId != AudioEngine::kInvalidId) AudioEngine::stop(s.musicId);
  // Without a valid id, the next playBackgroundMusic starts the same file anew instead of
  // returning early.
  s.musicId = AudioEngine::kInvalidId;
  s.musicPlaying = false;
  s.musicFile.clear();
}

void pauseBackgroundMusic() {
  if (state().musicId != AudioEngine::kInvalidId) AudioEngine::pause(state().musicId);
}

void resumeBackgroundMusic() {
  if (state().musicId != AudioEngine::kInvalidId) AudioEngine::resume(state().musicId);
}

void setBackgroundMusicVolume(float volume) {
  SoundState& s = state();
  s.musicVolume = volume;
  // The last argument is the music flag, which keeps the global effect volume from scaling the
  // music.
  if (!getIsBGMusicMute() && s.musicId != AudioEngine::kInvalidId)
    AudioEngine::setVolume(s.musicId, volume, true);
}

float getBackgroundMusicVolume() {
  return state().musicVolume;
}

int getBackgroundMusicId() {
  return state().musicId;
}

bool getIsBGMusicMute() {
  return readSwitch(state().musicMute, kMusicMuteKey);
}

void setIsBGMusicMute(bool mute) {
  SoundState& s = state();
  if (!writeSwitch(s.musicMute, kMusicMuteKey, mute)) return;
  if (s.musicPlaying && s.musicId != AudioEngine::kInvalidId)
    AudioEngine::setVolume(s.musicId, mute ? 0 : s.musicVolume, true);
}

void addEffect(const char* key, const char* file) {
  std::string name = orEmpty(file);
  if (!fe::FileUtils::instance().isFileExist(name)) {
    FE_LOGD(kTag, "WARNING addEffect: Not found sound file: %s", name.c_str());
    return;
  }
  // Both lists grow together, after the existence check, so that an index stays valid for either.
  state().keys.emplace_back(orEmpty(key));
  state().files.push_back(name);
  AudioEngine::preload(name);
}

void addEffect(const char* file) {
  // The temporary key string lives until the call returns, which is long enough because addEffect
  // stores its own copy.
  addEffect(getEffectKeyByFileName(orEmpty(file)).c_str(), file);
}

void addEffectOnce(const char* file) {
  // The test is by key, not by path: once "a/click.mp3" is registered, "b/click.ogg" is skipped
  // because both give "click".
  if (getEffectIndexByKey(getEffectKeyByFileName(orEmpty(file)).c_str()) < 0) addEffect(file);
}

std::string getEffectKeyByFileName(const std::string& file) {
  size_t slash = file.rfind('/');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = file.rfind('.');
  // A dot before the last slash belongs to a folder: in "v1.2/click" the dot is at 2 and the name
  // starts at 5, so the whole "click" is kept.
  size_t end = dot == std::string::npos || dot < start ? file.size() : dot;
  return file.substr(start, end - start);
}

int getEffectIndexByKey(const char* key) {
  const auto& keys = state().keys;
  auto it = std::find(keys.begin(), keys.end(), orEmpty(key));
  return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

std::string getEffectFileNameByKey(const char* key) {
  int index = getEffectIndexByKey(key);
  return index < 0 ? std::string() : state().files[static_cast<size_t>(index)];
}

int playEffect(const char* key, bool loop, float volume) {
  return playRegistered(getEffectIndexByKey(key), loop, volume, true);
}

int playEffectForce(const char* key, bool loop, float volume) {
  return playRegistered(getEffectIndexByKey(key), loop, volume, false);
}

int playEffectByIndex(int index, bool loop, float volume) {
  return playRegistered(index, loop, volume, true);
}

int playEffectForceByIndex(int index, bool loop, float volume) {
  return playRegistered(index, loop, volume, false);
}

void stopEffect(int id) {
  AudioEngine::stop(id);
}

void pauseEffect(int id) {
  AudioEngine::pause(id);
}

void resumeEffect(int id) {
  AudioEngine::resume(id);
}

void stopAllEffect() {
  AudioEngine::stopAllExcept(state().musicId);
}

void pauseAllEffect() {
  AudioEngine::pauseAllExcept(state().musicId);
}

void resumeAllEffect() {
  AudioEngine::resumeAllExcept(state().musicId);
}

void stopAllEffectExcept(const std::vector<int>& ids) {
  std::vector<int> keep = ids;
  // The music id is added to a copy, leaving the caller's list unchanged.
  keep.push_back(state().musicId);
  AudioEngine::stopAllExcept(keep);
}

bool isEffectPlaying(int id) {
  AudioEngine::State s = AudioEngine::getState(id);
  // A sound still being prepared counts as playing, so the answer can be true right after a play
  // call.
  return s == AudioEngine::State::Initializing || s == AudioEngine::State::Playing;
}

bool isEffectPaused(int id) {
  return AudioEngine::getState(id) == AudioEngine::State::Paused;
}

bool isEffectPlayingOrPaused(int id) {
  return AudioEngine::getState(id) != AudioEngine::State::Error;
}

bool getIsEffectMute() {
  return readSwitch(state().effectMute, kEffectMuteKey);
}

void setIsEffectMute(bool mute) {
  if (!writeSwitch(state().effectMute, kEffectMuteKey, mute)) return;
  AudioEngine::setAllVolume(mute ? 0 : 1, state().musicId);
}

void releaseEffect(const char* file) {
  AudioEngine::uncache(orEmpty(file));
}

void releaseEffectByKey(const char* key) {
  int index = getEffectIndexByKey(key);
  if (index >= 0) AudioEngine::uncache(state().files[static_cast<size_t>(index)]);
}

void clearAllEffectExcept(const std::vector<std::string>& keep) {
  SoundState& s = state();
  // The index advances only past kept entries, since erasing moves the next one into its place.
  // With files a, b, c and only b kept, a goes at 0, b is then kept at 0 and c goes at 1.
  for (size_t i = 0; i < s.files.size();) {
    if (std::find(keep.begin(), keep.end(), s.files[i]) != keep.end()) {
      ++i;
      continue;
    }
    AudioEngine::uncache(s.files[i]);
    s.keys.erase(s.keys.begin() + static_cast<std::ptrdiff_t>(i));
    s.files.erase(s.files.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void clearEffect() {
  // Naming the vector type selects the vector overload rather than the null-ended list of names.
  clearAllEffectExcept(std::vector<std::string>{});
}

void clearAllEffect() {
  clearAllEffectExcept(std::vector<std::string>{});
}

void pauseGameSound() {
  // The second argument is the sound to spare; the invalid id spares none, so the music falls
  // silent too.
  AudioEngine::setAllVolume(0, AudioEngine::kInvalidId);
}

void resumeGameSound() {
  SoundState& s = state();
  // A muted side is skipped, which leaves it at the silence pauseGameSound set.
  if (!getIsBGMusicMute() && s.musicId != AudioEngine::kInvalidId)
    AudioEngine::setVolume(s.musicId, s.musicVolume, true);
  if (!getIsEffectMute()) AudioEngine::setAllVolume(1, s.musicId);
}

void pauseSound3x() {
  AudioEngine::pauseAll();
}

void resumeSound() {
  AudioEngine::resumeAll();
}

std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                  const std::function<void()>& done) {
  // Shared ownership lets the timer function keep the fade alive after this call, and copies of
  // that function work on the same elapsed time.
  auto fade = std::make_shared<Fade>(Fade{id, duration, target, stopAtEnd, done, "_effectTimer"});
  stringAddInt(fade->key, ++fadeCount, 1);
  fe::Director::instance()->getScheduler()->schedule([fade](float dt) { stepFade(*fade, dt); },
                                                     &kFadeTarget, 0, fe::Scheduler::REPEAT_FOREVER,
                                                     delay, false, fade->key);
  return fade->key;
}

std::string stopEffectFadeOut(int id, float duration, float delay,
                              const std::function<void()>& done) {
  return setEffectVolumeFadeTo(id, duration, 0, delay, true, done);
}

void breakEffectVolumeFade(const std::string& key) {
  // Key and target must both match those given to schedule in setEffectVolumeFadeTo.
  fe::Director::instance()->getScheduler()->unschedule(key, &kFadeTarget);
}

void resetSoundState() {
  // Makes no engine call, so it stops no sound and no fade. The switches become unread and are
  // fetched from the settings on next use.
  state() = SoundState();
}

}  // namespace QMUtils
