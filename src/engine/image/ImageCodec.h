#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/PixelBuffer.h"

namespace fe {

// PNG and JPEG decoding and encoding. Safe on any thread.
namespace ImageCodec {

// The largest picture accepted, per side and in all; anything bigger is taken for damage.
constexpr int kMaxSide = 8192;
constexpr size_t kMaxPixels = size_t{32} << 20;

// The format by its first bytes.
ImageFormat detect(const uint8_t* data, size_t size);
// The format by the extension of a file name (".png", ".jpg", ".jpeg", any case).
ImageFormat formatForPath(const std::string& path);
// Width and height from the header alone, without decoding; false when they cannot be read.
bool readSize(const uint8_t* data, size_t size, int& width, int& height);

// Decodes to straight (not premultiplied) RGBA8. `name` is what the log calls the data.
bool decode(const uint8_t* data, size_t size, const std::string& name, PixelBuffer& out);
// Encodes straight RGBA8 pixels; `withAlpha` is ignored for JPEG, which has none.
bool encode(const PixelBuffer& pixels, ImageFormat format, bool withAlpha,
            std::vector<uint8_t>& out);

}  // namespace ImageCodec
}  // namespace fe
