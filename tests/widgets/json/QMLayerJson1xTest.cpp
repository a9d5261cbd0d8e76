/*
 * Reads hand-written scene texts in the widgetTree format and checks the nodes, labels and
 * animations made from them. The texts go through QMLayerJson::create, which picks the reader by
 * what the file holds; load() casts the result to QMLayerJson1x. Animations of this format run as
 * actions on the nodes, so there is no timeline object to return and the tests ask
 * isAnimationPlaying() instead.
 */
#include <gtest/gtest.h>

#include "engine/text/Label.h"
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
    // The picture has to exist before create(), because the image view takes its 10 x 10 size from
    // it.
    writePicture("pic.png", 10, 10, kRed);
    char text[4096];
    // Fills in the template's one %s. Any other percent sign added to it must be doubled, and the
    // result must fit 4096 bytes or it is cut.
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
  // The panel's anchor is its centre, (100, 50), so the file's (10, 20) becomes (110, 70) counted
  // from the corner.
  EXPECT_EQ(pic->getPosition(), fe::Vec2(110, 70));
  EXPECT_EQ(pic->getContentSize(), fe::Size(10, 10));
  EXPECT_EQ(layer->getSubNode("panel")->getLocalZOrder(), 3);
  EXPECT_EQ(layer->getSubNode("spine"), nullptr);
  EXPECT_EQ(layer->getSubNode("odd"), nullptr);
  // Only panel and pic: the root is not registered.
  EXPECT_EQ(layer->getSubNodeCount(), 2);
}

TEST_F(Reader1x, AnimationsRunAsActions) {
  // The file also animates "nobody", a name no node bears, and loading must survive that. Key
  // lists find their node by name: pic itself carries no ActionTag.
  QMLayerJson1x* layer = load(false);
  // Last key times unit time: 25 x 0.1 s.
  EXPECT_FLOAT_EQ(layer->getAnimationDuration("move"), 2.5f);
  EXPECT_FLOAT_EQ(layer->getAnimationDuration("none"), 0);
  EXPECT_FALSE(layer->isAnimationLoop("move"));
  // Null does not mean failure here; the animation has started.
  EXPECT_EQ(layer->playAnimation("move", true), nullptr);
  EXPECT_TRUE(layer->isAnimationPlaying("move"));
  step(200);  // 3.4 s
  EXPECT_FALSE(layer->isAnimationPlaying("move"));
  fe::Node* pic = layer->getSubNode("pic");
  // The last key's (90, 20) plus the panel's (100, 50).
  EXPECT_EQ(pic->getPosition(), fe::Vec2(190, 70));  // shifted by the panel's anchor too
  EXPECT_EQ(pic->getOpacity(), 100);
  layer->playAnimation("none", true);  // nothing
  EXPECT_FALSE(layer->isAnimationPlaying("none"));
}

TEST_F(Reader1x, ALoopingAnimationPlaysUntilStopped) {
  QMLayerJson1x* layer = load(true);
  EXPECT_TRUE(layer->isAnimationLoop("move"));
  layer->playAllAnimation(true);
  // Well past one pass of 2.5 s, so only looping can keep it running.
  step(400);
  EXPECT_TRUE(layer->isAnimationPlaying("move"));
  layer->stopAllAnimation();
  // Stopping shows at once, without a step().
  EXPECT_FALSE(layer->isAnimationPlaying("move"));
}

TEST_F(Reader1x, LabelsReadSizeFontAlignmentAndText) {
  const char* text =
      R"({"widgetTree":{"classname":"Panel","options":{"name":"root","width":400,"height":300},
    "children":[
      {"classname":"Label","options":{"name":"full","areaWidth":120.7,"areaHeight":40.2,"colorR":10,"colorG":20,
        "colorB":30,"opacity":128,"fontSize":31.9,"fontName":"fonts/round.ttf","hAlignment":0,"vAlignment":2,
        "text":"Woof"}},
      {"classname":"Label","options":{"name":"bare","areaWidth":120,"text":""}},
      {"classname":"LabelBMFont","options":{"name":"digits","colorR":1,"colorG":2,"colorB":3,"opacity":77,
        "fileNameData":{"path":"fonts/digits.fnt"},"text":"123","ignoreSize":false,"width":60,"height":30}}]}})";
  QMLayerJson* layer = QMLayerJson::create(writeFile("labels.json", text));
  ASSERT_NE(layer, nullptr);
  scene->addChild(layer);
  fe::Label* full = layer->getSubLabel("full");
  fe::Label* bare = layer->getSubLabel("bare");
  fe::Label* digits = layer->getSubLabel("digits");
  ASSERT_TRUE(full && bare && digits);
  EXPECT_EQ(full->getDimensions(), fe::Size(120, 40));  // whole numbers
  // A font label gets its colour as text colour and keeps the node colour white; the bitmap label
  // below has it as node colour instead.
  EXPECT_EQ(full->getTextColor(), fe::Color4B(10, 20, 30, 255));
  EXPECT_EQ(full->getColor(), fe::Color3B::WHITE);
  EXPECT_EQ(full->getOpacity(), 128);
  EXPECT_EQ(full->getTTFConfig().fontFilePath, "fonts/round.ttf");
  // Cut, not rounded: 31.9 gives 31, as 120.7 gave 120 above.
  EXPECT_FLOAT_EQ(full->getTTFConfig().fontSize, 31);
  EXPECT_EQ(full->getHorizontalAlignment(), fe::TextHAlignment::LEFT);
  EXPECT_EQ(full->getVerticalAlignment(), fe::TextVAlignment::BOTTOM);
  EXPECT_EQ(full->getString(), "Woof");
  // Only one side given: no dimensions; no font: the system font at the default size, centred.
  EXPECT_EQ(bare->getDimensions(), fe::Size(0, 0));
  EXPECT_FLOAT_EQ(bare->getSystemFontSize(), 20);
  EXPECT_EQ(bare->getHorizontalAlignment(), fe::TextHAlignment::CENTER);
  EXPECT_EQ(bare->getVerticalAlignment(), fe::TextVAlignment::CENTER);
  EXPECT_EQ(digits->getBMFontFilePath(), "fonts/digits.fnt");
  EXPECT_EQ(digits->getString(), "123");
  EXPECT_EQ(digits->getColor(), fe::Color3B(1, 2, 3));
  EXPECT_EQ(digits->getOpacity(), 77);
  // With ignoreSize false the file's width and height win over the text's own size.
  EXPECT_EQ(digits->getContentSize(), fe::Size(60, 30));
}

}  // namespace
