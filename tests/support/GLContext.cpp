#include "support/GLContext.h"

#include "driver/OffscreenWindow.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fe::test {

namespace {
// One window for the whole test binary; never closed, so that GL stays valid to the end.
play::OffscreenWindow* gWindow = nullptr;

// The window the context draws into; presenting is left to the test.
class OffscreenView : public GLView {
 public:
  void makeCurrent() override { gWindow->makeCurrent(); }
};
}  // namespace

bool GLContext::ensure() {
  if (gWindow) return true;
  std::string error;
  gWindow = play::OffscreenWindow::open(kWidth, kHeight, error).release();
  if (!gWindow) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  gWindow->makeCurrent();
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
