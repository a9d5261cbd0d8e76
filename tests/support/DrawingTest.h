#pragma once

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/GLContext.h"

namespace fe::test {

// A fixture with a director on the offscreen window and a running scene; `drawFrame` draws
// one frame without presenting it, so that pixels can be read afterwards.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // One update with drawing.
  void drawFrame();
  Renderer* renderer() const { return Director::instance()->getRenderer(); }
  Color4B pixel(int x, int y) const { return GLContext::readPixel(x, y); }

  Scene* scene = nullptr;
};

}  // namespace fe::test
