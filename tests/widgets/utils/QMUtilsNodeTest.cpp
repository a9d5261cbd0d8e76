/*
 * Checks geometry and tree helpers on small node trees whose positions, sizes and scales are
 * chosen so the results can be worked out by hand. The world boxes, anchors, searches and summed
 * transforms need just the nodes themselves. The last test also needs a view, which it gives to
 * the shared Director and takes down again at its end.
 */
#include "widgets/utils/QMUtilsNode.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/view/GLView.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The anchor defaults to the bottom-left corner, so a position is also the corner of the box.
// Callers hold the root in a RefPtr and hang the other nodes under it.
fe::Node* makeNode(fe::Vec2 position, fe::Size size, fe::Vec2 anchor = {}) {
  fe::Node* node = fe::Node::create();
  node->setPosition(position);
  node->setContentSize(size);
  node->setAnchorPoint(anchor);
  return node;
}

void expectRect(const fe::Rect& got, const fe::Rect& expected) {
  EXPECT_NEAR(got.origin.x, expected.origin.x, 1e-3);
  EXPECT_NEAR(got.origin.y, expected.origin.y, 1e-3);
  EXPECT_NEAR(got.size.width, expected.size.width, 1e-3);
  EXPECT_NEAR(got.size.height, expected.size.height, 1e-3);
}

TEST(QMUtilsNode, AnglesAndRectangles) {
  struct Case {
    fe::Vec2 a, b;
    float radians;
  };
  // The angle is that of `a` seen from `b`, counted anticlockwise from the x axis and kept from 0
  // up to a full turn: (0,-1) gives 3π/2 rather than -π/2. Two equal points give π.
  for (const Case& c : {Case{{1, 1}, {0, 0}, kPi / 4}, Case{{-1, 0}, {0, 0}, kPi},
                        Case{{0, -1}, {0, 0}, 3 * kPi / 2}, Case{{0, 1}, {0, 0}, kPi / 2},
                        Case{{3, 3}, {3, 3}, kPi}, Case{{1, -1}, {0, 0}, 7 * kPi / 4},
                        Case{{-1, -1}, {0, 0}, 5 * kPi / 4}, Case{{5, 2}, {6, 1}, 3 * kPi / 4}}) {
    EXPECT_NEAR(QMUtils::twoPointRadianNormal(&c.a, &c.b), c.radians, 1e-5)
        << c.a.x << "," << c.a.y;
    EXPECT_NEAR(QMUtils::twoPointDegreeNormal(c.a, c.b), c.radians * 57.29578f, 1e-3);
  }
  fe::Vec2 up(0, 2), origin;
  EXPECT_FLOAT_EQ(QMUtils::twoPointRadian(&up, &origin), kPi / 2);
  // The smaller angle between two directions, whatever their order: 350 - 10 = 340, and 360 - 340
  // = 20.
  EXPECT_FLOAT_EQ(QMUtils::subDegree(350, 10), 20);
  EXPECT_FLOAT_EQ(QMUtils::subDegree(10, 350), 20);
  EXPECT_FLOAT_EQ(QMUtils::subDegree(90, 270), 180);
  EXPECT_FLOAT_EQ(QMUtils::subDegree(200, 10), 170);

  fe::Rect r(0, 0, 100, 50);
  // The centre stays put: the rectangle grows by 100 x 50, so its origin moves back by half of
  // that.
  QMUtils::zoomRect(r, 2);
  EXPECT_EQ(r, fe::Rect(-50, -25, 200, 100));
}

TEST(QMUtilsNode, WorldBoxesFollowTheParentsTransform) {
  fe::RefPtr<fe::Node> root = makeNode({100, 50}, {0, 0});
  root->setScale(2);
  fe::Node* a = makeNode({10, 10}, {20, 10});
  fe::Node* b = makeNode({-5, 0}, {5, 5});
  root->addChild(a);
  root->addChild(b);
  // The parent's scale and position apply: 100 + 2 * 10 = 120, 50 + 2 * 10 = 70, and the size
  // doubles.
  expectRect(QMUtils::calculateAABBInWorld(a), fe::Rect(120, 70, 40, 20));
  // The box is that of the node's own content size; its children do not widen it.
  expectRect(QMUtils::calculateAABBInWorld(root), fe::Rect(100, 50, 0, 0));
  // `b` covers 90..100 by 50..60 and `a` 120..160 by 70..90, so the union is 70 x 40 from (90,
  // 50). The nullptr ends the list, which is why `b` does not count in the next call.
  expectRect(QMUtils::combineAABBInWorld(a, b, nullptr), fe::Rect(90, 50, 70, 40));
  expectRect(QMUtils::combineAABBInWorld(a, nullptr, b), fe::Rect(120, 70, 40, 20));
  EXPECT_EQ(QMUtils::combineAABBInWorld(static_cast<fe::Node*>(nullptr), a), fe::Rect());
  fe::Rect grown(0, 0, 10, 10);
  QMUtils::combineAABBInWorld(grown, a);
  expectRect(grown, fe::Rect(0, 0, 160, 90));

  a->setRotation(90);  // clockwise about its anchor at the bottom-left corner
  // The long side now points down from (120, 70), so the box reaches from y 30 to 70.
  expectRect(QMUtils::calculateAABBInWorld(a), fe::Rect(120, 30, 20, 40));
}

TEST(QMUtilsNode, AnchorChangesKeepTheNodeInPlace) {
  fe::RefPtr<fe::Node> parent = makeNode({0, 0}, {0, 0});
  fe::Node* node = makeNode({300, 200}, {100, 40}, {0.5f, 0.5f});
  parent->addChild(node);
  node->setScale(2);
  fe::Vec2 corner = node->convertToWorldSpace({0, 0});
  QMUtils::setNodeAnchorPoint(node, {0, 0});
  // The scaled node is 200 x 80, so its corner lies 100 left of and 40 below the old centre at
  // (300, 200).
  EXPECT_EQ(node->getPosition(), fe::Vec2(200, 160));
  EXPECT_EQ(node->convertToWorldSpace({0, 0}), corner);

  node->setRotation(30);
  // The parent has no transform, so the world position of the new anchor is also the position the
  // node must get.
  fe::Vec2 middle = node->convertToWorldSpace({50, 20});
  QMUtils::setNodeAnchorPoint2(node, {0.5f, 0.5f});
  EXPECT_EQ(node->getAnchorPoint(), fe::Vec2(0.5f, 0.5f));
  EXPECT_NEAR(node->getPosition().x, middle.x, 1e-3);
  EXPECT_NEAR(node->getPosition().y, middle.y, 1e-3);
  EXPECT_NEAR(node->convertToWorldSpace({50, 20}).x, middle.x, 1e-3);
}

TEST(QMUtilsNode, SearchesPreferDirectChildrenThenGoDepthFirst) {
  fe::RefPtr<fe::Node> root = fe::Node::create();
  fe::Node* first = fe::Node::create();
  fe::Node* deep = fe::Node::create();
  fe::Node* second = fe::Node::create();
  fe::Node* deeper = fe::Node::create();
  root->addChild(first);
  first->addChild(deep);
  root->addChild(second);
  second->addChild(deeper);
  deep->setName("btn_deep");
  deep->setTag(7);
  second->setName("btn_second");
  deeper->setTag(9);
  // `deep` comes first in depth order, but a direct child that matches wins over it.
  EXPECT_EQ(QMUtils::findChildByNameStartWith(root, "btn_"), second);
  EXPECT_EQ(QMUtils::findChildByNameStartWith(root, "btn_d"), deep);
  EXPECT_EQ(QMUtils::findChildByNameStartWith(root, "cat"), nullptr);
  EXPECT_EQ(QMUtils::findChildByTag(root, 9), deeper);
  EXPECT_EQ(QMUtils::findChildByTag(root, 7), deep);
  EXPECT_EQ(QMUtils::findChildByTag(root, 3), nullptr);
  EXPECT_EQ(QMUtils::findChildByTag(nullptr, 3), nullptr);

  EXPECT_TRUE(QMUtils::isVisibleInParent(deeper));
  EXPECT_TRUE(QMUtils::isVisibleInParent(nullptr));
  second->setVisible(false);
  // `deeper` is itself visible; its hidden parent decides. `deep` hangs under another branch and
  // is not affected.
  EXPECT_FALSE(QMUtils::isVisibleInParent(deeper));
  EXPECT_TRUE(QMUtils::isVisibleInParent(deep));
}

TEST(QMUtilsNode, ScaleAndRotationAddUpTheParentChain) {
  fe::RefPtr<fe::Node> root = fe::Node::create();
  fe::Node* child = fe::Node::create();
  root->addChild(child);
  root->setScale(2, 3);
  child->setScale(0.5f, 2);
  root->setRotationSkewX(10);
  root->setRotationSkewY(20);
  child->setRotation(5);
  // Scales multiply along the chain (2 * 0.5 and 3 * 2) while rotations add (10 + 5 and 20 + 5).
  // The single-value rotation follows the x part.
  EXPECT_EQ(QMUtils::getNodeToWorldScale(child), fe::Vec2(1, 6));
  EXPECT_FLOAT_EQ(QMUtils::getNodeToWorldRotation(child), 15);
  EXPECT_EQ(QMUtils::getNodeToWorldRotationXY(child), fe::Vec2(15, 25));
}

TEST(QMUtilsNode, DesignToDevicePixels) {
  fe::Director* director = fe::Director::instance();
  // A frame twice the design size plus 40 pixels: scale 2 with bars of 20 at the sides.
  director->setOpenGLView(fe::HeadlessView::create(fe::Size(1363 * 2 + 40, 768 * 2)));
  // ShowAll takes the smaller ratio: 2766 / 1363 is about 2.03 and 1536 / 768 is 2, so 2766 - 2 *
  // 1363 = 40 pixels remain for the bars.
  director->getOpenGLView()->setDesignResolutionSize(1363, 768, fe::ResolutionPolicy::ShowAll);
  // 100 * 2 plus one bar is 220, without a bar 200, and with both bars 240.
  EXPECT_EQ(QMUtils::design2RuntimeX(100, QMUtils::QMAlignmentOrigin), 220);
  EXPECT_EQ(QMUtils::design2RuntimeX(100, QMUtils::QMAlignmentNone), 200);
  EXPECT_EQ(QMUtils::design2RuntimeX(100, QMUtils::QMAlignmentTwice), 240);
  EXPECT_EQ(QMUtils::design2RuntimeY(10), 20);
  EXPECT_EQ(QMUtils::design2RuntimeW(33), 66);
  EXPECT_EQ(QMUtils::design2RuntimeH(5), 10);
  EXPECT_FLOAT_EQ(QMUtils::runtime2DesignW(45), 22.5f);
  EXPECT_FLOAT_EQ(QMUtils::runtime2DesignH(3), 1.5f);
  // The Director is shared, so the view must not stay behind for later tests.
  fe::Director::shutdown();
}

}  // namespace
