#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonFixtures.h"
#include "engine/skeleton/SkeletonTextureCacheLoader.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"

namespace fe::test {

inline constexpr Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);

// A small rig. The root sits at (10, 20), so every bone position counts it twice; "head" is 50
// above the root, "arm" 30 to its right. "body" is a 40 x 40 picture on the root, "face" a
// 20 x 20 one on the head and "ghost" a transparent 10 x 10 one on the arm. "wave" turns the
// head a quarter turn in 0.5 s and blinks half-way; "idle" loops for a second.
inline constexpr std::string_view kRigJson = R"({
  "bones": [
    {"name": "root", "x": 10, "y": 20},
    {"name": "head", "parent": "root", "y": 50},
    {"name": "arm", "parent": "root", "x": 30}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "face", "bone": "head", "attachment": "face"},
    {"name": "ghost", "bone": "arm", "attachment": "ghost", "color": "ffffff00"},
    {"name": "bare", "bone": "arm"}
  ],
  "skins": {"default": {
    "body": {"body": {"width": 40, "height": 40}},
    "face": {"face": {"width": 20, "height": 20}},
    "ghost": {"ghost": {"width": 10, "height": 10}}
  }},
  "events": {"blink": {"string": "1"}, "bark": {}},
  "animations": {
    "wave": {
      "bones": {"head": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}},
      "events": [{"time": 0.25, "name": "blink", "string": "3"}]
    },
    "idle": {
      "bones": {"head": {"translate": [{"time": 0}, {"time": 1, "x": 0, "y": 0}]}},
      "events": [{"time": 0, "name": "blink"}, {"time": 0.5, "name": "blink", "string": "3"}]
    }
  }
})";

// One red 4 x 4 page holding the three pictures.
inline constexpr std::string_view kRigAtlas =
    "\nrig.png\nsize: 4, 4\nbody\n  xy: 0, 0\n  size: 2, 2\nface\n  xy: 2, 0\n  size: 2, 2\n"
    "ghost\n  xy: 0, 2\n  size: 2, 2\n";

// A drawing stage with the rig's page in the texture cache under "rig/rig.png".
class SkeletonWidgetTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    page = pictureTexture(4, 4, {kRed});
    TextureCache::instance().addTexture("rig/rig.png", page.get());
  }
  std::shared_ptr<SkeletonData> rigData() {
    auto atlas = SkeletonAtlas::parse(kRigAtlas, "rig", &SkeletonTextureCacheLoader::instance());
    return readSkeleton(kRigJson, atlas);
  }
  // A rig node in the scene at `position`, posed.
  QMSkeletonAnimation* addRig(Vec2 position = {}) {
    QMSkeletonAnimation* rig = QMSkeletonAnimation::createWithData(rigData());
    rig->setPosition(position);
    scene->addChild(rig);
    rig->update(0);
    return rig;
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) Director::instance()->tick(false);
  }

  RefPtr<Texture2D> page;
};

}  // namespace fe::test
