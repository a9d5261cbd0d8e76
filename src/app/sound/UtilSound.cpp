/*
 * Starts, stops and pauses sounds by key through Common::sound, with optional conditions for
 * starting. The many play() forms gather their blockers into one list and end in play(key,
 * onlyIfIdle), directly or after playOneOf() has drawn a key; a refused start returns 0.
 * UtilSoundKey works on the controller's entries themselves, and SoundTime plays a key again and
 * again after random waits.
 */
#include "app/sound/UtilSound.h"

#include <algorithm>
#include <cstdarg>

#include "app/core/Random.h"
#include "app/sound/CommonSound.h"
#include "widgets/utils/QMUtilsAudio.h"
#include "widgets/utils/QMUtilsRandom.h"

namespace {

using Keys = UtilSound::Keys;
using Controller = ZQAudioControllerT<SoundTemplate>;

// The arguments must end with a null pointer, or va_arg reads past them: "a", "b", nullptr gives
// two keys. A null first key gives an empty list, which blocks nothing. The caller does va_start
// and va_end.
Keys collectKeys(const char* first, va_list args) {
  Keys keys;
  for (const char* key = first; key; key = va_arg(args, const char*)) keys.emplace_back(key);
  return keys;
}

// Needs the same closing null pointer. Lists are joined in order and repeats are kept: {a, b} and
// {b} give a, b, b.
Keys collectLists(const Keys* first, va_list args) {
  Keys keys;
  for (const Keys* list = first; list; list = va_arg(args, const Keys*)) {
    keys.insert(keys.end(), list->begin(), list->end());
  }
  return keys;
}

}  // namespace

bool UtilSound::isPlaying(const char* key) {
  return key && Common::sound.isPlaying(key);
}

// Null and empty lists count as silent, so callers may pass null for no blockers.
bool UtilSound::isPlaying(const Keys* keys) {
  if (!keys) return false;
  return std::any_of(keys->begin(), keys->end(),
                     [](const std::string& key) { return Common::sound.isPlaying(key); });
}

void UtilSound::stop(const char* key) {
  if (key) Common::sound.stop(key);
}

void UtilSound::stop(const Keys* keys) {
  if (!keys) return;
  for (const std::string& key : *keys) Common::sound.stop(key);
}

int UtilSound::play(const char* key, bool onlyIfIdle) {
  if (!key) return 0;
  if (onlyIfIdle && isPlaying(key)) return 0;
  return Common::sound.play(key);
}

int UtilSound::play(const char* key, const Keys* blockers, bool onlyIfIdle) {
  if (isPlaying(blockers)) return 0;
  return play(key, onlyIfIdle);
}

int UtilSound::play(const char* key, bool onlyIfIdle, const char* blockerKey, ...) {
  va_list args;
  va_start(args, blockerKey);
  Keys blockers = collectKeys(blockerKey, args);
  va_end(args);
  return play(key, &blockers, onlyIfIdle);
}

int UtilSound::play(const char* key, bool onlyIfIdle, const Keys* blockerList, ...) {
  va_list args;
  va_start(args, blockerList);
  Keys blockers = collectLists(blockerList, args);
  va_end(args);
  return play(key, &blockers, onlyIfIdle);
}

// skipIfAnyPlaying looks at the whole list, onlyIfIdle only at the drawn key. With a playing out
// of {a, b}, the first refuses outright; the second alone refuses if a is drawn and lets b start.
// The empty check must come before the draw, which needs a size above zero.
int UtilSound::playOneOf(const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle,
                         const Keys& blockers) {
  if (!keys || keys->empty()) return 0;
  if (skipIfAnyPlaying && isPlaying(keys)) return 0;
  if (isPlaying(&blockers)) return 0;
  const std::string& key = (*keys)[QMUtils::randomInt(static_cast<int>(keys->size()))];
  return play(key.c_str(), onlyIfIdle);
}

int UtilSound::play(const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle) {
  return playOneOf(keys, skipIfAnyPlaying, onlyIfIdle, {});
}

int UtilSound::play(const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle,
                    const char* blockerKey, ...) {
  va_list args;
  va_start(args, blockerKey);
  Keys blockers = collectKeys(blockerKey, args);
  va_end(args);
  return playOneOf(keys, skipIfAnyPlaying, onlyIfIdle, blockers);
}

int UtilSound::play(const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle,
                    const Keys* blockerList, ...) {
  va_list args;
  va_start(args, blockerList);
  Keys blockers = collectLists(blockerList, args);
  va_end(args);
  return playOneOf(keys, skipIfAnyPlaying, onlyIfIdle, blockers);
}

int UtilSound::play(bool condition, const char* key, bool onlyIfIdle) {
  return condition ? play(key, onlyIfIdle) : 0;
}

int UtilSound::play(bool condition, const char* key, const Keys* blockers, bool onlyIfIdle) {
  return condition ? play(key, blockers, onlyIfIdle) : 0;
}

// The blockers are read before the condition is tested, so the closing null pointer is needed even
// when it is false.
int UtilSound::play(bool condition, const char* key, bool onlyIfIdle, const char* blockerKey, ...) {
  va_list args;
  va_start(args, blockerKey);
  Keys blockers = collectKeys(blockerKey, args);
  va_end(args);
  return condition ? play(key, &blockers, onlyIfIdle) : 0;
}

int UtilSound::play(bool condition, const char* key, bool onlyIfIdle, const Keys* blockerList,
                    ...) {
  va_list args;
  va_start(args, blockerList);
  Keys blockers = collectLists(blockerList, args);
  va_end(args);
  return condition ? play(key, &blockers, onlyIfIdle) : 0;
}

int UtilSound::play(bool condition, const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle) {
  return condition ? playOneOf(keys, skipIfAnyPlaying, onlyIfIdle, {}) : 0;
}

int UtilSound::play(bool condition, const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle,
                    const char* blockerKey, ...) {
  va_list args;
  va_start(args, blockerKey);
  Keys blockers = collectKeys(blockerKey, args);
  va_end(args);
  return condition ? playOneOf(keys, skipIfAnyPlaying, onlyIfIdle, blockers) : 0;
}

int UtilSound::play(bool condition, const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle,
                    const Keys* blockerList, ...) {
  va_list args;
  va_start(args, blockerList);
  Keys blockers = collectLists(blockerList, args);
  va_end(args);
  return condition ? playOneOf(keys, skipIfAnyPlaying, onlyIfIdle, blockers) : 0;
}

void UtilSoundKey::pause(const char* key) {
  if (!key) return;
  auto& params = Common::sound.getConParams();
  auto it = params.find(key);
  if (it == params.end()) return;
  // The flag is set in every state, but the effect itself is paused only in the timed and done
  // states. resume() mirrors this.
  it->second.paused = true;
  if (it->second.state == Controller::kStateTimed || it->second.state == Controller::kStateDone) {
    QMUtils::pauseEffect(it->second.id);
  }
}

void UtilSoundKey::resume(const char* key) {
  if (!key) return;
  auto& params = Common::sound.getConParams();
  auto it = params.find(key);
  if (it == params.end()) return;
  it->second.paused = false;
  if (it->second.state == Controller::kStateTimed || it->second.state == Controller::kStateDone) {
    QMUtils::resumeEffect(it->second.id);
  }
}

void UtilSoundKey::pauseBackgroundMusic() {
  QMUtils::pauseBackgroundMusic();
}
void UtilSoundKey::resumeBackgroundMusic() {
  QMUtils::resumeBackgroundMusic();
}

// Negative times become 0: a minimum of -2 with a range of 3 counts as 0 and 3. The first wait is
// drawn here, after both are set.
SoundTime::SoundTime(std::string key, float minimum, float range)
    : m_key(std::move(key)), m_minimum(std::max(minimum, 0.0f)), m_range(std::max(range, 0.0f)) {
  randomNew();
}

// With a minimum of 5, a range of 10 and a draw of 0.3, the wait is 8.
void SoundTime::randomNew() {
  m_remaining = m_minimum + static_cast<float>(AppRandom::unit()) * m_range;
}

// Once the time is up, this stays true on later calls until randomNew() sets a new wait.
bool SoundTime::updateTime(float dt) {
  m_remaining -= dt;
  return m_remaining <= 0;
}

// While stopped, the clock stands still. If a blocker is playing when the time is up, the sound
// either gets a new wait or, without rerollWhenBlocked, stays due and plays on the first update
// with no blocker playing.
void SoundTime::updateAndPlay(float dt, const std::vector<std::string>* blockers,
                              bool rerollWhenBlocked) {
  if (getStop()) return;
  if (!updateTime(dt)) return;
  if (UtilSound::isPlaying(blockers)) {
    if (rerollWhenBlocked) randomNew();
    return;
  }
  Common::sound.play(m_key);
  // Drawn even when the timer is about to stop itself, so clearing the stop later begins with a
  // full wait.
  randomNew();
  if (getPlayOnceStop()) setStop(true);
}
