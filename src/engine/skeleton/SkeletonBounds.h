#pragma once

#include <vector>

#include "engine/core/Types.h"
#include "engine/skeleton/Skeleton.h"

namespace fe {

// The skeleton-space polygons of the bounding-box attachments a skeleton shows, for hit tests.
class SkeletonBounds {
 public:
  // Takes the polygons of the current pose; call after the world transforms are updated.
  void update(const Skeleton& skeleton);

  // Box around all polygons.
  Rect aabb() const;
  bool aabbContainsPoint(Vec2 p) const;
  // The first bounding box whose polygon holds the point, or null.
  const BoundingBoxAttachment* containsPoint(Vec2 p) const;
  bool polygonContainsPoint(int polygon, Vec2 p) const;

  int count() const { return count_; }
  const BoundingBoxAttachment* boundingBox(int polygon) const { return boxes_[polygon]; }
  // x, y pairs.
  const std::vector<float>& polygon(int polygon) const { return polygons_[polygon]; }

 private:
  std::vector<const BoundingBoxAttachment*> boxes_;
  std::vector<std::vector<float>> polygons_;  // kept between updates to reuse their storage
  int count_ = 0;
  float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

}  // namespace fe
