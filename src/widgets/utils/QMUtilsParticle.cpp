/*
 * Sets a particle system up completely before adding it to the parent, and gives null early when
 * the file name, the parent or the system is missing.
 */
#include "widgets/utils/QMUtilsParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "widgets/base/QMBase.h"

namespace QMUtils {

fe::ParticleSystem* playParticle(const char* file, fe::Node* parent, int z, bool autoRemove,
                                 bool atCentre, const fe::Vec2& position, float scale,
                                 float rotation) {
  if (!file || !parent) return nullptr;
  fe::ParticleSystem* particles = fe::ParticleSystem::create(file);
  if (!particles) return nullptr;
  particles->setAutoRemoveOnFinish(autoRemove);
  fe::Vec2 at = position;
  // The centre replaces `position` altogether. A plain 200 x 100 node gives (100, 50), while a
  // widget's content rectangle is used instead of its size.
  if (atCentre) {
    if (QMBase* widget = QMBase::convertToQMBase(parent)) {
      at = widget->getContentRectInNode().center();
    } else {
      at = fe::Vec2(parent->getContentSize().width / 2, parent->getContentSize().height / 2);
    }
  }
  particles->setPosition(at);
  particles->setScale(scale);
  particles->setRotation(rotation);
  parent->addChild(particles, z, file);
  return particles;
}

}  // namespace QMUtils
