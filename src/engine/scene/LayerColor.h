#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Scene.h"

namespace fe {

// A rectangle of one colour: window-sized like a layer unless a size is given. Fully opaque
// with the ordinary blend, it draws with blending off.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);

  bool init() override;
  virtual bool initWithColor(const Color4B& color);
  virtual bool initWithColor(const Color4B& color, float width, float height);

  void changeWidth(float width);
  void changeHeight(float height);
  void changeWidthAndHeight(float width, float height);

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void updateColor() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  // Straight colours of bottom-left, bottom-right, top-left and top-right, 0..1.
  Color4F corners_[4];
};

// A colour layer that fades from a start colour to an end colour along a direction (by
// default from the top down). Compressed interpolation keeps the whole gradient visible in
// diagonal directions.
class LayerGradient : public LayerColor {
 public:
  static LayerGradient* create(const Color4B& start, const Color4B& end);
  static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& along);

  bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& along);

  void setStartColor(const Color3B& c);
  void setEndColor(const Color3B& c);
  void setStartOpacity(uint8_t o);
  void setEndOpacity(uint8_t o);
  void setVector(const Vec2& along);
  void setCompressedInterpolation(bool on);
  const Color3B& getStartColor() const { return startColor_; }
  const Color3B& getEndColor() const { return endColor_; }
  uint8_t getStartOpacity() const { return startOpacity_; }
  uint8_t getEndOpacity() const { return endOpacity_; }
  const Vec2& getVector() const { return along_; }

  void updateColor() override;

 private:
  Color3B startColor_, endColor_;
  uint8_t startOpacity_ = 255, endOpacity_ = 255;
  Vec2 along_{0, -1};
  bool compressed_ = true;
};

}  // namespace fe
