/*
 * Checks where the toolbox puts nodes and how it converts positions between parents, with expected
 * numbers worked out by hand. The placement tests run once per screen shape, because the visible
 * area of the square screen starts at x = 169.5 while that of the wide one starts at 0. The
 * remaining tests use the wide screen and build small trees of moved and scaled parents, then
 * compare world and local positions. Missing nodes are passed in as well, to pin down the fallback
 * value of each lookup or conversion.
 */
#include "bridge/toolbox/VHNode.h"

#include <gtest/gtest.h>

#include <set>

#include "bridge/toolbox/ToolboxStage.h"
#include "bridge/toolbox/VHGet.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace fe::test {
namespace {

// --- Placement against the visible screen, on both screen shapes ---

struct Placement {
  Vec2 anchor;
  // True keeps the whole node within the edge, false puts it just beyond. At the right edge of the
  // wide screen that is 1363 - 50 = 1313 or 1363 + 50 = 1413. An axis with anchor 0.5 is centred
  // either way.
  bool inside;
  Vec2 wide;    // expected on the 16:9 screen
  // Differs from wide only for right-hand anchors: the visible right edge is 1193.5, so inside
  // gives 1193.5 - 50 = 1143.5. The centre stays at 681.5, since 169.5 + 1024 / 2 is also 1363 /
  // 2.
  Vec2 square;  // expected on the 4:3 screen (visible x 169.5 .. 1193.5)
};

// A 100 x 40 node, anchor (0.5, 0.5), scale 1, in a parent at the world origin, offset (0, 0).
// Left and bottom are the parent's 0 lines on every screen.
const Placement kPlacements[] = {
    {{1, 1}, true, {1313, 748}, {1143.5f, 748}},
    {{1, 1}, false, {1413, 788}, {1243.5f, 788}},
    {{0, 0}, true, {50, 20}, {50, 20}},
    {{0, 0}, false, {-50, -20}, {-50, -20}},
    {{0, 0.5f}, true, {50, 384}, {50, 384}},
    {{0, 1}, true, {50, 748}, {50, 748}},
    {{0.5f, 0}, true, {681.5f, 20}, {681.5f, 20}},
    {{0.5f, 0.5f}, false, {681.5f, 384}, {681.5f, 384}},
    {{0.5f, 1}, false, {681.5f, 788}, {681.5f, 788}},
    {{1, 0}, true, {1313, 20}, {1143.5f, 20}},
    {{1, 0.5f}, false, {1413, 384}, {1243.5f, 384}},
    {{0.3f, 0.3f}, true, {0, 0}, {0, 0}},  // not one of the nine
};

// Takes its screen from the test parameter, so each TEST_P body runs on both shapes and has to
// choose its expected values through isWide or the parameter's origin.
class ScreenPlacement : public ::testing::TestWithParam<Screen>, public ToolboxStage {
 protected:
  void SetUp() override { start(GetParam()); }
  void TearDown() override { stop(); }
  bool isWide() const { return GetParam().frame.width == kWide.frame.width; }
  Node* box() {
    Node* n = Node::create();
    n->setContentSize(Size(100, 40));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    scene->addChild(n);
    return n;
  }
};

TEST_P(ScreenPlacement, VisibleAreaIsTheScreensShape) {
  EXPECT_EQ(Director::instance()->getVisibleOrigin(), GetParam().origin);
}

TEST_P(ScreenPlacement, NineAnchorsInsideAndOutside) {
  Node* n = box();
  // One node goes through all rows, so a row must not depend on where the last one left it. The
  // final row expects (0, 0) after (1413, 384), which shows that an unlisted anchor still writes a
  // position.
  for (const Placement& p : kPlacements) {
    VHNode::set_pos_by_screen_anchor(n, p.anchor, 0, 0, p.inside);
    EXPECT_EQ(n->getPosition(), isWide() ? p.wide : p.square)
        << "anchor " << p.anchor.x << "," << p.anchor.y << (p.inside ? " inside" : " outside");
  }
}

TEST_P(ScreenPlacement, OffsetsScaleAndIgnoredAnchor) {
  Node* n = box();
  VHNode::set_pos_by_screen_anchor(n, Vec2(1, 1), 5, -7, true);
  // The offset is added to the finished placement as it is, whichever edge the node is placed
  // against.
  EXPECT_EQ(n->getPosition(), (isWide() ? Vec2(1313, 748) : Vec2(1143.5f, 748)) + Vec2(5, -7));
  // Twice the size, positioned by its bottom-left corner.
  n->setScale(2);
  // The position now means the bottom-left corner, so the full scaled size of 200 x 80 counts
  // instead of half of it: 1363 - 200 = 1163 and 768 - 80 = 688. Outside the bottom-left corner it
  // gives (-200, -80).
  n->setIgnoreAnchorPointForPosition(true);
  VHNode::set_pos_by_screen_anchor(n, Vec2(1, 1), 0, 0, true);
  EXPECT_EQ(n->getPosition(), isWide() ? Vec2(1163, 688) : Vec2(993.5f, 688));
  VHNode::set_pos_by_screen_anchor(n, Vec2(0, 0), 0, 0, false);
  EXPECT_EQ(n->getPosition(), Vec2(-200, -80));
}

TEST_P(ScreenPlacement, ScreenFractionsOriginsAndOffsets) {
  Node* parent = Node::create();
  // An offset parent makes local and world positions differ, so a result that was not converted
  // into the parent's space would be off by (100, 50).
  parent->setPosition(100, 50);
  scene->addChild(parent);
  Node* n = Node::create();
  parent->addChild(n);
  const Vec2 origin = GetParam().origin;

  // The flag picks the axis: true sets x, false sets y. The second call must leave the x of the
  // first alone, as both are checked together.
  VHNode::in_screen_percentage(n, 0.5f, true);
  VHNode::in_screen_percentage(n, 1, false);
  EXPECT_EQ(n->getPosition(), Vec2(681.5f - 100, 768 - 50));
  EXPECT_EQ(VHNode::node_origin(parent), origin - Vec2(100, 50));
  EXPECT_EQ(VHNode::node_origin(nullptr), origin);
  EXPECT_EQ(VHNode::get_out_screen_pos(n, true, false), origin.x - 100);
  // The far side is the visible origin plus the whole design width, not the visible width. On the
  // square screen this is 169.5 - 100 + 1363 = 1432.5 in the parent's space.
  EXPECT_EQ(VHNode::get_out_screen_pos(n, true, true), origin.x - 100 + 1363);
  EXPECT_EQ(VHNode::get_out_screen_pos(n, false, true), -50 + 768);
  // Without a node there is no parent space to convert into, and -9999 is returned as a marker.
  EXPECT_EQ(VHNode::get_out_screen_pos(nullptr, true, true), -9999);
  EXPECT_EQ(VHNode::get_json_animation_offset(), isWide() ? Vec2(0, 0) : Vec2(-169.5f, 0));
}

// The screen's name becomes the suffix of the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenPlacement, ::testing::Values(kWide, kSquare),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Conversions and changes ---

using VHNodeOps = WideStage;

TEST_F(VHNodeOps, SizesAndZOrderRange) {
  Node* n = Node::create();
  n->setContentSize(Size(100, 50));
  // Factors are held to the range 0 to 1: 1.5 counts as 1 and -1 as 0.
  EXPECT_EQ(VHNode::size_to_vec2(n, 1.5f, -1), Vec2(100, 0));
  EXPECT_EQ(VHNode::size_to_vec2(nullptr, 1, 1), Vec2());
  n->setAnchorPoint(Vec2(0.5f, 1));
  EXPECT_EQ(VHNode::size_to_vec2_by_anchor(n), Vec2(50, 50));

  // With no children, or no node, the answer is -2 whether the highest or the lowest order is
  // asked for.
  EXPECT_EQ(VHGet::children_limit_zoder(n, true), -2);
  EXPECT_EQ(VHGet::children_limit_zoder(nullptr, false), -2);
  for (int z : {3, -1, 7}) n->addChild(Node::create(), z);
  EXPECT_EQ(VHGet::children_limit_zoder(n, true), 7);
  EXPECT_EQ(VHGet::children_limit_zoder(n, false), -1);
}

TEST_F(VHNodeOps, ConversionsBetweenScaledParents) {
  Node* a = Node::create();
  a->setPosition(100, 100);
  a->setScale(2);
  a->setContentSize(Size(10, 20));
  scene->addChild(a);
  Node* child = Node::create();
  child->setPosition(5, 5);
  a->addChild(child);
  Node* b = Node::create();
  b->setPosition(-50, 10);
  scene->addChild(b);

  // World position is the parent's position plus the scaled local one: 100 + 2 * 5 = 110 on both
  // axes.
  EXPECT_EQ(VHNode::world_pos(child), Vec2(110, 110));
  EXPECT_EQ(VHNode::world_pos_by_point(a, 1, 2, true), Vec2(102, 104));
  EXPECT_EQ(VHNode::world_pos_by_point(a, 1, 2, false), Vec2(1, 2));
  // The fractions apply to the unscaled size 10 x 20, giving the local point (5, 20), which the
  // scale of 2 turns into (110, 140).
  EXPECT_EQ(VHNode::world_pos_by_percentage(a, 0.5f, 1), Vec2(110, 140));
  EXPECT_EQ(VHNode::world_to_node(a, Vec2(110, 110), true), Vec2(5, 5));
  // True measures from b, so (110, 110) - (-50, 10) = (160, 100); false leaves the point in world
  // space.
  EXPECT_EQ(VHNode::pos_to_other(child, b, true), Vec2(160, 100));
  EXPECT_EQ(VHNode::pos_to_other(child, b, false), Vec2(110, 110));
  EXPECT_EQ(VHNode::pos_to_other(child, nullptr, false), Vec2());
  // Here the numbers are fractions of a's own size: (1, 0) is the local point (10, 0), in the
  // world (120, 100), and (170, 90) seen from b.
  EXPECT_EQ(VHNode::self_pos_to_other(a, b, 1, 0, true), Vec2(170, 90));
  // b in a's space is (-75, -45); child keeps its world offset (10, 10) from a.
  EXPECT_EQ(VHNode::get_root_move_pos(child, a, b), Vec2(-65, -35));
  EXPECT_EQ(VHGet::to_parent_dis(child, b), Vec2(160, 100));

  // This comes last because it moves both nodes, and the expected values above rest on their first
  // places. The swap is in world space although the two have different parents.
  VHNode::exchange_positon(child, b);
  EXPECT_EQ(VHNode::world_pos(child), Vec2(-50, 10));
  EXPECT_EQ(VHNode::world_pos(b), Vec2(110, 110));
}

TEST_F(VHNodeOps, ReparentingKeepsTheWorldPlaceAndRunningActions) {
  Node* from = Node::create();
  from->setPosition(200, 100);
  from->setScale(0.5f);
  scene->addChild(from);
  Node* to = Node::create();
  to->setPosition(10, 20);
  to->setScale(2);
  scene->addChild(to);
  Node* n = Node::create();
  n->setPosition(40, 40);
  n->setName("n");
  // Order 4 is not the default, so the check below notices if the move drops it.
  from->addChild(n, 4);
  n->runAction(MoveBy::create(1, Vec2(10, 0)));

  VHNode::change_parent_without_move(n, to);
  EXPECT_EQ(n->getParent(), to);
  // The old parent puts n at 200 + 0.5 * 40 = 220 and 100 + 0.5 * 40 = 120. To stay there under
  // the new parent its local position has to become (105, 50). No update runs in between, so the
  // MoveBy has not shifted it.
  EXPECT_EQ(VHNode::world_pos(n), Vec2(220, 120));
  EXPECT_EQ(n->getLocalZOrder(), 4);
  EXPECT_EQ(n->getName(), "n");
  // Removing a node with cleanup stops its actions, so the change of parent has to go without it.
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(VHNodeOps, ReparentingTakesTheOldParentsPlace) {
  Node* old = Node::create();
  old->setPosition(300, 200);
  old->setRotation(30);
  old->setScale(1.5f);
  old->setAnchorPoint(Vec2(0.5f, 0.5f));
  scene->addChild(old);
  Node* to = Node::create();
  to->setPosition(100, 100);
  scene->addChild(to);
  Node* n = Node::create();
  old->addChild(n);
  VHNode::change_parent_with_parent_properties(n, to);
  // The node lands where its old parent stood, (300, 200) in the world, which is (200, 100) under
  // the new parent. Rotation, scale and anchor are taken over from the old parent too.
  EXPECT_EQ(n->getPosition(), Vec2(200, 100));
  EXPECT_EQ(n->getRotation(), 30);
  EXPECT_EQ(n->getScale(), 1.5f);
  EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(VHNodeOps, CopiesAnchorsAndRandomPlaces) {
  Node* from = Node::create();
  from->setRotation(30);
  from->setScale(2);
  from->setPosition(10, 10);
  scene->addChild(from);
  Node* to = Node::create();
  VHNode::copy_attribute(from, to);
  EXPECT_EQ(to->getRotation(), 30);
  EXPECT_EQ(to->getScaleX(), 2);
  EXPECT_EQ(to->getScaleY(), 2);
  EXPECT_EQ(to->getPosition(), Vec2(10, 10));

  Node* n = Node::create();
  n->setContentSize(Size(100, 40));
  n->setScale(2);
  n->setPosition(100, 100);
  // The corner stays in place while the anchor moves to the middle, so the position shifts by half
  // the scaled size: (100, 40) for 200 x 80.
  VHNode::change_anchor(n, Vec2(0.5f, 0.5f), Vec2(0, 0));
  EXPECT_EQ(n->getPosition(), Vec2(200, 140));
  EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));

  Node* parent = Node::create();
  parent->setContentSize(Size(10, 10));
  Node* child = Node::create();
  parent->addChild(child);
  std::set<float> xs;
  // The values are whole numbers from 0 to 9. With even odds, 400 draws miss a given one with a
  // chance of 0.9^400, about 5e-19, so the count of ten below is stable.
  for (int i = 0; i < 400; ++i) {
    Vec2 p = VHNode::random_vec2_in_parent_rect(child);
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, 9);
    EXPECT_LE(p.y, 9);
    EXPECT_EQ(p.x, static_cast<int>(p.x));
    xs.insert(p.x);
  }
  EXPECT_EQ(xs.size(), 10u);
  // This node has no parent whose area could be used, which gives the zero vector.
  EXPECT_EQ(VHNode::random_vec2_in_parent_rect(parent), Vec2());
}

TEST_F(VHNodeOps, WorldBoxesAndContainment) {
  Node* holder = Node::create();
  holder->setPosition(100, 100);
  holder->setScale(2);
  scene->addChild(holder);
  Node* big = Node::create();
  big->setContentSize(Size(50, 50));
  holder->addChild(big);
  Node* small = Node::create();
  small->setContentSize(Size(10, 10));
  small->setPosition(40, 40);
  holder->addChild(small);

  EXPECT_EQ(VHNode::get_lim_world_pos(big, false), Vec2(100, 100));
  EXPECT_EQ(VHNode::get_lim_world_pos(big, true), Vec2(200, 200));
  // Fractions of the box are capped at 1: the y of 2 stops at the top edge, 200, while x is
  // halfway between 100 and 200.
  EXPECT_EQ(VHNode::get_lim_world_pos(big, 0.5f, 2), Vec2(150, 200));
  EXPECT_EQ(VHNode::get_lim_world_pos(nullptr, true), Vec2(-1, -1));
  // A new node outside any tree is answered like a null one.
  EXPECT_EQ(VHNode::get_lim_world_pos(Node::create(), true), Vec2(-1, -1));
  EXPECT_TRUE(VHNode::is_node_in_node(big, big));
  // In the world small covers 180 to 200 on both axes and big 100 to 200, so the shared edge at
  // 200 counts as inside.
  EXPECT_TRUE(VHNode::is_node_in_node(small, big));  // its edges touch big's
  EXPECT_FALSE(VHNode::is_node_in_node(big, small));
}

TEST_F(VHNodeOps, ChildPathsAndNamedLookups) {
  Node* a = Node::create();
  a->setName("a");
  a->setPosition(10, 0);
  scene->addChild(a);
  Node* b = Node::create();
  b->setName("b");
  b->setPosition(0, 5);
  a->addChild(b);
  // The names form a path from the given node downwards, and the list must end with nullptr. A
  // name that is not found ends the search with null.
  EXPECT_EQ(VHGet::child(scene, "a", "b", nullptr), b);
  EXPECT_EQ(VHGet::child(scene, "x", "b", nullptr), nullptr);
  EXPECT_EQ(VHGet::child(nullptr, "a", nullptr), nullptr);
  EXPECT_EQ(VHGet::node("a", scene), a);
  // Only direct children are searched, so b, a grandchild of the scene, is not found.
  EXPECT_EQ(VHGet::node("b", scene), nullptr);
  // The start value differs from both the zero vector and the expected point, so it shows that the
  // call writes its result.
  Vec2 out(-3, -3);
  EXPECT_TRUE(VHGet::child_WPos("b", a, out));
  EXPECT_EQ(out, Vec2(10, 5));
  EXPECT_FALSE(VHGet::child_WPos("c", a, out));
  EXPECT_EQ(VHGet::child_WPos("c", a), Vec2());
  // The answer is b's place in its parent a, not (0, 0), which would be its place in its own
  // space.
  EXPECT_EQ(VHGet::child_pos_to_node("b", a, b), Vec2(0, 5));
}

}  // namespace
}  // namespace fe::test
