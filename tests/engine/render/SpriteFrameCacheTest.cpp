/*
 * Writes a small atlas, a PNG and its plist, into a temporary folder, loads it through the shared
 * frame cache and checks the named frames, a sprite made from one of them and their removal. The
 * texture is found through the plist's metadata, so both files have to exist before the list is
 * loaded.
 */
#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "engine/image/Image.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace fe {
namespace {

using SpriteFrames = test::DrawingTest;

// Two frames in the two spellings of atlas lists; the texture is named by the metadata.
constexpr const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>paw.png</key><dict>
      <key>frame</key><string>{{2,0},{4,6}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{8,10}</string>
    </dict>
    <key>bone.png</key><dict>
      <key>textureRect</key><string>{{0,0},{2,2}}</string>
      <key>textureRotated</key><false/>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>spriteSourceSize</key><string>{2,2}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>pets.png</string></dict>
</dict></plist>
)";

TEST_F(SpriteFrames, AtlasListGivesNamedFramesOnItsTexture) {
  test::TempFolder folder;
  auto pixels = test::picturePixels(8, 8, {Color4B(255, 0, 0, 255)});
  // The RefPtr keeps its own reference, so dropping the one from new leaves it as sole owner.
  RefPtr<Image> image = new Image();
  image->release();
  image->initWithRawData(pixels.data(), 8, 8, true);
  ASSERT_TRUE(image->saveToFile(folder / "pets.png", false));
  folder.write("pets.plist", kAtlas);

  SpriteFrameCache& cache = SpriteFrameCache::instance();
  ASSERT_TRUE(cache.addSpriteFramesWithFile(folder / "pets.plist"));
  SpriteFrame* paw = cache.getSpriteFrameByName("paw.png");
  ASSERT_NE(paw, nullptr);
  // Width and height are those of the upright frame. As it is rotated, it takes up 6 x 4 texels of
  // the atlas, from x 2 to the right edge at 8.
  EXPECT_EQ(paw->getRect(), Rect(2, 0, 4, 6));
  EXPECT_TRUE(paw->isRotated());
  EXPECT_EQ(paw->getOffset(), Vec2(1, -1));
  EXPECT_EQ(paw->getOriginalSize(), Size(8, 10));
  ASSERT_NE(cache.getSpriteFrameByName("bone.png"), nullptr);
  // Both frames must share one texture object, not two loads of the same file.
  EXPECT_EQ(cache.getSpriteFrameByName("bone.png")->getTexture(), paw->getTexture());
  EXPECT_EQ(cache.getSpriteFrameByName("tail.png"), nullptr);

  // A trimmed frame: the sprite has the untrimmed size, the picture sits off centre.
  Sprite* s = Sprite::createWithSpriteFrameName("paw.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), Size(8, 10));
  // The first part is the plist offset, the second half of what was trimmed: (8 - 4) / 2 = 2 and
  // (10 - 6) / 2 = 2, which gives (3, 1).
  EXPECT_EQ(s->getOffsetPosition(), Vec2(1 + 2, -1 + 2));

  // Frames are removed by the path of the list they came from. The cache is a singleton, so
  // whatever stays in it would outlive this test.
  cache.removeSpriteFramesFromFile(folder / "pets.plist");
  EXPECT_EQ(cache.getSpriteFrameByName("bone.png"), nullptr);
}

}  // namespace
}  // namespace fe
