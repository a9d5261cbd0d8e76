#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/image/Image.h"
#include "engine/render/GL.h"

namespace fe {

Texture2D* Texture2D::create(const uint8_t* rgba, int width, int height, bool premultiplied) {
  return createWith<Texture2D>(
      [&](Texture2D& t) { return t.initWithData(rgba, width, height, premultiplied); });
}

namespace {

// True when every pixel of the rows has alpha 255; `stride` pixels to a row.
bool allOpaque(const uint8_t* rgba, int width, int height, int stride) {
  if (!rgba) return false;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba + static_cast<size_t>(y) * stride * 4;
    for (int x = 0; x < width; ++x) {
      if (row[x * 4 + 3] != 255) return false;
    }
  }
  return true;
}

// The box of the pixels with some alpha, in pixels from the top-left; the whole picture when
// nothing is known. Reads only the margins: it stops at the first pixel seen from each side.
Rect visibleBox(const uint8_t* rgba, int width, int height) {
  if (!rgba) return Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  auto alpha = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; };
  auto rowClear = [&](int y) {
    for (int x = 0; x < width; ++x) {
      if (alpha(x, y)) return false;
    }
    return true;
  };
  int top = 0, bottom = height;
  while (top < height && rowClear(top)) ++top;
  if (top == height) return Rect(0, 0, 0, 0);
  while (bottom > top && rowClear(bottom - 1)) --bottom;
  int left = width, right = 0;
  for (int y = top; y < bottom; ++y) {
    int x = 0;
    while (x < left && !alpha(x, y)) ++x;
    left = std::min(left, x);
    x = width;
    while (x > right && !alpha(x - 1, y)) --x;
    right = std::max(right, x);
  }
  return Rect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
              static_cast<float>(bottom - top));
}

}  // namespace

Texture2D* Texture2D::create(const PixelBuffer& p) {
  if (p.rgba.size() < p.pixelCount() * 4) return nullptr;
  return create(p.rgba.data(), p.width, p.height, p.premultiplied);
}

Texture2D::Coverage Texture2D::measure(const PixelBuffer& p) {
  Coverage c;
  const uint8_t* rgba = p.rgba.size() < p.pixelCount() * 4 ? nullptr : p.rgba.data();
  c.opaque = allOpaque(rgba, p.width, p.height, p.width);
  c.visible = c.opaque ? Rect(0, 0, static_cast<float>(p.width), static_cast<float>(p.height))
                       : visibleBox(rgba, p.width, p.height);
  return c;
}

Texture2D* Texture2D::createForRows(const PixelBuffer& p, const Coverage& coverage) {
  if (p.width <= 0 || p.height <= 0 || p.rgba.size() < p.pixelCount() * 4) return nullptr;
  return createWith<Texture2D>([&](Texture2D& t) {
    glGenTextures(1, &t.name_);
    t.width_ = p.width;
    t.height_ = p.height;
    t.premultiplied_ = p.premultiplied;
    t.opaque_ = coverage.opaque;
    t.visible_ = coverage.visible;
    glBindTexture(GL_TEXTURE_2D, t.name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    t.holdStorage(p.width, p.height);
    t.applyParameters();
    return true;
  });
}

void Texture2D::uploadRows(const PixelBuffer& p, int first, int count) {
  if (!name_ || first < 0 || count <= 0 || first + count > height_ || p.width != width_) return;
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width_, count, GL_RGBA, GL_UNSIGNED_BYTE,
                  p.rgba.data() + static_cast<size_t>(first) * width_ * 4);
}

Texture2D* Texture2D::createWithImage(Image* image) {
  return createWith<Texture2D>([&](Texture2D& t) { return t.initWithImage(image); });
}

bool Texture2D::initWithImage(Image* image) {
  if (!image) return false;
  return initWithData(image->getData(), image->getWidth(), image->getHeight(),
                      image->hasPremultipliedAlpha());
}

bool Texture2D::updateWithImage(Image* image) {
  return initWithImage(image);
}

void Texture2D::replaceWithImage(Image* image) {
  if (image) replacePixels(image->getData(), image->getWidth(), image->getHeight());
}

Texture2D* Texture2D::createDeferred(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return createWith<Texture2D>([&](Texture2D& t) {
    t.width_ = width;
    t.height_ = height;
    t.drawnInto_ = true;
    t.visible_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    return true;
  });
}

std::atomic<int64_t> gLiveBytes{0};

Texture2D::~Texture2D() {
  if (name_) glDeleteTextures(1, &name_);
  gLiveBytes -= heldBytes_;
}

int64_t Texture2D::liveBytes() {
  return gLiveBytes.load();
}

void Texture2D::holdStorage(int width, int height) {
  const int64_t bytes = static_cast<int64_t>(width) * height * 4;
  gLiveBytes += bytes - heldBytes_;
  heldBytes_ = bytes;
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height, bool premultiplied) {
  if (width <= 0 || height <= 0) return false;
  if (!name_) glGenTextures(1, &name_);
  width_ = width;
  height_ = height;
  premultiplied_ = premultiplied;
  opaque_ = !drawnInto_ && allOpaque(rgba, width, height, width);
  visible_ = opaque_ || drawnInto_
                 ? Rect(0, 0, static_cast<float>(width), static_cast<float>(height))
                 : visibleBox(rgba, width, height);
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  holdStorage(width, height);
  applyParameters();
  return true;
}

unsigned Texture2D::ensureStorage() {
  if (!name_) {
    std::vector<uint8_t> clear(static_cast<size_t>(width_) * height_ * 4, 0);
    initWithData(clear.data(), width_, height_, true);
  }
  return name_;
}

void Texture2D::applyParameters() const {
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrapS_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrapT_));
}

void Texture2D::setAntiAliasTexParameters() {
  setTexParameters(GL_LINEAR, GL_LINEAR, wrapS_, wrapT_);
}

void Texture2D::setAliasTexParameters() {
  setTexParameters(GL_NEAREST, GL_NEAREST, wrapS_, wrapT_);
}

void Texture2D::setTexParameters(unsigned minFilter, unsigned magFilter, unsigned wrapS,
                                 unsigned wrapT) {
  minFilter_ = minFilter;
  magFilter_ = magFilter;
  wrapS_ = wrapS;
  wrapT_ = wrapT;
  if (name_) applyParameters();
}

void Texture2D::updateSubImage(const uint8_t* rgba, int x, int y, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return;
  ensureStorage();
  opaque_ = opaque_ && allOpaque(rgba, width, height, width);
  visible_ = Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture2D::replacePixels(const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return;
  if (name_) glDeleteTextures(1, &name_);
  glGenTextures(1, &name_);
  minFilter_ = magFilter_ = GL_LINEAR;
  wrapS_ = wrapT_ = GL_CLAMP_TO_EDGE;
  opaque_ = !drawnInto_ && allOpaque(rgba, width, height, width);
  // Pixels of another size may stretch over the recorded one: the whole texture shows.
  visible_ = Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  holdStorage(width, height);
  applyParameters();
}

}  // namespace fe
