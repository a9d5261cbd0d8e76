/*
 * Builds small test pictures in memory by repeating a list of colours and turning them into
 * premultiplied bytes, ready for a texture.
 */
#include "support/Pictures.h"

#include "engine/render/Vertex.h"

namespace fe::test {

std::vector<uint8_t> picturePixels(int width, int height, std::initializer_list<Color4B> colors) {
  std::vector<uint8_t> out;
  std::vector<Color4B> list(colors);
  for (int i = 0; i < width * height; ++i) {
    // The list must not be empty. Colours run on across rows: two colours at width 3 start the
    // second row with the second colour.
    Color4B c = premultiplied(list.size() == 1 ? list[0] : list[i % list.size()]);
    out.insert(out.end(), {c.r, c.g, c.b, c.a});
  }
  return out;
}

Texture2D* pictureTexture(int width, int height, std::initializer_list<Color4B> colors) {
  auto pixels = picturePixels(width, height, colors);
  return Texture2D::create(pixels.data(), width, height, true);
}

}  // namespace fe::test
