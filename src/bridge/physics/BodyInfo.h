#pragma once

#include <box2d/box2d.h>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

// One body the physics helper made, with the tag it is looked up by and the node it moves (null
// for the screen frame; a node that has been freed stops being moved).
class BodyInfo : public fe::Ref {
 public:
  static BodyInfo* create(bool dynamic, int tag, b2Body* body, fe::Node* node = nullptr);

  bool isDynamic() const { return dynamic_; }
  int getTag() const { return tag_; }
  b2Body* getBody() const { return body_; }
  fe::Node* getNode() const { return node_.get(); }

 private:
  bool dynamic_ = false;
  int tag_ = 0;
  b2Body* body_ = nullptr;
  fe::WeakRef<fe::Node> node_;
};
