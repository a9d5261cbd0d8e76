/*
 * Thin wrappers that register textures by name in the shared SkeletonTextureRegistry, each stored
 * with its pixel size.
 */
#include "engine/skeleton/SlotAttachmentTextures.h"

#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAtlas.h"

namespace fe {

void _addSlotAttachmentTexture(const std::string& name, Texture2D* texture) {
  // A null texture is ignored, so an entry already under that name stays.
  if (!texture) return;
  SkeletonTextureRegistry::instance().add(
      name, {texture, texture->getPixelsWide(), texture->getPixelsHigh()});
}

Texture2D* _getSlotAttachmentTexture(const std::string& name) {
  // The cast yields null for an entry of another type.
  return dynamic_cast<Texture2D*>(SkeletonTextureRegistry::instance().get(name).texture);
}

void _removeSlotAttachmentTexture(const std::string& name) {
  SkeletonTextureRegistry::instance().remove(name);
}

void _clearSlotAttachmentTexture() {
  SkeletonTextureRegistry::instance().clear();
}

}  // namespace fe
