#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/text/Label.h"
#include "engine/timeline/ActionTimeline.h"
#include "widgets/button/QMButton.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJson2x.h"
#include "widgets/json/SceneFiles.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {

class Reader2x : public SceneFiles {
 protected:
  void SetUp() override {
    SceneFiles::SetUp();
    writePicture("pic.png", 24, 12, kRed);
  }
  QMLayerJson* load(const std::string& children, const std::string& more = "") {
    QMLayerJson* layer = QMLayerJson::create(writeFile("scene.json", scene2x(children, more)));
    if (layer) scene->addChild(layer);
    return layer;
  }
};

TEST_F(Reader2x, BuildsWidgetsWithTheFilesValues) {
  QMLayerJson* layer = load(R"(
    {"Name":"pic","ctype":"SpriteObjectData","FileData":{"Type":"Normal","Path":"pic.png"},
     "Position":{"X":100.129,"Y":-0.555},"Scale":{"ScaleX":2,"ScaleY":0.5},
     "RotationSkewX":30.1,"RotationSkewY":30.2,"Alpha":300,"Tag":7,"ActionTag":5},
    {"Name":"box","ctype":"LayerObjectData","Size":{"X":50,"Y":40},"AnchorPoint":{"ScaleX":0.5,"ScaleY":0.5},
     "RotationSkewX":30,"RotationSkewY":31})");
  ASSERT_NE(layer, nullptr);
  EXPECT_NE(dynamic_cast<QMLayerJson2x*>(layer), nullptr);
  EXPECT_EQ(layer->getContentSize(), fe::Size(400, 300));
  QMSprite* pic = dynamic_cast<QMSprite*>(layer->getSubNode("pic"));
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->getParent(), layer);
  EXPECT_EQ(pic->getContentSize(), fe::Size(24, 12));  // the picture's size
  EXPECT_EQ(pic->getAnchorPoint(), fe::Vec2(0, 0));    // absent anchor, also for a sprite
  EXPECT_FLOAT_EQ(pic->getPositionX(), 100.12f);
  EXPECT_FLOAT_EQ(pic->getPositionY(), -0.55f);
  EXPECT_FLOAT_EQ(pic->getScaleX(), 2);
  EXPECT_FLOAT_EQ(pic->getScaleY(), 0.5f);
  EXPECT_FLOAT_EQ(pic->getRotationSkewX(), 30.1f);
  EXPECT_FLOAT_EQ(pic->getRotationSkewY(), 30.1f);  // within a quarter degree: one rotation
  EXPECT_EQ(pic->getOpacity(), 300 & 0xff);
  EXPECT_EQ(pic->getTag(), 7);
  EXPECT_EQ(pic->getAnimationActionTag(), 5);
  QMLayer* box = dynamic_cast<QMLayer*>(layer->getSubNode("box"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getContentSize(), fe::Size(50, 40));
  EXPECT_FLOAT_EQ(box->getRotationSkewX(), 30);
  EXPECT_FLOAT_EQ(box->getRotationSkewY(), 31);
  EXPECT_FALSE(box->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(layer->getSubNodeCount(), 2);  // the root is not registered
}

TEST_F(Reader2x, ChildOrderGivesZOrdersAndUnknownKindsAreLeftOut) {
  QMLayerJson* layer = load(R"(
    {"Name":"a","ctype":"SpriteObjectData"},
    {"Name":"odd","ctype":"NoSuchObjectData","Children":[{"Name":"inside","ctype":"SpriteObjectData"}]},
    {"Name":"gone","ctype":"SpriteObjectData","EditorOnly":true},
    {"Name":"b","ctype":"LayerObjectData","Children":[{"Name":"a","ctype":"SpriteObjectData"}]},
    {"Name":"stub","ctype":"SpriteObjectData","LayoutOnly":true,"Position":{"X":5,"Y":6}})");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getSubNode("a")->getLocalZOrder(), 10);
  EXPECT_EQ(layer->getSubNode("b")->getLocalZOrder(), 20);
  EXPECT_EQ(layer->getSubNode("stub")->getLocalZOrder(), 30);
  for (const char* absent : {"odd", "inside", "gone"}) {
    EXPECT_EQ(layer->getSubNode(absent), nullptr) << absent;
  }
  // Of two equal names the first wins; both are registered in reading order.
  EXPECT_EQ(layer->getSubNode("a")->getParent(), layer);
  EXPECT_EQ(layer->getSubNodeIndexByKey("a"), 0);
  EXPECT_EQ(layer->getSubNodeByIndex(2)->getParent(), layer->getSubNode("b"));
  // A layout-only sprite is a plain node that keeps its name and place.
  fe::Node* stub = layer->getSubNode("stub");
  EXPECT_EQ(dynamic_cast<fe::Sprite*>(stub), nullptr);
  EXPECT_EQ(stub->getName(), "stub");
  EXPECT_EQ(stub->getPosition(), fe::Vec2(5, 6));
  EXPECT_EQ(std::string(layer->getSubKeyByNode(stub)), "stub");
}

TEST_F(Reader2x, RegistryOperations) {
  QMLayerJson* layer = load(R"(
    {"Name":"a","ctype":"SpriteObjectData"},
    {"Name":"a","ctype":"SpriteObjectData"},
    {"Name":"c","ctype":"LayerObjectData"})");
  ASSERT_NE(layer, nullptr);
  fe::Node* first = layer->getSubNode("a");
  fe::Node* second = layer->getSubNodeByIndex(1);
  layer->replaceSubNode("a", first, true);  // itself: nothing changes
  EXPECT_EQ(layer->getSubNode("a"), first);
  EXPECT_EQ(first->getParent(), layer);

  QMSprite* fresh = QMSprite::create();
  first->setPosition(fe::Vec2(3, 4));
  layer->replaceSubNode("a", fresh, true);
  EXPECT_EQ(layer->getSubNode("a"), fresh);
  EXPECT_EQ(fresh->getParent(), layer);
  EXPECT_EQ(fresh->getName(), "a");
  EXPECT_EQ(fresh->getLocalZOrder(), 10);
  EXPECT_EQ(fresh->getPosition(), fe::Vec2(3, 4));

  layer->removeSubNode("a", true);  // a key registered twice: the first entry goes
  EXPECT_EQ(layer->getSubNode("a"), second);
  EXPECT_EQ(fresh->getParent(), nullptr);
  EXPECT_EQ(layer->getSubNodeCount(), 2);

  layer->setSubNode("c", second);
  EXPECT_EQ(layer->getSubNode("c"), second);
  layer->addSubNode("new", first);
  EXPECT_EQ(layer->getSubNodeIndexByKey("new"), 2);
  EXPECT_EQ(layer->setSubNodeOnClick("nothing", {}, 0, 0, true), nullptr);
  EXPECT_EQ(layer->getSubKeyByNode(fresh), nullptr);
}

// The registry only observes: a freed node looks up as null, and removing a subtree takes the
// entries below it along.
TEST_F(Reader2x, RemovedAndFreedNodesLookUpAsNull) {
  QMLayerJson* layer = load(R"(
    {"Name":"panel","ctype":"LayerObjectData","Children":[
      {"Name":"inner","ctype":"LayerObjectData","Children":[{"Name":"leaf","ctype":"SpriteObjectData"}]}]},
    {"Name":"other","ctype":"SpriteObjectData"})");
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getSubNodeCount(), 4);
  layer->removeSubNode("panel", true);
  step(2);  // the autorelease pool lets the subtree go
  EXPECT_EQ(layer->getSubNodeCount(), 1);
  for (const char* key : {"panel", "inner", "leaf"}) {
    EXPECT_EQ(layer->getSubNode(key), nullptr) << key;
  }
  EXPECT_NE(layer->getSubNode("other"), nullptr);

  // A node removed behind the registry's back is gone too once freed.
  fe::WeakRef<fe::Node> other(layer->getSubNode("other"));
  layer->getSubNode("other")->removeFromParent();
  step(2);
  ASSERT_FALSE(other);
  EXPECT_EQ(layer->getSubNode("other"), nullptr);
  EXPECT_EQ(layer->getSubNodeByIndex(0), nullptr);
  EXPECT_EQ(layer->getSubKeyByIndex(0), "other");
  layer->removeSubNode("other", true);  // a dead entry: nothing to do
}

TEST_F(Reader2x, BrokenFilesGiveNullWithALogLine) {
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"", "empty"},
      {"{\"Content\": {", "not valid JSON"},
      {"[1, 2, 3]", "no node tree"},
      {R"({"Content":{"Content":{"ObjectData":7}}})", "no node tree"},
  };
  for (const auto& c : cases) {
    {
      std::lock_guard lock(logMutex);
      log.clear();
    }
    EXPECT_EQ(QMLayerJson::create(writeFile("bad.json", c.text)), nullptr) << c.why;
    EXPECT_TRUE(logged("bad.json")) << c.why;
  }
  EXPECT_EQ(QMLayerJson::create("missing.json"), nullptr);
  EXPECT_TRUE(logged("missing.json"));
}

// A file that nests itself, directly or through another, is read once: the nested node that
// would start it again is left out.
TEST_F(Reader2x, SelfNestingFilesStop) {
  auto nest = [](const char* name, const char* file) {
    return std::string(R"({"Name":")") + name +
           R"(","ctype":"ProjectNodeObjectData","FileData":{"Type":"Normal","Path":")" + file +
           R"("}})";
  };
  writeFile("a.json",
            scene2x(nest("toB", "b.json") + R"(,{"Name":"mark","ctype":"SpriteObjectData"})"));
  writeFile("b.json", scene2x(nest("toA", "a.json")));
  writeFile("self.json", scene2x(nest("again", "self.json")));

  QMLayerJson* self = QMLayerJson::create("self.json");
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->getSubNode("again"), nullptr);
  EXPECT_TRUE(logged("self.json"));

  QMLayerJson* a = QMLayerJson::create("a.json");
  ASSERT_NE(a, nullptr);
  QMLayerJson* b = a->getSubLayerJson("toB");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getJsonFileName(), "b.json");
  EXPECT_EQ(b->getSubNode("toA"), nullptr);
  EXPECT_EQ(a->getSubNode("toA"), nullptr);  // nested registries stay apart
  EXPECT_NE(a->getSubNode("mark"), nullptr);
}

TEST_F(Reader2x, DeepTreesAreCutNotRecursedForEver) {
  std::string deep;
  constexpr int kLevels = 5000;
  for (int i = 0; i < kLevels; ++i) deep += R"({"Name":"n","ctype":"LayerObjectData","Children":[)";
  for (int i = 0; i < kLevels; ++i) deep += "]}";
  QMLayerJson* layer = load(deep);
  ASSERT_NE(layer, nullptr);
  EXPECT_GT(layer->getSubNodeCount(), 10);
  EXPECT_LT(layer->getSubNodeCount(), 200);
  EXPECT_TRUE(logged("cut"));
}

TEST_F(Reader2x, LayersGetTheirBackgroundsAndClipping) {
  QMLayerJson* layer = load(R"(
    {"Name":"bg","ctype":"PanelObjectData","Size":{"X":80,"Y":60},"ClipAble":true,"ComboBoxIndex":1,
     "SingleColor":{"R":10,"G":20,"B":30},"BackColorAlpha":128,
     "FileData":{"Type":"Normal","Path":"pic.png"}})");
  ASSERT_NE(layer, nullptr);
  auto* bg = dynamic_cast<QMLayer*>(layer->getSubNode("bg"));
  ASSERT_NE(bg, nullptr);
  EXPECT_TRUE(bg->isClipAreaEnabled());
  EXPECT_EQ(bg->getClipArea(), fe::Rect(0, 0, 80, 60));
  ASSERT_TRUE(bg->hasProtectedNode());
  int backgrounds = 0;
  for (fe::Node* n : bg->getProtectedNode()->getChildren()) {
    EXPECT_EQ(n->getTag(), QMLayerJson2x::kBackgroundTag);
    EXPECT_EQ(n->getPosition(), fe::Vec2(40, 30));
    ++backgrounds;
  }
  EXPECT_EQ(backgrounds, 2);
  EXPECT_EQ(bg->getChildrenCount(), 0u);
}

TEST_F(Reader2x, ButtonsAndLabels) {
  writePicture("pic_s.png", 24, 12, kGreen);
  QMLayerJson* layer = load(R"(
    {"Name":"same","ctype":"ButtonObjectData","NormalFileData":{"Path":"pic.png"},"PressedFileData":{"Path":"pic.png"}},
    {"Name":"diff","ctype":"ButtonObjectData","NormalFileData":{"Path":"pic.png"},"PressedFileData":{"Path":"pic_s.png"},
     "DisplayState":false},
    {"Name":"centre","ctype":"TextObjectData","LabelText":"hi","CColor":{"R":10,"G":20,"B":30},
     "HorizontalAlignmentType":"HT_Center"},
    {"Name":"left","ctype":"TextObjectData","HorizontalAlignmentType":"HT_Left","VerticalAlignmentType":"VT_Top"},
    {"Name":"plain","ctype":"TextObjectData"})");
  ASSERT_NE(layer, nullptr);
  auto* same = dynamic_cast<QMButton*>(layer->getSubNode("same"));
  auto* diff = dynamic_cast<QMButton*>(layer->getSubNode("diff"));
  ASSERT_TRUE(same && diff);
  EXPECT_TRUE(same->getClickEffect());
  EXPECT_FALSE(diff->getClickEffect());
  EXPECT_FALSE(diff->isEnabled());
  EXPECT_EQ(diff->getContentSize(), fe::Size(24, 12));
  auto* centre = dynamic_cast<fe::Label*>(layer->getSubNode("centre"));
  auto* left = dynamic_cast<fe::Label*>(layer->getSubNode("left"));
  auto* plain = dynamic_cast<fe::Label*>(layer->getSubNode("plain"));
  ASSERT_TRUE(centre && left && plain);
  EXPECT_EQ(centre->getString(), "hi");
  EXPECT_EQ(centre->getColor(), fe::Color3B::WHITE);  // CColor is the text's colour only
  EXPECT_EQ(centre->getTextColor(), fe::Color4B(10, 20, 30, 255));
  EXPECT_EQ(centre->getHorizontalAlignment(), fe::TextHAlignment::CENTER);
  EXPECT_EQ(left->getHorizontalAlignment(), fe::TextHAlignment::RIGHT);  // only HT_Center centres
  EXPECT_EQ(left->getVerticalAlignment(), fe::TextVAlignment::BOTTOM);
  EXPECT_EQ(plain->getHorizontalAlignment(), fe::TextHAlignment::LEFT);
  EXPECT_EQ(plain->getVerticalAlignment(), fe::TextVAlignment::TOP);
}

}  // namespace
