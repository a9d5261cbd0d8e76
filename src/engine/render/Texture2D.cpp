#include "engine/render/Texture2D.h"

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

}  // namespace

Texture2D* Texture2D::create(const PixelBuffer& p) {
  if (p.rgba.size() < p.pixelCount() * 4) return nullptr;
  return create(p.rgba.data(), p.width, p.height, p.premultiplied);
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
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  holdStorage(width, height);
  applyParameters();
}

}  // namespace fe
