/*
 * Builds a donut from a picture and a scene layout, then checks its bites, shadow and fruit
 * blocks, and the colour that mixed juices give. The fixture writes the pictures and the layout
 * before each test, because create needs them on disk. Bites are judged by pixels, so a frame has
 * to be drawn after each eat before the screen is read. The juice table uses no stage and is a
 * plain test.
 */
#include "bridge/dessert/DonutLayer.h"

#include <gtest/gtest.h>

#include "bridge/screens/ScreenStage.h"
#include "engine/scene/Director.h"
#include "widgets/json/QMLayerJson.h"

namespace {

using fe::Vec2;

constexpr fe::Color4B kDough{200, 120, 40, 255};

// A 200 x 200 donut at (400, 400) with four bites, one at each corner, hidden until eaten.
class Donut : public ScreenStage {
 protected:
  void SetUp() override {
    ScreenStage::SetUp();
    writePicture("donut.png", 200, 200, kDough);
    writePicture("bite.png", 40, 40, {255, 255, 255, 255});
    std::vector<scenefile::Node> bites;
    for (int i = 0; i < 4; ++i) {
      // Mask names count from 1 and kBites from 0, so eatmask1 lies at kBites[0], (320, 320).
      scenefile::Node bite = scenefile::sprite("eatmask" + std::to_string(i + 1), "bite.png",
                                               kBites[i].x, kBites[i].y, 40, 40);
      bite.visible = false;
      bites.push_back(bite);
    }
    writeFile("game/json/dessert/donut03.json",
              scenefile::write(1363, 768,
                               {scenefile::sprite("dount", "base/none.png", 400, 400, 2, 2),
                                scenefile::layer("eatmaskLayer", 681.5f, 384, 1363, 768, bites),
                                scenefile::sprite("shadow", "bite.png", 400, 280, 40, 40)}));
  }
  bool doughAt(Vec2 p) {
    fe::Color4B c = pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    return c.r == kDough.r && c.g == kDough.g && c.b == kDough.b;
  }

  // The donut spans 300 to 500 on both axes and a bite reaches 20 points from its centre, so the
  // bites neither overlap nor touch the middle at (400, 400).
  const Vec2 kBites[4] = {{320, 320}, {480, 320}, {320, 480}, {480, 480}};
};

TEST_F(Donut, EachBiteCutsItsMaskOutUntilNoneIsLeft) {
  DonutLayer* donut = DonutLayer::create(3, "donut.png");
  ASSERT_NE(donut, nullptr);
  scene->addChild(donut);
  EXPECT_EQ(donut->getBiteTotal(), 4);
  drawFrame();
  for (Vec2 p : kBites) EXPECT_TRUE(doughAt(p)) << p.x << "," << p.y;
  EXPECT_TRUE(doughAt(Vec2(400, 400)));

  for (int bite = 1; bite <= 4; ++bite) {
    ASSERT_TRUE(donut->canEat());
    donut->eat();
    drawFrame();
    // The masks go in name order: after bite 2 the places 0 and 1 are cut out, while 2 and 3 still
    // show dough.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(doughAt(kBites[i]), i >= bite) << bite << ":" << i;
    EXPECT_TRUE(doughAt(Vec2(400, 400))) << "the middle is never bitten";
  }
  EXPECT_FALSE(donut->canEat());
  // Eating with nothing left must be harmless: the count stays at 4.
  donut->eat();
  EXPECT_EQ(donut->getBiteCount(), 4);
}

TEST_F(Donut, AMissingLayoutMakesNoDonut) {
  EXPECT_EQ(DonutLayer::create(9, "donut.png"), nullptr);
}

TEST_F(Donut, TheShadowComesAndGoes) {
  DonutLayer* donut = DonutLayer::create(3, "donut.png");
  ASSERT_NE(donut, nullptr);
  fe::Node* shadow = donut->getLayerJson()->getSubNode("shadow");
  donut->hideShadow();
  EXPECT_FALSE(shadow->isVisible());
  donut->showShadow();
  EXPECT_TRUE(shadow->isVisible());
  EXPECT_EQ(donut->getDecoBoxLayer(), nullptr);
}

TEST_F(Donut, AFourthFruitBlockFadesTheFirstOut) {
  DonutLayer* donut = DonutLayer::create(3, "donut.png");
  ASSERT_NE(donut, nullptr);
  scene->addChild(donut);
  std::vector<fe::Node*> blocks;
  for (int i = 0; i < 4; ++i) {
    blocks.push_back(fe::Node::create());
    donut->addChild(blocks.back());
    donut->addFruitBlockToDssert(blocks.back());
  }
  // The oldest block leaves the list at once but stays a child of the donut until its fade ends,
  // so the list and the children disagree until the wait is over.
  ASSERT_EQ(donut->getFruitBlocks().size(), 3u);
  EXPECT_EQ(donut->getFruitBlocks().front().get(), blocks[1]);
  EXPECT_EQ(blocks[0]->getParent(), donut) << "fading";
  wait(0.4f);
  EXPECT_EQ(donut->getChildren().size(), 4u) << "layout and three blocks";
}

TEST(JuiceMix, UpToThreeJuicesMixByHalves) {
  struct Case {
    std::vector<int> juices;
    fe::Color3B colour;
  } cases[] = {
      {{}, {255, 255, 255}},
      {{1}, {242, 61, 67}},
      {{1, 2}, {248, 112, 53}},        // (248.5, 112, 53)
      {{1, 2, 9}, {160, 67, 34}},      // ((248.5 + 73) / 2, (112 + 23) / 2, (53 + 15) / 2)
      {{1, 2, 9, 10}, {160, 67, 34}},  // a fourth changes nothing
      {{11}, {0, 0, 0}},
  };
  // The mix is a running average, so order matters and the last juice used weighs the most.
  // Fractions are cut off, not rounded: (248.5 + 73) / 2 is 160.75 and gives 160.
  for (const Case& c : cases) {
    fe::Color3B got = DessertBase::getJuiceMixColor(c.juices);
    EXPECT_EQ(got, c.colour) << c.juices.size() << ": " << int(got.r) << "," << int(got.g) << ","
                             << int(got.b);
  }
}

}  // namespace
