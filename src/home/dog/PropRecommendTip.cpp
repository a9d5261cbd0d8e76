/*
 * Runs a speech bubble that a button opens and closes and that shows the picture of the current
 * wish. init binds the layer's named nodes and hangs the touch handlers on the button; a tap,
 * visibleTip and enableTip all lead to visibleSaying, which starts the scale animation. open_
 * follows only when that animation ends, while closing_ is set as soon as a close starts, and the
 * two together decide whether a new request counts.
 */
#include "home/dog/PropRecommendTip.h"

#include <cstdio>

#include "app/rewards/ManagerDressScore.h"
#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHAction.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {

constexpr float kSayingSeconds = 0.5f;
constexpr float kPressSeconds = 0.1f;

// Categories 1 to 4 share one pattern: category 2 with item 7 gives
// game/P004_dress/ico/suit02/suit_07.png. A category outside 1 to 8 gives an empty string.
std::string iconFile(int category, int item) {
  char file[128];
  switch (category) {
    case 1:
    case 2:
    case 3:
    case 4:
      std::snprintf(file, sizeof file, "game/P004_dress/ico/suit%02d/suit_%02d.png", category,
                    item);
      return file;
    case 5:
      std::snprintf(file, sizeof file, "game/P003_makeup/hairstyle/hairstyle_s/hairstyle%02d.png",
                    item);
      return file;
    case 6:
      std::snprintf(file, sizeof file, "game/P003_makeup/facedraw/icon/%02d.png", item);
      return file;
    case 7:
      std::snprintf(file, sizeof file, "game/P003_makeup/cooleyes/cooleye_%02d.png", item);
      return file;
    case 8:
      std::snprintf(file, sizeof file, "game/P003_makeup/decoration/icon/%02d.png", item);
      return file;
    default:
      return "";
  }
}

}  // namespace

bool PropRecommendTip::init(QMLayer* layer) {
  if (!fe::Node::init() || !layer) return false;
  layer_ = layer;
  fe::Vec2 corner = fe::Director::instance()->getVisibleOrigin() + fe::Vec2(20, 20);
  layer_->setPosition(VHNode::world_to_node(layer_, corner, false));
  rater_ = layer_->getChildByName<QMSprite>("rater");
  saying_ = layer_->getChildByName("saying");
  icon_ = saying_ ? saying_->getChildByName<QMSprite>("icon") : nullptr;
  if (saying_) {
    // Turn the anchor to the bottom-left corner without moving the bubble.
    fe::Size size = saying_->getContentSize();
    fe::Vec2 anchor = saying_->getAnchorPoint();
    // The scale has to be read before setScale(0) below, or the shift would come out as 0. With
    // anchor (0.5, 0.5), size 200 x 100 and scale 1 the position moves by (-100, -50).
    float sx = saying_->getScaleX(), sy = saying_->getScaleY();
    saying_->setPosition(saying_->getPosition() -
                         fe::Vec2(anchor.x * size.width * sx, anchor.y * size.height * sy));
    saying_->setAnchorPoint(fe::Vec2(0, 0));
    saying_->setScale(0);
  }
  if (rater_) {
    rater_->setAnchorPoint(fe::Vec2(0.5f, 0.5f));
    rater_->noClickMoveEffect();
    rater_->setTouchSwallowsTouches(true);
    rater_->setOnTouchAble(
        [this](fe::Node* node, QMTouchEvent* event) { return onRaterTouchAble(node, event); });
    rater_->setOnWillMoveTo(
        [this](fe::Node* node, QMTouchEvent* event) { return onRaterWillMove(node, event); });
    rater_->setOnTouchEnded(
        [this](fe::Node* node, QMTouchEvent* event) { onRaterTouchEnd(node, event); });
    rater_->stopAllActions();
  }
  if (icon_) icon_->setVisible(false);
  return true;
}

void PropRecommendTip::visibleTip(bool open, int category) {
  // The category is stored even when the request is dropped further on: a bubble that already
  // stands open keeps its icon until the next opening.
  if (category != -1) category_ = category;
  visibleSaying(open, Callback());
}

void PropRecommendTip::visibleSaying(bool open, const Callback& callback) {
  // `open_` changes only when an animation ends: a close while opening is dropped, an open while
  // closing turns the bubble round.
  if (open == open_ && !(open && closing_)) return;
  if (!saying_) return;
  // Stopping drops the running animation together with its end step, so the callback of an
  // interrupted request never runs. The new animation starts from the size reached.
  saying_->stopAllActions();
  if (open) {
    // The stopped close can no longer clear this itself.
    closing_ = false;
    Common::sound.stop("Common:com_idea");
    loadIcon();
    saying_->runAction(
        fe::Sequence::create(fe::EaseSineOut::create(fe::ScaleTo::create(kSayingSeconds, 1)),
                             fe::CallFunc::create([this, callback] {
                               open_ = true;
                               if (icon_) icon_->setVisible(true);
                               if (callback) callback();
                             })));
  } else {
    // open_ stays true until the bubble has shrunk; this flag lets the check above tell a closing
    // bubble from one that stands open.
    closing_ = true;
    saying_->runAction(
        fe::Sequence::create(fe::EaseSineOut::create(fe::ScaleTo::create(kSayingSeconds, 0)),
                             fe::CallFunc::create([this, callback] {
                               open_ = false;
                               closing_ = false;
                               if (icon_) icon_->setVisible(false);
                               if (callback) callback();
                             })));
  }
}

void PropRecommendTip::enableTip(bool enable) {
  if (!rater_) return;
  rater_->setEnabled(enable, true);
  rater_->setGrayEnabled(!enable, true);
  if (!enable) visibleTip(false, -1);
}

void PropRecommendTip::loadIcon() {
  DressScore_t* wish = ManagerDressScore::getInstance()->getCurrentDress(category_);
  // With no wish, or with item -1, the icon keeps the picture it had.
  if (!wish || wish->item == -1 || !icon_) return;
  icon_->loadSpriteTexture(iconFile(category_, wish->item), false, true);
}

bool PropRecommendTip::onRaterTouchAble(fe::Node*, QMTouchEvent*) {
  rater_->stopAllActions();
  VHAction::touchAble_scale(rater_, VHAction::m_touchAbleScale, kPressSeconds);
  return true;
}

bool PropRecommendTip::onRaterWillMove(fe::Node*, QMTouchEvent*) {
  return false;
}

void PropRecommendTip::onRaterTouchEnd(fe::Node*, QMTouchEvent*) {
  if (rater_->isClick()) {
    Common::sound.play("Common:button02");
    // open_ lags behind the animation, so a tap while the bubble grows asks to open again, and one
    // while it shrinks asks to close again.
    visibleSaying(!open_, Callback());
  }
  rater_->stopAllActions();
  VHAction::touchEnd_scale(rater_, VHAction::m_touchAbleScale, kPressSeconds);
}
