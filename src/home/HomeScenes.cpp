#include "home/HomeScenes.h"

#include "app/scene/PLoader.h"
#include "home/map/P032.h"

// One block a scene: each scene adds its include and its registration inside its own block.

// -- dressing (includes)
#include "home/dressing/P004.h"
// -- room (includes)
#include "home/room/P009.h"

extern "C" void registerHomeScenes() {
  static PLoader map(kGameHomeMap, &P032::createSceneNode, &P032::asyncLoadSceneResource);
  // -- dressing
  static PLoader dressing(kGameDressing, &P004::createSceneNode, &P004::asyncLoadSceneResource);
  // -- room
  static PLoader room(kGameRoom, &P009::createSceneNode, &P009::asyncLoadSceneResource);
}

namespace {
// Runs at start-up, before the delegate asks the registry for any scene.
const bool registered = (registerHomeScenes(), true);
}  // namespace
