/*
 * Collects shapes as a flat list of coloured triangles in node space and sends them to the
 * renderer at each draw. Every shape method ends in addTriangle, directly or through fans, lines
 * and segments, so the list holds three vertices per triangle and needs no shape records. Drawing
 * transforms and fades a copy, which leaves the stored list valid for the next frame.
 */
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace fe {

namespace {
constexpr int kRoundSegments = 24;
constexpr float kTwoPi = 6.28318530718f;

std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle, int segments) {
  std::vector<Vec2> ring;
  // Fewer than three points enclose no area, so the count is raised to three; callers can rely on
  // a ring that is never empty.
  if (segments < 3) segments = 3;
  for (int i = 0; i < segments; ++i) {
    // Four segments of radius 1 from angle 0 give (1, 0), (0, 1), (-1, 0) and (0, -1).
    float a = angle + kTwoPi * i / segments;
    ring.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
  }
  return ring;
}
}  // namespace

DrawNode* DrawNode::create() {
  return createDefault<DrawNode>();
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
  for (const Vec2& p : {a, b, c}) {
    Vertex v;
    v.x = p.x;
    v.y = p.y;
    v.setColor(color);
    vertices_.push_back(v);
  }
}

void DrawNode::addFan(const std::vector<Vec2>& ring, const Vec2& center, const Color4B& color) {
  for (size_t i = 0; i < ring.size(); ++i) {
    // The modulo joins the last point to the first and so closes the ring.
    addTriangle(center, ring[i], ring[(i + 1) % ring.size()], color);
  }
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color) {
  addFan(circlePoints(center, radius, 0, kRoundSegments), center, premultiplied(color));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  Color4B c = premultiplied(color);
  Vec2 d = (to - from).normalized();
  // The direction turned a quarter and scaled to the radius. From (0, 0) to (10, 0) with radius 2,
  // n is (0, 2) and the two triangles cover y from -2 to 2.
  Vec2 n(-d.y * radius, d.x * radius);
  addTriangle(from + n, from - n, to + n, c);
  addTriangle(from - n, to - n, to + n, c);
  // Thinner segments go without round ends, which saves 48 triangles.
  if (radius > 0.5f) {
    addFan(circlePoints(from, radius, 0, kRoundSegments), from, c);
    addFan(circlePoints(to, radius, 0, kRoundSegments), to, c);
  }
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  Color4B c = premultiplied(color);
  Vec2 d = (to - from).normalized();
  // Half a point to either side gives the width of one point.
  Vec2 n(-d.y * 0.5f, d.x * 0.5f);
  addTriangle(from + n, from - n, to + n, c);
  addTriangle(from - n, to - n, to + n, c);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
  if (!points || count < 2) return;
  // Two points make no area but can still carry a border. A fill or border with zero alpha adds no
  // vertices.
  if (count >= 3 && fill.a > 0) drawSolidPoly(points, count, fill);
  if (borderWidth > 0 && border.a > 0) {
    for (int i = 0; i < count; ++i) {
      drawSegment(points[i], points[(i + 1) % count], borderWidth / 2, border);
    }
  }
}

void DrawNode::drawSolidPoly(const Vec2* points, int count, const Color4F& color) {
  if (!points || count < 3) return;
  Color4B c = premultiplied(color);
  // A fan around the first point: five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3,
  // 4).
  for (int i = 1; i + 1 < count; ++i) addTriangle(points[0], points[i], points[i + 1], c);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
  addTriangle(a, b, c, premultiplied(color));
}

void DrawNode::drawRect(const Vec2& o, const Vec2& d, const Color4F& color) {
  drawLine(o, Vec2(d.x, o.y), color);
  drawLine(Vec2(d.x, o.y), d, color);
  drawLine(d, Vec2(o.x, d.y), color);
  drawLine(Vec2(o.x, d.y), o, color);
}

void DrawNode::drawSolidRect(const Vec2& o, const Vec2& d, const Color4F& color) {
  const Vec2 corners[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
  drawSolidPoly(corners, 4, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, int segments,
                          bool drawLineToCenter, const Color4F& color) {
  auto ring = circlePoints(center, radius, angle, segments);
  for (size_t i = 0; i < ring.size(); ++i) drawLine(ring[i], ring[(i + 1) % ring.size()], color);
  if (drawLineToCenter) drawLine(ring[0], center, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, int segments,
                               const Color4F& color) {
  addFan(circlePoints(center, radius, angle, segments), center, premultiplied(color));
}

void DrawNode::clear() {
  vertices_.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (vertices_.empty()) return;
  // Opacity fades every shape; the shapes' own colours stay.
  float fade = displayedOpacity_ / 255.f;
  // Works on a copy, since transforming vertices_ in place would apply the transform again at
  // every draw.
  std::vector<Vertex> out(vertices_);
  for (Vertex& v : out) {
    Vec2 p = transformPoint(transform, Vec2(v.x, v.y));
    v.x = p.x;
    v.y = p.y;
    // The colours are premultiplied, so all four channels fade together. At opacity 128 a channel
    // of 200 becomes 100.
    if (fade < 1) {
      v.r = static_cast<uint8_t>(v.r * fade);
      v.g = static_cast<uint8_t>(v.g * fade);
      v.b = static_cast<uint8_t>(v.b * fade);
      v.a = static_cast<uint8_t>(v.a * fade);
    }
  }
  // Triangles go in pieces that fit 16-bit indices.
  constexpr size_t kChunk = 65535 / 3 * 3;
  std::vector<uint16_t> indices(std::min(out.size(), kChunk));
  // Vertices are not shared, so the indices simply count up, and one list serves each piece
  // because its vertex pointer starts at the piece.
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i);
  for (size_t first = 0; first < out.size(); first += kChunk) {
    size_t n = std::min(kChunk, out.size() - first);
    TrianglesCommand c;
    c.globalZ = globalZOrder_;
    c.programState = programState_.get();
    c.blend = blend_;
    // The vertex and index pointers reach into locals of this call, so they hold only until draw
    // returns.
    c.vertices = out.data() + first;
    c.vertexCount = n;
    c.indices = indices.data();
    c.indexCount = n;
    renderer->addCommand(c);
  }
}

}  // namespace fe
