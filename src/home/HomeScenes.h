#pragma once

// Registers the scenes of the home layer (the map) with the scene registry. The layer's link
// options keep the object that calls it at start-up in every program that links the layer, so
// the app layer, which cannot name these scenes, still finds them by number.
extern "C" void registerHomeScenes();
