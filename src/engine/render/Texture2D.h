#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {

class Image;
struct PixelBuffer;

// A GL texture of RGBA8 pixels. One point is one texel, so the content size in points equals
// the size in pixels. Pictures are premultiplied unless loaded with the premultiplication
// switch off. Pixel rows are given top first: texture coordinate v = 0 is the top row.
//
// GL is touched on the engine thread only; a texture is made, changed and deleted there.
class Texture2D : public Ref {
 public:
  Texture2D() = default;  // use create
  // A texture of `width` x `height` pixels, rows top first; null when the size is not positive.
  static Texture2D* create(const uint8_t* rgba, int width, int height, bool premultiplied = true);
  static Texture2D* create(const PixelBuffer& pixels);
  static Texture2D* createWithImage(Image* image);
  // What a picture's pixels tell of it, found without GL on any thread: whether every pixel is
  // opaque, and the box of the pixels with some alpha, in pixels from the top-left.
  struct Coverage {
    bool opaque = false;
    Rect visible;
    std::vector<Vec2> outline;  // as getOutline gives it
  };
  static Coverage measure(const PixelBuffer& pixels);
  // A texture of the picture's size with undefined pixels until uploadRows has filled every
  // row; `coverage` is the picture's, measured beforehand.
  static Texture2D* createForRows(const PixelBuffer& pixels, const Coverage& coverage);
  // Uploads `count` rows of the picture given to createForRows, from row `first` (top first).
  void uploadRows(const PixelBuffer& pixels, int first, int count);
  // A texture whose GL storage is made only when first needed (render textures).
  static Texture2D* createDeferred(int width, int height);

  ~Texture2D() override;

  bool initWithData(const uint8_t* rgba, int width, int height, bool premultiplied);
  bool initWithImage(Image* image);

  // The GL name, 0 while the storage has not been made.
  unsigned getName() const { return name_; }
  // Makes the GL storage of a deferred texture (transparent pixels) and returns the name.
  unsigned ensureStorage();
  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const {
    return Size(static_cast<float>(width_), static_cast<float>(height_));
  }
  bool hasPremultipliedAlpha() const { return premultiplied_; }
  // Every pixel fully covers what lies below: decided from the pixels whenever they are given
  // whole, kept only while later changes are opaque too. A texture that is drawn into (a render
  // texture's) is never opaque.
  bool isOpaque() const { return opaque_; }
  // The box of pixels that are not wholly transparent, in pixels from the top-left: decided
  // when the pixels are given whole, and the whole texture once they change in part. Drawing
  // needs nothing outside it.
  const Rect& getVisibleBox() const { return visible_; }
  // A convex polygon (at most 8 corners, in pixels from the top-left) that holds everything a
  // smooth sample of the picture takes from pixels with some alpha, where it is much smaller
  // than the visible box (slanted or round pictures); otherwise empty. Decided with the box.
  const std::vector<Vec2>& getOutline() const { return outline_; }

  // Counts the times the pixels were given or changed from the processor (not drawing into the
  // texture): a holder that knows what the pixels are can tell whether that still holds.
  uint32_t getRevision() const { return revision_; }

  // Bytes of pixel storage that live textures hold in the GL, for measuring memory.
  static int64_t liveBytes();

  // Linear (smooth) filtering, the default.
  void setAntiAliasTexParameters();
  // Nearest-texel filtering.
  void setAliasTexParameters();
  // GL filter and wrap enums.
  void setTexParameters(unsigned minFilter, unsigned magFilter, unsigned wrapS, unsigned wrapT);

  // Replaces a rectangle of pixels in place (x, y from the top-left, rows top first).
  void updateSubImage(const uint8_t* rgba, int x, int y, int width, int height);
  // Gives the texture a new GL object holding `width` x `height` pixels (linear filtering,
  // clamped edges). The recorded size stays as it was: the new pixels are expected to have it.
  void replacePixels(const uint8_t* rgba, int width, int height);
  // replacePixels with the image's pixels (a picture of the texture's size).
  void replaceWithImage(Image* image);
  void qm_replaceTextureFromImage(Image* image) { replaceWithImage(image); }
  // Uploads an image of any size in place, taking its size and premultiplication.
  bool updateWithImage(Image* image);

 private:
  void applyParameters() const;
  // Notes the storage of `width` x `height` pixels in place of what was held.
  void holdStorage(int width, int height);

  unsigned name_ = 0;
  int width_ = 0, height_ = 0;
  bool premultiplied_ = true;
  bool opaque_ = false;
  bool drawnInto_ = false;
  Rect visible_;
  std::vector<Vec2> outline_;
  uint32_t revision_ = 0;
  int64_t heldBytes_ = 0;
  // GL_LINEAR filtering and GL_CLAMP_TO_EDGE wrapping until set otherwise.
  unsigned minFilter_ = 0x2601, magFilter_ = 0x2601;
  unsigned wrapS_ = 0x812F, wrapT_ = 0x812F;
};

}  // namespace fe
