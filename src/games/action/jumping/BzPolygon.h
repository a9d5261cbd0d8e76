#pragma once

#include <vector>

#include "engine/core/Types.h"

namespace fe {
class Image;
}

// A polygon rebuilt from moving markers right before each test. A point is inside when the
// segment from the centre to it crosses no edge (touching counts as crossing), exact for
// polygons whose corners can all be seen from the centre.
class BzPolygon {
 public:
  void setCenterPos(const fe::Vec2& centre) { centerPos_ = centre; }
  const fe::Vec2& getCenterPos() const { return centerPos_; }
  // An empty list keeps the corners in place.
  void updatePolygon(std::vector<fe::Vec2> points);
  bool isPointInPolygon(const fe::Vec2& point) const;
  const std::vector<fe::Vec2>& getPoints() const { return points_; }

  // Whether segment a-b meets segment c-d, ends included; parallel segments never do.
  static bool segmentsIntersect(const fe::Vec2& a, const fe::Vec2& b, const fe::Vec2& c,
                                const fe::Vec2& d);

 private:
  bool updating_ = false;
  fe::Vec2 centerPos_{0, 0};
  std::vector<fe::Vec2> points_;
};

// Holder of two decoded images and a point list kept beside the course; nothing fills it yet.
class JudgetCrashArea {
 public:
  JudgetCrashArea() = default;
  ~JudgetCrashArea();
  JudgetCrashArea(const JudgetCrashArea&) = delete;
  JudgetCrashArea& operator=(const JudgetCrashArea&) = delete;
  void removeImgs();

  fe::Image* imgOne = nullptr;
  fe::Image* imgOther = nullptr;
  std::vector<fe::Vec2> tempPosList;
};
