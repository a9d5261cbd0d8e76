/*
 * Turns a hair picture into a coloured texture: the file is decoded to straight RGBA, each visible
 * pixel is rewritten from a table row by way of HSL, and the result is premultiplied and made into
 * a texture. The order matters, because tinting premultiplied colours would take the darkening by
 * alpha for hair shading. An index outside the table passes through and leaves the colours as
 * drawn.
 */
#include "games/care/grooming/HairTint.h"

#include <algorithm>
#include <cstdio>

#include "engine/image/Image.h"
#include "engine/image/PixelBuffer.h"
#include "engine/render/Texture2D.h"

namespace HairTint {
namespace {

// Rows 0 and 10 are the same colour: the disk's first sector and the table's default.
constexpr Row kRows[kRowCount] = {
    {213, 0.57f, 1.42f},    {0, 0.53f, 0.62f},      {349.2f, 0.88f, 0.92f}, {21.6f, 0.74f, 0.98f},
    {36, 0.41f, 1.58f},     {40, 0.83f, 1.36f},     {57.6f, 0.59f, 0.98f},  {100.8f, 0.51f, 1.28f},
    {172.8f, 0.68f, 1.02f}, {190.8f, 0.92f, 0.82f}, {213, 0.57f, 1.42f},    {277.2f, 0.81f, 1.26f},
    {324, 0.64f, 1.1f},
};

// One colour channel at hue position t, counted in turns. The caller shifts the hue by a third of
// a turn at most, so a single wrap is enough: hue 324 gives 0.9 + 0.33 = 1.23, which wraps to
// 0.23.
float channel(float p, float q, float t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0f / 6) return p + (q - p) * 6 * t;
  if (t < 0.5f) return q;
  if (t < 2.0f / 3) return p + (q - p) * 6 * (2.0f / 3 - t);
  return p;
}

}  // namespace

const Row* row(int index) {
  return index >= 0 && index < kRowCount ? &kRows[index] : nullptr;
}

Rgb HSLtoRGB(float hue, float saturation, float lightness) {
  if (saturation == 0) return {lightness, lightness, lightness};
  const float q = lightness < 0.5f ? lightness * (1 + saturation)
                                   : lightness + saturation - lightness * saturation;
  const float p = 2 * lightness - q;
  const float h = hue / 360;
  return {channel(p, q, h + 1.0f / 3), channel(p, q, h), channel(p, q, h - 1.0f / 3)};
}

void tintPixels(uint8_t* rgba, size_t pixelCount, int index) {
  const Row* tint = row(index);
  if (!rgba || !tint) return;
  for (size_t i = 0; i < pixelCount; ++i) {
    uint8_t* px = rgba + i * 4;
    if (px[3] == 0) continue;
    const float r = px[0] / 255.0f, g = px[1] / 255.0f, b = px[2] / 255.0f;
    const float l = (std::max({r, g, b}) + std::min({r, g, b})) / 2 * tint->lightFactor;
    // White (l = 1) under row 1 comes here with l = 0.62, so q is 0.82, p is 0.42 and the pixel
    // becomes 209, 106, 106. Factors above 1 can push l past 1, hence the clamp.
    const Rgb out = HSLtoRGB(tint->hue, tint->saturation, std::clamp(l, 0.0f, 1.0f));
    px[0] = static_cast<uint8_t>(out.r * 255);
    px[1] = static_cast<uint8_t>(out.g * 255);
    px[2] = static_cast<uint8_t>(out.b * 255);
  }
}

std::string hairFile(int style) {
  char file[96];
  std::snprintf(file, sizeof file, "game/skeleton/dog/colthes/hair/clothes%02d_hair.png", style);
  return file;
}

fe::Texture2D* tintedTexture(const std::string& file, int index) {
  fe::PixelBuffer pixels;
  {
    // The tint works on straight colours; the texture premultiplies them afterwards.
    fe::NoPremultiply straight(true);
    if (!fe::Image::decodeFile(file, pixels)) return nullptr;
  }
  // Pixels that are premultiplied in spite of the guard are refused, since they would be
  // multiplied by alpha a second time below.
  if (pixels.premultiplied) return nullptr;
  tintPixels(pixels.rgba.data(), pixels.pixelCount(), index);
  // Textures draw premultiplied.
  fe::premultiplyAlpha(pixels.rgba.data(), pixels.pixelCount());
  fe::Texture2D* texture =
      fe::Texture2D::create(pixels.rgba.data(), pixels.width, pixels.height, true);
  if (texture) texture->setAntiAliasTexParameters();
  return texture;
}

}  // namespace HairTint
