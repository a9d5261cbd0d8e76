#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Types.h"

namespace fe {

using Vec3 = glm::vec3;

// An axis-aligned box. A reset box is empty (min above max) and merging fills it.
struct AABB {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  AABB() = default;
  AABB(const Vec3& lo, const Vec3& hi) : min(lo), max(hi) {}

  bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  void reset() { *this = AABB(); }
  Vec3 getCenter() const { return (min + max) * 0.5f; }
  Vec3 getSize() const { return isEmpty() ? Vec3(0) : max - min; }
  void merge(const AABB& other);
  void merge(const Vec3& point);
  bool containPoint(const Vec3& p) const;
  // The eight corners, near face (z = max) first: top-left, bottom-left, bottom-right,
  // top-right; then the far face (z = min): top-right, bottom-right, bottom-left, top-left. So
  // edges run 0-1-2-3-0, 4-5-6-7-4, and 0-7, 1-6, 2-5, 3-4 join the faces.
  void getCorners(Vec3 corners[8]) const;
  // The box around the transformed corners.
  void transform(const Mat4& m);
};

// A box in any orientation: a centre, three unit axes and the half-lengths along them.
struct OBB {
  Vec3 center{0};
  Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1};
  Vec3 extents{0};

  OBB() = default;
  explicit OBB(const AABB& box);
  // Moves, turns and stretches the box by an affine transform.
  void transform(const Mat4& m);
  void getCorners(Vec3 corners[8]) const;
  bool containPoint(const Vec3& p) const;
};

// A half-line from an origin along a unit direction.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, -1};

  Ray() = default;
  Ray(const Vec3& from, const Vec3& dir);
  // Whether the ray meets the box; `distance` receives how far along the first contact is
  // (0 when the origin is inside).
  bool intersects(const AABB& box, float* distance = nullptr) const;
  bool intersects(const OBB& box, float* distance = nullptr) const;
};

}  // namespace fe
