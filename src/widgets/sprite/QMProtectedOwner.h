#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "widgets/base/QMBase.h"
#include "widgets/sprite/QMProtectedNode.h"

// An engine node with widget behaviour that can carry a protected node: the sprite and layer
// widgets stand on it. It cascades colour and opacity, passes its enter, exit, transition and
// clean-up hooks on to the protected node once one is made, and draws it in the owner's order.
template <class EngineNode>
class QMProtectedOwner : public EngineNode, public QMBase {
 public:
  // Defined for the engine's layer and sprite only (QMProtectedOwner.cpp).
  QMProtectedOwner();
  ~QMProtectedOwner() override;

  bool hasProtectedNode() const { return protected_ != nullptr; }
  // Made on first use.
  fe::Node* getProtectedNode() {
    if (!protected_) protected_ = QMProtectedNode::create(this);
    return protected_.get();
  }

  // --- Engine hooks, passed on to the protected node ---
  void onEnter() override {
    doOnEnter();
    EngineNode::onEnter();
    if (protected_) protected_->ownerEntered();
  }
  void onExit() override {
    doOnExit();
    EngineNode::onExit();
    if (protected_) protected_->ownerExited();
  }
  void onEnterTransitionDidFinish() override {
    EngineNode::onEnterTransitionDidFinish();
    if (protected_) protected_->ownerEnterTransitionFinished();
  }
  void onExitTransitionDidStart() override {
    EngineNode::onExitTransitionDidStart();
    if (protected_) protected_->ownerExitTransitionStarted();
  }
  void cleanup() override {
    EngineNode::cleanup();
    if (protected_) protected_->cleanup();
  }
  void updateDisplayedOpacity(uint8_t parentOpacity) override {
    EngineNode::updateDisplayedOpacity(parentOpacity);
    if (protected_) {
      protected_->updateDisplayedOpacity(this->isCascadeOpacityEnabled() ? this->displayedOpacity_
                                                                         : 255);
    }
  }
  void updateDisplayedColor(const fe::Color3B& parentColor) override {
    EngineNode::updateDisplayedColor(parentColor);
    if (protected_) {
      protected_->updateDisplayedColor(this->isCascadeColorEnabled() ? this->displayedColor_
                                                                     : fe::Color3B::WHITE);
    }
  }
  void setCascadeOpacityEnabled(bool on) override {
    EngineNode::setCascadeOpacityEnabled(on);
    if (protected_) protected_->updateDisplayedOpacity(on ? this->displayedOpacity_ : 255);
  }
  void setCascadeColorEnabled(bool on) override {
    EngineNode::setCascadeColorEnabled(on);
    if (protected_)
      protected_->updateDisplayedColor(on ? this->displayedColor_ : fe::Color3B::WHITE);
  }

 protected:
  // The engine node's drawing, or, with a protected node, the owner's picture, the protected
  // node and the children in a sprite's order.
  void visitWithProtected(fe::Renderer* renderer, const fe::Mat4& parentTransform,
                          uint32_t parentFlags) {
    if (!protected_) {
      EngineNode::visit(renderer, parentTransform, parentFlags);
      return;
    }
    if (!this->visible_) return;
    uint32_t flags = this->processParentFlags(parentTransform, parentFlags);
    this->sortAllChildren();
    protected_->visitWithOwner(renderer, this->modelView_, flags, this->children_,
                               [&] { this->draw(renderer, this->modelView_, flags); });
  }

  fe::RefPtr<QMProtectedNode> protected_;
};
