/*
 * Supplies atlas pages out of the texture cache, pairing the reference taken in load with the
 * release in unload, while find hands out a bare pointer and takes no reference.
 */
#include "engine/skeleton/SkeletonTextureCacheLoader.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace fe {

// The first call constructs the loader and so fixes the one thread that load accepts; make it on
// the engine thread.
SkeletonTextureCacheLoader& SkeletonTextureCacheLoader::instance() {
  static SkeletonTextureCacheLoader loader;
  return loader;
}

SkeletonTexture SkeletonTextureCacheLoader::load(const std::string& path) {
  if (std::this_thread::get_id() != engineThread_) {
    FE_LOGW("skeleton", "atlas page '%s' asked off the engine thread", path.c_str());
    return {};
  }
  TextureCache& cache = TextureCache::instance();
  Texture2D* texture = cache.getTextureForKey(path);
  if (!texture) texture = cache.addImage(path);
  if (!texture) {
    FE_LOGW("skeleton", "atlas page '%s' is not loaded", path.c_str());
    return {};
  }
  // Balanced by the release in unload; the failure paths above return an empty result and take
  // nothing.
  texture->retain();
  return {texture, texture->getPixelsWide(), texture->getPixelsHigh()};
}

SkeletonTexture SkeletonTextureCacheLoader::find(const std::string& path) {
  Texture2D* texture = TextureCache::instance().getTextureForKey(path);
  if (!texture) {
    FE_LOGW("skeleton", "atlas page '%s' is not loaded", path.c_str());
    return {};
  }
  return {texture, texture->getPixelsWide(), texture->getPixelsHigh()};
}

void SkeletonTextureCacheLoader::unload(Ref* texture) {
  texture->release();
}

}  // namespace fe
