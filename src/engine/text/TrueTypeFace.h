#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fe {

// One glyph's coverage, 8 bits a pixel, rows top first, trimmed to its inked pixels.
// (left, top) is where the bitmap's top-left pixel lies relative to the pen position on the
// line's top edge, x right, y down.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;
  std::vector<uint8_t> coverage;
};

// A TrueType face at one pixel size, optionally stroked with an outline of `outline` pixels.
// The only place that talks to the font library. Engine thread only.
class TrueTypeFace {
 public:
  // Opens the file (through the search paths) at `pixelSize`; null, with the file named in the
  // log, when it is missing, damaged or not a font.
  static std::unique_ptr<TrueTypeFace> open(const std::string& file, int pixelSize, int outline);
  ~TrueTypeFace();
  TrueTypeFace(const TrueTypeFace&) = delete;
  TrueTypeFace& operator=(const TrueTypeFace&) = delete;

  // Line metrics of the unstroked face, in pixels.
  int ascent() const { return ascent_; }
  int lineHeight() const { return lineHeight_; }
  int outline() const { return outline_; }

  bool hasGlyph(char32_t c) const;
  // How far the pen moves after the character (0 when the face lacks it).
  int advance(char32_t c) const;
  int kerning(char32_t previous, char32_t c) const;
  // The stroked or plain picture of the character; false when the face cannot draw it.
  bool render(char32_t c, GlyphBitmap& out) const;

 private:
  TrueTypeFace() = default;

  void* font_ = nullptr;  // the library's font handle
  // The file, which the library reads from while the face lives; faces of one file at other
  // sizes share it.
  std::shared_ptr<const std::vector<uint8_t>> data_;
  int ascent_ = 0, lineHeight_ = 0, outline_ = 0;
};

}  // namespace fe
