#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"

namespace fe {

// A running scene on a headless view, stepped one update at a time.
class Stage : public ::testing::Test {
 protected:
  void SetUp() override {
    Director* d = Director::instance();
    d->setOpenGLView(HeadlessView::create(Size(1363, 768)));
    scene = Scene::create();
    d->runWithScene(scene);
    d->tick(false);
  }
  void TearDown() override { Director::shutdown(); }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) Director::instance()->tick(false);
  }
  // Updates until the node runs no action (at most `limit`); returns how many it took.
  int ticksUntilIdle(Node* node, int limit = 100000) {
    int n = 0;
    while (node->getNumberOfRunningActions() > 0 && n < limit) {
      ticks(1);
      ++n;
    }
    return n;
  }
  // A node added to the scene.
  Node* addNode() {
    Node* n = Node::create();
    scene->addChild(n);
    return n;
  }

  Scene* scene = nullptr;
};

}  // namespace fe
