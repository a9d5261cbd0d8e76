/*
 * Builds a view, scene and director run for each test, ticks once undrawn before the body, and
 * shuts the director down afterwards.
 */
#include "support/DrawingTest.h"

namespace fe::test {

void DrawingTest::SetUp() {
  GLView* view = GLContext::createView();
  ASSERT_NE(view, nullptr) << "no offscreen GL";
  Director* d = Director::instance();
  d->setOpenGLView(view);
  scene = Scene::create();
  d->runWithScene(scene);
  d->tick(false);
}

void DrawingTest::TearDown() {
  Director::shutdown();
}

void DrawingTest::drawFrame() {
  Director::instance()->tick(true);
}

}  // namespace fe::test
