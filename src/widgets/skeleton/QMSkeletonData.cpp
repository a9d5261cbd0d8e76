/*
 * Keeps one parsed skeleton per JSON file name and hands out plain pointers to it. A lookup that
 * misses is parsed outside the lock and then stored under it, so slow file reading does not hold
 * up other threads. The removal methods take entries out of the map while locked and release them
 * after unlocking. Engine-thread calls to getInstance also tie the cache to the running director,
 * whose shutdown empties it.
 */
#include "widgets/skeleton/QMSkeletonData.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonTextureCacheLoader.h"

namespace {
constexpr const char* kTag = "QMUtils";
}  // namespace

QMSkeletonDataCache* QMSkeletonDataCache::getInstance() {
  static QMSkeletonDataCache* cache = [] {
    // The page loader learns the engine thread from its first use, which is this one.
    fe::SkeletonTextureCacheLoader::instance();
    return new QMSkeletonDataCache();
  }();
  // Workers skip this, because followingDirector_ is not guarded by the mutex.
  if (cache->isEngineThread()) cache->followDirector();
  return cache;
}

void QMSkeletonDataCache::followDirector() {
  if (followingDirector_) return;
  fe::Director* director = fe::Director::instanceIfAlive();
  if (!director) return;
  followingDirector_ = true;
  director->addShutdownHook([this] {
    // Cleared so that the next engine-thread getInstance call can hook on to a later director.
    followingDirector_ = false;
    removeAllSkeletonData();
  });
}

QMSkeletonData* QMSkeletonDataCache::addSkeletonData(const std::string& jsonFile,
                                                     const std::string& atlasFile) {
  if (QMSkeletonData* cached = getSkeletonData(jsonFile)) return cached;

  // Parsing runs unlocked, so two threads may both read one file; the first stored wins.
  fe::PageTextures when = isEngineThread() ? fe::PageTextures::Now : fe::PageTextures::Later;
  auto atlas =
      fe::SkeletonAtlas::load(atlasFile, &fe::SkeletonTextureCacheLoader::instance(), when);
  if (!atlas) {
    FE_LOGD(kTag, "create spine atlas failed: %s, %s", jsonFile.c_str(), atlasFile.c_str());
    return nullptr;
  }
  auto data = fe::SkeletonJsonReader::readFile(jsonFile, atlas, 1.0f);
  if (!data) {
    FE_LOGD(kTag, "create spine data failed: %s, %s", jsonFile.c_str(), atlasFile.c_str());
    return nullptr;
  }

  std::lock_guard lock(mutex_);
  // The null placeholder means a QMSkeletonData is made only when the name was still free. The
  // lock was declared after the parsed data, so a losing copy is destroyed once the mutex is free
  // again.
  auto [it, inserted] = map_.try_emplace(jsonFile, nullptr);
  // A loser of the race drops its copy here; it took no page reference, so this is safe on a
  // worker.
  if (inserted) it->second = new QMSkeletonData(std::move(data));
  return it->second;
}

QMSkeletonData* QMSkeletonDataCache::getSkeletonData(const std::string& jsonFile) {
  std::lock_guard lock(mutex_);
  auto it = map_.find(jsonFile);
  return it == map_.end() ? nullptr : it->second;
}

void QMSkeletonDataCache::removeSkeletonData(const std::string& jsonFile) {
  QMSkeletonData* gone = nullptr;
  {
    std::lock_guard lock(mutex_);
    auto it = map_.find(jsonFile);
    if (it == map_.end()) return;
    gone = it->second;
    map_.erase(it);
  }
  gone->release();
}

void QMSkeletonDataCache::removeUnusedSkeletonData() {
  std::vector<QMSkeletonData*> gone;
  {
    std::lock_guard lock(mutex_);
    for (auto it = map_.begin(); it != map_.end();) {
      // A count of 1 is the cache's own reference, so data stored by a worker that no node uses
      // yet goes as well.
      if (it->second->getReferenceCount() == 1) {
        gone.push_back(it->second);
        it = map_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Released outside the lock: freeing the atlas gives its pages back to the texture cache.
  for (QMSkeletonData* data : gone) data->release();
}

void QMSkeletonDataCache::removeAllSkeletonData() {
  std::map<std::string, QMSkeletonData*> gone;
  {
    std::lock_guard lock(mutex_);
    gone.swap(map_);
  }
  // Data that a node still retains outlives this; the cache merely gives up its own reference.
  for (auto& [name, data] : gone) data->release();
}

size_t QMSkeletonDataCache::getSkeletonDataCount() {
  std::lock_guard lock(mutex_);
  return map_.size();
}

void QMSkeletonDataCache::addSkeletonDataAsync(const std::string& jsonFile,
                                               const std::string& atlasFile, void* userData,
                                               AsyncCallback callback) {
  // The strings are captured by value because an installed loader may run this after the call has
  // returned. The callback gets no result: without a loader it runs even when reading failed, so
  // it has to look the data up itself.
  auto done = [jsonFile, atlasFile, userData, callback = std::move(callback)] {
    if (callback) callback(jsonFile, atlasFile, userData);
  };
  if (asyncLoader_) {
    asyncLoader_(jsonFile, atlasFile, std::move(done));
    return;
  }
  addSkeletonData(jsonFile, atlasFile);
  done();
}

bool QMSkeletonDataCache::parseOnWorker(const std::string& jsonFile, const std::string& atlasFile) {
  return getInstance()->addSkeletonData(jsonFile, atlasFile) != nullptr;
}
