#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

// The extra node that a sprite or a layer draws right after its own picture and before its
// children of z-order 0 and above (the image view's nine-slice picture, a button's title).
//
// It is not among the owner's children, so look-ups, removals and clones of the children never
// see it; but its parent is the owner, so world conversions, visibility tests and cascading
// colour and opacity read through it as through a child. The owner passes on its enter, exit,
// transition and clean-up hooks, and detaches it before it goes.
class QMProtectedNode : public fe::Node {
 public:
  // Cascades colour and opacity; enters the scene at once when the owner is running.
  static QMProtectedNode* create(fe::Node* owner);
  // Forgets the owner (called from the owner's destructor).
  void detachOwner() { parent_ = nullptr; }

  // The owner's drawing traversal: children of negative z, `drawOwner` (the owner's own picture,
  // with the owner's model-view), this node, the other children. `flags` are the owner's
  // visit flags after its transform was processed.
  void visitWithOwner(fe::Renderer* renderer, const fe::Mat4& ownerModelView, uint32_t flags,
                      const std::vector<fe::Node*>& ownerChildren,
                      const std::function<void()>& drawOwner);

  // Hooks the owner forwards.
  void ownerEntered();
  void ownerExited();
  void ownerEnterTransitionFinished();
  void ownerExitTransitionStarted();
};
