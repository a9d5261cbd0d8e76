/*
 * Checks SceneUtils against a running scene, game time driven by hand and a host that records what
 * is reported to it.
 */
#include <gtest/gtest.h>

#include "bridge/BridgeFixture.h"
#include "bridge/scene/SceneUtils.h"
#include "engine/scene/Node.h"

namespace fe::test {
namespace {

using SceneUtilsTest = BridgeFixture;

TEST_F(SceneUtilsTest, LayerChangeKeepsTheWorldPositionAndTheTimers) {
  Scene* scene = Director::instance()->getRunningScene();
  Node* from = Node::create();
  Node* to = Node::create();
  to->setPosition(40, 0);
  scene->addChild(from);
  scene->addChild(to);
  Node* node = Node::create();
  node->setPosition(100, 100);
  from->addChild(node);
  int fired = 0;
  node->schedule([&](float) { ++fired; }, "walk");
  SceneUtils::layerChange(node, to, 3);
  EXPECT_EQ(node->getParent(), to);
  // Reparenting keeps the world point: (100, 100) less the new parent's (40, 0) gives (60, 100),
  // as the old parent sits at the origin.
  EXPECT_EQ(node->getPosition(), Vec2(60, 100));
  EXPECT_EQ(node->getLocalZOrder(), 3);
  ticks(3);
  EXPECT_EQ(fired, 3);
}

TEST_F(SceneUtilsTest, AnglesFold) {
  struct {
    float in, degree, degree180;
  } cases[] = {
      {725.5f, 5.5f, 5.5f}, {-30, 330, -30}, {-360, 0, 0}, {190, 190, -170}, {-180, 180, -180},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(SceneUtils::getRealDegree(c.in), c.degree) << c.in;
    EXPECT_FLOAT_EQ(SceneUtils::getRealDegree180(c.in), c.degree180) << c.in;
  }
}

TEST_F(SceneUtilsTest, PlayCountsAreReportedInBucketsEveryTwoDays) {
  for (int i = 0; i < 5; ++i) SceneUtils::umengCount();
  EXPECT_EQ(Settings::instance().getInt("lastSendUmengGameCount"), 5);
  EXPECT_EQ(host.count(43), 0u);
  clock.advance(2LL * 24 * 60 * 60 * 1000);
  // This sixth call finds the two days over: it reports the five plays before it, which fall in
  // the 3 to 6 bucket, and then starts the new count with itself, hence 1.
  SceneUtils::umengCount();
  EXPECT_EQ(host.textsOf(43), std::vector<std::string>{"gametime_3to6"});
  EXPECT_EQ(Settings::instance().getInt("lastSendUmengGameCount"), 1);
}

}  // namespace
}  // namespace fe::test
