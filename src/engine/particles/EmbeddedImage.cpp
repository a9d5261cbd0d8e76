/*
 * Turns base64 text into picture bytes. decodeEmbeddedImage decodes the text, looks at the first
 * two bytes for a gzip or zlib header, and either inflates the data or hands it over as it is.
 */
#include "engine/particles/EmbeddedImage.h"

#include <zlib.h>

namespace fe {

namespace {
// Embedded pictures larger than this are damaged data, not particle textures.
constexpr size_t kMaxInflated = 16u << 20;

bool base64Decode(const std::string& text, std::vector<uint8_t>& out) {
  out.clear();
  uint32_t bits = 0;
  int count = 0;
  for (char ch : text) {
    int v;
    if (ch >= 'A' && ch <= 'Z') {
      v = ch - 'A';
    } else if (ch >= 'a' && ch <= 'z') {
      v = ch - 'a' + 26;
    } else if (ch >= '0' && ch <= '9') {
      v = ch - '0' + 52;
    } else if (ch == '+') {
      v = 62;
    } else if (ch == '/') {
      v = 63;
    } else if (ch == '=' || ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') {
      continue;
    } else {
      return false;
    }
    // Each character adds six bits, so four make three bytes; clearing bits after each group keeps
    // it within 24 bits.
    bits = (bits << 6) | static_cast<uint32_t>(v);
    if (++count == 4) {
      out.push_back(static_cast<uint8_t>(bits >> 16));
      out.push_back(static_cast<uint8_t>(bits >> 8));
      out.push_back(static_cast<uint8_t>(bits));
      bits = 0;
      count = 0;
    }
  }
  // A single leftover character holds six bits, too few for a byte. Two hold 12 bits, of which the
  // low 4 are filler, and three hold 18 with 2 of filler: "TWE=" gives the two bytes "Ma".
  if (count == 1) return false;
  if (count == 2) out.push_back(static_cast<uint8_t>(bits >> 4));
  if (count == 3) {
    out.push_back(static_cast<uint8_t>(bits >> 10));
    out.push_back(static_cast<uint8_t>(bits >> 2));
  }
  return !out.empty();
}

bool inflateAll(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
  z_stream z{};
  // 32 + MAX_WBITS: gzip or zlib header, whichever is there.
  if (inflateInit2(&z, 32 + MAX_WBITS) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  out.clear();
  int result = Z_OK;
  uint8_t chunk[16384];
  while (result == Z_OK) {
    z.next_out = chunk;
    z.avail_out = sizeof chunk;
    result = inflate(&z, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) break;
    out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
    if (out.size() > kMaxInflated) result = Z_MEM_ERROR;
    // Input used up, room left in the chunk and no end marker: the stream was cut short.
    if (result == Z_OK && z.avail_in == 0 && z.avail_out != 0) result = Z_DATA_ERROR;
  }
  inflateEnd(&z);
  return result == Z_STREAM_END;
}
}  // namespace

bool decodeEmbeddedImage(const std::string& base64, std::vector<uint8_t>& out) {
  std::vector<uint8_t> raw;
  if (!base64Decode(base64, raw)) return false;
  bool gzip = raw.size() > 2 && raw[0] == 0x1f && raw[1] == 0x8b;
  // A zlib header has 8 (deflate) in its low four bits and is a multiple of 31 as a big-endian
  // number: 0x789c is 31 * 996. A PNG starts with 0x89, so it fails this test and passes through
  // unchanged.
  bool zlib = raw.size() > 2 && (raw[0] & 0x0f) == 8 && ((raw[0] << 8) | raw[1]) % 31 == 0;
  if (!gzip && !zlib) {
    out = std::move(raw);
    return true;
  }
  return inflateAll(raw, out);
}

}  // namespace fe
