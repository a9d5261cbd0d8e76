/*
 * Builds triangles that cover a percentage of a sprite's quad and queues them as one command. draw
 * tints a copy of the quad, lets barVertices or radialVertices pick points in normalised picture
 * space (0..1, y up), and moves the result through the node's transform. Both pickers use vertexAt
 * to turn such a point into a position and texture coordinate, so the picture is cut off rather
 * than squeezed.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"

namespace fe {

namespace {
constexpr float kTwoPi = 6.28318530718f;

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// Clockwise angle from straight up, in [0, 2 pi).
float clockwiseAngle(Vec2 d) {
  // Swapping the usual atan2 arguments measures from +y towards +x: (1, 0) gives a quarter turn
  // and (-1, 0) gives -pi/2, which the next line lifts to three quarters.
  float a = std::atan2(d.x, d.y);
  return a < 0 ? a + kTwoPi : a;
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return createWith<ProgressTimer>([&](ProgressTimer& p) { return p.initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  // The size is taken once, here; a sprite that changes size later has to be set again.
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& m) {
  midpoint_ = Vec2(std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f));
}

Vertex ProgressTimer::vertexAt(const Vertex q[4], Vec2 t) const {
  // Bilinear across bottom-left, bottom-right, top-left, top-right.
  auto mix = [&](float Vertex::*field) {
    float bottom = lerp(q[0].*field, q[1].*field, t.x);
    float top = lerp(q[2].*field, q[3].*field, t.x);
    return lerp(bottom, top, t.y);
  };
  // Only position and texture coordinates are mixed. The colour stays that of the bottom-left
  // corner.
  Vertex v = q[0];
  v.x = mix(&Vertex::x);
  v.y = mix(&Vertex::y);
  v.u = mix(&Vertex::u);
  v.v = mix(&Vertex::v);
  return v;
}

void ProgressTimer::barVertices(const Vertex q[4], std::vector<Vertex>& out) const {
  float alpha = percentage_ / 100;
  // An axis with rate 0 keeps its full length and one with rate 1 follows the percentage. With
  // rate (1, 0) at 25% the extent is (0.25, 1); around midpoint (0, 0.5) x runs from -0.125 to
  // 0.125 and is then slid to 0..0.25.
  Vec2 extent((1 - barChangeRate_.x) + barChangeRate_.x * alpha,
              (1 - barChangeRate_.y) + barChangeRate_.y * alpha);
  Vec2 lo = midpoint_ - extent * 0.5f, hi = midpoint_ + extent * 0.5f;
  // A bar that would leave the picture slides back into it.
  if (lo.x < 0) hi.x -= lo.x, lo.x = 0;
  if (hi.x > 1) lo.x -= hi.x - 1, hi.x = 1;
  if (lo.y < 0) hi.y -= lo.y, lo.y = 0;
  if (hi.y > 1) lo.y -= hi.y - 1, hi.y = 1;
  if (hi.x <= lo.x || hi.y <= lo.y) return;
  Vertex bl = vertexAt(q, lo), br = vertexAt(q, Vec2(hi.x, lo.y));
  Vertex tl = vertexAt(q, Vec2(lo.x, hi.y)), tr = vertexAt(q, hi);
  out.insert(out.end(), {bl, br, tl, br, tr, tl});
}

void ProgressTimer::radialVertices(const Vertex q[4], std::vector<Vertex>& out) const {
  float sweep = kTwoPi * percentage_ / 100;
  if (sweep <= 0) return;
  float side = reverse_ ? -1.f : 1.f;  // mirror x to sweep counter-clockwise
  Vec2 m = midpoint_;
  auto angleOf = [&](Vec2 p) { return clockwiseAngle(Vec2((p.x - m.x) * side, p.y - m.y)); };
  // The rim from 12 o'clock round to the end of the sweep: the corners passed, then the end.
  std::vector<Vec2> rim = {Vec2(m.x, 1)};
  std::vector<std::pair<float, Vec2>> corners;
  for (Vec2 c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
    // Angles are measured in the unit square, not in pixels, so with a central midpoint 12.5% ends
    // exactly in the top-right corner whatever the picture's proportions.
    float a = angleOf(c);
    if (a > 0 && a < sweep) corners.emplace_back(a, c);
  }
  std::sort(corners.begin(), corners.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [a, c] : corners) rim.push_back(c);
  Vec2 d(std::sin(sweep) * side, std::cos(sweep));
  // Casts a ray from the midpoint and keeps the nearest edge it meets. The 1e-6 limits skip edges
  // the ray runs almost parallel to, where the division would blow up.
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
  rim.push_back(m + d * t);
  Vertex center = vertexAt(q, m);
  // A fan around the midpoint. At 25% from the centre the rim is (0.5, 1), (1, 1), (1, 0.5), which
  // gives two triangles.
  for (size_t i = 0; i + 1 < rim.size(); ++i) {
    out.insert(out.end(), {center, vertexAt(q, rim[i]), vertexAt(q, rim[i + 1])});
  }
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
  // The sprite's own quad: its texture rectangle and colour, whatever its visibility.
  Vertex q[4];
  const Vertex* local = sprite_->getQuad();
  float fade = displayedOpacity_ / 255.f;
  for (int i = 0; i < 4; ++i) {
    q[i] = local[i];
    // Red, green and blue fade with the opacity as well as alpha does.
    q[i].r = static_cast<uint8_t>(q[i].r * fade * displayedColor_.r / 255);
    q[i].g = static_cast<uint8_t>(q[i].g * fade * displayedColor_.g / 255);
    q[i].b = static_cast<uint8_t>(q[i].b * fade * displayedColor_.b / 255);
    q[i].a = static_cast<uint8_t>(q[i].a * fade);
  }
  std::vector<Vertex> vertices;
  if (type_ == Type::Bar)
    barVertices(q, vertices);
  else
    radialVertices(q, vertices);
  if (vertices.empty()) return;
  std::vector<uint16_t> indices(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vec2 p = transformPoint(transform, Vec2(vertices[i].x, vertices[i].y));
    vertices[i].x = p.x;
    vertices[i].y = p.y;
    indices[i] = static_cast<uint16_t>(i);
  }
  TrianglesCommand c;
  c.globalZ = globalZOrder_;
  c.texture = sprite_->getTexture();
  // A program state set on this node wins over the sprite's.
  c.programState = programState_ ? programState_.get() : sprite_->getProgramState();
  c.blend = sprite_->getBlendFunc();
  c.vertices = vertices.data();
  c.vertexCount = vertices.size();
  c.indices = indices.data();
  c.indexCount = indices.size();
  renderer->addCommand(c);
}

}  // namespace fe
