/*
 * Defines the template's constructor and destructor and instantiates it for the two engine classes
 * that use it.
 */
#include "widgets/sprite/QMProtectedOwner.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"

template <class EngineNode>
QMProtectedOwner<EngineNode>::QMProtectedOwner() {
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
}

template <class EngineNode>
QMProtectedOwner<EngineNode>::~QMProtectedOwner() {
  // Another reference may keep the node alive after its owner, so its parent pointer must be
  // cleared.
  if (protected_) protected_->detachOwner();
}

template class QMProtectedOwner<fe::Layer>;
template class QMProtectedOwner<fe::Sprite>;
