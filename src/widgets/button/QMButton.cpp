/*
 * Runs the button's scale and move animations as tagged actions and hooks them into the widget's
 * touch and click events. The scale animations work from the saved scale, which is taken when the
 * entrance finishes, before the idle animation starts. A touch or click stops the idle loop, and
 * the closing bounces end with a callback that starts it again. The title is a single label, made
 * on demand and centred again whenever the content size changes.
 */
#include "widgets/button/QMButton.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "widgets/utils/QMUtilsAudio.h"

using fe::Action;
using fe::CallFunc;
using fe::DelayTime;
using fe::FiniteTimeAction;
using fe::MoveBy;
using fe::RepeatForever;
using fe::ScaleTo;
using fe::Sequence;
using fe::Vec2;

namespace {

constexpr float kStep = 0.1f;            // one step of the bounces
constexpr float kIdleBounceWait = 5.0f;  // between two idle bounces
constexpr float kBreath = 1.0f;          // each half of the breathing and the squash
constexpr float kJumpStep = 0.3f;
constexpr float kJumpRest = 3.0f;
constexpr int kJumpHops = 3;
constexpr float kJumpHeight = 5;
constexpr int kTitleZOrder = 1;

// Scale steps of `seconds` each through the factors of `s`.
std::vector<FiniteTimeAction*> scaleSteps(float s, std::initializer_list<float> factors,
                                          float seconds = kStep) {
  std::vector<FiniteTimeAction*> steps;
  // Targets are absolute scales, not multiples of the current one: with s = 0.5 the factor 1.2
  // scales to 0.6, and a factor of 1 returns exactly to s.
  for (float f : factors) steps.push_back(ScaleTo::create(seconds, s * f));
  return steps;
}

Action* tagged(Action* action, int tag) {
  action->setTag(tag);
  return action;
}

}  // namespace

// Copied into each button by the constructor, so a later change of a default does not reach
// buttons that already exist.
int QMButton::s_defaultClickAniType = QMButton::kClickAniNone;
int QMButton::s_defaultNormalAniType = QMButton::kNormalAniNone;
std::string QMButton::s_defaultClickSoundName;

QMButton* QMButton::create(const std::string& file) {
  return fe::createWith<QMButton>([&](QMButton& b) { return b.initWithFile(file, true); });
}

QMButton* QMButton::create() {
  return fe::createDefault<QMButton>();
}

QMButton::QMButton()
    : clickAniType_(s_defaultClickAniType),
      normalAniType_(s_defaultNormalAniType),
      clickSoundName_(s_defaultClickSoundName) {
  keepContentSize(true);
}

void QMButton::setClickAniType(int type) {
  clickAniType_ = type;
  // Before the button runs only the type is stored; onEnterTransitionDidFinish then makes it
  // movable.
  if (type == kClickAniPress && isRunning()) setMoveAble(true);
}

void QMButton::setNormalAniType(int type) {
  normalAniType_ = type;
  // A button not yet running has no saved scale from its entrance, so the start is left to
  // onEnterTransitionDidFinish.
  if (isRunning()) playNormalAni();
}

// --- Title ---

void QMButton::addTitle(fe::Label* label) {
  title_ = label;
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  getProtectedNode()->addChild(label, kTitleZOrder);
  centreTitle();
}

void QMButton::centreTitle() {
  if (title_) title_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void QMButton::ensureTitle() {
  // Every setter that needs a label goes through here, so calling them in any order works on the
  // same title.
  if (title_) return;
  fe::Label* label = fe::Label::create();
  if (!label) return;
  label->setVisible(false);
  addTitle(label);
}

void QMButton::setTitle(const char* text) {
  ensureTitle();
  if (!title_) return;
  // A std::string must not be built from a null pointer, so null is treated as empty text, which
  // hides the title.
  std::string s = text ? text : "";
  title_->setString(s);
  title_->setVisible(!s.empty());
}

void QMButton::setTitle(const char* text, const std::string& fontFile, float fontSize,
                        const fe::Color3B& color) {
  // An existing title wins: the call then changes neither its text, font nor colour.
  if (title_) return;
  fe::Label* label = fe::Label::create();
  // No dimensions; left and top alignment.
  if (!label || !label->setTTFConfig(fe::TTFConfig(fontFile, fontSize))) return;
  label->setAlignment(fe::TextHAlignment::LEFT, fe::TextVAlignment::TOP);
  label->setString(text ? text : "");
  label->setTextColor(fe::Color4B(color, 255));
  addTitle(label);
}

void QMButton::setTitleSystemFont(const char* text, const std::string& fontName, float fontSize,
                                  const fe::Color3B& color) {
  if (title_) return;
  fe::Label* label = fe::Label::createWithSystemFont(text ? text : "", fontName, fontSize);
  if (!label) return;
  label->setTextColor(fe::Color4B(color, 255));
  addTitle(label);
}

void QMButton::setTitleFont(const std::string& fontFile) {
  ensureTitle();
  if (!title_) return;
  // The whole configuration is read, changed in one field and set again, so that the font size and
  // other settings survive.
  fe::TTFConfig config = title_->getTTFConfig();
  config.fontFilePath = fontFile;
  title_->setTTFConfig(config);
}

void QMButton::setTitleFontSize(float size) {
  ensureTitle();
  if (!title_) return;
  fe::TTFConfig config = title_->getTTFConfig();
  if (!config.fontFilePath.empty()) {
    // TrueType sizes are cut to whole numbers, 24.7 becoming 24; the system font below gets the
    // size as given.
    config.fontSize = static_cast<float>(static_cast<int>(size));
    title_->setTTFConfig(config);
  } else {
    title_->setSystemFontSize(size);
  }
}

void QMButton::setTitleColor(const fe::Color3B& color) {
  ensureTitle();
  if (title_) title_->setTextColor(fe::Color4B(color, 255));
}

void QMButton::setContentSize(const fe::Size& size) {
  // The base class goes first because centreTitle reads the size back through getContentSize.
  QMSpriteImageView::setContentSize(size);
  centreTitle();
}

// --- Animations ---

void QMButton::playNormalAni() {
  // Stopped before the type is looked at, so switching to none or an unknown type also ends the
  // running loop.
  stopActionByTag(kTagIdle);
  float s = getSavedScale();
  FiniteTimeAction* round = nullptr;
  switch (normalAniType_) {
    case kNormalAniBounce: {
      auto steps = scaleSteps(s, {1.2f, 1, 1.15f, 1, 1.1f, 1});
      // The wait comes first, so a round lasts 5.6 seconds: 5 of rest, then six steps of 0.1.
      steps.insert(steps.begin(), DelayTime::create(kIdleBounceWait));
      round = Sequence::createWithActions(steps);
      break;
    }
    case kNormalAniBreathe:
      round = Sequence::create(ScaleTo::create(kBreath, s * 0.8f), ScaleTo::create(kBreath, s));
      break;
    case kNormalAniSquash:
      // Separate x and y scales: with s = 1 the button goes to 0.95 by 1, then to 1 by 0.95, and
      // over again.
      round = Sequence::create(ScaleTo::create(kBreath, s * 0.95f, s),
                               ScaleTo::create(kBreath, s, s * 0.95f));
      break;
    default:
      return;
  }
  runAction(tagged(RepeatForever::create(round), kTagIdle));
}

bool QMButton::playClickAniScale() {
  // The tag doubles as the "still bouncing" flag for the 0.6 seconds the bounce lasts;
  // doEventClick relies on the false to drop the click.
  if (getActionByTag(kTagClickBounce)) return false;
  // The idle loop also drives the scale and would fight the bounce; the callback at the end starts
  // it again.
  stopActionByTag(kTagIdle);
  stopActionByTag(kTagJump);
  auto steps = scaleSteps(getSavedScale(), {1.2f, 1, 1.15f, 1, 1.1f, 1});
  steps.push_back(CallFunc::create([this] { playNormalAni(); }));
  runAction(tagged(Sequence::createWithActions(steps), kTagClickBounce));
  return true;
}

void QMButton::playJumpAni() {
  stopActionByTag(kTagIdle);
  stopActionByTag(kTagJump);
  // The four moves add up to zero (5, 0, -5, 0 from the start), so repeating them does not make
  // the button drift. A hop takes 1.2 seconds, a round 3.6 of hops plus 3 of rest.
  FiniteTimeAction* hop = Sequence::create(MoveBy::create(kJumpStep, Vec2(0, kJumpHeight)),
                                           MoveBy::create(kJumpStep, Vec2(0, -kJumpHeight)),
                                           MoveBy::create(kJumpStep, Vec2(0, -kJumpHeight)),
                                           MoveBy::create(kJumpStep, Vec2(0, kJumpHeight)));
  FiniteTimeAction* round =
      Sequence::create(fe::Repeat::create(hop, kJumpHops), DelayTime::create(kJumpRest));
  runAction(tagged(RepeatForever::create(round), kTagJump));
}

void QMButton::runPressSquash() {
  float s = getSavedScale();
  stopActionByTag(kTagPressSquash);
  // Wider and flatter: a saved scale of 1 becomes 1.1 by 0.8.
  runAction(tagged(ScaleTo::create(kStep, s * 1.1f, s * 0.8f), kTagPressSquash));
}

void QMButton::runReleaseBounce() {
  float s = getSavedScale();
  stopActionByTag(kTagReleaseBounce);
  // The first step sets x and y to the same scale, which undoes the squash; the last ends at the
  // saved scale.
  auto steps = scaleSteps(s, {1.2f, 1, 1.12f, 1, 1.05f, 1});
  runAction(tagged(Sequence::createWithActions(steps), kTagReleaseBounce));
}

// --- Life and touches ---

void QMButton::onEnterTransitionDidFinish() {
  QMSpriteImageView::onEnterTransitionDidFinish();
  // Must come before playNormalAni, which builds its steps from the saved scale.
  saveCurrentScale();
  playNormalAni();
  if (clickAniType_ == kClickAniPress) setMoveAble(true);
}

void QMButton::doEventClick(fe::Node* node, QMTouchEvent* event) {
  // Returning here skips the sound and the base class's click handling too, so a second tap during
  // the bounce has no effect. Other animation types never reach playClickAniScale.
  if (clickAniType_ == kClickAniScale && !playClickAniScale()) return;  // still bouncing
  if (!clickSoundName_.empty()) QMUtils::playEffect(clickSoundName_.c_str(), false, 1.0f);
  QMSpriteImageView::doEventClick(node, event);
}

bool QMButton::doEventTouchAble(fe::Node* node, QMTouchEvent* event) {
  if (clickAniType_ == kClickAniPress) {
    // Both actions change the scale and would pull against the squash.
    stopActionByTag(kTagIdle);
    stopActionByTag(kTagReleaseBounce);
    pressed_ = true;
    runPressSquash();
  }
  return QMSpriteImageView::doEventTouchAble(node, event);
}

bool QMButton::doEventWillMoveTo(fe::Node* node, QMTouchEvent* event) {
  if (clickAniType_ == kClickAniPress && event && event->touch) {
    // Only a crossing of the edge starts an animation; while the finger stays on one side, further
    // moves leave the running one alone.
    bool inside = containsTouchLocation(event->touch);
    if (inside && !pressed_) {
      pressed_ = true;
      stopActionByTag(kTagReleaseBounce);
      runPressSquash();
    } else if (!inside && pressed_) {
      pressed_ = false;
      runReleaseBounce();
    }
  }
  // The base class still hears of the move, but its answer is dropped.
  QMSpriteImageView::doEventWillMoveTo(node, event);
  // The button never moves with the finger.
  return false;
}

void QMButton::doEventTouchEnded(fe::Node* node, QMTouchEvent* event) {
  // After the finger has slid off, pressed_ is false and the release bounce was already started by
  // doEventWillMoveTo.
  if (clickAniType_ == kClickAniPress && pressed_) {
    float s = getSavedScale();
    stopActionByTag(kTagReleaseBounce);
    // The bounce takes 0.54 seconds, and only then does its callback bring back the idle
    // animation.
    FiniteTimeAction* bounce =
        Sequence::create({ScaleTo::create(0.07f, s * 1.2f), ScaleTo::create(0.1f, s, s),
                          ScaleTo::create(0.08f, s * 1.1f), ScaleTo::create(0.1f, s),
                          ScaleTo::create(0.09f, s * 1.05f), ScaleTo::create(0.1f, s),
                          CallFunc::create([this] { playNormalAni(); })});
    runAction(tagged(bounce, kTagReleaseBounce));
  }
  QMSpriteImageView::doEventTouchEnded(node, event);
}
