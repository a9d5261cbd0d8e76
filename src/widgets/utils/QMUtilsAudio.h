#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

// One looping music track, effects registered under short keys, the two mute switches kept in
// the settings ("isBGMusicMute", "isEffectMute"), volume fades and the bulk operations that spare
// the music. Sounds are the audio engine's ids; -1 means none. Engine thread only.
//
// Volumes: every sound keeps its own volume 0..1, and the engine's global volume multiplies it
// for sounds played or set without the music flag. Effects always go without it, the music with
// it, except during fades.
namespace QMUtils {

// --- Music ---

// Plays `file` looping as the music and returns its id. The same file while it still plays (or
// is paused) keeps the track as it is, volume and pause included. Another file stops the old
// track first. A muted music starts at volume 0; `volume` is kept for when it is unmuted.
int playBackgroundMusic(const char* file, float volume = 1.0f);
// Stops the music and forgets its file.
void stopBackgroundMusic();
void pauseBackgroundMusic();
void resumeBackgroundMusic();
// Keeps the music volume and applies it unless the music is muted.
void setBackgroundMusicVolume(float volume);
float getBackgroundMusicVolume();
int getBackgroundMusicId();
// The music switch, read from the settings on first use.
bool getIsBGMusicMute();
// Saves the switch and silences or restores the playing music.
void setIsBGMusicMute(bool mute);

// --- Effects ---

// Registers the file under the key and preloads it, when the file exists; otherwise logs and
// registers nothing. Keys are not checked for duplicates: look-ups find the first.
void addEffect(const char* key, const char* file);
// The same with the key taken from the file name (getEffectKeyByFileName).
void addEffect(const char* file);
// The same unless that key is registered already.
void addEffectOnce(const char* file);
// The file name without folder and extension: "sound/click.mp3" gives "click".
std::string getEffectKeyByFileName(const std::string& file);
// The first entry with the key; -1 when there is none.
int getEffectIndexByKey(const char* key);
// The key's file; "" when the key is unknown.
std::string getEffectFileNameByKey(const char* key);

// Plays the key's file and returns the id, -1 for an unknown key. With effects muted it plays
// silently (the id is still valid).
int playEffect(const char* key, bool loop = false, float volume = 1.0f);
// The same, ignoring the effect switch.
int playEffectForce(const char* key, bool loop = false, float volume = 1.0f);
// The same by registry index; -1 for an index out of range.
int playEffectByIndex(int index, bool loop = false, float volume = 1.0f);
int playEffectForceByIndex(int index, bool loop = false, float volume = 1.0f);

void stopEffect(int id);
void pauseEffect(int id);
void resumeEffect(int id);
// Stop, pause or resume every sound but the music.
void stopAllEffect();
void pauseAllEffect();
void resumeAllEffect();
// Stops every sound that is neither listed nor the music.
void stopAllEffectExcept(const std::vector<int>& ids);
// The same for the ids up to the first 0: stopAllEffectExcept(a, b, 0).
template <class... More>
requires(std::convertible_to<More, int>&&...) void stopAllEffectExcept(int first, More... more);

// Starting or playing.
bool isEffectPlaying(int id);
bool isEffectPaused(int id);
// Known to the engine and not failed.
bool isEffectPlayingOrPaused(int id);

// The effect switch, read from the settings on first use.
bool getIsEffectMute();
// Saves the switch and silences or restores every sound but the music.
void setIsEffectMute(bool mute);

// Drops the file's decoded data (sounds playing it stop). The registry is not changed.
void releaseEffect(const char* file);
void releaseEffectByKey(const char* key);
// Drops and unregisters every effect whose file is not listed (exact names).
void clearAllEffectExcept(const std::vector<std::string>& files);
// The same for the files up to the first null: clearAllEffectExcept(a, b, nullptr). A null
// first file keeps nothing.
template <class... More>
requires(std::convertible_to<More, const char*>&&...) void clearAllEffectExcept(const char* first,
                                                                                More... more);
// Both drop and unregister every effect.
void clearEffect();
void clearAllEffect();

// --- All the game's sound ---

// Silences everything, the music too, keeping every sound's own volume (full-screen ads).
void pauseGameSound();
// Gives the music and the effects their volumes back, except what is muted.
void resumeGameSound();
// Pause or resume every sound (the app going to the background and back).
void pauseSound3x();
void resumeSound();

// --- Fades ---

// After `delay` seconds, moves the sound's volume linearly from where it is to `target` over
// `duration` seconds (0: at once), then stops it when `stopAtEnd` and calls `done`. Returns the
// fade's key for breakEffectVolumeFade. A fade of the music also becomes its stored volume.
std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                  const std::function<void()>& done = nullptr);
// A fade to 0 that stops the sound.
std::string stopEffectFadeOut(int id, float duration, float delay,
                              const std::function<void()>& done = nullptr);
// Ends a fade where it is, without its callback.
void breakEffectVolumeFade(const std::string& key);

// Forgets the music, the registry and the cached switches, for a restarted audio engine or
// settings store.
void resetSoundState();

template <class... More>
requires(std::convertible_to<More, int>&&...) void stopAllEffectExcept(int first, More... more) {
  std::vector<int> ids;
  for (int id : {first, static_cast<int>(more)...}) {
    if (id == 0) break;
    ids.push_back(id);
  }
  stopAllEffectExcept(ids);
}

template <class... More>
requires(std::convertible_to<More, const char*>&&...) void clearAllEffectExcept(const char* first,
                                                                                More... more) {
  std::vector<std::string> files;
  for (const char* file : {first, static_cast<const char*>(more)...}) {
    if (!file) break;
    files.emplace_back(file);
  }
  clearAllEffectExcept(files);
}

}  // namespace QMUtils
