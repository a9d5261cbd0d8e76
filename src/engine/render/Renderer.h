#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/RenderCommand.h"

namespace fe {

class Program;

// One draw call as the renderer issued it, for tools that list a frame's drawing.
struct DrawRecord {
  // Null for untextured drawing.
  const Texture2D* texture = nullptr;
  bool blended = true;
  // Into the window (false: into a render texture).
  bool toWindow = true;
  size_t vertices = 0, triangles = 0;
  // The area its triangles cover inside the design area, in squared points (window draws only).
  double area = 0;
};

// Where drawing goes: a framebuffer, its viewport, the projection from points, and how points
// map to its pixels (for scissor boxes).
struct RenderTarget {
  unsigned framebuffer = 0;
  Rect viewport;  // pixels
  Mat4 projection{1.0f};
  Vec2 pixelOrigin;  // pixel = pixelOrigin + point * pixelScale
  Vec2 pixelScale{1, 1};
  // Clipping nodes that are open on this target.
  int stencilDepth = 0;
  // The scissor state found when the target was bound, restored when it is left.
  bool scissorWasOn = false;
  int scissorBox[4] = {};
  bool stencilWasOn = false;
};

// Collects the drawing that a visit queues and draws it at flush.
//
// Commands are ordered by global z, then by order of queueing; a group command holds a nested
// queue (render textures and clipping draw their content in one). A visit captures transform,
// colour and blend when it queues; nothing of the node is read at flush. `flush` may be called at
// any time (touch handlers, exit hooks, before reading pixels back); it draws into whatever
// target is bound then.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // --- Frames (the director) ---
  // Starts a frame for a design area of `size` points: binds the window and clears it.
  void beginFrame(const Size& size);
  // Draws everything queued so far, now.
  void flush();
  // Draws the queue and ends the frame.
  void endFrame();
  // Queues a rectangle of `color` (straight alpha) over the whole window, above everything.
  void queueScreenCover(const Color4B& color);

  // --- Queueing ---
  void addCommand(const TrianglesCommand& command);
  // Four vertices: bottom-left, bottom-right, top-left, top-right.
  void addQuad(float globalZ, Texture2D* texture, ProgramState* state, const BlendFunc& blend,
               const Vertex quad[4], bool opaque = false);
  void addCustomCommand(float globalZ, CustomCommand command);
  // A new, empty queue for a group; valid until the next flush.
  int createRenderQueue();
  // Queues the group `queueId` at `globalZ` in the current queue.
  void addGroupCommand(float globalZ, int queueId);
  // Commands go to `queueId` until the matching popGroup.
  void pushGroup(int queueId);
  void popGroup();
  // Queues a group at `globalZ` and opens it; closeGroup ends it.
  void openGroup(float globalZ) { pushGroup(addNewGroup(globalZ)); }
  void closeGroup() { popGroup(); }
  int addNewGroup(float globalZ);

  // Whether pictures may leave their transparent margins out of their quads (not while a
  // clipping stencil that counts every pixel of its quads is visited).
  bool trimsQuads() const { return trimsQuads_; }
  void setTrimsQuads(bool on) { trimsQuads_ = on; }

  // --- Model-view for nodes visited on their own (render textures) ---
  void pushModelView(const Mat4& m);
  void popModelView();
  const Mat4& getModelView() const { return modelViews_.back(); }

  // --- Targets (used by commands while the queue is drawn) ---
  // Binds a target; drawing after it goes there until popTarget.
  void pushTarget(const RenderTarget& target);
  void popTarget();
  // The bound target (the window when none is pushed).
  RenderTarget& currentTarget();
  const Mat4& getProjection() { return currentTarget().projection; }
  // A rectangle in points of the current target in its pixels, origin bottom-left.
  Rect pointsToPixels(const Rect& points);
  // The window's target for the current view and design size.
  RenderTarget screenTarget() const;

  // --- Statistics of the last frame ---
  unsigned getDrawCalls() const { return drawCalls_; }
  // When the last frame's queue was complete and its drawing began: what comes before is the
  // game's own work (updates, visits), what comes after is the GL's.
  std::chrono::steady_clock::time_point getLastFrameQueued() const { return frameQueued_; }
  // The same moment on the processor clock of the thread that drew, in seconds: the game's own
  // work without the time other programs had the processor.
  double getLastFrameQueuedThreadSeconds() const { return frameQueuedCpu_; }
  size_t getDrawnVertices() const { return drawnVertices_; }
  // The area that batched triangles covered in the last frame, in squared points, while
  // measuring is on (it costs a little every frame): with the design area, the overdraw.
  void setMeasureArea(bool on) { measureArea_ = on; }
  // Hears each batched draw call right after it is issued (empty: none; it costs nothing then).
  void setDrawListener(std::function<void(const DrawRecord&)> listener) {
    drawListener_ = std::move(listener);
  }
  double getDrawnArea() const { return drawnArea_; }
  void resetStatistics();
  // Counts drawing that a custom command did with its own GL calls.
  void addDrawStatistics(unsigned calls, size_t vertices) {
    drawCalls_ += calls;
    drawnVertices_ += vertices;
  }

  // Draws indexed vertices in `mode` (a GL primitive) with the bound program, for
  // nodes that draw immediately inside a custom command.
  void drawNow(const Vertex* vertices, const uint16_t* indices, size_t indexCount, unsigned mode);

 private:
  enum class Kind : uint8_t { Triangles, Custom, Group };
  struct Queued {
    Kind kind;
    float z;
    uint32_t index;
  };
  struct Triangles {
    RefPtr<Texture2D> texture;
    RefPtr<ProgramState> state;
    BlendFunc blend;
    bool opaque;
    uint32_t firstVertex, vertexCount, firstIndex, indexCount;
  };

  // Everything queued since the last flush.
  struct Pending {
    std::vector<std::vector<Queued>> queues;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Triangles> triangles;
    std::vector<CustomCommand> customs;
  };

  std::vector<Queued>& currentQueue() { return pending_.queues[groups_.back()]; }
  void drawQueue(Pending& p, int id);
  void appendToBatch(const Pending& p, const Triangles& t);
  void drawBatch();
  bool sameMaterial(const Triangles& a, const Triangles& b) const;
  void bindTarget(const RenderTarget& t);
  void startPending();

  Size designSize_;
  Pending pending_;
  // A drawn queue, emptied, whose storage the next one takes.
  Pending spare_;
  std::vector<int> groups_;
  std::vector<Mat4> modelViews_;
  std::vector<RenderTarget> targets_;
  RenderTarget screen_;
  bool flushing_ = false;

  // The batch being gathered while the queue is drawn.
  Triangles batch_{};
  bool batchOpen_ = false;
  std::vector<Vertex> batchVertices_;
  std::vector<uint16_t> batchIndices_;

  unsigned drawCalls_ = 0;
  std::chrono::steady_clock::time_point frameQueued_{};
  double frameQueuedCpu_ = 0;
  size_t drawnVertices_ = 0;
  bool measureArea_ = false;
  bool trimsQuads_ = true;
  double drawnArea_ = 0;
  std::function<void(const DrawRecord&)> drawListener_;
};

}  // namespace fe
