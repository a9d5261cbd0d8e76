#pragma once

#include "engine/scene/Node.h"

namespace fe {

// Draws its children only where its stencil node draws (or, inverted, only where it does not),
// through the stencil buffer. With an alpha threshold below 1, stencil pixels whose alpha is at
// or below it do not count; at 1 the stencil's whole geometry counts. Clipping nodes nest (up to
// eight on one target) and work inside render textures with a stencil buffer. Touches are not
// clipped.
//
// The stencil is drawn with the clipping node's transform, like a child, but is not a child: it
// enters and leaves the scene with the clipping node.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);

  Node* getStencil() const { return stencil_.get(); }
  void setStencil(Node* stencil);
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold);
  bool isInverted() const { return inverted_; }
  void setInverted(bool inverted) { inverted_ = inverted; }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  using Node::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

 private:
  void applyAlphaTest();

  RefPtr<Node> stencil_;
  float alphaThreshold_ = 1;
  bool inverted_ = false;
  RefPtr<ProgramState> alphaTest_;
};

}  // namespace fe
