/*
 * Sets up the stage the screen tests run on and writes their fixtures. SetUp puts a temporary
 * folder, and the built assets if present, on the process-wide search path, and TearDown puts the
 * old paths back. Input goes into the view's queue and has no effect until step() moves the clock
 * and ticks the director, which is why tap() and key() step by themselves. The scenefile part
 * builds a tree of plain Node values and turns it into JSON text by recursion.
 */
#include "bridge/screens/ScreenStage.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/scene/Director.h"
#include "engine/view/GLView.h"
#include "support/Pictures.h"

void ScreenStage::SetUp() {
  DrawingTest::SetUp();
  ::mkdir((folder / "base").c_str(), 0755);
  writePicture("base/none.png", 2, 2, {128, 128, 128, 255});
  oldSearchPaths_ = fe::FileUtils::instance().getSearchPaths();
  std::vector<std::string> paths = {folder.path()};
  const char* assets = std::getenv("FENNORY_ASSETS");
  // The null check comes first, since getenv gives null for an unset variable. An unset or wrong
  // path is no error here; haveAssets_ stays false and tests that need the assets decide for
  // themselves.
  haveAssets_ = assets && std::filesystem::is_directory(assets);
  if (haveAssets_) paths.push_back(std::string(assets) + "/");
  fe::FileUtils::instance().setSearchPaths(paths);
}

void ScreenStage::TearDown() {
  DrawingTest::TearDown();
  fe::FileUtils::instance().setSearchPaths(oldSearchPaths_);
}

void ScreenStage::writePicture(const std::string& name, int width, int height, fe::Color4B color) {
  auto pixels = fe::test::picturePixels(width, height, {color});
  fe::RefPtr<fe::Image> image = new fe::Image();
  // The reference from new is dropped at once, leaving the RefPtr as the only owner.
  image->release();
  image->initWithRawData(pixels.data(), width, height, true);
  // ASSERT_TRUE returns from this helper only; the calling test runs on with the failure recorded.
  ASSERT_TRUE(image->saveToFile(folder / name, false)) << name;
}

std::string ScreenStage::writeFile(const std::string& name, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(folder / name).parent_path());
  return folder.write(name, text);
}

void ScreenStage::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the tick, so the update already sees the new time.
    clock.advance(17);
    fe::Director::instance()->tick(false);
  }
}

void ScreenStage::tap(fe::Vec2 p) {
  press(0, p);
  // The press gets an update of its own before the release is queued. With the four after it, a
  // tap takes 5 * 17 = 85 ms of game time.
  step();
  release(0, p);
  step(4);
}

void ScreenStage::queue(fe::EventTouch::Code code, int id, fe::Vec2 p) {
  fe::Director::instance()->getOpenGLView()->queueTouch(code, id, p);
}

void ScreenStage::key(fe::KeyCode code) {
  fe::GLView* view = fe::Director::instance()->getOpenGLView();
  view->handleKey(code, true);
  view->handleKey(code, false);
  step();
}

namespace scenefile {
namespace {

void writeNode(std::ostringstream& out, const Node& n) {
  // Names and paths are written as they stand, so fixtures must use ones that need no JSON
  // escaping.
  out << R"({"Name":")" << n.name << R"(","Tag":0,"ActionTag":)" << n.actionTag
      << R"(,"Position":{"X":)" << n.x << R"(,"Y":)" << n.y
      << R"(},"AnchorPoint":{"ScaleX":0.5,"ScaleY":0.5},"Scale":{"ScaleX":1,"ScaleY":1},)"
      << R"("RotationSkewX":0,"RotationSkewY":0,"Size":{"X":)" << n.width << R"(,"Y":)" << n.height
      << R"(},"VisibleForFrame":)" << (n.visible ? "true" : "false") << R"(,"Alpha":255,"ctype":")"
      << n.kind << R"(ObjectData")";
  if (!n.file.empty())
    out << R"(,"FileData":{"Type":"Normal","Path":")" << n.file << R"(","Plist":""})";
  if (n.kind == "Text") out << R"(,"LabelText":"","FontSize":20)";
  if (!n.children.empty()) {
    out << R"(,"Children":[)";
    for (size_t i = 0; i < n.children.size(); ++i) {
      if (i) out << ",";
      writeNode(out, n.children[i]);
    }
    out << "]";
  }
  out << "}";
}

}  // namespace

Node sprite(const std::string& name, const std::string& file, float x, float y, float width,
            float height, std::vector<Node> children) {
  Node n;
  n.name = name;
  n.kind = "Sprite";
  n.file = file;
  n.x = x;
  n.y = y;
  n.width = width;
  n.height = height;
  n.children = std::move(children);
  return n;
}

Node layer(const std::string& name, float x, float y, float width, float height,
           std::vector<Node> children) {
  Node n = sprite(name, "", x, y, width, height, std::move(children));
  n.kind = "Layer";
  return n;
}

Node text(const std::string& name, float x, float y) {
  Node n = sprite(name, "", x, y, 100, 30);
  n.kind = "Text";
  return n;
}

std::string write(float width, float height, const std::vector<Node>& children) {
  Node root = layer("root", 0, 0, width, height, children);
  std::ostringstream out;
  out << R"({"Version":"2.x","Name":"fixture","Type":"Layer","Content":{"ctype":)"
      << R"("GameProjectContent","Content":{"AnimationList":[],"ObjectData":)";
  std::ostringstream node;
  writeNode(node, root);
  std::string rootText = node.str();
  // The root keeps its lower left corner at the layer's origin.
  size_t anchor = rootText.find(R"("AnchorPoint":{"ScaleX":0.5,"ScaleY":0.5})");
  // 41 is the length of the text searched for, so the two must change together. The first match is
  // the root's own anchor, because writeNode writes a node's anchor before its children.
  rootText.replace(anchor, 41, R"("AnchorPoint":{"ScaleX":0,"ScaleY":0})");
  out << rootText << R"(,"UsedResources":[]}}})";
  return out.str();
}

}  // namespace scenefile
