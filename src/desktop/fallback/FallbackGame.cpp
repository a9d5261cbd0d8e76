// The fallback delegate, used only while the app layer defines no createFennoryApplication: it
// shows one empty scene so that the host and the test driver have something to run. The app
// layer's delegate replaces it.

#include "desktop/GameEntry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"

namespace {

constexpr float kDesignWidth = 1363;
constexpr float kDesignHeight = 768;

class FallbackApplication : public fe::Application {
 public:
  bool applicationDidFinishLaunching() override {
    fe::Director* director = fe::Director::instance();
    director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                       fe::ResolutionPolicy::NoBorder);
    director->runWithScene(fe::Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override { fe::Director::instance()->stopAnimation(); }
  void applicationWillEnterForeground() override { fe::Director::instance()->startAnimation(); }
};

}  // namespace

__attribute__((weak)) std::unique_ptr<fe::Application> createFennoryApplication() {
  return std::make_unique<FallbackApplication>();
}
