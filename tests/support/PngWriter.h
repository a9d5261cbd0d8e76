#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fe::test {

// Writes RGBA8 pixels (rows top first) as a PNG file, creating missing folders. False when the
// file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace fe::test
