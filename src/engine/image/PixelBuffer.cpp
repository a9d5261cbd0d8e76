/*
 * Converts RGBA8 pixels in place between straight and premultiplied colour, leaving the alpha byte
 * as it is.
 */
#include "engine/image/PixelBuffer.h"

namespace fe {

void premultiplyAlpha(uint8_t* rgba, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i, rgba += 4) {
    unsigned a = rgba[3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) rgba[c] = static_cast<uint8_t>((rgba[c] * a + 127) / 255);
  }
}

void unpremultiplyAlpha(uint8_t* rgba, std::size_t pixels) {
  for (size_t i = 0; i < pixels; ++i, rgba += 4) {
    unsigned a = rgba[3];
    if (a == 255 || a == 0) continue;
    for (int c = 0; c < 3; ++c) {
      // At alpha 128, white premultiplies to 128 and comes back as (32640 + 64) / 128 = 255.
      unsigned v = (rgba[c] * 255u + a / 2) / a;
      rgba[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
  }
}

}  // namespace fe
