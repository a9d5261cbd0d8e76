#include "games/GameScenes.h"

#include "app/scene/PLoader.h"

// One block a scene: each game adds its include and its registration inside its own block.

// -- feeding (includes)
// -- washing (includes)
// -- grooming (includes)
// -- race (includes)
#include "games/action/race/P005.h"
// -- digging (includes)
// -- jumping (includes)
// -- show (includes)

extern "C" void registerGameScenes() {
  // -- feeding
  // -- washing
  // -- grooming
  // -- race
  static PLoader race(kGameRace, &P005::createSceneNode, &P005::asyncLoadSceneResource);
  // -- digging
  // -- jumping
  // -- show
}

namespace {
// Runs at start-up, before the delegate asks the registry for any scene.
const bool registered = (registerGameScenes(), true);
}  // namespace
