#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/image/PixelBuffer.h"

namespace fe {

// A picture in memory, always RGBA8 with rows top first. Decoded pictures have premultiplied
// alpha unless the process-wide switch is off (setPremultiplyAlpha).
class Image : public Ref {
 public:
  Image() = default;

  // A new autoreleased image from a file, or null.
  static Image* createFromFile(const std::string& path);

  // Decodes a PNG or JPEG file found through the search paths. False, with the file named in the
  // log, for a missing, damaged or absurdly large picture.
  bool initWithImageFile(const std::string& path);
  bool initWithImageData(const uint8_t* data, size_t size, const std::string& name = "<memory>");
  // Copies width x height RGBA8 pixels, rows top first.
  bool initWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied);
  bool initWithPixels(PixelBuffer pixels);

  int getWidth() const { return pixels_.width; }
  int getHeight() const { return pixels_.height; }
  const uint8_t* getData() const { return pixels_.rgba.data(); }
  uint8_t* getData() { return pixels_.rgba.data(); }
  size_t getDataLen() const { return pixels_.rgba.size(); }
  const PixelBuffer& pixels() const { return pixels_; }

  bool hasPremultipliedAlpha() const { return pixels_.premultiplied; }
  // For code that converts the pixels itself: says what they now are, so that saving does not
  // convert them a second time.
  void setHasPremultipliedAlpha(bool premultiplied) { pixels_.premultiplied = premultiplied; }

  ImageFormat getFileType() const { return fileType_; }
  const std::string& getFilePath() const { return filePath_; }

  // Writes PNG or JPEG by the path's extension, atomically. With alpha (a PNG, asRGB false) the
  // colours are un-premultiplied first, so that the picture reads back as it was. Without alpha
  // the colours are written as shown over black.
  bool saveToFile(const std::string& path, bool asRGB = true) const;

  // The process-wide switch of premultiplication, for one load without it. Turning it off takes a
  // lock that the calling thread holds until it turns the switch on again: decodes on that
  // thread do not premultiply, decodes on other threads wait. Both calls belong to one thread.
  static void setPremultiplyAlpha(bool on);
  // Whether a decode on this thread would premultiply now.
  static bool isPremultiplyAlpha();

  // Decodes into plain pixels, premultiplied by the switch. For worker threads, which must not
  // create reference-counted objects.
  static bool decode(const uint8_t* data, size_t size, const std::string& name, PixelBuffer& out);
  static bool decodeFile(const std::string& path, PixelBuffer& out);

 private:
  PixelBuffer pixels_;
  ImageFormat fileType_ = ImageFormat::Unknown;
  std::string filePath_;
};

// Turns premultiplication off for the one decode in its scope when `active`; the switch's lock
// is held until the scope ends.
class NoPremultiply {
 public:
  explicit NoPremultiply(bool active) : active_(active) {
    if (active_) Image::setPremultiplyAlpha(false);
  }
  ~NoPremultiply() {
    if (active_) Image::setPremultiplyAlpha(true);
  }
  NoPremultiply(const NoPremultiply&) = delete;
  NoPremultiply& operator=(const NoPremultiply&) = delete;

 private:
  bool active_;
};

}  // namespace fe
