#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonJson.h"

namespace fe::test {

// Stands in for an engine texture.
class FakeTexture : public Ref {
 public:
  FakeTexture() = default;
};

// Hands out fake textures of one size and remembers what was asked.
class FakeTextureLoader : public SkeletonTextureLoader {
 public:
  FakeTextureLoader(int w, int h) : width(w), height(h) {}
  SkeletonTexture load(const std::string& path) override {
    loaded.push_back(path);
    return {new FakeTexture(), width, height};
  }
  void unload(Ref* texture) override {
    ++unloaded;
    texture->release();
  }
  int width, height;
  std::vector<std::string> loaded;
  int unloaded = 0;
};

// Collects warnings while alive.
class LogCapture {
 public:
  LogCapture() {
    setLogSink([this](LogLevel, const std::string&, const std::string& m) { lines.push_back(m); });
  }
  ~LogCapture() { setLogSink(nullptr); }
  std::vector<std::string> lines;
};

inline std::shared_ptr<SkeletonData> readSkeleton(std::string_view json,
                                                  std::shared_ptr<SkeletonAtlas> atlas = nullptr) {
  return SkeletonJsonReader::read(json, std::move(atlas));
}

// A chain root > arm > forearm > hand, turned and stretched so that every step matters:
// arm sits at (10, 0) turned 90 degrees; forearm 20 along the arm, stretched twice along its x;
// hand 5 along the forearm, turned back -90 degrees.
inline constexpr std::string_view kChainJson = R"({
  "skeleton": {"width": 40, "height": 40},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 90},
    {"name": "forearm", "parent": "arm", "x": 20, "scaleX": 2},
    {"name": "hand", "parent": "forearm", "x": 5, "rotation": -90}
  ],
  "slots": [
    {"name": "back", "bone": "root", "attachment": "plate"},
    {"name": "glove", "bone": "hand", "attachment": "glove", "color": "ff000080"},
    {"name": "glow", "bone": "hand", "attachment": "glove", "blend": "additive"}
  ],
  "skins": [{"name": "default", "attachments": {
    "back": {"plate": {"width": 20, "height": 10}},
    "glove": {"glove": {"x": 1, "width": 4, "height": 2}},
    "glow": {"glove": {"width": 4, "height": 2}}
  }}]
})";

}  // namespace fe::test
