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
// engine, so atlases only see this interface. `load` and `unload` run on the engine thread only;
// a preloader worker only asks `find`, which retains nothing.
class SkeletonTextureLoader {
 public:
  virtual ~SkeletonTextureLoader() = default;
  // Loads the page picture at `path`. The returned texture carries one reference owned by the
  // atlas, given back through `unload`. A null texture means the page cannot be loaded.
  virtual SkeletonTexture load(const std::string& path) = 0;
  virtual void unload(Ref* texture) = 0;
  // Any thread: the page picture when it is loaded already, with no reference taken (the texture
  // is for identification only). Null when it is not loaded; the default finds nothing.
  virtual SkeletonTexture find(const std::string& path) {
    (void)path;
    return {};
  }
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
  // Where the picture comes from: the registry key or the loader's path.
  std::string source;
  // Retained by the atlas once taken; null before and for pages without a picture.
  Ref* texture = nullptr;
  bool fromRegistry = false;
};

// When an atlas takes its page pictures. Now: while parsing, on the engine thread. Later: a
// worker's parse only checks that every picture is ready (in the registry or found by the
// loader) and fails otherwise; the engine thread takes them with `takePages`.
enum class PageTextures { Now, Later };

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
                                              SkeletonTextureLoader* loader,
                                              PageTextures when = PageTextures::Now);
  // Reads an atlas file through the search paths; page files are named relative to its folder.
  // On a worker pass PageTextures::Later: then no reference count is touched there.
  static std::shared_ptr<SkeletonAtlas> load(const std::string& file, SkeletonTextureLoader* loader,
                                             PageTextures when = PageTextures::Now);
  // Engine thread: retains the pictures of pages read with PageTextures::Later (loading what has
  // gone from the caches since). Does nothing for pages already taken. False, with a log line,
  // when a picture cannot be had; that page then draws without texture.
  bool takePages();
  bool pagesTaken() const { return pagesTaken_; }
  ~SkeletonAtlas();
  SkeletonAtlas(const SkeletonAtlas&) = delete;
  SkeletonAtlas& operator=(const SkeletonAtlas&) = delete;

  const AtlasRegion* findRegion(std::string_view name) const;
  const std::vector<AtlasPage>& pages() const { return pages_; }
  const std::vector<AtlasRegion>& regions() const { return regions_; }

 private:
  SkeletonAtlas() = default;
  bool loadPages(const std::string& dir, PageTextures when);
  void computeUVs();

  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
  SkeletonTextureLoader* loader_ = nullptr;
  bool pagesTaken_ = false;
};

}  // namespace fe
