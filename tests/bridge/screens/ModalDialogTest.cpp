#include "bridge/screens/ZQModalDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/screens/ScreenStage.h"
#include "bridge/screens/ZQSnapshotLayerJson.h"
#include "bridge/screens/ZQToolbar.h"
#include "engine/scene/LayerColor.h"
#include "support/Pictures.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsNode.h"

namespace {

using fe::Vec2;

constexpr Vec2 kCentre{681.5f, 384};
constexpr Vec2 kBehind{100, 100};

// A 400 x 300 board in the middle of the window with a back and a close button on it, over a
// button of the screen behind.
class Dialogs : public ScreenStage {
 protected:
  void SetUp() override {
    ScreenStage::SetUp();
    ZQToolbar::resetKeyTimes();
    clock.advance(10'000);
    writePicture("board.png", 400, 300, {255, 255, 255, 255});
    writePicture("knob.png", 60, 60, {255, 0, 0, 255});
    behind = QMSprite::create("knob.png");
    behind->setPosition(kBehind);
    behind->setOnClick([this](fe::Node*, QMTouchEvent*) { log.push_back("behind"); });
    scene->addChild(behind);
  }
  void TearDown() override {
    ZQToolbar::resetKeyTimes();
    ScreenStage::TearDown();
  }
  // The board, with buttons of the given tags in a row from its lower left corner.
  QMSprite* board(std::vector<int> tags) {
    QMSprite* b = QMSprite::create("board.png");
    b->setPosition(kCentre);
    for (size_t i = 0; i < tags.size(); ++i) {
      QMSprite* knob = QMSprite::create("knob.png");
      knob->setTag(tags[i]);
      knob->setPosition(Vec2(50 + 100 * i, 50));
      knob->setOnClick([this, tag = tags[i]](fe::Node*, QMTouchEvent* e) {
        log.push_back(std::to_string(tag) + (e ? "" : "*"));
      });
      b->addChild(knob);
    }
    return b;
  }
  // The world point of the board's i-th button.
  static Vec2 knob(int i) { return kCentre - Vec2(200, 150) + Vec2(50 + 100 * i, 50); }
  ZQModalDialog* open(QMBase* content, int type = kZQDialogPop) {
    ZQModalDialog* d = ZQModalDialog::create(content, true);
    scene->addChild(d, 50);
    d->setOnDialogClose([this](ZQModalDialog*) { log.push_back("closed"); });
    d->show(type);
    return d;
  }

  QMSprite* behind = nullptr;
  std::vector<std::string> log;
};

TEST_F(Dialogs, TheDialogSwallowsTouchesBehindItAndItsContentGetsItsOwn) {
  ZQModalDialog* d = open(board({kZQTagClose}));
  EXPECT_TRUE(d->isShowing());
  EXPECT_FALSE(d->isShown());
  wait(0.45f);
  EXPECT_TRUE(d->isShown());
  wait(0.1f);
  EXPECT_EQ(d->getMaskLayer()->getOpacity(), 150);
  EXPECT_EQ(d->getMaskLayer()->getContentSize(), fe::Size(1363, 768));

  tap(kBehind);
  tap(kCentre + Vec2(150, 100));  // on the board, not on a button
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(d->isShown());

  tap(knob(0));
  EXPECT_EQ(log, (std::vector<std::string>{"3104"}));
}

TEST_F(Dialogs, ATapOutsideClosesOnlyWhenAsked) {
  ZQModalDialog* d = open(board({}));
  wait(0.45f);
  tap(kBehind);
  EXPECT_TRUE(d->isShown());

  d->setClickOutsideClose(true);
  fe::RefPtr<ZQModalDialog> keep(d);
  tap(kBehind);
  EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
  wait(0.65f);
  EXPECT_FALSE(d->isShowing());
  EXPECT_EQ(d->getParent(), scene);
  wait(0.1f);
  EXPECT_EQ(d->getParent(), nullptr);
  // The screen behind takes touches again.
  tap(kBehind);
  EXPECT_EQ(log.back(), "behind");
}

TEST_F(Dialogs, TheBackKeyClicksTheBackButtonBeforeTheCloseButton) {
  ZQModalDialog* d = open(board({kZQTagClose, kZQTagBack}));
  wait(0.45f);
  key(fe::KeyCode::Back);
  EXPECT_EQ(log, (std::vector<std::string>{"3103*"}));

  // A disabled back button: nothing happens and the dialog stays.
  log.clear();
  QMBase::convertToQMBase(QMUtils::findChildByTag(d->getContentNode()->nodeInstance(), kZQTagBack))
      ->setEnabled(false, false);
  clock.advance(1000);
  key(fe::KeyCode::Back);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(d->isShown());
}

TEST_F(Dialogs, ABackButtonWithoutAClickJustCloses) {
  QMSprite* content = board({});
  QMSprite* bare = QMSprite::create("knob.png");
  bare->setTag(kZQTagBack);
  // Touchable, as a scene file's buttons are, yet nothing listens to its click.
  bare->setClickAble(true);
  content->addChild(bare);
  ZQModalDialog* d = open(content);
  wait(0.45f);
  key(fe::KeyCode::Back);
  EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
  EXPECT_FALSE(d->getContentNode()->isEnabled());
  // Closing again does nothing.
  d->close(-1);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(Dialogs, CloseGoesTheWayItCameUnlessTold) {
  struct Case {
    int show, close;
    float endScale;
  } cases[] = {{1, -1, 0.2f}, {1, 2, 0.5f}, {2, -1, 0.5f}};
  for (const Case& c : cases) {
    QMSprite* content = board({});
    content->setScale(2);
    fe::RefPtr<ZQModalDialog> d = open(content, c.show);
    wait(0.6f);
    ASSERT_TRUE(d->isShown());
    EXPECT_FLOAT_EQ(content->getScale(), 2);
    d->close(c.close);
    wait(0.55f);
    EXPECT_NEAR(content->getScale(), c.endScale, 1e-4) << c.show << "," << c.close;
    EXPECT_FALSE(content->isVisible());
    wait(0.3f);
  }
}

// The game's snapshot dialog from the built assets.
class Snapshot : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    if (!haveAssets()) FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
  }
  Vec2 worldOf(const std::string& key) {
    fe::Node* n = snap->getLayerJson()->getSubNode(key);
    return n->getParent()->convertToWorldSpace(n->getPosition());
  }
  ZQSnapshotLayerJson* snap = nullptr;
};

TEST_F(Snapshot, FlashShowButtonsAndCloseThroughTheTimelines) {
  // A square photo in the 16:9 frame: "mainLayer" is squeezed on X only.
  fe::RefPtr<fe::Texture2D> photo = fe::test::pictureTexture(100, 100, {{0, 128, 255, 255}});
  snap = ZQSnapshotLayerJson::snapShow("game/json/snapshot.json", photo.get(), nullptr, 20);
  ASSERT_NE(snap, nullptr);
  fe::RefPtr<ZQSnapshotLayerJson> keep(snap);
  snap->setOnDialogClose([this](ZQModalDialog*) { log.push_back("closed"); });
  fe::Node* main = snap->getLayerJson()->getSubNode("mainLayer");
  EXPECT_FLOAT_EQ(main->getScaleX(), 432.f / 768.f);
  EXPECT_FLOAT_EQ(main->getScaleY(), 1);
  fe::Node* closeButton = snap->getLayerJson()->getSubNode("close");
  EXPECT_FLOAT_EQ(closeButton->getScaleX() * main->getScaleX(), 1);
  EXPECT_FLOAT_EQ(snap->getLayerJson()->getSubNode("button2")->getScaleX() * main->getScaleX(), 1);
  EXPECT_EQ(closeButton->getTag(), kZQTagClose);

  std::vector<std::string> clicks;
  snap->setOnButtonClick([&](fe::Node* n, QMTouchEvent* e) {
    clicks.push_back(std::string(snap->getLayerJson()->getSubKeyByNode(n)) + (e ? "" : "*"));
  });

  // The mask waits for the flash, then fades in with "aniShow".
  step(10);
  EXPECT_FALSE(snap->isShown());
  EXPECT_EQ(snap->getMaskLayer()->getOpacity(), 0);
  wait(1.1f);
  EXPECT_TRUE(snap->isShown());
  EXPECT_EQ(snap->getMaskLayer()->getOpacity(), 150);

  tap(worldOf("button2"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"button2"}));
  tap(kBehind);
  EXPECT_TRUE(log.empty());

  // The close button tells the button callback too, then "aniClose" plays out and the dialog
  // goes 0.1 seconds after it.
  tap(worldOf("close"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"button2", "close*"}));
  EXPECT_EQ(log, (std::vector<std::string>{"closed"})) << "the close callback";
  wait(0.3f);
  EXPECT_EQ(snap->getParent(), scene);
  wait(0.5f);
  EXPECT_EQ(snap->getParent(), nullptr);
}

TEST_F(Snapshot, AMissingLayoutShowsNothing) {
  fe::RefPtr<fe::Texture2D> photo = fe::test::pictureTexture(16, 9, {{0, 0, 0, 255}});
  EXPECT_EQ(ZQSnapshotLayerJson::snapShow("game/json/none.json", photo.get(), nullptr, 0), nullptr);
}

}  // namespace
