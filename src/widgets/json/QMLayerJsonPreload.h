#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "widgets/json/QMLayerJsonScan.h"

namespace fe {
class Texture2D;
}

// Parses one skeleton JSON and atlas pair into the skeleton-data cache, on a preloader worker.
// It runs only after every atlas page is in the texture cache, and must only look textures up.
using QMSkeletonDataParser = std::function<bool(const std::string& json, const std::string& atlas)>;

// One preload request: a scene file, or a skeleton file pair, or the skeleton pass of a result.
struct PreloadInfo {
  std::string file;
  // Empty for a scene file; the atlas of a skeleton request.
  std::string atlas;
  // The pictures of a request for plain pictures (its file and atlas are empty).
  std::vector<std::string> images;
  void* userData = nullptr;
  std::function<void(const std::string& file, void* userData)> callback;
  // Null for a first pass; the result whose skeletons a second pass parses.
  PreloadJsonResourceInfo* result = nullptr;
  // The scene files whose nesting led to this one, outermost first; a file that appears in its
  // own chain is not preloaded again.
  std::vector<std::string> nestedFrom;
  // The skeleton parser that a second pass uses, handed over with the request.
  QMSkeletonDataParser parser;
};

// The process-wide preloader. Scene files and skeletons queued here are read and scanned on two
// worker threads; their images load as textures on the engine thread through the texture
// cache's asynchronous loads; then their skeleton data is parsed on a worker, and the request
// completes on the engine thread: its callback, then "AsyncPreloadCompleteNotification".
//
// Every request posts "AsyncPreloadStartNotification" at once and, some frames later, exactly one
// complete event, also when files are missing or broken.
class QMLayerJsonPreload : public fe::Ref {
 public:
  static constexpr const char* kStartEvent = "AsyncPreloadStartNotification";
  static constexpr const char* kCompleteEvent = "AsyncPreloadCompleteNotification";
  // Nested scene files deeper than this are not preloaded.
  static constexpr int kMaxNesting = 8;

  using Callback = std::function<void(const std::string& file, void* userData)>;

  // Made on first use, never freed; its workers run for the life of the process.
  static QMLayerJsonPreload* getInstance();

  // Queues a scene file.
  void asyncPreload(const std::string& file, void* userData, Callback callback);
  // Queues one skeleton's JSON and atlas pair.
  void asyncPreloadSpine(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                         Callback callback);
  // Queues pictures that a scene's code loads by name while it is built or soon after, so that
  // they are decoded during the loading screen instead; missing files are skipped.
  void asyncPreloadImages(std::vector<std::string> images, void* userData, Callback callback);
  // Appends a request (first passes, nested files and second passes).
  void asyncPreload(PreloadInfo* request);
  // Requests whose result the engine thread has not yet taken; the loading screen waits while
  // it is above 0.
  int getTaskCount() const { return taskCount_; }
  // True when no worker holds or waits on a request: what they finished is queued for the
  // engine thread. Tools that step the game on their own clock wait for this.
  bool workersIdle();

  // What parses skeleton data on the workers: the skeleton-data cache unless replaced; with an
  // empty one, skeletons are only scanned and their page images loaded.
  void setSkeletonDataParser(QMSkeletonDataParser parser) { parser_ = std::move(parser); }

 private:
  QMLayerJsonPreload();
  void asyncPreload(const std::string& file, const std::string& atlas, void* userData,
                    Callback callback, std::vector<std::string> nestedFrom);

  // Worker side.
  void parseJsonThreadRun();
  void parseJson(PreloadJsonResourceInfo* result);
  void parseSpineJson(PreloadJsonResourceInfo* result);
  void parseAtlasFile(const std::string& atlas, PreloadJsonResourceInfo* result);
  void parseSkeletons(PreloadInfo* pass);

  // Engine side.
  void onCheckPreloadTimer(float dt);
  void onAsyncLoadImageCallback(fe::Texture2D* texture);
  void onAsyncLoadImageFailCallback();
  void onAsyncLoadImageAllCompleted(float dt);
  void doCallback(PreloadJsonResourceInfo* result);
  void startPictureRequests();
  void finishPictures(PreloadJsonResourceInfo* result);
  void scheduleCheck();
  void forgetDirector();

  std::mutex requestMutex_;
  std::condition_variable requestReady_;
  std::deque<PreloadInfo*> requests_;
  int working_ = 0;  // requests a worker has taken and not yet finished (under requestMutex_)
  std::condition_variable workersDone_;  // a worker finished a request
  std::mutex resultMutex_;
  std::deque<PreloadJsonResourceInfo*> results_;
  std::thread workers_[2];

  // Engine thread only.
  int taskCount_ = 0;
  bool busy_ = false;
  bool checkScheduled_ = false;
  PreloadJsonResourceInfo* current_ = nullptr;
  // Requests for pictures by name whose textures are on their way, beside current_.
  std::vector<PreloadJsonResourceInfo*> picturesInFlight_;
  size_t loadedCount_ = 0;
  unsigned loadGeneration_ = 0;
  QMSkeletonDataParser parser_;
};
