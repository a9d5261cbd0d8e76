#pragma once

#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace fe {

// Shapes drawn in the node's own space and kept until cleared: dots, thick segments, polygons,
// circles and rectangles. Colours are straight (0..1) and premultiplied into the vertices.
// Polygons are filled as fans, so they should be convex.
class DrawNode : public Node {
 public:
  static DrawNode* create();

  void drawDot(const Vec2& center, float radius, const Color4F& color);
  // A line `radius` points either side of from-to, with round ends.
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  // A one-point line.
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                   const Color4F& border);
  void drawSolidPoly(const Vec2* points, int count, const Color4F& color);
  void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
  // The outline of a rectangle between two corners.
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // An outline of `segments` straight pieces, turned by `angle` radians.
  void drawCircle(const Vec2& center, float radius, float angle, int segments,
                  bool drawLineToCenter, const Color4F& color);
  void drawSolidCircle(const Vec2& center, float radius, float angle, int segments,
                       const Color4F& color);
  void clear();

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 private:
  void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);
  void addFan(const std::vector<Vec2>& ring, const Vec2& center, const Color4B& color);

  std::vector<Vertex> vertices_;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace fe
