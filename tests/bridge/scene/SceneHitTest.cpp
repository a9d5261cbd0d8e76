#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "bridge/scene/SceneUtils.h"
#include "bridge/screens/ScreenStage.h"
#include "engine/image/Image.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/skeleton/SkeletonJson.h"
#include "widgets/base/QMTouchEvent.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace {

using fe::Color4B;
using fe::Rect;
using fe::Vec2;

// A finger at a window point, as a widget callback receives it.
struct Finger {
  explicit Finger(Vec2 at) {
    touch.begin(1, at);
    event.touch = &touch;
  }
  fe::Touch touch;
  QMTouchEvent event;
};

class SceneHit : public ScreenStage {
 protected:
  // A 4 x 2 picture, rows top first: the top row is clear, clear, black, black; the bottom row
  // clear, red, black, black.
  void writeMarks(const std::string& name) {
    const Color4B c(0, 0, 0, 0), k(0, 0, 0, 255), r(255, 0, 0, 255);
    std::vector<Color4B> pixels = {c, c, k, k, c, r, k, k};
    fe::Image image;
    ASSERT_TRUE(image.initWithRawData(reinterpret_cast<const uint8_t*>(pixels.data()), 4, 2, true));
    ASSERT_TRUE(image.saveToFile(folder / name, false));
  }
};

TEST_F(SceneHit, SpritePixelsAnswerWhetherTheyHaveColourUpToTheEdges) {
  writeMarks("marks.png");
  QMSprite* sprite = QMSprite::create("marks.png");
  ASSERT_NE(sprite, nullptr);
  sprite->setAnchorPoint(Vec2(0, 0));
  sprite->setPosition(100, 100);
  scene->addChild(sprite);
  struct {
    Vec2 at;
    bool colour;
  } cases[] = {
      {{100.5f, 100.5f}, false},  // bottom row, clear
      {{101.5f, 100.5f}, true},   // bottom row, red
      {{100.5f, 101.5f}, false},  // top row, clear
      {{102.5f, 101.5f}, true},   // top row, black
      {{101.5f, 100}, true},      // the bottom edge reads the bottom row
      {{100.5f, 102}, false},     // the top edge reads the top row
      {{104, 101}, true},         // the right edge reads the last column
      {{104.5f, 101}, false},     // outside
      {{99.5f, 101}, false},     {{101.5f, 99.5f}, false},
  };
  for (const auto& c : cases) {
    Finger f(c.at);
    EXPECT_EQ(SceneUtils::isClickSpriteHaveColor(sprite, &f.event), c.colour)
        << c.at.x << "," << c.at.y;
  }
  // A picture that can no longer be read has no colour anywhere.
  std::filesystem::remove(folder / "marks.png");
  Finger f(Vec2(102.5f, 101.5f));
  EXPECT_FALSE(SceneUtils::isClickSpriteHaveColor(sprite, &f.event));
  EXPECT_FALSE(SceneUtils::isClickSpriteHaveColor(fe::Node::create(), &f.event));
}

// Two boxes side by side on a bone 10 to the right of the root, and an empty slot.
constexpr std::string_view kBoxesJson = R"({
  "bones": [{"name": "root"}, {"name": "paw", "parent": "root", "x": 10}],
  "slots": [
    {"name": "hit", "bone": "paw", "attachment": "hit"},
    {"name": "other", "bone": "paw", "attachment": "other"},
    {"name": "bare", "bone": "paw"}
  ],
  "skins": {"default": {
    "hit": {"hit": {"type": "boundingbox", "vertexCount": 4,
                    "vertices": [0, 0, 20, 0, 20, 20, 0, 20]}},
    "other": {"other": {"type": "boundingbox", "vertexCount": 3,
                        "vertices": [30, 0, 50, 0, 30, 20]}}
  }}
})";

TEST_F(SceneHit, SkeletonSlotsAnswerForTheirOwnBoxInTheNodesSpace) {
  auto data = fe::SkeletonJsonReader::read(kBoxesJson, nullptr);
  ASSERT_NE(data, nullptr);
  QMSkeletonAnimation* rig = QMSkeletonAnimation::createWithData(data);
  rig->setPosition(200, 100);
  rig->setScale(2);
  scene->addChild(rig);
  // In the rig's space the hit box spans x 10..30, y 0..20; the other box x 40..60.
  struct {
    Vec2 at;
    const char* slot;
    bool in;
  } cases[] = {
      {{200 + 2 * 20, 100 + 2 * 10}, "hit", true},
      {{200 + 2 * 5, 100 + 2 * 10}, "hit", false},   // left of the box, in the rig's space
      {{200 + 2 * 35, 100 + 2 * 10}, "hit", false},  // between the boxes
      {{200 + 2 * 45, 100 + 2 * 5}, "hit", false},   // in the other box
      {{200 + 2 * 45, 100 + 2 * 5}, "other", true},
      {{200 + 2 * 58, 100 + 2 * 15}, "other", false},  // beside the slanted edge
      {{200 + 2 * 20, 100 + 2 * 10}, "bare", false},
      {{200 + 2 * 20, 100 + 2 * 10}, "missing", false},
  };
  for (const auto& c : cases) {
    Finger f(c.at);
    EXPECT_EQ(SceneUtils::isClickInSkeleton(rig, c.slot, &f.event), c.in)
        << c.slot << " " << c.at.x << "," << c.at.y;
  }
  // The box follows the pose.
  rig->findBone("paw")->y = 100;
  Finger high(Vec2(200 + 2 * 20, 100 + 2 * 110));
  EXPECT_TRUE(SceneUtils::isClickInSkeleton(rig, "hit", &high.event));
}

TEST_F(SceneHit, SceneFileRectanglesAndOverlaps) {
  for (int side : {100, 40, 20})
    writePicture(std::to_string(side) + ".png", side, side, {0, 0, 255, 255});
  writeFile("game/json/hits.json",
            scenefile::write(1363, 768,
                             {scenefile::sprite("big", "100.png", 300, 300, 100, 100),
                              scenefile::sprite("near", "20.png", 340, 340, 20, 20),
                              scenefile::sprite("far", "20.png", 600, 300, 20, 20),
                              scenefile::sprite("edge", "40.png", 245, 300, 40, 40)}));
  QMLayerJson* json = QMLayerJson::create("game/json/hits.json");
  ASSERT_NE(json, nullptr);
  json->setPosition(50, 20);
  scene->addChild(json);
  fe::Node* big = json->getSubNode("big");
  fe::Node* nearby = json->getSubNode("near");
  fe::Node* far = json->getSubNode("far");
  fe::Node* edge = json->getSubNode("edge");
  ASSERT_TRUE(big && nearby && far && edge);

  // In the scene file's own space, wherever the file is placed; halved about its centre.
  EXPECT_EQ(SceneUtils::getContentRectInJson(json, big, 1, 1), Rect(250, 250, 100, 100));
  EXPECT_EQ(SceneUtils::getContentRectInJson(json, big, 0.5f, 0.5f), Rect(275, 275, 50, 50));
  EXPECT_EQ(SceneUtils::getContentRectInJson(json, nullptr, 1, 1), Rect());
  EXPECT_EQ(SceneUtils::getContentRectInJson(json, fe::Node::create(), 1, 1), Rect());
  EXPECT_EQ(SceneUtils::getPositionFromNode(json, nearby), Vec2(390, 360));

  // Positions are taken in the parent's space and rectangles in the file's own: the two agree
  // for a file at the origin, as the scenes place theirs.
  json->setPosition(0, 0);

  struct {
    fe::Node* node;
    float scale;
    int mode;
    bool in;
  } cases[] = {
      {nearby, 1, 0, true},                             // its centre lies in the big square
      {nearby, 0.5f, 0, false},                         // but not in the middle half
      {edge, 0.5f, 0, false},                           // centre outside
      {edge, 1, 1, true},                               // yet the squares meet
      {edge, 0.5f, 1, false},                           // not with the middle half
      {far, 1, 1, false},       {nearby, 1, 2, false},  // no third way
      {nullptr, 1, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SceneUtils::isNodeInOtherNode(json, c.node, big, c.scale, c.scale, c.mode), c.in)
        << json->getSubKeyByNode(c.node) << " " << c.scale << " " << c.mode;
  }
  EXPECT_FALSE(SceneUtils::isNodeInOtherNode(json, big, nullptr, 1, 1, 0));
}

TEST_F(SceneHit, DebugRectanglesAreReusedByTag) {
  fe::Node* parent = fe::Node::create();
  scene->addChild(parent);
  SceneUtils::createLayerColor(parent, Rect(10, 20, 30, 40), 7, 15);
  ASSERT_EQ(parent->getChildrenCount(), 1u);
  auto* layer = dynamic_cast<fe::LayerColor*>(parent->getChildByTag(7));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getLocalZOrder(), 9999);
  EXPECT_EQ(layer->getOpacity(), 50);
  fe::Color3B c = layer->getColor();
  EXPECT_EQ(c.r + c.g + c.b, 255) << "one of red, green and blue";
  SceneUtils::createLayerColor(parent, Rect(1, 2, 3, 4), 7, 30);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_EQ(layer->getPosition(), Vec2(1, 2));
  EXPECT_EQ(layer->getContentSize(), fe::Size(3, 4));
  EXPECT_FLOAT_EQ(layer->getRotation(), 30);
}

}  // namespace
