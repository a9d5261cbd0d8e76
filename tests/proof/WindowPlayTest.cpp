// The real window under a virtual X server, played with the mouse as a new player would: launch,
// the title, the map, one game, close by the window's close button, and launch again.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "proof/Process.h"

// Last: its macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace proof;

// Where things are in the window at its default size, 1363 x 768, from its top left.
constexpr int kStartX = 681, kStartY = 656;         // the title's start button
constexpr int kDressingX = 1250, kDressingY = 573;  // the dressing building on the ready map

// The processor time a process has used so far, all its threads, in seconds.
double processorSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoll(field);
    if (i == 15) system = std::stoll(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class WindowPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratchFolder("window-play");
    fs::create_directories(folder_ / "x");
    // The server picks a free display and says its number.
    server_ = std::make_unique<Process>(
        folder_ / "x", std::vector<std::string>{"Xvfb", "-displayfd", "1", "-nolisten", "tcp",
                                                "-screen", "0", "1600x900x24"});
    ASSERT_TRUE(server_->started()) << "Xvfb is missing";
    ASSERT_TRUE(server_->waitForOutput([](const std::string& out, const std::string&) {
      return out.find('\n') != out.npos;
    })) << server_->err();
    display_ = ":" + server_->out().substr(0, server_->out().find('\n'));
    x_ = XOpenDisplay(display_.c_str());
    ASSERT_NE(x_, nullptr) << display_;
  }
  void TearDown() override {
    if (x_) XCloseDisplay(x_);
    server_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  std::map<std::string, std::string> environment() const {
    return {{"DISPLAY", display_}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
  }

  // Runs xdotool and returns what it printed; a failed command fails the test.
  std::string xdotool(std::vector<std::string> args) {
    fs::create_directories(folder_ / "xdo");
    args.insert(args.begin(), "xdotool");
    Process run(folder_ / "xdo", args, environment());
    EXPECT_EQ(run.wait(), 0) << args[1] << ": " << run.err();
    return run.out();
  }

  std::unique_ptr<Process> launch() {
    fs::create_directories(folder_ / "game");
    return std::make_unique<Process>(
        folder_ / "game",
        withAssets({FENNORY_EXE, "--save-dir", (folder_ / "saves").string(), "--verbose"}),
        environment());
  }

  // The game's window, found as a player's desktop would find it.
  Window findWindow(Process& game) {
    std::string out =
        xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(game.pid())});
    return static_cast<Window>(std::stoul(out));
  }

  // Waits until the game says `scene` is on stage for the `nth` time, clicking `action` every
  // `every` meanwhile (a player taps again when nothing happens).
  bool waitForScene(Process& game, const std::string& scene, int nth,
                    const std::function<void()>& action = {}, std::chrono::seconds patience = 90s,
                    std::chrono::seconds every = 3s) {
    const std::string line = "showing " + scene + "\n";
    auto until = std::chrono::steady_clock::now() + patience;
    auto next = std::chrono::steady_clock::now() + 1s;
    while (std::chrono::steady_clock::now() < until) {
      if (occurrences(game.err(), line) >= nth) return true;
      if (!game.running()) return false;
      if (action && std::chrono::steady_clock::now() >= next) {
        action();
        next = std::chrono::steady_clock::now() + every;
      }
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  void click(Window w, int x, int y) {
    xdotool({"mousemove", "--window", std::to_string(w), std::to_string(x), std::to_string(y),
             "click", "1"});
  }
  // A finger held for a moment, as on the map's buildings.
  void press(Window w, int x, int y) {
    xdotool({"mousemove", "--window", std::to_string(w), std::to_string(x), std::to_string(y),
             "mousedown", "1", "sleep", "0.15", "mouseup", "1"});
  }

  // How many colours the window shows: a blank or black window has one.
  size_t coloursShown(Window w) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x_, w, &attributes)) return 0;
    XImage* image = XGetImage(x_, w, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 0;
    std::set<unsigned long> colours;
    for (int y = 0; y < attributes.height; y += 7) {
      for (int x = 0; x < attributes.width; x += 7) colours.insert(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return colours.size();
  }

  // The window manager's close button: it asks the window to close.
  void closeWindow(Window w) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_, w, False, NoEventMask, &event);
    XFlush(x_);
  }

  fs::path folder_;
  std::unique_ptr<Process> server_;
  std::string display_;
  Display* x_ = nullptr;
};

TEST_F(WindowPlay, LaunchTitleMapOneGameCloseAndLaunchAgain) {
  std::unique_ptr<Process> game = launch();
  ASSERT_TRUE(waitForScene(*game, "P031", 1)) << game->err();
  const Window window = findWindow(*game);
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(x_, window, &attributes));
  EXPECT_EQ(attributes.width, 1363);
  EXPECT_EQ(attributes.height, 768);
  std::this_thread::sleep_for(1s);
  EXPECT_GT(coloursShown(window), 20u) << "the title is drawn in the window";

  // The start button shows after the title's opening; tap it until the map comes.
  ASSERT_TRUE(waitForScene(*game, "P032", 1, [&] { click(window, kStartX, kStartY); }))
      << game->err();
  // The dressing building opens its game once the map's opening glide is over.
  ASSERT_TRUE(waitForScene(*game, "P004", 1, [&] { press(window, kDressingX, kDressingY); }))
      << game->err();
  std::this_thread::sleep_for(2s);
  EXPECT_GT(coloursShown(window), 20u) << "the dressing room is drawn in the window";

  closeWindow(window);
  EXPECT_EQ(game->wait(60s), 0) << game->err();
  EXPECT_NE(game->err().find("ended"), std::string::npos) << game->err();
  EXPECT_TRUE(fs::exists(folder_ / "saves" / "settings.db"));

  // Again, on the saves of the first time.
  game = launch();
  ASSERT_TRUE(waitForScene(*game, "P031", 1)) << game->err();
  const Window again = findWindow(*game);
  ASSERT_TRUE(waitForScene(*game, "P032", 1, [&] { click(again, kStartX, kStartY); }))
      << game->err();
  closeWindow(again);
  EXPECT_EQ(game->wait(60s), 0) << game->err();
  EXPECT_EQ(game->err().find("error"), std::string::npos) << game->err();
}

// Hidden (as when minimised: the window is unmapped), the game stops drawing and sleeps; shown
// again, it plays on.
TEST_F(WindowPlay, HiddenWindowSleepsAndComesBack) {
  std::unique_ptr<Process> game = launch();
  ASSERT_TRUE(waitForScene(*game, "P031", 1)) << game->err();
  const Window window = findWindow(*game);
  auto said = [&](const std::string& line) {
    auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until && game->running()) {
      if (game->err().find(line) != std::string::npos) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  };
  xdotool({"windowunmap", std::to_string(window)});
  ASSERT_TRUE(said("desktop: background")) << game->err();
  std::this_thread::sleep_for(1s);
  const double before = processorSeconds(game->pid());
  std::this_thread::sleep_for(6s);
  const double used = processorSeconds(game->pid()) - before;
  EXPECT_LT(used, 0.06) << "under 1 % of a core while hidden";

  xdotool({"windowmap", std::to_string(window)});
  ASSERT_TRUE(said("desktop: foreground")) << game->err();
  closeWindow(window);
  EXPECT_EQ(game->wait(60s), 0) << game->err();
}

}  // namespace
