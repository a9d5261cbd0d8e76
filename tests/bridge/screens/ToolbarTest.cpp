/*
 * Drives toolbars and the popup menu with queued keys and taps, and reads the outcome from a log.
 * Callbacks append short strings to that log in the order they run, so one comparison checks who
 * answered, how often and in which order. The Popup fixture builds on the toolbar one and adds a
 * menu whose buttons fold out from a main button. Back key times and the back key switch are
 * static in ZQToolbar, so the fixture resets them around tests.
 */
#include "bridge/screens/ZQToolbar.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "bridge/screens/ScreenStage.h"
#include "bridge/screens/ZQPopupMenu.h"
#include "engine/settings/Settings.h"
#include "widgets/button/QMButton.h"
#include "widgets/utils/QMUtilsAudio.h"

namespace {

using fe::Vec2;

// Toolbars on game time, with 100 x 100 pictures for the menu, music and back buttons.
class Toolbars : public ScreenStage {
 protected:
  void SetUp() override {
    ScreenStage::SetUp();
    fe::Settings::instance().open(folder / "save");
    ZQToolbar::resetKeyTimes();
    // A test that stopped while the switch was off would otherwise silence the key in the next
    // one.
    ZQToolbar::setBackKeyEnabled(true);
    ::mkdir((folder / "button").c_str(), 0755);
    for (const char* name :
         {"button/menu.png", "button/menu_opened.png", "button/back.png", "button/home.png",
          "button/music_def_on.png", "button/music_def_off.png", "button/a.png", "button/b.png"})
      writePicture(name, 100, 100, {255, 255, 255, 255});
    // Each test waits more than a key repeat from the last test's presses.
    clock.advance(10'000);
  }
  void TearDown() override {
    ZQToolbar::resetKeyTimes();
    ScreenStage::TearDown();
    fe::Settings::instance().close();
  }
  // A toolbar whose clicks and back-key callback write "name:tag" and "name:key".
  ZQToolbar* toolbar(const std::string& name, bool withCallback) {
    ZQToolbar* t = ZQToolbar::create([this, name](fe::Node* n, QMTouchEvent*) {
      log.push_back(name + ":" + std::to_string(n->getTag()));
    });
    if (withCallback) t->setOnBackKey([this, name] { log.push_back(name + ":key"); });
    scene->addChild(t);
    return t;
  }
  // The key press lands `ms` after the previous one.
  void backKeyAfter(int64_t ms) {
    // key() itself steps 17 ms before the press is delivered, so that much is taken off here. For
    // a gap of 1 the clock goes back 16 and then forward 17, which leaves 1 ms.
    clock.advance(ms - 17);
    key(fe::KeyCode::Back);
  }

  std::vector<std::string> log;
};

TEST_F(Toolbars, OneBackPressIsHandledOnceByTheTopmostToolbar) {
  ZQToolbar* scenebar = toolbar("scene", false);
  scenebar->addButton("button/back.png", 60, 60, kZQTagBack);
  // A dialog's button-less toolbar, drawn above the scene's.
  ZQToolbar* dialog = toolbar("dialog", true);
  step();

  key(fe::KeyCode::Back);
  // The topmost toolbar takes the press alone: the scene's back button leaves no entry.
  EXPECT_EQ(log, (std::vector<std::string>{"dialog:key"}));

  // A press must come more than 800 ms after the accepted one. At 800 it is ignored, 1 ms later it
  // is 801 and accepted; the next 801 counts from there and is accepted too, and 200 after that is
  // ignored.
  struct Case {
    int64_t gapMs;
    bool handled;
  } cases[] = {{800, false}, {1, true}, {801, true}, {200, false}};
  // The gaps count from the last press that was accepted; an ignored one does not move it.
  for (const Case& c : cases) {
    log.clear();
    backKeyAfter(c.gapMs);
    EXPECT_EQ(log.size(), c.handled ? 1u : 0u) << c.gapMs;
  }

  // A hidden toolbar does not hear the key; the scene's back button is clicked instead.
  dialog->setVisible(false);
  log.clear();
  backKeyAfter(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"scene:3103"}));
}

TEST_F(Toolbars, BackButtonFirstThenTheCallbackAndNothingWhileSwitchedOff) {
  ZQToolbar* t = toolbar("bar", true);
  // The home button answers the back key as well, and its click comes before the callback.
  t->addButton("button/home.png", 60, 60, kZQTagHome);
  step();
  key(fe::KeyCode::Back);
  EXPECT_EQ(log, (std::vector<std::string>{"bar:3105", "bar:key"}));

  log.clear();
  ZQToolbar::setBackKeyEnabled(false);
  backKeyAfter(1000);
  EXPECT_TRUE(log.empty());
  ZQToolbar::setBackKeyEnabled(true);

  // A hidden back button is not clicked, yet the press counts and the callback runs.
  t->getButtonByTag(kZQTagHome)->setVisible(false);
  backKeyAfter(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"bar:key"}));
}

TEST_F(Toolbars, TheMusicButtonSwitchesMusicAndEffectsTogether) {
  bool wasMuted = QMUtils::getIsBGMusicMute();
  ZQToolbar* t = toolbar("bar", false);
  QMButton* music = t->addButton("button/music_def_on.png", 200, 200, kZQTagMusic);
  step();
  // The first tap flips the state found at the start and the second flips it back, so the test
  // leaves the sound settings as they were.
  for (bool muted : {!wasMuted, wasMuted}) {
    tap(Vec2(200, 200));
    EXPECT_EQ(QMUtils::getIsBGMusicMute(), muted);
    EXPECT_EQ(QMUtils::getIsEffectMute(), muted);
    EXPECT_EQ(music->getSpriteFileName(),
              muted ? "button/music_def_off.png" : "button/music_def_on.png");
  }
  EXPECT_EQ(log, (std::vector<std::string>{"bar:3102", "bar:3102"}));
}

// A popup menu in the upper right corner, with two buttons in its row and one in its column.
class Popup : public Toolbars {
 protected:
  void SetUp() override {
    Toolbars::SetUp();
    // The star marks a click that came without a touch event, which tells clicks made by code from
    // those of a finger.
    menu = ZQPopupMenu::create([this](fe::Node* n, QMTouchEvent* e) {
      log.push_back("menu:" + std::to_string(n->getTag()) + (e ? "" : "*"));
    });
    main = menu->setMainButton("button/menu.png", kMain.x, kMain.y);
    menu->addHorizontalButton("button/a.png", 1);
    menu->addHorizontalButton("button/b.png", 2);
    menu->addVerticalButton("button/back.png", kZQTagBack);
    scene->addChild(menu);
    step();
  }
  QMButton* button(int tag) { return menu->getButtonByTag(tag); }

  // 60 points in from the right and top edges of the 1363 x 768 window, which leaves room to fold
  // out only to the left and down.
  const Vec2 kMain{1303, 708};
  ZQPopupMenu* menu = nullptr;
  QMButton* main = nullptr;
};

TEST_F(Popup, TheMainButtonFoldsTheButtonsOutTowardsTheCentreAndBack) {
  for (int tag : {1, 2, kZQTagBack}) {
    EXPECT_FALSE(button(tag)->isVisible()) << tag;
    EXPECT_EQ(button(tag)->getPosition(), kMain) << tag;
  }
  tap(kMain);
  wait(0.3f);
  EXPECT_TRUE(menu->isOpened());
  EXPECT_EQ(main->getSpriteFileName(), "button/menu_opened.png");
  // Step = main button size + 10: left along the row, down the column.
  EXPECT_EQ(button(1)->getPosition(), kMain + Vec2(-110, 0));
  EXPECT_EQ(button(2)->getPosition(), kMain + Vec2(-220, 0));
  EXPECT_EQ(button(kZQTagBack)->getPosition(), kMain + Vec2(0, -110));
  for (int tag : {1, 2, kZQTagBack}) EXPECT_TRUE(button(tag)->isVisible()) << tag;

  tap(kMain + Vec2(-220, 0));
  // The main button's own clicks reach the menu's callback too, so opening the menu by finger is
  // the first entry.
  EXPECT_EQ(log, (std::vector<std::string>{"menu:3101", "menu:2"}));

  tap(kMain);
  wait(0.3f);
  EXPECT_FALSE(menu->isOpened());
  EXPECT_EQ(main->getSpriteFileName(), "button/menu.png");
  for (int tag : {1, 2, kZQTagBack}) {
    EXPECT_FALSE(button(tag)->isVisible()) << tag;
    EXPECT_EQ(button(tag)->getPosition(), kMain) << tag;
  }
}

TEST_F(Popup, AutoCloseTakesAnyTouchYetLetsItThrough) {
  std::vector<std::string> below;
  QMButton* other = QMButton::create("button/a.png");
  other->setPosition(Vec2(300, 300));
  other->setOnClick([&](fe::Node*, QMTouchEvent*) { below.push_back("other"); });
  // The lower z-order puts this button beneath the menu, so its click shows that the touch which
  // closed the menu was passed on.
  scene->addChild(other, -1);
  menu->setAutoCloseMenu(true);
  // With false, opening writes nothing to the log, so the one entry checked at the end comes from
  // closing.
  menu->openMenu(false);
  wait(0.3f);
  ASSERT_TRUE(menu->isOpened());
  tap(Vec2(300, 300));
  EXPECT_FALSE(menu->isOpened());
  EXPECT_EQ(below, (std::vector<std::string>{"other"}));
  EXPECT_EQ(log, (std::vector<std::string>{"menu:3101*"})) << "closing tells the toolbar";
}

TEST_F(Popup, AHiddenBackButtonOfTheClosedMenuAnswersTheKey) {
  ASSERT_FALSE(button(kZQTagBack)->isVisible());
  key(fe::KeyCode::Back);
  // Unlike a button hidden in a plain toolbar, one that is folded away in a closed menu is still
  // clicked by the key.
  EXPECT_EQ(log, (std::vector<std::string>{"menu:3103*"}));
}

TEST_F(Popup, FixedButtonsStayBesideTheClosedMenu) {
  menu->addFixedVerticalButton("button/home.png", kZQTagHome);
  // The order of the tags gives the places in the open column: the back button takes the first
  // step, 110 down, and the fixed button the second, 220. When the menu is closed the fixed one
  // moves up to the first step.
  menu->setVerticalButtonTags({kZQTagBack, kZQTagHome});
  EXPECT_EQ(button(kZQTagHome)->getPosition(), kMain + Vec2(0, -110));
  EXPECT_EQ(button(kZQTagHome)->getLocalZOrder(), main->getLocalZOrder() - 2);
  menu->openMenu(false);
  wait(0.3f);
  EXPECT_EQ(button(kZQTagHome)->getPosition(), kMain + Vec2(0, -220));
  menu->closeMenu(false, false);
  wait(0.3f);
  EXPECT_EQ(button(kZQTagHome)->getPosition(), kMain + Vec2(0, -110));
  EXPECT_TRUE(button(kZQTagHome)->isVisible());
}

TEST_F(Popup, RemovingAButtonOfTheOpenMenuClosesItFirst) {
  menu->openMenu(false);
  wait(0.3f);
  menu->removeItem(1);
  EXPECT_FALSE(menu->isOpened());
  // The count drops at once, while the button itself lives until the folding ends. The waits below
  // step 425 ms and then 221 ms, so its removal must fall between 425 and 646 ms after the call.
  EXPECT_EQ(menu->getHorizontalButtonCount(), 1);
  wait(0.4f);
  EXPECT_NE(button(1), nullptr) << "still folding away";
  wait(0.2f);
  EXPECT_EQ(button(1), nullptr);
  menu->removeItem(2);
  EXPECT_EQ(button(2), nullptr) << "a closed menu removes at once";
  // An unknown tag must simply be put up with; there is nothing to compare afterwards.
  menu->removeItem(77);
}

}  // namespace
