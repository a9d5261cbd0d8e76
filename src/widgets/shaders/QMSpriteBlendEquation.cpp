/*
 * Queues one render command before and one after the sprite's normal visit, because drawing
 * happens later than visiting and a GL call made during the visit would not line up with it.
 */
#include "widgets/shaders/QMSpriteBlendEquation.h"

#include "engine/render/GL.h"
#include "engine/render/Renderer.h"

QMSpriteBlendEquation* QMSpriteBlendEquation::create(const std::string& file) {
  auto* sprite = new QMSpriteBlendEquation();
  sprite->autorelease();
  sprite->initWithFile(file, true);
  return sprite;
}

void QMSpriteBlendEquation::onBeforeVisitScissor() {
  if (mode_ == kSubtract) {
    // Gives the sprite's weighted colour minus what is already drawn; the reverse mode swaps the
    // two.
    glBlendEquation(GL_FUNC_SUBTRACT);
  } else if (mode_ == kReverseSubtract) {
    glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
  }
}

void QMSpriteBlendEquation::onAfterVisitScissor() {
  if (mode_ != kAdd) glBlendEquation(GL_FUNC_ADD);
}

void QMSpriteBlendEquation::visit(fe::Renderer* renderer, const fe::Mat4& parentTransform,
                                  uint32_t parentFlags) {
  if (!isVisible()) return;
  // Both commands hold the sprite, so it outlives a removal from the scene before they run.
  fe::RefPtr<QMSpriteBlendEquation> self(this);
  renderer->addCustomCommand(getGlobalZOrder(), [self] { self->onBeforeVisitScissor(); });
  QMSprite::visit(renderer, parentTransform, parentFlags);
  renderer->addCustomCommand(getGlobalZOrder(), [self] { self->onAfterVisitScissor(); });
}
