#include "desktop/Host.h"

#include <SDL.h>
#include <cxxabi.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "desktop/DesktopView.h"
#include "desktop/InputTranslator.h"
#include "desktop/Paths.h"
#include "desktop/SaveStorm.h"
#include "desktop/host/DesktopHost.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SaveFolderLock.h"
#include "engine/settings/Settings.h"

namespace fe::desktop {

namespace {

constexpr const char* kTag = "desktop";
// While minimised the loop wakes this often to deliver host answers, and otherwise sleeps.
constexpr int kBackgroundWakeMs = 100;

volatile std::sig_atomic_t gStopSignal = 0;

void onStopSignal(int signal) {
  gStopSignal = signal;
}

void installStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int fail(const std::string& line) {
  std::fprintf(stderr, "fennory: %s\n", line.c_str());
  return 1;
}

// Where the game's files are, for the services that read and write them.
void startFileServices(const std::string& assets, const std::string& saves) {
  FE_LOGI(kTag, "assets in %s, saves in %s", assets.c_str(), saves.c_str());
  FileUtils& files = FileUtils::instance();
  files.setSearchPaths({assets});
  files.setWritablePath(saves + "/");
  Settings::instance().open(saves);
}

// The window and its input, and the game's passage between background and foreground.
class Session {
 public:
  Session(Application& app, DesktopView* view, SaveStorm* storm)
      : app_(app), view_(view), input_(view), storm_(storm) {
    input_.setPixelsPerPoint(view->pixelsPerPointX(), view->pixelsPerPointY());
  }

  // Runs until the window closes, a stop signal comes or the director ends.
  void run() {
    Director* director = Director::instance();
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!quit_ && !gStopSignal && !director->isEnded()) {
      SDL_Event event;
      if (background_) {
        if (SDL_WaitEventTimeout(&event, kBackgroundWakeMs)) handle(event);
      }
      while (SDL_PollEvent(&event)) handle(event);
      if (quit_ || gStopSignal) break;

      auto now = clock::now();
      double elapsed = std::chrono::duration<double>(now - last).count();
      last = now;
      uint64_t before = director->getTotalFrames();
      director->advance(elapsed);
      if (storm_) storm_->turn();
      noteShownScene(director);
      bool drew = director->getTotalFrames() != before && director->isAnimating() && !background_;
      // Without a swap to wait on (no update due, drawing stopped, no vsync) sleep a little
      // instead of spinning.
      if (!drew || !view_->hasVsync()) SDL_Delay(1);
    }
    if (gStopSignal) FE_LOGI(kTag, "stopping on signal %d", static_cast<int>(gStopSignal));
  }

 private:
  // Says which scene is on stage whenever it changes: the class of the shown scene's first
  // child, the game's own name for it.
  void noteShownScene(Director* director) {
    Scene* scene = director->getCurrentGameScene();
    Node* first = scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
    if (scene == shownScene_ && first == shown_) return;
    shownScene_ = scene;
    shown_ = first;
    if (!first) return;
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*first).name(), nullptr, nullptr, &status);
    FE_LOGI(kTag, "showing %s", status == 0 && name ? name : typeid(*first).name());
    std::free(name);
  }

  void handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      quit_ = true;
      return;
    }
    if (event.type == SDL_WINDOWEVENT) {
      handleWindow(event.window);
      return;
    }
    if (!background_) input_.handle(event);
  }

  void handleWindow(const SDL_WindowEvent& w) {
    FE_LOGD(kTag, "window event %d", static_cast<int>(w.event));
    switch (w.event) {
      case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        view_->refreshWindowSize();
        input_.setPixelsPerPoint(view_->pixelsPerPointX(), view_->pixelsPerPointY());
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        enterBackground();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        input_.cancelAll();
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Window managers differ in which of these follow a restore.
        if (background_ && !view_->isMinimized()) enterForeground();
        break;
      default:
        break;
    }
  }

  void enterBackground() {
    if (background_) return;
    background_ = true;
    input_.cancelAll();
    FE_LOGI(kTag, "background");
    app_.applicationDidEnterBackground();
  }

  void enterForeground() {
    background_ = false;
    view_->refreshWindowSize();
    FE_LOGI(kTag, "foreground");
    app_.applicationWillEnterForeground();
  }

  Application& app_;
  DesktopView* view_;
  InputTranslator input_;
  SaveStorm* storm_;
  // Only compared, never used.
  Scene* shownScene_ = nullptr;
  Node* shown_ = nullptr;
  bool background_ = false;
  bool quit_ = false;
};

}  // namespace

int runHost(const HostOptions& options, const ApplicationFactory& makeApplication) {
  setLogThreshold(options.verbose ? LogLevel::Debug : LogLevel::Warn);
  installStopSignals();

  std::string error;
  std::string assets = findAssetFolder(options.assetsDir, executableFolder(), error);
  if (assets.empty()) return fail(error);

  std::string saves = options.saveDir.empty() ? defaultSaveFolder() : options.saveDir;
  if (!makeFolders(saves)) {
    FE_LOGW(kTag, "cannot make the save folder %s; the game plays on without saving",
            saves.c_str());
  } else if (acquireSaveFolderLock(saves) == SaveFolderLock::HeldByAnother) {
    return fail("another copy of the game is already playing on the save folder " + saves);
  } else {
    // Saves that a crash or a kill cut short left their temporary files behind.
    FileUtils::instance().removeUnfinishedWrites(saves);
  }

  // Our own handlers turn SIGINT and SIGTERM into a saved, orderly end.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
  }

  std::unique_ptr<Application> app = makeApplication();
  WindowSpec request;
  request.fullscreen = options.fullscreen;
  request.width = options.width > 0 ? options.width : (options.fullscreen ? 0 : kDefaultWidth);
  request.height = options.height > 0 ? options.height : (options.fullscreen ? 0 : kDefaultHeight);
  if (request.width == 0) {
    SDL_DisplayMode mode;
    bool known = SDL_GetDesktopDisplayMode(0, &mode) == 0;
    request.width = known ? mode.w : kDefaultWidth;
    request.height = known ? mode.h : kDefaultHeight;
  }
  RefPtr<DesktopView> view = DesktopView::create(request, app->glContextAttributes(), error);
  if (!view) {
    SDL_Quit();
    return fail(error);
  }
  const Size& frame = view->getFrameSize();
  FE_LOGI(kTag, "window %dx%d pixels, vsync %s", static_cast<int>(frame.width),
          static_cast<int>(frame.height), view->hasVsync() ? "on" : "off");

  Director* director = Director::instance();
  director->setOpenGLView(view.get());
  startFileServices(assets, saves);
  // The bridge's actions (dialogs, the album, analytics, quitting) are answered by the desktop
  // from the game's first frame on.
  registerDesktopActions(view->sdlWindow());
  if (!app->applicationDidFinishLaunching()) {
    Director::shutdown();
    Settings::instance().close();
    unregisterDesktopActions();
    SDL_Quit();
    return fail("the game did not start");
  }
  FE_LOGI(kTag, "running");

  std::unique_ptr<SaveStorm> storm;
  if (options.saveStorm) storm = std::make_unique<SaveStorm>();
  Session session(*app, view.get(), storm.get());
  view = nullptr;  // the director holds it from here on
  session.run();

  // Saving happens here: the game hears of the end, then the services flush and close.
  app->applicationWillTerminate();
  Director::shutdown();
  Settings::instance().close();
  AudioEngine::end();
  app.reset();
  unregisterDesktopActions();
  releaseSaveFolderLock();
  SDL_Quit();
  FE_LOGI(kTag, "ended");
  return 0;
}

}  // namespace fe::desktop
