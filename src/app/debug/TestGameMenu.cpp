/*
 * Lays out one text button per game number and a Back button, and shows them in a modal dialog
 * over the running scene. show builds the menu and makes it the dialog's content; init places the
 * items and binds each to a click handler. A game item leaves through the loading screen, while
 * Back looks for the dialog as the menu's parent and closes it, so it has an effect only while the
 * menu sits directly in a ZQModalDialog.
 */
#include "app/debug/TestGameMenu.h"

#include <string>

#include "app/scene/Loading.h"
#include "app/scene/PLoader.h"
#include "app/start/Common.h"
#include "bridge/screens/ZQModalDialog.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "widgets/button/QMButton.h"

using fe::Vec2;

namespace {
constexpr float kTitleFontSize = 28;
constexpr float kItemFontSize = 32;
constexpr int kPerRow = 4;
constexpr float kColumnStep = 250;
constexpr float kRowStep = 60;
// Every item is touchable over this box around its text, whether or not the font loads.
const fe::Size kItemSize(200, 50);

QMButton* textItem(const std::string& text, Vec2 at, int tag) {
  QMButton* item = QMButton::create();
  if (!item) return nullptr;
  item->setContentSize(kItemSize);
  item->setTitleSystemFont(text.c_str(), "", kItemFontSize, fe::Color3B(255, 255, 255));
  item->setPosition(at);
  item->setTag(tag);
  item->setClickAble(true);
  return item;
}
}  // namespace

TestGameMenu* TestGameMenu::show() {
  TestGameMenu* menu = fe::createDefault<TestGameMenu>();
  fe::Scene* running = fe::Director::instance()->getRunningScene();
  if (!menu || !running) return nullptr;
  ZQModalDialog* dialog = ZQModalDialog::create(menu, true);
  if (!dialog) return nullptr;
  running->addChild(dialog);
  dialog->show(2);
  return menu;
}

TestGameMenu::~TestGameMenu() = default;

bool TestGameMenu::init() {
  if (!QMLayer::init()) return false;
  const fe::Size win = fe::Director::instance()->getWinSize();
  // Halfway between the window's top and a height of 180: a window 640 high gives 410.
  const float base = win.height - (win.height - 180) * 0.5f;

  if (fe::Label* title = fe::Label::createWithSystemFont("Test Menu", "", kTitleFontSize)) {
    title->setAnchorPoint(Vec2(0.5f, 0.5f));
    title->setPosition(win.width * 0.5f, base + 100);
    addChild(title);
  }

  menu_ = fe::Node::create();
  menu_->setPosition(0, 0);
  addChild(menu_);
  float lastY = base;
  for (int i = 1; i <= kGameCount; ++i) {
    const auto n = static_cast<GameNumber>(i);
    // Four columns of 250 make a block 1000 wide, centred in the window, and 125 is half a column.
    // In a window 1000 wide, item 6 falls in column 1 of row 1, at x = 375 and y = base - 60.
    const Vec2 at(
        125 + (win.width - 1000) * 0.5f + static_cast<float>((i - 1) % kPerRow) * kColumnStep,
        base - static_cast<float>((i - 1) / kPerRow) * kRowStep);
    // Taken before the null check, so Back keeps its place below the last row even if an item
    // can't be made.
    lastY = at.y;
    QMButton* item = textItem(Common::getGameName(n), at, kItemTagBase + i);
    if (!item) continue;
    item->setOnClick([this, n](fe::Node* sender, QMTouchEvent*) { onMenuItemClick(sender, n); });
    menu_->addChild(item);
  }
  if (QMButton* back = textItem("Back", Vec2(win.width * 0.5f, lastY - 100), kBackTag)) {
    back->setOnClick([this](fe::Node* sender, QMTouchEvent*) { onMenuItemBackClick(sender); });
    menu_->addChild(back);
  }
  return true;
}

void TestGameMenu::onMenuItemClick(fe::Node*, GameNumber n) {
  // A number without a registered loader makes the tap do nothing, and the menu stays open.
  if (PLoader::getLoader(n)) Loading::gotoScene(n, nullptr);
}

void TestGameMenu::onMenuItemBackClick(fe::Node*) {
  if (auto* dialog = dynamic_cast<ZQModalDialog*>(getParent())) dialog->close(-1);
}
