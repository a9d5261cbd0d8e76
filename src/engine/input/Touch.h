#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {

// One finger, for its whole life on the screen. Locations are in design points, y up.
class Touch : public Ref {
 public:
  Touch() = default;
  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }

  // Host side: a new finger, or its next position.
  void begin(int id, Vec2 location) {
    id_ = id;
    start_ = previous_ = location_ = location;
  }
  void moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_ = -1;
  Vec2 location_, previous_, start_;
};

}  // namespace fe
