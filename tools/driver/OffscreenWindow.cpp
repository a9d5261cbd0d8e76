/*
 * Opens a hidden SDL window with its own GL context and copies its frame back to memory. A failed
 * step in open() returns null, and the destructor frees whatever was already made. swap() and
 * readPixels() don't select the context themselves, so makeCurrent() must come first if another
 * one has taken over.
 */
#include "driver/OffscreenWindow.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "desktop/GLDriver.h"

namespace fe::play {

std::unique_ptr<OffscreenWindow> OffscreenWindow::open(int width, int height, std::string& error,
                                                       const GLContextAttributes& a) {
  // The final 0 keeps a value already in the environment, so a caller can choose another driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no video driver: ") + SDL_GetError();
    return nullptr;
  }
  // Comes before the window because SDL applies GL attributes when it creates one.
  desktop::requestGLES2Context(a);
  std::unique_ptr<OffscreenWindow> w(new OffscreenWindow());
  w->width_ = width;
  w->height_ = height;
  w->window_ =
      SDL_CreateWindow("fennory-test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!w->window_) {
    error = std::string("cannot open an offscreen window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("cannot make an OpenGL ES 2 context: ") + SDL_GetError();
    return nullptr;
  }
  w->makeCurrent();
  desktop::pinGLDriverLibraries();
  glViewport(0, 0, width, height);
  return w;
}

OffscreenWindow::~OffscreenWindow() {
  // The context goes before the window it was made for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void OffscreenWindow::makeCurrent() {
  if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

void OffscreenWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

std::vector<uint8_t> OffscreenWindow::readPixels() const {
  size_t row = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> bottomUp(row * height_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < height_; ++y) {
    // GL returns the bottom row first; with height 3, y = 0 copies row 2.
    std::memcpy(&topDown[row * y], &bottomUp[row * (height_ - 1 - y)], row);
  }
  return topDown;
}

}  // namespace fe::play
