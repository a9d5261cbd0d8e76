#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fe {

// The picture bytes that particle plists embed as "textureImageData": base64 text (white space
// allowed) of a gzip or zlib stream, or of the PNG itself. False for damaged data.
bool decodeEmbeddedImage(const std::string& base64, std::vector<uint8_t>& out);

}  // namespace fe
