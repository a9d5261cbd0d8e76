#pragma once

#include "engine/core/Types.h"

namespace fe {

// Collects what the scene graph queues during a visit and draws it.
//
// This first form only clears and presents; the batching renderer with its commands replaces it.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Starts a frame for a design area of `size` points.
  void beginFrame(const Size& size);
  // Draws everything queued so far, now.
  void flush();
  // Draws the queue and ends the frame.
  void endFrame();
  // Queues a full-window colour rectangle (fades).
  void queueScreenCover(const Color4B& color);
};

}  // namespace fe
