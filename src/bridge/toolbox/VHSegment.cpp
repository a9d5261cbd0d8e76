#include "bridge/toolbox/VHSegment.h"

#include <algorithm>

using fe::Vec2;

namespace {

// The side of c relative to the line a -> b: positive on the left.
float side(const Vec2& a, const Vec2& b, const Vec2& c) {
  return (b - a).cross(c - a);
}

// Whether c, collinear with a and b, lies within their box.
bool within(const Vec2& a, const Vec2& b, const Vec2& c) {
  return c.x >= std::min(a.x, b.x) && c.x <= std::max(a.x, b.x) && c.y >= std::min(a.y, b.y) &&
         c.y <= std::max(a.y, b.y);
}

}  // namespace

bool VHSegment::isIntersect(const VHSegment& o) const {
  const float d1 = side(o.start, o.end, start);
  const float d2 = side(o.start, o.end, end);
  const float d3 = side(start, end, o.start);
  const float d4 = side(start, end, o.end);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  return (d1 == 0 && within(o.start, o.end, start)) || (d2 == 0 && within(o.start, o.end, end)) ||
         (d3 == 0 && within(start, end, o.start)) || (d4 == 0 && within(start, end, o.end));
}

Vec2 VHSegment::getIntersectPoint(const VHSegment& o) const {
  const Vec2 r = end - start;
  const Vec2 s = o.end - o.start;
  const float denominator = r.cross(s);
  if (denominator == 0) return Vec2();
  const float t = (o.start - start).cross(s) / denominator;
  return start + r * t;
}
