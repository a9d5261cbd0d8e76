/*
 * Folds a row and a column of buttons out of a main button and back. Buttons are known by tag
 * only: each layout pass looks them up again, takes the main button's position as the origin and
 * skips tags without a button. A click toggles opened_ through _openMenu or _closeMenu, which send
 * both lists to openMenu or closeList and then refresh the main picture. Closed, ordinary buttons
 * hide at the main button while fixed ones keep their own places. Nothing is laid out until the
 * main button exists.
 */
#include "bridge/screens/ZQPopupMenu.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "widgets/button/QMButton.h"

namespace {

constexpr const char* kOpenedSeparator = "_";
constexpr const char* kOpenedSuffix = "opened";

}  // namespace

ZQPopupMenu* ZQPopupMenu::create(ClickCallback callback) {
  return fe::createWith<ZQPopupMenu>([&](ZQPopupMenu& m) { return m.init(std::move(callback)); });
}

ZQPopupMenu::ZQPopupMenu() {
  // The back button may sit hidden in the closed menu and still answer the key.
  invisibleBackKey_ = true;
}

bool ZQPopupMenu::init(ClickCallback callback) {
  if (!ZQToolbar::init(std::move(callback))) return false;
  fe::Size win = fe::Director::instance()->getWinSize();
  setClickAble(true);
  setClickEffect(false);
  setMoveEffect(false);
  setTouchSwallowsTouches(false);
  setCustomizeTouchRect(fe::Rect(0, 0, win.width, win.height), false);
  setOnTouchAble([this](fe::Node*, QMTouchEvent*) {
    if (autoClose_) {
      // The toolbar listener or the close callback may release the menu, so it is held until
      // closeMenu returns.
      fe::RefPtr<ZQPopupMenu> keep(this);
      closeMenu(true, false);
    }
    // Returning false leaves the touch unclaimed after the menu has closed.
    return false;
  });
  return true;
}

void ZQPopupMenu::onMenuButtonClick(fe::Node* node, QMTouchEvent* event) {
  // Toggles before the toolbar is told, so a listener reading isOpened sees the new state. It
  // passes false because the call below already reports the click; true would report it twice.
  if (node && node->getTag() == mainTag_) toggleMenu(false);
  ZQToolbar::onMenuButtonClick(node, event);
}

// A layout pass only: buttons added at (0, 0) go to their closed places at once, and no menu
// callback runs.
void ZQPopupMenu::onEnter() {
  ZQToolbar::onEnter();
  closeMenu(horizontalTags_, true);
  closeMenu(verticalTags_, true);
}

QMButton* ZQPopupMenu::setMainButton(const std::string& file, float x, float y, int tag,
                                     float scale, const char* suffix1, const char* suffix2,
                                     int zOrder, int touchPriority) {
  mainTag_ = tag;
  QMButton* button = addButton(file, x, y, tag, scale, suffix1, suffix2, zOrder, touchPriority);
  if (button) {
    fe::Size size = button->getContentSize();
    // The size as drawn, which sets the distance between buttons: a picture 60 wide at scale 1.5
    // counts as 90 and, with the default space of 10, gives a row step of 100.
    mainSize_ = fe::Size(size.width * button->getScaleX(), size.height * button->getScaleY());
  }
  return button;
}

// Calls add buttons from the main button outwards. A fixed tag goes into both lists: the full list
// gives its place in the open menu, the fixed list its place in the closed one. The button itself
// starts at (0, 0) until a layout pass moves it.
QMButton* ZQPopupMenu::addListButton(std::vector<int>& list, std::vector<int>* fixed,
                                     const std::string& file, int tag, float scale,
                                     const char* suffix1, const char* suffix2, int touchPriority) {
  if (fixed) fixed->push_back(tag);
  list.push_back(tag);
  return addButton(file, 0, 0, tag, scale, suffix1, suffix2, 0, touchPriority);
}

QMButton* ZQPopupMenu::addHorizontalButton(const std::string& file, int tag, float scale,
                                           const char* suffix1, const char* suffix2,
                                           int touchPriority) {
  return addListButton(horizontalTags_, nullptr, file, tag, scale, suffix1, suffix2, touchPriority);
}

QMButton* ZQPopupMenu::addVerticalButton(const std::string& file, int tag, float scale,
                                         const char* suffix1, const char* suffix2,
                                         int touchPriority) {
  return addListButton(verticalTags_, nullptr, file, tag, scale, suffix1, suffix2, touchPriority);
}

QMButton* ZQPopupMenu::addFixedHorizontalButton(const std::string& file, int tag, float scale,
                                                const char* suffix1, const char* suffix2,
                                                int touchPriority) {
  return addListButton(horizontalTags_, &fixedHorizontalTags_, file, tag, scale, suffix1, suffix2,
                       touchPriority);
}

QMButton* ZQPopupMenu::addFixedVerticalButton(const std::string& file, int tag, float scale,
                                              const char* suffix1, const char* suffix2,
                                              int touchPriority) {
  return addListButton(verticalTags_, &fixedVerticalTags_, file, tag, scale, suffix1, suffix2,
                       touchPriority);
}

QMButton* ZQPopupMenu::setVerticalMoreGameButton(const std::string& file, int tag, float scale,
                                                 const char* suffix1, const char* suffix2, int,
                                                 int touchPriority) {
  return addFixedVerticalButton(file, tag, scale, suffix1, suffix2, touchPriority);
}

void ZQPopupMenu::setHorizontalButtonTags(const std::vector<int>& tags) {
  horizontalTags_ = tags;
  // Pass the member, not the argument: closeMenu recognises a list by its address. The fixed list
  // is unchanged, so a tag fixed earlier stays fixed.
  closeMenu(horizontalTags_, true);
}

void ZQPopupMenu::setVerticalButtonTags(const std::vector<int>& tags) {
  verticalTags_ = tags;
  closeMenu(verticalTags_, true);
}

void ZQPopupMenu::setMainButtonTag(int tag) {
  mainTag_ = tag;
  closeMenu(horizontalTags_, true);
  closeMenu(verticalTags_, true);
}

// The side is judged in world space, as the main button's position is relative to its parent. In a
// window 800 wide, a main button 60 wide at x 700 gives -70 with a space of 10, so under an
// unscaled parent the row stands at 630, 560 and so on. At the exact middle, or without a main
// button, the step stays positive.
fe::Vec2 ZQPopupMenu::rowStep() const {
  fe::Vec2 step(buttonSpace_ + mainSize_.width, 0);
  QMButton* main = getButtonByTag(mainTag_);
  fe::Size win = fe::Director::instance()->getWinSize();
  if (main && main->getParent() &&
      main->getParent()->convertToWorldSpace(main->getPosition()).x > win.width / 2)
    step.x = -step.x;
  return step;
}

fe::Vec2 ZQPopupMenu::columnStep() const {
  fe::Vec2 step(0, buttonSpace_ + mainSize_.height);
  QMButton* main = getButtonByTag(mainTag_);
  fe::Size win = fe::Director::instance()->getWinSize();
  if (main && main->getParent() &&
      main->getParent()->convertToWorldSpace(main->getPosition()).y > win.height / 2)
    step.y = -step.y;
  return step;
}

void ZQPopupMenu::_openMenu() {
  if (opened_ || !getButtonByTag(mainTag_)) return;
  // Set before the callback, so an openMenu call from inside it does not open the menu a second
  // time.
  opened_ = true;
  if (auto callback = onOpen_) callback();
  openMenu(horizontalTags_, rowStep(), false);
  openMenu(verticalTags_, columnStep(), false);
  refreshMainItem();
}

// Has no check of opened_, so a forced close runs the close callback on a closed menu too. The
// callback comes after the moves have started, whereas the open callback comes before them.
void ZQPopupMenu::_closeMenu(bool animated) {
  opened_ = false;
  closeMenu(horizontalTags_, !animated);
  closeMenu(verticalTags_, !animated);
  if (auto callback = onClose_) callback();
  refreshMainItem();
}

void ZQPopupMenu::openMenu(const std::vector<int>& tags, const fe::Vec2& step, bool immediate) {
  QMButton* main = getButtonByTag(mainTag_);
  if (!main) return;
  fe::Vec2 target = main->getPosition();
  for (int tag : tags) {
    QMButton* button = getButtonByTag(tag);
    if (!button) continue;
    // Advances only for buttons that exist, so a missing one leaves no gap in the open row or
    // column.
    target += step;
    if (immediate) {
      button->setVisible(true);
      button->setPosition(target);
    } else {
      // Ends a fold still under way, so a quick toggle does not leave two moves pulling at the
      // button. Stopping by tag spares its other actions, such as the delayed removal from
      // removeItem.
      button->stopActionByTag(kMoveActionTag);
      fe::Action* move = fe::Sequence::create(
          fe::Show::create(), fe::EaseBackOut::create(fe::MoveTo::create(kMoveSeconds, target)));
      move->setTag(kMoveActionTag);
      button->runAction(move);
    }
  }
}

void ZQPopupMenu::closeMenu(const std::vector<int>& tags, bool immediate) {
  // Compares addresses, not contents: a copy of the row's tags falls to the last branch, where no
  // button counts as fixed and all fold home.
  if (&tags == &horizontalTags_)
    closeList(tags, fixedHorizontalTags_, rowStep(), immediate);
  else if (&tags == &verticalTags_)
    closeList(tags, fixedVerticalTags_, columnStep(), immediate);
  else
    closeList(tags, {}, fe::Vec2(), immediate);
}

void ZQPopupMenu::closeList(const std::vector<int>& tags, const std::vector<int>& fixed,
                            const fe::Vec2& step, bool immediate) {
  QMButton* main = getButtonByTag(mainTag_);
  if (!main) return;
  fe::Vec2 home = main->getPosition();
  for (size_t i = 0; i < tags.size(); ++i) {
    QMButton* button = getButtonByTag(tags[i]);
    if (!button) continue;
    int k = getTagIndex(fixed, tags[i]);
    // Not fixed, so the button folds into the main button and hides there.
    if (k == -1) {
      if (immediate) {
        button->setVisible(false);
        button->setPosition(home);
      } else {
        button->stopActionByTag(kMoveActionTag);
        fe::Action* move =
            fe::Sequence::create(fe::MoveTo::create(kMoveSeconds, home), fe::Hide::create());
        move->setTag(kMoveActionTag);
        button->runAction(move);
      }
    } else {
      // Placed by its index among the fixed tags, not in the full list. With row tags 1, 2, 3 and
      // only 3 fixed, button 3 is three steps out when open and one step out when closed.
      fe::Vec2 place = home + step * static_cast<float>(k + 1);
      if (immediate) {
        button->setPosition(place);
      } else {
        button->stopActionByTag(kMoveActionTag);
        fe::Action* move = fe::MoveTo::create(kMoveSeconds, place);
        move->setTag(kMoveActionTag);
        button->runAction(move);
      }
    }
    // Stacks the list below the main button, earlier tags in front: with the main button at 5 the
    // first gets 4, the second 3.
    if (immediate) button->setLocalZOrder(main->getLocalZOrder() - 1 - static_cast<int>(i));
  }
}

void ZQPopupMenu::openMenu(bool notify) {
  if (!opened_) _openMenu();
  // Calls the toolbar's version directly, since this class's own override would toggle the menu
  // again. The notice goes out even if the menu was already open.
  if (notify) ZQToolbar::onMenuButtonClick(getButtonByTag(mainTag_), nullptr);
}

// Force closes at once, without animation, and also lays out a menu that is already closed.
// Without force a closed menu is left alone and nobody is notified.
void ZQPopupMenu::closeMenu(bool notify, bool force) {
  if (!opened_ && !force) return;
  _closeMenu(!force);
  if (notify) ZQToolbar::onMenuButtonClick(getButtonByTag(mainTag_), nullptr);
}

void ZQPopupMenu::toggleMenu(bool notify) {
  if (opened_)
    _closeMenu(true);
  else
    _openMenu();
  if (notify) ZQToolbar::onMenuButtonClick(getButtonByTag(mainTag_), nullptr);
}

void ZQPopupMenu::removeItem(int tag) {
  if (QMButton* button = getButtonByTag(tag)) {
    if (opened_) {
      // Closes while the tag is still listed, so the button folds home with the others. The
      // removal at 0.5 seconds leaves time for the 0.2 second move.
      closeMenu(true, false);
      fe::Action* remove =
          fe::Sequence::create(fe::DelayTime::create(kRemoveDelay), fe::RemoveSelf::create());
      button->runAction(remove);
    } else {
      button->removeFromParent();
    }
    for (auto* list :
         {&horizontalTags_, &verticalTags_, &fixedHorizontalTags_, &fixedVerticalTags_})
      list->erase(std::remove(list->begin(), list->end(), tag), list->end());
  }
}

void ZQPopupMenu::refreshMainItem() {
  QMButton* main = getButtonByTag(mainTag_);
  // Only a sprite button changes its picture; other kinds look the same open and closed.
  if (!main || main->getQMInstanceType() != QMBase::kSprite) return;
  if (opened_)
    main->loadSpriteTextureAddSuffix(kOpenedSeparator, kOpenedSuffix, false);
  else
    main->loadSpriteTextureRemoveSuffix(kOpenedSeparator, false);
}

int ZQPopupMenu::getTagIndex(const std::vector<int>& tags, int tag) {
  auto it = std::find(tags.begin(), tags.end(), tag);
  return it == tags.end() ? -1 : static_cast<int>(it - tags.begin());
}
