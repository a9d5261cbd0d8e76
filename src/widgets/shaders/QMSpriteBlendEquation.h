#pragma once

#include <string>

#include "widgets/sprite/QMSprite.h"

// A sprite that switches the GPU's blend equation around its own drawing: added (the usual),
// subtracted from what lies below, or what lies below minus the sprite. The next node drawn
// blends by addition again.
class QMSpriteBlendEquation : public QMSprite {
 public:
  enum Mode { kAdd = 0, kSubtract = 1, kReverseSubtract = 2 };

  // The file's picture, premultiplied; without a loadable file the sprite has no picture.
  static QMSpriteBlendEquation* create(const std::string& file);

  void setBlendGlFuncAdd() { mode_ = kAdd; }
  void setBlendGlFuncSubtract() { mode_ = kSubtract; }
  // Spelled so by the rest of the game.
  void setBlendGlFuncReverseSutract() { mode_ = kReverseSubtract; }
  int getBlendEquationMode() const { return mode_; }

  // Run by the renderer right before and right after the sprite and its children draw.
  virtual void onBeforeVisitScissor();
  virtual void onAfterVisitScissor();

  using QMSprite::visit;
  void visit(fe::Renderer* renderer, const fe::Mat4& parentTransform,
             uint32_t parentFlags) override;

 private:
  int mode_ = kAdd;
};
