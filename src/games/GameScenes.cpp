#include "games/GameScenes.h"

#include "app/scene/PLoader.h"

// One block a scene: each game adds its include and its registration inside its own block.

// -- feeding (includes)
#include "games/care/feeding/P001.h"
// -- washing (includes)
#include "games/care/washing/P002.h"
// -- grooming (includes)
#include "games/care/grooming/P003.h"
// -- race (includes)
#include "games/action/race/P005.h"
// -- digging (includes)
#include "games/action/digging/P006.h"
// -- jumping (includes)
#include "games/action/jumping/P007.h"
// -- show (includes)
#include "games/action/show/P008.h"

extern "C" void registerGameScenes() {
  // -- feeding
  static PLoader feeding(kGameFeeding, &P001::createSceneNode, &P001::asyncLoadSceneResource);
  // -- washing
  static PLoader washing(kGameWashing, &P002::createSceneNode, &P002::asyncLoadSceneResource);
  // -- grooming
  static PLoader grooming(kGameGrooming, &P003::createSceneNode, &P003::asyncLoadSceneResource);
  // -- race
  static PLoader race(kGameRace, &P005::createSceneNode, &P005::asyncLoadSceneResource);
  // -- digging
  static PLoader digging(kGameDigging, &P006::createSceneNode, &P006::asyncLoadSceneResource);
  // -- jumping
  static PLoader jumping(kGameJumping, &P007::createSceneNode, &P007::asyncLoadSceneResource);
  // -- show
  static PLoader show(kGameShow, &P008::createSceneNode, &P008::asyncLoadSceneResource);
}

namespace {
// Runs at start-up, before the delegate asks the registry for any scene.
const bool registered = (registerGameScenes(), true);
}  // namespace
