/*
 * Draws small skeletons into a test window and compares single pixels with the expected colours.
 * Four differently coloured quarters make a wrong flip or turn visible. The first test gets its
 * page through the texture cache, the second through the texture registry, and both then go
 * through atlas, skeleton data and node to a drawn frame. In both, the texture has to be in place
 * before the atlas is parsed.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonFixtures.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/SkeletonTextureCacheLoader.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace fe {
namespace {

using SkeletonDrawing = test::DrawingTest;

constexpr Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);
constexpr Color4B kWhite(255, 255, 255, 255);

// A 40 x 40 picture on a bone turned by `rotation` degrees.
std::string pictureJson(float rotation) {
  // The attachment size, not the region's 2 x 2, sets the drawn size, so each texel covers 20 x 20
  // units.
  return R"({"bones": [{"name": "root"}, {"name": "face", "parent": "root", "rotation": )" +
         std::to_string(rotation) + R"(}],
    "slots": [{"name": "face", "bone": "face", "attachment": "face"}],
    "skins": {"default": {"face": {"face": {"width": 40, "height": 40}}}}})";
}

// A 2 x 2 picture: red, green on top; blue, white below.
Texture2D* quarters() {
  return test::pictureTexture(2, 2, {kRed, kGreen, kBlue, kWhite});
}

// The returned pointer owns nothing; it stays good while the scene holds the node.
SkeletonNode* showAt(Scene* scene, std::shared_ptr<SkeletonData> data, Vec2 position) {
  SkeletonNode* node = SkeletonNode::createWithData(std::move(data));
  node->setPosition(position);
  scene->addChild(node);
  return node;
}

TEST_F(SkeletonDrawing, PagesFromTheTextureCacheDrawUprightAndTurnCounterClockwise) {
  // The key must equal the atlas folder, a slash and the page name, since that is the path the
  // loader is asked for.
  TextureCache::instance().addTexture("dogs/quarters.png", quarters());
  auto atlas = SkeletonAtlas::parse("quarters.png\nface\n  xy: 0, 0\n  size: 2, 2\n", "dogs",
                                    &SkeletonTextureCacheLoader::instance());
  ASSERT_TRUE(atlas);
  showAt(scene, test::readSkeleton(pictureJson(0), atlas), {100, 100});
  showAt(scene, test::readSkeleton(pictureJson(90), atlas), {200, 100});
  drawFrame();
  struct Case {
    Vec2 at;
    Color4B color;
  };
  // Points lie 15 units from the centre, well inside a quarter. A quarter turn takes (x, y) to
  // (-y, x), so green at (15, 15) moves to (-15, 15), which is (185, 115).
  const Case cases[] = {
      {{85, 115}, kRed},    {{115, 115}, kGreen}, {{85, 85}, kBlue}, {{115, 85}, kWhite},
      {{185, 115}, kGreen}, {{215, 115}, kWhite}, {{185, 85}, kRed}, {{215, 85}, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    EXPECT_COLOR_NEAR(pixel(static_cast<int>(c.at.x), static_cast<int>(c.at.y)), c.color, 1);
  }
}

TEST_F(SkeletonDrawing, PaintedPictureUnderAKeyDrawsFlippedAndFadesWithItsSlot) {
  RefPtr<Texture2D> painted(quarters());
  SkeletonTextureRegistry::instance().add("_painted_", {painted.get(), 2, 2});
  auto atlas = SkeletonAtlas::parse(
      "_painted_\nface\n  xy: 0, 0\n  size: 2, 2\n  orig: 2, -2\n  offset: 0, -2\n", "", nullptr);
  // The name is needed only during parsing; the atlas keeps the texture for the drawing below.
  SkeletonTextureRegistry::instance().remove("_painted_");
  ASSERT_TRUE(atlas);
  showAt(scene, test::readSkeleton(pictureJson(0), atlas), {100, 100});
  SkeletonNode* faded = showAt(scene, test::readSkeleton(pictureJson(0), atlas), {200, 100});
  // This changes one node's slot, so the first node stays opaque although both share the atlas.
  faded->findSlot("face")->color.a = 0.5f;
  faded->update(0);
  drawFrame();
  // Upright, this point was red and the next one white; the negative height swaps the rows.
  EXPECT_COLOR_NEAR(pixel(85, 115), kBlue, 1);
  EXPECT_COLOR_NEAR(pixel(115, 85), kGreen, 1);
  // Over the black window, half of the picture's bottom row.
  EXPECT_COLOR_NEAR(pixel(185, 115), Color4B(0, 0, 128, 255), 1);
}

}  // namespace
}  // namespace fe
