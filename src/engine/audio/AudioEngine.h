#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fe {

// Music and sound effects. Every function belongs to the engine thread and is safe with -1 and
// with ids of sounds that have ended.
//
// Ids start at 1 and are never reused. A sound counts as playing from the call on, even while its
// file is still being decoded on the worker thread (decoding never stalls a frame), and one file
// can sound several times at once.
//
// Finish callbacks run from update() at the sound's natural end: also when it is muted, and also
// without a sound device, when a clock driven by update() stands in for the device. A stopped
// sound never calls back. A file that turns out not to decode calls back at once, so that nobody
// waits for it forever.
//
// Volumes are 0..1. Each sound keeps its own volume; a global volume multiplies it for every sound
// played or set without the music flag.
class AudioEngine {
 public:
  enum class State { Error = -1, Initializing, Playing, Paused };
  enum class Output {
    Device,  // the sound device, or silence with a simulated clock when there is none
    Silent,  // never open a device: for drivers that step game time faster than real time
  };
  using FinishCallback = std::function<void(int id, const std::string& file)>;
  using PreloadCallback = std::function<void(bool ok)>;

  static constexpr int kInvalidId = -1;
  static constexpr float kTimeUnknown = -1;

  // Opens the output. The first play or preload does this with Output::Device by itself.
  static bool init(Output output = Output::Device);
  // Stops every sound, drops the cache and closes the device; init may be called again.
  static void end();
  // True when sounds reach a device; false when they only run on the simulated clock.
  static bool hasDevice();

  // Once a frame, with the frame's time: delivers decoded files, natural ends and preloads.
  static void update(float dt);

  // Plays a file found through the search paths; kInvalidId when it does not exist.
  // Called with the file name of every sound started (after the look-up), for test records.
  using PlayObserver = std::function<void(const std::string& file)>;
  static void setPlayObserver(PlayObserver observer);
  static int play(const std::string& file, bool loop = false, float volume = 1.0f,
                  bool music = false);
  static void stop(int id);
  static void stopAll();
  static void pause(int id);
  static void resume(int id);
  static void pauseAll();
  static void resumeAll();

  // Stops, pauses or resumes every sound but the given ones (an empty list or -1: all of them).
  static void stopAllExcept(const std::vector<int>& keep);
  static void stopAllExcept(int keep) { stopAllExcept(std::vector<int>{keep}); }
  static void pauseAllExcept(const std::vector<int>& keep);
  static void pauseAllExcept(int keep) { pauseAllExcept(std::vector<int>{keep}); }
  static void resumeAllExcept(const std::vector<int>& keep);
  static void resumeAllExcept(int keep) { resumeAllExcept(std::vector<int>{keep}); }

  // Keeps the sound's own volume and applies it, times the global volume unless `music`.
  static void setVolume(int id, float volume, bool music = false);
  // The sound's own volume; 0 for an unknown id.
  static float getVolume(int id);
  // Sets the global volume and plays every sound but `exceptId` at it times its own volume.
  static void setAllVolume(float volume, int exceptId = kInvalidId);
  // Sets the global volume for later plays and changes no sound.
  static void setAllVolumeValue(float volume);
  static float getAllVolume();

  static void setLoop(int id, bool loop);
  static bool isLoop(int id);
  static State getState(int id);
  // Seconds; kTimeUnknown until the file is decoded and for unknown ids.
  static float getDuration(int id);
  static float getCurrentTime(int id);
  static void setFinishCallback(int id, FinishCallback callback);

  // Decodes a file ahead of its first play; the callback runs once from update.
  static void preload(const std::string& file, PreloadCallback callback = nullptr);
  // Forgets a decoded file; sounds playing it stop (without calling back).
  static void uncache(const std::string& file);
  static void uncacheAll();
  // Forgets the decoded pieces of music that no sound plays any more (a piece decodes to
  // megabytes, and each scene has its own).
  static void uncacheIdleMusic();

  // Number of sounds playing, paused or waiting for their file.
  static int soundCount();
};

}  // namespace fe
