#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/model3d/Geometry3D.h"
#include "engine/scene/Node.h"

namespace fe {
class EventListenerCustom;
}

// The custom event the host sends when the game comes back to the foreground; GL objects made
// before it may be gone with the context.
inline constexpr const char* kEventComeToForeground = "event_come_to_foreground";

// Coloured 3D line segments in the node's space, drawn with the depth test on from a vertex
// buffer of the node's own. Lines stay until cleared.
class DrawNode3D : public fe::Node {
 public:
  // One vertex as the buffer holds it: position, then colour bytes. 16 bytes.
  struct Vertex {
    float x, y, z;
    uint8_t r, g, b, a;
  };
  static_assert(sizeof(Vertex) == 16);
  static constexpr size_t kInitialCapacity = 512;

  static DrawNode3D* create();
  bool init() override;
  ~DrawNode3D() override;

  void drawLine(const fe::Vec3& from, const fe::Vec3& to, const fe::Color4F& color);
  // The twelve edges of a box from its corners in AABB::getCorners order.
  void drawCube(const fe::Vec3 corners[8], const fe::Color4F& color);
  void clear();

  const fe::BlendFunc& getBlendFunc() const { return blend_; }
  void setBlendFunc(const fe::BlendFunc& blend) { blend_ = blend; }

  // Vertices held (two a line) and room for them.
  size_t getVertexCount() const { return count_; }
  size_t getCapacity() const { return vertices_.size(); }
  const Vertex* getVertices() const { return vertices_.data(); }

  void draw(fe::Renderer* renderer, const fe::Mat4& transform, uint32_t flags) override;

 private:
  void ensureCapacity(size_t more);
  void drawNow(fe::Renderer* renderer, const fe::Mat4& modelView);

  fe::BlendFunc blend_ = fe::BlendFunc::ALPHA_PREMULTIPLIED;
  std::vector<Vertex> vertices_;  // the capacity; the first count_ are in use
  size_t count_ = 0;
  unsigned buffer_ = 0;        // GL vertex buffer, made at the first draw
  size_t bufferCapacity_ = 0;  // vertices the GL buffer has room for
  bool dirty_ = true;
  fe::RefPtr<fe::EventListenerCustom> foreground_;
};
