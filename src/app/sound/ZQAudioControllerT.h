#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/config/ConfigDataTemplate.h"
#include "app/core/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "widgets/utils/QMUtilsAudio.h"
#include "widgets/utils/QMUtilsRandom.h"

// Sounds by key of a sound table. A key's row names its files (joined by ":"), how one is chosen
// ("Order", "NoRepetitionRandom" or at random), a start delay and a timed stop, loop, volume and
// the keys whose sounding refuses it. One play record per key lets other code ask whether a key
// sounds and pause, resume or stop it. Effects go through the widget layer's audio functions,
// which know a file by its effect key (the file name without folder and extension).
//
// A new play of a key does not stop its earlier sound: the record's id then names the newest.
// Engine thread only.
template <class Row>
class ZQAudioControllerT : public fe::Ref {
 public:
  // Record states.
  static constexpr int kStateStartNow = 0;
  static constexpr int kStateWaiting = 1;  // for its delay
  static constexpr int kStateTimed = 2;    // sounding until its duration runs out
  static constexpr int kStateDone = 3;

  // One key's play record.
  struct ConParam {
    int id = -1;  // the audio engine's id of the key's last effect
    float duration = 0;
    float delay = 0;
    std::string file = "none";  // effect key of the chosen file
    bool paused = false;
    bool loop = true;
    int state = kStateStartNow;
    float volume = 1.0f;
  };

  ZQAudioControllerT() = default;
  ~ZQAudioControllerT() override {
    if (m_scheduled) {
      if (fe::Director* director = fe::Director::instanceIfAlive()) {
        director->getScheduler()->unschedule(kTickKey, this);
      }
    }
    m_params.clear();
    m_fileCounts.clear();
    m_positions.clear();
  }

  // The effect id, or -1 when refused: a key the table lacks (with no row given), or a key of the
  // row's exclusive list still sounding. A delayed play answers the id the record held before.
  int play(const std::string& key, float duration, float delay, bool loop, const Row* row,
           float volume);
  // With the row's duration, delay, loop and volume; -1 for a key the table lacks.
  int play(const std::string& key) {
    const Row* row = ConfigDataTemplate<Row>::Tem(key);
    if (!row) return -1;
    return play(key, row->duration, row->delay, row->loop, row, row->volume);
  }
  bool isPlaying(const std::string& key) const;
  // Marks the key done and stops its effect; keys never played are ignored.
  void stop(const std::string& key);
  // Makes the key's record and registers its files with the audio layer, once per key.
  void preloadOne(const std::string& key);
  // The file path chosen for the next play of the key; "" when there is no row.
  std::string getSoundFilePath(const std::string& key, const Row* row);
  // Appends the pieces of `text` between the separators, empty ones included.
  static void split(const std::string& text, char separator, std::vector<std::string>& list);
  // The key's record, made with the defaults when there is none.
  ConParam& getFreeConParam(const std::string& key) { return m_params[key]; }
  // Drops every record but the listed keys', every registered effect but their files, and every
  // use count and play position.
  void clearAllExcept(const std::vector<std::string>& keys);
  // The same for the keys up to the first null; a null first key keeps nothing.
  template <class... More>
  void clearAllExcept(const char* first, More... more) {
    std::vector<std::string> keys;
    for (const char* key : {first, static_cast<const char*>(more)...}) {
      if (!key) break;
      keys.emplace_back(key);
    }
    clearAllExcept(keys);
  }
  // Plays a key's file as the music; -1 for the row's volume. Nothing for an unknown key.
  void playBackgroundMusic(const std::string& key, float volume);
  // Counts delays and timed plays down; the scheduler calls it every 0.1 s.
  void tick(float dt);

  // The play records by key, for pausing, resuming and the scene change's stop of everything.
  std::map<std::string, ConParam>& getConParams() { return m_params; }
  const std::map<std::string, ConParam>& getConParams() const { return m_params; }
  // How many keys listed a registered file.
  const std::map<std::string, int>& getFileCounts() const { return m_fileCounts; }

  static bool soundKeyExists(const std::string& key) {
    return ConfigDataTemplate<Row>::exists(key);
  }

 private:
  static constexpr const char* kTickKey = "ZQAudioControllerT::tick";
  static constexpr float kTickInterval = 0.1f;

  void ensureTick();
  void preload(const std::string& key, const Row& row);
  bool isExcludedBy(const Row& row) const;

  std::map<std::string, ConParam> m_params;
  std::map<std::string, int> m_fileCounts;
  std::map<std::string, int> m_positions;
  bool m_scheduled = false;
};

template <class Row>
void ZQAudioControllerT<Row>::ensureTick() {
  fe::Scheduler* scheduler = fe::Director::instance()->getScheduler();
  if (!m_scheduled) QMUtils::randomize();
  // A restarted director starts with no timers: register again there.
  if (m_scheduled && scheduler->isScheduled(kTickKey, this)) return;
  scheduler->schedule([this](float dt) { tick(dt); }, this, kTickInterval,
                      fe::Scheduler::REPEAT_FOREVER, 0, false, kTickKey);
  m_scheduled = true;
}

template <class Row>
bool ZQAudioControllerT<Row>::isExcludedBy(const Row& row) const {
  if (row.exclusive.empty()) return false;
  std::vector<std::string> keys;
  split(row.exclusive, ',', keys);
  for (const std::string& key : keys) {
    auto it = m_params.find(key);
    if (it == m_params.end()) continue;
    if (it->second.state == kStateTimed || QMUtils::isEffectPlayingOrPaused(it->second.id)) {
      return true;
    }
  }
  return false;
}

template <class Row>
int ZQAudioControllerT<Row>::play(const std::string& key, float duration, float delay, bool loop,
                                  const Row* row, float volume) {
  ensureTick();
  if (!row) {
    if (!soundKeyExists(key)) return -1;
    row = ConfigDataTemplate<Row>::Tem(key);
  }
  if (isExcludedBy(*row)) return -1;
  preload(key, *row);
  std::string path = getSoundFilePath(key, row);
  ConParam& param = getFreeConParam(key);
  param.state = delay > 0 ? kStateWaiting : duration > 0 ? kStateTimed : kStateStartNow;
  param.file = QMUtils::getEffectKeyByFileName(path);
  param.paused = false;
  param.duration = duration;
  param.loop = loop;
  param.delay = delay;
  param.volume = volume;
  if (param.state == kStateStartNow || param.state == kStateTimed) {
    param.id = QMUtils::playEffect(param.file.c_str(), loop, volume);
    if (param.state == kStateStartNow) param.state = kStateDone;
  }
  return param.id;
}

template <class Row>
bool ZQAudioControllerT<Row>::isPlaying(const std::string& key) const {
  auto it = m_params.find(key);
  if (it == m_params.end()) return false;
  const ConParam& param = it->second;
  if (param.state == kStateTimed) return !param.paused;
  return QMUtils::isEffectPlaying(param.id);
}

template <class Row>
void ZQAudioControllerT<Row>::stop(const std::string& key) {
  auto it = m_params.find(key);
  if (it == m_params.end()) return;
  it->second.paused = false;
  it->second.state = kStateDone;
  QMUtils::stopEffect(it->second.id);
}

template <class Row>
void ZQAudioControllerT<Row>::preloadOne(const std::string& key) {
  const Row* row = ConfigDataTemplate<Row>::Tem(key);
  if (!row) {
    FE_LOGW("sound", "preloadOne: no sound row for \"%s\"", key.c_str());
    return;
  }
  preload(key, *row);
}

template <class Row>
void ZQAudioControllerT<Row>::preload(const std::string& key, const Row& row) {
  if (m_params.count(key)) return;
  getFreeConParam(key);
  std::vector<std::string> files;
  split(row.files, ':', files);
  for (const std::string& file : files) {
    auto [it, added] = m_fileCounts.try_emplace(file, 0);
    if (added) QMUtils::addEffect(file.c_str());
    ++it->second;
  }
}

template <class Row>
std::string ZQAudioControllerT<Row>::getSoundFilePath(const std::string& key, const Row* row) {
  if (!row) row = ConfigDataTemplate<Row>::Tem(key);
  if (!row) return "";
  std::vector<std::string> files;
  split(row->files, ':', files);
  const int count = static_cast<int>(files.size());
  int index = AppRandom::randomInt(count);
  auto position = m_positions.find(key);
  if (row->mode == "Order") {
    if (position == m_positions.end()) {
      index = m_positions[key] = 0;
    } else {
      if (++position->second >= count) position->second = 0;
      index = position->second;
    }
  } else if (row->mode == "NoRepetitionRandom") {
    if (position == m_positions.end()) {
      m_positions[key] = index;
    } else if (count >= 2) {
      std::vector<int> others;
      for (int i = 0; i < count; ++i) {
        if (i != position->second) others.push_back(i);
      }
      index = others[AppRandom::randomInt(static_cast<int>(others.size()))];
      position->second = index;
    }
  }
  return files[index];
}

template <class Row>
void ZQAudioControllerT<Row>::split(const std::string& text, char separator,
                                    std::vector<std::string>& list) {
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) {
      list.push_back(text.substr(start));
      return;
    }
    list.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

template <class Row>
void ZQAudioControllerT<Row>::clearAllExcept(const std::vector<std::string>& keys) {
  std::vector<std::string> files;
  for (const std::string& key : keys) {
    if (const Row* row = ConfigDataTemplate<Row>::Tem(key)) split(row->files, ':', files);
  }
  for (auto it = m_params.begin(); it != m_params.end();) {
    bool listed = false;
    for (const std::string& key : keys) listed = listed || key == it->first;
    it = listed ? std::next(it) : m_params.erase(it);
  }
  QMUtils::clearAllEffectExcept(files);
  m_fileCounts.clear();
  m_positions.clear();
}

template <class Row>
void ZQAudioControllerT<Row>::playBackgroundMusic(const std::string& key, float volume) {
  const Row* row = ConfigDataTemplate<Row>::Tem(key);
  if (!row) return;
  if (volume == -1) volume = row->volume;
  std::string path = getSoundFilePath(key, row);
  QMUtils::playBackgroundMusic(path.c_str(), volume);
}

template <class Row>
void ZQAudioControllerT<Row>::tick(float dt) {
  for (auto& [key, param] : m_params) {
    if (param.paused || param.state == kStateDone) continue;
    if (param.state == kStateWaiting) {
      param.delay -= dt;
      if (param.delay <= 0) {
        param.id = QMUtils::playEffect(param.file.c_str(), param.loop, param.volume);
        param.state = param.duration > 0 ? kStateTimed : kStateDone;
      }
    } else if (param.state == kStateTimed) {
      param.duration -= dt;
      if (param.duration < 0) {
        QMUtils::stopEffect(param.id);
        param.state = kStateDone;
      }
    }
  }
}
