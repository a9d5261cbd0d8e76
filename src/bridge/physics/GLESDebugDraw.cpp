/*
 * Receives the drawing calls Box2D makes during a debug pass and turns each into lines, dots or
 * filled shapes on one draw node. Coordinates and radii arrive in metres and are multiplied by the
 * ratio given at construction. The shapes pile up in the node until clear(), so a fresh picture
 * needs a clear() before the pass.
 */
#include "bridge/physics/GLESDebugDraw.h"

#include <vector>

namespace {

constexpr int kCircleSegments = 16;
constexpr float kFillAlpha = 0.5f;
constexpr float kAxisLength = 0.4f;  // metres

// The alpha comes from the argument; the one inside the Box2D colour is ignored.
fe::Color4F colour(const b2Color& c, float alpha = 1) {
  return fe::Color4F(c.r, c.g, c.b, alpha);
}

}  // namespace

GLESDebugDraw::GLESDebugDraw(float pointsPerMetre)
    : ratio_(pointsPerMetre), node_(fe::DrawNode::create()) {
  // A b2Draw starts with no flags, and the world would then draw nothing through it.
  SetFlags(e_shapeBit | e_jointBit);
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  std::vector<fe::Vec2> points;
  for (int32 i = 0; i < count; ++i) points.push_back(toPoints(vertices[i]));
  // The remainder closes the outline: with 4 vertices the last line runs from 3 back to 0.
  for (int32 i = 0; i < count; ++i)
    node_->drawLine(points[i], points[(i + 1) % count], colour(color));
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  std::vector<fe::Vec2> points;
  for (int32 i = 0; i < count; ++i) points.push_back(toPoints(vertices[i]));
  node_->drawPolygon(points.data(), count, colour(color, kFillAlpha), 1, colour(color));
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
  node_->drawCircle(toPoints(center), radius * ratio_, 0, kCircleSegments, false, colour(color));
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                    const b2Color& color) {
  node_->drawSolidCircle(toPoints(center), radius * ratio_, 0, kCircleSegments,
                         colour(color, kFillAlpha));
  // The axis is a unit vector, so this line ends on the rim and shows how far the body has turned.
  node_->drawLine(toPoints(center), toPoints(center + radius * axis), colour(color));
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
  node_->drawLine(toPoints(p1), toPoints(p2), colour(color));
}

void GLESDebugDraw::DrawTransform(const b2Transform& xf) {
  // At 32 points a metre each axis is 12.8 points long; x is drawn red and y green.
  b2Vec2 x = xf.p + kAxisLength * xf.q.GetXAxis();
  b2Vec2 y = xf.p + kAxisLength * xf.q.GetYAxis();
  node_->drawLine(toPoints(xf.p), toPoints(x), fe::Color4F(1, 0, 0, 1));
  node_->drawLine(toPoints(xf.p), toPoints(y), fe::Color4F(0, 1, 0, 1));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
  // Unlike a radius, the size is not in metres, so it is halved but not multiplied by the ratio.
  node_->drawDot(toPoints(p), size / 2, colour(color));
}
