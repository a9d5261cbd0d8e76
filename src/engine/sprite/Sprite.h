#pragma once

#include <string>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace fe {

class SpriteFrame;
class Texture2D;

// A picture: a rectangle of a texture drawn as one quad through the batch, with the node's
// program state. Anchor (0.5, 0.5); its size is the picture's (untrimmed for atlas frames).
// Colour and opacity go into the vertex colour, multiplied by opacity for premultiplied
// textures.
//
// The init functions may be called on a live sprite: they change picture and size (and reset
// anchor, flips and blend), and keep transform, children, parent, actions and listeners.
class Sprite : public Node {
 public:
  static Sprite* create();
  // The file's texture from the texture cache; null when it cannot be loaded.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // The sprite frame cache's frame of that name; null when there is none.
  static Sprite* createWithSpriteFrameName(const std::string& name);

  // No picture, size 0.
  bool init() override;
  virtual bool initWithFile(const std::string& file);
  virtual bool initWithFile(const std::string& file, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  virtual bool initWithSpriteFrameName(const std::string& name);

  // Changes the texture only: rectangle and size stay.
  virtual void setTexture(Texture2D* texture);
  void setTexture(const std::string& file);
  Texture2D* getTexture() const { return texture_.get(); }

  // The rectangle of the texture shown (points = texels, origin top-left); the size follows.
  virtual void setTextureRect(const Rect& rect);
  virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rectRotated_; }
  // Where the trimmed picture sits in the content, in points.
  const Vec2& getOffsetPosition() const { return offsetPosition_; }

  virtual void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& name);
  // A new frame of what the sprite shows now.
  SpriteFrame* getSpriteFrame() const;
  bool isFrameDisplayed(SpriteFrame* frame) const;

  // Flipping mirrors the picture by its texture coordinates; the transform is unchanged.
  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  virtual void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void setOpacityModifyRGB(bool on) override;
  bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }
  void updateColor() override;

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  // For a picture known to hold one colour all over (premultiplied): the sprite draws its quad
  // in that colour, untextured, which looks the same and costs the GL far less. Off by default.
  void setFlatColor(bool on, const Color4B& color = Color4B());
  bool drawsFlat() const { return flat_; }

  // The quad in the sprite's own space: bottom-left, bottom-right, top-left, top-right.
  const Vertex* getQuad() const { return quad_; }
  // The quad moved by `transform`, as the batch receives it.
  void transformedQuad(const Mat4& transform, Vertex out[4]) const;
  // Shrinks a quad of the whole region to the box of the texture's pixels that show; false when
  // nothing of the region shows.
  bool trimQuad(Vertex quad[4]) const;
  // Queues a picture of the whole texture whose outline leaves out much of its box as that
  // outline, a fan of triangles; false when it does not (the quad is drawn instead).
  bool drawOutline(Renderer* renderer, const Vertex quad[4]) const;
  // Whether a wholly transparent pixel of the picture, drawn with the sprite's blend, leaves
  // what lies below as it was (so that it need not be drawn).
  bool clearLeavesWhatIsBelow() const;

 protected:
  void updatePositions();
  void updateTexCoords();
  // Takes premultiplication and blend from the texture.
  void adoptTextureAlpha();

  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rectRotated_ = false;
  Vec2 unflippedOffset_;
  Vec2 offsetPosition_;
  bool flippedX_ = false, flippedY_ = false;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  bool opacityModifyRGB_ = true;
  bool flat_ = false;
  Color4B flatColor_;
  Vertex quad_[4];
};

}  // namespace fe
