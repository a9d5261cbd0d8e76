/*
 * Drives two pop-up hints frame by frame: a wish tip that opens and closes on touch, and a bubble
 * on a dog that suggests the next game. The wish tip tests share a fixture that builds a small
 * tree of named nodes and queues touches on the view. The bubble test depends on the played-games
 * list in GameManager instead. Both hints are also given new requests while an earlier animation
 * is still running.
 */
#include "app/manager/GameManager.h"
#include "app/scene/GameFinishWidgets.h"
#include "engine/view/GLView.h"
#include "home/dog/DogFixture.h"
#include "home/dog/PropRecommendTip.h"
#include "home/dog/RoleRecommendGameBubble.h"
#include "support/Pictures.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {

class WishBubble : public DogStage {
 protected:
  void SetUp() override {
    DogStage::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // lines below would go on with a stage that was never finished.
    if (HasFatalFailure()) return;
    picture = fe::test::pictureTexture(40, 40, {{0, 0, 255, 255}});
    layer = QMLayer::create();
    scene->addChild(layer);
    QMSprite* rater = QMSprite::createWithTexture(picture.get());
    rater->setName("rater");
    rater->setPosition(fe::Vec2(30, 30));
    layer->addChild(rater);
    saying = fe::Node::create();
    saying->setName("saying");
    saying->setContentSize(fe::Size(80, 60));
    saying->setPosition(fe::Vec2(60, 60));
    layer->addChild(saying);
    QMSprite* icon = QMSprite::createWithTexture(picture.get());
    icon->setName("icon");
    saying->addChild(icon);
    tip = new PropRecommendTip();
    ASSERT_TRUE(tip->init(layer));
    scene->addChild(tip);
    // The scene holds its own reference by now, so the one from new is given up; tip stays valid
    // only while the scene keeps the node.
    tip->release();
  }
  // Rounds down and adds a frame, so 0.6 gives 35 + 1 = 36 frames of 17 ms, or 612 ms.
  void seconds(float s) { step(static_cast<int>(s / 0.017f) + 1); }
  void tap() {
    fe::Vec2 p = tip->getRater()->getPositionWorld();
    auto* view = fe::Director::instance()->getOpenGLView();
    view->queueTouch(fe::EventTouch::Code::Began, 0, p);
    step();
    view->queueTouch(fe::EventTouch::Code::Ended, 0, p);
    step(4);
  }

  fe::RefPtr<fe::Texture2D> picture;
  QMLayer* layer = nullptr;
  fe::Node* saying = nullptr;
  PropRecommendTip* tip = nullptr;
};

TEST_F(WishBubble, TapsOpenAndClose) {
  EXPECT_FLOAT_EQ(saying->getScale(), 0);
  EXPECT_FALSE(tip->getIcon()->isVisible());
  tap();
  seconds(0.6f);
  EXPECT_TRUE(tip->isOpen());
  EXPECT_FLOAT_EQ(saying->getScale(), 1);
  EXPECT_TRUE(tip->getIcon()->isVisible());
  tap();
  seconds(0.6f);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_FLOAT_EQ(saying->getScale(), 0);
  tip->enableTip(false);
  tap();
  seconds(0.6f);
  EXPECT_FALSE(tip->isOpen()) << "a disabled button takes no touch";
}

TEST_F(WishBubble, ACloseWhileOpeningIsIgnoredAnOpenWhileClosingTurnsRound) {
  tip->visibleTip(true, 6);
  seconds(0.25f);
  // Only 15 frames (255 ms) have passed, so the tip is still opening and this close is dropped,
  // not queued.
  tip->visibleSaying(false, {});
  seconds(0.4f);
  EXPECT_TRUE(tip->isOpen());
  EXPECT_FLOAT_EQ(saying->getScale(), 1);
  EXPECT_EQ(tip->getCategory(), 6);

  bool opened = false;
  tip->visibleTip(false, -1);
  seconds(0.25f);
  tip->visibleSaying(true, [&] { opened = true; });
  seconds(0.6f);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(tip->isOpen());
  EXPECT_FLOAT_EQ(saying->getScale(), 1);
  EXPECT_TRUE(tip->getIcon()->isVisible());
  EXPECT_EQ(tip->getCategory(), 6);
}

TEST_F(DogStage, TheRoomBubbleOffersTheShowAfterThreeGames) {
  // GameManager outlives the test, so the list is emptied here and again at the end to keep games
  // from leaking between tests.
  GameManager::getInstance()->setPlayedGameArray({});
  for (int game : {5, 6, 7})
    GameManager::getInstance()->addPlayedGame(GameData(GameNumber(game), 0));
  Role* dog = addDog(2, true);
  ASSERT_TRUE(dog);
  RoleRecommendGameBubble* node = RoleRecommendGameBubble::create(dog);
  ASSERT_TRUE(node);
  scene->addChild(node);
  ASSERT_TRUE(node->getBubble());
  EXPECT_EQ(node->suggestedGame(), 8);
  node->visibleBubble(true);
  EXPECT_EQ(node->getBubble()->getJumpGameIndex(), 8);
  EXPECT_NE(node->getBubble()->getGameSprite()->getSpriteFileName().find("gameico08.png"),
            std::string::npos);
  EXPECT_FALSE(node->isBubbleVisible()) << "still coming in";
  node->visibleBubble(false);
  EXPECT_FALSE(node->getBubble()->getIsNormalOut()) << "hiding while coming in does nothing";
  step(200);
  EXPECT_TRUE(node->isBubbleVisible());
  node->visibleBubble(false);
  EXPECT_TRUE(node->getBubble()->getIsNormalOut());
  EXPECT_FALSE(node->isBubbleVisible());
  GameManager::getInstance()->setPlayedGameArray({});
}

}  // namespace
