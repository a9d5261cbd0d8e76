#pragma once

#include "engine/scene/Node.h"

namespace fe {

// The root of what is on screen. Window-sized; its anchor (0.5, 0.5) is the pivot of scale and
// rotation but not of its position.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

// A window-sized node to group a screen's content; anchored like a scene.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
};

}  // namespace fe
