/*
 * Plays a dog-grooming salon by touches on a running game and checks what it leaves in storage.
 * Three tests share one fixture: a helper enters the salon, from the map or directly, and waits
 * for the comb, then playThrough works through the seven steps in order, since each step opens
 * only when the one before has ended. The full visit then taps Finish, looks at files and
 * settings, restarts the game and reads the look back in the dressing room. The other two tests
 * repeat the play at other frame sizes and leave early by the Back button.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "bridge/data/DataTool.h"
#include "bridge/sprites/UIFrameSprite.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/care/grooming/P003.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "home/dressing/DressLayer.h"
#include "home/dressing/P004.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "support/CareSteps.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "support/SignedIn.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollItem.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

// Needs a node that has a parent: a node's position is given in its parent's space, so it is the
// parent that converts it.
Vec2 worldOf(Node* node) {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

// The point to touch for a node. The middle of the bounding box is used because the position alone
// depends on the anchor and need not lie in the middle.
Vec2 centre(Node* node) {
  Rect box = node->getBoundingBox();
  return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
}

// The icon of list item n (from 1).
QMSprite* itemIcon(QMScrollLayer* list, int n) {
  // Lists count from 0, so item 3 of a test is getItem(2). A missing list, item, content node or
  // "ico" sprite gives null instead of a crash here, but centre() does not accept null.
  QMScrollItem* item = list ? list->getItem(n - 1) : nullptr;
  Node* content = item ? item->getContentNode() : nullptr;
  return content ? dynamic_cast<QMSprite*>(content->getChildByName("ico")) : nullptr;
}

// One frame size to play at; the name marks both the failure trace and the screenshots of that
// run.
struct Shape {
  const char* name;
  Size frame;
};

// Keeps no state of its own: the driver and the salon are handed to each helper, so a test can
// build a new driver for each run.
class Grooming : public ::testing::Test {
 protected:
  // A fresh run: no game played yet, so the map neither shows stars nor suggests another.
  void SetUp() override { freshRun(); }

  // From the title over the map into the salon, until the comb can be taken.
  P003* enterFromMap(GameDriver& game) {
    // Null means the salon was not reached. The outcome of the wait for the comb is not passed on
    // to the caller.
    P003* salon = enterFromTitle<P003>(game, kGameGrooming);
    if (salon) game.waitUntil([&] { return salon->getComb()->isEnabled(); }, 10, "the comb ready");
    return salon;
  }

  // Straight from the title into the salon, as the loading screen takes any scene.
  P003* enterDirectly(GameDriver& game) {
    P003* s = openFromTitle<P003>(game, kGameGrooming, 40);
    if (s) game.waitUntil([&] { return s->getComb()->isEnabled(); }, 10, "the comb ready");
    return s;
  }

  // A failed ASSERT ends only this function, not playThrough; the step check that follows each
  // call is what stops the visit there.
  void tapNext(GameDriver& game, P003* s) {
    ASSERT_TRUE(game.waitUntil([&] { return s->isNextEnabled(); }, 8, "Next"));
    game.stepSeconds(0.6);
    game.tap(centre(s->getNextBtn()));
  }

  // Returns void because the ASSERT macros need it, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop as well. Steps 1 and 4 move on by themselves once their work is done; steps 2, 3, 5
  // and 6 need a tap on Next, and step 7 ends in the finish.
  void playThrough(GameDriver& game, P003* s, const std::string& shots) {
    ASSERT_NE(s, nullptr);
    Role* dog = s->getRole();
    ASSERT_NE(dog, nullptr);
    game.stepSeconds(1.2);
    game.screenshot(shots + "1_comb");
    grooming::combAllTufts(game, s);
    ASSERT_TRUE(game.waitUntil([&] { return s->currentStep == 2; }, 6, "step 2"));

    // Step 2: a style from the machine.
    ASSERT_TRUE(game.waitUntil(
        [&] { return s->getHairStyleScroll() && !s->getHairStyleScroll()->isScrollPaused(); }, 6,
        "the style list"));
    game.stepSeconds(0.3);
    QMSprite* style = itemIcon(s->getHairStyleScroll(), 3);
    ASSERT_NE(style, nullptr);
    game.tap(centre(style));
    ASSERT_TRUE(game.waitUntil([&] { return s->getHairStyle() == 3; }, 6, "the new style"));
    game.screenshot(shots + "2_style");
    // Taken before Next is tapped, while the list is still in its place; afterwards the icon would
    // be moving away.
    const Vec2 lateStyle = centre(itemIcon(s->getHairStyleScroll(), 1));
    tapNext(game, s);
    // A style tapped while the list leaves changes nothing under the colour step.
    game.tap(lateStyle);
    ASSERT_TRUE(game.waitUntil([&] { return s->currentStep == 3; }, 6, "step 3"));
    // Gives a wrongly accepted tap time to take effect, so that a style still at 3 means
    // something. Next must be off again until the hair is painted.
    game.stepSeconds(2.5);
    EXPECT_EQ(s->getHairStyle(), 3);
    EXPECT_FALSE(s->isNextEnabled());

    // Step 3: turn the disk a sector on, then paint.
    ASSERT_TRUE(
        game.waitUntil([&] { return s->getColorBrushLayer()->isEnabled(); }, 6, "the brush"));
    grooming::turnDisk(game, s);
    grooming::paintHair(game, s);
    EXPECT_TRUE(s->isNextEnabled()) << "painting the hair enables Next";
    game.screenshot(shots + "3_colour");
    tapNext(game, s);
    ASSERT_TRUE(game.waitUntil([&] { return s->currentStep == 4; }, 6, "step 4"));

    // Step 4: paint both eyelashes in.
    QMSprite* lashBrush = s->getEyelashBrush();
    ASSERT_TRUE(game.waitUntil([&] { return lashBrush->isEnabled(); }, 6, "the eyelash brush"));
    // One pass may not cover both lashes, so up to three are made; the loop ends early when the
    // salon leaves step 4.
    for (int attempt = 0; attempt < 3 && s->currentStep == 4; ++attempt) {
      const Vec2 g = centre(lashBrush);
      game.touchDown(0, g);
      game.step(10);
      game.touchMove(0, g + Vec2(-50, 0));
      game.step(2);
      // Measured after the brush has been picked up and moved, since the offset between its two
      // child nodes is wanted as it is in the hand. paintOver gets it along with the eye's
      // position.
      const Vec2 t = worldOf(lashBrush->getChildByName("collision")) -
                     worldOf(lashBrush->getChildByName("adsorbent"));
      for (const char* eye : {"eyeballl", "eyeballr", "eyeballl"}) {
        grooming::paintOver(game, dog->getSlotWorldPosition(eye), 70, t, 16,
                            [&] { return s->isEyelashDone() || s->currentStep != 4; });
        // Wrapping the literal in std::string compares the text; two plain char pointers would
        // compare addresses.
        if (attempt == 0 && eye == std::string("eyeballl")) game.screenshot(shots + "4_eyelashes");
      }
      game.touchUp(0, g);
      game.stepSeconds(0.5);
    }
    ASSERT_TRUE(game.waitUntil([&] { return s->currentStep == 5; }, 6, "step 5"));
    int lash = 0;
    EXPECT_TRUE(DataTool::r_int("RoleDress000:eyelash", lash));
    EXPECT_EQ(lash, 2) << "the painted eyelashes are saved with the step";

    // Step 5: one sticker tapped on, one dragged out and dropped on the face.
    QMScrollLayer* stickers = s->getFaceDrawScroll();
    ASSERT_TRUE(game.waitUntil([&] { return !stickers->isScrollPaused(); }, 6, "the sticker box"));
    game.stepSeconds(0.3);
    game.tap(centre(itemIcon(stickers, 1)));
    ASSERT_TRUE(game.waitUntil([&] { return s->getFaceStickers().size() == 1; }, 4, "a sticker"));
    ASSERT_TRUE(game.waitUntil([&] { return !stickers->isScrollPaused(); }, 4, "the icon back"));
    // Both ends of the drag are fixed before the touch, because the icon may move once it is held.
    const Vec2 from = centre(itemIcon(stickers, 2));
    const Vec2 face = dog->getBoneWorldPosition("glasses") + Vec2(40, -30);
    game.touchDown(0, from);
    game.step(4);
    for (int k = 1; k <= 20; ++k) {
      // Twenty even moves, one frame apart: k = 10 is halfway and k = 20 lies exactly on the face,
      // where the finger then lifts.
      game.touchMove(0, from + (face - from) * (k / 20.0f));
      game.step(1);
    }
    game.touchUp(0, face);
    ASSERT_TRUE(
        game.waitUntil([&] { return s->getFaceStickers().size() == 2; }, 4, "a dropped sticker"));
    EXPECT_EQ(s->getFaceStickerNumbers(), (std::vector<int>{1, 2}));
    game.stepSeconds(0.5);
    game.screenshot(shots + "5_stickers");
    // A sticker tapped just before Next lands after the step has ended: it only goes home.
    game.tap(centre(itemIcon(stickers, 3)));
    // Tapped directly, because tapNext waits at least 0.6 s first and the sticker could land
    // within the step.
    game.tap(centre(s->getNextBtn()));
    ASSERT_TRUE(game.waitUntil([&] { return s->currentStep == 6; }, 6, "step 6"));
    EXPECT_EQ(s->getFaceStickerNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(s->getFaceStickers().size(), 2u);

    // Step 6: two taps give the right eye, then the left eye, a design.
    QMScrollLayer* eyes = s->getCoolEyesScroll();
    ASSERT_TRUE(game.waitUntil([&] { return !eyes->isScrollPaused(); }, 6, "the eye box"));
    game.stepSeconds(0.3);
    game.tap(centre(itemIcon(eyes, 3)));
    // Item 3 shows as image 9 and item 2 below as image 8, six above the item number. The settings
    // keep the item numbers, so the saved values checked after Finish are 3 for the right eye and
    // 2 for the left.
    ASSERT_TRUE(game.waitUntil([&] { return s->getRightEyeImage() == 9; }, 4, "the right eye"));
    ASSERT_TRUE(game.waitUntil([&] { return !eyes->isScrollPaused(); }, 4, "the design back"));
    game.tap(centre(itemIcon(eyes, 2)));
    ASSERT_TRUE(game.waitUntil([&] { return s->getLeftEyeImage() == 8; }, 4, "the left eye"));
    game.stepSeconds(0.6);
    game.screenshot(shots + "6_eyes");
    tapNext(game, s);
    ASSERT_TRUE(game.waitUntil([&] { return s->currentStep == 7; }, 6, "step 7"));

    // Step 7: the first decoration finishes the game.
    QMScrollLayer* parts = s->getDecorationScroll();
    ASSERT_TRUE(game.waitUntil([&] { return !parts->isScrollPaused(); }, 6, "the decoration box"));
    game.stepSeconds(0.3);
    game.tap(centre(itemIcon(parts, 2)));
    ASSERT_TRUE(game.waitUntil([&] { return s->isFinished(); }, 4, "the finish"));
    game.stepSeconds(2.5);
    game.screenshot(shots + "7_finished");
  }
};

// A child's whole visit from the map, then the Finish button; what it made is saved.
TEST_F(Grooming, SevenStepsFromTheMapAndTheLookIsSaved) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  // life() chooses the half of the test: 0 plays and saves, 1 follows the restart. The second half
  // takes nothing from the first except what was stored.
  if (game.life() == 0) {
    P003* s = enterFromMap(game);
    ASSERT_NO_FATAL_FAILURE(playThrough(game, s, "grooming/16x9_"));
    if (HasFatalFailure()) return;
    RoleDressData before(1);
    const std::string sticker = before.getSavePath(RoleDressData::Sticker, 1);
    EXPECT_FALSE(FileUtils::instance().isFileExist(sticker)) << "stickers wait for the finish";
    ASSERT_TRUE(game.waitUntil([&] { return s->getFinishBtn() && s->getFinishBtn()->isVisible(); },
                               6, "the Finish button"));
    game.tap(centre(s->getFinishBtn()));
    game.stepSeconds(0.5);
    // The painter and sticker pictures are expected for all six dogs, though only one was groomed;
    // the hair is looked up once, with index 0.
    for (int dog = 1; dog <= 6; ++dog) {
      RoleDressData data(dog);
      EXPECT_TRUE(FileUtils::instance().isFileExist(data.getSavePath(RoleDressData::Painter, dog)))
          << dog;
      EXPECT_TRUE(FileUtils::instance().isFileExist(data.getSavePath(RoleDressData::Sticker, dog)))
          << dog;
    }
    int lash = 0, left = 0, right = 0;
    EXPECT_TRUE(DataTool::r_int("RoleDress000:eyelash", lash));
    EXPECT_TRUE(DataTool::r_int("RoleDress000:eyeballLeft", left));
    EXPECT_TRUE(DataTool::r_int("RoleDress000:eyeballRight", right));
    EXPECT_EQ(lash, 2);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 3);
    int none = 0;
    // r_int tells by its result whether the key exists, so a missing record differs from a stored
    // 0.
    EXPECT_FALSE(DataTool::r_int("RoleDress000:sticker01_type", none)) << "no sticker records";
    Image* hair = Image::createFromFile(RoleDressData(1).getSavePath(RoleDressData::Hair, 0));
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->getWidth(), 601);
    EXPECT_EQ(hair->getHeight(), 529);
    // The Finish button leads on to the suggested game, which may not be there yet.
    game.stepSeconds(2);
    game.restart();
  }
  if (game.life() == 1) {
    // The next launch: the dressing room's dog wears the look the salon made.
    P004* room = openFromTitle<P004>(game, kGameDressing, 40);
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->getDressLayer(), nullptr);
    Role* dog = room->getDressLayer()->getRole();
    ASSERT_NE(dog, nullptr);
    ASSERT_NE(dog->getDressManager(), nullptr);
    // Read through the dog's own dress manager, so this covers the loading of the look as well as
    // its storage.
    RoleDressData* look = dog->getDressManager()->getData();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->getEyeLash(), 2);
    EXPECT_EQ(look->getEyeBallLeft(), 2);
    EXPECT_EQ(look->getEyeBallRight(), 3);
    EXPECT_NE(look->getImageCreateFilePath(RoleDressData::Hair), "");
    EXPECT_NE(look->getImageCreateFilePath(RoleDressData::Painter), "");
    EXPECT_NE(look->getImageCreateFilePath(RoleDressData::Sticker), "");
    game.stepSeconds(2);
    game.screenshot("grooming/after_restart_dressing");
  }
}

// The same visit at the narrow and the wide screen shapes reaches the finish.
TEST_F(Grooming, FinishesAtOtherScreenShapes) {
  for (const Shape& shape : {Shape{"4x3", {1024, 768}}, Shape{"2x1", {1536, 768}}}) {
    SCOPED_TRACE(shape.name);
    // The framework runs SetUp once per test, not per loop pass; without this call the second
    // shape would start with what the first one saved. It comes before the driver is built.
    SetUp();
    GameOptions options;
    options.frame = shape.frame;
    GameDriver game(options);
    ASSERT_TRUE(game.isRunning());
    P003* s = enterDirectly(game);
    ASSERT_NO_FATAL_FAILURE(playThrough(game, s, std::string("grooming/") + shape.name + "_"));
  }
}

// Back in the middle of the combing leaves for the map and saves nothing.
TEST_F(Grooming, BackMidPlayLeavesWithoutSaving) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P003* s = enterDirectly(game);
  ASSERT_NE(s, nullptr);
  game.stepSeconds(1);
  ASSERT_NE(s->getBackBtn(), nullptr);
  game.tap(centre(s->getBackBtn()));
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map again"));
  // The play stops in step 1, so neither the hair picture nor the eyelash setting, which is
  // written when step 4 ends, may exist.
  RoleDressData data(1);
  EXPECT_FALSE(FileUtils::instance().isFileExist(data.getSavePath(RoleDressData::Hair, 0)));
  int lash = 0;
  EXPECT_FALSE(DataTool::r_int("RoleDress000:eyelash", lash));
}

}  // namespace
}  // namespace fe::test
