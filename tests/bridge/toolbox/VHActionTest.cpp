/*
 * Attaches toolbox actions to nodes in a running scene and checks the scales, positions and calls
 * they produce. The fixture starts the scene, a helper or the test adds a node, and ticks moves
 * the engine on before the result is read. One second is 60 updates, and an action's first update
 * shows its starting state with no time passed. An action of d seconds therefore ends on update 60
 * * d + 1, which explains the update counts used here.
 */
#include "bridge/toolbox/VHAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bridge/toolbox/ToolboxStage.h"
#include "bridge/toolbox/VHDelay.h"
#include "engine/actions/Actions.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

class VHActions : public WideStage {
 protected:
  QMSprite* widget(float scale = 1) {
    QMSprite* w = QMSprite::create();
    w->setScale(scale);
    // The press is measured from the saved scale, so it is stored here, before a test changes the
    // scale again.
    w->saveCurrentScale();
    scene->addChild(w);
    return w;
  }
  // The node's position after each of n updates.
  std::vector<Vec2> positions(Node* n, int count) {
    std::vector<Vec2> out;
    for (int i = 0; i < count; ++i) {
      ticks(1);
      out.push_back(n->getPosition());
    }
    return out;
  }
  // A match means that some update landed on the point, not merely that the path went past it.
  static bool has(const std::vector<Vec2>& list, Vec2 p) {
    return std::find(list.begin(), list.end(), p) != list.end();
  }
};

TEST_F(VHActions, PressConstants) {
  EXPECT_EQ(VHAction::getTouchAbleScale(), 1.15f);
  EXPECT_EQ(VHAction::m_touchAbleScale, 1.15f);
  EXPECT_EQ(VHAction::getTouchAbleActionTime(), 0.1f);
  EXPECT_EQ(VHAction::getTouchEndActionTime(), 0.2f);
}

TEST_F(VHActions, PressGrowsFromTheSavedScaleAndShrinksBackExactly) {
  QMSprite* w = widget(0.8f);
  w->setScale(0.5f);  // wherever it is now, the press is measured from the saved scale
  VHAction::touchAble_scale(w, VHAction::getTouchAbleScale(), VHAction::getTouchAbleActionTime());
  // 0.1 s ends on update 7, so 8 leaves one spare. Growing from the current 0.5 would give 0.575
  // instead of 0.92.
  ticks(8);
  EXPECT_EQ(w->getScale(), 0.8f * 1.15f);
  VHAction::touchEnd_scale(w, 1.15f, VHAction::getTouchEndActionTime());
  ticks(14);
  EXPECT_EQ(w->getScaleX(), 0.8f);
  EXPECT_EQ(w->getScaleY(), 0.8f);
}

TEST_F(VHActions, NudgeGoesAlongTheRotatedAxisAndBack) {
  Node* n = Node::create();
  n->setPosition(100, 100);
  scene->addChild(n);
  VHAction::tip(n, 1, VHAction::kTipNudge, 0.5f);
  auto path = positions(n, 120);
  EXPECT_TRUE(has(path, Vec2(150, 100)));
  EXPECT_TRUE(has(path, Vec2(100, 100)));
  for (Vec2 p : path) EXPECT_EQ(p.y, 100);

  // At 90 degrees (clockwise) the axis points down.
  n->setRotation(90);
  n->setPosition(100, 100);
  VHAction::tip(n, 1, VHAction::kTipNudge, 0);
  // Update 31 is 0.5 s into the nudge, its far end: 50 units down from y = 100.
  path = positions(n, 31);
  EXPECT_NEAR(path.back().x, 100, 1e-3);
  EXPECT_EQ(path.back().y, 50);

  // The nudge has only reached its far end here, so a count of zero shows that tip stops the one
  // before it.
  VHAction::tip(n, 1, VHAction::kTipNone, 0);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(VHActions, BreathingSwingsTheSameWhicheverOrderTheFactors) {
  auto scales = [&](float a, float b) {
    QMSprite* w = widget(2);
    VHAction::breathe(w, a, b, 1);
    std::vector<float> out;
    for (int i = 0; i < 150; ++i) {
      ticks(1);
      out.push_back(w->getScale());
    }
    // Each run gets its own widget, so no swing carries over into the next measurement.
    w->removeFromParent();
    return out;
  };
  std::vector<float> forward = scales(1.0f, 1.1f);
  EXPECT_EQ(forward, scales(1.1f, 1.0f));
  EXPECT_EQ(*std::max_element(forward.begin(), forward.end()), 2 * 1.1f);
  EXPECT_EQ(*std::min_element(forward.begin(), forward.end()), 2.0f);
  // Equal factors hold the scale without a first swing of undefined length.
  EXPECT_EQ(scales(1.0f, 1.0f).back(), 2.0f);
}

TEST_F(VHActions, CircleStartsAtTheTopAndTurnsClockwise) {
  Node* n = Node::create();
  scene->addChild(n);
  n->runAction(VHCircleBy::create(1, Vec2(100, 100), 10));
  auto path = positions(n, 16);
  EXPECT_EQ(path[0], Vec2(100, 110));
  EXPECT_NEAR(path[15].x, 110, 1e-3);  // a quarter turn: 15 of the 60 updates
  EXPECT_NEAR(path[15].y, 100, 1e-3);

  Node* m = Node::create();
  scene->addChild(m);
  m->runAction(VHCircleBy::create(1, Vec2(0, 0), 10, false));
  path = positions(m, 16);
  EXPECT_NEAR(path[15].x, -10, 1e-3);
}

TEST_F(VHActions, DelayedCallsComeAfterTheirDelay) {
  Node* carrier = Node::create();
  scene->addChild(carrier);
  int calls = 0;
  Node* seen = nullptr;
  VHDelay::callback(carrier, 0.5f, [&] { ++calls; });
  VHDelay::callback_n(carrier, 0.5f, [&](Node* n) { seen = n; });
  // After 30 updates only 29/60 s have passed, just short of the delay; two more go beyond it.
  ticks(30);
  EXPECT_EQ(calls, 0);
  ticks(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, carrier);
}

}  // namespace
}  // namespace fe::test
