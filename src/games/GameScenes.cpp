#include "games/GameScenes.h"

#include "app/scene/PLoader.h"

// One block a scene: each game adds its include and its registration inside its own block.

// -- feeding (includes)
// -- washing (includes)
// -- grooming (includes)
// -- race (includes)
// -- digging (includes)
// -- jumping (includes)
#include "games/action/jumping/P007.h"
// -- show (includes)

extern "C" void registerGameScenes() {
  // -- feeding
  // -- washing
  // -- grooming
  // -- race
  // -- digging
  // -- jumping
  static PLoader jumping(kGameJumping, &P007::createSceneNode, &P007::asyncLoadSceneResource);
  // -- show
}

namespace {
// Runs at start-up, before the delegate asks the registry for any scene.
const bool registered = (registerGameScenes(), true);
}  // namespace
