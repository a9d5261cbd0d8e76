/*
 * Draws a texture region as a grid of 4 by 4 vertices, sent as nine quads in one triangles
 * command. Creating from a picture stores any cap insets and then runs an init function that ends
 * in initWithTexture, where region, blend and content size are set. No geometry is kept between
 * frames: draw rebuilds the grid from the current insets, size and colour, so the setters need no
 * update step.
 */
#include "engine/sprite/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace fe {

Scale9Sprite* Scale9Sprite::create() {
  return createDefault<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
  return createWith<Scale9Sprite>([&](Scale9Sprite& s) { return s.initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect,
                                   const Rect& capInsets) {
  return createWith<Scale9Sprite>([&](Scale9Sprite& s) {
    // initWithTexture leaves the insets alone, so they may be set first and they also outlive a
    // later change of picture.
    s.capInsets_ = capInsets;
    return s.initWithFile(file, rect);
  });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  return createWith<Scale9Sprite>([&](Scale9Sprite& s) {
    s.capInsets_ = capInsets;
    return s.initWithSpriteFrame(frame);
  });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                      const Rect& capInsets) {
  return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name), capInsets);
}

bool Scale9Sprite::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

bool Scale9Sprite::initWithFile(const std::string& file) {
  Texture2D* t = TextureCache::instance().addImage(file);
  return t && initWithTexture(t, Rect(Vec2(), t->getContentSize()));
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect) {
  Texture2D* t = TextureCache::instance().addImage(file);
  if (!t) return false;
  // A rectangle without width stands for the whole picture.
  return initWithTexture(t, rect.size.width > 0 ? rect : Rect(Vec2(), t->getContentSize()));
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !initWithTexture(frame->getTexture(), frame->getRect())) return false;
  // Has to follow initWithTexture, which resets the flag to false.
  rotated_ = frame->isRotated();
  return true;
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  if (!texture) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  texture_ = texture;
  rect_ = rect;
  rotated_ = false;
  originalSize_ = rect.size;
  blend_ = texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                            : BlendFunc::ALPHA_NON_PREMULTIPLIED;
  // This overwrites a preferred size set earlier, so setPreferredSize has to come after the init
  // call.
  setContentSize(rect.size);
  return true;
}

void Scale9Sprite::texCoord(float x, float y, float& u, float& v) const {
  float w = static_cast<float>(texture_->getPixelsWide());
  float h = static_cast<float>(texture_->getPixelsHigh());
  if (rotated_) {
    // Stored a quarter turn clockwise: picture x runs down the region, picture y along it.
    u = (rect_.origin.x + y) / w;
    v = (rect_.origin.y + x) / h;
  } else {
    // Texture rows count from the top and y from the bottom. In a 100 by 100 texture, a 30 by 40
    // region at (10, 20) maps its bottom-left point (0, 0) to u = 0.1, v = 0.6; rotated, the same
    // point maps to (0.1, 0.2).
    u = (rect_.origin.x + x) / w;
    v = (rect_.origin.y + rect_.size.height - y) / h;
  }
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!texture_ || contentSize_.width <= 0 || contentSize_.height <= 0) return;
  const Size& pic = rect_.size;
  // Picture-space and node-space grid lines, left to right and bottom to top.
  float px[4] = {0, 0, pic.width, pic.width}, py[4] = {0, 0, pic.height, pic.height};
  float nx[4] = {0, 0, contentSize_.width, contentSize_.width};
  float ny[4] = {0, 0, contentSize_.height, contentSize_.height};
  if (scale9Enabled_) {
    Rect c = capInsets_;
    // One side at zero is enough to select the middle third; the origin of such insets is then
    // ignored too.
    if (c.size.width <= 0 || c.size.height <= 0)
      c = Rect(pic.width / 3, pic.height / 3, pic.width / 3, pic.height / 3);
    float left = c.origin.x, right = pic.width - c.getMaxX();
    float top = c.origin.y, bottom = pic.height - c.getMaxY();
    px[1] = left, px[2] = pic.width - right;
    // The insets measure y downwards and the grid upwards. For a picture 30 high with insets at y
    // = 5 and height 10, top is 5 and bottom 15, so py becomes 0, 15, 25, 30.
    py[1] = bottom, py[2] = pic.height - top;
    // Caps shrink together when the size is smaller than both.
    float sx = std::min(1.0f, contentSize_.width / std::max(left + right, 1e-6f));
    // The 1e-6 floor avoids a division by zero when there are no caps.
    float sy = std::min(1.0f, contentSize_.height / std::max(top + bottom, 1e-6f));
    // Caps of 10 and 10 in a width of 15 scale by 0.75: both inner lines land on 7.5 and the
    // centre column vanishes instead of folding over.
    nx[1] = left * sx, nx[2] = contentSize_.width - right * sx;
    ny[1] = bottom * sy, ny[2] = contentSize_.height - top * sy;
  } else {
    // Both inner lines sit on the midpoint, so the middle row and column are empty and the rest
    // stretches evenly with the same 16 vertices.
    px[1] = px[2] = pic.width / 2;
    py[1] = py[2] = pic.height / 2;
    nx[1] = nx[2] = contentSize_.width / 2;
    ny[1] = ny[2] = contentSize_.height / 2;
  }
  Color4B color = premultiplied(displayedColor_, displayedOpacity_);
  if (!texture_->hasPremultipliedAlpha()) color = Color4B(displayedColor_, displayedOpacity_);
  Vertex vertices[16];
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      Vertex& v = vertices[row * 4 + col];
      Vec2 p = transformPoint(transform, Vec2(nx[col], ny[row]));
      v.x = p.x;
      v.y = p.y;
      texCoord(px[col], py[row], v.u, v.v);
      v.setColor(color);
    }
  }
  uint16_t indices[54];
  int n = 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // From the cell's bottom-left vertex, +1 is the right neighbour and +4 the one above. Row 1,
      // column 2 gives the triangles 6, 7, 10 and 7, 11, 10.
      auto bl = static_cast<uint16_t>(row * 4 + col);
      const uint16_t quad[6] = {bl,
                                static_cast<uint16_t>(bl + 1),
                                static_cast<uint16_t>(bl + 4),
                                static_cast<uint16_t>(bl + 1),
                                static_cast<uint16_t>(bl + 5),
                                static_cast<uint16_t>(bl + 4)};
      for (uint16_t i : quad) indices[n++] = i;
    }
  }
  TrianglesCommand c;
  c.globalZ = globalZOrder_;
  c.texture = texture_.get();
  c.programState = programState_.get();
  c.blend = blend_;
  c.vertices = vertices;
  c.vertexCount = 16;
  c.indices = indices;
  c.indexCount = 54;
  renderer->addCommand(c);
}

}  // namespace fe
