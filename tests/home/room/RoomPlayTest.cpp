/*
 * Plays the room scene through a driven game: touches go in at world points, and the results are
 * read back both from the live nodes and from the saved keys. The small helpers at the top turn
 * nodes into touch points and build the key names of prop slots and of the dog. The fixture starts
 * from a fresh run and brings the game to the room, by way of the map or straight from the title.
 * Gestures take time to play out, so the tests wait for the room to be ready or idle before they
 * compare places and saves. Pointers to the room and its nodes belong to one launch; what passes
 * from one launch to the next is the save.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "app/config/TableLookup.h"
#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/Loading.h"
#include "app/scene/PLoader.h"
#include "app/sound/UtilSound.h"
#include "app/title/P031.h"
#include "bridge/data/DataTool.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "home/dog/Role.h"
#include "home/dog/RoleRecommendGameBubble.h"
#include "home/dressing/BtnScrollPostionTip.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032ScrollManager.h"
#include "home/room/P009.h"
#include "home/room/P009Bar.h"
#include "home/room/P009Prop.h"
#include "support/GameDriver.h"
#include "support/HomeSteps.h"
#include "support/PlaySteps.h"
#include "support/SignedIn.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {
namespace {

// The bounding box is in the parent's space, so the parent converts it, and the node must have
// one. The point is a snapshot: after a node has moved it has to be asked for again.
Vec2 centre(Node* node) {
  Rect box = node->getBoundingBox();
  return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
}

// The slot is padded to five digits, so slot 1 with "use" gives "P009:prop00001_use". This has to
// match the store's own key format, or the reads below would find nothing.
std::string propKey(int slot, const char* name) {
  char key[64];
  std::snprintf(key, sizeof key, "P009:prop%05d_%s", slot, name);
  return key;
}

// The start value -99 survives when the key is missing. That keeps "never written" apart from -1,
// which marks a freed slot under "use".
int readInt(const std::string& key) {
  int v = -99;
  DataTool::r_int(key, v);
  return v;
}

// Uses the same marker as readInt: a key that was never written gives -99 and fails a comparison
// with the node's real value, unless that happens to be -99 too.
float readFloat(const std::string& key) {
  float v = -99;
  DataTool::r_float(key, v);
  return v;
}

// The dog's tag is read at the time of the call and padded to three digits: tag 2 and "x" give
// "Role002:x". The key therefore follows whichever dog is current.
std::string roleKey(const char* name) {
  char key[32];
  std::snprintf(key, sizeof key, "Role%03d:%s", GameUtil::getInstance()->getGameRoleTag(), name);
  return key;
}

// The shared ground of the room tests: a clean start, the way into the room, and lookups for bar
// items, props, the wall and sounds.
class Room : public ::testing::Test {
 protected:
  // When the framework calls this, a failed assert keeps the test body from running. Screenshots
  // also calls it directly, and there a failed assert just returns to the loop.
  void SetUp() override {
    freshRun();
    ASSERT_NE(PLoader::getLoader(kGameRoom), nullptr) << "the home layer registers the room";
  }

  // From the title through the map to the room, by touches, until the room takes touches.
  P009* enterFromMap(GameDriver& game) {
    // Null comes back when the building could not be held on the map, so callers assert on the
    // result before they use it.
    if (!holdBuilding(game, startFromTitle(game), kGameRoom)) return nullptr;
    return room::waitForRoom(game);
  }

  // Pages and items count from 1 here, while getSliders() counts from 0: page 4 is
  // getSliders()[3]. The parameter shares its name with the namespace, but a name before :: is
  // looked up among namespaces and types, so room::item still reaches the helper.
  static P009Item* item(P009* room, int page, int index) { return room::item(room, page, index); }

  // Takes the first child of the prop layer that is a prop and skips other nodes. A wallpaper is
  // not found here: the third launch expects null once the chair is gone, although a paper is
  // still on the wall.
  static P009PropBase* firstProp(P009* room) {
    for (Node* child : room->getPropLayer()->getChildren()) {
      if (auto* prop = dynamic_cast<P009PropBase*>(child)) return prop;
    }
    return nullptr;
  }

  // One tile, "bg01", stands for the whole wall. A missing tile or one of another type gives no
  // picture name, but the scene must have its "bg" layer.
  static std::string wallPicture(P009* room) {
    auto* tile =
        dynamic_cast<QMSprite*>(room->getSceneJson()->getSubLayer("bg")->getChildByName("bg01"));
    return tile ? tile->getSpriteFileName() : "";
  }

  // Matches a part of the sound's name, so folder and ending do not matter. It looks through the
  // whole record, so a test that means one certain play clears the records first.
  static bool heard(GameDriver& game, const char* name) {
    for (const std::string& s : game.soundsPlayed()) {
      if (s.find(name) != std::string::npos) return true;
    }
    return false;
  }

  void waitIdle(GameDriver& game, P009* room, const char* what) {
    room::waitIdle(game, room, what);
  }
};

// A fresh install, a won gift placed, moved and pinched, wallpapers changed, the dog moved, and
// what the next launches find of it.
TEST_F(Room, FurnishedByTouchesAndKeptAcrossRestarts) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());

  // life() tells which launch is running, 0 being the first. Each block fetches the room and its
  // items anew, because nodes of an earlier launch must not be used after a restart.
  if (game.life() == 0) {
    P009* room = enterFromMap(game);
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->getRole(), nullptr);
    EXPECT_TRUE(heard(game, "P009_tech01")) << "the room greets the player";

    // Every gift is dark and none is new.
    int items = 0;
    for (P009Slider* slider : room->getSliders()) {
      for (P009Item& it : slider->getItemArray()) {
        ++items;
        EXPECT_EQ(it.getIcon()->getSpriteFileName(), it.lockedPicture);
        EXPECT_FALSE(it.isNew());
      }
    }
    // The count keeps the checks in the loop honest: with an empty bar they would all pass without
    // looking at anything.
    EXPECT_EQ(items, 50);
    EXPECT_FALSE(room->hasNewItem());
    EXPECT_EQ(firstProp(room), nullptr);

    // The tips, with "ok" only: fewer than three games were played in a row.
    P009Popup_c* popup = room->getPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getBack()->isVisible());
    EXPECT_EQ(popup->getText()->getString(), TableLookup::read_message("P009:tips_02"));
    // The comparison above would also hold if the key had no text and both sides were empty, so
    // the text itself is checked too.
    EXPECT_FALSE(popup->getText()->getString().empty());
    // The box's voice waits for the greeting (which plays on in real time here): it is cut.
    const UtilSound::Keys greeting{"P009:P009_tech01", "P009:P009_tech02"};
    UtilSound::stop(&greeting);
    // Clearing here makes sure that the box voice found below comes from this tap.
    game.clearRecords();
    game.tap(centre(item(room, 1, 1)->getIcon()));
    // Both conditions are needed because the next touch goes to the window's own button: it has to
    // be open and no longer busy.
    ASSERT_TRUE(game.waitUntil([&] { return popup->isOpen() && !popup->isBusy(); }, 2,
                               "the tips on a tap"));
    EXPECT_TRUE(heard(game, "P009_box"));
    EXPECT_FALSE(room->isMainTouchEnable()) << "the open window holds the room";
    game.screenshot("room/tips");
    game.tap(centre(popup->getOk()));
    ASSERT_TRUE(game.waitUntil([&] { return room->isMainTouchEnable(); }, 2, "the tips closed"));
    EXPECT_EQ(shown<P009>(), room) << "ok only closes the tips";

    // Pulling a dark gift up opens the tips too, and leaves the gift in the bar.
    const Vec2 at = centre(item(room, 1, 2)->getIcon());
    game.drag(at, at + Vec2(0, 260), 0.4);
    ASSERT_TRUE(game.waitUntil([&] { return popup->isOpen() && !popup->isBusy(); }, 2,
                               "the tips on a pull"));
    EXPECT_EQ(firstProp(room), nullptr);
    game.tap(centre(popup->getOk()));
    waitIdle(game, room, "the tips closed again");
    EXPECT_TRUE(item(room, 1, 2)->getIcon()->isVisible());
    EXPECT_EQ(readInt("P009:Max"), -99) << "nothing was placed";

    // Three gifts are won before the next launch: a chair and two wallpapers.
    DataTool::w_bool("MainGift:t09_f01_s01_Obtain", true);
    DataTool::w_bool("MainGift:t09_f04_s01_Obtain", true);
    DataTool::w_bool("MainGift:t09_f04_s02_Obtain", true);
    // Written out before the restart, since the next launch learns of the gifts from the save. In
    // the key, f is the bar page and s the item: t09_f04_s02 is item(room, 4, 2) in the next
    // block.
    DataTool::flush_Data();
    game.restart();
  }

  if (game.life() == 1) {
    P009* room = enterFromMap(game);
    ASSERT_NE(room, nullptr);
    P009Item* chair = item(room, 1, 1);
    ASSERT_NE(chair, nullptr);
    EXPECT_NE(chair->getIcon()->getSpriteFileName(), chair->lockedPicture);
    EXPECT_TRUE(chair->isNew());
    EXPECT_TRUE(room->getSliders()[0]->getNew()->isVisible()) << "the tab shows the new gift";
    game.screenshot("room/new_gift");

    // A tap flies the won gift to the middle of the room, where it becomes a prop.
    game.tap(centre(chair->getIcon()));
    // The item counts as used and the room takes touches again: waiting for both lets the flight
    // end before the prop and its record are examined.
    ASSERT_TRUE(game.waitUntil([&] { return chair->getIsUsed() && room->isMainTouchEnable(); }, 2,
                               "the chair placed"));
    P009PropBase* prop = firstProp(room);
    ASSERT_NE(prop, nullptr);
    EXPECT_FALSE(chair->getIcon()->isVisible()) << "its icon leaves the bar";
    EXPECT_FALSE(chair->isNew());
    EXPECT_FALSE(room->getSliders()[0]->getNew()->isVisible());
    EXPECT_NEAR(centre(prop->nodeIns()).x, room->getSceneRect().getMidX(), 4);
    // The key holds 1 once the gift has been seen. It outlives the chair's stay in the room, which
    // is why the gift is not new on the next launch either.
    EXPECT_EQ(readInt("MainGift:t09_f01_s01_New"), 1);
    EXPECT_EQ(readInt("P009:Max"), 1);
    EXPECT_EQ(readInt(propKey(1, "save_index")), 1);
    EXPECT_EQ(readInt(propKey(1, "scroll_index")), 1);
    EXPECT_EQ(readInt(propKey(1, "item_index")), 1);
    // The saved x and y are in the space of the prop's parent, so they are compared with the
    // node's position and not with centre(), which gives world points.
    EXPECT_FLOAT_EQ(readFloat(propKey(1, "x")), prop->nodeIns()->getPositionX());
    EXPECT_FLOAT_EQ(readFloat(propKey(1, "y")), prop->nodeIns()->getPositionY());
    EXPECT_FLOAT_EQ(readFloat(propKey(1, "scale")), 1.0f);
    EXPECT_FLOAT_EQ(readFloat(propKey(1, "rot")), 0.0f);
    EXPECT_EQ(readInt(propKey(1, "zoder")), 1);
    EXPECT_EQ(readInt(propKey(1, "use")), 1);
    EXPECT_TRUE(heard(game, "stepcorrect"));

    // Dragged, it is saved where it was let go, above everything touched before.
    Node* node = prop->nodeIns();
    // Taken before the drag, since the expected place is worked out from it: 320 to the left of
    // the start. The node itself stays the same one; during the drag a copy is shown in its place.
    const Vec2 from = centre(node);
    game.drag(from, from + Vec2(-320, 60), 0.6);
    waitIdle(game, room, "the chair moved");
    EXPECT_NEAR(centre(node).x, from.x - 320, 3);
    EXPECT_TRUE(node->isVisible()) << "the held copy is gone and the prop shows again";
    EXPECT_FLOAT_EQ(readFloat(propKey(1, "x")), node->getPositionX());
    EXPECT_FLOAT_EQ(readFloat(propKey(1, "y")), node->getPositionY());
    // Placing the chair took stacking number 1 and picking it up took the next one, 2. That is how
    // the piece touched last ends up on top.
    EXPECT_EQ(readInt(propKey(1, "zoder")), 2);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f) << "a drag keeps the size";

    // A pinch grows it, but never beyond one and a half times.
    game.pinch(centre(node), 60, 240, 0.5);
    waitIdle(game, room, "the chair pinched");
    const float grown = node->getScaleX();
    EXPECT_GT(grown, 1.05f);
    EXPECT_LE(grown, 1.5f);
    // The first pinch spreads by a factor of 4 (60 to 240) and the second by 22.5 (40 to 900).
    // After the second the scale must be exactly 1.5, which shows that the limit is reached and
    // not merely respected.
    game.pinch(centre(node), 40, 900, 0.5);
    waitIdle(game, room, "the chair pinched hard");
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(readFloat(propKey(1, "scale")), 1.5f);

    // Two fingers turn it.
    game.turn(centre(node), 90, 40, 0.5);
    waitIdle(game, room, "the chair turned");
    // The test leaves the direction of the turn open and asks for more than 5 degrees either way.
    // The exact angle is then compared with the save, and again after the restart.
    const float turned = node->getRotation();
    EXPECT_GT(std::fabs(turned), 5.0f);
    EXPECT_FLOAT_EQ(readFloat(propKey(1, "rot")), turned);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f) << "turning keeps the size";

    // Page 4: a wallpaper changes the wall; a second one gives the first back to the bar.
    const std::string bare = wallPicture(room);
    game.tap(centre(room->getSliders()[3]->getButton()));
    ASSERT_TRUE(game.waitUntil([&] { return room->getSliderPage() == 4; }, 1, "page 4"));
    waitIdle(game, room, "page 4 in");
    EXPECT_FALSE(room->getSliders()[0]->getScroll()->isVisible());
    game.tap(centre(item(room, 4, 1)->getIcon()));
    ASSERT_TRUE(game.waitUntil([&] { return item(room, 4, 1)->getIsUsed(); }, 2, "paper 1"));
    waitIdle(game, room, "paper 1 up");
    EXPECT_EQ(wallPicture(room), "game/P009_room/items/04_paper/Prop/01/bg_01.png");
    EXPECT_NE(wallPicture(room), bare);
    // The second is pulled up out of the bar and let go over the room.
    const Vec2 paper2 = centre(item(room, 4, 2)->getIcon());
    game.drag(paper2, paper2 + Vec2(0, 300), 0.5);
    ASSERT_TRUE(game.waitUntil([&] { return item(room, 4, 2)->getIsUsed(); }, 2, "paper 2"));
    waitIdle(game, room, "paper 2 up");
    EXPECT_EQ(wallPicture(room), "game/P009_room/items/04_paper/Prop/02/bg_01.png");
    EXPECT_FALSE(item(room, 4, 1)->getIsUsed());
    EXPECT_TRUE(item(room, 4, 1)->getIcon()->isVisible()) << "the first paper is back";
    // Slot 1 holds the chair, slot 2 the first paper and slot 3 the second. The new paper gets its
    // slot before the old one's is freed; in the other order slot 2 would be reused and Max would
    // stay 2.
    EXPECT_EQ(readInt("P009:Max"), 3);
    EXPECT_EQ(readInt(propKey(2, "use")), -1) << "the first paper's slot is freed";
    EXPECT_EQ(readInt(propKey(3, "item_index")), 2);

    // The dog is picked up, carried and put down; its place is written and marked as kept.
    Role* dog = room->getRole();
    const Vec2 dogAt = centre(dog);
    game.drag(dogAt, dogAt + Vec2(-250, 40), 0.6);
    waitIdle(game, room, "the dog put down");
    EXPECT_FALSE(room->isRoleHeld());
    EXPECT_TRUE(dog->isVisible());
    // While the dog is carried a copy follows the finger. It has to be gone once the dog is put
    // down, or two dogs would be on show.
    EXPECT_EQ(dog->getFollowClone(), nullptr);
    EXPECT_FLOAT_EQ(readFloat(roleKey("x")), dog->getPositionX());
    EXPECT_FLOAT_EQ(readFloat(roleKey("y")), dog->getPositionY());
    EXPECT_EQ(readInt(roleKey("use")), 1);
    game.screenshot("room/furnished");
    game.restart();
  }

  if (game.life() == 2) {
    P009* room = enterFromMap(game);
    ASSERT_NE(room, nullptr);
    P009PropBase* prop = firstProp(room);
    ASSERT_NE(prop, nullptr) << "the chair is still there";
    Node* node = prop->nodeIns();
    EXPECT_FLOAT_EQ(node->getPositionX(), readFloat(propKey(1, "x")));
    EXPECT_FLOAT_EQ(node->getPositionY(), readFloat(propKey(1, "y")));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), readFloat(propKey(1, "rot")));
    EXPECT_GT(std::fabs(node->getRotation()), 5.0f);
    EXPECT_EQ(wallPicture(room), "game/P009_room/items/04_paper/Prop/02/bg_01.png");
    EXPECT_FALSE(item(room, 1, 1)->getIcon()->isVisible());
    EXPECT_TRUE(item(room, 4, 2)->getIsUsed());
    EXPECT_FALSE(item(room, 1, 1)->isNew()) << "seen once, never new again";

    // The dog stands where it was put down, not at its marker.
    Node* pet = room->getSceneJson()->getSubNode("pet");
    ASSERT_NE(pet, nullptr);
    EXPECT_FLOAT_EQ(room->getRole()->getPositionX(), readFloat(roleKey("x")));
    EXPECT_FLOAT_EQ(room->getRole()->getPositionY(), readFloat(roleKey("y")));
    // The marker's place goes to world space and from there into the dog's parent, so that both x
    // values are in one space. The dog was carried 250 to the left, so a gap of more than 100
    // shows that the saved place was used.
    EXPECT_GT(std::fabs(room->getRole()->getPositionX() -
                        room->getRole()
                            ->getParent()
                            ->convertToNodeSpace(
                                pet->getParent()->convertToWorldSpace(pet->getPosition()))
                            .x),
              100.0f);

    // Dropped on the bar's lower part, the chair goes back to the bar.
    game.drag(centre(node), Vec2(centre(node).x, 10), 0.6);
    // A height of 10 is close to the bottom edge of the screen, well inside the bar. Letting go
    // there removes the prop and frees its slot, while a drop in the room would have saved a new
    // place.
    ASSERT_TRUE(game.waitUntil([&] { return firstProp(room) == nullptr; }, 2, "the chair gone"));
    waitIdle(game, room, "the chair back");
    EXPECT_EQ(readInt(propKey(1, "use")), -1);
    EXPECT_TRUE(item(room, 1, 1)->getIcon()->isVisible());
    EXPECT_FALSE(item(room, 1, 1)->getIsUsed());

    // Pulled up and let go inside the bar, the gift flies back to its slot.
    P009Item* chair = item(room, 1, 1);
    const Vec2 slot = centre(chair->getIcon());
    // The touch is played by hand because the state has to be checked while the finger is still
    // down. Ten moves of 12 lift the gift 120 points, and the finger then returns to 10 above the
    // slot before it lets go.
    game.touchDown(0, slot);
    game.step();
    for (int i = 1; i <= 10; ++i) {
      game.touchMove(0, slot + Vec2(0, 12.0f * i));
      game.step();
    }
    ASSERT_TRUE(room->getSliders()[0]->getScroll()->isScrollPaused()) << "the gift is out";
    EXPECT_TRUE(chair->getClone()->isVisible());
    game.touchMove(0, slot + Vec2(0, 10));
    game.step();
    game.touchUp(0, slot + Vec2(0, 10));
    waitIdle(game, room, "the chair back in its slot");
    game.stepSeconds(0.3);
    EXPECT_FALSE(chair->getIsUsed());
    EXPECT_EQ(firstProp(room), nullptr);
    EXPECT_TRUE(chair->getIcon()->isVisible());
    EXPECT_NEAR(centre(chair->getIcon()).x, slot.x, 1);
    EXPECT_NEAR(centre(chair->getIcon()).y, slot.y, 1);

    // The bar goes down and up again; while it is down its gifts refuse touches.
    QMLayer* bar = room->getTopSlider();
    // Kept so that the raised bar can be checked for coming back to exactly this height. The
    // button's picture shows what the next tap does: up.png while the bar is down, down.png while
    // it is up.
    const float up = bar->getPositionY();
    game.tap(centre(room->getVisibleSlider()));
    ASSERT_TRUE(game.waitUntil([&] { return room->isMainTouchEnable(); }, 2, "the bar down"));
    EXPECT_LT(bar->getPositionY(), up - 50);
    EXPECT_EQ(room->getVisibleSlider()->getSpriteFileName(), "game/P009_room/bar/up.png");
    EXPECT_NEAR(VHNode::get_lim_world_pos(room->getUpDown(), false).y,
                room->getSceneRect().getMinY(), 1)
        << "the button rests on the screen's bottom";
    // Item 3 has not been won, so a tap that got through would open the tips. The 0.6 seconds give
    // the window time to appear if it were going to.
    game.tap(centre(item(room, 1, 3)->getIcon()));
    game.stepSeconds(0.6);
    EXPECT_FALSE(room->getPopup()->isOpen()) << "a lowered bar takes no touch";
    game.screenshot("room/bar_down");
    game.tap(centre(room->getVisibleSlider()));
    ASSERT_TRUE(game.waitUntil([&] { return room->isMainTouchEnable(); }, 2, "the bar up"));
    EXPECT_FLOAT_EQ(bar->getPositionY(), up);
    EXPECT_EQ(room->getVisibleSlider()->getSpriteFileName(), "game/P009_room/bar/down.png");

    // Left alone for a minute, the dog thinks of a game and the bubble offers it.
    ASSERT_TRUE(game.waitUntil([&] { return room->getRecommendBubble()->isBubbleVisible(); }, 66,
                               "the dog's idea"));
    // The wait above allows 66 seconds, six more than the minute. The animation is checked as
    // well, so that the bubble and the dog are known to act together.
    EXPECT_EQ(room->getRole()->getAnimationName(), "aniThink02");
    game.screenshot("room/idea");
  }
}

// Back in the middle of play leads to the map after a second, without gold or a star.
TEST_F(Room, BackLeadsToTheMap) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P009* room = enterFromMap(game);
  ASSERT_NE(room, nullptr);
  const int64_t gold = MainGoldManager::getInstance()->readGoldNumber();
  Role* dog = room->getRole();
  const Vec2 dogAt = centre(dog);
  game.touchDown(0, dogAt);
  game.stepSeconds(0.2);
  game.touchMove(0, dogAt + Vec2(80, 0));
  game.stepSeconds(0.2);
  game.touchUp(0, dogAt + Vec2(80, 0));
  // Just two frames pass after the dog is let go, with no wait for the room to be idle, so that
  // the back button is tried close upon a gesture.
  game.step(2);
  ASSERT_NE(room->getBackBtn(), nullptr);
  game.tap(centre(room->getBackBtn()));
  // Half of the second's delay: the room must still be shown and not count as finished. Once the
  // map has come the room pointer is no longer used.
  game.stepSeconds(0.5);
  EXPECT_EQ(shown<P009>(), room) << "the room waits a second";
  EXPECT_FALSE(room->isFinished());
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P032>() != nullptr; }, 30, "the map again"));
  EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), gold);
}

// After three games in a row the tips offer the dog show: "back" closes them, "ok" leads there.
TEST_F(Room, TipsLeadToTheShowAfterThreeGames) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  // Set before the room is opened, because the number of games played in a row decides which tips
  // the window shows and whether it has a "back" button.
  GameManager::getInstance()->setPlayedGameArray(
      {GameData(kGameFeeding, 0), GameData(kGameWashing, 0), GameData(kGameRace, 0)});
  // The map would offer the show itself now, so the room is asked for directly.
  P009* room = openFromTitle<P009>(game, kGameRoom, 30);
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(game.waitUntil([&] { return room->isMainTouchEnable(); }, 8, "the room ready"));
  ASSERT_NE(room, nullptr);
  P009Popup_c* popup = room->getPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->getBack()->isVisible());
  EXPECT_EQ(popup->getText()->getString(), TableLookup::read_message("P009:tips_01"));

  // Asked to close while closed, or to open while open, the window does nothing and is not
  // left busy.
  popup->visibleRewardAction(false, {});
  EXPECT_FALSE(popup->isBusy());
  game.tap(centre(item(room, 1, 3)->getIcon()));
  ASSERT_TRUE(game.waitUntil([&] { return popup->isOpen() && !popup->isBusy(); }, 2, "tips"));
  // The window is already open here. A busy mark left behind by this call or by the one above
  // would make the later waits for "open and not busy" run out.
  popup->visibleRewardAction(true, {});
  EXPECT_FALSE(popup->isBusy());
  game.tap(centre(popup->getBack()));
  ASSERT_TRUE(game.waitUntil([&] { return room->isMainTouchEnable(); }, 2, "tips closed"));
  EXPECT_FALSE(room->isLeaving());

  game.tap(centre(item(room, 1, 3)->getIcon()));
  ASSERT_TRUE(game.waitUntil([&] { return popup->isOpen() && !popup->isBusy(); }, 2, "again"));
  // The search through the warnings below should find what this tap on "ok" causes and nothing
  // from the way into the room.
  game.clearRecords();
  game.tap(centre(popup->getOk()));
  game.stepSeconds(1.0);
  EXPECT_FALSE(room->getBackBtn()->isVisible()) << "the way out is closed";
  EXPECT_FALSE(room->getMainTouchEnable());
  // The dog's ideas are timed by an action on the child with this tag. No running action means the
  // timer has been stopped and no bubble can interrupt the way out.
  EXPECT_EQ(room->getChildByTag(room->getRecommendTag())->getNumberOfRunningActions(), 0u)
      << "no more ideas";
  bool asked = false;
  for (const std::string& line : game.warnings()) {
    asked = asked || line.find("no scene 8") != std::string::npos;
  }
  // Either sign is enough: a warning that the scene asked for does not exist, or the room no
  // longer being shown.
  EXPECT_TRUE(asked || shown<P009>() == nullptr) << "the loading screen is asked for the show";
}

// The long last page scrolls: its arrows show the way on, and holding one scrolls the page.
TEST_F(Room, TheLongPageScrollsByItsArrows) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  P009* room = openFromTitle<P009>(game, kGameRoom, 30);
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(game.waitUntil([&] { return room->isMainTouchEnable(); }, 8, "the room ready"));
  game.tap(centre(room->getSliders()[4]->getButton()));
  ASSERT_TRUE(game.waitUntil([&] { return room->getSliderPage() == 5; }, 1, "page 5"));
  waitIdle(game, room, "page 5 in");
  QMScrollLayer* scroll = room->getSliders()[4]->getScroll();
  BtnScrollPostionTip* arrows = room->getScrollTip();
  // The arrows serve one scroll layer at a time, so after the change of page they must be tied to
  // page 5.
  ASSERT_EQ(arrows->scroll, scroll);
  // Moving on through the page lowers x: the start is the maximum position and the end the
  // minimum. That is why the arrow to the right is expected to take 300 away.
  EXPECT_FLOAT_EQ(scroll->getPositionX(), scroll->getMaxPosition())
      << "the page starts at its start";
  EXPECT_FALSE(arrows->arrowA->isVisible()) << "nothing lies before the first gift";
  EXPECT_TRUE(arrows->arrowB->isVisible());
  game.screenshot("room/page5");

  const float before = scroll->getPositionX();
  const Vec2 right = centre(arrows->arrowB);
  game.touchDown(0, right);
  game.stepSeconds(1.0);
  game.touchUp(0, right);
  game.step(2);
  // The margin of 12 points equals 0.04 seconds at this speed, room for the frames around the
  // press and the release.
  EXPECT_NEAR(scroll->getPositionX(), before - 300, 12) << "300 points a second";
  EXPECT_TRUE(arrows->arrowA->isVisible());
  game.touchDown(0, right);
  // Twenty seconds at 300 a second would be 6000 points, so the hold is meant to run into the end
  // of the page and prove that scrolling stops there.
  game.stepSeconds(20);
  game.touchUp(0, right);
  game.step(2);
  EXPECT_FLOAT_EQ(scroll->getPositionX(), scroll->getMinPosition()) << "it stops at the end";
  EXPECT_FALSE(arrows->arrowB->isVisible());
  P009Item* last = item(room, 5, 20);
  ASSERT_NE(last, nullptr);
  EXPECT_LT(VHNode::get_lim_world_pos(last->getIcon(), true).x, room->getSceneRect().getMaxX())
      << "the last gift can be reached";
}

// Damaged saves: a record without a table row and one freed as a duplicate show nothing, and
// the room is built all the same.
TEST_F(Room, DamagedRecordsAreSkipped) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  // The columns are page, item and stacking number. Item 99 has no table row; slots 2 and 3 hold
  // the same gift, and of such a pair the higher slot is kept.
  const int records[][3] = {{1, 99, 1}, {2, 1, 2}, {2, 1, 3}};
  int slot = 0;
  for (const auto& r : records) {
    ++slot;
    // Place, scale and rotation are left out on purpose of the loop: the room has to cope with
    // records that lack them, and a missing scale reads as 1.
    DataTool::w_int(propKey(slot, "scroll_index"), r[0]);
    DataTool::w_int(propKey(slot, "item_index"), r[1]);
    DataTool::w_int(propKey(slot, "zoder"), r[2]);
    DataTool::w_int(propKey(slot, "use"), 1);
  }
  // Max has to cover the last slot written, here 3. The whole save must be in place before the
  // room is asked for, since the records are read when it is built.
  DataTool::w_int("P009:Max", slot);
  Loading::gotoScene(kGameRoom, nullptr);
  ASSERT_TRUE(waitShown(
      game, [] { return shown<P009>() != nullptr; }, 30, "the room"));
  P009* room = shown<P009>();
  ASSERT_TRUE(game.waitUntil([&] { return room->isMainTouchEnable(); }, 8, "the room ready"));
  int props = 0;
  for (Node* child : room->getPropLayer()->getChildren()) {
    if (auto* prop = dynamic_cast<P009PropBase*>(child)) {
      ++props;
      EXPECT_EQ(prop->getSaveIndex(), 3);
    }
  }
  // One prop is left of three records. Its gift was never marked as won, so the record alone is
  // enough to put it in the room.
  EXPECT_EQ(props, 1);
  // The duplicate is freed in the save as well, not just left out of the picture, so the next
  // visit does not meet it again.
  EXPECT_EQ(readInt(propKey(2, "use")), -1);
  bool logged = false;
  for (const std::string& line : game.warnings()) {
    logged = logged || line.find("PropBase* create failed") != std::string::npos;
  }
  EXPECT_TRUE(logged);
}

// The furnished room at three screen shapes.
TEST_F(Room, Screenshots) {
  struct Shape {
    const char* name;
    Size frame;
  };
  // One row becomes one saved record, in slots counted from 1. The row order is also the stacking
  // order, because the slot number is written as the stacking number.
  struct Placed {
    int page, item;
    float x, y, scale, rot;
  };
  const Placed placed[] = {{1, 2, 300, 330, 1.0f, 0},    {1, 5, 1090, 300, 1.1f, 0},
                           {2, 3, 640, 345, 1.0f, 0},    {3, 1, 420, 600, 1.0f, 0},
                           {5, 4, 860, 610, 0.9f, 8.0f}, {4, 3, 0, 0, 1, 0}};
  for (const Shape& shape :
       {Shape{"16x9", {1363, 768}}, Shape{"4x3", {1024, 768}}, Shape{"2x1", {1536, 768}}}) {
    SCOPED_TRACE(shape.name);
    // The framework has called this once already, but each shape needs a save of its own; without
    // it the records of the last shape would still be there.
    SetUp();
    GameOptions options;
    options.frame = shape.frame;
    // Created inside the loop, so one game has ended before the next SetUp clears the ground for
    // another.
    GameDriver game(options);
    game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
    int slot = 0;
    for (const Placed& p : placed) {
      ++slot;
      DataTool::w_int(propKey(slot, "scroll_index"), p.page);
      DataTool::w_int(propKey(slot, "item_index"), p.item);
      DataTool::w_float(propKey(slot, "x"), p.x);
      DataTool::w_float(propKey(slot, "y"), p.y);
      DataTool::w_float(propKey(slot, "scale"), p.scale);
      DataTool::w_float(propKey(slot, "rot"), p.rot);
      DataTool::w_int(propKey(slot, "zoder"), slot);
      DataTool::w_int(propKey(slot, "use"), 1);
    }
    DataTool::w_int("P009:Max", slot);
    Loading::gotoScene(kGameRoom, nullptr);
    ASSERT_TRUE(waitShown(
        game, [] { return shown<P009>() != nullptr; }, 30, "the room"));
    P009* room = shown<P009>();
    ASSERT_TRUE(game.waitUntil([&] { return room->isMainTouchEnable(); }, 8, "the room ready"));
    game.stepSeconds(0.5);
    EXPECT_NE(game.screenshot(std::string("room/") + shape.name), "");
  }
}

}  // namespace
}  // namespace fe::test
