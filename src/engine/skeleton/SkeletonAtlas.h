#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fe {

class Ref;

// One picture of an atlas page: the page texture as an opaque engine object plus its pixel size.
struct SkeletonTexture {
  Ref* texture = nullptr;
  int width = 0;
  int height = 0;
};

// Loads and frees the page pictures of skeleton atlases. The texture class lives elsewhere in the
// engine, so atlases only see this interface. `load` may run on a preloader worker: it must not
// touch GL there (the preloader makes the textures on the engine thread first).
class SkeletonTextureLoader {
 public:
  virtual ~SkeletonTextureLoader() = default;
  // Loads the page picture at `path`. The returned texture carries one reference owned by the
  // atlas, given back through `unload`. A null texture means the page cannot be loaded.
  virtual SkeletonTexture load(const std::string& path) = 0;
  virtual void unload(Ref* texture) = 0;
};

// Textures the game paints at run time, registered under a key. An atlas page whose name is a
// registered key uses that texture instead of loading a file. The registry does not retain; the
// atlas page retains what it takes, so those atlases belong to the engine thread. Look-ups are
// guarded, as preloader workers consult the registry while the engine thread edits it.
class SkeletonTextureRegistry {
 public:
  static SkeletonTextureRegistry& instance();

  // Inserts or overwrites the texture under `key`.
  void add(const std::string& key, SkeletonTexture texture);
  // The texture under `key`, or one with a null texture.
  SkeletonTexture get(std::string_view key) const;
  void remove(std::string_view key);
  void clear();
  size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, SkeletonTexture>> entries_;
};

enum class AtlasFilter { Nearest, Linear, MipMap };
enum class AtlasWrap { ClampToEdge, Repeat };

struct AtlasPage {
  std::string name;
  std::string format = "RGBA8888";
  AtlasFilter minFilter = AtlasFilter::Linear;
  AtlasFilter magFilter = AtlasFilter::Linear;
  AtlasWrap uWrap = AtlasWrap::ClampToEdge;
  AtlasWrap vWrap = AtlasWrap::ClampToEdge;
  bool pma = false;
  // Pixel size: the texture's when one is loaded, else the page's size line.
  int width = 0;
  int height = 0;
  Ref* texture = nullptr;
  bool fromRegistry = false;
};

// A packed picture. Sizes are in pixels of the unrotated picture; `rotate` means it is stored
// turned 90 degrees clockwise. u, v run from the page's top-left corner. A negative original
// height mirrors the picture top to bottom wherever it is drawn.
struct AtlasRegion {
  std::string name;
  int page = 0;
  float x = 0, y = 0;
  float width = 0, height = 0;
  float originalWidth = 0, originalHeight = 0;
  float offsetX = 0, offsetY = 0;
  int index = -1;
  bool rotate = false;
  float u = 0, v = 0, u2 = 0, v2 = 0;
};

// A parsed atlas text with its pages loaded. It gives the pages back to the loader when it goes.
class SkeletonAtlas {
 public:
  // Parses atlas text from memory. Page pictures are looked up first in the registry, then through
  // `loader` (which may be null: pages then only have their size line). `dir` is prefixed to page
  // file names given to the loader. Returns null, with a logged reason, on malformed text.
  static std::shared_ptr<SkeletonAtlas> parse(std::string_view text, const std::string& dir,
                                              SkeletonTextureLoader* loader);
  // Reads an atlas file through the search paths; page files are named relative to its folder.
  // Safe on a worker, like the loader must be.
  static std::shared_ptr<SkeletonAtlas> load(const std::string& file,
                                             SkeletonTextureLoader* loader);
  ~SkeletonAtlas();
  SkeletonAtlas(const SkeletonAtlas&) = delete;
  SkeletonAtlas& operator=(const SkeletonAtlas&) = delete;

  const AtlasRegion* findRegion(std::string_view name) const;
  const std::vector<AtlasPage>& pages() const { return pages_; }
  const std::vector<AtlasRegion>& regions() const { return regions_; }

 private:
  SkeletonAtlas() = default;
  bool loadPages(const std::string& dir);
  void computeUVs();

  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
  SkeletonTextureLoader* loader_ = nullptr;
};

}  // namespace fe
