/*
 * Keeps one quad in node space and turns it into render commands. Creating from a picture runs an
 * init function that leads to the three-argument initWithTexture, which sets texture, blend and
 * rectangle. After that the cached quad is refreshed in parts: updatePositions for rectangle,
 * offset and flips, updateTexCoords for texture, rectangle and flips, updateColor for colour and
 * opacity. draw works on a transformed copy and chooses between a flat quad, the picture's
 * outline, a trimmed quad and the full quad.
 */
#include "engine/sprite/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace fe {

Sprite* Sprite::create() {
  return createDefault<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
  return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

bool Sprite::init() {
  return initWithTexture(nullptr, Rect(), false);
}

bool Sprite::initWithFile(const std::string& file) {
  Texture2D* texture = TextureCache::instance().addImage(file);
  if (!texture) return false;
  return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::instance().addImage(file);
  if (!texture) return false;
  return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
  if (!texture) return false;
  return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  return initWithTexture(texture, rect, false);
}

// Accepts a null texture, unlike the one-argument overload; the sprite then has no picture and
// draw returns at once.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  // Flips and offset are reset before setTextureRect, because the updates it runs read them.
  flippedX_ = flippedY_ = false;
  unflippedOffset_ = Vec2();
  texture_ = texture;
  adoptTextureAlpha();
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  bool ok = initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
  // initWithTexture takes the frame as untrimmed; this call adds the trim offset and the original
  // size. The texture already matches by now, so it is not set again.
  setSpriteFrame(frame);
  return ok;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  return initWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

void Sprite::adoptTextureAlpha() {
  bool premultiplied = !texture_ || texture_->hasPremultipliedAlpha();
  blend_ = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
  // Colour and blend must agree: the premultiplied blend adds the source colour without scaling it
  // by alpha, so opacity has to be multiplied into the RGB or a fading picture would stay too
  // bright.
  opacityModifyRGB_ = premultiplied;
  updateColor();
}

void Sprite::setTexture(Texture2D* texture) {
  // Setting the same texture again keeps a blend chosen with setBlendFunc; a different one
  // replaces it in adoptTextureAlpha.
  if (texture == texture_.get()) return;
  texture_ = texture;
  adoptTextureAlpha();
  // The coordinates are fractions of the texture's size, so they change with the texture even
  // though the rectangle stays.
  updateTexCoords();
}

void Sprite::setTexture(const std::string& file) {
  setTexture(TextureCache::instance().addImage(file));
}

void Sprite::setTextureRect(const Rect& rect) {
  setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  rect_ = rect;
  rectRotated_ = rotated;
  // The content size comes first, since updatePositions places the rectangle relative to its
  // centre.
  setContentSize(untrimmedSize);
  updatePositions();
  updateTexCoords();
  updateColor();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  // Stored before setTextureRect, which uses the offset to place the trimmed picture.
  unflippedOffset_ = frame->getOffset();
  if (frame->getTexture() != texture_.get()) setTexture(frame->getTexture());
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
  setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
  return SpriteFrame::create(texture_.get(), rect_, rectRotated_, unflippedOffset_, contentSize_);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  // Rotation, offset and original size are not compared.
  return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

void Sprite::setFlippedX(bool flipped) {
  if (flippedX_ == flipped) return;
  flippedX_ = flipped;
  updatePositions();
  updateTexCoords();
}

void Sprite::setFlippedY(bool flipped) {
  if (flippedY_ == flipped) return;
  flippedY_ = flipped;
  updatePositions();
  updateTexCoords();
}

void Sprite::setOpacityModifyRGB(bool on) {
  opacityModifyRGB_ = on;
  updateColor();
}

void Sprite::updatePositions() {
  Vec2 relative = unflippedOffset_;
  if (flippedX_) relative.x = -relative.x;
  if (flippedY_) relative.y = -relative.y;
  // The offset runs from the content's centre to the picture's centre. Content 100 by 80,
  // rectangle 60 by 40 and offset (10, -5) give (30, 15), so the picture spans x 30 to 90; flipped
  // in x it starts at 10 and spans 10 to 70, the mirror image.
  offsetPosition_ = Vec2(relative.x + (contentSize_.width - rect_.size.width) / 2,
                         relative.y + (contentSize_.height - rect_.size.height) / 2);
  float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
  float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
  const float xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
  for (int i = 0; i < 4; ++i) {
    quad_[i].x = xs[i];
    quad_[i].y = ys[i];
    quad_[i].z = 0;
  }
}

void Sprite::updateTexCoords() {
  if (!texture_) return;
  float w = static_cast<float>(texture_->getPixelsWide());
  float h = static_cast<float>(texture_->getPixelsHigh());
  // rect_ holds the upright size, so a rotated region swaps its sides in the texture: a 30 by 50
  // picture covers 50 by 30 texels.
  if (rectRotated_) {
    // Stored a quarter turn clockwise: the picture's left edge is the region's top.
    float left = rect_.origin.x / w, right = (rect_.origin.x + rect_.size.height) / w;
    float top = rect_.origin.y / h, bottom = (rect_.origin.y + rect_.size.width) / h;
    // The picture's x axis runs along v here, so a horizontal flip swaps top and bottom.
    if (flippedX_) std::swap(top, bottom);
    if (flippedY_) std::swap(left, right);
    quad_[0].u = left, quad_[0].v = top;
    quad_[1].u = left, quad_[1].v = bottom;
    quad_[2].u = right, quad_[2].v = top;
    quad_[3].u = right, quad_[3].v = bottom;
  } else {
    float left = rect_.origin.x / w, right = (rect_.origin.x + rect_.size.width) / w;
    float top = rect_.origin.y / h, bottom = (rect_.origin.y + rect_.size.height) / h;
    if (flippedX_) std::swap(left, right);
    if (flippedY_) std::swap(top, bottom);
    // Texture rows count from the top, so the lower two vertices take the region's bottom edge.
    quad_[0].u = left, quad_[0].v = bottom;
    quad_[1].u = right, quad_[1].v = bottom;
    quad_[2].u = left, quad_[2].v = top;
    quad_[3].u = right, quad_[3].v = top;
  }
}

void Sprite::updateColor() {
  Color4B c = opacityModifyRGB_ ? premultiplied(displayedColor_, displayedOpacity_)
                                : Color4B(displayedColor_, displayedOpacity_);
  for (Vertex& v : quad_) v.setColor(c);
}

void Sprite::transformedQuad(const Mat4& transform, Vertex out[4]) const {
  for (int i = 0; i < 4; ++i) {
    // Copies z, colour and texture coordinates; x and y are then replaced.
    out[i] = quad_[i];
    Vec2 p = transformPoint(transform, Vec2(quad_[i].x, quad_[i].y));
    out[i].x = p.x;
    out[i].y = p.y;
  }
}

bool Sprite::clearLeavesWhatIsBelow() const {
  // At alpha 0 the source term must vanish and the destination factor must be 1. GL_ONE as source
  // passes only for premultiplied textures, whose clear pixels hold no colour. The texture must
  // not be null.
  const bool premultiplied = texture_->hasPremultipliedAlpha();
  const bool src = blend_.src == GL_SRC_ALPHA || blend_.src == GL_ZERO ||
                   (blend_.src == GL_ONE && premultiplied);
  const bool dst = blend_.dst == GL_ONE_MINUS_SRC_ALPHA || blend_.dst == GL_ONE;
  return src && dst;
}

bool Sprite::drawOutline(Renderer* renderer, const Vertex quad[4]) const {
  const std::vector<Vec2>& outline = texture_->getOutline();
  // The arrays below hold 8 corners and the 6 triangles of their fan; a longer outline falls back
  // to the quad.
  if (outline.empty() || outline.size() > 8) return false;
  // Only a region of the whole picture, in one colour.
  if (rect_.origin.x != 0 || rect_.origin.y != 0 ||
      rect_.size.width != static_cast<float>(texture_->getPixelsWide()) ||
      rect_.size.height != static_cast<float>(texture_->getPixelsHigh())) {
    return false;
  }
  // The outline's corners all copy the colour of quad[0], so a gradient across the quad would be
  // lost.
  for (int i = 1; i < 4; ++i) {
    if (quad[i].r != quad[0].r || quad[i].g != quad[0].g || quad[i].b != quad[0].b ||
        quad[i].a != quad[0].a) {
      return false;
    }
  }
  const float w = rect_.size.width, h = rect_.size.height;
  Vertex corners[8];
  uint16_t indices[18];
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    // Fractions of the quad from its bottom-left, as trimQuad's corners.
    float s = outline[i].x / w, t = 1 - outline[i].y / h;
    // A flipped quad has its texture coordinates swapped already; mirroring the fraction makes the
    // corner land on the same texel as before.
    if (flippedX_) s = 1 - s;
    if (flippedY_) t = 1 - t;
    // Bilinear weights of the four quad corners, which add up to 1: s = 0.25, t = 0.5 gives 0.375,
    // 0.125, 0.375, 0.125.
    const float k[4] = {(1 - s) * (1 - t), s * (1 - t), (1 - s) * t, s * t};
    Vertex& v = corners[i];
    // Takes over colour and z; position and texture coordinates start from zero as sums.
    v = quad[0];
    v.x = v.y = v.u = v.v = 0;
    for (int c = 0; c < 4; ++c) {
      v.x += k[c] * quad[c].x;
      v.y += k[c] * quad[c].y;
      v.u += k[c] * quad[c].u;
      v.v += k[c] * quad[c].v;
    }
  }
  // Every triangle shares corner 0: five corners give 0 1 2, 0 2 3 and 0 3 4, nine indices.
  for (size_t i = 0; i + 2 < n; ++i) {
    indices[i * 3] = 0;
    indices[i * 3 + 1] = static_cast<uint16_t>(i + 1);
    indices[i * 3 + 2] = static_cast<uint16_t>(i + 2);
  }
  TrianglesCommand c;
  c.globalZ = globalZOrder_;
  // No program state is passed on, as draw comes here only for sprites without one.
  c.texture = texture_.get();
  c.blend = blend_;
  c.vertices = corners;
  c.vertexCount = n;
  c.indices = indices;
  c.indexCount = (n - 2) * 3;
  renderer->addCommand(c);
  return true;
}

bool Sprite::trimQuad(Vertex quad[4]) const {
  const Rect& box = texture_->getVisibleBox();
  const float w = rect_.size.width, h = rect_.size.height;
  // A region reaching past the texture repeats it: its margins are not the picture's.
  if (rect_.getMinX() < 0 || rect_.getMinY() < 0 ||
      rect_.getMaxX() > static_cast<float>(texture_->getPixelsWide()) ||
      rect_.getMaxY() > static_cast<float>(texture_->getPixelsHigh())) {
    return true;
  }
  // Trims of the region's sides in pixels, where the visible box cuts into it.
  float left = std::max(0.f, box.getMinX() - rect_.getMinX());
  // Clamping at 0 keeps the quad from growing where the visible box reaches beyond the region.
  float right = std::max(0.f, rect_.getMaxX() - box.getMaxX());
  float top = std::max(0.f, box.getMinY() - rect_.getMinY());
  float bottom = std::max(0.f, rect_.getMaxY() - box.getMaxY());
  if (left + right >= w || top + bottom >= h) return false;  // nothing of it shows
  if (left == 0 && right == 0 && top == 0 && bottom == 0) return true;
  // The trims were measured in the texture; on a flipped quad the region's left margin shows on
  // the right.
  if (flippedX_) std::swap(left, right);
  if (flippedY_) std::swap(top, bottom);
  // Corners as fractions of the quad: bottom-left, bottom-right, top-left, top-right.
  const float s0 = left / w, s1 = 1 - right / w, t0 = bottom / h, t1 = 1 - top / h;
  // A region 100 wide with 20 trimmed on the left and 10 on the right gives s0 = 0.2 and s1 = 0.9.
  const float at[4][2] = {{s0, t0}, {s1, t0}, {s0, t1}, {s1, t1}};
  // A separate array, because each new corner is blended from all four old ones and writing in
  // place would mix in corners already moved.
  Vertex trimmed[4];
  for (int i = 0; i < 4; ++i) {
    const float s = at[i][0], t = at[i][1];
    const float k[4] = {(1 - s) * (1 - t), s * (1 - t), (1 - s) * t, s * t};
    trimmed[i] = quad[i];
    trimmed[i].x = trimmed[i].y = trimmed[i].u = trimmed[i].v = 0;
    for (int c = 0; c < 4; ++c) {
      trimmed[i].x += k[c] * quad[c].x;
      trimmed[i].y += k[c] * quad[c].y;
      trimmed[i].u += k[c] * quad[c].u;
      trimmed[i].v += k[c] * quad[c].v;
    }
  }
  std::copy(trimmed, trimmed + 4, quad);
  return true;
}

void Sprite::setFlatColor(bool on, const Color4B& color) {
  flat_ = on;
  flatColor_ = color;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!texture_) return;
  if (rect_.size.width <= 0 || rect_.size.height <= 0) return;
  Vertex quad[4];
  transformedQuad(transform, quad);
  if (flat_ && !programState_) {
    // What the built-in program gives: the vertex colour times the picture's colour.
    if (flatColor_.a == 0 && clearLeavesWhatIsBelow()) return;
    auto times = [](uint8_t a, uint8_t b) {
      // Adding 127 rounds to the nearest value: 100 times 130 gives 51 where plain division gives
      // 50. A factor of 255 changes nothing.
      return static_cast<uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
    };
    for (Vertex& v : quad) {
      v.r = times(v.r, flatColor_.r);
      v.g = times(v.g, flatColor_.g);
      v.b = times(v.b, flatColor_.b);
      v.a = times(v.a, flatColor_.a);
    }
    // The colour already includes the picture's, so no texture is bound.
    renderer->addQuad(globalZOrder_, nullptr, nullptr, blend_, quad, false);
    return;
  }
  // The built-in program draws nothing of the picture's transparent margins: the quad shrinks
  // to the box that shows, in place (a custom program may draw outside the picture's pixels).
  const bool trims =
      !programState_ && !rectRotated_ && renderer->trimsQuads() && clearLeavesWhatIsBelow();
  // The outline goes first because its fractions refer to the quad of the whole region, which
  // trimQuad would shrink.
  if (trims && drawOutline(renderer, quad)) return;
  if (trims && !trimQuad(quad)) return;
  // An opaque picture drawn untinted by alpha, by the built-in program and a blend that would
  // only copy it, covers what lies below: it needs no blending.
  bool opaque =
      texture_->isOpaque() && !programState_ &&
      (blend_ == BlendFunc::ALPHA_PREMULTIPLIED || blend_ == BlendFunc::ALPHA_NON_PREMULTIPLIED);
  // One corner with alpha below 255 is enough to need blending.
  for (int i = 0; i < 4 && opaque; ++i) opaque = quad[i].a == 255;
  renderer->addQuad(globalZOrder_, texture_.get(), programState_.get(), blend_, quad, opaque);
}

}  // namespace fe
