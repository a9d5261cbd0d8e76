#pragma once

#include "widgets/json/QMJson.h"

// The kinds of node in scene files, as both readers and the node factory number them.
enum JsonNodeType {
  kJsonUnknown = 0,  // skipped with its whole subtree
  kJsonLayer = 1,    // layer, panel or plain node
  kJsonSprite = 2,
  kJsonButton = 3,
  kJsonLabel = 4,
  kJsonSkeleton = 5,
  kJsonBMFont = 6,
  kJsonScrollView = 7,
  kJsonListView = 8,
  kJsonPageView = 9,
  kJsonImageView = 10,  // 2.x only, as are the kinds below
  kJsonParticle = 11,
  kJsonLayerJson = 12,  // a nested scene file
  kJsonTiledMap = 13,
};

// The kind of a 1.x widget object, from its "classname".
int jsonNodeType1x(const QMJson::Item* widget);
// The kind of a 2.x node object, from its "ctype".
int jsonNodeType2x(const QMJson::Item* node);
