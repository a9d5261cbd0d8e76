/*
 * Tests the scene node that plays a skeleton: its pose, bounding box, listener and the batch it
 * builds. Each test runs with its own headless view, running scene and freshly read data, and
 * shuts the Director down afterwards. Some tests call the node directly with no parent, while the
 * listener test lets Director ticks drive it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonFixtures.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/view/GLView.h"

namespace fe {
namespace {

constexpr float kEps = 1e-3f;

// A 20 x 10 plate on a head bone 30 up, which the only animation turns a quarter.
constexpr std::string_view kNodeJson = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 30}],
  "slots": [{"name": "plate", "bone": "head", "attachment": "plate"}],
  "skins": [{"name": "default", "attachments": {"plate": {"plate": {"width": 20, "height": 10}}}}],
  "animations": {"nod": {"bones": {"head": {"rotate": [{"angle": 90}, {"time": 1, "angle": 90}]}}}}
})";

class SkeletonNodeTest : public testing::Test {
 protected:
  void SetUp() override {
    Director* d = Director::instance();
    d->setOpenGLView(HeadlessView::create(Size(1363, 768)));
    scene = Scene::create();
    d->runWithScene(scene);
    d->tick(false);
    data = test::readSkeleton(kNodeJson);
    // A fatal failure in SetUp makes googletest skip the test body, so tests can use the data
    // unchecked.
    ASSERT_TRUE(data);
  }
  void TearDown() override { Director::shutdown(); }

  Scene* scene = nullptr;
  std::shared_ptr<SkeletonData> data;
};

TEST_F(SkeletonNodeTest, ShowsTheSetupPoseUntilPlayedAndUpdateZeroPosesWithoutAParent) {
  RefPtr<SkeletonNode> node = SkeletonNode::createWithData(data);
  EXPECT_EQ(node->getContentSize(), Size());
  // Never played: the setup pose, plate lying flat round (0, 30).
  Rect setup = node->getBoundingBox();
  // The 20 x 10 plate is centred on (0, 30), so it spans -10 to 10 across and 25 to 35 up.
  EXPECT_NEAR(setup.getMinX(), -10, kEps);
  EXPECT_NEAR(setup.getMinY(), 25, kEps);
  EXPECT_NEAR(setup.size.width, 20, kEps);
  node->setAnimation(0, "nod", false);
  // No time passes, but the key at time 0 is applied: the plate now stands 10 wide and 20 tall,
  // from -5 to 5 and from 20 to 40.
  node->update(0);
  Rect box = node->getBoundingBox();
  EXPECT_NEAR(box.getMinX(), -5, kEps);
  EXPECT_NEAR(box.getMaxY(), 40, kEps);
}

TEST_F(SkeletonNodeTest, BoundingBoxIsInTheParentsSpace) {
  SkeletonNode* node = SkeletonNode::createWithData(data);
  node->setPosition(100, 50);
  node->setScale(-2, 1);
  Rect box = node->getBoundingBox();
  // The negative scale mirrors the box: -10 becomes 100 + 20 = 120 and 10 becomes 100 - 20 = 80,
  // so the edges must be sorted again.
  EXPECT_NEAR(box.getMinX(), 80, kEps);
  EXPECT_NEAR(box.getMaxX(), 120, kEps);
  EXPECT_NEAR(box.getMinY(), 75, kEps);
}

TEST_F(SkeletonNodeTest, PlaysInTheRunningSceneAndMayBeRemovedByItsListener) {
  SkeletonNode* node = SkeletonNode::createWithData(data);
  // A weak reference does not keep the node alive, so it can show when the node is gone.
  WeakRef<SkeletonNode> watch(node);
  scene->addChild(node);
  int completions = 0;
  node->setListener([&](TrackEntry&, TrackEvent type, const SkeletonEvent*, int) {
    if (type != TrackEvent::Complete) return;
    ++completions;
    // This drops the scene's hold while the node is still calling its listener, so the node has to
    // survive until that call returns.
    watch->removeFromParent();
  });
  node->setAnimation(0, "nod", false);
  // Ticking goes on after the removal, which would expose a second completion or a late use of the
  // node.
  for (int i = 0; i < 90; ++i) Director::instance()->tick(false);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(watch);
}

TEST_F(SkeletonNodeTest, BatchCarriesTheNodesOpacity) {
  SkeletonNode* node = SkeletonNode::createWithData(data);
  node->setOpacity(51);
  const SkeletonBatch& batch = node->buildBatch();
  ASSERT_EQ(batch.vertices().size(), 4u);
  // Opacity 51 is a fifth of 255. Colours are premultiplied, so white becomes 51 in red, green and
  // blue as well as alpha.
  EXPECT_EQ(batch.vertices()[0].color, Color4B(51, 51, 51, 51));
}

}  // namespace
}  // namespace fe
