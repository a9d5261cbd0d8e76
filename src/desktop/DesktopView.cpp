/*
 * Opens an SDL window with an OpenGL ES 2 context and keeps the view's sizes in drawable pixels.
 * create builds the view and open does the work in a fixed order: context attributes, window,
 * context, then sizes. Later size changes go through refreshWindowSize, which updates the window
 * size and the pixel ratios but leaves the frame size alone.
 */
#include "desktop/DesktopView.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "desktop/GLDriver.h"

namespace fe::desktop {

DesktopView* DesktopView::create(const WindowSpec& request, const GLContextAttributes& attributes,
                                 std::string& error) {
  auto* view = new DesktopView();
  if (!view->open(request, attributes, error)) {
    // The destructor also cleans up after a half-finished open, such as a window without a
    // context.
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool DesktopView::open(const WindowSpec& request, const GLContextAttributes& a,
                       std::string& error) {
  // SDL reads these attributes when it makes the window and context, so they must be set first.
  desktop::requestGLES2Context(a);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= request.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (request.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             request.width, request.height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("cannot make an OpenGL ES 2 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  pinGLDriverLibraries();
  // Needs the context to be current. SDL returns 0 when the interval was accepted; otherwise
  // hasVsync() reports false.
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;

  // The device frame: the drawable of the requested size. Full screen without a size given
  // makes the whole screen the frame.
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // A 1363-point window with a 2726-pixel drawable gives 2. A zero window size falls back to 1
  // instead of dividing by zero.
  pixelsPerPointX_ = ww > 0 ? static_cast<float>(pw) / ww : 1;
  pixelsPerPointY_ = wh > 0 ? static_cast<float>(ph) / wh : 1;
  if (request.fullscreen && request.width > 0 && request.height > 0 &&
      (ww != request.width || wh != request.height)) {
    // The frame takes the requested size and the window the whole screen: 1280x720 on a 1920x1080
    // screen at ratio 1 gives a 1280x720 frame in a 1920x1080 window.
    setFrameSize(Size(request.width * pixelsPerPointX_, request.height * pixelsPerPointY_));
    setWindowSize(Size(pw, ph));
  } else {
    setFrameSize(Size(pw, ph));
  }
  return true;
}

DesktopView::~DesktopView() {
  // The context goes before the window it was made for; either may be null after a failed open.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void DesktopView::swapBuffers() {
  SDL_GL_SwapWindow(window_);
}

void DesktopView::makeCurrent() {
  if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
  const Size& window = getWindowSize();
  // glClear obeys the scissor box, so a leftover one would keep the clear from reaching the whole
  // window.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(window.width), static_cast<GLsizei>(window.height));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void DesktopView::refreshWindowSize() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // Returning here keeps the last usable sizes and ratios.
  if (pw <= 0 || ph <= 0) return;  // minimised
  pixelsPerPointX_ = ww > 0 ? static_cast<float>(pw) / ww : 1;
  pixelsPerPointY_ = wh > 0 ? static_cast<float>(ph) / wh : 1;
  setWindowSize(Size(pw, ph));
}

bool DesktopView::isMinimized() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace fe::desktop
