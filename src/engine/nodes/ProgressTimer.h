#pragma once

#include <vector>

#include "engine/actions/FadeActions.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace fe {

class Sprite;

// Shows part of a sprite's picture: a bar that grows from a midpoint, or a radial sweep
// clockwise from 12 o'clock around the midpoint. The sprite only lends its texture, rectangle,
// colour and blend: it may be hidden and have another parent. Anchor (0.5, 0.5); the size is
// the sprite's.
class ProgressTimer : public Node, public ProgressTarget {
 public:
  enum class Type { Radial, Bar };

  static ProgressTimer* create(Sprite* sprite);
  bool initWithSprite(Sprite* sprite);

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // 0..100.
  // The progress actions drive it.
  void setPercentage(float percentage) override;
  float getPercentage() const override { return percentage_; }
  // Normalised to the picture: where a bar grows from, or the centre of the sweep.
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return midpoint_; }
  // How much each axis of a bar grows: (1, 0) grows only sideways.
  void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
  const Vec2& getBarChangeRate() const { return barChangeRate_; }
  // A radial sweep runs counter-clockwise.
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 private:
  // The sprite's quad at a normalised point of the picture.
  Vertex vertexAt(const Vertex quad[4], Vec2 t) const;
  void barVertices(const Vertex quad[4], std::vector<Vertex>& out) const;
  void radialVertices(const Vertex quad[4], std::vector<Vertex>& out) const;

  RefPtr<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace fe
