#pragma once

#include <string>
#include <vector>

// Plays of the keyed sound controller that keep voices from piling up: a key unless it already
// sounds, unless one of some other keys sounds, or one key at random from a list. Answers are
// the controller's effect id, 0 when the play was skipped here and -1 when the controller refused
// it. A null list blocks nothing. The forms ending in "..." take keys or lists up to a null.
class UtilSound {
 public:
  using Keys = std::vector<std::string>;

  static bool isPlaying(const char* key);
  // Any key of the list; false for a null or empty list.
  static bool isPlaying(const Keys* keys);
  // Marks the key done and stops its effect.
  static void stop(const char* key);
  static void stop(const Keys* keys);

  // 0 when `onlyIfIdle` and the key sounds.
  static int play(const char* key, bool onlyIfIdle);
  // 0 also when a key of `blockers` sounds.
  static int play(const char* key, const Keys* blockers, bool onlyIfIdle);
  static int play(const char* key, bool onlyIfIdle, const char* blockerKey, ...)
      __attribute__((sentinel));
  static int play(const char* key, bool onlyIfIdle, const Keys* blockerList, ...)
      __attribute__((sentinel));

  // One key of the list at random; with `skipIfAnyPlaying` nothing while a key of the list sounds.
  static int play(const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle);
  static int play(const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle, const char* blockerKey,
                  ...) __attribute__((sentinel));
  static int play(const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle, const Keys* blockerList,
                  ...) __attribute__((sentinel));

  // The same, 0 when `condition` is false.
  static int play(bool condition, const char* key, bool onlyIfIdle);
  static int play(bool condition, const char* key, const Keys* blockers, bool onlyIfIdle);
  static int play(bool condition, const char* key, bool onlyIfIdle, const char* blockerKey, ...)
      __attribute__((sentinel));
  static int play(bool condition, const char* key, bool onlyIfIdle, const Keys* blockerList, ...)
      __attribute__((sentinel));
  static int play(bool condition, const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle);
  static int play(bool condition, const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle,
                  const char* blockerKey, ...) __attribute__((sentinel));
  static int play(bool condition, const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle,
                  const Keys* blockerList, ...) __attribute__((sentinel));

 private:
  static int playOneOf(const Keys* keys, bool skipIfAnyPlaying, bool onlyIfIdle,
                       const Keys& blockers);
};

// Pausing and resuming one keyed sound, and the music.
class UtilSoundKey {
 public:
  // Marks the key's record paused (a waiting play then holds its start) and pauses its effect
  // once it sounds. Keys never played are ignored.
  static void pause(const char* key);
  static void resume(const char* key);
  static void pauseBackgroundMusic();
  static void resumeBackgroundMusic();
};

// A voice that repeats after a random pause: the scene calls updateAndPlay from its update.
class SoundTime {
 public:
  // Negative pauses count as 0. The first pause is drawn at once.
  SoundTime(std::string key, float minimum, float range);
  virtual ~SoundTime() = default;

  virtual bool getPlayOnceStop() const { return m_playOnceStop; }
  virtual void setPlayOnceStop(bool once) { m_playOnceStop = once; }
  virtual bool getStop() const { return m_stop; }
  virtual void setStop(bool stop) { m_stop = stop; }

  // The next pause: minimum plus a random part of the range.
  void randomNew();
  // Counts down; true once the pause is over.
  bool updateTime(float dt);
  // Plays the key when its pause is over and no blocker sounds. A blocked timer draws a new
  // pause with `rerollWhenBlocked`, or else tries again at the next update.
  void updateAndPlay(float dt, const std::vector<std::string>* blockers, bool rerollWhenBlocked);

  const std::string& getKey() const { return m_key; }
  float getRemaining() const { return m_remaining; }

 private:
  std::string m_key;
  float m_remaining = 0;  // seconds
  float m_minimum = 0;
  float m_range = 0;
  bool m_playOnceStop = false;
  bool m_stop = false;
};
