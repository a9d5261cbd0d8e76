/*
 * Extends the modal dialog with more opening and closing animations, sounds and buttons that pop
 * in one after another, and adds a helper that runs one popup at a time, a countdown timer and
 * particle effects with sound. An animated dialog ends its action sequence with a callback that
 * reports it as shown or closed. The popup helper builds a layout, wraps it in such a dialog and
 * frees its slot when the dialog exits. The timer counts down through the node scheduler and calls
 * back once per run.
 */
#include "app/scene/SpareComponents.h"

#include "app/config/SoundTemplate.h"
#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "widgets/json/QMLayerJson.h"

namespace {
// For an interval of 0.2, the third button (index 2) starts after 0.2 + 2 * 0.2 = 0.6 seconds and
// rests at 0.9, after two steps of 0.15.
constexpr float kButtonFirstDelay = 0.2f;
constexpr float kButtonStep = 0.15f;
constexpr float kOvershoot = 1.1f;
}  // namespace

// --- ZQModalDialogEx ---

ZQModalDialogEx* ZQModalDialogEx::create(QMBase* content, bool removeOnClose) {
  auto* d = new ZQModalDialogEx();
  if (d->init(content, removeOnClose)) {
    d->autorelease();
    d->setAddButtonInterval(0.2f);
    return d;
  }
  delete d;
  return nullptr;
}

bool ZQModalDialogEx::init(QMBase* content, bool removeOnClose) {
  if (!ZQModalDialog::init(content, removeOnClose)) return false;
  closeDone_ = nullptr;
  sound_ = true;
  return true;
}

void ZQModalDialogEx::onDialogShown() {
  ZQModalDialog::onDialogShown();
}

void ZQModalDialogEx::onDialogClosedDone() {
  // Calls a local copy, so the callback may replace closeDone_ or release the dialog without
  // destroying the function that is running.
  if (auto callback = closeDone_) callback(this);
}

// Plays one of the numbered opening animations. Kinds 3 to 8 end in onDialogShown through the last
// action, kind 9 calls it directly, and 1 and 2 are left to the base class. An unknown kind
// animates nothing but the buttons.
void ZQModalDialogEx::doShowAnimation(int kind) {
  if (sound_) Common::sound.play("Common:popup");
  if (!content_) return;
  fe::Node* node = content_->nodeInstance();
  // The layout's own resting scale; the kinds below multiply it, so a dialog laid out at 0.8
  // overshoots to 0.88 and settles at 0.8 again.
  const float s = content_->getSavedScale();
  node->stopAllActions();
  // Kind 9 runs onDialogShown inside this call, and that may release the dialog. The extra
  // reference keeps it valid for playButtonShowAni at the end.
  fe::RefPtr<ZQModalDialogEx> keep(this);
  auto shown = [this] {
    return fe::CallFunc::create([this] {
      fe::RefPtr<ZQModalDialogEx> alive(this);
      onDialogShown();
    });
  };
  auto easeOutTo = [](float t, float sx, float sy) {
    return fe::EaseOut::create(fe::ScaleTo::create(t, sx, sy), 1.0f);
  };
  // Gives the mask the same duration as the dialog's own animation, so both finish together.
  auto remask = [this](float seconds) {
    setMaskDuration(seconds);
    doShowMaskLayer();
  };
  const fe::Size win = fe::Director::instance()->getWinSize();
  const float halfHeight = node->getContentSize().height * 0.5f;
  // Read before the node is moved off screen, because the slide has to end at this place.
  const fe::Vec2 at = node->getPosition();
  switch (kind) {
    case 1:
    case 2:
      ZQModalDialog::doShowAnimation(kind);
      break;
    case 3:
      remask(0.3f);
      content_->runActionFadeInSavedOpacity(0.3f, 0, false, 99, false);
      node->setScale(s);
      node->runAction(fe::Sequence::create(fe::Show::create(), easeOutTo(0.15f, s * 1.1f, s * 1.1f),
                                           easeOutTo(0.15f, s, s), shown()));
      break;
    case 4:
      node->setScale(0);
      node->runAction(fe::Sequence::create(fe::Show::create(), easeOutTo(0.25f, s * 1.1f, s * 1.1f),
                                           easeOutTo(0.25f, s, s), shown()));
      break;
    case 5:
      remask(0.2f);
      node->setScale(1.5f * s);
      content_->runActionFadeInSavedOpacity(0.2f, 0, false, 99, false);
      node->runAction(fe::Sequence::create(fe::Show::create(), easeOutTo(0.2f, s, s), shown()));
      break;
    case 6:
    case 7: {
      // Starts 10 units beyond the window edge, above for kind 6 and below for 7. With a window
      // height of 640, a content height of 200 and a resting y of 320, kind 6 runs 750, 270, 320
      // and kind 7 runs -110, 370, 320.
      const float startY = kind == 6 ? win.height + halfHeight + 10 : -halfHeight - 10;
      const float dip = kind == 6 ? -50.0f : 50.0f;
      node->setPosition(fe::Vec2(at.x, startY));
      node->setScale(s);
      node->runAction(fe::Sequence::create(
          fe::Show::create(),
          fe::EaseSineOut::create(fe::MoveTo::create(0.3f, at + fe::Vec2(0, dip))),
          fe::EaseSineOut::create(fe::MoveBy::create(0.2f, fe::Vec2(0, -dip))), shown()));
      break;
    }
    case 8:
      // Opens from a flat strip: 0.23 seconds to widen and 0.17 to unfold make up the 0.4 of the
      // mask and the fade.
      remask(0.4f);
      node->setScaleX(0.3f * s);
      node->setScaleY(0.05f * s);
      content_->runActionFadeInSavedOpacity(0.4f, 0, false, 99, false);
      node->runAction(fe::Sequence::create(
          fe::Show::create(),
          fe::EaseSineIn::create(fe::ScaleTo::create(0.23f, 0.9f * s, 0.2f * s)),
          fe::EaseSineOut::create(fe::ScaleTo::create(0.17f, s, s)), shown()));
      break;
    case 9:
      node->setVisible(true);
      onDialogShown();
      break;
    default:
      break;
  }
  playButtonShowAni();
}

// The counterpart of doShowAnimation. Kinds 1 to 9 all reach onDialogClosedDone, which tells the
// owner; an unknown kind stops the running actions and reports nothing.
void ZQModalDialogEx::doCloseAnimation(int kind) {
  if (sound_) Common::sound.play("Common:close");
  if (!content_) return;
  fe::Node* node = content_->nodeInstance();
  const float s = content_->getSavedScale();
  node->stopAllActions();
  auto done = [this] {
    return fe::CallFunc::create([this] {
      // The close callback may drop the last reference to the dialog, so one is held until it
      // returns.
      fe::RefPtr<ZQModalDialogEx> alive(this);
      onDialogClosedDone();
    });
  };
  auto easeInTo = [](float t, float sx, float sy) {
    return fe::EaseIn::create(fe::ScaleTo::create(t, sx, sy), 1.0f);
  };
  const fe::Size win = fe::Director::instance()->getWinSize();
  const float halfHeight = node->getContentSize().height * 0.5f;
  switch (kind) {
    case 1:
      content_->runActionFadeOut(0.2f, 0.2f, false, 99, false);
      node->runAction(fe::Sequence::create(fe::ScaleTo::create(0.2f, 1.3f * s),
                                           fe::ScaleTo::create(0.2f, 0.1f * s), fe::Hide::create(),
                                           done()));
      break;
    case 2:
      content_->runActionFadeOut(0.2f, 0.3f, false, 99, false);
      node->runAction(fe::Sequence::create(
          fe::Spawn::create(fe::FadeOut::create(0.5f),
                            fe::EaseBackIn::create(fe::ScaleTo::create(0.5f, 0.5f))),
          fe::Hide::create(), done()));
      break;
    case 3:
      content_->runActionFadeOut(0.3f, 0, false, 99, false);
      node->setScale(s);
      node->runAction(fe::Sequence::create(easeInTo(0.15f, 1.1f * s, 1.1f * s),
                                           easeInTo(0.15f, s, s), fe::Hide::create(), done()));
      break;
    case 4:
      content_->runActionFadeOut(0.5f, 0, false, 99, false);
      node->setScale(s);
      node->runAction(fe::Sequence::create(easeInTo(0.15f, 1.1f * s, 1.1f * s),
                                           easeInTo(0.15f, 0, 0), fe::Hide::create(), done()));
      break;
    case 5:
      content_->runActionFadeOut(0.2f, 0, false, 99, false);
      node->setScale(s);
      node->runAction(
          fe::Sequence::create(easeInTo(0.2f, 1.5f * s, 1.5f * s), fe::Hide::create(), done()));
      break;
    case 6:
    case 7: {
      // Runs the opening slide backwards: first 50 units inwards, then out past the edge it came
      // from. From y 320, in the same window, kind 6 goes to 270 and then 750. No hide step is
      // needed, as the node ends outside the window.
      const float endY = kind == 6 ? win.height + halfHeight + 10 : -halfHeight - 10;
      const float dip = kind == 6 ? -50.0f : 50.0f;
      node->setScale(s);
      node->setVisible(true);
      node->runAction(fe::Sequence::create(
          fe::EaseSineOut::create(fe::MoveBy::create(0.2f, fe::Vec2(0, dip))),
          fe::EaseSineOut::create(fe::MoveTo::create(0.3f, fe::Vec2(node->getPositionX(), endY))),
          done()));
      break;
    }
    case 8:
      content_->runActionFadeOut(0.4f, 0, false, 99, false);
      node->setScale(s);
      node->setVisible(true);
      node->runAction(fe::Sequence::create(
          fe::EaseSineIn::create(fe::ScaleTo::create(0.17f, 0.9f * s, 0.2f * s)),
          fe::EaseSineOut::create(fe::ScaleTo::create(0.23f, 0.3f * s, 0.05f * s)), done()));
      break;
    case 9:
      node->setVisible(false);
      // Completes at once, without an action. The callback may release the dialog, so nothing
      // after this call may touch its members.
      onDialogClosedDone();
      break;
    default:
      break;
  }
}

// A JSON layout is searched by its sub-node names first; if that finds nothing, or the content is
// of another kind, the direct children of the root are tried.
fe::Node* ZQModalDialogEx::findButton(const std::string& name) const {
  if (!content_) return nullptr;
  if (auto* json = dynamic_cast<QMLayerJson*>(content_)) {
    if (fe::Node* n = json->getSubNode(name)) return n;
  }
  fe::Node* root = content_->nodeInstance();
  return root ? root->getChildByName(name) : nullptr;
}

// Records the button's present scale as the one to settle at, so call it before the dialog is
// shown: playButtonShowAni sets the scale to 0. A button not found yet is stored with 1.0 and
// looked up again when played.
void ZQModalDialogEx::addAniButton(const std::string& name) {
  fe::Node* button = findButton(name);
  buttons_.emplace_back(name, button ? button->getScale() : 1.0f);
}

void ZQModalDialogEx::playButtonShowAni() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    fe::Node* button = findButton(buttons_[i].first);
    // The delay depends on the index in the list, so a missing button leaves a gap in the rhythm
    // and the later ones keep their times.
    if (!button) continue;
    const float rest = buttons_[i].second;
    button->stopAllActions();
    button->setScale(0);
    button->runAction(fe::Sequence::create(
        fe::DelayTime::create(kButtonFirstDelay + static_cast<float>(i) * buttonInterval_),
        fe::EaseOut::create(fe::ScaleTo::create(kButtonStep, rest * kOvershoot), 1.0f),
        fe::EaseOut::create(fe::ScaleTo::create(kButtonStep, rest), 1.0f)));
  }
}

// --- PopDialogComponent ---

void PopDialogComponent::newPopDialog(const std::string& file, fe::Node* parent, int value,
                                      uint8_t maskOpacity, int animationType) {
  // One popup at a time: further requests are ignored until popDialogExit has cleared both
  // pointers.
  if (layout_ || dialog_) return;
  if (!parent) {
    FE_LOGW("Fennory", "PopDialogComponent: no parent for %s", file.c_str());
    return;
  }
  QMLayerJson* layout = QMLayerJson::create(file);
  if (!layout) {
    FE_LOGW("Fennory", "PopDialogComponent: cannot read %s", file.c_str());
    return;
  }
  layout->setIgnoreAnchorPointForPosition(false);
  layout->setAnchorPoint(fe::Vec2(0.5f, 0.5f));
  ZQModalDialogEx* dialog = ZQModalDialogEx::create(layout, true);
  // The members are set only after this point, so a failed attempt leaves the component free for
  // another.
  if (!dialog) return;
  value_ = value;
  layout_ = layout;
  dialog_ = dialog;
  dialog->setMaskOpacity(maskOpacity);
  parent->addChild(dialog);
  // Placement by percentage is relative to the parent, so it has to follow addChild.
  VHNode::in_parent_percentage(dialog, 0.5f, true);
  VHNode::in_parent_percentage(dialog, 0.5f, false);
  // Runs with layout_ and dialog_ already set, which initBtnClose requires, and before the dialog
  // becomes visible.
  loadDialog();
  // These callbacks hold a plain this pointer, so the component must live at least as long as its
  // dialog.
  dialog->setOnDialogShown([this](ZQModalDialog* d) { popDialogShow(d); });
  dialog->setOnDialogClose([this](ZQModalDialog* d) { popDialogClose(d); });
  dialog->setOnExitCallback([this] { popDialogExit(); });
  dialog->setKeyEscapeClose(true);
  dialog->show(animationType);
}

void PopDialogComponent::loadDialog() {
  flag_ = false;
}

void PopDialogComponent::popDialogExit() {
  layout_ = nullptr;
  dialog_ = nullptr;
  value_ = 0;
}

void PopDialogComponent::initBtnClose(const std::string& name) {
  if (!dialog_ || !layout_ || !layout_->getSubNode(name)) return;
  layout_->setSubNodeOnClick(
      name,
      [this](fe::Node* node, QMTouchEvent*) {
        // The dialog may have exited between wiring and tap, in which case both pointers are null.
        if (!dialog_ || !layout_) return;
        // Disabled before closing, so a second tap during the closing animation does not call
        // close again.
        if (QMBase* button = QMBase::convertToQMBase(node)) button->setEnabled(false, false);
        flag_ = false;
        dialog_->close(-1);
      },
      -1, 0, true);
}

void PopDialogComponent::enableBtnClose(bool flag, const std::string& name) {
  if (!dialog_ || !layout_) return;
  if (QMBase* button = QMBase::convertToQMBase(layout_->getSubNode(name)))
    button->setEnabled(flag, false);
}

TimerComponent* TimerComponent::create(float total, fe::Node* parent, void* data) {
  auto* t = new TimerComponent();
  if (t->init(total, parent, data)) {
    t->autorelease();
    return t;
  }
  delete t;
  return nullptr;
}

// The timer is an invisible child of the parent because it needs a place in the node tree to be
// scheduled. Without a parent it fails, and create deletes it. Counting begins with start or
// restart, not here.
bool TimerComponent::init(float total, fe::Node* parent, void*) {
  if (!parent || !Node::init()) return false;
  setVisible(false);
  parent->addChild(this);
  total_ = remain_ = total;
  return true;
}

// Continues from the time left: a timer of 3 seconds stopped with 1 left runs for 1 more. Once
// expired it returns false until restart or stop(true) refills it.
bool TimerComponent::start() {
  if (remain_ <= 0) return false;
  startUpdate();
  return true;
}

void TimerComponent::restart() {
  // On a running timer this only refills the time, since startUpdate returns early and keeps the
  // existing schedule.
  remain_ = total_;
  startUpdate();
}

void TimerComponent::stop(bool resetRemain) {
  if (resetRemain) remain_ = total_;
  stopUpdate();
}

void TimerComponent::startUpdate() {
  if (running_) return;
  running_ = true;
  schedule([this](float dt) { updateTime(dt); }, "timerComponent");
}

void TimerComponent::stopUpdate() {
  if (!running_) return;
  running_ = false;
  unschedule("timerComponent");
}

void TimerComponent::updateTime(float dt) {
  remain_ -= dt;
  if (remain_ > 0) return;
  // Stopped before the callback, so the callback may call restart; in the reverse order the new
  // run would be cancelled at once. A frame longer than the time left still ends the run: 0.01
  // left minus 0.016 is below zero.
  stopUpdate();
  if (timeUp_) timeUp_(this);
}

fe::ParticleSystemQuad* ParticleSystemQuadEx::create(const std::string& plist) {
  fe::ParticleSystemQuad* p = fe::ParticleSystemQuad::create(plist);
  // The sound belongs to a successful creation; a plist that gives no particle system stays
  // silent.
  if (p) playSoundEffect(plist);
  return p;
}

void ParticleSystemQuadEx::playSoundEffect(const std::string& plist) {
  const size_t slash = plist.rfind('/');
  const size_t dot = plist.rfind('.');
  // Needs a folder and an extension after it: "fx/star.plist" gives the key "Effect:star", while
  // "star.plist" and "fx.v2/star" play nothing.
  if (slash == std::string::npos || dot == std::string::npos || dot <= slash) return;
  const std::string key = "Effect:" + plist.substr(slash + 1, dot - slash - 1);
  // Effects without a sound entry are normal here, so an unknown key is skipped silently.
  if (Common::soundKeyExists(key)) Common::sound.play(key);
}
