#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace fe {
class Sprite;
}
class QMBase;
class QMTouchEvent;

// An overlay of coloured line segments drawn from a vertex buffer of its own in one draw call.
class BzInstructor : public fe::Node {
 public:
  struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
  };
  static_assert(sizeof(Vertex) == 20, "the buffer's stride");

  static BzInstructor* create();
  ~BzInstructor() override;

  bool init() override;
  virtual fe::Sprite* getHightSprite() const { return hightSprite_; }
  virtual void setHightSprite(fe::Sprite* sprite) { hightSprite_ = sprite; }
  virtual void cacheDrawVertexArray();

  void createCapacityForGLVertexAttrib(int n);
  void draw(fe::Renderer* renderer, const fe::Mat4& transform, uint32_t flags) override;
  void onDraw(const fe::Mat4& transform, uint32_t flags);
  void cacheDrawVertexLine();

  int getCount() const { return count_; }
  int getCapacity() const { return capacity_; }
  // Tests set the count to try the growth rule; nothing in the game adds vertices.
  void setCountForTest(int count) { count_ = count; }
  int getQueuedDraws() const { return queuedDraws_; }

 private:
  BzInstructor() = default;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  Vertex* vertices_ = nullptr;
  int count_ = 0;
  int capacity_ = 0;
  int lineWidth_ = 1;
  bool dirty_ = false;
  fe::Sprite* hightSprite_ = nullptr;
  fe::Renderer* renderer_ = nullptr;
  int queuedDraws_ = 0;
};

// Installs a widget's touch-began, will-move-to and touch-ended callbacks in one call, with its
// press effects off.
class BzNodeTouchStandard {
 public:
  using Test = std::function<bool(fe::Node*, QMTouchEvent*)>;
  using Callback = std::function<void(fe::Node*, QMTouchEvent*)>;
  static void setTouchEvent(QMBase* node, Test touchAble, Test willMoveTo, Callback touchEnded);
};
