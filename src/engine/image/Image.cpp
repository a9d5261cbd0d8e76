/*
 * Loads, holds and saves RGBA pictures and runs the process-wide premultiplication switch. Loading
 * reads the bytes through FileUtils, decodes them with ImageCodec into a local buffer and moves
 * that into pixels_ only on success, so a failed load keeps the earlier pixels. The switch has no
 * flag of its own: it is off exactly for the thread recorded in gSwitchHolder, which also owns
 * gSwitchLock exclusively.
 */
#include "engine/image/Image.h"

#include <atomic>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/image/ImageCodec.h"

namespace fe {

namespace {

constexpr const char* kTag = "Image";

// Decodes on other threads hold it shared; the thread that turned premultiplication off holds it
// exclusively until it turns it on again.
std::shared_mutex gSwitchLock;
// The default id matches no running thread and stands for "nobody". It is atomic because heldHere
// reads it without holding the lock.
std::atomic<std::thread::id> gSwitchHolder{};

bool heldHere() {
  return gSwitchHolder.load() == std::this_thread::get_id();
}

}  // namespace

// Calls are not counted: a second "off" on the same thread returns at once, as locking the mutex
// again would be undefined, and the first "on" ends both.
void Image::setPremultiplyAlpha(bool on) {
  if (!on) {
    if (heldHere()) return;
    gSwitchLock.lock();
    gSwitchHolder = std::this_thread::get_id();
    return;
  }
  if (!heldHere()) return;
  // Cleared while the lock is still held. After the unlock, this store could wipe out the id of
  // the next thread to take it.
  gSwitchHolder = std::thread::id();
  gSwitchLock.unlock();
}

bool Image::isPremultiplyAlpha() {
  return !heldHere();
}

bool Image::decode(const uint8_t* data, size_t size, const std::string& name, PixelBuffer& out) {
  bool premultiply = true;
  // Stays empty on the thread that owns the lock exclusively, which must not lock it again.
  // Elsewhere it is held until the return, so the switch cannot change between decoding and
  // premultiplying.
  std::shared_lock<std::shared_mutex> shared;
  if (heldHere()) {
    premultiply = false;
  } else {
    shared = std::shared_lock(gSwitchLock);
  }
  if (!ImageCodec::decode(data, size, name, out)) return false;
  if (premultiply) premultiplyAlpha(out.rgba.data(), out.pixelCount());
  out.premultiplied = premultiply;
  return true;
}

bool Image::decodeFile(const std::string& path, PixelBuffer& out) {
  std::vector<uint8_t> data;
  if (!FileUtils::instance().readFile(path, data)) return false;
  return decode(data.data(), data.size(), path, out);
}

Image* Image::createFromFile(const std::string& path) {
  return createWith<Image>([&](Image& image) { return image.initWithImageFile(path); });
}

bool Image::initWithImageFile(const std::string& path) {
  std::vector<uint8_t> data;
  if (!FileUtils::instance().readFile(path, data)) return false;
  if (!initWithImageData(data.data(), data.size(), path)) return false;
  filePath_ = FileUtils::instance().fullPathForFilename(path);
  return true;
}

bool Image::initWithImageData(const uint8_t* data, size_t size, const std::string& name) {
  PixelBuffer decoded;
  // Gives the codec a valid pointer with size 0 in place of null; the decode then fails as an
  // unknown format.
  static const uint8_t kNothing = 0;
  if (!decode(data ? data : &kNothing, data ? size : 0, name, decoded)) return false;
  // Reached only after a successful decode, so `data` is not null here.
  fileType_ = ImageCodec::detect(data, size);
  pixels_ = std::move(decoded);
  return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied) {
  if (!rgba || width <= 0 || height <= 0 || width > ImageCodec::kMaxSide ||
      height > ImageCodec::kMaxSide) {
    FE_LOGW(kTag, "refusing raw pixels of %d x %d", width, height);
    return false;
  }
  PixelBuffer p;
  p.width = width;
  p.height = height;
  p.premultiplied = premultiplied;
  p.rgba.assign(rgba, rgba + p.pixelCount() * 4);
  pixels_ = std::move(p);
  return true;
}

// The byte count must match exactly, for example 16 bytes for 4 pixels, because users of the
// buffer derive its extent from the width and height.
bool Image::initWithPixels(PixelBuffer pixels) {
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != pixels.pixelCount() * 4) {
    FE_LOGW(kTag, "refusing pixels of %d x %d", pixels.width, pixels.height);
    return false;
  }
  pixels_ = std::move(pixels);
  return true;
}

bool Image::saveToFile(const std::string& path, bool asRGB) const {
  ImageFormat format = ImageCodec::formatForPath(path);
  if (format == ImageFormat::Unknown) {
    FE_LOGW(kTag, "%s: saving needs a .png or .jpg name", path.c_str());
    return false;
  }
  bool withAlpha = !asRGB && format == ImageFormat::Png;
  const PixelBuffer* source = &pixels_;
  // Un-premultiplying works in place, so it gets a copy: the method is const, and the picture in
  // memory stays premultiplied.
  PixelBuffer straight;
  if (withAlpha && pixels_.premultiplied) {
    straight = pixels_;
    unpremultiplyAlpha(straight.rgba.data(), straight.pixelCount());
    straight.premultiplied = false;
    source = &straight;
  }
  std::vector<uint8_t> encoded;
  if (!ImageCodec::encode(*source, format, withAlpha, encoded)) {
    FE_LOGW(kTag, "%s: cannot encode the picture", path.c_str());
    return false;
  }
  return FileUtils::instance().writeDataToFile(encoded, path);
}

}  // namespace fe
