/*
 * Keeps line vertices in a heap array and mirrors them in a GL buffer of the same capacity. The
 * draw method only queues a command; when that command runs, onDraw binds the shader program and
 * hands over to the cacheDraw methods, which make the GL calls. The renderer pointer stored by
 * draw is reused there for the projection and the draw statistics, so draw has to come first.
 */
#include "games/action/jumping/BzInstructor.h"

#include <cstdlib>
#include <cstring>

#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "widgets/base/QMBase.h"

BzInstructor* BzInstructor::create() {
  auto* node = new BzInstructor();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

BzInstructor::~BzInstructor() {
  std::free(vertices_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool BzInstructor::init() {
  createCapacityForGLVertexAttrib(512);
  // GLES 2 has no shareable vertex array objects: the buffer is bound directly.
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), vertices_,
               GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

// Makes room for n more vertices. With capacity 512 and count 500, n = 100 doubles it to 1024,
// while n = 600 gives 1112 because doubling might not be enough. The new tail is zeroed, and if
// realloc fails the old block and capacity stay in use.
void BzInstructor::createCapacityForGLVertexAttrib(int n) {
  if (count_ + n <= capacity_) return;
  const int next = n >= capacity_ ? capacity_ + n : capacity_ * 2;
  auto* grown = static_cast<Vertex*>(std::realloc(vertices_, next * sizeof(Vertex)));
  if (!grown) return;
  std::memset(grown + capacity_, 0, (next - capacity_) * sizeof(Vertex));
  vertices_ = grown;
  capacity_ = next;
}

void BzInstructor::draw(fe::Renderer* renderer, const fe::Mat4& transform, uint32_t flags) {
  if (count_ == 0) return;
  renderer_ = renderer;
  ++queuedDraws_;
  // The queued command holds a reference, so the node outlives its removal from the scene until
  // the command has run.
  fe::RefPtr<BzInstructor> self(this);
  renderer->addCustomCommand(globalZOrder_,
                             [self, transform, flags] { self->onDraw(transform, flags); });
}

void BzInstructor::onDraw(const fe::Mat4& transform, uint32_t) {
  fe::Program* p =
      fe::ProgramCache::instance().getProgram(fe::ProgramCache::kPositionColorLengthTexture);
  if (p && renderer_) p->use(renderer_->getProjection() * transform);
  cacheDrawVertexArray();
}

void BzInstructor::cacheDrawVertexArray() {
  cacheDrawVertexLine();
}

void BzInstructor::cacheDrawVertexLine() {
  if (dirty_) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), vertices_,
                 GL_STREAM_DRAW);
    dirty_ = false;
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  // Byte offsets follow Vertex: two floats of position fill 0 to 7, four colour bytes 8 to 11, and
  // the texture pair starts at 12. GL_TRUE scales colour bytes from 0..255 to 0..1.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(8));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
  glLineWidth(static_cast<GLfloat>(lineWidth_));
  glDrawArrays(GL_LINES, 0, count_);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  if (renderer_) renderer_->addDrawStatistics(1, static_cast<size_t>(count_));
}

void BzNodeTouchStandard::setTouchEvent(QMBase* node, Test touchAble, Test willMoveTo,
                                        Callback touchEnded) {
  if (!node) return;
  node->noClickMoveEffect();
  node->setOnTouchAble(std::move(touchAble));
  node->setOnWillMoveTo(std::move(willMoveTo));
  node->setOnTouchEnded(std::move(touchEnded));
}
