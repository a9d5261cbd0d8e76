#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/input/Event.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"

namespace fe::test {

// A running scene at the design size on a headless view, with a clock of its own: updates run
// when the test says, and touches go through the view's queue as real ones do.
class TouchStage : public ::testing::Test {
 protected:
  void SetUp() override {
    Director* d = Director::instance();
    d->setOpenGLView(HeadlessView::create(Size(1363, 768)));
    d->getOpenGLView()->setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
    scene = Scene::create();
    d->runWithScene(scene);
    tick(17);
  }
  void TearDown() override { Director::shutdown(); }

  // One update after `ms` milliseconds of the clock.
  void tick(int64_t ms) {
    clock.advance(ms);
    Director::instance()->tick(false);
  }
  // A touch for the next update.
  void touch(EventTouch::Code code, Vec2 p, int id = 0) {
    Director::instance()->getOpenGLView()->queueTouch(code, id, p);
  }

  ManualClock clock{1'700'000'000'000};
  Scene* scene = nullptr;
};

}  // namespace fe::test
