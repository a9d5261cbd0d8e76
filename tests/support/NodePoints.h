#pragma once

#include "engine/scene/Node.h"

namespace fe::test {

// The world centre of a node's own rectangle.
inline Vec2 worldCentre(Node* n) {
  const Size s = n->getContentSize();
  return n->convertToWorldSpace(Vec2(s.width * 0.5f, s.height * 0.5f));
}

}  // namespace fe::test
