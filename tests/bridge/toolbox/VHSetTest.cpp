/*
 * Checks the helpers that fit, move and create nodes to match another node or the screen. Each
 * test builds a small tree, calls one or more helpers and compares scales, bounding boxes, parents
 * and z-orders. Positions are converted to world space where a parent is offset, because the
 * helpers have to land correctly whatever the parent's position.
 */
#include "bridge/toolbox/VHSet.h"

#include <gtest/gtest.h>

#include "bridge/toolbox/ToolboxStage.h"
#include "bridge/toolbox/VHCreate.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

using VHSetAndCreate = WideStage;

// Each side of the label is divided by the same side of the box, and the larger ratio decides. A
// 300 x 80 label in a 100 x 40 box gives 3 and 2, hence a scale of 1/3. The result replaces the
// old scale and is worked out from the unscaled size, so the earlier 0.7 plays no part once the
// label is too big.
TEST_F(VHSetAndCreate, LabelsShrinkByTheLargerRatio) {
  struct Case {
    Size label;
    float scale;
  };
  // The box is 100 x 40; labels start at scale 0.7 so that "left alone" shows.
  const Case cases[] = {
      {{200, 20}, 0.5f},                       // too wide
      {{50, 80}, 0.5f},                        // too high
      {{200, 80}, 0.5f},                       // too big both ways by the same ratio
      {{300, 80}, 1 / 3.f}, {{80, 20}, 0.7f},  // fits
      {{100, 40}, 0.7f},                       // exactly fits
  };
  QMSprite* box = QMSprite::create();
  box->setContentSize(Size(100, 40));
  for (const Case& c : cases) {
    Label* label = Label::create();
    label->setContentSize(c.label);
    label->setScale(0.7f);
    VHSet::labelSize(label, box);
    EXPECT_FLOAT_EQ(label->getScale(), c.scale) << c.label.width << "x" << c.label.height;
  }
  // A box without width has no usable ratio, and the label keeps its scale instead of shrinking to
  // nothing.
  box->setContentSize(Size(0, 40));
  Label* label = Label::create();
  label->setContentSize(Size(200, 20));
  VHSet::labelSize(label, box);
  EXPECT_EQ(label->getScale(), 1);
}

TEST_F(VHSetAndCreate, ParentMovesSoThatTheChildLands) {
  Node* parent = Node::create();
  parent->setPosition(10, 10);
  scene->addChild(parent);
  Node* child = Node::create();
  child->setPosition(5, 5);
  parent->addChild(child);
  Vec2 target(100, 200);
  // The child keeps its local (5, 5), so the parent has to go to (95, 195) for the child to land
  // on (100, 200).
  VHSet::setParentPos(child, target, parent);
  EXPECT_EQ(parent->convertToWorldSpace(child->getPosition()), target);
}

TEST_F(VHSetAndCreate, MatchingLayersAndCarriers) {
  Node* node = Node::create();
  node->setContentSize(Size(60, 30));
  node->setAnchorPoint(Vec2(0.5f, 0.5f));
  node->setPosition(200, 100);
  scene->addChild(node, 3);

  LayerColor* sibling = VHCreate::layerColor_by_node(node, Color4B::BLACK, false);
  EXPECT_EQ(sibling->getParent(), scene);
  // One above the node's own order of 3, so the sibling is drawn over it.
  EXPECT_EQ(sibling->getLocalZOrder(), 4);
  EXPECT_EQ(sibling->getBoundingBox(), node->getBoundingBox());
  LayerColor* inside = VHCreate::layerColor_by_node(node, Color4B::BLACK, true);
  EXPECT_EQ(inside->getParent(), node);
  // As a child the layer starts at the node's own corner, so the box is (0, 0) although the node's
  // anchor is its middle.
  EXPECT_EQ(inside->getBoundingBox(), Rect(0, 0, 60, 30));
  LayerColor* byRect = VHCreate::layerColor_by_rect(scene, Rect(5, 6, 7, 8), 9, Color4B::WHITE);
  EXPECT_EQ(byRect->getBoundingBox(), Rect(5, 6, 7, 8));
  EXPECT_EQ(byRect->getLocalZOrder(), 9);

  Node* carrier = VHCreate::nullNode(node);
  EXPECT_EQ(carrier->getParent(), node);
  EXPECT_FALSE(carrier->isVisible());
}

TEST_F(VHSetAndCreate, CoverFillsTheVisibleScreen) {
  // SetUp has already started the wide screen, so it is shut down before the square one starts.
  // TearDown then ends the second run. The member scene now points to the new scene.
  stop();
  start(kSquare);
  Node* parent = Node::create();
  parent->setPosition(100, 0);
  scene->addChild(parent);
  Node* node = Node::create();
  parent->addChild(node);
  VHCreate::corver(node, 20, true, Color3B::BLACK, 128, true);
  ASSERT_EQ(parent->getChildrenCount(), 2u);
  // The blocker becomes a sibling of the node, and the index is valid only because the count was
  // asserted first.
  Node* blocker = parent->getChildren()[1];
  EXPECT_EQ(blocker->getLocalZOrder(), 20);
  // The parent stands at x = 100, so the blocker's local x has to be 69.5 to reach the visible
  // edge at 169.5.
  EXPECT_EQ(parent->convertToWorldSpace(blocker->getBoundingBox().origin), Vec2(169.5f, 0));
  EXPECT_EQ(blocker->getContentSize(), Size(1024, 768));
  // The cast is not checked at run time; it relies on corver creating the blocker as a QMSprite.
  auto* widget = static_cast<QMSprite*>(blocker);
  EXPECT_TRUE(widget->isTouchSwallowsTouches());
  EXPECT_FALSE(widget->getHorizontalMove());
  ASSERT_EQ(node->getChildrenCount(), 1u);
  Node* shade = node->getChildren()[0];
  EXPECT_EQ(shade->getOpacity(), 128);
  EXPECT_EQ(node->convertToWorldSpace(shade->getBoundingBox().origin), Vec2(169.5f, 0));
}

}  // namespace
}  // namespace fe::test
