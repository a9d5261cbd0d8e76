#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fe {

// The picture formats the game reads and writes.
enum class ImageFormat { Unknown, Png, Jpeg };

// Decoded pixels: RGBA8, 4 bytes a pixel, rows top first, no padding. A plain value, so that
// worker threads can decode without touching reference counts.
struct PixelBuffer {
  std::vector<uint8_t> rgba;
  int width = 0;
  int height = 0;
  bool premultiplied = false;

  size_t pixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
};

// Colour times alpha, rounded: a straight pixel becomes a premultiplied one.
void premultiplyAlpha(uint8_t* rgba, size_t pixels);
// The inverse, rounded and clamped to 255; fully transparent pixels stay as they are. A white
// edge premultiplied and back is white again, so saved pictures keep bright outlines.
void unpremultiplyAlpha(uint8_t* rgba, size_t pixels);

}  // namespace fe
