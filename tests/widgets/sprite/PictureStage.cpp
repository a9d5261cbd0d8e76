/*
 * Runs a scene on game time over pictures it writes itself, so that tests can compare known sizes
 * and colours. SetUp writes them into a temporary folder and puts that folder on the search path,
 * and TearDown puts the old paths back. Touches go into the view's queue, so a press or release
 * needs a step before its effect can be checked.
 */
#include "widgets/sprite/PictureStage.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/view/GLView.h"
#include "support/Pictures.h"

void PictureStage::SetUp() {
  DrawingTest::SetUp();
  ::mkdir((folder / "base").c_str(), 0755);
  writePicture("base/none.png", 2, 2, kGrey);
  writePicture("btn.png", 20, 10, kRed);
  writePicture("btn_s.png", 30, 12, kGreen);
  writePicture("btn_d.png", 16, 16, kBlue);
  writePicture("wide.png", 40, 20, kYellow);
  oldSearchPaths = fe::FileUtils::instance().getSearchPaths();
  // The built assets after the fixtures, for the fonts.
  std::vector<std::string> paths = {folder.path()};
  if (const char* assets = std::getenv("FENNORY_ASSETS"); assets && *assets)
    paths.push_back(assets);
  fe::FileUtils::instance().setSearchPaths(paths);
}

void PictureStage::TearDown() {
  DrawingTest::TearDown();
  fe::FileUtils::instance().setSearchPaths(oldSearchPaths);
}

void PictureStage::writePicture(const std::string& name, int width, int height, fe::Color4B color) {
  auto pixels = fe::test::picturePixels(width, height, {color});
  fe::RefPtr<fe::Image> image = new fe::Image();
  // The new object comes with a reference of its own; giving it back leaves the RefPtr as the
  // owner.
  image->release();
  image->initWithRawData(pixels.data(), width, height, true);
  ASSERT_TRUE(image->saveToFile(folder / name, false)) << name;
}

void PictureStage::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.advance(17);
    fe::Director::instance()->tick(false);
  }
}

void PictureStage::settle() {
  // Real time, because the manual clock stands still between steps and could not end the wait.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (fe::TextureCache::instance().pendingLoads() > 0 &&
         std::chrono::steady_clock::now() < until) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  step();
}

void PictureStage::tap(fe::Vec2 p) {
  press(0, p);
  // The press gets an update of its own before the release is queued.
  step();
  release(0, p);
  step(4);
}

void PictureStage::queue(fe::EventTouch::Code code, int id, fe::Vec2 p) {
  fe::Director::instance()->getOpenGLView()->queueTouch(code, id, p);
}
