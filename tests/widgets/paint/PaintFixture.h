#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "support/DrawingTest.h"
#include "widgets/paint/QMGraphics.h"
#include "widgets/paint/QMPen.h"

namespace paint_test {

// Drawing tests that paint with the game's brush ("pen/solid_brush.png", a white disc of 56
// points with an opaque core) into render textures and read the pixels back.
class PaintTest : public fe::test::DrawingTest {
 protected:
  static constexpr const char* kBrush = "pen/solid_brush.png";

  void SetUp() override {
    fe::test::DrawingTest::SetUp();
    if (const char* assets = std::getenv("FENNORY_ASSETS")) {
      fe::FileUtils::instance().addSearchPath(assets, true);
    }
    QMPen::setUseRenderQueueMode(true);
  }
  void TearDown() override {
    QMPen::setUseRenderQueueMode(true);
    fe::test::DrawingTest::TearDown();
  }

  // A small pen: stamps of about 5.6 points across.
  QMPen* dotPen() {
    QMPen* pen = QMPen::create(kBrush);
    EXPECT_NE(pen, nullptr);
    if (pen) pen->setPenSize(0.1f);
    return pen;
  }

  // Runs `paint` between begin and end of the render, then draws the queue.
  void into(fe::RenderTexture* render, const std::function<void()>& paint) {
    render->setQueueRenderMode(QMPen::isUseRenderQueueMode());
    render->begin();
    paint();
    render->end();
    render->setQueueRenderMode(true);
    renderer()->flush();
  }

  // The picture with y up, as points are given.
  static fe::RefPtr<fe::Image> picture(fe::RenderTexture* render) {
    return fe::RefPtr<fe::Image>(render->newImage(false));
  }
  static bool painted(const fe::Image* image, float x, float y) {
    return QMGraphics::getImagePointColor(image, static_cast<int>(x), static_cast<int>(y)).a > 128;
  }
};

}  // namespace paint_test
