#pragma once

#include <string>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace fe {

class SpriteFrame;
class Texture2D;

// A picture cut into nine parts by cap insets: the corners keep their size, the edges stretch
// along one axis and the centre along both, so the picture fills any preferred size (the
// content size). Cap insets are a rectangle of the picture in points, origin top-left: the
// centre part. A zero rectangle takes the middle third. With nine-slicing off, the whole
// picture stretches to the content size.
class Scale9Sprite : public Node {
 public:
  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& file);
  static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                 const Rect& capInsets = Rect());

  bool init() override;
  // These keep the node's transform and children; the content size becomes the picture's.
  virtual bool initWithFile(const std::string& file);
  virtual bool initWithFile(const std::string& file, const Rect& rect);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

  void setCapInsets(const Rect& insets) { capInsets_ = insets; }
  const Rect& getCapInsets() const { return capInsets_; }
  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& getPreferredSize() const { return contentSize_; }
  // The picture's own size.
  const Size& getOriginalSize() const { return originalSize_; }
  void setScale9Enabled(bool on) { scale9Enabled_ = on; }
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  Texture2D* getTexture() const { return texture_.get(); }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 private:
  // Texture coordinates of a point of the picture (points, origin bottom-left of the picture).
  void texCoord(float x, float y, float& u, float& v) const;

  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Size originalSize_;
  Rect capInsets_;
  bool scale9Enabled_ = true;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace fe
