#include "home/HomeScenes.h"

#include "app/scene/PLoader.h"
#include "home/map/P032.h"

extern "C" void registerHomeScenes() {
  static PLoader map(kGameHomeMap, &P032::createSceneNode, &P032::asyncLoadSceneResource);
}

namespace {
// Runs at start-up, before the delegate asks the registry for any scene.
const bool registered = (registerHomeScenes(), true);
}  // namespace
