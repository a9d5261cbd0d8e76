#pragma once

#include <string>
#include <vector>

struct Mix_Chunk;

namespace fe::audio {

// Decodes sound files into the mixer's format on one worker thread, so that no frame waits for
// a decode. The worker is never joined: its state is never destroyed, so process exit is safe
// while it waits or works.
class AudioDecoder {
 public:
  struct Result {
    std::string path;
    Mix_Chunk* chunk = nullptr;  // null when the file did not decode
    double seconds = 0;
  };

  static AudioDecoder& instance();

  // Queues a file (a full path); its result arrives through takeResults.
  void request(const std::string& path);
  std::vector<Result> takeResults();
  // Waits until nothing is queued or being decoded, and drops the results not yet taken.
  void drain();
  // True when nothing is queued or being decoded (results may wait to be taken).
  bool isIdle();

 private:
  AudioDecoder() = default;
  void run();

  struct State;
  State* state_ = nullptr;
};

// The length of a decoded chunk at the mixer's current format.
double chunkSeconds(const Mix_Chunk* chunk);

}  // namespace fe::audio
