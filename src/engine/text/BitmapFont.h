#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {

class Texture2D;

// One character of a bitmap font: its rectangle on a page (texels, origin top-left) and its
// placement relative to the pen on the line's top edge, y down.
struct BitmapGlyph {
  Rect rect;
  float xOffset = 0, yOffset = 0;
  float xAdvance = 0;
  int page = 0;
};

// A bitmap font in the text .fnt format: "info", "common" (lineHeight, base), "page" (id, file),
// "char" (id x y width height xoffset yoffset xadvance page) and "kerning" (first second amount)
// lines, with PNG pages beside the file. Fonts are cached by full path; the cache is dropped with
// the director.
class BitmapFont {
 public:
  // The cached or newly read font; null, with the file named in the log, when the file or one
  // of its pages cannot be read or the text is not a font.
  static std::shared_ptr<BitmapFont> get(const std::string& file);
  // Reads a font from text; pages are looked up beside `file`.
  static std::shared_ptr<BitmapFont> parse(const std::string& text, const std::string& file);
  static void clearCache();

  float lineHeight() const { return lineHeight_; }
  float base() const { return base_; }
  const BitmapGlyph* glyph(char32_t c) const;
  float kerning(char32_t first, char32_t second) const;
  Texture2D* pageTexture(int page) const;
  int pageCount() const { return static_cast<int>(pages_.size()); }
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  float lineHeight_ = 0, base_ = 0;
  std::unordered_map<char32_t, BitmapGlyph> glyphs_;
  std::unordered_map<uint64_t, float> kerning_;
  std::vector<RefPtr<Texture2D>> pages_;
};

}  // namespace fe
