/*
 * Runs a game as numbered steps with hints, screenshots and keyed sounds. A step change ends the
 * old step, then calls stepInit() and stepBegin() for the new one, at once or behind a colour
 * cover. Delayed hints, the shake and the repeated screenshots are tagged actions on this node, so
 * the stopAllActions() in stepEnd() ends them too. Sounds go through the shared Common::sound.
 * ActionFloat stands apart: it tweens a number and reports it to a callback.
 */
#include "app/scene/ZRMBaseExtension.h"

#include <cstdio>

#include "app/config/SoundTemplate.h"
#include "app/core/GameUtil.h"
#include "app/sound/CommonSound.h"
#include "bridge/sprites/TipArrowSprite.h"
#include "bridge/toolbox/VHNode.h"
#include "bridge/utils/QMUtilsAlbum.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "widgets/actions/QMInstantActions.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/utils/QMUtilsAudio.h"

using fe::Vec2;

// --- ActionFloat ---

ActionFloat* ActionFloat::create(float duration, float from, float to, Callback callback) {
  auto* a = new ActionFloat();
  if (a->initWithDuration(duration, from, to, std::move(callback))) {
    a->autorelease();
    return a;
  }
  delete a;
  return nullptr;
}

bool ActionFloat::initWithDuration(float duration, float from, float to, Callback callback) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  from_ = from;
  to_ = to;
  callback_ = std::move(callback);
  return true;
}

void ActionFloat::startWithTarget(fe::Node* target) {
  ActionInterval::startWithTarget(target);
  delta_ = to_ - from_;
}

// Counts back from the end value, so t = 1 gives exactly to_. From 2 to 10, t = 0.25 gives 10 -
// 0.75 * 8 = 4.
void ActionFloat::update(float t) {
  if (callback_) callback_(to_ - (1 - t) * delta_);
}

ActionFloat* ActionFloat::clone() const {
  return create(duration_, from_, to_, callback_);
}
ActionFloat* ActionFloat::reverse() const {
  return create(duration_, to_, from_, callback_);
}

// --- The extension ---

ZRMBaseExtension::ZRMBaseExtension() : roleNumber(GameUtil::getInstance()->getGameRoleTag()) {}

ZRMBaseExtension::~ZRMBaseExtension() {
  tipArrows_.clear();
  tipStart_ = nullptr;
  tipStop_ = nullptr;
}

// The base runs first because sceneRect_ is read afterwards. A right edge 100 past the design
// width gives (100, 0).
void ZRMBaseExtension::initSceneJson(const char* file) {
  PBase::initSceneJson(file);
  widthOffset = Vec2(sceneRect_.getMaxX() - kDesignWidth, 0);
}

// Does the same whatever the step number. stopAllActions() already kills a waiting hint, but
// stopDelayTip() is still needed to clear the pending flag, and stopTip() to run the hint's stop
// callback.
void ZRMBaseExtension::stepEnd(int) {
  if (sceneJson_) {
    sceneJson_->stopAllAnimation();
    sceneJson_->stopAllActions();
  }
  stopAllActions();
  stopTip();
  stopDelayTip();
  disableNextBtn(true, true);
}

// currentStep keeps the old number during stepInit(), since the base stepBegin() sets it; an
// override has to call the base or set it itself.
void ZRMBaseExtension::gotoStep(int step) {
  stepEnd(currentStep);
  stepInit(step);
  stepBegin(step);
}

// The actions run on the cover, not on this node, so the stopAllActions() in stepEnd() can't cut
// the flash short. With seconds = 1, middle runs at about 0.5, under the opaque cover, and end at
// about 1. Either may be empty.
void ZRMBaseExtension::flash(const std::function<void()>& middle, const std::function<void()>& end,
                             float seconds, const fe::Color3B& color) {
  fe::LayerColor* cover = fe::LayerColor::create(fe::Color4B(color.r, color.g, color.b, 255),
                                                 winSize_.width, winSize_.height);
  cover->setOpacity(0);
  addChild(cover, 1001);
  cover->runAction(
      fe::Sequence::create(fe::FadeIn::create(seconds * 0.5f), fe::CallFunc::create([middle] {
                             if (middle) middle();
                           }),
                           fe::FadeOut::create(seconds * 0.5f), fe::CallFunc::create([end] {
                             if (end) end();
                           }),
                           fe::RemoveSelf::create()));
}

// The steps are swapped while the cover hides the scene, and stepBegin() waits until the view is
// clear. currentStep is read at the swap, not at this call.
void ZRMBaseExtension::gotoStepFlash(int step, float seconds, const fe::Color3B& color) {
  flash(
      [this, step] {
        stepEnd(currentStep);
        stepInit(step);
      },
      [this, step] { stepBegin(step); }, seconds, color);
}

// --- Hints ---

void ZRMBaseExtension::beginTip() {
  tipPending_ = false;
  if (tipOn_) return;
  tipOn_ = true;
  if (tipStart_) tipStart_();
}

void ZRMBaseExtension::stopTip() {
  if (!tipOn_) return;
  tipOn_ = false;
  if (tipStop_) tipStop_();
}

// A new call replaces the earlier wait: with 5 seconds, a second call at 3 moves the hint to 8.
// While a hint is on, nothing happens.
void ZRMBaseExtension::delayTip(float seconds) {
  if (tipOn_) return;
  stopActionByTag(kDelayTipTag);
  tipPending_ = true;
  fe::Action* wait = fe::Sequence::create(fe::DelayTime::create(seconds),
                                          fe::CallFunc::create([this] { beginTip(); }));
  wait->setTag(kDelayTipTag);
  runAction(wait);
}

void ZRMBaseExtension::stopDelayTip() {
  tipPending_ = false;
  stopActionByTag(kDelayTipTag);
}

TipArrowSprite* ZRMBaseExtension::createTipArrow(const Vec2& position, float rotation) {
  TipArrowSprite* arrow = TipArrowSprite::create("game/common/arrow.png", position, rotation, 1);
  if (!arrow) return nullptr;
  // The anchor lies 0.4 widths left of the image, so an arrow 100 wide starts 40 away from its
  // position and turns around that point.
  arrow->setAnchorPoint(Vec2(-0.4f, 0.5f));
  arrow->playTipAniRapeat(static_cast<ZQAniTypeArrow>(0), 0);
  // The list holds bare pointers, so an arrow must stay alive until removeTipArrows() has run.
  tipArrows_.push_back(arrow);
  return arrow;
}

TipArrowSprite* ZRMBaseExtension::showTipArrow(fe::Node* parent, const Vec2& position,
                                               float rotation) {
  TipArrowSprite* arrow = createTipArrow(position, rotation);
  if (arrow && parent) parent->addChild(arrow, 500);
  return arrow;
}

// The arrows remove themselves after the fade, but the list is emptied at once, so a second call
// doesn't touch them again.
void ZRMBaseExtension::removeTipArrows() {
  for (auto it = tipArrows_.rbegin(); it != tipArrows_.rend(); ++it) {
    (*it)->runAction(fe::Sequence::create(fe::FadeOut::create(0.15f), fe::RemoveSelf::create()));
  }
  tipArrows_.clear();
}

// The shake runs on this node through a TargetedAction, so stopShakeTip() finds its tag here. A
// node at 10 degrees turns to 25, then swings between -5 and 25. At two seconds a round, 1 << 30
// repeats are endless in practice, yet the action stays finite inside the Sequence.
void ZRMBaseExtension::beginShakeTip(fe::Node* node) {
  if (!node) return;
  const float r = node->getRotation();
  if (QMBase* w = QMBase::convertToQMBase(node)) w->setSavedRotation(r);
  fe::Action* shake = fe::TargetedAction::create(
      node, fe::Sequence::create(
                fe::EaseSineInOut::create(fe::RotateTo::create(0.5f, r + 15)),
                fe::Repeat::create(fe::Sequence::create(
                                       fe::EaseSineInOut::create(fe::RotateTo::create(1, r - 15)),
                                       fe::EaseSineInOut::create(fe::RotateTo::create(1, r + 15))),
                                   1u << 30)));
  shake->setTag(kShakeTipTag);
  runAction(shake);
}

// A null node still stops the shake. A widget returns to the angle saved by beginShakeTip(); a
// node that is no QMBase goes to 0.
void ZRMBaseExtension::stopShakeTip(fe::Node* node) {
  stopActionByTag(kShakeTipTag);
  if (!node) return;
  QMBase* w = QMBase::convertToQMBase(node);
  node->runAction(fe::RotateTo::create(0.1f, w ? w->getSavedRotation() : 0));
}

void ZRMBaseExtension::createTipFinger() {
  if (tipFinger) return;
  tipFinger = QMSkeletonAnimation::createWithFile("game/skeleton/common/finger", 1);
  if (!tipFinger) {
    FE_LOGW("Fennory", "ZRMBaseExtension: no hint finger");
    return;
  }
  addChild(tipFinger, 1001);
  tipFinger->setOpacity(0);
}

void ZRMBaseExtension::tipFingerRepeatTapFromTo(const Vec2& from, const Vec2& to) {
  if (!tipFinger) return;
  QMSkeletonAnimation* f = tipFinger;
  f->stopAllActions();
  f->runAction(fe::RepeatForever::create(fe::Sequence::create(
      fe::Place::create(from), fe::CallFunc::create([f] { f->skeleton().setToSetupPose(); }),
      fe::FadeIn::create(0.2f), fe::CallFunc::create([f] { f->playAnimation("aniTap01", false); }),
      fe::DelayTime::create(0.2f), fe::MoveTo::create(2.0f, to), fe::FadeOut::create(0.2f))));
}

void ZRMBaseExtension::tipFingerFadeOut() {
  if (!tipFinger) return;
  QMSkeletonAnimation* f = tipFinger;
  f->stopAllActions();
  f->runAction(fe::Sequence::create(fe::FadeOut::create(0.2f),
                                    fe::CallFunc::create([f] { f->stopAllActions(); })));
}

// --- Other ---

void ZRMBaseExtension::backToScroll(fe::Node* node, QMScrollLayer* scroll) {
  if (!node) return;
  QMBase* w = QMBase::convertToQMBase(node);
  node->stopAllActions();
  // A widget flies to its saved place, scale and angle; a plain node gets its current values and
  // so stays put.
  const Vec2 pos = w ? w->getSavedPosition() : node->getPosition();
  const float scale = w ? w->getSavedScale() : node->getScale();
  const float rot = w ? w->getSavedRotation() : node->getRotation();
  node->runAction(fe::Sequence::create(
      fe::Spawn::create(fe::MoveTo::create(0.2f, pos), fe::ScaleTo::create(0.2f, scale),
                        fe::RotateTo::create(0.2f, rot)),
      fe::CallFunc::create([node, w, scroll] {
        if (fe::Ref* user = node->getUserObject()) {
          if (auto* other = dynamic_cast<fe::Node*>(user)) {
            if (other->getParent()) other->removeFromParent();
          }
          node->setUserObject(nullptr);
        }
        node->setVisible(true);
        if (scroll) {
          scroll->resumeScroll();
          scroll->updateScrollPosition(0, 0);
        }
        if (w && node->getOpacity() == 0) {
          w->setEnabled(false, true);
          node->runAction(fe::Sequence::create(
              fe::FadeIn::create(0.2f), fe::CallFunc::create([w] { w->setEnabled(true, true); })));
        }
      })));
}

int ZRMBaseExtension::getImageNonTransparentPixelNum(fe::Image* image) {
  if (!image || image->getDataLen() == 0) return 0;
  const uint8_t* p = image->getData();
  int n = 0;
  // Expects four bytes per pixel with alpha last, hence the start at 3. Eight bytes with alphas 0
  // and 255 count as 1.
  for (size_t i = 3; i < image->getDataLen(); i += 4) {
    if (p[i] != 0) ++n;
  }
  return n;
}

void ZRMBaseExtension::cutScreenPic(fe::Node* source) {
  if (!source || !source->getParent()) {
    FE_LOGW("Fennory", "ZRMBaseExtension: nothing to take a screenshot of");
    return;
  }
  const fe::Rect box = source->getBoundingBox();
  // The first call fills the empty slots with textures of the source's size at that time; later
  // calls reuse them. A slot whose creation failed is tried again next time.
  for (fe::RenderTexture*& rt : cutTextures_) {
    if (rt) continue;
    rt = fe::RenderTexture::create(static_cast<int>(box.size.width),
                                   static_cast<int>(box.size.height));
    if (!rt) continue;
    rt->setPosition(source->getPosition());
    source->getParent()->addChild(rt, source->getLocalZOrder());
  }
  cutGameImgBeforeDo();
  if (fe::RenderTexture* rt = cutTextures_[cutSlot_]) {
    rt->beginWithClear(0, 0, 0, 0);
    VHNode::visit_node(source, true, false, Vec2());
    rt->end();
    fe::Director::instance()->getRenderer()->flush();
    if (rt->getSprite()) rt->getSprite()->setOpacityModifyRGB(true);
    rt->setVisible(false);
  }
  cutGameImgAfterDo();
  // Moves on after the hook, so getCutSlot() names the new picture inside cutGameImgAfterDo() and
  // the next one to overwrite afterwards: 0, 1, 2, 0.
  cutSlot_ = (cutSlot_ + 1) % 3;
}

void ZRMBaseExtension::cutScreenPicByLayer() {
  fe::Node* camera = sceneJson_ ? sceneJson_->getSubNode("Camera_layer") : nullptr;
  if (!camera) {
    FE_LOGW("Fennory", "ZRMBaseExtension: no Camera_layer, no screenshot");
    return;
  }
  cutScreenPic(camera);
}

void ZRMBaseExtension::cutScreenPicByScence() {
  if (!sceneJson_) {
    FE_LOGW("Fennory", "ZRMBaseExtension: no scene layer, no screenshot");
    return;
  }
  cutScreenPic(sceneJson_);
}

// A number outside the range gives an empty name; 7, if within it, gives "p007".
std::string ZRMBaseExtension::getImageCachesName(GameNumber game) {
  if (game < kGameFeeding || game > kGameDigging) return "";
  char name[8];
  std::snprintf(name, sizeof name, "p%03d", static_cast<int>(game));
  return name;
}

// The first picture comes after one full interval. The base stepEnd() also stops the repeat, so a
// new step has to start it again.
void ZRMBaseExtension::startCutGameImg(bool wholeLayer, float interval) {
  fe::Action* repeat = fe::RepeatForever::create(fe::Sequence::create(
      fe::DelayTime::create(interval), fe::CallFunc::create([this, wholeLayer] {
        if (wholeLayer) {
          cutScreenPicByScence();
        } else {
          cutScreenPicByLayer();
        }
      })));
  repeat->setTag(kCutImageTag);
  runAction(repeat);
}

void ZRMBaseExtension::endCutGameImg() {
  stopActionByTag(kCutImageTag);
}

// Files are numbered by slot, not by age: with the name "p007", slot 0 goes to "p007_cache_1.png".
// Empty slots are skipped.
void ZRMBaseExtension::saveCutGameImg() {
  for (int slot = 0; slot < 3; ++slot) {
    fe::RenderTexture* rt = cutTextures_[slot];
    if (!rt) continue;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%d.png", slot + 1);
    rt->saveToFile(QMUtils::getTemporaryFolderPath() + getImageCachesName() + "_cache" + suffix);
  }
}

// --- Sounds ---

void ZRMBaseExtension::stopSound(const std::string& key) {
  // find() keeps an unknown key from adding an entry. A known one stays in the map, marked done,
  // and its effect is stopped by id.
  auto& params = Common::sound.getConParams();
  auto it = params.find(key);
  if (it == params.end()) return;
  it->second.paused = false;
  it->second.state = ZQAudioControllerT<SoundTemplate>::kStateDone;
  QMUtils::stopEffect(it->second.id);
}

int ZRMBaseExtension::playSound(const std::string& key) {
  const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(key);
  if (!row) return -1;
  return Common::sound.play(key, row->duration, row->delay, row->loop, row, row->volume);
}

int ZRMBaseExtension::playSound(const std::string& key, bool loop, bool exclusiveSelf) {
  SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(key);
  if (!row) return -1;
  // This writes to the row Tem() returned, not to a copy, so the row can't be const here.
  if (exclusiveSelf) row->exclusive = key;
  return Common::sound.play(key, row->duration, row->delay, loop, row, row->volume);
}

int ZRMBaseExtension::playSound(const std::string& key, float delay) {
  const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(key);
  if (!row) return -1;
  return Common::sound.play(key, row->duration, delay, row->loop, row, row->volume);
}
