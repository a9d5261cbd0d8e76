#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Texture2D.h"

namespace fe::test {

// Premultiplied RGBA8 pixels of a small picture, rows top first, given as straight colours.
std::vector<uint8_t> picturePixels(int width, int height, std::initializer_list<Color4B> colors);
// A texture of such a picture; a single colour fills the whole picture.
Texture2D* pictureTexture(int width, int height, std::initializer_list<Color4B> colors);

}  // namespace fe::test
