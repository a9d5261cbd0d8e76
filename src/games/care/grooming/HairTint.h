#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fe {
class Texture2D;
}  // namespace fe

// The hair colours of the grooming game and the dog show: a per-pixel tint in HSL space that
// keeps each pixel's lightness (scaled by the row's factor) and replaces its hue and saturation,
// so a hair picture keeps its shading in any colour.
namespace HairTint {

// Index of no tint: the picture as drawn.
constexpr int kNone = -1;
constexpr int kRowCount = 13;

struct Row {
  float hue;          // degrees
  float saturation;   // 0..1
  float lightFactor;  // multiplies the pixel's lightness
};

struct Rgb {
  float r, g, b;  // 0..1
};

// Row `index` (0..12) of the colour table; null outside it.
const Row* row(int index);

// Hue in degrees, saturation and lightness 0..1.
Rgb HSLtoRGB(float hue, float saturation, float lightness);

// Tints straight (not premultiplied) RGBA8 pixels in place with row `index`; pixels whose alpha
// is 0 and every pixel for kNone (or an unknown row) stay as they are.
void tintPixels(uint8_t* rgba, size_t pixelCount, int index);

// The picture of hair style `style`: game/skeleton/dog/colthes/hair/clothesNN_hair.png.
std::string hairFile(int style);

// A new autoreleased texture, smoothly filtered, of the picture `file` tinted with row `index`
// (kNone: untinted); null when the picture cannot be read.
fe::Texture2D* tintedTexture(const std::string& file, int index);

}  // namespace HairTint
