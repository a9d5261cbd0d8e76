/*
 * Builds sprite frames, with the two shorter create forms passing through the full one, so its
 * null texture check also covers a file that the texture cache could not load. The short forms
 * give an unrotated, untrimmed frame whose original size is the rectangle's.
 */
#include "engine/sprite/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace fe {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
  return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
  if (!texture) return nullptr;
  return createWith<SpriteFrame>([&](SpriteFrame& f) {
    f.texture_ = texture;
    f.rect_ = rect;
    f.rotated_ = rotated;
    f.offset_ = offset;
    f.originalSize_ = originalSize;
    return true;
  });
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
  return create(TextureCache::instance().addImage(file), rect);
}

void SpriteFrame::setTexture(Texture2D* texture) {
  texture_ = texture;
}

}  // namespace fe
