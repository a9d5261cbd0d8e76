#include "games/GameScenes.h"

#include "app/scene/PLoader.h"

// One block a scene: each game adds its include and its registration inside its own block.

// -- feeding (includes)
// -- washing (includes)
// -- grooming (includes)
// -- race (includes)
// -- digging (includes)
// -- jumping (includes)
// -- show (includes)
#include "games/action/show/P008.h"

extern "C" void registerGameScenes() {
  // -- feeding
  // -- washing
  // -- grooming
  // -- race
  // -- digging
  // -- jumping
  // -- show
  static PLoader show(kGameShow, &P008::createSceneNode, &P008::asyncLoadSceneResource);
}

namespace {
// Runs at start-up, before the delegate asks the registry for any scene.
const bool registered = (registerGameScenes(), true);
}  // namespace
