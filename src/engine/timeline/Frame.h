#pragma once

#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {

class ActionTimeline;
class Node;
class Timeline;

// One key of a timeline track: a frame index, and whether and how the values tween from this
// key to the next one. Keys hold no node; they act on the node their track is bound to, and read
// their values whenever they apply them, so values may be edited while a timeline plays.
class Frame : public Ref {
 public:
  virtual Frame* clone() const = 0;

  // The track has come to this key, by playing or by a jump, at `currentFrameIndex`; playing
  // reaches every key on its own index. Keys that set a value once (visibility, z order,
  // picture) set it here, and events fire here when the index is the key's own.
  virtual void onEnter(Frame* next, int currentFrameIndex) {}
  // Sets the node `percent` (eased, 0 to 1, beyond for overshooting curves) of the way from this
  // key to `next`; `next` is null past the last key, and percent 0 gives this key's own value.
  virtual void apply(Frame* next, float percent) {}

  int getFrameIndex() const { return frameIndex_; }
  void setFrameIndex(int index) { frameIndex_ = index; }
  // Whether values tween towards the next key (true) or hold until it (false).
  bool isTween() const { return tween_; }
  void setTween(bool tween) { tween_ = tween; }
  const Easing& getEasing() const { return easing_; }
  void setTweenType(TweenType type) { easing_.type = type; }
  TweenType getTweenType() const { return easing_.type; }
  // Control points of a custom curve as x, y pairs, in the order scene files list them.
  void setEasingParams(const std::vector<float>& params);

  Timeline* getTimeline() const { return timeline_; }
  // The node of the key's track, or null when the track is not bound.
  Node* getNode() const;

 protected:
  Frame() = default;
  // Copies index, tween and easing to a clone.
  template <class T>
  T* withFrameProperties(T* copy) const {
    copy->frameIndex_ = frameIndex_;
    copy->tween_ = tween_;
    copy->easing_ = easing_;
    return copy;
  }
  // The value `percent` of the way from `a` to `b`; exactly `a` at 0.
  static float between(float a, float b, float percent) {
    return percent == 0 ? a : a + (b - a) * percent;
  }

 private:
  friend class Timeline;
  int frameIndex_ = 0;
  bool tween_ = true;
  Easing easing_;
  Timeline* timeline_ = nullptr;  // the owning track
};

// Shows or hides the node.
class VisibleFrame : public Frame {
 public:
  static VisibleFrame* create();
  VisibleFrame* clone() const override;
  void onEnter(Frame* next, int currentFrameIndex) override;
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

 private:
  bool visible_ = true;
};

// Places the node, in its parent's space.
class PositionFrame : public Frame {
 public:
  static PositionFrame* create();
  PositionFrame* clone() const override;
  void apply(Frame* next, float percent) override;
  const Vec2& getPosition() const { return position_; }
  void setPosition(const Vec2& p) { position_ = p; }

 private:
  Vec2 position_;
};

// Scales the node on x and y.
class ScaleFrame : public Frame {
 public:
  static ScaleFrame* create();
  ScaleFrame* clone() const override;
  void apply(Frame* next, float percent) override;
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

 private:
  float scaleX_ = 1, scaleY_ = 1;
};

// Turns the node: the rotation skews about x and y, clockwise degrees.
class RotationSkewFrame : public Frame {
 public:
  static RotationSkewFrame* create();
  RotationSkewFrame* clone() const override;
  void apply(Frame* next, float percent) override;
  void setSkewX(float degrees) { x_ = degrees; }
  void setSkewY(float degrees) { y_ = degrees; }
  float getSkewX() const { return x_; }
  float getSkewY() const { return y_; }

 private:
  float x_ = 0, y_ = 0;
};

// Sets the node's anchor point.
class AnchorPointFrame : public Frame {
 public:
  static AnchorPointFrame* create();
  AnchorPointFrame* clone() const override;
  void apply(Frame* next, float percent) override;
  const Vec2& getAnchorPoint() const { return anchor_; }
  void setAnchorPoint(const Vec2& a) { anchor_ = a; }

 private:
  Vec2 anchor_;
};

// Tints the node.
class ColorFrame : public Frame {
 public:
  static ColorFrame* create();
  ColorFrame* clone() const override;
  void apply(Frame* next, float percent) override;
  const Color3B& getColor() const { return color_; }
  void setColor(const Color3B& c) { color_ = c; }

 private:
  Color3B color_;
};

// Sets the node's opacity.
class AlphaFrame : public Frame {
 public:
  static AlphaFrame* create();
  AlphaFrame* clone() const override;
  void apply(Frame* next, float percent) override;
  uint8_t getAlpha() const { return alpha_; }
  void setAlpha(uint8_t a) { alpha_ = a; }

 private:
  uint8_t alpha_ = 255;
};

// Sets the node's local z order.
class ZOrderFrame : public Frame {
 public:
  static ZOrderFrame* create();
  ZOrderFrame* clone() const override;
  void onEnter(Frame* next, int currentFrameIndex) override;
  int getZOrder() const { return zOrder_; }
  void setZOrder(int z) { zOrder_ = z; }

 private:
  int zOrder_ = 0;
};

// What texture keys drive: a node that shows a picture given by name, a file path or the name
// of a sprite frame (sprites implement it).
class PictureTarget {
 public:
  virtual void setPictureByName(const std::string& name) = 0;

 protected:
  ~PictureTarget() = default;
};

// Changes the node's picture; nodes that are no PictureTarget ignore it.
class TextureFrame : public Frame {
 public:
  static TextureFrame* create();
  TextureFrame* clone() const override;
  void onEnter(Frame* next, int currentFrameIndex) override;
  const std::string& getTextureName() const { return textureName_; }
  void setTextureName(const std::string& name) { textureName_ = name; }

 private:
  std::string textureName_;
};

// Tells the timeline's frame-event listener when playing reaches it.
class EventFrame : public Frame {
 public:
  static EventFrame* create();
  EventFrame* clone() const override;
  void onEnter(Frame* next, int currentFrameIndex) override;
  const std::string& getEvent() const { return event_; }
  void setEvent(const std::string& event) { event_ = event; }

 private:
  std::string event_;
};

}  // namespace fe
