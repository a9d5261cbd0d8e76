/*
 * Recognises, decodes and encodes PNG and JPEG data by way of SDL_image, with tightly packed RGBA
 * bytes on the other side. Decoding passes a fixed row of checks: detect looks at the leading
 * bytes, readSize takes the dimensions from the header, and the limits are applied before
 * SDL_image decodes any pixels. The result is then converted to one pixel format and copied out.
 * Encoding wraps the bytes in an SDL surface and collects the file in a vector through
 * VectorStream. Alpha is never multiplied in or out here.
 */
#include "engine/image/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace fe::ImageCodec {

namespace {

constexpr const char* kTag = "Image";
constexpr int kJpegQuality = 90;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened before its shift, since a plain int would overflow for a first byte of 0x80
// or more. The bytes 00 00 01 00 give 256.
uint32_t bigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
unsigned bigEndian16(const uint8_t* p) {
  return unsigned{p[0]} << 8 | p[1];
}

// Walks the segments after the two-byte start marker until a frame header gives the size. A
// segment at 2 with length 16 leads to the next marker at 2 + 2 + 16 = 20. A length that points
// past the end just ends the loop with false.
bool jpegSize(const uint8_t* data, size_t size, int& width, int& height) {
  size_t pos = 2;
  while (pos + 4 <= size) {
    if (data[pos] != 0xff) return false;
    uint8_t marker = data[pos + 1];
    if (marker == 0xff) {  // fill byte
      ++pos;
      continue;
    }
    // These markers stand alone, without a length field, so only their two bytes are skipped.
    if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      pos += 2;
      continue;
    }
    unsigned length = bigEndian16(data + pos + 2);
    // The length includes its own two bytes, so a smaller one can only be damage.
    if (length < 2) return false;
    // Frame headers lie in 0xc0 to 0xcf, but 0xc4 and 0xcc carry coding tables and settings, and
    // 0xc8 is reserved.
    bool frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      // After marker and length comes one byte of sample precision, then the height at 5 and the
      // width at 7. The last byte read is at pos + 8.
      if (pos + 9 > size) return false;
      height = static_cast<int>(bigEndian16(data + pos + 5));
      width = static_cast<int>(bigEndian16(data + pos + 7));
      return true;
    }
    if (marker == 0xd9 || marker == 0xda) return false;  // end or scan before any frame
    pos += 2 + length;
  }
  return false;
}

// Decodes may run on several worker threads at once; call_once makes the others wait until the
// first has finished the set-up.
void initDecoders() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// An SDL stream that appends what is written to a vector.
struct VectorStream {
  // The stream only borrows `target`, which must outlive it. The position is kept as a number
  // inside the second user pointer, so no state has to be allocated.
  static SDL_RWops* open(std::vector<uint8_t>& target) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &target;
    rw->hidden.unknown.data2 = nullptr;  // position
    rw->size = [](SDL_RWops* s) { return static_cast<Sint64>(buffer(s).size()); };
    // A position past the end is accepted, and a later write fills the gap with zeros. One before
    // the start gives -1 and leaves the position as it was.
    rw->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
      Sint64 base = whence == RW_SEEK_SET   ? 0
                    : whence == RW_SEEK_CUR ? position(s)
                                            : static_cast<Sint64>(buffer(s).size());
      Sint64 to = base + offset;
      if (to < 0) return -1;
      s->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(to));
      return to;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* s, const void* p, size_t size, size_t count) -> size_t {
      std::vector<uint8_t>& b = buffer(s);
      size_t at = static_cast<size_t>(position(s));
      size_t n = size * count;
      // Grows only by what is lacking, so a write after seeking back overwrites: 4 bytes at
      // position 10 of a 12-byte buffer make it 14 long.
      if (b.size() < at + n) b.resize(at + n);
      std::memcpy(b.data() + at, p, n);
      s->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(at + n));
      return count;
    };
    rw->close = [](SDL_RWops* s) {
      SDL_FreeRW(s);
      return 0;
    };
    return rw;
  }
  static std::vector<uint8_t>& buffer(SDL_RWops* s) {
    return *static_cast<std::vector<uint8_t>*>(s->hidden.unknown.data1);
  }
  static Sint64 position(SDL_RWops* s) {
    return static_cast<Sint64>(reinterpret_cast<intptr_t>(s->hidden.unknown.data2));
  }
};

}  // namespace

// The size is tested before any byte is touched, so short or empty data is Unknown.
ImageFormat detect(const uint8_t* data, size_t size) {
  if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return ImageFormat::Png;
  if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

// Letter case does not matter: "a.PNG" is Png. A dot in a folder name alone, as in "a.b/pic",
// gives the extension "b/pic" and so Unknown.
ImageFormat formatForPath(const std::string& path) {
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos) return ImageFormat::Unknown;
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (ext == "png") return ImageFormat::Png;
  if (ext == "jpg" || ext == "jpeg") return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

bool readSize(const uint8_t* data, size_t size, int& width, int& height) {
  switch (detect(data, size)) {
    case ImageFormat::Png:
      // The signature takes 8 bytes and the chunk length 4, so the chunk name is at 12, the width
      // at 16 and the height at 20, ending at 24.
      if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
      // Larger values would turn negative as an int; the clamp keeps them recognisable as huge.
      width = static_cast<int>(std::min<uint32_t>(bigEndian32(data + 16), 0x7fffffff));
      height = static_cast<int>(std::min<uint32_t>(bigEndian32(data + 20), 0x7fffffff));
      return true;
    case ImageFormat::Jpeg:
      return jpegSize(data, size, width, height);
    default:
      return false;
  }
}

// `out` is emptied first and filled only after the last check, so a failure leaves it empty.
bool decode(const uint8_t* data, size_t size, const std::string& name, PixelBuffer& out) {
  out = PixelBuffer();
  ImageFormat format = detect(data, size);
  if (format == ImageFormat::Unknown) {
    FE_LOGW(kTag, "%s: not a PNG or JPEG picture", name.c_str());
    return false;
  }
  int width = 0, height = 0;
  if (!readSize(data, size, width, height)) {
    FE_LOGW(kTag, "%s: damaged picture header", name.c_str());
    return false;
  }
  // A tiny file can claim enormous dimensions, so the header is judged before memory is spent on
  // pixels. The product is formed in size_t, as it could overflow an int.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      static_cast<size_t>(width) * static_cast<size_t>(height) > kMaxPixels) {
    FE_LOGW(kTag, "%s: refusing a picture of %d x %d", name.c_str(), width, height);
    return false;
  }
  initDecoders();
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The argument 1 makes SDL_image close the stream, on failure as well.
  SDL_Surface* loaded =
      rw ? IMG_LoadTyped_RW(rw, 1, format == ImageFormat::Png ? "PNG" : "JPG") : nullptr;
  if (!loaded) {
    FE_LOGW(kTag, "%s: cannot decode: %s", name.c_str(), SDL_GetError());
    return false;
  }
  // RGBA32 means the bytes R, G, B, A in memory order on either endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // `out` is sized from the header, so a surface of another size would make the row copies below
  // read or fill the wrong extent.
  if (!rgba || rgba->w != width || rgba->h != height) {
    FE_LOGW(kTag, "%s: cannot convert the picture: %s", name.c_str(), SDL_GetError());
    if (rgba) SDL_FreeSurface(rgba);
    return false;
  }
  out.width = width;
  out.height = height;
  out.rgba.resize(out.pixelCount() * 4);
  size_t row = static_cast<size_t>(width) * 4;
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than width * 4.
  for (int y = 0; y < height; ++y) {
    std::memcpy(out.rgba.data() + row * static_cast<size_t>(y),
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y,
                row);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool encode(const PixelBuffer& pixels, ImageFormat format, bool withAlpha,
            std::vector<uint8_t>& out) {
  out.clear();
  if (format == ImageFormat::Unknown || pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() < pixels.pixelCount() * 4) {
    return false;
  }
  if (format == ImageFormat::Jpeg) withAlpha = false;
  // Declared outside the block below because the surface refers to these bytes without copying
  // them, until it is freed.
  std::vector<uint8_t> packed;
  const uint8_t* source = pixels.rgba.data();
  int bytesPerPixel = 4;
  if (!withAlpha) {
    packed.resize(pixels.pixelCount() * 3);
    for (size_t i = 0; i < pixels.pixelCount(); ++i) std::memcpy(&packed[i * 3], source + i * 4, 3);
    source = packed.data();
    bytesPerPixel = 3;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(source), pixels.width, pixels.height, bytesPerPixel * 8,
      pixels.width * bytesPerPixel, withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  if (!surface) return false;
  initDecoders();
  SDL_RWops* rw = VectorStream::open(out);
  int rc = -1;
  if (rw) {
    rc = format == ImageFormat::Png ? IMG_SavePNG_RW(surface, rw, 1)
                                    : IMG_SaveJPG_RW(surface, rw, 1, kJpegQuality);
  }
  SDL_FreeSurface(surface);
  // A writer that failed midway may have left part of a file in the vector.
  if (rc != 0) out.clear();
  return rc == 0 && !out.empty();
}

}  // namespace fe::ImageCodec
