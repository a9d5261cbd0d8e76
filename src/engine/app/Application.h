#pragma once

#include <memory>
#include <string>

namespace fe {

// The GL surface the game asks the host for.
struct GLContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8;
  int depth = 24;
  int stencil = 8;
};

// The game as the host sees it. The host creates the window, then calls these on the engine
// thread: once to launch, and around each stay in the background.
class Application {
 public:
  virtual ~Application() = default;
  // Asked before the window exists.
  virtual GLContextAttributes glContextAttributes() const { return {}; }
  // The window and the director exist; set the design size and run the first scene.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  // The host is about to close; settings are flushed after this.
  virtual void applicationWillTerminate() {}
};

}  // namespace fe
