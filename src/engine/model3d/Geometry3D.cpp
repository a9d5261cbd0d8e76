/*
 * Provides boxes and rays for hit tests in 3D space. Both Ray::intersects overloads move the
 * origin into the box's frame and share one slab test, the axis-aligned box passing the world axes
 * and the oriented one its own. An AABB is transformed by refitting it around its moved corners,
 * so it can grow under rotation, while an OBB carries its axes and half-lengths through the
 * matrix.
 */
#include "engine/model3d/Geometry3D.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace fe {

namespace {
// Drops w without dividing, so the matrix must be affine.
Vec3 transformPoint3(const Mat4& m, const Vec3& p) {
  glm::vec4 r = m * glm::vec4(p, 1.0f);
  return Vec3(r);
}

// The slab test along three axes through `center`; the ray is given relative to it.
bool slabs(const Vec3& origin, const Vec3& dir, const Vec3 axes[3], const Vec3& extents,
           float* distance) {
  // Starting at 0 rules out boxes behind the origin. With half-length 1 and the origin at 5,
  // direction -1 gives the span 4 to 6 and distance 4; direction +1 gives -6 to -4, so far falls
  // below near.
  float near = 0, far = 1e30f;
  for (int i = 0; i < 3; ++i) {
    float e = glm::dot(axes[i], origin);  // origin's coordinate along the axis
    float f = glm::dot(axes[i], dir);
    if (std::fabs(f) < 1e-12f) {
      // Parallel to this pair of faces: inside between them or never.
      if (e < -extents[i] || e > extents[i]) return false;
      continue;
    }
    float t1 = (-extents[i] - e) / f, t2 = (extents[i] - e) / f;
    if (t1 > t2) std::swap(t1, t2);
    near = std::max(near, t1);
    far = std::min(far, t2);
    if (near > far) return false;
  }
  if (distance) *distance = near;
  return true;
}
}  // namespace

void AABB::merge(const AABB& other) {
  if (other.isEmpty()) return;
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

void AABB::merge(const Vec3& p) {
  min = glm::min(min, p);
  max = glm::max(max, p);
}

bool AABB::containPoint(const Vec3& p) const {
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
         p.z <= max.z;
}

void AABB::getCorners(Vec3 c[8]) const {
  c[0] = Vec3(min.x, max.y, max.z);
  c[1] = Vec3(min.x, min.y, max.z);
  c[2] = Vec3(max.x, min.y, max.z);
  c[3] = Vec3(max.x, max.y, max.z);
  c[4] = Vec3(max.x, max.y, min.z);
  c[5] = Vec3(max.x, min.y, min.z);
  c[6] = Vec3(min.x, min.y, min.z);
  c[7] = Vec3(min.x, max.y, min.z);
}

void AABB::transform(const Mat4& m) {
  // An empty box has to stay empty: merging its inverted corners would make a huge full one.
  if (isEmpty()) return;
  Vec3 corners[8];
  getCorners(corners);
  // The corners are already copied; without the reset the old bounds would stay in the result.
  reset();
  for (const Vec3& c : corners) merge(transformPoint3(m, c));
}

OBB::OBB(const AABB& box) {
  if (box.isEmpty()) return;
  center = box.getCenter();
  extents = (box.max - box.min) * 0.5f;
}

void OBB::transform(const Mat4& m) {
  center = transformPoint3(m, center);
  Vec3 axes[3] = {xAxis, yAxis, zAxis};
  for (int i = 0; i < 3; ++i) {
    // w = 0 leaves translation out. The axis's new length moves into the half-length, so a scale
    // of 3 turns 2 into 6 and the axis is unit again.
    Vec3 a = Vec3(m * glm::vec4(axes[i], 0.0f));
    float length = glm::length(a);
    extents[i] *= length;
    axes[i] = length > 0 ? a / length : axes[i];
  }
  xAxis = axes[0];
  yAxis = axes[1];
  zAxis = axes[2];
}

void OBB::getCorners(Vec3 c[8]) const {
  Vec3 x = xAxis * extents.x, y = yAxis * extents.y, z = zAxis * extents.z;
  c[0] = center - x + y + z;
  c[1] = center - x - y + z;
  c[2] = center + x - y + z;
  c[3] = center + x + y + z;
  c[4] = center + x + y - z;
  c[5] = center + x - y - z;
  c[6] = center - x - y - z;
  c[7] = center - x + y - z;
}

bool OBB::containPoint(const Vec3& p) const {
  Vec3 d = p - center;
  return std::fabs(glm::dot(d, xAxis)) <= extents.x && std::fabs(glm::dot(d, yAxis)) <= extents.y &&
         std::fabs(glm::dot(d, zAxis)) <= extents.z;
}

Ray::Ray(const Vec3& from, const Vec3& dir) : origin(from) {
  float length = glm::length(dir);
  // Unit length makes the slab distances world units; a zero vector falls back to -z.
  direction = length > 0 ? dir / length : Vec3(0, 0, -1);
}

bool Ray::intersects(const AABB& box, float* distance) const {
  if (box.isEmpty()) return false;
  const Vec3 axes[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
  return slabs(origin - box.getCenter(), direction, axes, (box.max - box.min) * 0.5f, distance);
}

bool Ray::intersects(const OBB& box, float* distance) const {
  const Vec3 axes[3] = {box.xAxis, box.yAxis, box.zAxis};
  return slabs(origin - box.center, direction, axes, box.extents, distance);
}

}  // namespace fe
