#pragma once

// Registers the scenes of the games layer (the care games and the action games) with the scene
// registry. The layer's link options keep this object in every program that links the layer, so
// the app layer, which cannot name these scenes, still finds them by number.
extern "C" void registerGameScenes();
