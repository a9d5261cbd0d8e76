#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {

class Texture2D;

// A picture within a texture: its rectangle (points = texels, origin top-left of the texture),
// whether it is stored turned a quarter clockwise, and how it sits in the untrimmed picture.
// `rect.size` is the size as shown; a rotated frame occupies height x width texels.
class SpriteFrame : public Ref {
 public:
  SpriteFrame() = default;  // use create

  static SpriteFrame* create(Texture2D* texture, const Rect& rect);
  // `offset` moves the trimmed picture from the centre of the untrimmed one (y up).
  static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                             const Size& originalSize);
  // The file's texture from the texture cache.
  static SpriteFrame* create(const std::string& file, const Rect& rect);

  Texture2D* getTexture() const { return texture_.get(); }
  void setTexture(Texture2D* texture);
  const Rect& getRect() const { return rect_; }
  void setRect(const Rect& rect) { rect_ = rect; }
  bool isRotated() const { return rotated_; }
  void setRotated(bool rotated) { rotated_ = rotated; }
  const Vec2& getOffset() const { return offset_; }
  void setOffset(const Vec2& offset) { offset_ = offset; }
  const Size& getOriginalSize() const { return originalSize_; }
  void setOriginalSize(const Size& size) { originalSize_ = size; }

 private:
  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace fe
