/*
 * Builds the extra node with its owner as parent and brings it level with the owner's present
 * state, since hooks that ran earlier will not be repeated for it. From then on the owner forwards
 * its hooks and hands over its drawing pass, and the running checks drop hooks that do not fit
 * this node's own state.
 */
#include "widgets/sprite/QMProtectedNode.h"

QMProtectedNode* QMProtectedNode::create(fe::Node* owner) {
  return fe::createWith<QMProtectedNode>([owner](QMProtectedNode& n) {
    n.setCascadeColorEnabled(true);
    n.setCascadeOpacityEnabled(true);
    n.parent_ = owner;
    if (owner) {
      // Take what the owner shows now, as a new child would.
      n.updateDisplayedColor(owner->isCascadeColorEnabled() ? owner->getDisplayedColor()
                                                            : fe::Color3B::WHITE);
      n.updateDisplayedOpacity(owner->isCascadeOpacityEnabled() ? owner->getDisplayedOpacity()
                                                                : 255);
      if (owner->isRunning()) n.ownerEntered();
    }
    return true;
  });
}

void QMProtectedNode::visitWithOwner(fe::Renderer* renderer, const fe::Mat4& ownerModelView,
                                     uint32_t flags, const std::vector<fe::Node*>& ownerChildren,
                                     const std::function<void()>& drawOwner) {
  // The index carries on from the first loop into the second, so the children must already be
  // sorted by z-order. With -2, -1, 0 and 3, the first two are drawn before the owner.
  size_t i = 0;
  for (; i < ownerChildren.size() && ownerChildren[i]->getLocalZOrder() < 0; ++i)
    ownerChildren[i]->visit(renderer, ownerModelView, flags);
  drawOwner();
  visit(renderer, ownerModelView, flags);
  for (; i < ownerChildren.size(); ++i) ownerChildren[i]->visit(renderer, ownerModelView, flags);
}

void QMProtectedNode::ownerEntered() {
  // The node may be running already, when it was made while its owner was entering.
  if (!isRunning()) onEnter();
}

void QMProtectedNode::ownerExited() {
  if (isRunning()) onExit();
}

void QMProtectedNode::ownerEnterTransitionFinished() {
  if (isRunning()) onEnterTransitionDidFinish();
}

void QMProtectedNode::ownerExitTransitionStarted() {
  if (isRunning()) onExitTransitionDidStart();
}
