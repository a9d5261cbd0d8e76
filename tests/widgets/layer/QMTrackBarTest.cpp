#include <gtest/gtest.h>

#include <vector>

#include "widgets/layer/QMTrackBar.h"
#include "widgets/sprite/PictureStage.h"
#include "widgets/sprite/QMSprite.h"

namespace {

using fe::Size;
using fe::Vec2;

class TrackBars : public PictureStage {
 protected:
  // Track pictures 16 x 16 blue, the selected one 20 x 10 red.
  QMTrackBar* addBar(float spacing) {
    QMTrackBar* bar = QMTrackBar::create();
    bar->setSpriteFile("btn_d.png", "btn.png", 1, spacing);
    bar->setAnchorPoint(Vec2());
    bar->setPosition(100, 100);
    scene->addChild(bar);
    return bar;
  }
  // The x of each visible track picture, by index.
  std::vector<float> visibleTracks(QMTrackBar* bar) {
    std::vector<float> xs;
    for (int i = 0; i < bar->getCount(); ++i) {
      fe::Node* track = bar->getChildByTag(i);
      if (track && track->isVisible()) xs.push_back(track->getPositionX());
    }
    return xs;
  }
  fe::Node* selected(QMTrackBar* bar) {
    fe::Node* s = bar->getChildByTag(-1);
    return s && s->isVisible() ? s : nullptr;
  }
};

// Positions step by the selected picture's width plus the spacing.
TEST_F(TrackBars, ACountBuildsTheRowAndSelectsTheSecondPosition) {
  QMTrackBar* bar = addBar(10);
  bar->setCount(3);
  EXPECT_EQ(bar->getContentSize(), Size(80, 10));
  EXPECT_EQ(visibleTracks(bar), (std::vector<float>{0, 60}));
  EXPECT_EQ(bar->getSelectedIndex(), 1);
  ASSERT_NE(selected(bar), nullptr);
  EXPECT_EQ(selected(bar)->getPosition(), Vec2(30, 0));
  drawFrame();
  EXPECT_COLOR_NEAR(pixel(105, 105), kBlue, 2);
  EXPECT_COLOR_NEAR(pixel(135, 105), kRed, 2);
  EXPECT_COLOR_NEAR(pixel(165, 105), kBlue, 2);

  bar->setCount(5);
  EXPECT_EQ(visibleTracks(bar).size(), 4u);
  EXPECT_EQ(bar->getSelectedIndex(), 1);
  bar->setSelectIndex(4);
  EXPECT_EQ(visibleTracks(bar), (std::vector<float>{0, 30, 60, 90}));
  EXPECT_EQ(selected(bar)->getPosition(), Vec2(120, 0));
  for (int ignored : {5, -1}) {
    bar->setSelectIndex(ignored);
    EXPECT_EQ(bar->getSelectedIndex(), 4);
  }
  bar->setCount(0);
  EXPECT_EQ(bar->getCount(), 5);
}

// A rebuild forgets the old index, whose picture is gone, and leaves out missing pictures.
TEST_F(TrackBars, ARebuildStartsWithNothingSelected) {
  QMTrackBar* bar = addBar(0);
  bar->setCount(5);
  bar->setSelectIndex(4);
  bar->setCount(1);  // index 1 is out of range now
  EXPECT_EQ(bar->getSelectedIndex(), -1);
  EXPECT_EQ(visibleTracks(bar).size(), 1u);
  EXPECT_EQ(selected(bar), nullptr);

  QMTrackBar* empty = QMTrackBar::create();
  scene->addChild(empty);
  empty->setCount(3);  // no track file: nothing to show, though index 1 counts as selected
  EXPECT_EQ(empty->getChildrenCount(), 0u);
  EXPECT_EQ(empty->getSelectedIndex(), 1);
  empty->setSelectIndex(2);
  EXPECT_EQ(empty->getSelectedIndex(), 2);

  // A selected picture that cannot be loaded: the track pictures step by their own width.
  empty->setSpriteFile("btn_d.png", "missing.png", 1, 4);
  EXPECT_EQ(empty->getSelectedIndex(), -1);
  empty->setSelectIndex(0);
  EXPECT_EQ(visibleTracks(empty), (std::vector<float>{0, 20, 40}));
  EXPECT_EQ(empty->getContentSize(), Size(56, 16));
}

TEST_F(TrackBars, ACloneHasTheSameRowAndSelection) {
  QMTrackBar* bar = addBar(10);
  bar->setCount(4);
  bar->setSelectIndex(3);
  int clicks = 0;
  bar->setOnClick([&](fe::Node*, QMTouchEvent*) { ++clicks; });
  auto* copy = dynamic_cast<QMTrackBar*>(bar->clone(false, false));
  ASSERT_NE(copy, nullptr);
  scene->addChild(copy);
  EXPECT_EQ(copy->getCount(), 4);
  EXPECT_EQ(copy->getSelectedIndex(), 3);
  EXPECT_EQ(copy->getContentSize(), bar->getContentSize());
  EXPECT_EQ(visibleTracks(copy), visibleTracks(bar));
  EXPECT_EQ(copy->getPosition(), Vec2(100, 100));
  // Callbacks come along whatever the arguments say.
  bar->removeFromParent();
  tap(Vec2(105, 105));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
