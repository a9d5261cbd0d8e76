#include <gtest/gtest.h>

#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJson1x.h"
#include "widgets/json/SceneFiles.h"

namespace {

// A 200 x 100 panel centred on its anchor, holding an image at (10, 20) that an animation moves
// with keys at frames 0, 10 and 25; a skeleton without its file pair and an unknown widget.
constexpr const char* kScene1x = R"({
  "widgetTree":{"classname":"Panel","options":{"name":"root","width":400,"height":300,"anchorPointX":0,"anchorPointY":0},
    "children":[
      {"classname":"Panel","options":{"name":"panel","width":200,"height":100,"ZOrder":3},
       "children":[{"classname":"ImageView","options":{"name":"pic","x":10,"y":20,"fileNameData":{"path":"pic.png"}}}]},
      {"classname":"ZQSpineView","options":{"name":"spine","customProperty":"{\"JsonFile\":\"a.json\"}"}},
      {"classname":"Slider","options":{"name":"odd"}}]},
  "animation":{"actionlist":[
    {"name":"move","loop":%s,"unittime":0.1,"actionnodelist":[
      {"name":"pic","ActionTag":77,"actionframelist":[
        {"frameid":0,"positionx":10,"positiony":20},
        {"frameid":10,"positionx":50,"positiony":20,"tweenType":6},
        {"frameid":25,"positionx":90,"positiony":20,"opacity":100}]}]},
    {"name":"ghost","actionnodelist":[{"name":"nobody","actionframelist":[{"frameid":5}]}]}]}})";

class Reader1x : public SceneFiles {
 protected:
  QMLayerJson1x* load(bool loop) {
    writePicture("pic.png", 10, 10, kRed);
    char text[4096];
    std::snprintf(text, sizeof text, kScene1x, loop ? "true" : "false");
    auto* layer = dynamic_cast<QMLayerJson1x*>(QMLayerJson::create(writeFile("old.json", text)));
    if (layer) scene->addChild(layer);
    return layer;
  }
};

TEST_F(Reader1x, PositionsAreRelativeToTheParentsAnchor) {
  QMLayerJson1x* layer = load(false);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getActionTimeline(), nullptr);
  fe::Node* pic = layer->getSubNode("pic");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->getPosition(), fe::Vec2(110, 70));
  EXPECT_EQ(pic->getContentSize(), fe::Size(10, 10));
  EXPECT_EQ(layer->getSubNode("panel")->getLocalZOrder(), 3);
  EXPECT_EQ(layer->getSubNode("spine"), nullptr);
  EXPECT_EQ(layer->getSubNode("odd"), nullptr);
  EXPECT_EQ(layer->getSubNodeCount(), 2);
}

TEST_F(Reader1x, AnimationsRunAsActions) {
  QMLayerJson1x* layer = load(false);
  EXPECT_FLOAT_EQ(layer->getAnimationDuration("move"), 2.5f);
  EXPECT_FLOAT_EQ(layer->getAnimationDuration("none"), 0);
  EXPECT_FALSE(layer->isAnimationLoop("move"));
  EXPECT_EQ(layer->playAnimation("move", true), nullptr);
  EXPECT_TRUE(layer->isAnimationPlaying("move"));
  step(200);  // 3.4 s
  EXPECT_FALSE(layer->isAnimationPlaying("move"));
  fe::Node* pic = layer->getSubNode("pic");
  EXPECT_EQ(pic->getPosition(), fe::Vec2(190, 70));  // shifted by the panel's anchor too
  EXPECT_EQ(pic->getOpacity(), 100);
  layer->playAnimation("none", true);  // nothing
  EXPECT_FALSE(layer->isAnimationPlaying("none"));
}

TEST_F(Reader1x, ALoopingAnimationPlaysUntilStopped) {
  QMLayerJson1x* layer = load(true);
  EXPECT_TRUE(layer->isAnimationLoop("move"));
  layer->playAllAnimation(true);
  step(400);
  EXPECT_TRUE(layer->isAnimationPlaying("move"));
  layer->stopAllAnimation();
  EXPECT_FALSE(layer->isAnimationPlaying("move"));
}

}  // namespace
