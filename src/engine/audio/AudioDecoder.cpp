/*
 * Decodes queued sound files on a detached worker and keeps the results until the engine takes
 * them. One mutex guards the queue, the results and the flags; the worker lets go of it while it
 * decodes, so requests and polls do not wait for file work. The first request starts the worker.
 */
#include "engine/audio/AudioDecoder.h"

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace fe::audio {

namespace {
constexpr const char* kTag = "Audio";
}  // namespace

struct AudioDecoder::State {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::string> queue;
  std::vector<Result> results;
  bool busy = false;
  bool started = false;
};

AudioDecoder& AudioDecoder::instance() {
  static AudioDecoder* decoder = [] {
    auto* d = new AudioDecoder();
    d->state_ = new State();
    return d;
  }();
  return *decoder;
}

double chunkSeconds(const Mix_Chunk* chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) {
    return 0;
  }
  double bytesPerFrame = static_cast<double>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  // For 16-bit stereo at 44100 Hz a frame is 4 bytes, so 176400 bytes last 1 second.
  return chunk->alen / bytesPerFrame / frequency;
}

void AudioDecoder::request(const std::string& path) {
  std::lock_guard lock(state_->mutex);
  state_->queue.push_back(path);
  if (!state_->started) {
    state_->started = true;
    std::thread([this] { run(); }).detach();
  }
  state_->wake.notify_one();
}

std::vector<AudioDecoder::Result> AudioDecoder::takeResults() {
  std::lock_guard lock(state_->mutex);
  // The chunks pass to the caller, who has to free them.
  return std::exchange(state_->results, {});
}

void AudioDecoder::drain() {
  std::unique_lock lock(state_->mutex);
  // Emptied before the wait, so the worker finds nothing more to take after the file in hand.
  state_->queue.clear();
  state_->idle.wait(lock, [this] { return !state_->busy; });
  for (Result& r : state_->results) {
    if (r.chunk) Mix_FreeChunk(r.chunk);
  }
  state_->results.clear();
}

bool AudioDecoder::isIdle() {
  std::lock_guard lock(state_->mutex);
  return state_->queue.empty() && !state_->busy;
}

void AudioDecoder::run() {
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&s] { return !s.queue.empty(); });
    Result result;
    result.path = std::move(s.queue.front());
    s.queue.pop_front();
    // Set before unlocking: the file has left the queue, and only this flag tells drain and isIdle
    // about it.
    s.busy = true;
    lock.unlock();

    SDL_RWops* rw = SDL_RWFromFile(result.path.c_str(), "rb");
    result.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (result.chunk) {
      result.seconds = chunkSeconds(result.chunk);
    } else {
      FE_LOGW(kTag, "cannot decode %s: %s", result.path.c_str(), Mix_GetError());
    }

    lock.lock();
    // Stored under the same lock that clears busy, so drain finds this chunk and frees it.
    s.results.push_back(std::move(result));
    s.busy = false;
    s.idle.notify_all();
  }
}

}  // namespace fe::audio
