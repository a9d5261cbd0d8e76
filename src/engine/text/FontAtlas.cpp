/*
 * Packs glyph pictures into pages in memory, uploads them when they are drawn, and caches whole
 * atlases for sharing. glyph renders a character once, gets a spot from place, copies the coverage
 * there and widens the page's dirty rows; pageTexture later sends those rows to the texture.
 * Glyphs added after a page was fetched therefore reach its texture only when pageTexture is
 * called again.
 */
#include "engine/text/FontAtlas.h"

#include <algorithm>
#include <unordered_set>

#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace fe {

namespace {
constexpr int kPageSize = FontAtlas::kPageSize;
constexpr int kPadding = 1;  // transparent texels between glyphs, so linear filtering stays clean

struct CacheState {
  std::unordered_map<std::string, std::shared_ptr<FontAtlas>> atlases;
  // Fonts that failed, so that a label redrawn every frame logs its font once.
  std::unordered_set<std::string> failed;
  bool hooked = false;
};

CacheState& cache() {
  static CacheState state;
  return state;
}
}  // namespace

FontAtlas::FontAtlas(std::unique_ptr<TrueTypeFace> face) : face_(std::move(face)) {}
FontAtlas::~FontAtlas() = default;

// Fills shelves from left to right, each as high as its tallest glyph. On an empty atlas a 20x30
// glyph goes to (0,0) and a 10x40 one to (21,0); once the row is full, the next shelf starts at y
// = 41. Padding counts against the page, so 511 texels a side is the largest glyph.
bool FontAtlas::place(int width, int height, int& page, int& x, int& y) {
  int w = width + kPadding, h = height + kPadding;
  if (w > kPageSize || h > kPageSize) return false;
  if (pages_.empty() || shelfX_ + w > kPageSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // Only the last page takes glyphs; room left on older pages stays empty.
  if (pages_.empty() || shelfY_ + h > kPageSize) {
    pages_.push_back(Page{std::vector<uint8_t>(kPageSize * kPageSize * 4, 0), nullptr, 0, 0});
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  page = static_cast<int>(pages_.size()) - 1;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

// Entries are kept for missing characters too, so the face is asked once for each. References stay
// good while glyphs are added, because unordered_map does not move its elements.
const AtlasGlyph& FontAtlas::glyph(char32_t c) {
  auto found = glyphs_.find(c);
  if (found != glyphs_.end()) return found->second;
  AtlasGlyph g;
  GlyphBitmap bitmap;
  if (face_->hasGlyph(c) && face_->render(c, bitmap)) {
    g.valid = true;
    g.advance = static_cast<float>(face_->advance(c));
    g.left = static_cast<float>(bitmap.left);
    g.top = static_cast<float>(bitmap.top);
    int page, x, y;
    // A blank, or a glyph too large for a page, keeps its advance and an empty rect, so layout
    // moves the pen and draws nothing.
    if (bitmap.width > 0 && place(bitmap.width, bitmap.height, page, x, y)) {
      Page& p = pages_[page];
      for (int row = 0; row < bitmap.height; ++row) {
        uint8_t* out = &p.rgba[((y + row) * kPageSize + x) * 4];
        for (int col = 0; col < bitmap.width; ++col) {
          uint8_t a = bitmap.coverage[row * bitmap.width + col];
          out[col * 4 + 0] = out[col * 4 + 1] = out[col * 4 + 2] = out[col * 4 + 3] = a;
        }
      }
      // Equal bounds mean that no rows wait for upload. Rows 0 to 30 joined by a glyph on rows 31
      // to 50 become 0 to 50.
      if (p.dirtyTop == p.dirtyBottom) {
        p.dirtyTop = y;
        p.dirtyBottom = y + bitmap.height;
      } else {
        p.dirtyTop = std::min(p.dirtyTop, y);
        p.dirtyBottom = std::max(p.dirtyBottom, y + bitmap.height);
      }
      g.page = page;
      g.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(bitmap.width),
                    static_cast<float>(bitmap.height));
    }
  }
  return glyphs_.emplace(c, g).first->second;
}

Texture2D* FontAtlas::pageTexture(int index) {
  if (index < 0 || index >= pageCount()) return nullptr;
  Page& p = pages_[index];
  // Creating the texture sends the whole page, so the pending rows are cleared with it. Later
  // uploads send full-width rows: for 40 to 70, 30 rows starting at byte 40 * 512 * 4 = 81920.
  if (!p.texture) {
    p.texture = Texture2D::create(p.rgba.data(), kPageSize, kPageSize, true);
    p.dirtyTop = p.dirtyBottom = 0;
  } else if (p.dirtyTop < p.dirtyBottom) {
    p.texture->updateSubImage(&p.rgba[p.dirtyTop * kPageSize * 4], 0, p.dirtyTop, kPageSize,
                              p.dirtyBottom - p.dirtyTop);
    p.dirtyTop = p.dirtyBottom = 0;
  }
  return p.texture.get();
}

std::shared_ptr<FontAtlas> FontAtlasCache::get(const std::string& file, int pixelSize,
                                               int outline) {
  CacheState& state = cache();
  if (!state.hooked) {
    // The director is made anew in tests; each one drops the atlases with its GL textures.
    state.hooked = true;
    Director* d = Director::instance();
    d->addPurgeHook([] { removeUnused(); });
    d->addShutdownHook([] {
      clear();
      cache().hooked = false;
    });
  }
  std::string full = FileUtils::instance().fullPathForFilename(file);
  std::string key = (full.empty() ? file : full) + "|" + std::to_string(pixelSize) + "|" +
                    std::to_string(std::max(outline, 0));
  auto found = state.atlases.find(key);
  if (found != state.atlases.end()) return found->second;
  // A failed key is remembered until clear, so a font file that appears later is not tried before
  // then.
  if (state.failed.count(key)) return nullptr;
  auto face = TrueTypeFace::open(file, pixelSize, outline);
  if (!face) {
    state.failed.insert(key);
    return nullptr;
  }
  auto atlas = std::make_shared<FontAtlas>(std::move(face));
  state.atlases.emplace(key, atlas);
  return atlas;
}

void FontAtlasCache::removeUnused() {
  auto& atlases = cache().atlases;
  // A count of one is the cache's own pointer.
  std::erase_if(atlases, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void FontAtlasCache::clear() {
  cache().atlases.clear();
  cache().failed.clear();
}

size_t FontAtlasCache::size() {
  return cache().atlases.size();
}

}  // namespace fe
