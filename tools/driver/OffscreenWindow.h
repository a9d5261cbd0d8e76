#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"

struct SDL_Window;

namespace fe::play {

// A hidden window with a real OpenGL ES 2 context (RGBA8, depth 24, stencil 8 by default) for
// tests. It uses SDL's offscreen driver unless SDL_VIDEODRIVER names another, so it needs no
// display; Mesa's software driver serves where there is no GPU.
class OffscreenWindow {
 public:
  // Null, with `error` set, when no context can be made.
  static std::unique_ptr<OffscreenWindow> open(int width, int height, std::string& error,
                                               const GLContextAttributes& attributes = {});
  ~OffscreenWindow();

  int width() const { return width_; }
  int height() const { return height_; }
  void makeCurrent();
  void swap();
  // The whole framebuffer as RGBA8, rows top first.
  std::vector<uint8_t> readPixels() const;

 private:
  OffscreenWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace fe::play
