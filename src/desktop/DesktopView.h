#pragma once

#include <string>

#include "engine/app/Application.h"
#include "engine/view/GLView.h"

struct SDL_Window;

namespace fe::desktop {

// What kind of window to open. Sizes are in window points; on a HiDPI screen the drawable has
// more pixels than that, and the view works in drawable pixels throughout.
struct WindowSpec {
  std::string title = "Fennory";
  int width = 1363, height = 768;
  bool fullscreen = false;
  bool visible = true;
};

// The game's window: an SDL window with an OpenGL ES 2 context. The device frame is the
// drawable size at opening; a resized window keeps the frame's picture scaled and centred.
class DesktopView : public GLView {
 public:
  // Opens the window and makes its context current; null with `error` set when that fails.
  static DesktopView* create(const WindowSpec& request, const GLContextAttributes& attributes,
                             std::string& error);

  void swapBuffers() override;
  // Also clears the whole window, so that the bars around a scaled picture stay black.
  void makeCurrent() override;

  // Reads the drawable size again after the window changed size.
  void refreshWindowSize();
  // Drawable pixels per window point, for turning mouse positions into pixels.
  float pixelsPerPointX() const { return pixelsPerPointX_; }
  float pixelsPerPointY() const { return pixelsPerPointY_; }
  bool isMinimized() const;
  SDL_Window* sdlWindow() const { return window_; }
  bool hasVsync() const { return vsync_; }

 protected:
  DesktopView() = default;
  ~DesktopView() override;

 private:
  bool open(const WindowSpec& request, const GLContextAttributes& attributes, std::string& error);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
  float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
};

}  // namespace fe::desktop
