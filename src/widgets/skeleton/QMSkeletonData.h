#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonData.h"

// One parsed skeleton with its atlas, shared by every node made from the same file. It starts
// with the one reference that the cache holds; each node on it retains it.
class QMSkeletonData : public fe::Ref {
 public:
  explicit QMSkeletonData(std::shared_ptr<fe::SkeletonData> data) : data_(std::move(data)) {}

  const std::shared_ptr<fe::SkeletonData>& getSkeletonData() const { return data_; }
  fe::SkeletonAtlas* getAtlas() const { return data_->atlas.get(); }

 private:
  std::shared_ptr<fe::SkeletonData> data_;
};

// The process-wide skeleton data by JSON file name. The preloader's workers fill it while the
// engine thread reads it, so the map is only touched under the mutex. Reference counts change
// only on the engine thread: a worker creates and stores data but never retains or releases, and
// its atlas only records its page pictures, which the engine thread takes when the first node is
// built on the data.
class QMSkeletonDataCache {
 public:
  using AsyncCallback = std::function<void(const std::string& jsonFile,
                                           const std::string& atlasFile, void* userData)>;
  // Queues a file pair on the scene preloader and calls `done` on the engine thread once its
  // data is cached.
  using AsyncLoader = std::function<void(const std::string& jsonFile, const std::string& atlasFile,
                                         std::function<void()> done)>;

  // Made on first use, which must be on the engine thread; never freed.
  static QMSkeletonDataCache* getInstance();
  virtual ~QMSkeletonDataCache() = default;

  // The cached data for jsonFile, or it is read now (from any thread) and cached. Null, with a
  // log line, when either file cannot be read or a page picture is not loaded (on a worker only
  // pictures already in the texture cache count).
  QMSkeletonData* addSkeletonData(const std::string& jsonFile, const std::string& atlasFile);
  QMSkeletonData* getSkeletonData(const std::string& jsonFile);
  // Engine thread: releases and forgets that entry.
  void removeSkeletonData(const std::string& jsonFile);
  // Engine thread: releases and forgets every entry that only the cache holds.
  void removeUnusedSkeletonData();
  // Engine thread: releases and forgets every entry.
  void removeAllSkeletonData();
  size_t getSkeletonDataCount();

  // Engine thread: the pair is read on the preloader's workers, then `callback` gets the pair and
  // the user data. Without a loader installed the pair is read at once.
  void addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile,
                            void* userData, AsyncCallback callback);
  // The preloader installs how it queues skeleton pairs.
  void setAsyncLoader(AsyncLoader loader) { asyncLoader_ = std::move(loader); }
  // What the preloader's workers call to parse a pair into the cache: true when it is cached.
  static bool parseOnWorker(const std::string& jsonFile, const std::string& atlasFile);

  bool isEngineThread() const { return std::this_thread::get_id() == engineThread_; }

 private:
  QMSkeletonDataCache() : engineThread_(std::this_thread::get_id()) {}
  // Engine thread: empties the cache when the running director shuts down. The page pictures
  // belong to that director's textures and GL context; a later director would otherwise draw
  // whatever its own textures now hold under the same names.
  void followDirector();

  std::mutex mutex_;
  std::map<std::string, QMSkeletonData*> map_;
  std::thread::id engineThread_;
  AsyncLoader asyncLoader_;
  bool followingDirector_ = false;  // engine thread only
};
