#pragma once

#include "engine/scene/Node.h"

namespace fe {

// Draws its children only inside a rectangle of its own space, with the scissor test. Inside
// another scissor (an enclosing clipping rectangle or clipping layer) the two intersect. The
// rectangle follows the node's transform as an axis-aligned box; it works inside render
// textures. Touches are not clipped.
class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create();
  static ClippingRectangleNode* create(const Rect& region);

  void setClippingRegion(const Rect& region) { region_ = region; }
  const Rect& getClippingRegion() const { return region_; }
  void setClippingEnabled(bool on) { enabled_ = on; }
  bool isClippingEnabled() const { return enabled_; }

  using Node::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

 private:
  Rect region_;
  bool enabled_ = true;
};

}  // namespace fe
