#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace fe {

class Image;
class Texture2D;

// Textures by key: the full path of their file, or a name given by code.
//
// Look-ups are thread-safe (workers find atlas pages that the engine thread loaded). Loading
// from a file, adding and removing belong to the engine thread, which is the only one that
// touches GL: an asynchronous load decodes on a worker and makes the texture in the director's
// update. The cache lives until the director shuts down; purging the director's cached data
// drops the textures that nothing else holds.
class TextureCache {
 public:
  using Loaded = std::function<void(Texture2D*)>;
  using Failed = std::function<void()>;

  // Made on the engine thread by the first use there; workers only look up.
  static TextureCache& instance();
  // Stops the worker and drops every texture (the director's shut-down does this).
  static void destroyInstance();

  // The texture of the file, decoded now unless cached; null (with a log line) when it cannot be
  // read. Obeys the image decoder's premultiplication switch.
  Texture2D* addImage(const std::string& path);
  // The image's pixels under `key` (replacing what the key held).
  Texture2D* addImage(Image* image, const std::string& key);
  // Loads the file on a worker. Exactly one of the callbacks runs, once, on the engine thread in
  // a later update, also when the texture is already cached. Without `failed`, a failure calls
  // `loaded` with null.
  void addImageAsync(const std::string& path, Loaded loaded, Failed failed = {});
  // Registers a texture made by code.
  void addTexture(const std::string& key, Texture2D* texture);

  // The texture under the key or under the full path of that file name; null when absent.
  Texture2D* getTextureForKey(const std::string& key) const;
  // The key under which the texture is cached, or "".
  std::string getKeyForTexture(const Texture2D* texture) const;

  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& key);
  // Drops the textures that only the cache holds.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t getTextureCount() const;
  // Each cached texture with its key, for measuring what the game holds.
  std::vector<std::pair<std::string, RefPtr<Texture2D>>> listTextures() const;

  // Pixels of finished loads that one update uploads at most, beyond the first row: larger
  // pictures and many small ones reach GL over several updates, so that no single frame takes
  // a whole scene's uploads.
  static constexpr size_t kUploadBytesPerUpdate = 4u << 20;

  // Uploads what finished decoding, within the budget, and runs the callbacks of the loads it
  // completed; the director calls it every update.
  void processLoadedImages();
  // Asynchronous loads that have not called back yet.
  size_t pendingLoads() const;
  // True when the decoding worker has nothing queued or in hand: what it finished waits for the
  // next update. Tools that step the game on their own clock wait for this.
  bool workerIdle() const;

 private:
  struct Worker;
  struct Upload;
  struct Request {
    Loaded loaded;
    Failed failed;
  };
  TextureCache();
  ~TextureCache();
  std::string keyForPath(const std::string& path) const;
  void callBack(const Request& r, Texture2D* texture);

  mutable std::mutex mutex_;
  std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
  // Engine thread only: callbacks waiting for their file, and those due at the next update.
  std::unordered_map<std::string, std::vector<Request>> waiting_;
  std::vector<std::pair<Request, RefPtr<Texture2D>>> due_;
  // Finished decodes in the order they came, the first maybe partly uploaded.
  std::deque<Upload> uploads_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace fe
