/*
 * Builds a small care scene as JSON, loads it on a running stage and plays a CareKit with queued
 * touches and counted ticks, checking positions, visibility and callbacks at chosen moments. The
 * fixture's load writes the scene file, finds the bar and scroller in it, makes the kit and wires
 * each icon's touch, move and release to it. Those handlers report through counters and a list of
 * sound keys that the tests read. An item can be pulled out once the box is open, so tests that
 * touch items call load, then open, then drag. Tests that loop over styles set the stage up again
 * for each one.
 */
#include "games/care/kit/CareKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/rewards/MainGiftManger.h"
#include "engine/TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/view/GLView.h"
#include "support/NodePoints.h"
#include "support/SaveFolder.h"
#include "support/TouchStage.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"

namespace {

using fe::Vec2;

// One item of the box: a 112-point layer with its icon, grip point and badge.
std::string item(int n, float y) {
  const std::string name = "item" + std::to_string(n);
  return R"({"Name":")" + name + R"(","ctype":"PanelObjectData","Size":{"X":112,"Y":112},
    "Position":{"X":9,"Y":)" +
         std::to_string(y) + R"(},"Children":[
      {"Name":"ico","ctype":"PanelObjectData","Size":{"X":112,"Y":112}},
      {"Name":"node","ctype":"SingleNodeObjectData","Position":{"X":56,"Y":56}},
      {"Name":"number_bar","ctype":"SingleNodeObjectData","Position":{"X":90,"Y":90},"Children":[
        {"Name":"number","ctype":"TextObjectData","LabelText":"0"}]}]})";
}

// A scene file with the closed box and its open form: four items in a 130 x 350 column, so
// the column scrolls.
std::string sceneFile(Vec2 scroller) {
  std::string items;
  // The y values run 238, 126, 14, -98, so the items adjoin without gaps and need 4 x 112 = 448
  // points in a 350-point column. The comma goes before each item but the first, since JSON allows
  // none at the end.
  for (int i = 0; i < 4; ++i) items += (i ? "," : "") + item(i + 1, 238 - 112 * i);
  // propBar is authored far outside the window at (-900, -900), so finding it in place after
  // opening shows that openPropBox moved it there.
  return R"({"Content":{"Content":{"ObjectData":{"Name":"root","ctype":"LayerObjectData",
    "Size":{"X":1363,"Y":768},"Children":[
    {"Name":"box","ctype":"PanelObjectData","Position":{"X":1150,"Y":200},"Size":{"X":50,"Y":50}},
    {"Name":"propBar","ctype":"PanelObjectData","Position":{"X":-900,"Y":-900},"Children":[
      {"Name":"box_down","ctype":"SingleNodeObjectData","Position":{"X":0,"Y":50}},
      {"Name":"box_up","ctype":"SpriteObjectData","Position":{"X":10,"Y":265}},
      {"Name":"ScrollView__Bar","ctype":"ScrollViewObjectData","ScrollDirectionType":"Vertical",
       "Position":{"X":)" +
         std::to_string(scroller.x) + R"(,"Y":)" + std::to_string(scroller.y) +
         R"(},"Size":{"X":130,"Y":350},"Children":[)" + items + "]}]}]}}}}";
}

// The scene file laid out as the scene base lays it, on a running scene, with real touches
// through the view's queue on game time.
class Kit : public fe::test::TouchStage {
 protected:
  void SetUp() override {
    TouchStage::SetUp();
    fe::FileUtils::instance().addSearchPath(folder.path(), true);
  }

  // Loads the box with `style`; the scroller is authored where the style rests it.
  void load(const CareKitStyle& style, float windowWidth = 1363) {
    // Counters and sounds start afresh because one fixture object may load several styles in turn.
    pulledOut = putAway = 0;
    sounds.clear();
    // The file has to be written before create, which finds it by name through the search path
    // added in SetUp.
    folder.write("box.json", sceneFile(style.scrollerHome));
    layer = QMLayerJson::create("box.json");
    ASSERT_NE(layer, nullptr);
    // With the anchor at the centre and respected, the 1363-wide layer sits in the middle of the
    // window: at 1536 its left edge lies at 768 - 681.5 = 86.5.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setPosition(windowWidth * 0.5f, 384);
    scene->addChild(layer);
    bar = layer->getSubLayer("propBar");
    scroller = layer->getSubScrollLayer("ScrollView__Bar");
    ASSERT_TRUE(bar && scroller);
    ASSERT_EQ(scroller->getItemCount(), 4);
    kit = std::make_unique<CareKit>(scene, layer, layer->getSubNode("box"), style);
    kit->playSound = [this](const std::string& key) { sounds.push_back(key); };
    kit->prepareItems(scroller, "ico", [this](QMBase* icon, QMLayer*) {
      icon->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) {
        // A refused touch returns before stopIdleHint, so the idle hint keeps running unless the
        // item really accepts the finger.
        if (!kit->mayTouchItem(n, e)) return false;
        kit->stopIdleHint();
        return true;
      });
      icon->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) {
        return kit->pullOut(n, e, scroller, [this] { ++pulledOut; });
      });
      icon->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) {
        // A plain click, or a drag that merely scrolled and left the scroller running, puts
        // nothing back. A paused scroller is the sign that an item is out.
        if (!e->isClick() && scroller->isScrollPaused())
          kit->backToScroll(n, scroller, [this] { ++putAway; });
      });
    });
  }
  void open() {
    kit->openPropBox(bar);
    // This is the wait after which the first test finds the scroller released; a drag queued
    // earlier would meet a paused scroller.
    seconds(0.7);
  }
  fe::Node* icon(int n) {
    // Items are numbered from 1 here, like their names, while getItem counts from 0.
    return scroller->getItem(n - 1)->getContentNode()->getChildByName("ico");
  }
  Vec2 worldCentre(fe::Node* n) { return fe::test::worldCentre(n); }

  void seconds(double s) {
    // Time passes in whole ticks, 60 to a second: 0.15 gives 9 and 0.08 rounds to 5. Because 60 x
    // 17 is 1020, a little more game time passes than asked for.
    for (int i = 0; i < std::lround(s * 60); ++i) tick(17);
  }
  void queue(fe::EventTouch::Code code, Vec2 p) {
    touch(code, p);
    tick(17);
  }
  // A finger from `from` by `by` in eight moves; it stays down.
  void dragBy(Vec2 from, Vec2 by) {
    queue(fe::EventTouch::Code::Began, from);
    // The drag is split evenly, so a pull of (-300, 20) goes 37.5 points left per move. That is
    // why the pull test lets the item trail by up to 40.
    for (int i = 1; i <= 8; ++i) queue(fe::EventTouch::Code::Moved, from + by * (i / 8.0f));
  }
  void lift(Vec2 at) { queue(fe::EventTouch::Code::Ended, at); }

  fe::test::TempFolder folder;
  SaveFolder save;
  // These plain pointers lead into the tree that load hangs on the scene, and each load sets them
  // anew.
  QMLayerJson* layer = nullptr;
  QMLayer* bar = nullptr;
  QMScrollLayer* scroller = nullptr;
  std::unique_ptr<CareKit> kit;
  std::vector<std::string> sounds;
  int pulledOut = 0, putAway = 0;
};

void expectNear(Vec2 actual, Vec2 expected, const char* what, float within = 0.5f) {
  EXPECT_NEAR(actual.x, expected.x, within) << what;
  EXPECT_NEAR(actual.y, expected.y, within) << what;
}

TEST_F(Kit, TheBoxOpensWhereEachSceneWantsItAndTheScrollerWaitsUntilThen) {
  struct Case {
    const char* scene;
    CareKitStyle style;
    Vec2 layerAt, lidAt;
  } cases[] = {
      {"feeding", CareKitStyle::feeding(), {1150, 150}, {10, 265}},
      {"washing", CareKitStyle::washing("showerGel"), {1150, 150}, {10, 265}},
      {"grooming", CareKitStyle::grooming(), {1140, 150}, {10, 195}},
  };
  for (Case& c : cases) {
    // gtest also runs SetUp before the body and TearDown after it, so the stage must bear two
    // set-ups or two tear-downs in a row.
    SetUp();
    load(c.style);
    fe::Node* lid = bar->getChildByName("box_up");
    QMBase::convertToQMBase(lid)->saveCurrentPosition();  // washing's authored lid
    EXPECT_TRUE(scroller->isScrollPaused()) << c.scene;
    // The next three checks run without a tick between, so hiding the box and placing the bar and
    // lid must happen within this call.
    kit->openPropBox(bar);
    EXPECT_FALSE(layer->getSubNode("box")->isVisible()) << c.scene;
    expectNear(bar->getPosition(), c.layerAt, c.scene);
    // 50 is box_down's y in the scene file, so the lid starts at 129 and rises from there.
    EXPECT_FLOAT_EQ(lid->getPositionY(), 50 + 79) << c.scene;
    seconds(0.55);
    expectNear(scroller->getPosition(), c.style.scrollerHome, c.scene);
    expectNear(lid->getPosition(), c.lidAt, c.scene);
    // Movement must be over by 0.55 s, while the scroller's release is checked at 0.70 s.
    seconds(0.15);
    EXPECT_FALSE(scroller->isScrollPaused()) << c.scene;

    // Closing: the scroller drops by the lid's rise as the lid comes down, then the box shows.
    kit->closePropBox(bar);
    EXPECT_TRUE(scroller->isScrollPaused()) << c.scene;
    seconds(1.2);
    expectNear(lid->getPosition(), Vec2(10, 129), c.scene);
    // For feeding the lid rises from 129 to 265, so the scroller ends 136 below its home; for
    // grooming it is 195 - 129 = 66.
    expectNear(scroller->getPosition(), c.style.scrollerHome - Vec2(0, c.lidAt.y - 129), c.scene);
    EXPECT_FALSE(bar->isVisible()) << c.scene;
    EXPECT_TRUE(layer->getSubNode("box")->isVisible()) << c.scene;
    TearDown();
  }
}

TEST_F(Kit, ALeftwardPullTakesTheItemOutUnderTheFingerAndLettingGoFliesItBack) {
  struct Case {
    const char* scene;
    CareKitStyle style;
  } cases[] = {{"washing", CareKitStyle::washing("")}, {"feeding", CareKitStyle::feeding()}};
  for (Case& c : cases) {
    SetUp();
    load(c.style);
    open();
    fe::Node* ico = icon(1);
    const Vec2 slot = ico->getPosition();
    const Vec2 from = worldCentre(ico) + Vec2(20, -10);
    const Vec2 to = from + Vec2(-300, 20);
    dragBy(from, to - from);
    seconds(0.15);
    EXPECT_EQ(pulledOut, 1) << c.scene;
    EXPECT_TRUE(scroller->isScrollPaused()) << c.scene;
    // The icon is hidden while out, yet its position still follows the finger, so the next check
    // can read it.
    EXPECT_FALSE(ico->isVisible()) << c.scene;
    EXPECT_EQ(sounds, std::vector<std::string>{"Common:pick"}) << c.scene;
    // Its grip point ("node", at the icon's centre) came to the finger; the move on which it
    // came out is not followed, so it trails by up to that one move.
    expectNear(worldCentre(ico), to, c.scene, 40);

    lift(to);
    const float flight = c.style.flyBackSeconds;
    // The two waits bracket the landing: just before the style's flight time ends the icon is
    // still over 5 points away and putAway is 0, and five ticks later both have changed.
    seconds(flight - 0.06);
    EXPECT_EQ(putAway, 0) << c.scene;
    EXPECT_GT(ico->getPosition().distance(slot), 5) << c.scene;
    seconds(0.08);
    EXPECT_EQ(putAway, 1) << c.scene;
    expectNear(ico->getPosition(), slot, c.scene);
    EXPECT_TRUE(ico->isVisible()) << c.scene;
    seconds(0.15);
    EXPECT_FALSE(scroller->isScrollPaused()) << c.scene;
    TearDown();
  }
}

TEST_F(Kit, AnUpwardDragScrollsTheListAndLeavesTheItemsIn) {
  load(CareKitStyle::feeding());
  open();
  const float before = scroller->getPositionY();
  const Vec2 from = worldCentre(icon(2));
  // The drag drifts 8 points left while rising 80, so a slight leftward slip must not count as a
  // pull.
  dragBy(from, Vec2(-8, 80));
  lift(from + Vec2(-8, 80));
  seconds(1);
  EXPECT_EQ(pulledOut, 0);
  EXPECT_FALSE(scroller->isScrollPaused());
  EXPECT_GT(scroller->getPositionY(), before + 20);
  EXPECT_TRUE(icon(2)->isVisible());
}

TEST_F(Kit, EveryFoodBadgeReads99AndUsingOneDoesNotLowerIt) {
  load(CareKitStyle::feeding());
  for (int n = 1; n <= 4; ++n) {
    fe::Node* badge = scroller->getItem(n - 1)->getContentNode()->getChildByName("number_bar");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible()) << n;
    // The scene file authors every badge as "0", so the 99 has to come from the kit.
    EXPECT_EQ(badge->getChildByName<fe::Label>("number")->getString(), "99") << n;
  }
  MainGiftManger::getInstance()->useProp("food01", 1);
  open();
  dragBy(worldCentre(icon(1)), Vec2(-200, 0));
  lift(worldCentre(icon(1)));
  seconds(0.5);
  fe::Node* first = scroller->getItem(0)->getContentNode()->getChildByName("number_bar");
  EXPECT_EQ(first->getChildByName<fe::Label>("number")->getString(), "99");

  // Grooming's items are no gifts: no badge.
  SetUp();
  load(CareKitStyle::grooming());
  EXPECT_EQ(CareKit::itemKey("food", 3), "food03");
  TearDown();
}

TEST_F(Kit, TheIdleHintShowsAtTheStylesTickAndATouchOnAToolFadesItsFinger) {
  struct Case {
    const char* scene;
    CareKitStyle style;
    int tick;
  } cases[] = {{"feeding", CareKitStyle::feeding(), 6}, {"washing", CareKitStyle::washing(""), 5}};
  for (Case& c : cases) {
    SetUp();
    load(c.style);
    open();
    QMLayer* finger = QMLayer::create();
    scene->addChild(finger, 1001);
    finger->setOpacity(0);
    kit->hintFinger = finger;
    int hints = 0;
    // The callback refers to locals of this turn of the loop, so the hint must have stopped before
    // the turn ends; the touch further down does that.
    kit->startIdleHint([&] {
      ++hints;
      finger->setOpacity(255);
      finger->setPosition(kit->firstItemHintPoint(scroller));
    });
    // For feeding, 5.5 s leaves the count at 5 with no hint, and one second more passes the sixth
    // tick.
    seconds(c.tick - 0.5);
    EXPECT_EQ(hints, 0) << c.scene;
    EXPECT_EQ(kit->idleTicks(), c.tick - 1) << c.scene;
    seconds(1);
    EXPECT_EQ(hints, 1) << c.scene;
    // Taking (56, 56) from the centre of the 112-point icon gives its lower left corner, from
    // which the style's offset is measured.
    expectNear(finger->getPosition(), worldCentre(icon(1)) - Vec2(56, 56) + c.style.itemHintOffset,
               c.scene);
    seconds(10);
    EXPECT_EQ(hints, 1) << c.scene;  // once a quiet spell

    queue(fe::EventTouch::Code::Began, worldCentre(icon(1)));
    seconds(0.25);
    EXPECT_EQ(finger->getOpacity(), 0) << c.scene;
    EXPECT_FALSE(kit->isIdleHintRunning()) << c.scene;
    TearDown();
  }
}

TEST_F(Kit, AToolTakenUpPutsItsGripUnderTheFingerAndGoesBackToItsPlace) {
  load(CareKitStyle::washing(""));
  QMLayer* tool = QMLayer::create();
  tool->setContentSize(fe::Size(80, 40));
  tool->setPosition(200, 100);
  fe::Node* grip = fe::Node::create();
  grip->setName("adsorbent");
  grip->setPosition(20, 10);
  tool->addChild(grip);
  layer->addChild(tool);
  // Saved while the tool still lies at (200, 100), the place where returnTool is expected to bring
  // it.
  tool->saveCurrentProperties();
  Vec2 finger(700, 500);
  tool->setOnTouchAble([&](fe::Node* n, QMTouchEvent* e) {
    kit->pickUpTool(n, e, 1.15f);
    return true;
  });
  tool->setClickAble(true);
  // The press at (60, 30) is away from the grip at (20, 10), so the tool has to jump for the grip
  // to reach the finger.
  queue(fe::EventTouch::Code::Began, tool->convertToWorldSpace(Vec2(60, 30)));
  // The press lands on the tool; the jump is worked out from that finger.
  finger = tool->convertToWorldSpace(Vec2(60, 30));
  seconds(0.15);
  expectNear(grip->convertToWorldSpace(Vec2()), finger, "grip", 3);
  EXPECT_NEAR(tool->getScale(), 1.15f, 1e-4);
  kit->returnTool(tool);
  seconds(0.1);
  // Still away after 0.1 s and home by 0.25 s, so the return must be a flight and not a jump.
  EXPECT_GT(tool->getPosition().distance(Vec2(200, 100)), 1);
  seconds(0.15);
  expectNear(tool->getPosition(), Vec2(200, 100), "back");
}

TEST_F(Kit, WorldPointsLandWhereTheyAreSeenOnAWideWindow) {
  struct Case {
    float window;
    float shift;
  } cases[] = {{1363, 0}, {1536, (1536 - 1363) / 2.0f}};
  for (Case& c : cases) {
    SetUp();
    load(CareKitStyle::grooming(), c.window);
    const Vec2 world(700, 300);
    // On the 1536 window, world (700, 300) becomes scene (613.5, 300); at 1363 the shift is 0 and
    // both agree.
    expectNear(kit->worldToScene(world), world - Vec2(c.shift, 0), "to scene");
    expectNear(kit->sceneToWorld(kit->worldToScene(world)), world, "back");
    TearDown();
  }
}

}  // namespace
