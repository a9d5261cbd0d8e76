#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "home/dog/DogFixture.h"
#include "home/dressing/BtnScrollPostionTip.h"
#include "home/dressing/DressItem.h"
#include "home/dressing/DressItemLayer.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {

using fe::Vec2;

// One shelf entry: a 100-point layer with its icon, grip point and wish mark.
std::string entry(const std::string& name, int x) {
  return R"({"Name":")" + name +
         R"(","ctype":"PanelObjectData","Size":{"X":100,"Y":100},"Position":{"X":)" +
         std::to_string(x) + R"(,"Y":0},"Children":[
      {"Name":"ico","ctype":"SpriteObjectData","Position":{"X":50,"Y":54},
       "FileData":{"Path":"game/P004_dress/ico/suit02/suit_01.png"}},
      {"Name":"node","ctype":"SingleNodeObjectData","Position":{"X":50,"Y":50}},
      {"Name":"fever","ctype":"SpriteObjectData","Position":{"X":80,"Y":80},"VisibleForFrame":false,
       "FileData":{"Path":"game/P004_dress/fever.png"}}]})";
}

// A horizontal shelf 200 points wide over six entries, the third of which is no item, with its
// two arrows authored right before left.
std::string cabinetFile() {
  std::string entries;
  const char* names[] = {"cabinet_01", "cabinet_02", "spacer",
                         "cabinet_03", "cabinet_04", "cabinet_05"};
  for (int i = 0; i < 6; ++i) entries += (i ? "," : "") + entry(names[i], 100 * i);
  return R"({"Content":{"Content":{"ObjectData":{"Name":"root","ctype":"LayerObjectData",
    "Size":{"X":1363,"Y":768},"Children":[
    {"Name":"cabinet","ctype":"PanelObjectData","Position":{"X":400,"Y":300},"Size":{"X":300,"Y":160},
     "Children":[
      {"Name":"ScrollView","ctype":"ScrollViewObjectData","ScrollDirectionType":"Horizontal",
       "ClipAble":true,"Position":{"X":50,"Y":30},"Size":{"X":200,"Y":100},
       "InnerNodeSize":{"Width":600,"Height":100},"Children":[)" +
         entries + R"(]},
      {"Name":"arrow01","ctype":"SpriteObjectData","Position":{"X":280,"Y":80},
       "FileData":{"Path":"game/P004_dress/arrow.png"}},
      {"Name":"arrow02","ctype":"SpriteObjectData","Position":{"X":20,"Y":80},
       "FileData":{"Path":"game/P004_dress/arrow.png"}}]},
    {"Name":"zone","ctype":"PanelObjectData","Position":{"X":600,"Y":400},"Size":{"X":200,"Y":100}}
    ]}}}})";
}

class Shelf : public DogStage {
 protected:
  void SetUp() override {
    DogStage::SetUp();
    files.write("cabinet.json", cabinetFile());
    fe::FileUtils::instance().addSearchPath(files.path(), true);
    layer = QMLayerJson::create("cabinet.json");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    cabinet.doInit(2, layer->getSubLayer("cabinet"), nullptr, nullptr);
    ASSERT_NE(cabinet.getScroll(), nullptr);
    arrows = cabinet.getBtnScrollPositionTip();
    ASSERT_NE(arrows, nullptr);
    step();
  }
  // The sparkles' sound opened the audio device; the games that follow open their own.
  void TearDown() override {
    DogStage::TearDown();
    fe::AudioEngine::end();
  }

  fe::test::TempFolder files;
  QMLayerJson* layer = nullptr;
  DressItemLayer cabinet;
  BtnScrollPostionTip* arrows = nullptr;
};

// Only the entries named "cabinet_" become items, numbered in shelf order over them alone.
TEST_F(Shelf, ItemsCountOnlyTheCabinetEntries) {
  const DressItemLayer::Items& items = cabinet.getItemArray();
  ASSERT_EQ(items.size(), 5u);
  const char* owners[] = {"cabinet_01", "cabinet_02", "cabinet_03", "cabinet_04", "cabinet_05"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(items[i]->getIndex(), i + 1);
    EXPECT_EQ(items[i]->getScrollIndex(), 2);
    EXPECT_EQ(items[i]->getLayer()->getName(), owners[i]);
    EXPECT_EQ(cabinet.isMyItemNode(items[i]->getIcon()), items[i].get());
    EXPECT_FLOAT_EQ(items[i]->getTouchOffset().y, 4) << "icon minus grip point";
  }
  EXPECT_EQ(cabinet.isMyItemNode(layer->getSubNode("spacer")), nullptr);
  EXPECT_EQ(cabinet.isMyItemNode(nullptr), nullptr);
}

// The left arrow is arrowA whatever the authored order. At the start of the shelf only the right
// arrow shows; held, it scrolls at 300 points a second and stops exactly at the end; an item
// touch hides both; a deselected cabinet's arrows take no touch.
TEST_F(Shelf, ArrowsShowTheWayAndScrollWhileHeld) {
  QMScrollLayer* shelf = cabinet.getScroll();
  EXPECT_LT(arrows->arrowA->getPositionX(), arrows->arrowB->getPositionX());
  EXPECT_FALSE(arrows->onBtnControlTouchAble(arrows->arrowB, nullptr)) << "not selected";
  cabinet.setSelect(2);
  step(10);  // the shelf resumes 0.1 s after selection
  const float start = shelf->getPositionX();
  ASSERT_FLOAT_EQ(start, shelf->getMaxPosition());
  EXPECT_TRUE(arrows->arrowB->isVisible());
  EXPECT_FALSE(arrows->arrowA->isVisible());

  ASSERT_TRUE(arrows->onBtnControlTouchAble(arrows->arrowB, nullptr));
  EXPECT_FALSE(arrows->onBtnControlTouchAble(arrows->arrowA, nullptr)) << "one arrow at a time";
  step(30);
  EXPECT_NEAR(start - shelf->getPositionX(), 150, 0.01f) << "half a second at 300 a second";
  EXPECT_TRUE(arrows->arrowA->isVisible());
  step(120);
  EXPECT_FLOAT_EQ(shelf->getPositionX(), shelf->getMinPosition());
  EXPECT_FALSE(arrows->arrowB->isVisible());
  arrows->onBtnControlTouchEnd(arrows->arrowB, nullptr);
  EXPECT_EQ(arrows->pressed, nullptr);

  arrows->touchCount = 1;
  step();
  EXPECT_FALSE(arrows->arrowA->isVisible());
  EXPECT_FALSE(arrows->arrowB->isVisible());
  arrows->touchCount = 0;
  step();
  EXPECT_TRUE(arrows->arrowA->isVisible());

  cabinet.setSelect(1);
  EXPECT_TRUE(shelf->isScrollPaused());
  EXPECT_FALSE(arrows->onBtnControlTouchAble(arrows->arrowA, nullptr));
}

// Each category's sparkle lands at the zone's centre plus its own nudge.
TEST_F(Shelf, SparklesSitOnTheirZone) {
  struct Case {
    int category;
    Vec2 at;
  } cases[] = {{1, {100, 60}}, {2, {200, 110}}, {3, {260, 50}}, {4, {100, 50}}};
  auto* zone = layer->getSubLayer("zone");
  for (const Case& c : cases) {
    zone->removeAllChildren();
    DressTip tip;
    tip.setLayer(zone);
    tip.setIndex(c.category);
    tip.addChangeParticles(Vec2(0.5f, 0.5f));
    ASSERT_EQ(zone->getChildrenCount(), 1u) << c.category;
    auto* sparkle = dynamic_cast<fe::ParticleSystem*>(zone->getChildren().front());
    ASSERT_NE(sparkle, nullptr) << c.category;
    EXPECT_FLOAT_EQ(sparkle->getPositionX(), c.at.x) << c.category;
    EXPECT_FLOAT_EQ(sparkle->getPositionY(), c.at.y) << c.category;
  }
  zone->removeAllChildren();
  DressTip none;
  none.setLayer(zone);
  none.setIndex(5);
  none.addChangeParticles(Vec2(0.5f, 0.5f));
  EXPECT_EQ(zone->getChildrenCount(), 0u) << "no sparkle outside the four categories";
}

}  // namespace
