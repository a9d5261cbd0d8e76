/*
 * Drives the dialogs and reward pieces that appear over a scene, all on a bare home map: the photo
 * dialog, the information dialog, the spare pop dialog, the gift box and the room props. Tests tap
 * real nodes, let game time pass until the dialog is shown or gone, and then look at the node
 * tree, the saves or the calls that reached the host. Host, bridge and sound state belong to the
 * process, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/config/P009PropFile.h"
#include "app/rewards/MainGiftIcon.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGiftStruct.h"
#include "app/rewards/MainGoldManager.h"
#include "app/scene/GameGiftBox.h"
#include "app/scene/P009PropCreator.h"
#include "app/scene/PBase.h"
#include "app/scene/SpareComponents.h"
#include "app/sound/CommonSound.h"
#include "app/start/Common.h"
#include "bridge/host/ScriptedHost.h"
#include "bridge/screens/ZQPopupMenu.h"
#include "bridge/screens/ZQSnapshotLayerJson.h"
#include "bridge/screens/ZQToolbar.h"
#include "bridge/utils/GameServices.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "desktop/host/DesktopHost.h"
#include "engine/app/Application.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/view/GLView.h"
#include "support/GameDriver.h"
#include "support/OneScene.h"
#include "support/Pictures.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsNode.h"

namespace {

using fe::Vec2;
using fe::test::GameDriver;
namespace action = fe::bridge::action;

// The home map's frame: the only scene that shows the popup menu.
using MapScene = fe::test::BareScene<PBase, kGameHomeMap>;

// Filled by the scene factory below, which captures nothing and so cannot hand the scene over
// directly. It is read only while that driver runs.
struct Stage {
  static inline MapScene* scene = nullptr;
};

fe::test::GameOptions mapOptions() {
  return fe::test::oneScene([] {
    // The back-key switch is static too, so one driver could leave it off for the next.
    ZQToolbar::setBackKeyEnabled(true);
    ZQToolbar::resetKeyTimes();  // the clock starts again with each driver
    Stage::scene = MapScene::create();
    return Stage::scene;
  });
}

using fe::test::worldCentre;

// Writes a small picture under `root` at the asset path `file` and puts `root` first in the
// search paths, for pictures that the art does not provide yet.
void providePicture(const std::string& root, const std::string& file) {
  const std::filesystem::path path = std::filesystem::path(root) / file;
  // The asset path brings folders of its own that a new root does not have yet.
  std::filesystem::create_directories(path.parent_path());
  // One plain colour is enough, since the tests look at which file was loaded and not at its
  // pixels.
  std::vector<uint8_t> pixels = fe::test::picturePixels(8, 8, {fe::Color4B(200, 40, 40, 255)});
  fe::Image image;
  image.initWithRawData(pixels.data(), 8, 8, true);
  image.saveToFile(path.string(), false);
  fe::FileUtils::instance().addSearchPath(root, true);
}

// Searches depth first, starting with `root` itself, and gives the first node of type T or null.
// Called anew on each poll, it also notices when a dialog has left the tree.
template <class T>
T* findIn(fe::Node* root) {
  if (auto* t = dynamic_cast<T*>(root)) return t;
  for (fe::Node* child : root->getChildren())
    if (T* t = findIn<T>(child)) return t;
  return nullptr;
}

class DialogTest : public ::testing::Test {
 protected:
  // Removes what a test installed for the whole process, so that the next one does not meet its
  // sounds, game services or bridge state.
  void TearDown() override {
    Common::sound.clearAllExcept(nullptr);
    fe::bridge::setGameServices({});
    QMUtils::resetBridge();
  }
};
using SceneSnapshot = DialogTest;
using SceneInfoDialog = DialogTest;
using SparePopDialog = DialogTest;
using EndOfGameGiftBox = DialogTest;

// Opens the popup menu and taps its camera; the snapshot dialog once its show has finished.
ZQSnapshotLayerJson* openSnapshot(GameDriver& game, MapScene* s) {
  ZQPopupMenu* menu = s->getPopupMenu();
  // Null tells the caller that the menu or its camera button is missing; the tests assert on it.
  if (!menu) return nullptr;
  game.tap(worldCentre(QMUtils::findChildByTag(menu, kZQTagMenuMain)));
  // The menu needs time to open before its camera is looked up and tapped.
  game.stepSeconds(0.6);
  fe::Node* camera = QMUtils::findChildByTag(menu, 109);
  if (!camera) return nullptr;
  game.tap(worldCentre(camera));
  ZQSnapshotLayerJson* dialog = nullptr;
  game.waitUntil(
      [&] {
        dialog = findIn<ZQSnapshotLayerJson>(game.scene());
        // Being in the tree is not enough: the dialog must have finished its show before its
        // buttons are tapped.
        return dialog && dialog->isShown();
      },
      4, "snapshot dialog shown");
  return dialog;
}

TEST_F(SceneSnapshot, CameraOpensTheFramedPhotoWithoutTheMenuAndCloseBringsItBack) {
  GameDriver game(mapOptions());
  ASSERT_TRUE(game.isRunning());
  MapScene* s = Stage::scene;
  game.step(2);
  ZQSnapshotLayerJson* dialog = openSnapshot(game, s);
  ASSERT_NE(dialog, nullptr);
  // The menu is hidden while the photo is up and must return once the dialog has gone.
  EXPECT_FALSE(s->getPopupMenu()->isVisible());
  // The watermark went into the picture only.
  for (fe::Node* child : s->getChildren()) EXPECT_NE(child->getLocalZOrder(), 9000);
  EXPECT_NE(dialog->getPictureSprite(), nullptr);
  for (const char* label : {"text1", "text2", "text3"}) {
    auto* text = dynamic_cast<fe::Label*>(dialog->getLayerJson()->getSubNode(label));
    ASSERT_NE(text, nullptr) << label;
    EXPECT_FALSE(text->getString().empty()) << label;
  }
  fe::Node* close = dialog->getLayerJson()->getSubNode("close");
  ASSERT_NE(close, nullptr);
  game.tap(worldCentre(close));
  ASSERT_TRUE(game.waitUntil([&] { return !findIn<ZQSnapshotLayerJson>(game.scene()); }, 4,
                             "snapshot dialog gone"));
  EXPECT_TRUE(s->getPopupMenu()->isVisible());
}

TEST_F(SceneSnapshot, PhotosButtonStoresThePictureAndTellsTheHostOnlyWhenWritten) {
  struct Case {
    bool writable;
    size_t told;
  };
  // With the album folder in place the host is told once; without it the picture cannot be written
  // and the host must hear nothing.
  for (Case c : {Case{true, 1}, Case{false, 0}}) {
    GameDriver game(mapOptions());
    ASSERT_TRUE(game.isRunning());
    QMUtils::resetBridge();  // forgets the camera's last tap
    fe::bridge::ScriptedHost host;
    const std::filesystem::path album = std::filesystem::path(game.saveFolder()) / "album";
    // Leaving the folder out is what makes the write fail in the second case.
    if (c.writable) std::filesystem::create_directories(album);
    // The answer ends in a slash, and the saved path is expected to go on with the file name right
    // after it.
    host.setAnswer(action::kAlbumFolder, album.string() + "/");
    Common::installScreenShotSaver();
    game.step(2);
    ZQSnapshotLayerJson* dialog = openSnapshot(game, Stage::scene);
    ASSERT_NE(dialog, nullptr);
    fe::Node* photos = dialog->getLayerJson()->getSubNode("button3");
    ASSERT_NE(photos, nullptr);
    game.tap(worldCentre(photos));
    game.tap(worldCentre(photos));  // within 2 s: ignored
    EXPECT_EQ(host.count(action::kPhotoSaved), c.told) << c.writable;
    EXPECT_EQ(host.count(action::kAlbumChanged), c.told) << c.writable;
    if (c.told) {
      const std::string path = host.textsOf(action::kPhotoSaved).front();
      // rfind() from position 0 can match only at the start, so this tests for a prefix.
      EXPECT_EQ(path.rfind(album.string() + "/Fennory", 0), 0u) << path;
      EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
  }
}

// Notes the desktop's notices instead of showing them.
struct NoticeDialogs : fe::desktop::Dialogs {
  void showMessage(const std::string&, const std::string&) override {}
  bool askYesNo(const std::string&, const std::string&) override { return false; }
  int choose(const std::string&, const std::string&, const std::vector<std::string>&) override {
    return 0;
  }
  void showNotice(const std::string& text) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

TEST_F(SceneInfoDialog, EachButtonReachesTheHostAndTheDesktopAnswersWithANotice) {
  GameDriver game(mapOptions());
  ASSERT_TRUE(game.isRunning());
  // Declared before the host, which holds a pointer to it, and therefore destroyed after it.
  NoticeDialogs dialogs;
  fe::desktop::DesktopHost host({&dialogs, "", "1.0"});
  fe::bridge::setActionHost(&host);
  MapScene* s = Stage::scene;
  game.step(2);
  s->showInfoDialog();
  ZQModalDialog* dialog = nullptr;
  ASSERT_TRUE(game.waitUntil(
      [&] {
        // Looked up on each poll, because the dialog need not be in the tree on the first one.
        dialog = findIn<ZQModalDialog>(game.scene());
        return dialog && dialog->isShown();
      },
      3, "information dialog"));
  auto* layout = dynamic_cast<QMLayerJson*>(dialog->getContentNode());
  ASSERT_NE(layout, nullptr);
  // The order of the taps fixes the order of the notices, which are read by index further down.
  for (const char* name : {"contact_us", "like_us", "rate_us"}) {
    auto* label = dynamic_cast<fe::Label*>(layout->getSubNode(name)->getChildByName("text"));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_FALSE(label->getString().empty()) << name;
    // Compared before and after, so each button has to give exactly one notice, neither none nor
    // two.
    const size_t before = dialogs.notices.size();
    game.tap(worldCentre(layout->getSubNode(name)));
    game.step(2);
    EXPECT_EQ(dialogs.notices.size(), before + 1) << name;
  }
  ASSERT_EQ(dialogs.notices.size(), 3u);
  EXPECT_NE(dialogs.notices[0].find("Mail"), std::string::npos);
  EXPECT_NE(dialogs.notices[1].find("Web pages"), std::string::npos);
  EXPECT_NE(dialogs.notices[2].find("Rating"), std::string::npos);
  // The back key closes it through its close button.
  game.key(fe::KeyCode::Back);
  EXPECT_TRUE(game.waitUntil([&] { return !findIn<ZQModalDialog>(game.scene()); }, 3, "closed"));
  // The host is a local object, so the bridge must let go of it before the test body ends.
  fe::bridge::setActionHost(nullptr);
}

// Counts how often the dialog reports its exit. The base runs first, so its own handling of the
// exit stays in place.
class Popper : public PopDialogComponent {
 public:
  int exits = 0;
  void popDialogExit() override {
    PopDialogComponent::popDialogExit();
    ++exits;
  }
};

TEST_F(SparePopDialog, CloseButtonFollowsItsSwitchAndASecondDialogIsRefused) {
  GameDriver game(mapOptions());
  ASSERT_TRUE(game.isRunning());
  game.step(2);
  Popper pop;
  pop.newPopDialog("game/json/infoDialog.json", game.scene(), 7, 150, 4);
  ASSERT_TRUE(pop.isSafeDialog());
  ZQModalDialogEx* first = pop.getPopDialog();
  // Refused while the first is open: both the dialog and its value, 7, stay as they were.
  pop.newPopDialog("game/json/snapshot.json", game.scene(), 9, 150, 4);
  EXPECT_EQ(pop.getPopDialog(), first);
  EXPECT_EQ(pop.getPopValue(), 7);
  pop.initBtnClose("close");
  // The close button is tried only once the dialog is shown, so an ignored tap can be put down to
  // the switch and not to the opening.
  ASSERT_TRUE(game.waitUntil([&] { return first->isShown(); }, 2, "shown"));
  fe::Node* close = pop.getPopLayout()->getSubNode("close");
  ASSERT_NE(close, nullptr);

  pop.enableBtnClose(false, "close");
  game.tap(worldCentre(close));
  // Gives a wrongly accepted tap time to close the dialog before the check.
  game.stepSeconds(1);
  EXPECT_TRUE(pop.isSafeDialog());

  pop.enableBtnClose(true, "close");
  game.tap(worldCentre(close));
  ASSERT_TRUE(game.waitUntil([&] { return !pop.isSafeDialog(); }, 3, "dialog left"));
  // One tap must end in a single exit, which also sets the value back to 0.
  EXPECT_EQ(pop.exits, 1);
  EXPECT_EQ(pop.getPopValue(), 0);
}

TEST_F(SparePopDialog, ButtonsPopInOneAfterAnother) {
  GameDriver game(mapOptions());
  ASSERT_TRUE(game.isRunning());
  QMLayerJson* layout = QMLayerJson::create("game/json/infoDialog.json");
  ASSERT_NE(layout, nullptr);
  ZQModalDialogEx* dialog = ZQModalDialogEx::create(layout, true);
  ASSERT_NE(dialog, nullptr);
  game.scene()->addChild(dialog);
  const char* names[] = {"contact_us", "like_us", "rate_us"};
  std::vector<float> rest;
  for (const char* n : names) {
    dialog->addAniButton(n);
    // The resting scale has to be read before show(), which sets the buttons to 0; the end of the
    // test compares with it.
    rest.push_back(layout->getSubNode(n)->getScale());
  }
  dialog->show(9);
  // Each starts from nothing 0.2 s after the one before, the first 0.2 s in, and takes 0.3 s.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(layout->getSubNode(names[i])->getScale(), 0) << names[i];
  }
  // The starts fall at 0.2, 0.4 and 0.6 s. At 0.3 s only the first button has begun, and at 0.5 s
  // the second has too.
  game.stepSeconds(0.3);
  EXPECT_GT(layout->getSubNode(names[0])->getScale(), 0);
  EXPECT_FLOAT_EQ(layout->getSubNode(names[1])->getScale(), 0);
  game.stepSeconds(0.2);
  EXPECT_GT(layout->getSubNode(names[1])->getScale(), 0);
  EXPECT_FLOAT_EQ(layout->getSubNode(names[2])->getScale(), 0);
  // Now 1.0 s in, past the last button's end at 0.6 + 0.3 = 0.9 s, so all are back at their
  // resting scale.
  game.stepSeconds(0.5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(layout->getSubNode(names[i])->getScale(), rest[i], 1e-4) << names[i];
  }
}

TEST_F(EndOfGameGiftBox, OpeningPaysGoldAndTheGiftAndShowsItsIcon) {
  GameDriver game(mapOptions());
  ASSERT_TRUE(game.isRunning());
  const std::string pictures = game.saveFolder() + "/pictures";
  providePicture(pictures, "game/P001_food/food/ico/type_ico01.png");
  ConfigDataTemplate<P009PropFile>::invalidate();  // other tests build it from their own files
  // Page 1, item 2: the row of the same furniture that getRoomGift(1, 2) returns below.
  const P009PropFile* row = ConfigDataTemplate<P009PropFile>::Tem("001_002");
  ASSERT_NE(row, nullptr);
  providePicture(pictures, row->iconFile);
  MainGiftManger* gifts = MainGiftManger::getInstance();
  MainGiftStruct* food = gifts->getGiftStruct("food03");  // no picture of its own: the first
  MainGiftStruct* furniture = gifts->getRoomGift(1, 2);
  ASSERT_NE(food, nullptr);
  ASSERT_NE(furniture, nullptr);
  struct Case {
    MainGiftStruct* gift;
    const char* label;  // the count on the gift's icon; null: no count
  };
  // Food pays uses and shows a count, furniture is won and shows none, and a null gift leaves the
  // gold alone.
  for (Case c : {Case{food, "x5"}, Case{furniture, nullptr}, Case{nullptr, nullptr}}) {
    // Set again for each case, as the case before has already paid its gold into the same wallet.
    MainGoldManager::getInstance()->writeGoldNumber(50);
    // Uses carry over from one case to the next, so each compares with the count it started from.
    const int usesBefore = food->getGiftPlayTimes();
    bool opened = false;
    GameGiftBox* box = GameGiftBox::create(c.gift, [&] { opened = true; });
    ASSERT_NE(box, nullptr);
    box->setPosition(Vec2(600, 300));
    game.scene()->addChild(box);
    box->open();
    // A second payment would show in the balance read next, which must hold kGold just once.
    box->open();  // once only
    // The gold is there straight after open(), before the opening has played and the callback has
    // run.
    EXPECT_EQ(MainGoldManager::getInstance()->readGoldNumber(), 50 + GameGiftBox::kGold);
    ASSERT_TRUE(game.waitUntil([&] { return opened; }, 3, "box open"));
    ASSERT_NE(box->getGoldIcon(), nullptr);
    if (c.gift == food) {
      // Five uses are added, but the count stops at 99: 97 would become 99, not 102.
      EXPECT_EQ(food->getGiftPlayTimes(), std::min(usesBefore + 5, 99));
    } else {
      EXPECT_EQ(food->getGiftPlayTimes(), usesBefore);
    }
    if (c.gift == furniture) {
      EXPECT_TRUE(gifts->isRoomGiftObtain(1, 2));
    }
    if (c.gift) {
      ASSERT_NE(box->getGiftIcon(), nullptr);
      auto* icon = dynamic_cast<MainGiftIconUtil*>(box->getGiftIcon());
      // The icon's class matters only where a count is expected, so a failed cast is accepted for
      // furniture.
      if (c.label) {
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->getLabel(), nullptr);
        EXPECT_EQ(icon->getLabel()->getString(), c.label);
      }
    } else {
      EXPECT_EQ(box->getGiftIcon(), nullptr);
    }
    // Takes the box off the scene, so that the next case starts without it.
    box->removeFromParent();
  }
}

TEST_F(EndOfGameGiftBox, RoomPropsComeFromTheTableByPageAndItem) {
  GameDriver game(mapOptions());
  ASSERT_TRUE(game.isRunning());
  ConfigDataTemplate<P009PropFile>::invalidate();  // other tests build it from their own files
  // Page and item padded to three digits each: create(5, 12, ...) must come from this row.
  const P009PropFile* row = ConfigDataTemplate<P009PropFile>::Tem("005_012");
  ASSERT_NE(row, nullptr);
  // The row's type decides what kind of node is made; the cast to QMSprite below relies on this
  // one.
  ASSERT_EQ(row->type, "sprite");
  const std::string pictures = game.saveFolder() + "/pictures";
  providePicture(pictures, row->iconFile);
  providePicture(pictures, row->propFile);
  struct Case {
    bool icon;
    std::string file;
  };
  // The flag chooses between the two pictures of one row: true takes the icon, false the prop
  // itself.
  for (Case c : {Case{true, row->iconFile}, Case{false, row->propFile}}) {
    auto* sprite = dynamic_cast<QMSprite*>(P009PropCreator::create(5, 12, c.icon));
    ASSERT_NE(sprite, nullptr) << c.file;
    ASSERT_NE(sprite->getTexture(), nullptr);
    // The cache key tells which file the texture came from. It is searched for the name, since the
    // key may carry the folder in front.
    const std::string key = fe::TextureCache::instance().getKeyForTexture(sprite->getTexture());
    EXPECT_NE(key.find(c.file), std::string::npos) << key << " " << c.file;
  }
  // A page or an item without a row gives null, whichever picture is asked for.
  EXPECT_EQ(P009PropCreator::create(6, 1, true), nullptr);
  EXPECT_EQ(P009PropCreator::create(1, 9, false), nullptr);
}

}  // namespace
