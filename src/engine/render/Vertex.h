#pragma once

#include <cstdint>

#include "engine/core/Types.h"

namespace fe {

// One vertex as the batch sends it to the GPU: position in points (z unused by 2D nodes),
// premultiplied colour, texture coordinates. 24 bytes, attributes 0, 1 and 2.
struct Vertex {
  float x = 0, y = 0, z = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;

  void setColor(const Color4B& c) {
    r = c.r;
    g = c.g;
    b = c.b;
    a = c.a;
  }
};
static_assert(sizeof(Vertex) == 24);

// A colour with its alpha multiplied in, for vertex colours over premultiplied pictures.
constexpr Color4B premultiplied(Color3B c, uint8_t alpha) {
  return Color4B(static_cast<uint8_t>(c.r * alpha / 255), static_cast<uint8_t>(c.g * alpha / 255),
                 static_cast<uint8_t>(c.b * alpha / 255), alpha);
}
constexpr Color4B premultiplied(Color4B c) {
  return premultiplied(Color3B(c.r, c.g, c.b), c.a);
}
Color4B premultiplied(const Color4F& c);

}  // namespace fe
