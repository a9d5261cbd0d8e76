/*
 * Tests points against a polygon by checking the line from its centre against the edges, and
 * releases the images of JudgetCrashArea.
 */
#include "games/action/jumping/BzPolygon.h"

#include "engine/image/Image.h"

void BzPolygon::updatePolygon(std::vector<fe::Vec2> points) {
  if (points.empty()) return;
  updating_ = true;
  points_ = std::move(points);
  updating_ = false;
}

bool BzPolygon::segmentsIntersect(const fe::Vec2& a, const fe::Vec2& b, const fe::Vec2& c,
                                  const fe::Vec2& d) {
  if ((a.x == b.x && a.y == b.y) || (c.x == d.x && c.y == d.y)) return false;
  const float den = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y);
  if (den == 0) return false;
  // Positions of the crossing along a-b and c-d, as fractions. For (0,0)-(2,0) and (1,-1)-(1,1),
  // den is 4 and both come to 0.5.
  const float s = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
  const float t = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
  return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

bool BzPolygon::isPointInPolygon(const fe::Vec2& point) const {
  if (updating_) return false;
  const size_t n = points_.size();
  for (size_t i = 0; i < n; ++i) {
    if (segmentsIntersect(points_[i], points_[(i + 1) % n], centerPos_, point)) return false;
  }
  return true;
}

JudgetCrashArea::~JudgetCrashArea() {
  removeImgs();
}

void JudgetCrashArea::removeImgs() {
  if (imgOne) imgOne->release();
  if (imgOther) imgOther->release();
  // Clearing the pointers lets the destructor run this again after an explicit call without a
  // second release.
  imgOne = imgOther = nullptr;
}
