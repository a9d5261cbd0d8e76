#pragma once

#include "engine/core/Types.h"

namespace fe {
class Node;
}

// Small helpers for scenes: moving a node between parents, folding angles, copying a node's
// basic state, and the play-count analytics bucket. Engine thread only.
class SceneUtils {
 public:
  // Moves `node` under `newParent` at `zOrder` without moving it on screen. Its actions and
  // timers keep running.
  static void layerChange(fe::Node* node, fe::Node* newParent, int zOrder);
  // Particles are not played by the scenes that call these.
  static void playParticle(fe::Node*, const char*, fe::Vec2) {}
  static void playParticleInNode(fe::Node*, const char*, fe::Vec2) {}
  // Scale, rotation skews, anchor, position, visibility and local z-order.
  static void copyBaseProperty(fe::Node* from, fe::Node* to);

  // An angle in [0, 360): 725.5 gives 5.5, -30 gives 330.
  static float getRealDegree(float degrees);
  static float getRealRadians(float radians);
  // An angle in [-180, 180]: 190 gives -170; -180 stays.
  static float getRealDegree180(float degrees);
  static float getRealRadians180(float radians);

  // Counts a play; once two whole days have passed since the last report, reports the count
  // in its bucket ("gametime_lessthan3" … "gametime_morethan24") and starts again at 1.
  static void umengCount();
};
