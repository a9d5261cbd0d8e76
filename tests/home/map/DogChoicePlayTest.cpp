#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "MapPlay.h"
#include "app/start/Common.h"
#include "bridge/data/DataTool.h"
#include "bridge/host/ActionIds.h"
#include "bridge/host/ScriptedHost.h"
#include "bridge/screens/ZQSnapshotLayerJson.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "home/map/MainUI.h"
#include "home/map/SelectRole.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"

namespace fe::test {
namespace {

using namespace map;
namespace action = fe::bridge::action;

template <class T>
T* findIn(Node* root) {
  if (auto* t = dynamic_cast<T*>(root)) return t;
  for (Node* child : root->getChildren())
    if (T* t = findIn<T>(child)) return t;
  return nullptr;
}

int savedDog() {
  int n = -1;
  DataTool::r_int("GameUitl:role_tag", n);
  return n;
}

// The file of the picture a sprite shows.
std::string pictureOf(QMSprite* sprite) {
  return sprite ? sprite->getSpriteFileName() : "";
}

const SelectRole_t* slotOf(P032* map, int dog) {
  for (const SelectRole_t& s : map->getSelectRole()->getSlots())
    if (s.getIndex() == dog) return &s;
  return nullptr;
}

// A closed panel holds no dog, and the six rigs' data and pictures are gone from the caches.
void expectNoPanelDogs(SelectRole_c* panel, const char* when) {
  for (const SelectRole_t& s : panel->getSlots()) {
    EXPECT_EQ(s.getRole(), nullptr) << when << ", dog " << s.getIndex();
    EXPECT_EQ(QMSkeletonDataCache::getInstance()->getSkeletonData(s.getRigFile()), nullptr)
        << when << ", dog " << s.getIndex();
  }
  for (const auto& [key, texture] : TextureCache::instance().listTextures()) {
    EXPECT_EQ(key.find("skeleton/dog/dog0"), std::string::npos) << when << ": " << key;
  }
}

class DogChoice : public ::testing::Test {
 protected:
  void SetUp() override { freshRun(); }
};

// The dog button opens the six dogs; a tap on one saves it at once, changes the head, and the
// panel closes when the dog's cheer ends; the back button and the back key close it without a
// change; the map is never reloaded. The choice survives a restart. The popup menu's camera
// saves a snapshot to the album.
TEST_F(DogChoice, PickADogTheBackWaysAndASnapshot) {
  GameDriver game;
  ASSERT_TRUE(game.isRunning());
  fe::bridge::ScriptedHost host;
  if (game.life() == 0) {
    P032* map = mapFromTitle(game);
    ASSERT_TRUE(waitReady(game, map));
    MainUI_c* ui = map->getMainUI();
    SelectRole_c* panel = map->getSelectRole();
    ASSERT_EQ(panel->getSlots().size(), 6u);
    QMSprite* dogButton = ui->getSelectRoleBtm();
    ASSERT_TRUE(dogButton->isVisible());
    EXPECT_EQ(savedDog(), -1) << "nothing chosen yet";
    expectNoPanelDogs(panel, "before the panel opens");

    // A press that slides off the button opens nothing, and what it read ahead is let go.
    game.touchDown(0, boxCentre(dogButton));
    game.step(1);
    EXPECT_TRUE(panel->isReadingAhead());
    game.touchMove(0, boxCentre(dogButton) + Vec2(0, 300));
    game.touchUp(0, boxCentre(dogButton) + Vec2(0, 300));
    game.step(1);
    EXPECT_FALSE(panel->isPanelVisible());
    // The reading runs on its own thread, on real time: wait for it so, stepping the game.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (panel->isReadingAhead() && std::chrono::steady_clock::now() < giveUp) {
      game.step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(panel->isReadingAhead()) << "the reading is let go";
    expectNoPanelDogs(panel, "after a press that slid off");

    // A press held a moment reads the six rigs while the finger is down (on real time, as the
    // reading runs), so that the open has only the dogs to build.
    game.touchDown(0, boxCentre(dogButton));
    const auto held = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto allRead = [&] {
      for (const SelectRole_t& s : panel->getSlots()) {
        if (!QMSkeletonDataCache::getInstance()->getSkeletonData(s.getRigFile())) return false;
      }
      return true;
    };
    while (!allRead() && std::chrono::steady_clock::now() < held) {
      game.step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(allRead()) << "the rigs are read during the press";
    EXPECT_FALSE(panel->isPanelVisible());
    game.touchUp(0, boxCentre(dogButton));
    game.step(1);
    ASSERT_TRUE(panel->isPanelVisible());
    EXPECT_FALSE(dogButton->isVisible());
    EXPECT_TRUE(ui->getBack()->isVisible());
    const auto events = host.textsOf(action::kAnalytics);
    EXPECT_NE(std::find(events.begin(), events.end(), "changedogs"), events.end());
    EXPECT_FALSE(map->isMainTouchEnable()) << "the map waits while the panel is open";
    game.stepSeconds(0.8);
    game.screenshot("map/dogs");
    for (const SelectRole_t& s : panel->getSlots()) {
      EXPECT_EQ(s.getRole()->getAnimationName(), "aniIdle") << s.getIndex();
    }

    // A tap on the third dog's button.
    const SelectRole_t* third = slotOf(map, 3);
    ASSERT_NE(third, nullptr);
    game.tap(boxCentre(third->getButton()));
    EXPECT_EQ(savedDog(), 3) << "saved at once";
    EXPECT_EQ(third->getRole()->getAnimationName(), "aniHappy");
    EXPECT_NE(pictureOf(ui->getRoleHead()).find("head_icon/03.png"), std::string::npos);
    EXPECT_NE(pictureOf(third->getButton()).find("select/button.png"), std::string::npos);
    EXPECT_FALSE(ui->getBack()->isVisible());
    ASSERT_TRUE(game.waitUntil([&] { return !panel->isPanelVisible(); }, 8, "the cheer's end"));
    game.step(2);
    expectNoPanelDogs(panel, "once the panel has closed");
    EXPECT_EQ(shown<P032>(), map) << "the map is not reloaded";
    EXPECT_TRUE(dogButton->isVisible());
    EXPECT_TRUE(map->isMainTouchEnable());

    // The back button, then the back key, close the panel and change nothing.
    // Held a while, as a child's finger is: the dogs' pictures decode during the press.
    game.touchDown(0, boxCentre(dogButton));
    game.stepSeconds(0.15);
    EXPECT_FALSE(panel->isPanelVisible()) << "it opens when let go";
    game.touchUp(0, boxCentre(dogButton));
    game.step(1);
    ASSERT_TRUE(panel->isPanelVisible());
    for (const SelectRole_t& s : panel->getSlots()) {
      ASSERT_NE(s.getRole(), nullptr) << s.getIndex();
      EXPECT_EQ(s.getRole()->getAnimationName(), "aniIdle") << s.getIndex();
    }
    game.tap(boxCentre(ui->getBack()));
    EXPECT_FALSE(panel->isPanelVisible());
    game.tap(boxCentre(dogButton));
    ASSERT_TRUE(panel->isPanelVisible());
    game.key(KeyCode::Back);
    EXPECT_FALSE(panel->isPanelVisible());
    EXPECT_TRUE(dogButton->isVisible());
    EXPECT_EQ(savedDog(), 3);
    EXPECT_EQ(shown<P032>(), map);

    // The popup menu's camera, then the photos button: the snapshot lands in the album.
    const std::filesystem::path album = std::filesystem::path(game.saveFolder()) / "album";
    std::filesystem::create_directories(album);
    host.setAnswer(action::kAlbumFolder, album.string() + "/");
    ZQPopupMenu* menu = map->getPopupMenu();
    ASSERT_TRUE(menu && menu->isVisible());
    game.tap(boxCentre(QMUtils::findChildByTag(menu, kZQTagMenuMain)));
    game.stepSeconds(0.6);
    Node* camera = QMUtils::findChildByTag(menu, 109);
    ASSERT_NE(camera, nullptr);
    game.tap(boxCentre(camera));
    ZQSnapshotLayerJson* dialog = nullptr;
    ASSERT_TRUE(game.waitUntil(
        [&] {
          dialog = findIn<ZQSnapshotLayerJson>(game.scene());
          return dialog && dialog->isShown();
        },
        4, "the snapshot"));
    game.screenshot("map/snapshot");
    Node* photos = dialog->getLayerJson()->getSubNode("button3");
    ASSERT_NE(photos, nullptr);
    game.tap(boxCentre(photos));
    ASSERT_EQ(host.count(action::kPhotoSaved), 1u);
    EXPECT_TRUE(std::filesystem::exists(host.textsOf(action::kPhotoSaved).front()));
    game.restart();
  }
  if (game.life() == 1) {
    EXPECT_EQ(GameUtil::getInstance()->getGameRoleTag(), 3);
    P032* map = mapFromTitle(game);
    ASSERT_TRUE(waitReady(game, map));
    EXPECT_NE(pictureOf(map->getMainUI()->getRoleHead()).find("head_icon/03.png"),
              std::string::npos);
    EXPECT_NE(pictureOf(slotOf(map, 3)->getButton()).find("select/button.png"), std::string::npos);
    EXPECT_NE(pictureOf(slotOf(map, 1)->getButton()).find("select/button_off.png"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace fe::test
