/*
 * Queues drawing as copied vertices, callbacks and nested groups, then draws it at flush with as
 * few GL calls as ordering allows. addCommand copies geometry into pending_; flush moves that
 * storage aside, and drawQueue sorts each queue by z and feeds its triangles to appendToBatch,
 * which joins neighbours of one material until drawBatch issues them. The batch belongs to the
 * target and GL state in force while it was gathered, so whatever changes either must call
 * drawBatch first, as pushTarget, popTarget and drawQueue do. The bottom entries of the group and
 * model-view stacks are never popped.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/view/GLView.h"

namespace fe {

namespace {

// The area of a triangle inside the design area, in squared points.
double areaOnScreen(const Vertex& a, const Vertex& b, const Vertex& c, const Size& screen) {
  // A triangle cut by the four screen edges keeps at most seven corners; no heap in the loop.
  struct Polygon {
    Vec2 corners[8];
    size_t count = 0;
    void add(Vec2 p) { corners[count++] = p; }
  };
  Polygon poly;
  poly.add(Vec2(a.x, a.y));
  poly.add(Vec2(b.x, b.y));
  poly.add(Vec2(c.x, c.y));
  // Cut by each edge of the screen in turn: keep(p) is the inside, at(p, q) the crossing.
  auto cut = [&poly](auto keep, auto at) {
    Polygon out;
    // When a cut has removed the whole triangle the count is 0, so this loop and its modulo do not
    // run and the area comes out as 0.
    for (size_t i = 0; i < poly.count; ++i) {
      const Vec2 p = poly.corners[i], q = poly.corners[(i + 1) % poly.count];
      if (keep(p)) out.add(p);
      // The crossing is computed only when p and q lie on different sides of the edge, so the
      // coordinates that at() subtracts for its divisor differ.
      if (keep(p) != keep(q)) out.add(at(p, q));
    }
    poly = out;
  };
  auto alongX = [](float x) {
    // Linear interpolation along the edge: from (-10, 0) to (10, 20) the crossing with x = 0 has y
    // = 0 + 20 * 10 / 20 = 10.
    return [x](Vec2 p, Vec2 q) { return Vec2(x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)); };
  };
  auto alongY = [](float y) {
    return [y](Vec2 p, Vec2 q) { return Vec2(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y); };
  };
  cut([](Vec2 p) { return p.x >= 0; }, alongX(0));
  cut([&](Vec2 p) { return p.x <= screen.width; }, alongX(screen.width));
  cut([](Vec2 p) { return p.y >= 0; }, alongY(0));
  cut([&](Vec2 p) { return p.y <= screen.height; }, alongY(screen.height));
  // The shoelace sum gives twice the signed area: (0, 0), (10, 0), (0, 10) sums to 100, so 50
  // squared points. The sign depends on the winding, hence the fabs.
  double twice = 0;
  for (size_t i = 0; i < poly.count; ++i) {
    const Vec2 p = poly.corners[i], q = poly.corners[(i + 1) % poly.count];
    twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return std::fabs(twice) / 2;
}
// Indices are 16 bits: a batch holds at most this many vertices.
constexpr size_t kMaxBatchVertices = 65535;
// Depth range of the projection in points: triangles with z beyond it are clipped by GL even
// though the depth test is off.
constexpr float kNearPlane = -1024, kFarPlane = 1024;

void bindVertexArrays(const Vertex* v) {
  // With no buffer bound, the attribute pointers and the index pointer of glDrawElements are plain
  // memory addresses, so the caller's arrays must stay alive until the draw call. A buffer left
  // bound here would turn them into offsets.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glEnableVertexAttribArray(Program::kAttribPosition);
  glEnableVertexAttribArray(Program::kAttribColor);
  glEnableVertexAttribArray(Program::kAttribTexCoord);
  glVertexAttribPointer(Program::kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->x);
  // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
  glVertexAttribPointer(Program::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &v->r);
  glVertexAttribPointer(Program::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->u);
}
}  // namespace

// Multiplies before clamping and rounds to nearest: (1, 0.5, 0, 0.5) becomes the bytes 128, 64, 0,
// 128.
Color4B premultiplied(const Color4F& c) {
  auto byte = [](float f) {
    return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255));
  };
  return Color4B(byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a));
}

Renderer::Renderer() {
  // Queue 0 is the root that flush starts from. It, the group entry 0 and the identity model-view
  // must exist before anything is queued, because currentQueue and getModelView read the back of
  // their stacks unchecked.
  pending_.queues.emplace_back();
  groups_.push_back(0);
  modelViews_.emplace_back(1.0f);
}

Renderer::~Renderer() = default;

// --- Frames ---

RenderTarget Renderer::screenTarget() const {
  RenderTarget t;
  GLView* view = Director::instanceIfAlive() ? Director::instance()->getOpenGLView() : nullptr;
  Size design = designSize_;
  if (view) design = view->getDesignResolutionSize();
  // Keeps the divisions for pixelScale below away from zero when no design size is known yet.
  if (design.width <= 0 || design.height <= 0) design = Size(1, 1);
  t.projection = glm::ortho(0.f, design.width, 0.f, design.height, kNearPlane, kFarPlane);
  t.viewport = view ? view->getViewportRect() : Rect(Vec2(), design);
  t.pixelOrigin = t.viewport.origin;
  // A viewport 1920 pixels wide showing 960 points gives a scale of 2, so point x = 100 lies 200
  // pixels right of the viewport's origin.
  t.pixelScale = Vec2(t.viewport.size.width / design.width, t.viewport.size.height / design.height);
  return t;
}

void Renderer::beginFrame(const Size& size) {
  designSize_ = size;
  targets_.clear();
  screen_ = screenTarget();
  bindTarget(screen_);
  // glClear obeys the scissor box and the write masks, so whatever the last frame left set is
  // undone first; otherwise part of the window would keep its old contents.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glStencilMask(0xFF);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClearStencil(0);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  resetStatistics();
}

void Renderer::endFrame() {
  frameQueued_ = std::chrono::steady_clock::now();
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  frameQueuedCpu_ = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
  flush();
}

void Renderer::resetStatistics() {
  drawCalls_ = 0;
  drawnVertices_ = 0;
  drawnArea_ = 0;
}

void Renderer::queueScreenCover(const Color4B& color) {
  if (color.a == 0) return;
  RenderTarget s = screenTarget();
  // The projection maps (0, 0)-(w, h) onto the viewport; read w and h back from it.
  float w = 2 / s.projection[0][0], h = 2 / s.projection[1][1];
  Color4B c = premultiplied(color);
  Vertex quad[4];
  const float xs[4] = {0, w, 0, w}, ys[4] = {0, 0, h, h};
  for (int i = 0; i < 4; ++i) {
    quad[i].x = xs[i];
    quad[i].y = ys[i];
    quad[i].setColor(c);
  }
  // The largest float sorts behind any smaller z in the queue, and the stable sort keeps it behind
  // equal ones queued earlier. At full alpha the quad is drawn without blending.
  addQuad(std::numeric_limits<float>::max(), nullptr, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quad,
          color.a == 255);
}

// --- Queueing ---

void Renderer::addCommand(const TrianglesCommand& c) {
  if (!c.vertices || c.vertexCount == 0 || !c.indices || c.indexCount == 0) return;
  // Indices have 16 bits and a command is never split over batches, so a larger one is dropped
  // whole.
  if (c.vertexCount > kMaxBatchVertices) return;
  // The offsets are taken before the inserts below. The copied indices still count from the
  // command's own first vertex; appendToBatch shifts them when the place in the batch is known.
  // Because everything is copied, callers may pass local arrays, as queueScreenCover does.
  Triangles t{c.texture,
              c.programState,
              c.blend,
              c.opaque,
              static_cast<uint32_t>(pending_.vertices.size()),
              static_cast<uint32_t>(c.vertexCount),
              static_cast<uint32_t>(pending_.indices.size()),
              static_cast<uint32_t>(c.indexCount)};
  pending_.vertices.insert(pending_.vertices.end(), c.vertices, c.vertices + c.vertexCount);
  pending_.indices.insert(pending_.indices.end(), c.indices, c.indices + c.indexCount);
  // The record's index is the size before the push_back that follows, which is the slot the
  // triangles land in.
  currentQueue().push_back(
      {Kind::Triangles, c.globalZ, static_cast<uint32_t>(pending_.triangles.size())});
  pending_.triangles.push_back(std::move(t));
}

void Renderer::addQuad(float globalZ, Texture2D* texture, ProgramState* state,
                       const BlendFunc& blend, const Vertex quad[4], bool opaque) {
  TrianglesCommand c;
  c.globalZ = globalZ;
  c.texture = texture;
  c.programState = state;
  c.blend = blend;
  c.opaque = opaque;
  c.vertices = quad;
  c.vertexCount = 4;
  c.indices = kQuadIndices;
  c.indexCount = 6;
  addCommand(c);
}

void Renderer::addCustomCommand(float globalZ, CustomCommand command) {
  if (!command) return;
  currentQueue().push_back({Kind::Custom, globalZ, static_cast<uint32_t>(pending_.customs.size())});
  pending_.customs.push_back(std::move(command));
}

int Renderer::createRenderQueue() {
  // Growing the list may move the queues, so a reference from currentQueue must not be held across
  // this call.
  pending_.queues.emplace_back();
  return static_cast<int>(pending_.queues.size() - 1);
}

void Renderer::addGroupCommand(float globalZ, int queueId) {
  // Queue 0 is refused because drawing the root from inside a queue would recurse without end.
  if (queueId <= 0 || queueId >= static_cast<int>(pending_.queues.size())) return;
  currentQueue().push_back({Kind::Group, globalZ, static_cast<uint32_t>(queueId)});
}

int Renderer::addNewGroup(float globalZ) {
  int id = createRenderQueue();
  addGroupCommand(globalZ, id);
  return id;
}

void Renderer::pushGroup(int queueId) {
  // An unknown id falls back to the root but is still pushed, so that the matching popGroup
  // removes this entry and not an outer one.
  if (queueId < 0 || queueId >= static_cast<int>(pending_.queues.size())) queueId = 0;
  groups_.push_back(queueId);
}

void Renderer::popGroup() {
  if (groups_.size() > 1) groups_.pop_back();
}

void Renderer::pushModelView(const Mat4& m) {
  modelViews_.push_back(m);
}

void Renderer::popModelView() {
  if (modelViews_.size() > 1) modelViews_.pop_back();
}

// --- Targets ---

void Renderer::bindTarget(const RenderTarget& t) {
  // Sets only the framebuffer and viewport. The projection is not GL state here: drawBatch reads
  // it from currentTarget when it draws.
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glViewport(static_cast<GLint>(std::lround(t.viewport.origin.x)),
             static_cast<GLint>(std::lround(t.viewport.origin.y)),
             static_cast<GLsizei>(std::lround(t.viewport.size.width)),
             static_cast<GLsizei>(std::lround(t.viewport.size.height)));
}

void Renderer::pushTarget(const RenderTarget& target) {
  // Triangles gathered so far belong to the old target and its projection.
  drawBatch();
  RenderTarget t = target;
  // A target starts unclipped; what clipped the previous one comes back when it is left.
  t.scissorWasOn = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  // The box is stored in the new target's own entry, so each level of nesting carries the clipping
  // of the level beneath it.
  glGetIntegerv(GL_SCISSOR_BOX, t.scissorBox);
  t.stencilWasOn = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  targets_.push_back(t);
  bindTarget(t);
}

void Renderer::popTarget() {
  if (targets_.empty()) return;
  // Must come before the pop, since drawBatch takes its projection from the top of the stack.
  drawBatch();
  RenderTarget left = targets_.back();
  targets_.pop_back();
  bindTarget(currentTarget());
  if (left.scissorWasOn) glEnable(GL_SCISSOR_TEST);
  // The box is put back even if the test was off, so that enabling it later finds the values it
  // had.
  glScissor(left.scissorBox[0], left.scissorBox[1], left.scissorBox[2], left.scissorBox[3]);
  if (left.stencilWasOn) glEnable(GL_STENCIL_TEST);
}

RenderTarget& Renderer::currentTarget() {
  if (!targets_.empty()) return targets_.back();
  return screen_;
}

Rect Renderer::pointsToPixels(const Rect& r) {
  // With origin (10, 10) and scale 2, the rectangle at (5, 5) of 20 x 10 points becomes (20, 20)
  // of 40 x 20 pixels.
  const RenderTarget& t = currentTarget();
  return Rect(t.pixelOrigin.x + r.origin.x * t.pixelScale.x,
              t.pixelOrigin.y + r.origin.y * t.pixelScale.y, r.size.width * t.pixelScale.x,
              r.size.height * t.pixelScale.y);
}

// --- Drawing ---

void Renderer::flush() {
  // A flush called by a command that is being drawn returns at once; the loop below picks up what
  // that command queued.
  if (flushing_) return;
  flushing_ = true;
  if (targets_.empty()) {
    // Outside a frame (touch handlers, exit hooks) the window target follows the view.
    screen_ = screenTarget();
    bindTarget(screen_);
  }
  // Sorting alone decides what covers what, and mirrored nodes reverse their winding, so neither
  // test may drop triangles.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Commands may queue more (a render texture drawn at once); draw until nothing is left.
  while (!pending_.queues[0].empty()) {
    // Moved out so that commands that queue more while running fill a fresh pending_ and leave the
    // vectors being walked untouched.
    Pending drawing = std::move(pending_);
    startPending();
    drawQueue(drawing, 0);
    // drawQueue may leave its last run of triangles gathered but not drawn.
    drawBatch();
    // The next frame queues into this storage again; what it held lets go now.
    drawing.triangles.clear();
    drawing.customs.clear();
    spare_ = std::move(drawing);
  }
  flushing_ = false;
}

void Renderer::startPending() {
  // Reuses the storage of a queue drawn before: a frame allocates nothing once it has run.
  pending_ = std::move(spare_);
  spare_ = Pending{};
  // Keeps the root queue with its storage, or creates it when the spare was empty.
  pending_.queues.resize(1);
  pending_.queues[0].clear();
  pending_.vertices.clear();
  pending_.indices.clear();
  pending_.triangles.clear();
  pending_.customs.clear();
  // Groups still open keep collecting; hang them into their parents again.
  for (size_t i = 1; i < groups_.size(); ++i) {
    int id = createRenderQueue();
    pending_.queues[groups_[i - 1]].push_back({Kind::Group, 0, static_cast<uint32_t>(id)});
    groups_[i] = id;
  }
}

void Renderer::drawQueue(Pending& p, int id) {
  std::vector<Queued>& queue = p.queues[id];
  // Stable, so commands of equal z keep their queueing order. Inside a group z orders only that
  // group's commands; the group as a whole takes its place by its own z.
  std::stable_sort(queue.begin(), queue.end(),
                   [](const Queued& a, const Queued& b) { return a.z < b.z; });
  for (const Queued& q : queue) {
    switch (q.kind) {
      case Kind::Triangles:
        appendToBatch(p, p.triangles[q.index]);
        break;
      case Kind::Custom:
        // A callback may change the program, blending or target, so what was queued before it has
        // to be drawn first.
        drawBatch();
        p.customs[q.index]();
        break;
      case Kind::Group:
        drawBatch();
        drawQueue(p, static_cast<int>(q.index));
        drawBatch();
        break;
    }
  }
}

bool Renderer::sameMaterial(const Triangles& a, const Triangles& b) const {
  if (a.texture.get() != b.texture.get() || a.opaque != b.opaque || !(a.blend == b.blend))
    return false;
  // Also true when neither has a state. A command with a state never joins one without.
  if (a.state.get() == b.state.get()) return true;
  // States without values of their own batch by program.
  if (a.state && b.state && !a.state->hasUniforms() && !b.state->hasUniforms())
    return a.state->getProgram() == b.state->getProgram();
  return false;
}

void Renderer::appendToBatch(const Pending& p, const Triangles& t) {
  // A render texture's picture has no GL storage until something is drawn into it; until then
  // it shows nothing.
  if (t.texture && t.texture->getName() == 0) return;
  // With 65000 vertices gathered, a command of 600 would make 65600, more than 16-bit indices can
  // reach, so the batch is drawn and a new one begins.
  if (batchOpen_ &&
      (!sameMaterial(batch_, t) || batchVertices_.size() + t.vertexCount > kMaxBatchVertices)) {
    drawBatch();
  }
  if (!batchOpen_) {
    // Copying the entry also holds references to its texture and state until the batch is drawn.
    batch_ = t;
    batchOpen_ = true;
  }
  // With 4 vertices already in the batch, a command's indices 0, 1, 2 become 4, 5, 6. The size
  // check above keeps the sums within 16 bits.
  auto base = static_cast<uint16_t>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), p.vertices.begin() + t.firstVertex,
                        p.vertices.begin() + t.firstVertex + t.vertexCount);
  for (uint32_t i = 0; i < t.indexCount; ++i) {
    batchIndices_.push_back(static_cast<uint16_t>(base + p.indices[t.firstIndex + i]));
  }
}

void Renderer::drawBatch() {
  if (!batchOpen_) return;
  batchOpen_ = false;
  if (!batchIndices_.empty()) {
    const Mat4& projection = currentTarget().projection;
    if (batch_.state) {
      batch_.state->apply(projection);
    } else {
      const char* name =
          batch_.texture ? ProgramCache::kPositionTextureColor : ProgramCache::kPositionColor;
      if (Program* p = ProgramCache::instance().getProgram(name)) p->use(projection);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch_.texture ? batch_.texture->getName() : 0);
    if (batch_.opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      glBlendFunc(batch_.blend.src, batch_.blend.dst);
    }
    drawNow(batchVertices_.data(), batchIndices_.data(), batchIndices_.size(), GL_TRIANGLES);
    drawnVertices_ += batchVertices_.size();
    double area = 0;
    // Only window draws are measured, because designSize_ describes the window and not a pushed
    // target.
    if ((measureArea_ || drawListener_) && targets_.empty()) {
      for (size_t i = 0; i + 2 < batchIndices_.size(); i += 3) {
        // Triangles are summed one by one, so overlap counts repeatedly: two full covers of a 960
        // x 640 design area give 1228800, twice its size.
        area += areaOnScreen(batchVertices_[batchIndices_[i]], batchVertices_[batchIndices_[i + 1]],
                             batchVertices_[batchIndices_[i + 2]], designSize_);
      }
    }
    if (measureArea_) drawnArea_ += area;
    if (drawListener_) {
      DrawRecord r;
      r.texture = batch_.texture.get();
      r.blended = !batch_.opaque;
      r.toWindow = targets_.empty();
      r.vertices = batchVertices_.size();
      r.triangles = batchIndices_.size() / 3;
      r.area = area;
      drawListener_(r);
    }
  }
  // Clearing keeps the capacity for the next batch, while resetting batch_ lets go of its texture
  // and state.
  batchVertices_.clear();
  batchIndices_.clear();
  batch_ = Triangles{};
}

void Renderer::drawNow(const Vertex* vertices, const uint16_t* indices, size_t indexCount,
                       unsigned mode) {
  // Counts the call but not its vertices, which drawBatch adds itself. The batch in progress is
  // not drawn first.
  bindVertexArrays(vertices);
  glDrawElements(mode, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices);
  ++drawCalls_;
}

}  // namespace fe
