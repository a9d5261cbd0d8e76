#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Types.h"
#include "engine/input/Event.h"
#include "engine/scene/Scene.h"
#include "support/DrawingTest.h"

// A running scene on the offscreen window, a folder of small pictures on the search path and
// fingers through the view's touch queue, on game time.
//
// Pictures (size, straight colour): base/none.png 2 x 2 grey placeholder; btn.png 20 x 10 red,
// btn_s.png 30 x 12 green (pressed), btn_d.png 16 x 16 blue (disabled), wide.png 40 x 20 yellow.
class PictureStage : public fe::test::DrawingTest {
 protected:
  static constexpr fe::Color4B kRed{255, 0, 0, 255};
  static constexpr fe::Color4B kGreen{0, 255, 0, 255};
  static constexpr fe::Color4B kBlue{0, 0, 255, 255};
  static constexpr fe::Color4B kYellow{255, 255, 0, 255};
  static constexpr fe::Color4B kGrey{128, 128, 128, 255};

  void SetUp() override;
  void TearDown() override;

  // Writes a picture of one colour below the folder.
  void writePicture(const std::string& name, int width, int height, fe::Color4B color);
  // The full path of a picture, as the texture cache keys it.
  std::string path(const std::string& name) const { return folder / name; }

  // Updates of 17 ms, without drawing.
  void step(int frames = 1);
  // Updates until the texture cache's asynchronous loads have called back (at most 5 s).
  void settle();

  void press(int id, fe::Vec2 p) { queue(fe::EventTouch::Code::Began, id, p); }
  void move(int id, fe::Vec2 p) { queue(fe::EventTouch::Code::Moved, id, p); }
  void release(int id, fe::Vec2 p) { queue(fe::EventTouch::Code::Ended, id, p); }
  // Press, an update, release and the updates a release needs to come through.
  void tap(fe::Vec2 p);
  void queue(fe::EventTouch::Code code, int id, fe::Vec2 p);

  fe::ManualClock clock{1'700'000'000'000};
  fe::test::TempFolder folder;
  std::vector<std::string> oldSearchPaths;
};
