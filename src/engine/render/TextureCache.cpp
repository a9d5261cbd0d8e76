/*
 * Loads pictures into textures, at once or in the background, and shares them by key. A background
 * request waits in `waiting_` while a thread decodes and measures its file; `processLoadedImages`
 * then moves the result to `uploads_`, sends its rows to GL within a byte budget, caches the full
 * texture and calls back. `mutex_` guards `textures_` alone, and the worker's own mutex guards its
 * queues and flags. The remaining containers have no lock and stay on the engine thread.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace fe {

namespace {
constexpr const char* kTag = "textures";
TextureCache* gCache = nullptr;
}  // namespace

// A few decoding threads sharing one queue of files and one of finished pictures: a scene's
// preload asks for many pictures at once, and decoding them is most of its wait.
struct TextureCache::Worker {
  struct Done {
    std::string key;
    PixelBuffer pixels;
    bool ok;
    Texture2D::Coverage coverage;
  };

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::string> jobs;
  std::deque<Done> done;
  bool stop = false;
  int decoding = 0;
  std::vector<std::thread> threads;

  Worker() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Leaves a core for the engine thread: 2 cores give one thread, 4 or more give three. An
    // unknown count is reported as 0 and gives one.
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { run(); });
  }
  ~Worker() {
    {
      // The lock ends before the joins, since each thread needs the mutex to see `stop`.
      std::lock_guard lock(mutex);
      stop = true;
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
  }

  void run() {
    for (;;) {
      std::string key;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stop || !jobs.empty(); });
        // Tested before the queue, so files still queued at shut-down are not decoded.
        if (stop) return;
        key = std::move(jobs.front());
        jobs.pop_front();
        // Counted under the lock that took the job, so `workerIdle` can't find an empty queue
        // while a file is between the two.
        ++decoding;
      }
      Done d{key, {}, false, {}};
      // Runs without the lock, so the threads decode side by side and the engine thread can still
      // queue files. An empty key fails here.
      d.ok = !key.empty() && Image::decodeFile(key, d.pixels);
      if (d.ok) d.coverage = Texture2D::measure(d.pixels);
      std::lock_guard lock(mutex);
      done.push_back(std::move(d));
      --decoding;
    }
  }
};

// A finished decode on its way to GL: `rows` of its pixels are uploaded into `texture`.
struct TextureCache::Upload {
  Worker::Done decoded;
  RefPtr<Texture2D> texture;
  // Rows uploaded so far, which is also the index of the next row to send.
  int rows = 0;
};

TextureCache& TextureCache::instance() {
  if (!gCache) {
    gCache = new TextureCache();
    Director* d = Director::instance();
    // The hooks look up `gCache` when they run instead of capturing the cache, so they do nothing
    // once it is destroyed.
    d->addPerUpdateHook([](float) {
      if (gCache) gCache->processLoadedImages();
    });
    d->addPurgeHook([] {
      if (gCache) gCache->removeUnusedTextures();
    });
    d->addShutdownHook([] { destroyInstance(); });
  }
  return *gCache;
}

void TextureCache::destroyInstance() {
  delete gCache;
  gCache = nullptr;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() {
  // Joins the decoding threads before any member goes. Requests still waiting are dropped without
  // a callback.
  worker_.reset();
}

std::string TextureCache::keyForPath(const std::string& path) const {
  std::string full = FileUtils::instance().fullPathForFilename(path);
  // A path that can't be resolved serves as its own key, so a texture registered by code under
  // that name is still found.
  return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  if (path.empty()) return nullptr;
  std::string key = keyForPath(path);
  if (Texture2D* t = getTextureForKey(key)) return t;
  RefPtr<Image> image = new Image();
  image->release();  // the RefPtr holds the only reference
  if (!image->initWithImageFile(key)) {
    FE_LOGW(kTag, "%s: no texture", path.c_str());
    return nullptr;
  }
  Texture2D* texture = Texture2D::createWithImage(image);
  if (!texture) return nullptr;
  std::lock_guard lock(mutex_);
  textures_[key] = texture;
  return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  Texture2D* texture = Texture2D::createWithImage(image);
  if (texture) addTexture(key, texture);
  return texture;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
  if (!texture || key.empty()) return;
  std::lock_guard lock(mutex_);
  textures_[key] = texture;
}

void TextureCache::addImageAsync(const std::string& path, Loaded loaded, Failed failed) {
  Request request{std::move(loaded), std::move(failed)};
  std::string key = path.empty() ? std::string() : keyForPath(path);
  if (Texture2D* t = key.empty() ? nullptr : getTextureForKey(key)) {
    // The entry holds a reference, so the texture outlives a removal from the cache before its
    // callback.
    due_.emplace_back(std::move(request), t);
    return;
  }
  // Three requests for one file before it finishes share one decode and get three callbacks. An
  // empty path waits under the empty key, so its failure also arrives in an update.
  auto& list = waiting_[key];
  list.push_back(std::move(request));
  if (list.size() > 1) return;  // the file is already on its way
  if (!worker_) worker_ = std::make_unique<Worker>();
  {
    std::lock_guard lock(worker_->mutex);
    worker_->jobs.push_back(key);
  }
  worker_->wake.notify_one();
}

void TextureCache::processLoadedImages() {
  if (worker_) {
    std::lock_guard lock(worker_->mutex);
    for (auto& d : worker_->done) uploads_.push_back(Upload{std::move(d), {}, 0});
    worker_->done.clear();
  }
  // Callbacks may ask for more; they run at the next update, never inside this loop.
  auto due = std::move(due_);
  due_.clear();
  size_t budget = kUploadBytesPerUpdate;
  bool uploaded = false;
  while (!uploads_.empty()) {
    Upload& u = uploads_.front();
    const std::string key = u.decoded.key;
    auto it = waiting_.find(key);
    if (it == waiting_.end()) {
      uploads_.pop_front();
      continue;
    }
    // If so, the cached texture answers the requests and a partly filled one is dropped with its
    // upload.
    RefPtr<Texture2D> texture = getTextureForKey(key);  // a synchronous load may have won
    if (!texture && u.decoded.ok) {
      const PixelBuffer& pixels = u.decoded.pixels;
      const size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
      // The first upload of an update skips this test, so a row larger than the whole budget still
      // gets through.
      if (uploaded && budget < rowBytes) break;
      if (!u.texture) u.texture = Texture2D::createForRows(pixels, u.decoded.coverage);
      if (u.texture) {
        // At 4 MiB per update, a picture 2048 pixels wide has rows of 8192 bytes and sends 512 of
        // them, so 2048 rows take four updates. At least one row goes each time.
        const int rows =
            static_cast<int>(std::clamp<size_t>(budget / std::max<size_t>(rowBytes, 1), 1,
                                                static_cast<size_t>(pixels.height - u.rows)));
        u.texture->uploadRows(pixels, u.rows, rows);
        u.rows += rows;
        // The budget is unsigned: without the `min`, a forced row larger than what is left would
        // wrap it to a huge value.
        budget -= std::min(budget, static_cast<size_t>(rows) * rowBytes);
        uploaded = true;
        if (u.rows < pixels.height) break;  // the rest in the next update
        texture = u.texture;
        // Cached only when full, so no look-up returns a texture with undefined rows.
        addTexture(key, texture);
      }
    }
    if (!texture) FE_LOGW(kTag, "%s: no texture", key.c_str());
    std::vector<Request> requests = std::move(it->second);
    waiting_.erase(it);
    uploads_.pop_front();
    for (auto& r : requests) due.emplace_back(std::move(r), texture);
  }
  // `due` holds references, so a callback that empties the cache does not free the textures of
  // those after it.
  for (auto& [request, texture] : due) callBack(request, texture.get());
}

void TextureCache::callBack(const Request& r, Texture2D* texture) {
  if (texture) {
    if (r.loaded) r.loaded(texture);
  } else if (r.failed) {
    r.failed();
  } else if (r.loaded) {
    r.loaded(nullptr);
  }
}

bool TextureCache::workerIdle() const {
  if (!worker_) return true;
  std::lock_guard lock(worker_->mutex);
  return worker_->jobs.empty() && worker_->decoding == 0;
}

size_t TextureCache::pendingLoads() const {
  size_t n = due_.size();
  // Requests of a picture being uploaded are still in `waiting_`, so `uploads_` is not counted
  // separately.
  for (auto& [key, list] : waiting_) n += list.size();
  return n;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  {
    std::lock_guard lock(mutex_);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.get();
  }
  if (key.empty()) return nullptr;
  // Resolved with the lock released; the second look-up takes it again.
  std::string full = FileUtils::instance().fullPathForFilename(key);
  if (full.empty() || full == key) return nullptr;
  std::lock_guard lock(mutex_);
  auto it = textures_.find(full);
  return it == textures_.end() ? nullptr : it->second.get();
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
  std::lock_guard lock(mutex_);
  for (auto& [key, t] : textures_) {
    if (t.get() == texture) return key;
  }
  return {};
}

void TextureCache::removeTexture(Texture2D* texture) {
  std::lock_guard lock(mutex_);
  // Goes through the whole map, as one texture may be cached under several keys.
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.get() == texture)
      it = textures_.erase(it);
    else
      ++it;
  }
}

void TextureCache::removeTextureForKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  if (textures_.erase(key) == 0) {
    std::string full = FileUtils::instance().fullPathForFilename(key);
    if (!full.empty()) textures_.erase(full);
  }
}

void TextureCache::removeUnusedTextures() {
  std::lock_guard lock(mutex_);
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the cache's own reference. A texture under two keys, or one waiting in
    // `due_`, counts more and stays.
    if (it->second->getReferenceCount() == 1)
      it = textures_.erase(it);
    else
      ++it;
  }
}

void TextureCache::removeAllTextures() {
  std::lock_guard lock(mutex_);
  textures_.clear();
}

size_t TextureCache::getTextureCount() const {
  std::lock_guard lock(mutex_);
  return textures_.size();
}

std::vector<std::pair<std::string, RefPtr<Texture2D>>> TextureCache::listTextures() const {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::string, RefPtr<Texture2D>>> list;
  // The copies hold references, so the list stays usable after the lock, and
  // `removeUnusedTextures` keeps these textures while it lives.
  for (auto& [key, t] : textures_) list.emplace_back(key, t);
  return list;
}

}  // namespace fe
