#pragma once

#include "engine/core/Types.h"

namespace fe {
class Node;
}
class QMLayerJson;
class QMSkeletonAnimation;
struct QMTouchEvent;

// Small helpers for scenes: moving a node between parents, hit tests between the nodes of a
// scene file, on a skeleton slot and on a sprite's pixels, folding angles, copying a node's
// basic state, debug rectangles and the play-count analytics bucket. Engine thread only.
class SceneUtils {
 public:
  // Moves `node` under `newParent` at `zOrder` without moving it on screen. Its actions and
  // timers keep running.
  static void layerChange(fe::Node* node, fe::Node* newParent, int zOrder);
  // Particles are not played by the scenes that call these.
  static void playParticle(fe::Node*, const char*, fe::Vec2) {}
  static void playParticleInNode(fe::Node*, const char*, fe::Vec2) {}
  // A half-transparent red, green or blue rectangle at z-order 9999 under `parent` with `tag`,
  // for seeing an area while working on a scene; the child with that tag is reused.
  static void createLayerColor(fe::Node* parent, fe::Rect rect, int tag, float rotation);

  // The node's rectangle (a sprite, layer or skeleton widget; any other node gives the zero
  // rectangle) in the scene file's space, its size divided by the screen's height factor, then
  // scaled about its centre by (scaleW, scaleH).
  static fe::Rect getContentRectInJson(QMLayerJson* json, fe::Node* node, float scaleW,
                                       float scaleH);
  // The node's position in the space of the scene file's parent.
  static fe::Vec2 getPositionFromNode(QMLayerJson* json, fe::Node* node);
  // Mode 0: the node's position lies in the other's scaled rectangle. Mode 1: the node's whole
  // rectangle meets the other's scaled rectangle. Other modes, or a missing node: false.
  static bool isNodeInOtherNode(QMLayerJson* json, fe::Node* node, fe::Node* other, float scaleW,
                                float scaleH, int mode);
  // Whether the touch lies in the bounding-box polygon that the slot shows now; false for an
  // unknown slot or one showing anything else.
  static bool isClickInSkeleton(QMSkeletonAnimation* skeleton, const char* slotName,
                                QMTouchEvent* event);
  // Whether the sprite's image file has any colour under the touch; false outside the content
  // size and for an image that cannot be read. The edges of the content belong to the edge
  // pixels.
  static bool isClickSpriteHaveColor(fe::Node* sprite, QMTouchEvent* event);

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
