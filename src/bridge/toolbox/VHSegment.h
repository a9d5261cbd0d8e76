#pragma once

#include "engine/core/Types.h"

// A straight piece between two points, with intersection tests against another.
struct VHSegment {
  fe::Vec2 start, end;

  VHSegment() = default;
  VHSegment(float sx, float sy, float ex, float ey) : start(sx, sy), end(ex, ey) {}
  VHSegment(float sx, float sy, const fe::Vec2& e) : start(sx, sy), end(e) {}
  VHSegment(const fe::Vec2& s, float ex, float ey) : start(s), end(ex, ey) {}
  VHSegment(const fe::Vec2& s, const fe::Vec2& e) : start(s), end(e) {}

  // Whether the two segments share a point; touching ends and overlapping collinear pieces
  // count.
  bool isIntersect(const VHSegment& other) const;
  bool isIntersect(float sx, float sy, float ex, float ey) const {
    return isIntersect(VHSegment(sx, sy, ex, ey));
  }
  bool isIntersect(float sx, float sy, const fe::Vec2& e) const {
    return isIntersect(VHSegment(sx, sy, e));
  }
  bool isIntersect(const fe::Vec2& s, float ex, float ey) const {
    return isIntersect(VHSegment(s, ex, ey));
  }
  bool isIntersect(const fe::Vec2& s, const fe::Vec2& e) const {
    return isIntersect(VHSegment(s, e));
  }

  // Where the two lines through the segments cross; (0, 0) for parallel lines.
  fe::Vec2 getIntersectPoint(const VHSegment& other) const;
  fe::Vec2 getIntersectPoint(float sx, float sy, float ex, float ey) const {
    return getIntersectPoint(VHSegment(sx, sy, ex, ey));
  }
  fe::Vec2 getIntersectPoint(float sx, float sy, const fe::Vec2& e) const {
    return getIntersectPoint(VHSegment(sx, sy, e));
  }
  fe::Vec2 getIntersectPoint(const fe::Vec2& s, float ex, float ey) const {
    return getIntersectPoint(VHSegment(s, ex, ey));
  }
  fe::Vec2 getIntersectPoint(const fe::Vec2& s, const fe::Vec2& e) const {
    return getIntersectPoint(VHSegment(s, e));
  }
};
