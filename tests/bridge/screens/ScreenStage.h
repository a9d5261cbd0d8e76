#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Types.h"
#include "engine/input/Event.h"
#include "support/DrawingTest.h"

// A running scene on the offscreen window (1363 x 768 points) on game time, a folder for small
// fixtures searched first, then the built assets when there are any; fingers and keys through
// the view's input queue.
class ScreenStage : public fe::test::DrawingTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a picture of one colour below the folder.
  void writePicture(const std::string& name, int width, int height, fe::Color4B color);
  std::string writeFile(const std::string& name, const std::string& text);
  // Whether the built assets are on the search path.
  bool haveAssets() const { return haveAssets_; }

  // Updates of 17 ms, without drawing.
  void step(int frames = 1);
  // Steps through `seconds` of game time.
  void wait(float seconds) { step(static_cast<int>(seconds * 60) + 1); }

  void press(int id, fe::Vec2 p) { queue(fe::EventTouch::Code::Began, id, p); }
  void move(int id, fe::Vec2 p) { queue(fe::EventTouch::Code::Moved, id, p); }
  void release(int id, fe::Vec2 p) { queue(fe::EventTouch::Code::Ended, id, p); }
  // Press, an update, release and the updates a release needs to come through.
  void tap(fe::Vec2 p);
  void queue(fe::EventTouch::Code code, int id, fe::Vec2 p);
  // Press and release of a key, delivered on the next update.
  void key(fe::KeyCode code);

  fe::ManualClock clock{1'700'000'000'000};
  fe::test::TempFolder folder;

 private:
  std::vector<std::string> oldSearchPaths_;
  bool haveAssets_ = false;
};

// Pieces of a scene file of the 2.x dialect, for fixtures.
namespace scenefile {

struct Node {
  std::string name;
  std::string kind;  // "Sprite", "Layer" or "Text"
  std::string file;
  float x = 0, y = 0, width = 0, height = 0;
  bool visible = true;
  std::vector<Node> children;
  int actionTag = 0;
};

Node sprite(const std::string& name, const std::string& file, float x, float y, float width,
            float height, std::vector<Node> children = {});
Node layer(const std::string& name, float x, float y, float width, float height,
           std::vector<Node> children = {});
Node text(const std::string& name, float x, float y);

// The whole file: a layer of the size holding `children`.
std::string write(float width, float height, const std::vector<Node>& children);

}  // namespace scenefile
