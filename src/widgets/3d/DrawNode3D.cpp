/*
 * Collects coloured line segments as vertex pairs in a growing array and sends them to a GL buffer
 * when they are drawn. Adding lines or clearing touches memory only and marks the data dirty. draw
 * queues a render command, and drawNow later uploads the array if needed and issues one GL_LINES
 * call. When the game returns to the foreground, the buffer name is forgotten and the kept
 * vertices fill a new one.
 */
#include "widgets/3d/DrawNode3D.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace {
uint8_t toByte(float f) {
  // Clamping comes first because a value outside 0 to 255 would wrap in the cast. 0.5 gives 127.5,
  // which rounds to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255));
}
}  // namespace

DrawNode3D* DrawNode3D::create() {
  return fe::createDefault<DrawNode3D>();
}

bool DrawNode3D::init() {
  if (!Node::init()) return false;
  blend_ = fe::BlendFunc::ALPHA_PREMULTIPLIED;
  vertices_.assign(kInitialCapacity, Vertex{});
  count_ = 0;
  dirty_ = true;
  // A second init keeps the listener already registered.
  if (!foreground_) {
    // The context that held the buffer may be gone: make a new one at the next draw.
    foreground_ = fe::EventListenerCustom::create(kEventComeToForeground, [this](fe::EventCustom*) {
      buffer_ = 0;
      bufferCapacity_ = 0;
      dirty_ = true;
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(foreground_.get(), this);
  }
  return true;
}

DrawNode3D::~DrawNode3D() {
  // With the director gone, neither the dispatcher nor GL is touched.
  if (fe::Director::instanceIfAlive()) {
    if (foreground_) getEventDispatcher()->removeEventListener(foreground_.get());
    if (buffer_) glDeleteBuffers(1, &buffer_);
  }
}

void DrawNode3D::ensureCapacity(size_t more) {
  if (count_ + more <= vertices_.size()) return;
  // Grows by at least the present size, so repeated adds stay cheap: 512 full slots become 1024.
  vertices_.resize(vertices_.size() + std::max(vertices_.size(), more));
}

void DrawNode3D::drawLine(const fe::Vec3& from, const fe::Vec3& to, const fe::Color4F& color) {
  ensureCapacity(2);
  Vertex a{from.x,          from.y,          from.z,         toByte(color.r),
           toByte(color.g), toByte(color.b), toByte(color.a)};
  Vertex b = a;
  b.x = to.x;
  b.y = to.y;
  b.z = to.z;
  vertices_[count_++] = a;
  vertices_[count_++] = b;
  dirty_ = true;
}

void DrawNode3D::drawCube(const fe::Vec3 c[8], const fe::Color4F& color) {
  static constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                        {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};
  // Twelve edges add 24 vertices: two four-sided loops, then the four edges joining them.
  for (const auto& e : kEdges) drawLine(c[e[0]], c[e[1]], color);
}

void DrawNode3D::clear() {
  count_ = 0;
  dirty_ = true;
}

void DrawNode3D::draw(fe::Renderer* renderer, const fe::Mat4& transform, uint32_t) {
  if (count_ == 0) return;
  // The command runs after draw returns, so it holds a reference that keeps the node alive until
  // then.
  fe::RefPtr<DrawNode3D> self(this);
  renderer->addCustomCommand(getGlobalZOrder(),
                             [self, renderer, transform] { self->drawNow(renderer, transform); });
}

void DrawNode3D::drawNow(fe::Renderer* renderer, const fe::Mat4& modelView) {
  // The lines may have been cleared since the command was queued.
  if (count_ == 0) return;
  fe::Program* program = fe::ProgramCache::instance().getProgram(fe::ProgramCache::kPositionColor);
  if (!program) return;
  program->use(renderer->getProjection() * modelView);
  GLboolean depthWasOn = glIsEnabled(GL_DEPTH_TEST);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(blend_.src, blend_.dst);
  if (!buffer_) glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  if (dirty_ || bufferCapacity_ != vertices_.size()) {
    // Uploads the whole capacity, not just the vertices in use, so bufferCapacity_ can be compared
    // with the array's size.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_DYNAMIC_DRAW);
    bufferCapacity_ = vertices_.size();
    dirty_ = false;
  }
  glEnableVertexAttribArray(fe::Program::kAttribPosition);
  glEnableVertexAttribArray(fe::Program::kAttribColor);
  glDisableVertexAttribArray(fe::Program::kAttribTexCoord);
  glVertexAttribPointer(fe::Program::kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(0));
  // The colour starts after three 4-byte floats, at byte 12; GL_TRUE maps 0..255 to 0..1.
  glVertexAttribPointer(fe::Program::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(12));
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(count_));
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableVertexAttribArray(fe::Program::kAttribTexCoord);
  renderer->addDrawStatistics(1, count_);
  if (!depthWasOn) glDisable(GL_DEPTH_TEST);
}
