/*
 * Collects the world polygons of the bounding-box attachments currently in a skeleton's slots and
 * answers point queries against them. `update` fills the polygons and their common box; the
 * queries read that snapshot, so they reflect the pose at the last update.
 */
#include "engine/skeleton/SkeletonBounds.h"

#include <algorithm>
#include <cfloat>

namespace fe {

void SkeletonBounds::update(const Skeleton& skeleton) {
  count_ = 0;
  // Inverted extremes let the first vertex set both ends. If no vertex arrives they stay inverted,
  // which the last line of this method turns into an empty box at the origin.
  minX_ = minY_ = FLT_MAX;
  maxX_ = maxY_ = -FLT_MAX;
  for (const Slot& slot : skeleton.slots()) {
    const Attachment* a = slot.attachment();
    if (!a || a->type() != AttachmentType::BoundingBox) continue;
    auto* box = static_cast<const BoundingBoxAttachment*>(a);
    // Entries past `count_` are leftovers from earlier updates, so readers must stay below it.
    if (static_cast<size_t>(count_) >= polygons_.size()) {
      polygons_.emplace_back();
      boxes_.push_back(nullptr);
    }
    std::vector<float>& polygon = polygons_[count_];
    boxes_[count_] = box;
    ++count_;
    polygon.resize(box->worldVerticesLength());
    box->computeWorldVertices(skeleton, slot, 0, box->vertexCount, polygon.data());
    for (size_t i = 0; i + 1 < polygon.size(); i += 2) {
      minX_ = std::min(minX_, polygon[i]);
      maxX_ = std::max(maxX_, polygon[i]);
      minY_ = std::min(minY_, polygon[i + 1]);
      maxY_ = std::max(maxY_, polygon[i + 1]);
    }
  }
  if (minX_ > maxX_) minX_ = minY_ = maxX_ = maxY_ = 0;
}

Rect SkeletonBounds::aabb() const {
  return {minX_, minY_, maxX_ - minX_, maxY_ - minY_};
}

// The count check keeps the zeroed box of an empty update from containing the origin.
bool SkeletonBounds::aabbContainsPoint(Vec2 p) const {
  return count_ > 0 && p.x >= minX_ && p.x <= maxX_ && p.y >= minY_ && p.y <= maxY_;
}

bool SkeletonBounds::polygonContainsPoint(int index, Vec2 p) const {
  if (index < 0 || index >= count_) return false;
  const std::vector<float>& v = polygons_[index];
  size_t n = v.size() / 2;
  bool inside = false;
  // Even-odd rule: count the edges crossed by a ray towards +x.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    float xi = v[i * 2], yi = v[i * 2 + 1], xj = v[j * 2], yj = v[j * 2 + 1];
    // The first test passes only when the edge's ends lie on different sides of p.y, so the
    // division never sees equal heights. In a square from (0,0) to (10,10), the point (5,5)
    // toggles on the right edge (5 < 10) but not on the left one (5 < 0), so it is inside.
    if ((yi > p.y) != (yj > p.y) && p.x < xi + (p.y - yi) / (yj - yi) * (xj - xi)) inside = !inside;
  }
  return inside;
}

// Polygons are tried in the order of `slots()`, not the draw order, so with overlapping boxes the
// result need not be the one drawn on top.
const BoundingBoxAttachment* SkeletonBounds::containsPoint(Vec2 p) const {
  for (int i = 0; i < count_; ++i) {
    if (polygonContainsPoint(i, p)) return boxes_[i];
  }
  return nullptr;
}

}  // namespace fe
