/*
 * Defines the shared colour and blend constants, which are built from literals and so are ready
 * before any dynamic initialiser runs, and the two rectangle operations that span the outermost
 * edges of their input.
 */
#include "engine/core/Types.h"

#include <algorithm>

namespace fe {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::TRANSPARENT{0, 0, 0, 0};

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{0x0302, 1};
const BlendFunc BlendFunc::DISABLE{1, 0};

// An empty rectangle still counts as a point: joining Rect() with (5, 5, 1, 1) gives (0, 0, 6, 6).
Rect Rect::unionWithRect(const Rect& r) const {
  float minX = std::min(getMinX(), r.getMinX());
  float minY = std::min(getMinY(), r.getMinY());
  float maxX = std::max(getMaxX(), r.getMaxX());
  float maxY = std::max(getMaxY(), r.getMaxY());
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Takes all four corners because a rotation can make any of them outermost. Turned 90 degrees
// counter-clockwise about the origin, (0, 0, 2, 1) becomes (-1, 0, 1, 2).
Rect transformRect(const Mat4& m, const Rect& r) {
  Vec2 corners[4] = {
      transformPoint(m, {r.getMinX(), r.getMinY()}), transformPoint(m, {r.getMaxX(), r.getMinY()}),
      transformPoint(m, {r.getMinX(), r.getMaxY()}), transformPoint(m, {r.getMaxX(), r.getMaxY()})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace fe
