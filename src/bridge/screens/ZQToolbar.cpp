/*
 * Funnels button clicks and back-key presses into onMenuButtonClick, which handles the music tag
 * itself and then passes the click on to the stored callback. init hooks the toolbar to the
 * keyboard and the destructor unhooks it. The press times, one for back and one for menu, are
 * static and shared by every toolbar, so the checks made before acceptPress decide which toolbar
 * uses up a press. The music picture follows the stored mute flag, read again on entering and
 * after a click on the music button.
 */
#include "bridge/screens/ZQToolbar.h"

#include "bridge/host/ActionIds.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "widgets/button/QMButton.h"
#include "widgets/utils/QMUtilsAudio.h"
#include "widgets/utils/QMUtilsNode.h"
#include "widgets/utils/QMUtilsTime.h"

namespace {

// True when more than the repeat time has passed since `last`, and then stores now. A clock that
// went backwards counts as too soon.
bool acceptPress(int64_t& last) {
  // With the last press at 1000, a press at 1800 is refused and one at 1801 is accepted. A refused
  // press leaves `last` alone, so the wait runs from the last accepted one.
  int64_t now = QMUtils::millisecond();
  if (now - last <= ZQToolbar::kKeyRepeatMs) return false;
  last = now;
  return true;
}

}  // namespace

bool ZQToolbar::s_backKeyEnabled = true;
int64_t ZQToolbar::s_keyBackClickedTime = 0;
int64_t ZQToolbar::s_keyMenuClickedTime = 0;

ZQToolbar* ZQToolbar::create(ClickCallback callback) {
  return fe::createWith<ZQToolbar>([&](ZQToolbar& t) { return t.init(std::move(callback)); });
}

ZQToolbar* ZQToolbar::createBackKey(BackKeyCallback callback) {
  ZQToolbar* toolbar = create({});
  if (toolbar) toolbar->setOnBackKey(std::move(callback));
  return toolbar;
}

ZQToolbar::ZQToolbar() = default;

ZQToolbar::~ZQToolbar() {
  // The listener's lambda holds a bare `this`, so it must not stay registered after the toolbar is
  // gone. The pointer is still null when init failed early.
  if (keyListener_)
    fe::Director::instance()->getEventDispatcher()->removeEventListener(keyListener_);
}

bool ZQToolbar::init(ClickCallback callback) {
  if (!QMLayer::init()) return false;
  keyListener_ = fe::EventListenerKeyboard::create();
  keyListener_->onKeyReleased = [this](fe::KeyCode key, fe::Event* event) {
    // A key handler may take the toolbar off its parent; this reference keeps it alive until the
    // call returns.
    fe::RefPtr<ZQToolbar> keep(this);
    onKeyReleased(key, event);
  };
  fe::Director::instance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      keyListener_, this);
  onClick_ = std::move(callback);
  return true;
}

QMButton* ZQToolbar::addButton(const std::string& file, float x, float y, int tag, float scale,
                               const char* selectedSuffix1, const char* selectedSuffix2, int zOrder,
                               int touchPriority) {
  QMButton* button = QMButton::create(file);
  if (!button) return nullptr;
  button->setPosition(fe::Vec2(x, y));
  button->setScale(scale);
  button->setTag(tag);
  // A second suffix counts only together with a first one.
  if (selectedSuffix1)
    button->setSelectedSpriteSuffix(selectedSuffix1, selectedSuffix2 ? selectedSuffix2 : "");
  button->setTouchSwallowsTouches(true);
  button->setTouchPriority(touchPriority);
  button->setOnClick([this](fe::Node* node, QMTouchEvent* event) {
    fe::RefPtr<ZQToolbar> keep(this);
    onMenuButtonClick(node, event);
  });
  addChild(button, zOrder);
  return button;
}

QMButton* ZQToolbar::getButtonByTag(int tag) const {
  return dynamic_cast<QMButton*>(getChildByTag(tag));
}

void ZQToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
  musicOnFile_ = onFile;
  musicOffFile_ = offFile;
}

void ZQToolbar::musicButtonStatus() {
  QMButton* music = getButtonByTag(kZQTagMusic);
  if (!music) return;
  bool muted = QMUtils::getIsBGMusicMute();
  // Each name falls back on its own: with only the on-file set, muting shows the default off
  // picture.
  const std::string& file = muted ? musicOffFile_ : musicOnFile_;
  music->loadSpriteTexture(
      file.empty() ? (muted ? kDefaultMusicOffFile : kDefaultMusicOnFile) : file, false, true);
}

void ZQToolbar::onMenuButtonClick(fe::Node* node, QMTouchEvent* event) {
  if (node && node->getTag() == kZQTagMusic) {
    // The new state comes from the music flag alone and is given to both, so effects that were out
    // of step fall back in line.
    bool mute = !QMUtils::getIsBGMusicMute();
    QMUtils::setIsBGMusicMute(mute);
    QMUtils::setIsEffectMute(mute);
    musicButtonStatus();
  }
  // Calls a copy, because the callback may replace onClick_ through setOnClick while it is still
  // running.
  if (auto callback = onClick_) callback(node, event);
}

void ZQToolbar::onEnter() {
  QMLayer::onEnter();
  musicButtonStatus();
}

void ZQToolbar::onKeyReleased(fe::KeyCode key, fe::Event* event) {
  if (key != fe::KeyCode::Back && key != fe::KeyCode::Menu) return;
  // A hidden toolbar leaves before the shared press time is touched, so the press stays free for a
  // visible one.
  if (!QMUtils::isVisibleInParent(this)) return;
  if (key == fe::KeyCode::Back)
    onBackKeyReleased();
  else
    onMenuKeyReleased();
}

void ZQToolbar::onBackKeyReleased() {
  QMButton* target = getButtonByTag(kZQTagBack);
  if (!target) target = getButtonByTag(kZQTagHome);
  if (!target) target = getButtonByTag(kZQTagClose);
  // These two checks come before acceptPress, which stores the time: a toolbar with nothing to do
  // must not use up the press. A disabled target does use it up, though it gets no click.
  if (!s_backKeyEnabled) return;
  if (!target && !onBackKey_) return;
  if (!acceptPress(s_keyBackClickedTime)) return;
  if (target && target->isEnabled() && (invisibleBackKey_ || QMUtils::isVisibleInParent(target)))
    onMenuButtonClick(target, nullptr);
  // Runs in addition to the simulated click above, not instead of it.
  if (auto callback = onBackKey_) callback();
}

void ZQToolbar::onMenuKeyReleased() {
  // The menu key has its own time, so a menu press right after a back press still counts.
  if (acceptPress(s_keyMenuClickedTime)) QMUtils::callaction_void(fe::bridge::action::kQuit, "");
}
