/*
 * Shows one widget as a modal dialog: a mask darkens the window, the widget animates in above it,
 * and touches beside the widget stop at the dialog. init takes the content in and keeps it hidden
 * and disabled; show restores its saved enabled state, then starts the mask fade and the entrance.
 * close works only while the content is enabled and disables it first, so a second close does
 * nothing until the next show. Hiding and removal run on fixed delays of their own, apart from the
 * content's animation.
 */
#include "bridge/screens/ZQModalDialog.h"

#include "bridge/screens/ZQToolbar.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "widgets/utils/QMUtilsNode.h"

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kStartScale = 0.5f;
// Type 1: a bounce through 1.2 and 0.8; type 2: an ease from half size.
constexpr float kPopUp = 1.2f, kPopDown = 0.8f;
constexpr float kPopFirst = 0.2f, kPopStep = 0.1f;
constexpr float kEaseSeconds = 0.5f;
// Closing: type 1 swells to 1.3 and shrinks to 0.1; type 2 falls to half size (absolute).
constexpr float kCloseSwell = 1.3f, kCloseShrink = 0.1f, kCloseStep = 0.2f;
constexpr float kCloseFade = 0.2f, kCloseFadeDelay1 = 0.2f, kCloseFadeDelay2 = 0.3f;
constexpr float kCloseEaseScale = 0.5f;
// Both delays count from close. They outlast the longer closing animation of 0.5 seconds, and the
// hide comes before the removal.
constexpr float kHideAfter = 0.6f, kRemoveAfter = 0.7f;

}  // namespace

ZQModalDialog* ZQModalDialog::create(QMBase* content, bool removeOnClose) {
  return fe::createWith<ZQModalDialog>(
      [&](ZQModalDialog& d) { return d.init(content, removeOnClose); });
}

ZQModalDialog::ZQModalDialog() = default;

ZQModalDialog::~ZQModalDialog() {
  onShown_ = nullptr;
  onClose_ = nullptr;
}

bool ZQModalDialog::init(QMBase* content, bool removeOnClose) {
  if (!QMLayer::init()) return false;
  maskOpacity_ = 150;
  maskDuration_ = 0.5f;
  removeOnClose_ = removeOnClose;
  shown_ = false;
  onShown_ = nullptr;
  onClose_ = nullptr;
  setVisible(false);

  fe::Size win = fe::Director::instance()->getWinSize();
  setClickAble(true);
  setTouchSwallowsTouches(true);
  setClickEffect(false);
  setMoveEffect(false);
  // The dialog's own touch area is the whole window; touchBegan then cuts the content out of it.
  setCustomizeTouchRect(fe::Rect(0, 0, win.width, win.height), false);

  mask_ = fe::LayerColor::create(fe::Color4B(0, 0, 0, 0));
  addChild(mask_, kMaskZOrder);

  content_ = content;
  if (fe::Node* node = content ? content->nodeInstance() : nullptr) {
    // The entrance scales relative to this saved scale, so a dialog shown again returns to the
    // content's own size even though the last close left it shrunken.
    content->saveCurrentScale();
    content->saveCurrentPosition();
    content->saveCurrentRotation();
    content->setClickAble(true);
    content->setClickEffect(false);
    content->setMoveEffect(false);
    content->setTouchSwallowsTouches(true);
    // Saved before the content is switched off below, because show restores this state; saving
    // afterwards would bring the content back disabled.
    content->saveCurrentEnabled(true);
    content->setEnabled(false, true);
    if (node->getParent()) node->removeFromParent();
    addChild(node, kContentZOrder);
  }
  setKeyEscapeClose(true);
  return true;
}

bool ZQModalDialog::touchBegan(fe::Touch* touch, fe::Event* event) {
  if (isVisible() && isEnabled() && !(content_ && content_->containsTouchLocation(touch)))
    return QMLayer::touchBegan(touch, event);
  return false;
}

void ZQModalDialog::setOnClickOutside(std::function<void(fe::Node*, QMTouchEvent*)> callback) {
  setOnClick(std::move(callback));
  // Without a callback the dialog must still take the touches outside.
  setClickAble(true);
}

// Turning this off also drops a callback given to setOnClickOutside, since both use the same click
// slot.
void ZQModalDialog::setClickOutsideClose(bool on) {
  if (on)
    setOnClickOutside([this](fe::Node*, QMTouchEvent*) { invokeOrClose(); });
  else
    setOnClickOutside(nullptr);
}

void ZQModalDialog::setKeyEscapeClose(bool on) {
  if (on && !backKey_) {
    backKey_ = ZQToolbar::createBackKey([this] {
      // A click or close callback may remove the dialog; this reference keeps it alive until
      // invokeOrClose returns.
      fe::RefPtr<ZQModalDialog> keep(this);
      invokeOrClose();
    });
    addChild(backKey_, kBackKeyZOrder);
  } else if (!on && backKey_) {
    backKey_->removeFromParent();
    backKey_ = nullptr;
  }
}

void ZQModalDialog::show(int type) {
  // A closing dialog is still visible, so show is ignored until the hide 0.6 seconds after close.
  if (isVisible()) return;
  showType_ = type;
  shown_ = false;
  if (content_) {
    content_->nodeInstance()->setVisible(false);
    content_->restoreSavedEnabled(true);
  }
  setVisible(true);
  fe::Size win = fe::Director::instance()->getWinSize();
  // The window's rectangle in the dialog's own space, so the mask covers the window wherever the
  // dialog stands. With the dialog's origin at world (100, 50), unscaled, the mask goes to (-100,
  // -50).
  fe::Rect cover =
      fe::transformRect(getWorldToNodeTransform(), fe::Rect(0, 0, win.width, win.height));
  mask_->setContentSize(cover.size);
  mask_->setPosition(cover.origin);
  doShowMaskLayer();
  doShowAnimation(type);
}

void ZQModalDialog::doShowMaskLayer() {
  // Stops a fade still running, so that a show and a hide fade never pull the opacity in two
  // directions.
  mask_->stopAllActions();
  mask_->runAction(fe::FadeTo::create(maskDuration_, maskOpacity_));
}

void ZQModalDialog::doHideMaskLayer() {
  mask_->stopAllActions();
  mask_->runAction(fe::FadeTo::create(maskDuration_, 0));
}

// A type other than these two starts nothing: the content stays hidden and onDialogShown is not
// reached, unless an override does both.
void ZQModalDialog::doShowAnimation(int type) {
  if (!content_) return;
  fe::Node* node = content_->nodeInstance();
  float sx = content_->getSavedScaleX(), sy = content_->getSavedScaleY();
  node->stopAllActions();
  node->setScaleX(sx * kStartScale);
  node->setScaleY(sy * kStartScale);
  auto shown = fe::CallFunc::create([this] {
    fe::RefPtr<ZQModalDialog> keep(this);
    onDialogShown();
  });
  if (type == kZQDialogPop) {
    content_->runActionFadeInSavedOpacity(kFadeInSeconds);
    // With a saved scale of 0.8 the content starts at 0.4, grows to 0.96, dips to 0.64 and settles
    // at 0.8 after 0.4 seconds.
    node->runAction(fe::Sequence::create(
        fe::Show::create(), fe::ScaleTo::create(kPopFirst, sx * kPopUp, sy * kPopUp),
        fe::ScaleTo::create(kPopStep, sx * kPopDown, sy * kPopDown),
        fe::ScaleTo::create(kPopStep, sx, sy), shown));
  } else if (type == kZQDialogEase) {
    content_->runActionFadeInSavedOpacity(kFadeInSeconds);
    node->runAction(fe::Sequence::create(
        fe::Show::create(), fe::EaseBackOut::create(fe::ScaleTo::create(kEaseSeconds, sx, sy)),
        shown));
  }
}

void ZQModalDialog::onDialogShown() {
  shown_ = true;
  // Calls a copy, so the callback may replace or clear onShown_ while it runs.
  if (auto callback = onShown_) callback(this);
}

void ZQModalDialog::close(int type) {
  if (!content_ || !content_->isEnabled()) return;
  fe::RefPtr<ZQModalDialog> keep(this);
  content_->setEnabled(false, true);
  // Must come before doCloseHide, which queues the hide and the removal on this same node;
  // stopping later would cancel them.
  stopAllActions();
  doHideMaskLayer();
  doEventClosed();
  doCloseHide();
  doCloseAnimation(type == -1 ? showType_ : type);
}

// Runs at the start of closing, so the callback still finds the dialog visible.
void ZQModalDialog::doEventClosed() {
  if (auto callback = onClose_) callback(this);
}

void ZQModalDialog::doCloseHide() {
  runAction(fe::Sequence::create(fe::DelayTime::create(kHideAfter), fe::Hide::create()));
  if (removeOnClose_)
    runAction(fe::Sequence::create(fe::DelayTime::create(kRemoveAfter), fe::RemoveSelf::create()));
}

void ZQModalDialog::doCloseAnimation(int type) {
  if (!content_) return;
  fe::Node* node = content_->nodeInstance();
  float sx = content_->getSavedScaleX(), sy = content_->getSavedScaleY();
  node->stopAllActions();
  if (type == kZQDialogPop) {
    content_->runActionFadeOut(kCloseFade, kCloseFadeDelay1);
    // A saved scale of 0.8 swells to 1.04 and shrinks to 0.08 in 0.4 seconds.
    node->runAction(fe::Sequence::create(
        fe::ScaleTo::create(kCloseStep, sx * kCloseSwell, sy * kCloseSwell),
        fe::ScaleTo::create(kCloseStep, sx * kCloseShrink, sy * kCloseShrink), fe::Hide::create()));
  } else if (type == kZQDialogEase) {
    content_->runActionFadeOut(kCloseFade, kCloseFadeDelay2);
    // An absolute half size, whatever the content's own scale.
    node->runAction(fe::Sequence::create(
        fe::Spawn::create(
            fe::FadeOut::create(kEaseSeconds),
            fe::EaseBackIn::create(fe::ScaleTo::create(kEaseSeconds, kCloseEaseScale))),
        fe::Hide::create()));
  }
}

void ZQModalDialog::invokeOrClose() {
  fe::Node* root = content_ ? content_->nodeInstance() : nullptr;
  if (!root) return;
  fe::Node* found = QMUtils::findChildByTag(root, kZQTagBack);
  if (!found) found = QMUtils::findChildByTag(root, kZQTagClose);
  QMBase* button = QMBase::convertToQMBase(found);
  if (!button || !button->hasOnClick()) {
    close(-1);
    return;
  }
  // A button that has a click but is disabled or hidden blocks the request: nothing is clicked and
  // the dialog stays open.
  if (button->isEnabled() && QMUtils::isVisibleInParent(found))
    button->doEventClick(found, nullptr);
}
