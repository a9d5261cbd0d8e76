/*
 * Tests reading atlas text and skeleton JSON, from memory and from disk, and the skin rules that
 * decide which attachment a slot shows. Fake loaders stand in for textures and record what was
 * loaded and unloaded, so no graphics context is needed. Failing input must give a null result and
 * a logged reason, which LogCapture collects. Atlases that use a loader call it again when they
 * are destroyed, so the tests declare the loader first and let it outlive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/TempFolder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFixtures.h"

namespace fe {
namespace {

using test::FakeTexture;
using test::FakeTextureLoader;
using test::LogCapture;
using test::readSkeleton;

constexpr float kEps = 1e-5f;

// No page size line, decimal numbers, a rotated region and a stripped one.
constexpr std::string_view kAtlas = R"(
dog01.png
format: RGBA8888
filter: Linear,Linear
repeat: none
head
  rotate: false
  xy: 10.5, 20
  size: 100, 50
  orig: 110, 60
  offset: 4, 6
  index: -1
tail
  rotate: 90
  xy: 200, 0
  size: 40, 20
  orig: 40, 20
  offset: 0, 0
  index: -1

dog01_2.png
size: 64,64
nose
  xy: 0, 0
  size: 8, 8
)";

TEST(SkeletonAtlas, ParsesPagesAndRegionsTakingThePageSizeFromTheTexture) {
  // The first page has no size line, so its 400 x 200 comes from this loader and the texture
  // coordinates below are fractions of that.
  FakeTextureLoader loader(400, 200);
  auto atlas = SkeletonAtlas::parse(kAtlas, "game/skeleton/dog", &loader);
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->pages().size(), 2u);
  // Pages are requested in the order of the text, each name joined to the folder with a slash.
  EXPECT_EQ(loader.loaded, (std::vector<std::string>{"game/skeleton/dog/dog01.png",
                                                     "game/skeleton/dog/dog01_2.png"}));
  EXPECT_EQ(atlas->pages()[0].width, 400);
  const AtlasRegion* head = atlas->findRegion("head");
  ASSERT_TRUE(head);
  EXPECT_FLOAT_EQ(head->x, 10.5f);
  EXPECT_FLOAT_EQ(head->originalHeight, 60);
  // Coordinates follow the stored size, not the original one: u is 10.5 / 400, and v2 is (20 + 50)
  // / 200 = 0.35. The decimal start must survive parsing for u to match.
  EXPECT_NEAR(head->u, 10.5f / 400, kEps);
  EXPECT_NEAR(head->v2, 70.f / 200, kEps);
  // Stored turned, the tail takes 20 x 40 pixels of the page.
  const AtlasRegion* tail = atlas->findRegion("tail");
  ASSERT_TRUE(tail);
  EXPECT_TRUE(tail->rotate);
  // The region reads 40 x 20 but lies turned, so its width on the page is 20: u2 is (200 + 20) /
  // 400 = 0.55, and v2 is 40 / 200 = 0.2.
  EXPECT_NEAR(tail->u2, 220.f / 400, kEps);
  EXPECT_NEAR(tail->v2, 40.f / 200, kEps);
  EXPECT_EQ(atlas->findRegion("nose")->page, 1);
  // The atlas returns both pages to the loader when its last owner lets go.
  atlas.reset();
  EXPECT_EQ(loader.unloaded, 2);
}

TEST(SkeletonAtlas, RegisteredTextureServesThePageAndANegativeHeightFlips) {
  RefPtr<FakeTexture> painted(new FakeTexture());
  painted->release();  // RefPtr holds the only reference
  SkeletonTextureRegistry::instance().add("_paint_", {painted.get(), 64, 32});
  // The one-region atlas the game writes for a painted picture, flipped.
  constexpr std::string_view kFlipped =
      "\n_paint_\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\npicture\n"
      "  rotate: false\n  xy: 0, 0\n  size: 64.000000, 32.000000\n"
      "  orig: 64.000000, -32.000000\n  offset: 0, -32.000000\n  index: -1\n";
  FakeTextureLoader loader(1, 1);
  auto atlas = SkeletonAtlas::parse(kFlipped, "", &loader);
  // Removing the name before the checks proves that the atlas no longer depends on the registry.
  SkeletonTextureRegistry::instance().remove("_paint_");
  ASSERT_TRUE(atlas);
  // A registered name wins over the loader, whose 1 x 1 size would otherwise spoil the
  // coordinates.
  EXPECT_TRUE(loader.loaded.empty());
  EXPECT_EQ(atlas->pages()[0].texture, painted.get());
  // One reference belongs to the RefPtr and one to the atlas; the registry has given up any it
  // had.
  EXPECT_EQ(painted->getReferenceCount(), 2u);

  RegionAttachment region("picture");
  region.region = atlas->findRegion("picture");
  region.width = 100;
  region.height = 50;
  // Offsets and coordinates are worked out here, so the region and the size must be set first.
  region.updateRegion();
  // The bottom-left corner now sits at the top and still shows the picture's bottom row.
  EXPECT_NEAR(region.offsets[0], -50, kEps);
  // The negative original height gives a scale of 50 / -32 = -1.5625. The lower edge starts at -25
  // + (-32 * -1.5625) = 25, and the opposite edge ends at 25 + (32 * -1.5625) = -25.
  EXPECT_NEAR(region.offsets[1], 25, kEps);
  EXPECT_NEAR(region.offsets[3], -25, kEps);
  EXPECT_NEAR(region.uvs[1], 1, kEps);
  atlas.reset();
  // Back to the RefPtr's own reference, so the atlas released its share exactly once.
  EXPECT_EQ(painted->getReferenceCount(), 1u);
}

TEST(SkeletonAtlas, RejectsMalformedText) {
  const char* cases[] = {
      "  xy: 1, 2\n",                     // attribute before any page
      "page.png\nhead\n  xy: one, 2\n",   // not a number
      "page.png\nhead\n  rotate: 45\n",   // unsupported rotation
      "page.png\nhead\n  size: -4, 4\n",  // negative size
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // A new capture for each case starts with no lines, so the count below belongs to this text
    // alone.
    LogCapture log;
    EXPECT_FALSE(SkeletonAtlas::parse(text, "", nullptr));
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

// Builds a small file around one bones, slots, skins or animations section.
std::string skeletonWith(std::string_view extra) {
  // The extra text follows the slots array directly, so it must begin with a comma; the closing
  // brace is added here.
  return std::string(R"({"bones": [{"name": "root"}, {"name": "head", "parent": "root"}],
    "slots": [{"name": "face", "bone": "head", "attachment": "face"}])") +
         std::string(extra) + "}";
}

// Each case breaks one rule, and the reader must name that rule in a single warning.
TEST(SkeletonFiles, MalformedFilesFailWithAReason) {
  struct Case {
    const char* what;
    std::string json;
    const char* reason;
  };
  // The base file has two bones, so index 7 is out of range. In the weighted mesh each vertex is a
  // bone count, then bone, x, y and weight: 1, 7, 1, 0, 1 is the second vertex. Three vertices
  // allow triangle indexes 0 to 2, which makes 3 the first bad one.
  const Case cases[] = {
      {"missing parent", R"({"bones": [{"name": "root"}, {"name": "ear", "parent": "hat"}]})",
       "parent bone 'hat' not found"},
      {"slot on no bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x"}]})",
       "bone 'x' not found"},
      {"missing region", skeletonWith(R"(, "skins": {"default": {"face": {"face": {}}}})"),
       "region 'face' not found"},
      {"triangle index out of range",
       skeletonWith(
           R"(, "skins": {"default": {"face": {"m": {"type": "mesh", "path": "other", "uvs": [0,0, 1,0, 1,1],
          "triangles": [0, 1, 3], "vertices": [0,0, 1,0, 1,1]}}}})"),
       "triangle index out of range"},
      {"weight on a bone out of range",
       skeletonWith(
           R"(, "skins": {"default": {"face": {"m": {"type": "mesh", "path": "other", "uvs": [0,0, 1,0, 1,1],
          "triangles": [0, 1, 2], "vertices": [1, 0, 0, 0, 1, 1, 7, 1, 0, 1, 1, 0, 1, 1, 1]}}}})"),
       "bone index out of range"},
      {"huge vertexCount",
       skeletonWith(R"(, "skins": {"default": {"face": {"b": {"type": "boundingbox",
          "vertexCount": 2000000000, "vertices": [0, 0]}}}})"),
       "bad vertexCount"},
      {"vertexCount beyond the vertices",
       skeletonWith(R"(, "skins": {"default": {"face": {"b": {"type": "boundingbox",
          "vertexCount": 3, "vertices": [0, 0, 1, 1]}}}})"),
       "4 vertex values for 3 vertices"},
      {"unsupported attachment",
       skeletonWith(R"(, "skins": {"default": {"face": {"c": {"type": "clipping"}}}})"),
       "unsupported type 'clipping'"},
      {"unsupported constraint", skeletonWith(R"(, "ik": [{"name": "leg"}])"), "ik constraints"},
      {"unknown event", skeletonWith(R"(, "animations": {"a": {"events": [{"name": "bark"}]}})"),
       "event 'bark' not found"},
      {"draw order offset out of range",
       skeletonWith(
           R"(, "animations": {"a": {"drawOrder": [{"offsets": [{"slot": "face", "offset": 3}]}]}})"),
       "offset out of range"},
      {"keys out of order",
       skeletonWith(
           R"(, "animations": {"a": {"bones": {"head": {"rotate": [{"time": 1}, {"time": 0.5}]}}}})"),
       "out of time order"},
      {"truncated", std::string(test::kChainJson.substr(0, 200)), "JSON error"},
      {"nested too deep for a recursive reader",
       std::string(200000, '[') + std::string(200000, ']'), "not an object"},
      {"absurd draw order offset",
       skeletonWith(
           R"(, "animations": {"a": {"drawOrder": [{"offsets": [{"slot": "face", "offset": 1e300}]}]}})"),
       "offset out of range"},
  };
  FakeTextureLoader loader(64, 64);
  // The atlas has a region for the mesh cases, so they get past the region lookup and fail on
  // their own fault. It has no "face", which the missing region case needs.
  auto atlas = SkeletonAtlas::parse("page.png\nother\n  size: 4, 4\n", "", &loader);
  ASSERT_TRUE(atlas);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_FALSE(readSkeleton(c.json, atlas));
    // This stops the test before lines[0] is read from an empty list.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
  }
}

TEST(SkeletonFiles, ReadsAPairOfFilesNamingPagesBesideTheAtlas) {
  test::TempFolder folder;
  // The atlas must hold both plate and glove, because the chain skeleton's attachments look up
  // their regions in it.
  std::string atlasFile =
      folder.write("dog01.atlas", "dog01.png\nplate\n  size: 20, 10\nglove\n  size: 4, 2\n");
  std::string jsonFile = folder.write("dog01.json", std::string(test::kChainJson));
  FakeTextureLoader loader(64, 64);
  auto atlas = SkeletonAtlas::load(atlasFile, &loader);
  ASSERT_TRUE(atlas);
  // The page is sought in the atlas file's own folder, although the atlas gives a bare name.
  EXPECT_EQ(loader.loaded, std::vector<std::string>{folder / "dog01.png"});
  auto data = SkeletonJsonReader::readFile(jsonFile, atlas);
  ASSERT_TRUE(data);
  // The data shares the atlas instead of copying it, so the regions its attachments use live as
  // long as the data.
  EXPECT_EQ(data->atlas, atlas);
  // Capture starts after the good reads, so a line here can only come from the missing file.
  LogCapture log;
  EXPECT_FALSE(SkeletonJsonReader::readFile(folder / "missing.json", atlas));
  EXPECT_FALSE(log.lines.empty());
}

// Parsing must work on several threads at once, so shared state in the atlas or JSON reader would
// need its own protection.
TEST(SkeletonFiles, WorkersReadSideBySide) {
  constexpr int kWorkers = 4;
  std::shared_ptr<SkeletonData> read[kWorkers];
  std::vector<std::thread> workers;
  for (int i = 0; i < kWorkers; ++i) {
    // The index is captured by value because the loop changes it while workers run. Each worker
    // writes its own element, so the array needs no lock.
    workers.emplace_back([&read, i] {
      auto atlas = SkeletonAtlas::parse(kAtlas, "", nullptr);
      // A failed atlas leaves null, which lets the main thread report it after the join.
      read[i] = atlas && atlas->findRegion("tail") ? readSkeleton(test::kChainJson) : nullptr;
    });
  }
  // Joining first makes the workers' results visible to the checks below.
  for (std::thread& t : workers) t.join();
  for (const auto& data : read) {
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bones.size(), 4u);
  }
}

// Two skins, each with its own face picture, plus a hat only the default skin has.
constexpr std::string_view kSkinsJson = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "face", "bone": "root", "attachment": "face"},
            {"name": "hat", "bone": "root", "attachment": "hat"},
            {"name": "eye", "bone": "root", "attachment": "eye"}],
  "skins": {
    "default": {"hat": {"hat": {"width": 5, "height": 5}}},
    "dog01": {"face": {"face": {"width": 10, "height": 10}}, "eye": {"eye": {"width": 1, "height": 1}}},
    "dog02": {"face": {"face": {"width": 20, "height": 20}}, "eye": {"eye": {"width": 2, "height": 2}}}
  }
})";

TEST(SkeletonFiles, SkinsFollowTheRules) {
  auto data = readSkeleton(kSkinsJson);
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  Slot& face = *skeleton.findSlot("face");
  Slot& eye = *skeleton.findSlot("eye");
  // With no skin set, lookups reach the default skin alone, which has a hat but no face.
  EXPECT_FALSE(face.attachment());
  EXPECT_EQ(skeleton.findSlot("hat")->attachment()->name(), "hat");

  // An unknown name returns false and leaves both the skin and the slots as they were.
  EXPECT_FALSE(skeleton.setSkin("dog09"));
  EXPECT_FALSE(skeleton.skin());
  EXPECT_FALSE(face.attachment());

  // The first skin attaches the setup attachments.
  ASSERT_TRUE(skeleton.setSkin("dog01"));
  ASSERT_TRUE(face.attachment());
  // Widths tell the skins apart: 10 is dog01's face and 20 is dog02's.
  EXPECT_EQ(static_cast<const RegionAttachment*>(face.attachment())->width, 10);

  // A picture put in by code survives the same skin set again, and an unknown one.
  RegionAttachment replaced("replaced");
  // The slot refers to this very object, so it has to exist for as long as the slot shows it.
  eye.setAttachment(&replaced);
  skeleton.setSkin("dog01");
  skeleton.setSkin("nope");
  EXPECT_EQ(eye.attachment(), &replaced);

  // Another skin swaps what the old skin showed.
  skeleton.setSkin("dog02");
  // The face still showed dog01's own picture, so it is swapped for dog02's. The eye showed a
  // picture from neither skin, so it is left alone.
  EXPECT_EQ(static_cast<const RegionAttachment*>(face.attachment())->width, 20);
  EXPECT_EQ(eye.attachment(), &replaced);
  EXPECT_TRUE(skeleton.setAttachment("eye", "eye"));
  // A lookup by name uses the current skin: dog02's eye is 2 wide, dog01's is 1.
  EXPECT_EQ(static_cast<const RegionAttachment*>(eye.attachment())->width, 2);
  EXPECT_FALSE(skeleton.setAttachment("eye", "nothing"));
  EXPECT_TRUE(skeleton.setAttachment("eye", ""));
  EXPECT_FALSE(eye.attachment());
}

}  // namespace
}  // namespace fe
