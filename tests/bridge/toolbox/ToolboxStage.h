#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"

namespace fe::test {

// A screen shape: 16:9 shows the whole design area; 4:3 with the no-border policy cuts the sides,
// so the visible origin is (169.5, 0).
struct Screen {
  const char* name;
  Size frame;
  Vec2 origin;
};

inline constexpr Screen kWide{"wide", Size(1363, 768), Vec2(0, 0)};
inline constexpr Screen kSquare{"square", Size(1024, 768), Vec2(169.5f, 0)};

// A running scene on a headless view of the given shape, stepped one update at a time.
class ToolboxStage {
 public:
  void start(const Screen& screen) {
    Director* d = Director::instance();
    d->setOpenGLView(HeadlessView::create(screen.frame));
    d->getOpenGLView()->setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
    scene = Scene::create();
    d->runWithScene(scene);
    d->tick(false);
  }
  void stop() { Director::shutdown(); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) Director::instance()->tick(false);
  }
  Scene* scene = nullptr;
};

// The same as a plain fixture on the wide screen.
class WideStage : public ::testing::Test, public ToolboxStage {
 protected:
  void SetUp() override { start(kWide); }
  void TearDown() override { stop(); }
};

}  // namespace fe::test
