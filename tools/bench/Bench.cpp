// fennory-bench: how much each scene costs, in layers.
//
// It first times one layer: a blended, textured quad over the whole frame, the unit that makes
// the figures of one machine comparable with another's. Then it goes to each scene of the
// registry through the loading screen and plays it with every frame drawn and finished, and
// prints one row a scene (the loading screen's frames make a row of their own).
//
// It also times the first frame after launch, and with --changes N goes on through N more scene
// changes and tells how heap in use, live nodes and textures grew over them, measured each time
// on the map once caches are purged. With --textures it lists the largest textures each scene
// holds, with --draws one frame's draw calls; --scene N plays only scene N; --untrimmed draws
// pictures with their transparent margins, to compare.

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/scene/Loading.h"
#include "app/scene/PLoader.h"
#include "driver/GamePlayer.h"
#include "driver/Stage.h"
#include "driver/ToolArgs.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/view/GLView.h"

namespace {

using Clock = std::chrono::steady_clock;
using fe::play::GamePlayer;

// This thread's processor time in seconds.
double threadSeconds() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
}

double millisecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t at = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// Forgets the peak resident size so far, so that the next reading covers what follows.
void resetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident size in MB since the last reset.
double peakMemoryMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  }
  return 0;
}

// One frame over the whole window with `quads` blended full-frame quads, finished; its cost in
// ms.
double timeQuads(fe::Sprite* sprite, int quads) {
  fe::Director* director = fe::Director::instance();
  fe::Renderer* renderer = director->getRenderer();
  Clock::time_point start = Clock::now();
  director->getOpenGLView()->makeCurrent();
  renderer->beginFrame(director->getWinSize());
  for (int i = 0; i < quads; ++i) sprite->visit(renderer, fe::Mat4(1.0f), fe::kVisitTransformDirty);
  renderer->endFrame();
  glFinish();
  return millisecondsBetween(start, Clock::now());
}

// The cost of one layer in ms: a frame of eight quads less an empty frame, over eight.
double timeOneLayer() {
  constexpr int kSide = 64, kQuads = 8, kRounds = 40;
  std::vector<uint8_t> pixels(kSide * kSide * 4);
  for (int i = 0; i < kSide * kSide; ++i) {
    // Half-transparent, premultiplied, with a pattern so the texture is really sampled.
    uint8_t v = static_cast<uint8_t>((i * 37) & 0x7f);
    pixels[i * 4 + 0] = v;
    pixels[i * 4 + 1] = static_cast<uint8_t>(127 - v);
    pixels[i * 4 + 2] = 64;
    pixels[i * 4 + 3] = 128;
  }
  fe::RefPtr<fe::Texture2D> texture(fe::Texture2D::create(pixels.data(), kSide, kSide, true));
  fe::RefPtr<fe::Sprite> sprite(fe::Sprite::createWithTexture(texture.get()));
  if (!sprite) return 0;
  const fe::Size win = fe::Director::instance()->getWinSize();
  sprite->setAnchorPoint(fe::Vec2(0, 0));
  sprite->setPosition(0, 0);
  sprite->setScale(win.width / kSide, win.height / kSide);
  std::vector<double> empty, full;
  for (int i = 0; i < kRounds; ++i) {
    empty.push_back(timeQuads(sprite.get(), 0));
    full.push_back(timeQuads(sprite.get(), kQuads));
  }
  return (percentile(full, 0.5) - percentile(empty, 0.5)) / kQuads;
}

// What the game holds at one moment, for --changes.
struct Holding {
  double heapMb = 0, textureMb = 0;
  int64_t nodes = 0, refs = 0;
  size_t textures = 0;
};

Holding holdingNow() {
  Holding h;
  struct mallinfo2 info = mallinfo2();
  h.heapMb = static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
  h.nodes = fe::Node::liveCount();
  h.refs = fe::Ref::liveCount();
  h.textures = fe::TextureCache::instance().getTextureCount();
  h.textureMb = static_cast<double>(fe::Texture2D::liveBytes()) / (1024.0 * 1024.0);
  return h;
}

struct Row {
  std::string name;
  std::vector<double> whole, own, ownCpu;
  // Summed over the frames: the area drawn in screens.
  double overdraw = 0;
  double loadMs = -1;
  double peakMb = 0;
  // The index of the first frame of each visit (the loading screen has one a scene change).
  std::vector<size_t> starts;
};

// The scene being timed: its original loader, and when its preload started and its build ended.
struct Timed {
  static inline PLoader* original = nullptr;
  static inline Clock::time_point preloadStart{}, buildEnd{};
  static inline bool built = false;
  static fe::Node* create(void* userData) {
    fe::Node* node = original->getCreateSceneSelector()(userData);
    buildEnd = Clock::now();
    built = true;
    return node;
  }
  static void preload() {
    preloadStart = Clock::now();
    if (original->getAsyncLoadSceneSelector()) original->getAsyncLoadSceneSelector()();
  }
};

class Bench {
 public:
  Bench(GamePlayer& game, double seconds, bool listTextures, bool listDraws)
      : game_(game), seconds_(seconds), listTextures_(listTextures), listDraws_(listDraws) {}

  // One drawn, finished update, noted in `row`.
  void frame(Row& row) {
    const double startCpu = threadSeconds();
    Clock::time_point start = Clock::now();
    game_.step(1, true);
    Clock::time_point end = Clock::now();
    const double endCpu = threadSeconds();
    fe::Renderer* renderer = fe::Director::instance()->getRenderer();
    Clock::time_point queued = renderer->getLastFrameQueued();
    double queuedCpu = renderer->getLastFrameQueuedThreadSeconds();
    if (queued < start || queued > end) queued = end;
    if (queuedCpu < startCpu || queuedCpu > endCpu) queuedCpu = endCpu;
    row.ownCpu.push_back((queuedCpu - startCpu) * 1000);
    const fe::Size design = fe::Director::instance()->getWinSize();
    if (design.width > 0 && design.height > 0) {
      row.overdraw += renderer->getDrawnArea() / (design.width * design.height);
    }
    row.whole.push_back(millisecondsBetween(start, end));
    row.own.push_back(millisecondsBetween(start, queued));
  }

  // Goes to `number` through the loading screen, untimed, and plays `seconds` there; false when
  // it never shows.
  bool visit(GameNumber number, double seconds) {
    Loading::gotoScene(number, nullptr);
    bool shown = false;
    for (int i = 0; i < kMaxLoadingFrames && game_.isRunning() && !shown; ++i) {
      game_.step(1, true);
      Loading* loading = Loading::current();
      shown = !Loading::s_isLoading && !fe::play::inTransition() &&
              (!loading || loading->isNextSceneShown());
    }
    if (!shown) {
      std::fprintf(stderr, "fennory-bench: %s never showed\n", fe::play::sceneName(number).c_str());
      return false;
    }
    game_.stepSeconds(seconds, true);
    return true;
  }

  // What the game holds on the map, its caches purged.
  Holding settleOnMap() {
    if (!visit(kGameHomeMap, 2)) return {};
    fe::Director::instance()->purgeCachedData();
    game_.step(2, true);
    malloc_trim(0);
    return holdingNow();
  }

  // `changes` scene changes over the registered scenes in turn, after the first round; prints
  // the growth. False when a scene did not show.
  bool changeScenes(int changes, const std::vector<GameNumber>& scenes) {
    const Holding before = settleOnMap();
    bool ok = true;
    for (int i = 0; i < changes && ok; ++i) {
      ok = visit(scenes[static_cast<size_t>(i) % scenes.size()], 0.5);
    }
    const Holding after = settleOnMap();
    std::printf("on the map, caches purged: heap in use %.1f MB, of it %.1f MB of textures\n",
                after.heapMb, after.textureMb);
    std::printf(
        "after %d scene changes: heap in use %+.2f MB (%.1f to %.1f), live nodes %+lld "
        "(%lld), live objects %+lld, textures %+lld (%zu)\n",
        changes, after.heapMb - before.heapMb, before.heapMb, after.heapMb,
        static_cast<long long>(after.nodes - before.nodes), static_cast<long long>(after.nodes),
        static_cast<long long>(after.refs - before.refs),
        static_cast<long long>(after.textures) - static_cast<long long>(before.textures),
        after.textures);
    return ok;
  }

  // Goes to `number` through the loading screen and plays it; false when it never shows.
  bool play(GameNumber number, PLoader* loader) {
    PLoader timed(number, &Timed::create,
                  loader->getAsyncLoadSceneSelector() ? &Timed::preload : nullptr);
    Timed::original = loader;
    Timed::built = false;
    Timed::preloadStart = Clock::now();
    PLoader::loaderMap()[number] = &timed;

    resetPeakMemory();
    Clock::time_point start = Clock::now();
    Loading::gotoScene(number, nullptr);
    double loadingBuild = millisecondsBetween(start, Clock::now());
    if (loading_.loadMs < 0) loading_.loadMs = loadingBuild;
    loading_.loadMs = std::max(loading_.loadMs, loadingBuild);

    bool shown = false;
    loading_.starts.push_back(loading_.whole.size());
    for (int i = 0; i < kMaxLoadingFrames && game_.isRunning(); ++i) {
      frame(loading_);
      Loading* loading = Loading::current();
      if (!Loading::s_isLoading && !fe::play::inTransition() &&
          (!loading || loading->isNextSceneShown())) {
        shown = true;
        break;
      }
    }
    loading_.peakMb = std::max(loading_.peakMb, peakMemoryMb());
    PLoader::loaderMap()[number] = loader;
    if (!shown || !Timed::built) {
      std::fprintf(stderr, "fennory-bench: %s never showed\n", fe::play::sceneName(number).c_str());
      return false;
    }

    Row row;
    row.name = fe::play::sceneName(number);
    row.loadMs = millisecondsBetween(Timed::preloadStart, Timed::buildEnd);
    resetPeakMemory();
    const int frames = std::max(1, static_cast<int>(seconds_ * 60));
    for (int i = 0; i < frames && game_.isRunning(); ++i) frame(row);
    row.peakMb = peakMemoryMb();
    if (listTextures_) printTextures(row.name);
    if (listDraws_) printDraws(row.name);
    rows_.push_back(std::move(row));
    return true;
  }

  // The cached textures of the scene on stage, largest first, beside all textures held.
  void printTextures(const std::string& scene) const {
    auto list = fe::TextureCache::instance().listTextures();
    auto bytes = [](const fe::Texture2D* t) {
      return static_cast<double>(t->getPixelsWide()) * t->getPixelsHigh() * 4 / (1024.0 * 1024.0);
    };
    std::sort(list.begin(), list.end(),
              [&](const auto& a, const auto& b) { return bytes(a.second) > bytes(b.second); });
    double cached = 0;
    for (const auto& [key, texture] : list) cached += bytes(texture);
    std::printf("%s: %zu cached textures, %.1f MB, of %.1f MB of textures in all\n", scene.c_str(),
                list.size(), cached,
                static_cast<double>(fe::Texture2D::liveBytes()) / (1024.0 * 1024.0));
    for (size_t i = 0; i < list.size() && i < 12; ++i) {
      const std::string& key = list[i].first;
      const size_t slash = key.find("/game/");
      std::printf("  %6.1f MB %5d x %-5d %s\n", bytes(list[i].second),
                  list[i].second->getPixelsWide(), list[i].second->getPixelsHigh(),
                  slash == std::string::npos ? key.c_str() : key.c_str() + slash + 1);
    }
  }

  // One frame's draw calls in order: picture, blending, vertices, area on the window and the
  // time from the call before it until the GL had finished it (the GL is finished after each, so
  // the frame runs slower than it would).
  void printDraws(const std::string& scene) {
    std::map<const fe::Texture2D*, std::string> names;
    for (const auto& [key, texture] : fe::TextureCache::instance().listTextures()) {
      const size_t slash = key.find("/game/");
      names[texture.get()] = slash == std::string::npos ? key : key.substr(slash + 1);
    }
    struct Drawn {
      fe::DrawRecord record;
      double ms;
    };
    // The least time of each draw over a few frames, while their draws stay the same.
    constexpr int kFrames = 5;
    std::vector<Drawn> drawn, frame;
    fe::Renderer* renderer = fe::Director::instance()->getRenderer();
    Clock::time_point last = Clock::now();
    renderer->setDrawListener([&](const fe::DrawRecord& r) {
      glFinish();
      const Clock::time_point now = Clock::now();
      frame.push_back({r, millisecondsBetween(last, now)});
      last = now;
    });
    double tail = 0;
    int frames = 0;
    for (int i = 0; i < kFrames; ++i) {
      frame.clear();
      last = Clock::now();
      game_.step(1, true);
      const double after = millisecondsBetween(last, Clock::now());
      if (i == 0) {
        drawn = frame;
        tail = after;
      } else if (frame.size() == drawn.size()) {
        for (size_t k = 0; k < drawn.size(); ++k) drawn[k].ms = std::min(drawn[k].ms, frame[k].ms);
        tail = std::min(tail, after);
      } else {
        continue;
      }
      ++frames;
    }
    renderer->setDrawListener(nullptr);
    const fe::Size design = fe::Director::instance()->getWinSize();
    const double screen = std::max(1.0, static_cast<double>(design.width * design.height));
    std::printf(
        "%s: %zu draws in one frame (area in screens, least ms until finished over %d "
        "frames; the first includes the update, the queueing and the clear)\n",
        scene.c_str(), drawn.size(), frames);
    double area = 0, ms = 0;
    for (const Drawn& d : drawn) {
      std::string name = "(colour)";
      if (d.record.texture) {
        auto it = names.find(d.record.texture);
        name = it != names.end()
                   ? it->second
                   : "(drawn texture " + std::to_string(d.record.texture->getPixelsWide()) + "x" +
                         std::to_string(d.record.texture->getPixelsHigh()) + ")";
      }
      std::printf("  %8.3f ms %6.3f %-7s %-9s %5zu  %s\n", d.ms, d.record.area / screen,
                  d.record.blended ? "blended" : "opaque", d.record.toWindow ? "window" : "texture",
                  d.record.vertices, name.c_str());
      area += d.record.area / screen;
      ms += d.ms;
    }
    std::printf("  %8.3f ms %6.3f in all, and %.3f ms after the last draw\n", ms, area, tail);
  }

  void print(double layerMs) const {
    std::printf("one layer: %.3f ms (a blended, textured quad over %.0f x %.0f)\n", layerMs,
                game_.frameSize().width, game_.frameSize().height);
    std::printf("%-10s %7s %9s %9s %9s %9s %9s %9s %9s %8s %9s\n", "scene", "frames", "whole-med",
                "whole-p99", "own-med", "own-p99", "cpu-p99", "worst", "load-ms", "peak-MB",
                "overdraw");
    std::vector<const Row*> all;
    for (const Row& row : rows_) all.push_back(&row);
    all.push_back(&loading_);
    for (const Row* row : all) {
      auto layers = [&](double ms) { return layerMs > 0 ? ms / layerMs : 0; };
      const double frames = static_cast<double>(std::max<size_t>(1, row->whole.size()));
      std::printf("%-10s %7zu %9.2f %9.2f %9.2f %9.2f %9.3f %9.2f %9.1f %8.1f %9.2f\n",
                  row->name.c_str(), row->whole.size(), layers(percentile(row->whole, 0.5)),
                  layers(percentile(row->whole, 0.99)), layers(percentile(row->own, 0.5)),
                  layers(percentile(row->own, 0.99)), percentile(row->ownCpu, 0.99),
                  layers(percentile(row->whole, 1.0)), row->loadMs, row->peakMb,
                  row->overdraw / frames);
    }
    // Where each row's slowest frame fell: its index from the scene shown (for the loading
    // screen, from the change's start) and its own work, so that a spike can be found again.
    std::printf("worst frames:");
    for (const Row* row : all) {
      if (row->whole.empty()) continue;
      const size_t at = static_cast<size_t>(std::max_element(row->whole.begin(), row->whole.end()) -
                                            row->whole.begin());
      const size_t from =
          row->starts.empty()
              ? 0
              : *std::prev(std::upper_bound(row->starts.begin(), row->starts.end(), at));
      std::printf(" %s %zu (%.2f s, own cpu %.1f ms)", row->name.c_str(), at - from,
                  static_cast<double>(at - from) / 60, row->ownCpu[at]);
    }
    std::printf("\n");
    std::printf(
        "(costs in layers; cpu-p99: own work on the engine thread's processor clock, in ms, "
        "which other programs on the machine do not inflate; overdraw: screens of area drawn a "
        "frame; load-ms: preload and build of the "
        "scene, for the loading screen its own build)\n");
  }

 private:
  static constexpr int kMaxLoadingFrames = 60 * 20;
  GamePlayer& game_;
  double seconds_;
  bool listTextures_;
  bool listDraws_;
  std::vector<Row> rows_;
  Row loading_{"loading", {}, {}, {}, 0, -1, 0, {}};
};

int usage() {
  std::fprintf(stderr,
               "usage: fennory-bench [--seconds S] [--changes N] [--size WxH] [--scene N] "
               "[--textures] [--draws] [--untrimmed]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10, changes = 0;
  bool listTextures = false, listDraws = false, untrimmed = false;
  double onlyScene = 0;
  fe::play::GameOptions options;
  options.finishEachFrame = true;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) {
      if (!fe::play::parseNumber(argv[++i], seconds) || seconds <= 0) return usage();
    } else if (arg == "--changes" && i + 1 < argc) {
      if (!fe::play::parseNumber(argv[++i], changes) || changes < 0) return usage();
    } else if (arg == "--scene" && i + 1 < argc) {
      if (!fe::play::parseNumber(argv[++i], onlyScene) || onlyScene <= 0) return usage();
    } else if (arg == "--untrimmed") {
      untrimmed = true;
    } else if (arg == "--textures") {
      listTextures = true;
    } else if (arg == "--draws") {
      listDraws = true;
    } else if (arg == "--size" && i + 1 < argc) {
      if (!fe::play::parseSize(argv[++i], options.frame)) return usage();
    } else {
      return usage();
    }
  }
  bool failed = false;
  options.onFailure = [&](const std::string& why) {
    std::fprintf(stderr, "fennory-bench: %s\n", why.c_str());
    failed = true;
  };
  // From launch to the first frame drawn and finished.
  const Clock::time_point launch = Clock::now();
  GamePlayer game(options);
  if (!game.isRunning()) return 1;
  // Frames are timed as the game runs them: nobody waits for the loading workers.
  game.setWaitsForWorkers(false);
  game.step(1, true);
  const double firstFrameMs = millisecondsBetween(launch, Clock::now());
  const double firstFrameMb = peakMemoryMb();

  const double layerMs = timeOneLayer();
  fe::Director::instance()->getRenderer()->setMeasureArea(true);
  if (untrimmed) fe::Director::instance()->getRenderer()->setTrimsQuads(false);
  // The splash hands over to the title by itself.
  game.stepSeconds(4, false);

  Bench bench(game, seconds, listTextures, listDraws);
  // A copy: each visit swaps its scene's loader for a timed one for a while.
  const std::map<GameNumber, PLoader*> scenes = PLoader::loaderMap();
  for (const auto& [number, loader] : scenes) {
    if (onlyScene > 0 && number != static_cast<GameNumber>(onlyScene)) continue;
    if (!bench.play(number, loader)) failed = true;
  }
  bench.print(layerMs);
  std::printf("first frame after launch: %.0f ms, resident by then %.1f MB\n", firstFrameMs,
              firstFrameMb);
  if (changes > 0) {
    std::vector<GameNumber> numbers;
    for (const auto& [number, loader] : scenes) {
      if (number != kGameHomeMap) numbers.push_back(number);
    }
    if (numbers.empty()) numbers.push_back(kGameHomeMap);
    if (!bench.changeScenes(static_cast<int>(changes), numbers)) failed = true;
  }
  return failed ? 1 : 0;
}
