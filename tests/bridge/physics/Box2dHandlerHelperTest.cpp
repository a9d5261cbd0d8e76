/*
 * Exercises a helper that ties physics bodies to the sprites of a scene layout: bodies take their
 * shapes from a plist, start at their sprites, carry them along on each step and can be dragged
 * through a mouse joint. The fixture loads the layout and shapes, sets up the helper with both,
 * and then sets the name prefix that the body calls depend on. The layout uses points and the
 * physics metres, 32 points to one, so positions are converted before they are compared. Dragging
 * also needs the screen frame to be created first.
 */
#include "bridge/physics/Box2dHandlerHelper.h"

#include <gtest/gtest.h>

#include "bridge/physics/PhysicsLoader.h"
#include "bridge/screens/ScreenStage.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/sprite/QMSprite.h"

namespace {

using fe::Vec2;

// Two toys over a 32-point-a-metre world: a ball narrower than 90 points and a wide log.
constexpr const char* kShapes = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key><real>32</real></dict>
<key>bodies</key><dict>
 <key>toy1</key><dict><key>anchorpoint</key><string>{0.5,0.5}</string><key>fixtures</key><array><dict>
  <key>density</key><real>1</real><key>friction</key><real>0.5</real><key>restitution</key><real>0</real>
  <key>filter_categoryBits</key><integer>1</integer><key>filter_maskBits</key><integer>65535</integer>
  <key>filter_groupIndex</key><integer>0</integer><key>isSensor</key><false/>
  <key>fixture_type</key><string>CIRCLE</string>
  <key>circle</key><dict><key>radius</key><real>30</real><key>position</key><string>{0,0}</string></dict>
 </dict></array></dict>
 <key>toy2</key><dict><key>anchorpoint</key><string>{0.5,0.5}</string><key>fixtures</key><array><dict>
  <key>density</key><real>1</real><key>friction</key><real>0.5</real><key>restitution</key><real>0</real>
  <key>filter_categoryBits</key><integer>1</integer><key>filter_maskBits</key><integer>65535</integer>
  <key>filter_groupIndex</key><integer>0</integer><key>isSensor</key><false/>
  <key>fixture_type</key><string>POLYGON</string>
  <key>polygons</key><array><array>
   <string>{-60,-20}</string><string>{60,-20}</string><string>{60,20}</string><string>{-60,20}</string>
  </array></array>
 </dict></array></dict>
</dict></dict></plist>
)";

class PhysicsHelper : public ScreenStage {
 protected:
  void SetUp() override {
    ScreenStage::SetUp();
    // The loader is one instance shared by all tests, so shapes from an earlier test would still
    // be there without this reset.
    PhysicsLoader::getInstance()->reset();
    writePicture("ball.png", 60, 60, {255, 0, 0, 255});
    writePicture("log.png", 120, 40, {0, 0, 255, 255});
    writeFile("toys.plist", kShapes);
    writeFile("toys.json",
              scenefile::write(1363, 768,
                               {scenefile::sprite("toy1", "ball.png", 300, 400, 60, 60),
                                scenefile::sprite("toy2", "log.png", 800, 400, 120, 40)}));
    layer = QMLayerJson::create("toys.json");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    helper = Box2dHandlerHelper::create();
    helper->initWordByJson(layer, true, "toys.plist");
    // Prefix and id together make the name that is looked up both in the layout and among the
    // shapes: "toy" and 1 give toy1.
    helper->setPreFixString("toy");
    step();
  }
  void TearDown() override {
    // The helper's reference is dropped while the stage is still up; the base class takes that
    // down last.
    helper = nullptr;
    PhysicsLoader::getInstance()->reset();
    ScreenStage::TearDown();
  }
  // Gives null when the layout has no such name or the node is not a QMSprite.
  QMSprite* toy(int n) {
    return dynamic_cast<QMSprite*>(layer->getSubNode("toy" + std::to_string(n)));
  }
  b2Body* addToy(int n) {
    b2Body* body = helper->createBodyByShapeListId(n, 0, false, b2_dynamicBody, false, 0, 0, 0);
    helper->setNodeEvent(toy(n));
    return body;
  }
  // 32 is a power of two, so whole points survive the trip to metres and back without rounding,
  // and the joint targets can be compared exactly.
  static Vec2 points(const b2Vec2& metres) { return Vec2(metres.x * 32, metres.y * 32); }

  QMLayerJson* layer = nullptr;
  fe::RefPtr<Box2dHandlerHelper> helper;
};

TEST_F(PhysicsHelper, BodiesStartAtTheirSpritesAndTheSpritesFollowThem) {
  helper->createStaticThreeEdgeShapeBody(Vec2(), false, fe::Size());
  b2Body* ball = addToy(1);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(toy(1)->getUserData(), ball);
  // addToy passes a tag of 0, yet the body is found under 1, the same number as its id.
  EXPECT_EQ(helper->getdynamicBodyByTag(1), ball);
  // Static and dynamic bodies are looked up separately, so the frame can hold tag 1 beside the
  // ball.
  EXPECT_EQ(helper->getStaticBodyByTag(1), helper->getStaticBodyList()[0]->getBody());
  EXPECT_EQ(helper->getStaticBodyByTag(2), nullptr);
  EXPECT_NEAR(points(ball->GetPosition()).x, 300, 1e-3);
  EXPECT_NEAR(points(ball->GetPosition()).y, 400, 1e-3);

  step(30);
  float fallen = toy(1)->getPositionY();
  EXPECT_LT(fallen, 400);
  EXPECT_NEAR(fallen, points(ball->GetPosition()).y, 1e-3);
  // A paused world holds everything where it is.
  helper->setPause(true);
  step(10);
  EXPECT_EQ(toy(1)->getPositionY(), fallen);
  // The frame's floor stops the fall.
  helper->setPause(false);
  step(300);
  // The ball's radius is 30 points, so its centre rests about 30 above the floor at 0; the
  // tolerance of 2 allows for the small gap or overlap the solver leaves.
  EXPECT_NEAR(toy(1)->getPositionY(), 30, 2);
}

TEST_F(PhysicsHelper, ADragPullsByOneJointAndANarrowToySitsOffTheFinger) {
  helper->createStaticThreeEdgeShapeBody(Vec2(), false, fe::Size());
  b2Body* ball = addToy(1);
  b2Body* log = addToy(2);
  // Pausing keeps gravity from moving the toys, so positions stay exact, while touches still
  // create and steer the joint.
  helper->setPause(true);

  press(0, Vec2(300, 400));
  step();
  b2MouseJoint* joint = helper->getMouseJoint();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetBodyB(), ball);
  // The press is on the ball's centre and the target is that same point; the shift for narrow toys
  // shows only after the move below.
  EXPECT_EQ(points(joint->GetTarget()), Vec2(300, 400));
  // The ball is 60 points wide: the body is pulled 30 left of and above the finger.
  move(0, Vec2(400, 420));
  step();
  // (400 - 30, 420 + 30) gives (370, 450).
  EXPECT_EQ(points(joint->GetTarget()), Vec2(370, 450));
  EXPECT_EQ(toy(1)->getPosition(), Vec2(300, 400)) << "the widget itself does not move";

  // A second finger on the log is refused while the ball is held.
  press(1, Vec2(800, 400));
  step();
  EXPECT_EQ(helper->getMouseJoint(), joint);
  move(1, Vec2(820, 400));
  step();
  EXPECT_EQ(points(joint->GetTarget()), Vec2(370, 450));
  release(1, Vec2(820, 400));
  step(4);
  // Lifting the refused finger must not end the drag that the first finger still holds.
  EXPECT_EQ(helper->getMouseJoint(), joint);

  release(0, Vec2(400, 420));
  step(4);
  EXPECT_EQ(helper->getMouseJoint(), nullptr);
  // The release has already removed the joint, so there is nothing left to destroy and the call
  // returns false.
  EXPECT_FALSE(helper->detroyMouseJoin());

  // The log is 120 points wide: its body follows the finger itself.
  press(2, Vec2(800, 400));
  step();
  move(2, Vec2(850, 380));
  step();
  ASSERT_NE(helper->getMouseJoint(), nullptr);
  EXPECT_EQ(helper->getMouseJoint()->GetBodyB(), log);
  EXPECT_EQ(points(helper->getMouseJoint()->GetTarget()), Vec2(850, 380));
  release(2, Vec2(850, 380));
  step(4);
}

TEST_F(PhysicsHelper, WithoutTheScreenFrameADragIsRefused) {
  addToy(1);
  helper->setPause(true);
  press(0, Vec2(300, 400));
  step();
  move(0, Vec2(360, 400));
  step();
  release(0, Vec2(360, 400));
  step(4);
  // A mouse joint connects two bodies, and with no frame made there is only the toy. The touch
  // path and the direct call below must both end without a joint.
  EXPECT_EQ(helper->getMouseJoint(), nullptr);
  EXPECT_EQ(helper->createMouseJoin(helper->getdynamicBodyByTag(1), b2Vec2(1, 1)), nullptr);
}

TEST_F(PhysicsHelper, BodiesNeedShapesAPrefixAndAKnownSprite) {
  struct Case {
    const char* prefix;
    int id;
    bool made;
  } cases[] = {{"toy", 1, true}, {"toy", 3, false}, {"", 1, false}, {"toy2", -1, true}};
  // toy3 is in neither the layout nor the shapes, and an empty prefix is refused even with a valid
  // id. An id of -1 is left out of the name, so the prefix "toy2" has to be the full name by
  // itself.
  for (const Case& c : cases) {
    helper->setPreFixString(c.prefix);
    b2Body* body = helper->createBodyByShapeListId(c.id, 0, false, b2_dynamicBody, false, 0, 0, 0);
    EXPECT_EQ(body != nullptr, c.made) << c.prefix << c.id;
  }
  // A clone is added to the layer at (tag x 100, tag x 10 + 100) and moved by its own body.
  helper->setPreFixString("toy");
  b2Body* copy = helper->createBodyByShapeListId(1, 3, true, b2_staticBody, true, 4, 1, 0.5f);
  ASSERT_NE(copy, nullptr);
  // The body's user data holds its sprite; for a toy from the layout, the sprite's user data holds
  // the body as well.
  auto* sprite = reinterpret_cast<fe::Node*>(copy->GetUserData().pointer);
  ASSERT_NE(sprite, nullptr);
  EXPECT_NE(sprite, toy(1));
  EXPECT_EQ(sprite->getParent(), layer);
  EXPECT_EQ(sprite->getPosition(), Vec2(400, 140));
  EXPECT_EQ(helper->getStaticBodyByTag(4), copy);
  b2Filter filter = copy->GetFixtureList()->GetFilterData();
  // Values from the call win over the file: the group is 3 where the plist has 0, and the
  // restitution checked below is 0.5 where it has 0. The category bits become 0x1001 where the
  // plist has 1.
  EXPECT_EQ(filter.groupIndex, 3);
  EXPECT_EQ(filter.categoryBits, 0x1001);
  EXPECT_TRUE(copy->IsBullet());
  EXPECT_FLOAT_EQ(copy->GetFixtureList()->GetRestitution(), 0.5f);
}

TEST_F(PhysicsHelper, WithoutLoadedShapesNoBodyIsMade) {
  fe::RefPtr<Box2dHandlerHelper> bare = Box2dHandlerHelper::create();
  // The null shape file is what matters here: the layout and prefix are the same ones that let the
  // fixture's helper make toy1.
  bare->initWordByJson(layer, false, nullptr);
  bare->setPreFixString("toy");
  EXPECT_EQ(bare->createBodyByShapeListId(1, 0, false, b2_dynamicBody, false, 0, 0, 0), nullptr);
}

}  // namespace
