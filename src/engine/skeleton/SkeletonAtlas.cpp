/*
 * Parses a text atlas into pages and regions, ties pages to textures and turns region rectangles
 * into texture coordinates. load reads the file and hands it to parse, which calls loadPages and
 * then computeUVs. A page's texture comes from the registry if its name is there, otherwise from
 * the loader. With PageTextures::Now it is taken at once; otherwise loadPages looks it up without
 * keeping it, and takePages must take it later. The destructor gives textures back the way they
 * were obtained. The registry locks a mutex around its entries; the atlas itself has no lock.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/files/FileUtils.h"

namespace fe {

namespace {

constexpr const char* kTag = "skeleton";
// 4 MiB, tested before parsing starts.
constexpr size_t kMaxAtlasText = 4 << 20;
constexpr size_t kMaxRegions = 65536;
constexpr int kMaxPageSide = 16384;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Stripping '\r' here makes files with Windows line ends parse the same.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Splits "a, b, c" into up to `max` trimmed fields; returns how many were found.
int splitValues(std::string_view s, std::string_view* out, int max) {
  // At least one field comes back, even for an empty string. Fields past max are dropped, so
  // "1,2,3" with a max of 2 gives 1 and 2.
  int n = 0;
  while (n < max) {
    size_t comma = s.find(',');
    out[n++] = trim(s.substr(0, comma));
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  return n;
}

bool toFloat(std::string_view s, float& out) {
  // strtof needs a terminated string, which a view does not promise. The end test refuses
  // leftovers such as "12px", though out is written even then.
  std::string copy(s);
  char* end = nullptr;
  out = std::strtof(copy.c_str(), &end);
  return !copy.empty() && end == copy.c_str() + copy.size();
}

bool readPair(std::string_view value, float& a, float& b) {
  std::string_view parts[2];
  return splitValues(value, parts, 2) == 2 && toFloat(parts[0], a) && toFloat(parts[1], b);
}

AtlasFilter toFilter(std::string_view s) {
  if (s == "Nearest") return AtlasFilter::Nearest;
  if (s.starts_with("MipMap")) return AtlasFilter::MipMap;
  return AtlasFilter::Linear;
}

}  // namespace

SkeletonTextureRegistry& SkeletonTextureRegistry::instance() {
  static SkeletonTextureRegistry registry;
  return registry;
}

void SkeletonTextureRegistry::add(const std::string& key, SkeletonTexture texture) {
  std::lock_guard lock(mutex_);
  // Keys stay unique: adding one again replaces its texture in place. No retain is called here;
  // the atlas does that when it takes the texture.
  for (auto& [name, value] : entries_) {
    if (name == key) {
      value = texture;
      return;
    }
  }
  entries_.emplace_back(key, texture);
}

// The result is copied under the lock, so callers never hold on to an entry that another thread
// may move. An unknown key gives a default value, which callers detect by its null texture.
SkeletonTexture SkeletonTextureRegistry::get(std::string_view key) const {
  std::lock_guard lock(mutex_);
  for (const auto& [name, value] : entries_) {
    if (name == key) return value;
  }
  return {};
}

void SkeletonTextureRegistry::remove(std::string_view key) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
}

void SkeletonTextureRegistry::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

size_t SkeletonTextureRegistry::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::parse(std::string_view text, const std::string& dir,
                                                    SkeletonTextureLoader* loader,
                                                    PageTextures when) {
  if (text.size() > kMaxAtlasText) {
    FE_LOGW(kTag, "atlas text too large (%zu bytes)", text.size());
    return nullptr;
  }
  std::shared_ptr<SkeletonAtlas> atlas(new SkeletonAtlas());
  atlas->loader_ = loader;
  // Both point at the last element of a growing vector, so each append must set them anew.
  AtlasPage* page = nullptr;
  AtlasRegion* region = nullptr;
  // Decides what a line without a colon names: after a blank line "a.png" is a page, and a
  // following "head" is a region.
  bool startOfPage = true;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t eol = text.find('\n');
    std::string_view line = trim(text.substr(0, eol));
    // The last line may lack a newline; npos + 1 would wrap to 0, remove nothing and loop forever.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++lineNumber;
    if (line.empty()) {
      startOfPage = true;
      region = nullptr;
      continue;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      if (startOfPage) {
        atlas->pages_.emplace_back();
        page = &atlas->pages_.back();
        page->name = line;
        startOfPage = false;
        region = nullptr;
      } else {
        if (atlas->regions_.size() >= kMaxRegions) {
          FE_LOGW(kTag, "atlas has too many regions");
          return nullptr;
        }
        atlas->regions_.emplace_back();
        region = &atlas->regions_.back();
        region->name = line;
        region->page = static_cast<int>(atlas->pages_.size()) - 1;
      }
      continue;
    }
    // Without this check an early attribute would clear startOfPage, and the next name would
    // become a region with page -1.
    if (!page) {
      FE_LOGW(kTag, "atlas line %d: attribute before any page", lineNumber);
      return nullptr;
    }
    startOfPage = false;
    std::string_view key = trim(line.substr(0, colon));
    std::string_view value = trim(line.substr(colon + 1));
    bool ok = true;
    if (!region) {
      if (key == "size") {
        float w = 0, h = 0;
        ok = readPair(value, w, h) && w >= 0 && h >= 0 && w <= kMaxPageSide && h <= kMaxPageSide;
        page->width = static_cast<int>(w);
        page->height = static_cast<int>(h);
      } else if (key == "format") {
        page->format = value;
      } else if (key == "filter") {
        std::string_view parts[2];
        int n = splitValues(value, parts, 2);
        page->minFilter = toFilter(parts[0]);
        // With a single value n is 1, so it serves for both filters.
        page->magFilter = toFilter(parts[n - 1]);
      } else if (key == "repeat") {
        page->uWrap = value == "x" || value == "xy" ? AtlasWrap::Repeat : AtlasWrap::ClampToEdge;
        page->vWrap = value == "y" || value == "xy" ? AtlasWrap::Repeat : AtlasWrap::ClampToEdge;
      } else if (key == "pma") {
        page->pma = value == "true";
      }
    } else {
      if (key == "rotate") {
        // Only a quarter turn or none is accepted, as computeUVs can do no more than swap the
        // sides.
        if (value == "true" || value == "90") {
          region->rotate = true;
        } else if (value == "false" || value == "0") {
          region->rotate = false;
        } else {
          FE_LOGW(kTag, "atlas line %d: unsupported rotation '%.*s'", lineNumber,
                  static_cast<int>(value.size()), value.data());
          return nullptr;
        }
      } else if (key == "xy") {
        ok = readPair(value, region->x, region->y);
      } else if (key == "size") {
        ok = readPair(value, region->width, region->height);
        // A region without an original size of its own uses the packed one. An "orig" line must
        // come after "size", or it is overwritten here.
        region->originalWidth = region->width;
        region->originalHeight = region->height;
      } else if (key == "orig") {
        ok = readPair(value, region->originalWidth, region->originalHeight);
      } else if (key == "offset") {
        ok = readPair(value, region->offsetX, region->offsetY);
      } else if (key == "bounds") {
        std::string_view parts[4];
        float v[4];
        ok = splitValues(value, parts, 4) == 4;
        // Stops at the first bad field, so the region changes only when all four parse.
        for (int i = 0; ok && i < 4; ++i) ok = toFloat(parts[i], v[i]);
        if (ok) {
          region->x = v[0], region->y = v[1], region->width = v[2], region->height = v[3];
          region->originalWidth = v[2], region->originalHeight = v[3];
        }
      } else if (key == "offsets") {
        std::string_view parts[4];
        float v[4];
        ok = splitValues(value, parts, 4) == 4;
        for (int i = 0; ok && i < 4; ++i) ok = toFloat(parts[i], v[i]);
        if (ok) {
          // "offsets: 2, 3, 40, 50" means offset (2, 3) in an original of 40 by 50. It must follow
          // "bounds", which resets the original size.
          region->offsetX = v[0], region->offsetY = v[1];
          region->originalWidth = v[2], region->originalHeight = v[3];
        }
      } else if (key == "index") {
        float index = 0;
        ok = toFloat(value, index);
        region->index = static_cast<int>(index);
      }
      if (ok && (region->width < 0 || region->height < 0 || region->width > kMaxPageSide ||
                 region->height > kMaxPageSide)) {
        ok = false;
      }
    }
    if (!ok) {
      FE_LOGW(kTag, "atlas line %d: bad value for '%.*s'", lineNumber, static_cast<int>(key.size()),
              key.data());
      return nullptr;
    }
  }
  if (atlas->pages_.empty()) {
    FE_LOGW(kTag, "atlas has no page");
    return nullptr;
  }
  // Must precede computeUVs, since a texture's real size replaces the one in the text. On failure
  // the destructor returns the pages already taken.
  if (!atlas->loadPages(dir, when)) return nullptr;
  atlas->computeUVs();
  return atlas;
}

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::load(const std::string& file,
                                                   SkeletonTextureLoader* loader,
                                                   PageTextures when) {
  std::vector<uint8_t> text;
  if (!FileUtils::instance().readFile(file, text)) return nullptr;
  size_t slash = file.rfind('/');
  std::string dir = slash == std::string::npos ? "" : file.substr(0, slash);
  auto atlas = parse({reinterpret_cast<const char*>(text.data()), text.size()}, dir, loader, when);
  if (!atlas) FE_LOGW(kTag, "atlas '%s' is malformed", file.c_str());
  return atlas;
}

bool SkeletonAtlas::loadPages(const std::string& dir, PageTextures when) {
  for (AtlasPage& page : pages_) {
    SkeletonTexture texture = SkeletonTextureRegistry::instance().get(page.name);
    page.fromRegistry = texture.texture != nullptr;
    // Registered textures go by the bare page name, while files are sought beside the atlas: dir
    // "hero" and page "a.png" give "hero/a.png". takePages repeats the lookup with this value.
    page.source = page.fromRegistry || dir.empty() ? page.name : dir + "/" + page.name;
    // With neither a registered texture nor a loader, the page stays without a texture and loading
    // still succeeds.
    if (!page.fromRegistry && loader_) {
      texture = when == PageTextures::Now ? loader_->load(page.source) : loader_->find(page.source);
      if (!texture.texture) {
        FE_LOGW(kTag, "atlas page '%s' cannot be loaded", page.name.c_str());
        return false;
      }
    }
    // Only the engine thread counts references; a later taking retains what is found then.
    if (when == PageTextures::Now) {
      // Textures from the loader are not retained here, because unload is their counterpart.
      if (page.fromRegistry) texture.texture->retain();
      page.texture = texture.texture;
    }
    if (texture.width > 0 && texture.height > 0) {
      page.width = texture.width;
      page.height = texture.height;
    }
  }
  pagesTaken_ = when == PageTextures::Now;
  return true;
}

bool SkeletonAtlas::takePages() {
  if (pagesTaken_) return true;
  // Set before the work, so the pages are gone through once; later calls return true without
  // looking again.
  pagesTaken_ = true;
  bool all = true;
  for (AtlasPage& page : pages_) {
    if (page.texture) continue;
    SkeletonTexture texture;
    if (page.fromRegistry) {
      // The entry may have been removed or replaced since loadPages, so it is looked up afresh.
      texture = SkeletonTextureRegistry::instance().get(page.source);
      if (texture.texture) texture.texture->retain();
    } else if (loader_) {
      texture = loader_->load(page.source);
    } else {
      continue;
    }
    if (!texture.texture) {
      FE_LOGW(kTag, "atlas page '%s' is gone", page.name.c_str());
      all = false;
      continue;
    }
    page.texture = texture.texture;
  }
  return all;
}

void SkeletonAtlas::computeUVs() {
  for (AtlasRegion& r : regions_) {
    const AtlasPage& page = pages_[r.page];
    // An unknown page size falls back to 1 to avoid dividing by zero.
    float w = page.width > 0 ? static_cast<float>(page.width) : 1.f;
    float h = page.height > 0 ? static_cast<float>(page.height) : 1.f;
    // A rotated region lies on its side in the page: 30 by 50 at x 100 on a page 200 wide covers
    // 50 across, so u is 0.5 and u2 is 0.75.
    float packedW = r.rotate ? r.height : r.width;
    float packedH = r.rotate ? r.width : r.height;
    r.u = r.x / w;
    r.v = r.y / h;
    r.u2 = (r.x + packedW) / w;
    r.v2 = (r.y + packedH) / h;
  }
}

// Matches retain with release and load with unload. loader_ is used here, so the loader must
// outlive the atlas.
SkeletonAtlas::~SkeletonAtlas() {
  for (AtlasPage& page : pages_) {
    if (!page.texture) continue;
    if (page.fromRegistry) {
      page.texture->release();
    } else if (loader_) {
      loader_->unload(page.texture);
    }
  }
}

const AtlasRegion* SkeletonAtlas::findRegion(std::string_view name) const {
  // A linear scan; when names repeat, the first in file order wins. The pointer is valid no longer
  // than the atlas.
  for (const AtlasRegion& r : regions_) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

}  // namespace fe
