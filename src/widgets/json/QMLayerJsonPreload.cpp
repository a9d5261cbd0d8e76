#include "widgets/json/QMLayerJsonPreload.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "widgets/skeleton/QMSkeletonData.h"

namespace {

constexpr const char* kTag = "QMUtils";
constexpr const char* kCheckKey = "QMLayerJsonPreload::onCheckPreloadTimer";
constexpr const char* kAllLoadedKey = "QMLayerJsonPreload::onAsyncLoadImageAllCompleted";

fe::Director* gHookedDirector = nullptr;  // engine thread only

void post(const char* event, void* userData) {
  if (fe::Director* d = fe::Director::instanceIfAlive()) {
    d->getEventDispatcher()->dispatchCustomEvent(event, userData);
  }
}

}  // namespace

QMLayerJsonPreload* QMLayerJsonPreload::getInstance() {
  static QMLayerJsonPreload* instance = new QMLayerJsonPreload();
  return instance;
}

QMLayerJsonPreload::QMLayerJsonPreload() : parser_(QMSkeletonDataCache::parseOnWorker) {
  // The skeleton-data cache's asynchronous reads go through these workers.
  QMSkeletonDataCache::getInstance()->setAsyncLoader(
      [](const std::string& json, const std::string& atlas, std::function<void()> done) {
        getInstance()->asyncPreloadSpine(json, atlas, nullptr, [done](const std::string&, void*) {
          if (done) done();
        });
      });
  for (auto& w : workers_) {
    w = std::thread([this] { parseJsonThreadRun(); });
    w.detach();
  }
}

// --- Queuing (engine thread) ---

void QMLayerJsonPreload::asyncPreload(const std::string& file, void* userData, Callback callback) {
  asyncPreload(file, "", userData, std::move(callback), {});
}

void QMLayerJsonPreload::asyncPreloadSpine(const std::string& jsonFile,
                                           const std::string& atlasFile, void* userData,
                                           Callback callback) {
  asyncPreload(jsonFile, atlasFile, userData, std::move(callback), {});
}

void QMLayerJsonPreload::asyncPreloadImages(std::vector<std::string> images, void* userData,
                                            Callback callback) {
  post(kStartEvent, userData);
  auto* request = new PreloadInfo();
  request->images = std::move(images);
  request->userData = userData;
  request->callback = std::move(callback);
  asyncPreload(request);
}

void QMLayerJsonPreload::asyncPreload(const std::string& file, const std::string& atlas,
                                      void* userData, Callback callback,
                                      std::vector<std::string> nestedFrom) {
  post(kStartEvent, userData);
  auto* request = new PreloadInfo();
  request->file = file;
  request->atlas = atlas;
  request->userData = userData;
  request->callback = std::move(callback);
  request->nestedFrom = std::move(nestedFrom);
  asyncPreload(request);
}

void QMLayerJsonPreload::asyncPreload(PreloadInfo* request) {
  {
    std::lock_guard lock(requestMutex_);
    requests_.push_back(request);
  }
  requestReady_.notify_one();
  if (taskCount_++ == 0) scheduleCheck();
}

void QMLayerJsonPreload::scheduleCheck() {
  fe::Director* d = fe::Director::instance();
  if (gHookedDirector != d) {
    gHookedDirector = d;
    // Hooks run last added first: the texture cache, which the workers read, is hooked before.
    fe::TextureCache::instance();
    d->addShutdownHook([this] { forgetDirector(); });
  }
  if (checkScheduled_) return;
  checkScheduled_ = true;
  d->getScheduler()->schedule([this](float dt) { onCheckPreloadTimer(dt); }, this, 0,
                              fe::Scheduler::REPEAT_FOREVER, 0, false, kCheckKey);
}

// The director's schedules and texture loads end with it; what was under way is dropped, and a
// later request starts afresh.
void QMLayerJsonPreload::forgetDirector() {
  // The workers read the caches that go with the director: they finish what they hold first.
  {
    std::unique_lock lock(requestMutex_);
    if (!workersDone_.wait_for(lock, std::chrono::seconds(10),
                               [this] { return requests_.empty() && working_ == 0; })) {
      FE_LOGW(kTag, "%s", "the preloader's workers did not finish before the director's end");
    }
  }
  gHookedDirector = nullptr;
  checkScheduled_ = false;
  taskCount_ = 0;
  ++loadGeneration_;
  if (current_) {
    delete current_->request;
    delete current_;
    current_ = nullptr;
  }
  for (PreloadJsonResourceInfo* result : picturesInFlight_) {
    delete result->request;
    delete result;
  }
  picturesInFlight_.clear();
  busy_ = false;
}

// --- Workers ---

void QMLayerJsonPreload::parseJsonThreadRun() {
  for (;;) {
    PreloadInfo* request = nullptr;
    {
      std::unique_lock lock(requestMutex_);
      requestReady_.wait(lock, [this] { return !requests_.empty(); });
      request = requests_.front();
      requests_.pop_front();
      ++working_;
    }
    PreloadJsonResourceInfo* result = nullptr;
    if (request->result) {
      result = request->result;
      parseSkeletons(request);
      result->done = true;
      delete request;
    } else {
      result = new PreloadJsonResourceInfo();
      result->request = request;
      if (!request->images.empty()) {
        for (const std::string& image : request->images) QMLayerJsonScan::addImage(result, image);
      } else if (request->atlas.empty()) {
        parseJson(result);
      } else {
        parseSpineJson(result);
      }
    }
    {
      std::lock_guard lock(resultMutex_);
      results_.push_back(result);
    }
    {
      std::lock_guard lock(requestMutex_);
      --working_;
    }
    workersDone_.notify_all();
  }
}

bool QMLayerJsonPreload::workersIdle() {
  std::lock_guard lock(requestMutex_);
  return requests_.empty() && working_ == 0;
}

void QMLayerJsonPreload::parseJson(PreloadJsonResourceInfo* result) {
  const std::string& file = result->request->file;
  auto doc = QMJson::parseFile(file);
  if (!doc) return;  // nothing to load: the request completes all the same
  QMLayerJsonScan::scanDocument(*doc, file, result);
}

void QMLayerJsonPreload::parseSpineJson(PreloadJsonResourceInfo* result) {
  PreloadInfo* request = result->request;
  parseAtlasFile(request->atlas, result);
  result->skeletons[request->file] = request->atlas;
}

void QMLayerJsonPreload::parseAtlasFile(const std::string& atlas, PreloadJsonResourceInfo* result) {
  QMLayerJsonScan::scanAtlas(atlas, result);
}

// Off the engine thread textures are only looked up (under the texture cache's lock): a page
// that did not load fails its skeleton, which the scene then builds without cached data.
void QMLayerJsonPreload::parseSkeletons(PreloadInfo* pass) {
  PreloadJsonResourceInfo* result = pass->result;
  for (const auto& [json, atlas] : result->skeletons) {
    bool pagesLoaded = true;
    for (const std::string& page : result->atlasPages[atlas]) {
      if (!fe::TextureCache::instance().getTextureForKey(page)) {
        FE_LOGW(kTag, "%s: %s (page %s not loaded)", "preload skeleton failed", json.c_str(),
                page.c_str());
        pagesLoaded = false;
        break;
      }
    }
    if (!pagesLoaded || !pass->parser) continue;
    if (!pass->parser(json, atlas)) {
      FE_LOGW(kTag, "%s: %s", "preload skeleton failed", json.c_str());
    }
  }
}

// --- Engine thread ---

// Pictures asked for by name have no nested files and no skeleton pass: they load beside the
// request in hand instead of waiting for it.
void QMLayerJsonPreload::startPictureRequests() {
  std::vector<PreloadJsonResourceInfo*> pictures;
  {
    std::lock_guard lock(resultMutex_);
    for (auto it = results_.begin(); it != results_.end();) {
      if (!(*it)->done && !(*it)->request->images.empty()) {
        pictures.push_back(*it);
        it = results_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (PreloadJsonResourceInfo* result : pictures) {
    picturesInFlight_.push_back(result);
    const unsigned generation = loadGeneration_;
    // Completes at the start of an update of its own, never on top of an upload's frame.
    auto finish = [this, result, generation] {
      fe::Director::instance()->getScheduler()->performInEngineThread([this, result, generation] {
        if (generation == loadGeneration_) finishPictures(result);
      });
    };
    if (result->images.empty()) {
      finish();
      continue;
    }
    auto left = std::make_shared<size_t>(result->images.size());
    auto arrived = [left, finish] {
      if (--*left == 0) finish();
    };
    // Copied: a load of a cached file calls back only in a later update, but the set may go.
    std::vector<std::string> images(result->images.begin(), result->images.end());
    for (const std::string& image : images) {
      fe::TextureCache::instance().addImageAsync(
          image, [arrived](fe::Texture2D*) { arrived(); }, arrived);
    }
  }
}

void QMLayerJsonPreload::finishPictures(PreloadJsonResourceInfo* result) {
  auto it = std::find(picturesInFlight_.begin(), picturesInFlight_.end(), result);
  if (it == picturesInFlight_.end()) return;
  picturesInFlight_.erase(it);
  doCallback(result);
  if (--taskCount_ <= 0) {
    taskCount_ = 0;
    checkScheduled_ = false;
    if (fe::Director* d = fe::Director::instanceIfAlive())
      d->getScheduler()->unschedule(kCheckKey, this);
  }
}

void QMLayerJsonPreload::onCheckPreloadTimer(float) {
  startPictureRequests();
  if (busy_) return;
  PreloadJsonResourceInfo* result = nullptr;
  {
    std::lock_guard lock(resultMutex_);
    if (results_.empty()) return;
    result = results_.front();
    results_.pop_front();
  }
  if (!result->nestedFiles.empty()) {
    std::vector<std::string> chain = result->request->nestedFrom;
    chain.push_back(result->request->file);
    for (const std::string& nested : result->nestedFiles) {
      if (std::find(chain.begin(), chain.end(), nested) != chain.end()) {
        FE_LOGW(kTag, "%s: %s", "scene file nests itself, not preloaded again", nested.c_str());
      } else if (static_cast<int>(chain.size()) > kMaxNesting) {
        FE_LOGW(kTag, "%s: %s", "scene files nested too deep, not preloaded", nested.c_str());
      } else {
        asyncPreload(nested, "", nullptr, {}, chain);
      }
    }
    result->nestedFiles.clear();
  }
  if (result->done) {
    doCallback(result);
  } else {
    busy_ = true;
    current_ = result;
    loadedCount_ = 0;
    if (result->images.empty()) {
      onAsyncLoadImageCallback(nullptr);
    } else {
      // Copied: a load of a cached file may call back before the loop ends.
      std::vector<std::string> images(result->images.begin(), result->images.end());
      unsigned generation = loadGeneration_;
      for (const std::string& image : images) {
        fe::TextureCache::instance().addImageAsync(
            image,
            [this, generation](fe::Texture2D* t) {
              if (generation == loadGeneration_) onAsyncLoadImageCallback(t);
            },
            [this, generation] {
              if (generation == loadGeneration_) onAsyncLoadImageFailCallback();
            });
      }
    }
    // The request stays counted until its textures are in: the loading screen must not go on.
    return;
  }
  if (--taskCount_ <= 0) {
    taskCount_ = 0;
    checkScheduled_ = false;
    fe::Director::instance()->getScheduler()->unschedule(kCheckKey, this);
  }
}

void QMLayerJsonPreload::onAsyncLoadImageCallback(fe::Texture2D*) {
  if (!current_) return;
  ++loadedCount_;
  if (loadedCount_ >= current_->images.size()) {
    fe::Director::instance()->getScheduler()->schedule(
        [this](float dt) { onAsyncLoadImageAllCompleted(dt); }, this, 0, 0, 0, false,
        kAllLoadedKey);
  }
}

// A picture that does not load counts as loaded: the scene shows its placeholder.
void QMLayerJsonPreload::onAsyncLoadImageFailCallback() {
  onAsyncLoadImageCallback(nullptr);
}

void QMLayerJsonPreload::onAsyncLoadImageAllCompleted(float) {
  PreloadJsonResourceInfo* result = current_;
  current_ = nullptr;
  busy_ = false;
  if (!result) return;
  if (!result->skeletons.empty()) {
    // The workers only look the pages up; the cache itself is made here, on the engine thread.
    fe::TextureCache::instance();
    auto* pass = new PreloadInfo();
    pass->result = result;
    pass->parser = parser_;
    asyncPreload(pass);
  } else {
    doCallback(result);
  }
  if (--taskCount_ <= 0) {
    taskCount_ = 0;
    checkScheduled_ = false;
    fe::Director::instance()->getScheduler()->unschedule(kCheckKey, this);
  }
}

void QMLayerJsonPreload::doCallback(PreloadJsonResourceInfo* result) {
  PreloadInfo* request = result->request;
  if (request->callback) request->callback(request->file, request->userData);
  post(kCompleteEvent, request->userData);
  delete request;
  delete result;
}
