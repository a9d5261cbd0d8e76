/*
 * Opens a font through SDL_ttf and turns single characters into trimmed 8-bit coverage bitmaps.
 * Opening checks the size, starts the library once, fetches the file's bytes from a shared cache
 * and builds the library's font over those bytes without copying them. A face therefore holds a
 * reference to the bytes for as long as its font is open. Metrics, kerning and rendering then go
 * straight to that font handle.
 */
#include "engine/text/TrueTypeFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace fe {

namespace {
constexpr const char* kTag = "font";
// Faces larger than this are refused: an absurd size in a scene file must not eat the memory.
constexpr int kMaxPixelSize = 512;

bool ensureLibrary() {
  // The result of the first call is kept, so a failed start is not tried again.
  static bool ready = TTF_Init() == 0;
  return ready;
}

TTF_Font* handle(void* font) {
  return static_cast<TTF_Font*>(font);
}
// The bytes of `file`, read once while any face of it lives; null when it cannot be read.
std::shared_ptr<const std::vector<uint8_t>> fontFile(const std::string& file) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<const std::vector<uint8_t>>> files;
  const std::string full = FileUtils::instance().fullPathForFilename(file);
  // The resolved path is the key, so different names for one file share its bytes; an unresolved
  // name stands for itself.
  const std::string& key = full.empty() ? file : full;
  std::lock_guard<std::mutex> lock(mutex);
  if (auto shared = files[key].lock()) return shared;
  auto bytes = std::make_shared<std::vector<uint8_t>>();
  if (!FileUtils::instance().readFile(file, *bytes) || bytes->empty()) return nullptr;
  // This also drops the empty entry that the lookup above has just created; the assignment below
  // puts the key back with live bytes.
  std::erase_if(files, [](const auto& entry) { return entry.second.expired(); });
  files[key] = bytes;
  return bytes;
}

}  // namespace

std::unique_ptr<TrueTypeFace> TrueTypeFace::open(const std::string& file, int pixelSize,
                                                 int outline) {
  if (pixelSize <= 0 || pixelSize > kMaxPixelSize) {
    FE_LOGE(kTag, "font %s: size %d is out of range", file.c_str(), pixelSize);
    return nullptr;
  }
  if (!ensureLibrary()) {
    FE_LOGE(kTag, "font %s: the font library did not start: %s", file.c_str(), TTF_GetError());
    return nullptr;
  }
  std::unique_ptr<TrueTypeFace> face(new TrueTypeFace());
  face->data_ = fontFile(file);
  if (!face->data_) {
    FE_LOGE(kTag, "cannot read font %s", file.c_str());
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(face->data_->data(), static_cast<int>(face->data_->size()));
  // The 1 hands `rw` to the library, which closes it even when opening fails.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    FE_LOGE(kTag, "cannot open font %s: %s", file.c_str(), TTF_GetError());
    return nullptr;
  }
  face->font_ = font;
  // Read before the outline is set, so the metrics describe the plain face.
  face->ascent_ = TTF_FontAscent(font);
  face->lineHeight_ = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
  if (outline > 0) TTF_SetFontOutline(font, outline);
  face->outline_ = std::max(outline, 0);
  return face;
}

TrueTypeFace::~TrueTypeFace() {
  // Null when opening failed part way. The members are destroyed after this body, so the bytes
  // outlive the font that reads them.
  if (font_) TTF_CloseFont(handle(font_));
}

bool TrueTypeFace::hasGlyph(char32_t c) const {
  return TTF_GlyphIsProvided32(handle(font_), c) != 0;
}

int TrueTypeFace::advance(char32_t c) const {
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(handle(font_), c, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  return advance;
}

int TrueTypeFace::kerning(char32_t previous, char32_t c) const {
  return TTF_GetFontKerningSizeGlyphs32(handle(font_), previous, c);
}

bool TrueTypeFace::render(char32_t c, GlyphBitmap& out) const {
  out = GlyphBitmap();
  int minx, maxx, miny, maxy, advance;
  if (TTF_GlyphMetrics32(handle(font_), c, &minx, &maxx, &miny, &maxy, &advance) != 0) {
    return false;
  }
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(handle(font_), c, SDL_Color{255, 255, 255, 255});
  if (!surface) return false;
  SDL_Surface* argb = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return false;
  }
  // The library puts the pen at x = -min(0, minx) and the line's top (less the stroke) at y = 0.
  auto alphaAt = [argb](int x, int y) {
    // The pitch counts bytes, so the row is found before the cast to 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch;
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
  };
  // The box starts inside out; if no pixel has ink, x1 stays -1 and the result is an empty bitmap
  // with a true return, as for a space.
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  for (int y = 0; y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 >= 0) {
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    // With x0 = 0, minx = -2 and an outline of 1, left is 0 - 2 - 1 = -3: the picture starts three
    // pixels before the pen.
    out.left = x0 + std::min(0, minx) - outline_;
    out.top = y0 - outline_;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) out.coverage[y * out.width + x] = alphaAt(x0 + x, y0 + y);
    }
  }
  SDL_FreeSurface(argb);
  return true;
}

}  // namespace fe
