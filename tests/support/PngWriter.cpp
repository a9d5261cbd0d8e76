/*
 * Packs raw pixels into a PNG file using zlib alone. writePng checks the size, lays out the rows,
 * compresses them in one go and wraps the result in chunks behind the signature. The whole file is
 * built in memory before the target is opened, so a wrong size or a failed compression leaves an
 * existing file untouched.
 */
#include "support/PngWriter.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace fe::test {

namespace {

// Most significant byte first, as PNG wants its numbers: 1363 becomes 0, 0, 5, 83.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the chunk's type and data but
  // not its length.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  size_t row = static_cast<size_t>(width) * 4;
  if (width <= 0 || height <= 0 || rgba.size() != row * height) return false;
  // Each row starts with its filter byte (0: none).
  std::vector<uint8_t> raw;
  raw.reserve((row + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgba.begin() + row * y, rgba.begin() + row * (y + 1));
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
      Z_OK) {
    return false;
  }
  // compress2 has replaced the worst-case bound in packedSize with the real length; uncut, the
  // chunk would carry stray bytes after the stream.
  packed.resize(packedSize);

  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(width));
  put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  chunk(file, "IHDR", header);
  chunk(file, "IDAT", packed);
  chunk(file, "IEND", {});

  std::error_code ec;
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // A folder or file that could not be created is not tested earlier: it leaves the stream failed,
  // which shows here.
  return static_cast<bool>(out.flush());
}

}  // namespace fe::test
