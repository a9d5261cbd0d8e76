/*
 * Plays sounds by id on mixer channels, or on a clock advanced by update when no channel carries
 * them. play registers the sound at once and has its clip decoded unless it is cached; update
 * later starts the sounds that waited. The mixer's callback just notes which channel ended, and
 * update turns those notes into finished sounds, so engine state needs no lock. Clips own the
 * decoded chunks, so the sounds using a clip must be gone before it is freed. Game callbacks are
 * gathered during update and run at its end.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace fe {

namespace {

constexpr const char* kTag = "Audio";
constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;

using audio::AudioDecoder;

struct Clip {
  enum class Status { Loading, Ready, Failed } status = Status::Loading;
  Mix_Chunk* chunk = nullptr;
  double seconds = 0;
  // Preload callbacks to answer when the decode ends; filled only while the status is Loading.
  std::vector<AudioEngine::PreloadCallback> waiting;
  // Played as music once: a long piece, kept only while it plays.
  bool music = false;
};

struct Sound {
  std::string file;  // as the game named it, for the finish callback
  std::string path;  // full path, the key of its clip
  bool loop = false;
  bool music = false;
  float volume = 1;     // its own volume
  float effective = 1;  // what it sounds at
  AudioEngine::State state = AudioEngine::State::Initializing;
  // A pause made before the clip arrived; there is no channel to pause yet, so startSound applies
  // it.
  bool pausedBeforeStart = false;
  int channel = -1;  // -1: runs on the simulated clock (no device, no free channel, no clip)
  bool started = false;
  // Seconds played, summed from update's dt even when a channel plays the sound; the device is not
  // asked.
  double position = 0;
  double seconds = -1;
  AudioEngine::FinishCallback onFinish;
};

// Channel ends reported by the mixer's thread, read by update.
struct ChannelEvents {
  std::mutex mutex;
  std::vector<int> channels;
};

ChannelEvents& channelEvents() {
  static auto* events = new ChannelEvents();  // never destroyed: the mixer may report at exit
  return *events;
}

// Can run on the mixer's thread, so it touches nothing but the locked list.
void onChannelFinished(int channel) {
  ChannelEvents& e = channelEvents();
  std::lock_guard lock(e.mutex);
  e.channels.push_back(channel);
}

struct Engine {
  bool initialised = false;
  bool mixerOpen = false;  // decoding works
  bool device = false;     // channels reach a device
  int nextId = 1;
  float globalVolume = 1;
  std::map<int, Sound> sounds;  // by id, so that "all" walks in order of play
  std::unordered_map<std::string, Clip> clips;
  // A channel stays busy from its start until update has seen its end event: every start gives
  // exactly one event, by its natural end or by a halt.
  int channelSound[kChannels] = {};
  // Can be true while channelSound is 0: the sound was stopped, but update has not read the end
  // event yet.
  bool channelBusy[kChannels] = {};
  // Answers due at the next update, so that no preload callback runs inside the call that asked
  // for it.
  std::vector<std::pair<AudioEngine::PreloadCallback, bool>> readyPreloads;
};

Engine& engine() {
  static auto* e = new Engine();
  return *e;
}

float clamp01(float v) {
  // NaN is tested first because std::clamp would hand it back unchanged. 1.7 becomes 1 and -0.2
  // becomes 0.
  return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}

bool openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    // Undoes the init, so that init can bring the audio subsystem up again with another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

Sound* findSound(int id) {
  auto it = engine().sounds.find(id);
  return it == engine().sounds.end() ? nullptr : &it->second;
}

void applyVolume(Sound& s) {
  // The mixer's scale ends at 128, so 0.5 becomes 64. A sound without a channel just keeps its
  // effective volume, which startSound reads later.
  if (s.channel >= 0) Mix_Volume(s.channel, static_cast<int>(std::lround(s.effective * 128)));
}

void setEffective(Sound& s, bool music) {
  // An own volume of 0.5 under a global 0.4 sounds at 0.2, or at 0.5 with the flag. The argument
  // of this call decides, so a later setVolume on music has to pass the flag again.
  s.effective = music ? s.volume : s.volume * engine().globalVolume;
  applyVolume(s);
}

int freeChannel() {
  for (int c = 0; c < kChannels; ++c) {
    // Goes by the engine's own flag, not the mixer's state: a channel whose end event is still
    // unread would otherwise be reused, and the old event would end the new sound.
    if (!engine().channelBusy[c]) return c;
  }
  return -1;
}

// Starts a sound whose clip is ready: on a channel when there is a device and one is free,
// otherwise on the simulated clock.
void startSound(int id, Sound& s, const Clip& clip) {
  Engine& e = engine();
  // Filled in before any early return below, so that a sound left without a channel runs on the
  // simulated clock.
  s.started = true;
  s.seconds = clip.seconds;
  s.state = s.pausedBeforeStart ? AudioEngine::State::Paused : AudioEngine::State::Playing;
  if (!e.device || !clip.chunk) return;
  int c = freeChannel();
  if (c < 0) {
    FE_LOGD(kTag, "no free channel for %s; it plays silently", s.file.c_str());
    return;
  }
  // Set before playing, so that the sound does not begin at the volume the channel had last.
  Mix_Volume(c, static_cast<int>(std::lround(s.effective * 128)));
  if (Mix_PlayChannel(c, clip.chunk, s.loop ? -1 : 0) != c) {
    FE_LOGD(kTag, "cannot play %s: %s", s.file.c_str(), Mix_GetError());
    return;
  }
  if (s.pausedBeforeStart) Mix_Pause(c);
  s.channel = c;
  e.channelBusy[c] = true;
  e.channelSound[c] = id;
}

// Takes the sound off its channel; the channel frees itself when its end event arrives.
void haltChannel(Sound& s) {
  if (s.channel < 0) return;
  int c = s.channel;
  // The link is cut before the halt, which triggers the end event. update then finds id 0 for the
  // channel, which no sound has, so a stopped sound gets no finish callback.
  s.channel = -1;
  engine().channelSound[c] = 0;
  Mix_HaltChannel(c);
}

void stopSound(int id) {
  Sound* s = findSound(id);
  if (!s) return;
  haltChannel(*s);
  engine().sounds.erase(id);
}

bool listed(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void pauseSound(Sound& s) {
  if (s.state == AudioEngine::State::Paused) return;
  if (!s.started) {
    s.pausedBeforeStart = true;
  } else if (s.channel >= 0) {
    Mix_Pause(s.channel);
  }
  // Also set while the file is still decoding, so getState reports Paused right away.
  s.state = AudioEngine::State::Paused;
}

void resumeSound(Sound& s) {
  if (s.state != AudioEngine::State::Paused) return;
  if (!s.started) {
    s.pausedBeforeStart = false;
    // Not Playing yet: the clip is still missing, and startSound sets that state once it arrives.
    s.state = AudioEngine::State::Initializing;
    return;
  }
  if (s.channel >= 0) Mix_Resume(s.channel);
  s.state = AudioEngine::State::Playing;
}

void freeClip(Clip& clip) {
  // Callers first make sure that no sound uses the clip any more.
  if (clip.chunk) Mix_FreeChunk(clip.chunk);
  clip.chunk = nullptr;
}

}  // namespace

bool AudioEngine::init(Output output) {
  Engine& e = engine();
  // Later calls change nothing, so play and preload can call this each time, and an earlier choice
  // of Output::Silent holds until end.
  if (e.initialised) return true;
  e.initialised = true;
  e.device = false;
  if (output == Output::Device && openMixer()) {
    e.device = true;
  } else {
    if (output == Output::Device) {
      FE_LOGW(kTag, "no sound device (%s); the game plays silently", SDL_GetError());
    }
    // Decoding still needs the mixer's format: open it on the silent driver, which plays
    // nothing. Sounds then run on the simulated clock.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openMixer()) FE_LOGW(kTag, "cannot decode sounds: %s", SDL_GetError());
  }
  // Mix_QuerySpec returns 0 when no audio is open, which here means that the silent driver failed
  // too.
  e.mixerOpen = e.device || Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
  if (e.mixerOpen) {
    // As many channels as channelSound and channelBusy have entries, so a channel number can index
    // both.
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(onChannelFinished);
  }
  return e.device;
}

void AudioEngine::end() {
  Engine& e = engine();
  if (!e.initialised) return;
  // Comes first, while the mixer is still open: the worker decodes into the mixer's format, and a
  // result left over would turn up after the next init.
  AudioDecoder::instance().drain();
  stopAll();
  uncacheAll();
  if (e.mixerOpen) {
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Lifts the override that the silent driver needed, so that a later init can look for a real
  // device again.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  {
    // Cleared once the mixer is closed, since the halts above have reported ends that would free
    // channels of the next run.
    ChannelEvents& events = channelEvents();
    std::lock_guard lock(events.mutex);
    events.channels.clear();
  }
  std::fill(std::begin(e.channelBusy), std::end(e.channelBusy), false);
  std::fill(std::begin(e.channelSound), std::end(e.channelSound), 0);
  // Preloads not yet answered are dropped without a call, including those uncacheAll has just
  // moved here.
  e.readyPreloads.clear();
  // nextId keeps counting, so an id from before cannot name a sound of the next run.
  e.initialised = e.mixerOpen = e.device = false;
  e.globalVolume = 1;
}

bool AudioEngine::hasDevice() {
  return engine().device;
}

namespace {

// Delivers what the worker decoded: starts the sounds waiting for it and answers preloads.
void takeDecodedClips(std::vector<std::pair<int, Sound>>& failed) {
  Engine& e = engine();
  for (AudioDecoder::Result& r : AudioDecoder::instance().takeResults()) {
    auto it = e.clips.find(r.path);
    if (it == e.clips.end()) {  // uncached while it was decoding
      if (r.chunk) Mix_FreeChunk(r.chunk);
      continue;
    }
    Clip& clip = it->second;
    if (clip.status != Clip::Status::Loading) {
      // An earlier decode of a clip that was uncached and asked for again: the clip already
      // holds the newer one's picture of the file.
      if (r.chunk) Mix_FreeChunk(r.chunk);
      continue;
    }
    clip.status = r.chunk ? Clip::Status::Ready : Clip::Status::Failed;
    clip.chunk = r.chunk;
    clip.seconds = r.seconds;
    for (auto& callback : clip.waiting)
      e.readyPreloads.emplace_back(std::move(callback), !!r.chunk);
    clip.waiting.clear();
    for (auto sit = e.sounds.begin(); sit != e.sounds.end();) {
      Sound& s = sit->second;
      // One decode serves all sounds waiting for this path; those paused meanwhile are started as
      // paused.
      if (s.started || s.path != r.path) {
        ++sit;
      } else if (r.chunk) {
        startSound(sit->first, s, clip);
        ++sit;
      } else {
        // Moved out before the erase destroys it. The list is update's own list of finished
        // sounds, so the callback comes in this same update.
        failed.emplace_back(sit->first, std::move(s));
        sit = e.sounds.erase(sit);
      }
    }
    // A failed clip is not kept, so the next play or preload of the file tries to decode it again.
    if (!r.chunk) e.clips.erase(it);
  }
}

}  // namespace

void AudioEngine::update(float dt) {
  Engine& e = engine();
  if (!e.initialised) return;
  std::vector<std::pair<int, Sound>> finished;
  takeDecodedClips(finished);

  std::vector<int> ended;
  {
    ChannelEvents& events = channelEvents();
    std::lock_guard lock(events.mutex);
    // Swapped out so that the mutex is free again before the mixer calls below; the mixer's
    // callback takes it too.
    ended.swap(events.channels);
  }
  for (int c : ended) {
    if (c < 0 || c >= kChannels) continue;
    // Both entries are reset before a looping sound is restarted below, so it can get this very
    // channel again. The id is 0 when the sound was stopped.
    int id = std::exchange(e.channelSound[c], 0);
    e.channelBusy[c] = false;
    Sound* s = findSound(id);
    if (!s) continue;
    s->channel = -1;
    auto clip = e.clips.find(s->path);
    if (s->loop && clip != e.clips.end() && clip->second.status == Clip::Status::Ready) {
      startSound(id, *s, clip->second);  // looping was switched on while it played
      continue;
    }
    finished.emplace_back(id, std::move(*s));
    e.sounds.erase(id);
  }

  for (auto it = e.sounds.begin(); it != e.sounds.end();) {
    Sound& s = it->second;
    if (s.state != State::Playing || !s.started) {
      ++it;
      continue;
    }
    s.position += dt;
    if (s.position < s.seconds) {
      ++it;
    } else if (s.loop) {
      // A 2.5 second loop at 2.6 goes on from 0.1. A length of 0 is kept away from fmod, which
      // would give NaN.
      s.position = s.seconds > 0 ? std::fmod(s.position, s.seconds) : 0;
      ++it;
    } else if (s.channel >= 0) {
      s.position = s.seconds;  // the device reports the end
      ++it;
    } else {
      // Without a channel no end event will come, so the clock ends the sound.
      finished.emplace_back(it->first, std::move(s));
      it = e.sounds.erase(it);
    }
  }

  // Callbacks last: they may play, stop or uncache anything.
  auto preloads = std::exchange(e.readyPreloads, {});
  // Walks a list already taken out of the engine, so a preload asked for by a callback goes into
  // the new one and is answered in a later update.
  for (auto& [callback, ok] : preloads) {
    if (callback) callback(ok);
  }
  for (auto& [id, sound] : finished) {
    if (sound.onFinish) sound.onFinish(id, sound.file);
  }
}

namespace {
AudioEngine::PlayObserver gPlayObserver;
}  // namespace

void AudioEngine::setPlayObserver(PlayObserver observer) {
  gPlayObserver = std::move(observer);
}

int AudioEngine::play(const std::string& file, bool loop, float volume, bool music) {
  init();
  if (gPlayObserver) gPlayObserver(file);
  Engine& e = engine();
  std::string path = FileUtils::instance().fullPathForFilename(file);
  if (path.empty() || !FileUtils::instance().isFileExist(path)) {
    FE_LOGW(kTag, "sound file not found: %s", file.c_str());
    return kInvalidId;
  }
  int id = e.nextId++;
  Sound& s = e.sounds[id];
  s.file = file;
  s.path = path;
  s.loop = loop;
  s.music = music;
  s.volume = clamp01(volume);
  // Has to come before startSound, which gives the channel this effective volume.
  setEffective(s, music);
  // Only a path not yet known makes a new clip, so several plays of a file before it is decoded
  // share one request.
  auto [it, fresh] = e.clips.try_emplace(path);
  if (music) it->second.music = true;
  if (fresh) {
    if (!e.mixerOpen) {
      // Nothing can decode: a silent sound that ends on the next update.
      it->second.status = Clip::Status::Ready;
    } else {
      AudioDecoder::instance().request(path);
    }
  }
  // If the clip is still loading, takeDecodedClips starts the sound in a later update; the id is
  // valid meanwhile.
  if (it->second.status == Clip::Status::Ready) startSound(id, s, it->second);
  return id;
}

void AudioEngine::stop(int id) {
  stopSound(id);
}

void AudioEngine::stopAll() {
  stopAllExcept(std::vector<int>{});
}

void AudioEngine::stopAllExcept(const std::vector<int>& keep) {
  // Collected first, because stopSound erases from the map that this loop walks.
  std::vector<int> ids;
  for (auto& [id, s] : engine().sounds) {
    if (!listed(keep, id)) ids.push_back(id);
  }
  for (int id : ids) stopSound(id);
}

void AudioEngine::pause(int id) {
  if (Sound* s = findSound(id)) pauseSound(*s);
}

void AudioEngine::resume(int id) {
  if (Sound* s = findSound(id)) resumeSound(*s);
}

void AudioEngine::pauseAll() {
  pauseAllExcept(std::vector<int>{});
}
void AudioEngine::resumeAll() {
  resumeAllExcept(std::vector<int>{});
}

void AudioEngine::pauseAllExcept(const std::vector<int>& keep) {
  for (auto& [id, s] : engine().sounds) {
    if (!listed(keep, id)) pauseSound(s);
  }
}

void AudioEngine::resumeAllExcept(const std::vector<int>& keep) {
  for (auto& [id, s] : engine().sounds) {
    if (!listed(keep, id)) resumeSound(s);
  }
}

void AudioEngine::setVolume(int id, float volume, bool music) {
  if (Sound* s = findSound(id)) {
    s->volume = clamp01(volume);
    setEffective(*s, music);
  }
}

float AudioEngine::getVolume(int id) {
  Sound* s = findSound(id);
  return s ? s->volume : 0.f;
}

void AudioEngine::setAllVolume(float volume, int exceptId) {
  Engine& e = engine();
  e.globalVolume = clamp01(volume);
  for (auto& [id, s] : e.sounds) {
    if (id == exceptId) continue;
    // No music flag is looked at here: a piece of music stays clear of the global volume only as
    // exceptId.
    s.effective = e.globalVolume * s.volume;
    applyVolume(s);
  }
}

void AudioEngine::setAllVolumeValue(float volume) {
  engine().globalVolume = clamp01(volume);
}

float AudioEngine::getAllVolume() {
  return engine().globalVolume;
}

void AudioEngine::setLoop(int id, bool loop) {
  Sound* s = findSound(id);
  if (!s || s->loop == loop) return;
  // Switching looping on leaves a channel that plays once as it is; update starts the sound again
  // when that channel ends.
  s->loop = loop;
  // A channel started looping plays on until told how much of this round is left.
  if (!loop && s->channel >= 0 && s->seconds > 0) {
    // A 3 second clip at position 7.2 is 1.2 into its round, so the channel is cut off after 1800
    // ms. At least 1 is passed because 0 would set no limit.
    double left = s->seconds - std::fmod(s->position, s->seconds);
    Mix_ExpireChannel(s->channel, std::max(1, static_cast<int>(left * 1000)));
  }
}

bool AudioEngine::isLoop(int id) {
  Sound* s = findSound(id);
  return s && s->loop;
}

AudioEngine::State AudioEngine::getState(int id) {
  Sound* s = findSound(id);
  return s ? s->state : State::Error;
}

float AudioEngine::getDuration(int id) {
  Sound* s = findSound(id);
  return s && s->started ? static_cast<float>(s->seconds) : kTimeUnknown;
}

float AudioEngine::getCurrentTime(int id) {
  Sound* s = findSound(id);
  return s ? static_cast<float>(s->position) : 0.f;
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
  if (Sound* s = findSound(id)) s->onFinish = std::move(callback);
}

void AudioEngine::preload(const std::string& file, PreloadCallback callback) {
  init();
  Engine& e = engine();
  std::string path = FileUtils::instance().fullPathForFilename(file);
  if (path.empty() || !e.mixerOpen) {
    if (path.empty()) FE_LOGW(kTag, "sound file not found: %s", file.c_str());
    e.readyPreloads.emplace_back(std::move(callback), false);
    return;
  }
  auto [it, fresh] = e.clips.try_emplace(path);
  // A file already being decoded, for a sound or another preload, is not requested twice; the
  // callback just joins those waiting.
  if (fresh) AudioDecoder::instance().request(path);
  if (it->second.status == Clip::Status::Loading) {
    it->second.waiting.push_back(std::move(callback));
  } else {
    e.readyPreloads.emplace_back(std::move(callback), it->second.status == Clip::Status::Ready);
  }
}

void AudioEngine::uncache(const std::string& file) {
  Engine& e = engine();
  std::string path = FileUtils::instance().fullPathForFilename(file);
  auto it = e.clips.find(path);
  if (it == e.clips.end()) return;
  std::vector<int> users;
  for (auto& [id, s] : e.sounds) {
    if (s.path == path) users.push_back(id);
  }
  // Stopped before the chunk is freed below, so that no channel still reads from it.
  for (int id : users) stopSound(id);
  // The decode itself is not called off; takeDecodedClips frees its result when it finds no clip
  // for the path.
  for (auto& callback : it->second.waiting)
    e.readyPreloads.emplace_back(std::move(callback), false);
  freeClip(it->second);
  e.clips.erase(it);
}

void AudioEngine::uncacheIdleMusic() {
  Engine& e = engine();
  for (auto it = e.clips.begin(); it != e.clips.end();) {
    bool idle = it->second.music && it->second.status != Clip::Status::Loading;
    for (auto& [id, s] : e.sounds) {
      // Paused sounds count as users too, since they need the chunk when they resume.
      if (s.path == it->first) idle = false;
    }
    if (idle) {
      freeClip(it->second);
      it = e.clips.erase(it);
    } else {
      ++it;
    }
  }
}

void AudioEngine::uncacheAll() {
  Engine& e = engine();
  // Halts the channels before their chunks are freed.
  stopAll();
  for (auto& [path, clip] : e.clips) {
    for (auto& callback : clip.waiting) e.readyPreloads.emplace_back(std::move(callback), false);
    freeClip(clip);
  }
  e.clips.clear();
}

int AudioEngine::soundCount() {
  return static_cast<int>(engine().sounds.size());
}

}  // namespace fe
