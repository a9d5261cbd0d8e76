#include <gtest/gtest.h>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonBatch.h"
#include "engine/skeleton/SkeletonBounds.h"
#include "engine/skeleton/SkeletonFixtures.h"

namespace fe {
namespace {

using test::kChainJson;
using test::readSkeleton;

constexpr float kEps = 1e-4f;

TEST(SkeletonPose, ChainOfTurnedAndStretchedBonesLandsWhereWorkedOut) {
  auto data = readSkeleton(kChainJson);
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  skeleton.updateWorldTransform();
  struct Case {
    const char* bone;
    Vec2 position;
    float rotation, scaleX;
  };
  // forearm: 20 along the arm's x axis, which points up. hand: 5 along the forearm's x axis,
  // which points up and is twice as long; turned back to 0 degrees.
  const Case cases[] = {
      {"root", {0, 0}, 0, 1},
      {"arm", {10, 0}, 90, 1},
      {"forearm", {10, 20}, 90, 2},
      {"hand", {10, 30}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bone);
    Bone* bone = skeleton.findBone(c.bone);
    ASSERT_TRUE(bone);
    EXPECT_NEAR(bone->worldX, c.position.x, kEps);
    EXPECT_NEAR(bone->worldY, c.position.y, kEps);
    EXPECT_NEAR(bone->worldRotationX(), c.rotation, kEps);
    EXPECT_NEAR(bone->worldScaleX(), c.scaleX, kEps);
  }
  // The hand's y axis still carries the forearm's stretch: (3, 1) lands at (13, 32).
  Vec2 p = skeleton.findBone("hand")->localToWorld({3, 1});
  EXPECT_NEAR(p.x, 13, kEps);
  EXPECT_NEAR(p.y, 32, kEps);
  Vec2 back = skeleton.findBone("hand")->worldToLocal(p);
  EXPECT_NEAR(back.x, 3, kEps);
  EXPECT_NEAR(back.y, 1, kEps);
}

TEST(SkeletonPose, BoundsCoverEveryAttachmentTransparentOrNot) {
  auto data = readSkeleton(kChainJson);
  Skeleton skeleton(data);
  skeleton.updateWorldTransform();
  skeleton.findSlot("glove")->color.a = 0;
  // plate: 20 x 10 round the origin. glove: 4 wide along the hand's x, 2 tall along its y, which
  // is stretched twice, centred 1 to the right of the hand at (10, 30).
  Rect box = skeleton.getBounds();
  EXPECT_NEAR(box.getMinX(), -10, kEps);
  EXPECT_NEAR(box.getMinY(), -5, kEps);
  EXPECT_NEAR(box.getMaxX(), 13, kEps);
  EXPECT_NEAR(box.getMaxY(), 32, kEps);
}

TEST(SkeletonPose, BatchPremultipliesColourAndSplitsRunsByBlend) {
  auto data = readSkeleton(kChainJson);
  Skeleton skeleton(data);
  skeleton.updateWorldTransform();
  SkeletonBatch batch;
  batch.build(skeleton, {1, 1, 1, 1});
  ASSERT_EQ(batch.vertices().size(), 12u);
  ASSERT_EQ(batch.indices().size(), 18u);
  ASSERT_EQ(batch.runs().size(), 2u);
  EXPECT_EQ(batch.runs()[0].vertexCount, 8u);
  EXPECT_EQ(batch.runs()[1].blend, SlotBlend::Additive);
  EXPECT_EQ(batch.runs()[1].blendFunc, blendFuncFor(SlotBlend::Additive));
  // Indexes of a run count from its own first vertex.
  EXPECT_EQ(batch.indices()[12], 0);
  // "ff000080": red at half alpha, premultiplied.
  EXPECT_EQ(batch.vertices()[4].color, Color4B(128, 0, 0, 128));
  EXPECT_EQ(batch.vertices()[0].color, Color4B(255, 255, 255, 255));
  // Bottom-left corner of the plate, with the bottom-left of the picture.
  EXPECT_NEAR(batch.vertices()[0].position.x, -10, kEps);
  EXPECT_NEAR(batch.vertices()[0].position.y, -5, kEps);
  EXPECT_EQ(batch.vertices()[0].uv, Vec2(0, 1));

  // A node at half opacity halves everything; a hidden slot is left out.
  skeleton.findSlot("back")->color.a = 0;
  batch.build(skeleton, {1, 1, 1, 0.5f});
  ASSERT_EQ(batch.vertices().size(), 8u);
  EXPECT_EQ(batch.vertices()[0].color, Color4B(64, 0, 0, 64));
}

// A 40 x 20 box on a bone at (100, 0) turned 90 degrees: it stands 20 wide and 40 tall.
constexpr std::string_view kBoxJson = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 100, "rotation": 90}],
  "slots": [{"name": "hit", "bone": "body", "attachment": "hit"},
            {"name": "tail", "bone": "root", "attachment": "tail"}],
  "skins": {"default": {
    "hit": {"hit": {"type": "boundingbox", "vertexCount": 4,
                    "vertices": [-20, -10, 20, -10, 20, 10, -20, 10]}},
    "tail": {"tail": {"type": "boundingbox", "vertexCount": 3,
                      "vertices": [2, 0, 1, 0, 0.5, 0, 0, 0, 0.5, 1, 0, 0, 1, 1, 1, 1, 0, 100, 1]}}
  }}
})";

TEST(SkeletonPose, BoundingBoxesAnswerPointTests) {
  auto data = readSkeleton(kBoxJson);
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  skeleton.updateWorldTransform();
  SkeletonBounds bounds;
  bounds.update(skeleton);
  ASSERT_EQ(bounds.count(), 2);
  struct Case {
    Vec2 point;
    const char* box;
  };
  // The weighted triangle: half of (1, 0) and half of (0, 0); (0, 1); and (0, 100) on the body,
  // which is (0, 0). So (0.5, 0), (0, 1), (0, 0).
  const Case cases[] = {
      {{105, 15}, "hit"},   {{91, -19}, "hit"},     {{111, 0}, nullptr},
      {{105, 21}, nullptr}, {{0.1f, 0.2f}, "tail"}, {{0.6f, 0.6f}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    const BoundingBoxAttachment* hit = bounds.containsPoint(c.point);
    if (c.box) {
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->name(), c.box);
    } else {
      EXPECT_FALSE(hit);
    }
  }
  EXPECT_TRUE(bounds.aabbContainsPoint({0, 0}));
  EXPECT_TRUE(bounds.aabbContainsPoint({110, 20}));
  EXPECT_FALSE(bounds.aabbContainsPoint({111, 0}));
}

}  // namespace
}  // namespace fe

namespace fe {
namespace {

// A triangle mesh on a bone at (10, 0), and a linked copy in skin "b" that shows another region.
constexpr std::string_view kMeshAtlas =
    "page.png\nsize: 100, 100\nred\n  xy: 0, 0\n  size: 50, 50\n"
    "blue\n  xy: 50, 50\n  size: 50, 50\n";
constexpr std::string_view kMeshJson = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 10}],
  "slots": [{"name": "coat", "bone": "body", "attachment": "coat"}],
  "skins": [
    {"name": "default", "attachments": {"coat": {"coat": {"type": "mesh", "path": "red",
      "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2], "vertices": [0, 0, 50, 0, 0, 50], "hull": 3}}}},
    {"name": "b", "attachments": {"coat": {"coat": {"type": "linkedmesh", "path": "blue",
      "parent": "coat", "skin": "default"}}}}
  ]
})";

TEST(SkeletonPose, MeshesAndLinkedMeshesMapTheirRegions) {
  test::FakeTextureLoader loader(100, 100);
  auto atlas = SkeletonAtlas::parse(kMeshAtlas, "", &loader);
  auto data = readSkeleton(kMeshJson, atlas);
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  skeleton.updateWorldTransform();
  SkeletonBatch batch;
  struct Case {
    const char* skin;
    Vec2 firstUV, lastUV;
  };
  const Case cases[] = {{"default", {0, 0}, {0, 0.5f}}, {"b", {0.5f, 0.5f}, {0.5f, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    skeleton.setSkin(c.skin);
    batch.build(skeleton);
    ASSERT_EQ(batch.vertices().size(), 3u);
    EXPECT_EQ(batch.indices(), (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(batch.runs()[0].texture, atlas->pages()[0].texture);
    EXPECT_NEAR(batch.vertices()[0].uv.x, c.firstUV.x, kEps);
    EXPECT_NEAR(batch.vertices()[0].uv.y, c.firstUV.y, kEps);
    EXPECT_NEAR(batch.vertices()[2].uv.x, c.lastUV.x, kEps);
    EXPECT_NEAR(batch.vertices()[2].uv.y, c.lastUV.y, kEps);
    EXPECT_NEAR(batch.vertices()[1].position.x, 60, kEps);
    EXPECT_NEAR(batch.vertices()[2].position.y, 50, kEps);
  }
}

}  // namespace
}  // namespace fe

namespace fe {
namespace {

TEST(SkeletonPose, ShearTurnsOneAxisOnly) {
  // shearY -90 lays the y axis onto the x axis; shearX 90 stands the x axis up onto the y axis.
  auto data = readSkeleton(R"({"bones": [{"name": "root"},
    {"name": "a", "parent": "root", "shearY": -90, "scaleY": 2},
    {"name": "b", "parent": "root", "shearX": 90}]})");
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  Vec2 a = skeleton.findBone("a")->localToWorld({0, 1});
  Vec2 b = skeleton.findBone("b")->localToWorld({1, 1});
  EXPECT_NEAR(a.x, 2, kEps);
  EXPECT_NEAR(a.y, 0, kEps);
  EXPECT_NEAR(b.x, 0, kEps);
  EXPECT_NEAR(b.y, 2, kEps);
}

}  // namespace
}  // namespace fe
