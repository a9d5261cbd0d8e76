/*
 * Feeds a generated shape-editor plist to the loader and checks the Box2D fixtures it puts on
 * bodies: their number, order, material, filter and size in metres. The loader is a single shared
 * instance, so the test class resets it before and after each test and loads the file at 32 points
 * a metre in between. The loaded shapes are state that calls can change: a filter passed for one
 * body stays for later bodies, and a second file replaces shapes of the same name.
 */
#include "bridge/physics/PhysicsLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/TempFolder.h"

namespace {

// A shape editor's file: "boat" has a polygon fixture of three polygons (one of nine points,
// which the physics engine cannot hold) and a circle; "odd" has only a fixture of an unknown
// type; "wide" has one square polygon in a file of 64 points a metre.
std::string shapeFile(float ratio) {
  // std::to_string writes six decimals, so 64 reaches the loader as 64.000000 and coordinates have
  // to be parsed as fractions.
  auto point = [](float x, float y) {
    return "<string>{" + std::to_string(x) + "," + std::to_string(y) + "}</string>";
  };
  // Nine points evenly spaced on a circle of radius 50 around (100, 100). Box2D holds eight
  // vertices a polygon by default, so this one is a single point over the limit.
  std::string nine = "<array>";
  for (int i = 0; i < 9; ++i) {
    float a = i * 6.2831853f / 9;
    nine += point(100 + 50 * std::cos(a), 100 + 50 * std::sin(a));
  }
  nine += "</array>";
  // The last polygon's point (0, 32) lies on the straight edge between (0, 64) and (0, 0), and the
  // polygon still counts as usable. It also follows the nine-point one, which shows that loading
  // goes on after a polygon is left out.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key><real>)" +
         std::to_string(ratio) + R"(</real></dict>
<key>bodies</key><dict>
 <key>boat</key><dict>
  <key>anchorpoint</key><string>{0.25,0.75}</string>
  <key>fixtures</key><array>
   <dict>
    <key>density</key><real>2</real><key>friction</key><real>0.5</real>
    <key>restitution</key><real>0.25</real>
    <key>filter_categoryBits</key><integer>4</integer><key>filter_maskBits</key><integer>6</integer>
    <key>filter_groupIndex</key><integer>-3</integer>
    <key>isSensor</key><true/><key>userdataCbValue</key><integer>7</integer>
    <key>fixture_type</key><string>POLYGON</string>
    <key>polygons</key><array>
     <array>)" +
         point(0, 0) + point(64, 0) + point(64, 32) + R"(</array>
     <array>)" +
         point(0, 0) + point(64, 32) + point(0, 32) + R"(</array>
     )" + nine +
         R"(
     <array>)" +
         point(0, 0) + point(32, 0) + point(0, 64) + point(0, 32) + R"(</array>
    </array>
   </dict>
   <dict>
    <key>density</key><real>1</real><key>friction</key><real>0</real>
    <key>restitution</key><real>0</real>
    <key>filter_categoryBits</key><integer>1</integer><key>filter_maskBits</key><integer>65535</integer>
    <key>filter_groupIndex</key><integer>0</integer>
    <key>isSensor</key><false/><key>userdataCbValue</key><string></string>
    <key>fixture_type</key><string>CIRCLE</string>
    <key>circle</key><dict><key>radius</key><real>16</real><key>position</key><string>{32,64}</string></dict>
   </dict>
  </array>
 </dict>
 <key>odd</key><dict>
  <key>anchorpoint</key><string>{0.5,0.5}</string>
  <key>fixtures</key><array><dict><key>fixture_type</key><string>CHAIN</string></dict></array>
 </dict>
</dict></dict></plist>
)";
}

class PhysicsLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsLoader::getInstance()->reset();
    PhysicsLoader::getInstance()->addShapesWithFile(folder.write("shapes.plist", shapeFile(32)));
  }
  void TearDown() override { PhysicsLoader::getInstance()->reset(); }

  b2Body* newBody() {
    // The world owns the bodies and frees them when the test object is destroyed, so tests never
    // delete them.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    return world.CreateBody(&def);
  }
  static int fixtureCount(b2Body* body) {
    int n = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
  }
  // Box2D adds fixtures at the front of the list; this is the order they were added in.
  static std::vector<b2Fixture*> fixtures(b2Body* body) {
    std::vector<b2Fixture*> out;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) out.insert(out.begin(), f);
    return out;
  }

  fe::test::TempFolder folder;
  b2World world{b2Vec2(0, -10)};
};

TEST_F(PhysicsLoaderTest, EachPolygonIsAFixtureWithTheSameMaterialAndTheCircleFollows) {
  PhysicsLoader* loader = PhysicsLoader::getInstance();
  EXPECT_FLOAT_EQ(loader->getPtmRatio(), 32);
  EXPECT_EQ(loader->getAnchorPointForShape("boat"), fe::Vec2(0.25f, 0.75f));

  b2Body* body = newBody();
  ASSERT_TRUE(loader->addFixturesToBodyWithFilter(body, "boat"));
  std::vector<b2Fixture*> all = fixtures(body);
  // Three usable polygons (the nine-point one is left out) and the circle.
  ASSERT_EQ(all.size(), 4u);
  // These three come from one fixture in the file, so each must carry that fixture's whole
  // material and filter, not just the first.
  for (int i = 0; i < 3; ++i) {
    b2Fixture* f = all[i];
    EXPECT_EQ(f->GetType(), b2Shape::e_polygon);
    EXPECT_FLOAT_EQ(f->GetDensity(), 2);
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.5f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.25f);
    EXPECT_TRUE(f->IsSensor());
    EXPECT_EQ(f->GetFilterData().categoryBits, 4);
    EXPECT_EQ(f->GetFilterData().maskBits, 6);
    EXPECT_EQ(f->GetFilterData().groupIndex, -3);
  }
  // {64,32} at 32 points a metre is the vertex (2, 1).
  auto* first = static_cast<b2PolygonShape*>(all[0]->GetShape());
  // Box2D rebuilds a polygon as a convex hull and may begin it at a different vertex, so the point
  // is searched for instead of expected at a fixed index.
  bool found = false;
  for (int i = 0; i < first->m_count; ++i)
    found |= first->m_vertices[i].x == 2 && first->m_vertices[i].y == 1;
  EXPECT_TRUE(found);

  auto* circle = static_cast<b2CircleShape*>(all[3]->GetShape());
  EXPECT_EQ(all[3]->GetType(), b2Shape::e_circle);
  // Radius and centre are scaled alike: 16 / 32 is 0.5, and {32,64} becomes (1, 2).
  EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);
  EXPECT_FLOAT_EQ(circle->m_p.x, 1);
  EXPECT_FLOAT_EQ(circle->m_p.y, 2);
  EXPECT_FALSE(all[3]->IsSensor());
  // The polygon fixture comes first in the file, so its callback value of 7 is found at the head
  // of the fixtures; the circle's value is an empty string.
  EXPECT_EQ(loader->getBodyDef("boat")->fixtures->callbackData, 7);
}

TEST_F(PhysicsLoaderTest, AGivenFilterIsStoredForLaterBodies) {
  PhysicsLoader* loader = PhysicsLoader::getInstance();
  // These values replace the 4, 6 and -3 read from the file, in the stored shape as well as on
  // this body.
  ASSERT_TRUE(loader->addFixturesToBody(newBody(), "boat", 1, 0xFFFF, 0));
  b2Body* other = newBody();
  // No filter is passed this time, so the numbers checked below can only come from what the call
  // above stored. They must hold for the polygons and the circle alike.
  ASSERT_TRUE(loader->addFixturesToBodyWithFilter(other, "boat"));
  for (b2Fixture* f : fixtures(other)) {
    EXPECT_EQ(f->GetFilterData().categoryBits, 1);
    EXPECT_EQ(f->GetFilterData().maskBits, 0xFFFF);
    EXPECT_EQ(f->GetFilterData().groupIndex, 0);
  }
}

TEST_F(PhysicsLoaderTest, UnknownShapesAndTypesAddNothing) {
  PhysicsLoader* loader = PhysicsLoader::getInstance();
  b2Body* body = newBody();
  // True means that the shape name is known, not that anything was added: "odd" has only a CHAIN
  // fixture, which is skipped. An unknown name gives false.
  EXPECT_TRUE(loader->addFixturesToBodyWithFilter(body, "odd"));
  EXPECT_EQ(fixtureCount(body), 0);
  EXPECT_FALSE(loader->addFixturesToBody(body, "ghost", 1, 1, 0));
  EXPECT_FALSE(loader->addFixturesToBodyWithFilter(body, "ghost"));
  EXPECT_EQ(fixtureCount(body), 0);
  // An unknown shape answers with (0, 0), which could also be a real anchor, so hasShape is the
  // way to tell the two apart.
  EXPECT_EQ(loader->getAnchorPointForShape("ghost"), fe::Vec2());
}

TEST_F(PhysicsLoaderTest, ALaterFileReplacesAShapeAndResetForgetsAll) {
  PhysicsLoader* loader = PhysicsLoader::getInstance();
  // No reset comes between the two files: the new "boat" takes the place of the old one, and the
  // ratio changes with it.
  loader->addShapesWithFile(folder.write("shapes64.plist", shapeFile(64)));
  EXPECT_FLOAT_EQ(loader->getPtmRatio(), 64);
  b2Body* body = newBody();
  loader->addFixturesToBodyWithFilter(body, "boat");
  // Index 3 is the circle, after the three usable polygons. Its 16 points are now 16 / 64, or 0.25
  // metres, half of what the first file gave.
  auto* circle = static_cast<b2CircleShape*>(fixtures(body)[3]->GetShape());
  EXPECT_FLOAT_EQ(circle->m_radius, 0.25f);

  loader->reset();
  EXPECT_FALSE(loader->hasShape("boat"));
  // After a reset the name is unknown again, so adding fails just as it does for a shape that was
  // never loaded.
  EXPECT_FALSE(loader->addFixturesToBodyWithFilter(newBody(), "boat"));
}

}  // namespace
