#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/text/TrueTypeFace.h"

namespace fe {

class Texture2D;

// Where a character's picture lies in an atlas and how to place it.
struct AtlasGlyph {
  int page = 0;
  Rect rect;  // texels of the page, origin top-left; empty for blank characters
  // The picture's top-left relative to the pen on the line's top edge, x right, y down.
  float left = 0, top = 0;
  float advance = 0;
  bool valid = false;  // false when the face has no such character
};

// The glyph pictures of one face at one size and outline, packed on demand into pages of white
// premultiplied texels (the vertex colour gives the colour). Pages are kept in memory and reach
// their texture when first drawn, so laying text out needs no GL.
class FontAtlas {
 public:
  // Pages are square, this many texels a side.
  static constexpr int kPageSize = 512;

  explicit FontAtlas(std::unique_ptr<TrueTypeFace> face);
  ~FontAtlas();

  const TrueTypeFace& face() const { return *face_; }
  // The character's entry, drawn into a page on first use.
  const AtlasGlyph& glyph(char32_t c);
  // The page's texture, with every glyph added so far; engine thread with GL.
  Texture2D* pageTexture(int page);
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    std::vector<uint8_t> rgba;
    RefPtr<Texture2D> texture;
    int dirtyTop = 0, dirtyBottom = 0;  // rows to upload, [top, bottom)
  };
  bool place(int width, int height, int& page, int& x, int& y);

  std::unique_ptr<TrueTypeFace> face_;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
  std::vector<Page> pages_;
  // Shelf packing on the last page.
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

// Atlases by font file, pixel size and outline width, shared by every label that uses them.
// Nothing else holds a face. Purging the director's cached data drops the atlases that no label
// uses; shutting it down drops them all.
class FontAtlasCache {
 public:
  // Null (logged once per font) when the font cannot be opened.
  static std::shared_ptr<FontAtlas> get(const std::string& file, int pixelSize, int outline);
  static void removeUnused();
  static void clear();
  static size_t size();
};

}  // namespace fe
