// fennory-monkey: plays as a toddler does, on game time, from a seed.
//
// Taps on widgets and beside them, double taps, scribbles, a second finger, Back, and trips to
// the background and back. It fails (a non-zero exit and one line why) on a crash, a missing
// asset, or a scene that can no longer be left: no scene change and no widget to reach for a
// long time. At the end it prints the scenes it visited. The same seed plays the same game.
// With --scene it starts in that scene and goes back to it after a while away.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/scene/Loading.h"
#include "app/scene/PLoader.h"
#include "driver/GamePlayer.h"
#include "driver/Stage.h"
#include "driver/ToolArgs.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "widgets/base/QMBase.h"

namespace {

using fe::Vec2;
using fe::play::GamePlayer;

// Where the crash handler says the monkey was.
char g_where[160] = "starting";

void onCrash(int signal) {
  char line[256];
  int n =
      std::snprintf(line, sizeof line, "fennory-monkey: crash (signal %d) %s\n", signal, g_where);
  if (n > 0) (void)!write(STDERR_FILENO, line, static_cast<size_t>(n));
  _exit(3);
}

// A widget's centre and size in design points.
struct Target {
  Vec2 centre;
  fe::Size size;
};

bool visibleUpward(fe::Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

// Every visible, enabled widget of the shown scene that takes a touch (clicked or dragged, as a
// widget's own touch handling decides) and whose centre is on screen.
void collect(fe::Node* node, const fe::Size& win, std::vector<Target>& out) {
  if (!node->isVisible()) return;
  if (auto* widget = dynamic_cast<QMBase*>(node)) {
    if ((widget->isClickAble() || widget->isMoveAble()) && widget->isEnabled() &&
        node->getParent()) {
      fe::Rect box = node->getBoundingBox();
      fe::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
      fe::Vec2 high = node->getParent()->convertToWorldSpace(
          box.origin + fe::Vec2(box.size.width, box.size.height));
      Vec2 centre = (low + high) * 0.5f;
      if (centre.x >= 0 && centre.y >= 0 && centre.x <= win.width && centre.y <= win.height) {
        out.push_back({centre, fe::Size(std::abs(high.x - low.x), std::abs(high.y - low.y))});
      }
    }
  }
  for (fe::Node* child : node->getChildren()) collect(child, win, out);
}

std::vector<Target> reachableWidgets() {
  std::vector<Target> out;
  fe::Director* director = fe::Director::instance();
  fe::Scene* scene = director->getCurrentGameScene();
  if (scene && visibleUpward(scene)) collect(scene, director->getWinSize(), out);
  return out;
}

class Monkey {
 public:
  Monkey(GamePlayer& game, unsigned seed) : game_(game), random_(seed) {}

  // The scene to come back to after kAwaySeconds elsewhere, with its class as shown.
  void keepTo(GameNumber number) { home_ = number; }

  // Plays for `seconds` of game time; an empty string when all went well, else why not.
  std::string play(double seconds) {
    const double end = game_.gameSeconds() + seconds;
    lastProgress_ = game_.gameSeconds();
    note();
    while (game_.isRunning() && game_.gameSeconds() < end) {
      comeBack();
      act();
      // Drawing runs too, once an action.
      step(1, true);
      note();
      if (!failure_.empty()) return failure_;
      for (const std::string& missing : game_.missingAssets()) {
        return "missing asset " + missing + " in " + scene_;
      }
      if (game_.gameSeconds() - lastProgress_ > kStuckSeconds) {
        return scene_ + " can no longer be left: no scene change and no widget for " +
               std::to_string(static_cast<int>(kStuckSeconds)) + " s of game time";
      }
    }
    return game_.isRunning() ? "" : "the game stopped";
  }

  void fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
  }
  const std::vector<std::string>& visited() const { return visited_; }
  unsigned long trace() const { return trace_; }
  int actions() const { return actions_; }

 private:
  static constexpr double kStuckSeconds = 60;
  static constexpr double kAwaySeconds = 20;

  // Back to the kept scene once it has been away long enough and nothing is loading.
  void comeBack() {
    if (home_ < 0) return;
    // The kept scene is the first shown once the loading screen has been.
    if (homeClass_.empty()) {
      if (scene_ == "Loading") {
        sawLoading_ = true;
      } else if (sawLoading_ && !scene_.empty()) {
        homeClass_ = scene_;
      }
    }
    if (scene_ == homeClass_ || homeClass_.empty()) {
      awaySince_ = game_.gameSeconds();
      return;
    }
    if (game_.gameSeconds() - awaySince_ < kAwaySeconds || Loading::s_isLoading ||
        fe::play::inTransition()) {
      return;
    }
    mix(0xbacc);
    Loading::gotoScene(static_cast<GameNumber>(home_), nullptr);
    awaySince_ = game_.gameSeconds();
  }

  double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  Vec2 anywhere() {
    const fe::Size win = fe::Director::instance()->getWinSize();
    return Vec2(static_cast<float>(uniform(0, win.width)),
                static_cast<float>(uniform(0, win.height)));
  }
  Vec2 near(Vec2 at, float spread) {
    return at + Vec2(static_cast<float>(uniform(-spread, spread)),
                     static_cast<float>(uniform(-spread, spread)));
  }
  // Mixes what was done into the trace, so two runs of a seed can be compared.
  void mix(unsigned long value) { trace_ = trace_ * 1000003ul ^ value; }

  // The player lets the loading workers finish before each update, so a seed repeats.
  void step(int frames, bool drawLast = false) {
    for (int i = 0; i < frames && game_.isRunning(); ++i) {
      game_.step(1, drawLast && i == frames - 1);
    }
  }

  void act() {
    ++actions_;
    std::vector<Target> widgets = reachableWidgets();
    if (!widgets.empty()) lastProgress_ = std::max(lastProgress_, game_.gameSeconds());
    const int roll = below(100);
    mix(static_cast<unsigned long>(roll));
    std::snprintf(g_where, sizeof g_where, "in %s at %.1f s of game time, action %d (roll %d)",
                  scene_.c_str(), game_.gameSeconds(), actions_, roll);
    if (roll < 32 && !widgets.empty()) {
      const Target& t = widgets[static_cast<size_t>(below(static_cast<int>(widgets.size())))];
      Vec2 at = near(t.centre, std::min(t.size.width, t.size.height) * 0.3f);
      tap(at);
    } else if (roll < 47) {
      tap(anywhere());
    } else if (roll < 55) {
      Vec2 at = widgets.empty() || below(2) ? anywhere() : widgets[0].centre;
      tap(at);
      step(static_cast<int>(uniform(3, 12)));
      tap(near(at, 4));
    } else if (roll < 67) {
      scribble();
    } else if (roll < 74) {
      secondFinger();
    } else if (roll < 77) {
      game_.key(fe::KeyCode::Back);
    } else if (roll < 79) {
      fe::Application* app = game_.application();
      app->applicationDidEnterBackground();
      step(static_cast<int>(uniform(10, 300)));
      app->applicationWillEnterForeground();
    } else {
      step(static_cast<int>(uniform(6, 180)));
    }
  }

  void tap(Vec2 at) {
    mix(static_cast<unsigned long>(at.x) * 4099ul + static_cast<unsigned long>(at.y));
    game_.touchDown(0, at);
    step(static_cast<int>(uniform(1, 8)));
    game_.touchUp(0, at);
    step(4);
  }

  void scribble() {
    Vec2 at = anywhere();
    game_.touchDown(0, at);
    step(1);
    const int strokes = 2 + below(6);
    for (int s = 0; s < strokes; ++s) {
      Vec2 to = near(at, 300);
      const int frames = 3 + below(20);
      for (int i = 1; i <= frames; ++i) {
        game_.touchMove(0, at + (to - at) * (static_cast<float>(i) / frames));
        step(1);
      }
      at = to;
    }
    game_.touchUp(0, at);
    step(4);
  }

  void secondFinger() {
    Vec2 a = anywhere(), b = anywhere();
    game_.touchDown(0, a);
    step(static_cast<int>(uniform(1, 20)));
    game_.touchDown(1, b);
    const int frames = 5 + below(40);
    Vec2 a2 = near(a, 200), b2 = near(b, 200);
    for (int i = 1; i <= frames; ++i) {
      float t = static_cast<float>(i) / frames;
      game_.touchMove(0, a + (a2 - a) * t);
      game_.touchMove(1, b + (b2 - b) * t);
      step(1);
    }
    // Either finger may leave first.
    if (below(2)) {
      game_.touchUp(1, b2);
      step(2);
      game_.touchUp(0, a2);
    } else {
      game_.touchUp(0, a2);
      step(2);
      game_.touchUp(1, b2);
    }
    step(4);
  }

  // Notes the scene on stage; a change counts as progress.
  void note() {
    std::string now = fe::play::shownClass();
    if (now == scene_) return;
    scene_ = now;
    lastProgress_ = game_.gameSeconds();
    for (char c : now) mix(static_cast<unsigned char>(c));
    if (!now.empty() && (visited_.empty() || visited_.back() != now)) visited_.push_back(now);
  }

  GamePlayer& game_;
  int home_ = -1;
  std::string homeClass_;
  bool sawLoading_ = false;
  double awaySince_ = 0;
  std::mt19937 random_;
  std::string scene_;
  std::string failure_;
  std::vector<std::string> visited_;
  double lastProgress_ = 0;
  unsigned long trace_ = 0;
  int actions_ = 0;
};

// The exit code when --scene names no registered scene.
constexpr int kNoSuchScene = 77;

int usage() {
  std::fprintf(stderr, "usage: fennory-monkey --seed N --minutes M [--scene N] [--size WxH]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  double seed = -1, minutes = -1, scene = -1;
  fe::play::GameOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool ok = i + 1 < argc;
    if (ok && arg == "--seed") {
      ok = fe::play::parseNumber(argv[++i], seed) && seed >= 0;
    } else if (ok && arg == "--minutes") {
      ok = fe::play::parseNumber(argv[++i], minutes) && minutes > 0;
    } else if (ok && arg == "--scene") {
      ok = fe::play::parseNumber(argv[++i], scene);
    } else if (ok && arg == "--size") {
      ok = fe::play::parseSize(argv[++i], options.frame);
    } else {
      ok = false;
    }
    if (!ok) return usage();
  }
  if (seed < 0 || minutes <= 0) return usage();
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, onCrash);

  options.randomSeed = static_cast<unsigned>(seed);
  Monkey* monkey = nullptr;
  std::string early;
  options.onFailure = [&](const std::string& why) {
    if (monkey) {
      monkey->fail(why);
    } else if (early.empty()) {
      early = why;
    }
  };
  GamePlayer game(options);
  if (!game.isRunning()) {
    std::fprintf(stderr, "fennory-monkey: %s\n",
                 early.empty() ? "the game did not start" : early.c_str());
    return 1;
  }
  Monkey play(game, static_cast<unsigned>(seed));
  monkey = &play;
  // The splash hands over to the title by itself.
  game.stepSeconds(4, false);
  if (scene >= 0) {
    const auto number = static_cast<GameNumber>(static_cast<int>(scene));
    if (!PLoader::getLoader(number)) {
      // Not a failure: the scene is not registered yet.
      std::fprintf(stderr, "fennory-monkey: no scene %d\n", static_cast<int>(scene));
      return kNoSuchScene;
    }
    play.keepTo(number);
    Loading::gotoScene(number, nullptr);
  }
  const std::string failure = play.play(minutes * 60);

  std::printf("visited:");
  for (const std::string& name : play.visited()) std::printf(" %s", name.c_str());
  std::printf("\n%d actions over %.0f s of game time, trace %016lx\n", play.actions(),
              game.gameSeconds(), play.trace());
  if (!failure.empty()) {
    // What the toddler last saw, for whoever mends it.
    const std::string shot =
        game.screenshot("monkey/failed_seed" + std::to_string(static_cast<long>(seed)));
    if (!shot.empty()) std::fprintf(stderr, "fennory-monkey: last frame in %s\n", shot.c_str());
    std::fprintf(stderr, "fennory-monkey: %s\n", failure.c_str());
    return 1;
  }
  return 0;
}
