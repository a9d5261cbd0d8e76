#include "support/GLContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fe::test {

namespace {
SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;

// The window the context draws into; presenting is left to the test.
class OffscreenView : public GLView {
 public:
  void makeCurrent() override { SDL_GL_MakeCurrent(gWindow, gContext); }
};
}  // namespace

bool GLContext::ensure() {
  if (gContext) return true;
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  gWindow = SDL_CreateWindow("fennory test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!gWindow) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return false;
  }
  gContext = SDL_GL_CreateContext(gWindow);
  if (!gContext) {
    std::fprintf(stderr, "no GLES 2 context: %s\n", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(gWindow, gContext);
  return true;
}

GLView* GLContext::createView() {
  if (!ensure()) return nullptr;
  auto* view = new OffscreenView();
  view->autorelease();
  view->setFrameSize(Size(kWidth, kHeight));
  view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::NoBorder);
  view->makeCurrent();
  return view;
}

std::vector<uint8_t> GLContext::readPixels(int x, int y, int width, int height) {
  std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  return out;
}

Color4B GLContext::readPixel(int x, int y) {
  auto p = readPixels(x, y, 1, 1);
  return Color4B(p[0], p[1], p[2], p[3]);
}

int colorDistance(const Color4B& a, const Color4B& b) {
  return std::max(
      {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace fe::test
