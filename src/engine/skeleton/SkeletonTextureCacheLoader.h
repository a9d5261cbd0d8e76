#pragma once

#include <thread>

#include "engine/skeleton/SkeletonAtlas.h"

namespace fe {

// Atlas pages from the engine's texture cache. On the thread that made the loader (the engine
// thread) a missing page is decoded and cached and the atlas takes a reference. Workers only
// `find` cached pages, which is why the preloader loads page pictures before it parses skeletons
// on its workers.
class SkeletonTextureCacheLoader : public SkeletonTextureLoader {
 public:
  // The loader the game's skeleton files use.
  static SkeletonTextureCacheLoader& instance();

  SkeletonTextureCacheLoader() : engineThread_(std::this_thread::get_id()) {}
  SkeletonTexture load(const std::string& path) override;
  void unload(Ref* texture) override;
  SkeletonTexture find(const std::string& path) override;

 private:
  std::thread::id engineThread_;
};

}  // namespace fe
