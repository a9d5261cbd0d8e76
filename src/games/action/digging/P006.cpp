/*
 * Runs a digging round against the clock: finds drop in and are buried, a masked first tap digs
 * one of them, then each tap sends the dog to a dune until all finds are dug or the time is up.
 * The steps are chained by action callbacks and animation listeners. touchProp_ is the dune being
 * worked on, from the accepted tap until its result, and propRef_ counts finds still flying to
 * their counters. gameFinish waits until both are clear before it shows the tally, so a last find
 * still counts.
 */
#include "games/action/digging/P006.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/core/GameUtil.h"
#include "app/sound/CommonSound.h"
#include "app/sound/UtilSound.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "games/action/digging/LayerMasking.h"
#include "games/action/tally/Settlement.h"
#include "home/dog/Role.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

// Shared by all rounds of the process, so the use counts carry over from one scene to the next.
std::vector<P006::Distribution> P006::m_distributionArray;

namespace {
constexpr const char* kTag = "Fennory";
constexpr const char* kTeachMask = "game/common/teachMask.png";
constexpr const char* kDigParticle = "particles/P006_dig.plist";
constexpr const char* kBombSkeleton = "game/skeleton/P006_gamedig/boomer/boomer";
constexpr const char* kClockKey = "P006::updateGameTime";
constexpr const char* kVoiceTipKey = "P006::updateVoiceTip";
constexpr const char* kWaitKey = "P006::updateWaitLastPropFinish";
constexpr const char* kUiKey = "P006::updateUI";
// The largest time that minutes and seconds show as 59'59".
constexpr int kTimeFormatCap = 3599;
// Gold for each second left on the clock.
constexpr int kSecondGold = 20;

// Runs `fn` after `seconds` on `node`.
void after(fe::Node* node, float seconds, std::function<void()> fn) {
  // The wait is an action of `node`, so stopping that node's actions drops the call too.
  node->runAction(
      fe::Sequence::create(fe::DelayTime::create(seconds), fe::CallFunc::create(std::move(fn))));
}

Vec2 toSpace(fe::Node* space, const Vec2& world) {
  return space ? space->convertToNodeSpace(world) : world;
}

// Without a node or a parent there is nothing to convert from, and the result is the origin.
Vec2 worldOf(fe::Node* node) {
  fe::Node* parent = node ? node->getParent() : nullptr;
  return parent ? parent->convertToWorldSpace(node->getPosition()) : Vec2();
}

int highestChildZ(fe::Node* node) {
  int z = std::numeric_limits<int>::min();
  for (fe::Node* child : node->getChildren()) z = std::max(z, child->getLocalZOrder());
  // A node without children gives 0, not the lowest int, because callers build a z order on the
  // result.
  return node->getChildren().empty() ? 0 : z;
}

}  // namespace

fe::Node* P006::createSceneNode(void* data) {
  auto* scene = new P006();
  // Set before init, so that the data is there while the scene is being built.
  scene->userData = data;
  scene->autorelease();
  scene->init();
  return scene;
}

void P006::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, {});
  Role::preloadPictures(GameUtil::getInstance()->getGameRoleTag());
  // The dunes, the finds and the bomb that the build places in code.
  QMLayerJsonPreload::getInstance()->asyncPreloadImages(
      {"game/common/tips/view_3.png", "particles/P006_grain.png",
       "game/p006_gamedig/gemstone/dia.png", "game/p006_gamedig/gemstone/red.png",
       "game/p006_gamedig/gemstone/bag.png", "game/p006_gamedig/sanddune/sanddune01.png",
       "game/p006_gamedig/sanddune/sanddune02.png", "game/p006_gamedig/sanddune/sanddune03.png",
       "game/skeleton/P006_gamedig/boomer/boomer.png"},
      nullptr, {});
}

P006::~P006() = default;

bool P006::init() {
  if (!PBase::init()) return false;
  initSceneJson(kSceneFile);
  return true;
}

void* P006::getSettlement() {
  return settlement_;
}

// --- Building ---

void P006::initSceneJson(const char* file) {
  PBase::initSceneJson(file);
  QMLayerJson* root = sceneJson_;
  // Without the scene file nothing below is built and updateUI is not scheduled.
  if (!root) return;

  // The dog, bare, in place of the scene file's stand-in.
  roleLayer_ = std::make_unique<P006RoleLayer>();
  QMLayer* petly = root->getSubLayer("petly");
  roleLayer_->setLayer(petly);
  // faceTowards mirrors the layer from this saved scale.
  if (petly) petly->saveCurrentProperties();
  Role* dog = Role::create(GameUtil::getInstance()->getGameRoleTag(), false);
  if (dog && petly) {
    if (fe::Node* stand = root->getSubNode("pet")) {
      // The stand must still exist here: its attributes are copied before it is removed.
      dog->copyAtt(stand);
      root->removeSubNode("pet", true);
    } else {
      petly->addChild(dog);
    }
    dog->setEventListener([](int, const fe::SkeletonEvent*) {});
    dog->setIdleLoop(true);
    roleLayer_->setRole(dog);
  }
  if (QMSkeletonAnimation* black = root->getSubSkeleton("black")) {
    black->setVisible(false);
    black->stopAllAnimation();
    // The soot takes the shape of the dog that plays: one skin a dog.
    if (dog) {
      char skin[16];
      // Two digits at least: index 3 gives dog03.
      std::snprintf(skin, sizeof skin, "dog%02d", dog->getIndex());
      black->setSkin(skin);
    }
    black->skeleton().setToSetupPose();
    // Stays installed for the whole scene: each time the soot animation ends, the bomb's dig is
    // closed in onRoleBlackComplete.
    black->setCompleteListener([this](int track, int loops) { onRoleBlackComplete(track, loops); });
    roleLayer_->setBlack(black);
  }

  // The sand: one touch area over the design area, above everything the file holds.
  control_ = QMSprite::create();
  if (control_) {
    control_->setContentSize(designSize_);
    control_->setAnchorPoint(Vec2(0.5f, 0.5f));
    control_->setPosition(toSpace(root, Vec2(sceneRect_.getMidX(), sceneRect_.getMidY())));
    // Read before control_ is added, so the area goes one above the highest child the root has so
    // far.
    const int z = highestChildZ(root);
    root->addChild(control_, z + 1);
    control_->noClickMoveEffect();
    control_->setTouchSwallowsTouches(true);
    control_->setOnTouchAble(
        [this](fe::Node* n, QMTouchEvent* e) { return onControlTouchAble(n, e); });
    control_->setOnWillMoveTo(
        [this](fe::Node* n, QMTouchEvent* e) { return onControlWillMoveTo(n, e); });
    control_->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onControlTouchEnd(n, e); });
    control_->setClickAble(true);
  }

  particleLayer_ = root->getSubNode("particle");
  // The digging dust is drawn just in front of the dog.
  if (particleLayer_ && petly) particleLayer_->setLocalZOrder(petly->getLocalZOrder() + 1);
  propLayer_ = root->getSubLayer("prop");

  // The layout: the least played one, at random among equals.
  if (m_distributionArray.empty()) m_distributionArray.push_back(Distribution{1, 0});
  std::stable_sort(m_distributionArray.begin(), m_distributionArray.end(),
                   [](const Distribution& a, const Distribution& b) { return a.uses < b.uses; });
  int equals = 0;
  // Counts the layouts that share the lowest use count, which the sort has put in front: uses of
  // 1, 1 and 2 give 2, so the pick is between the first two.
  while (equals < static_cast<int>(m_distributionArray.size()) &&
         m_distributionArray[equals].uses == m_distributionArray.front().uses)
    ++equals;
  Distribution& picked = m_distributionArray[QMUtils::randomInt(equals)];
  // `picked` is a reference into the shared array, so this use counts in the next round's choice.
  ++picked.uses;
  chosenLayout_ = picked.index;
  char layoutName[32];
  std::snprintf(layoutName, sizeof layoutName, "distribution%02d", chosenLayout_);
  fe::Node* layout = root->getSubNode(layoutName);
  if (layout && propLayer_) {
    const float rise = designSize_.height;
    // A copy of the list, so that the loop holds even if making a prop changes the layout's
    // children.
    std::vector<fe::Node*> markers(layout->getChildren().begin(), layout->getChildren().end());
    for (fe::Node* marker : markers) {
      const P006Prop::Type type = P006Prop::typeOfMarker(marker->getName());
      if (type == P006Prop::kNone) {
        // A marker of no known kind would be a gem without a picture or a counter.
        FE_LOGW(kTag, "P006: marker %s is of no known kind", marker->getName().c_str());
        marker->setVisible(false);
        continue;
      }
      P006Prop* prop = P006Prop::create(propLayer_, marker, type);
      if (!prop) continue;
      // Finds start one design height above their place and fall to it in propMoveIn; bombs are in
      // place from the start.
      if (type != P006Prop::kBomb) prop->setPositionY(prop->getPositionY() + rise);
      propArray_.push_back(prop);
    }
  } else {
    FE_LOGW(kTag, "P006: no layout %s", layoutName);
  }

  // The counters.
  uiLayer_ = root->getSubLayer("ui");
  if (uiLayer_) {
    uiLayer_->saveCurrentPosition();
    // The rest position that updateUI adds the shift of topLayer_ to.
    uiSaved_ = uiLayer_->getPosition();
    for (fe::Node* child : uiLayer_->getChildren()) {
      if (auto* counter = dynamic_cast<QMLayer*>(child))
        UIArray_.push_back(std::make_unique<P006PropUIItem>(counter));
    }
  }

  propCloneLayer_ = QMLayer::create();
  // One above the counters, so that a find flying to its icon passes in front of them.
  root->addChild(propCloneLayer_,
                 (uiLayer_ ? uiLayer_->getLocalZOrder() : highestChildZ(root)) + 1);

  gameTimeLayer_ = root->getSubNode("all__layer");
  gameTimeLabel_ =
      gameTimeLayer_ ? dynamic_cast<fe::Label*>(gameTimeLayer_->getChildByName("fnt")) : nullptr;
  if (gameTimeLabel_) gameTimeLabel_->setString(c_ToNumber::to1Number(static_cast<int>(gameTime_)));
  if (QMLayer* popup = root->getSubLayer("settlement")) {
    settlement_ = Settlement::create(popup);
    if (settlement_) {
      root->addChild(settlement_);
      settlement_->setVisible(false);
    }
  }
  // The five spoken lines, P006_tech01 to P006_tech05; voiceSounds asks about them together so
  // that one doesn't talk over another.
  for (int i = 1; i <= 5; ++i) {
    char key[32];
    std::snprintf(key, sizeof key, "P006:P006_tech%02d", i);
    voiceKeys_.push_back(key);
  }
  clockSign_ = root->getSubSprite("clock-5");
  if (fe::Node* sand = root->getSubNode("plist_Layer")) {
    for (fe::Node* child : sand->getChildren()) {
      if (auto* p = dynamic_cast<fe::ParticleSystem*>(child)) {
        // Quiet until showPropFinish starts it.
        p->stopSystem();
        sandParticles_.push_back(p);
      }
    }
    // From right to left: the delays in showPropFinish and countDown grow with the index, so the
    // sand sweeps across in that direction.
    std::stable_sort(sandParticles_.begin(), sandParticles_.end(), [](fe::Node* a, fe::Node* b) {
      return a->getPositionX() > b->getPositionX();
    });
  }

  schedule([this](float dt) { updateUI(dt); }, kUiKey);
}

void P006::updateUI(float) {
  if (!uiLayer_ || !topLayer_) return;
  // Taken from the saved positions each time, so no error adds up: a topLayer_ that is 30 to the
  // right of its saved place puts the counters 30 to the right of theirs.
  const Vec2 moved = topLayer_->getPosition() - topLayer_->getSavedPosition();
  uiLayer_->setPosition(uiSaved_ + moved);
}

void P006::onEnter() {
  PBase::onEnter();
}

void P006::onEnterTransitionDidFinish() {
  PBase::onEnterTransitionDidFinish();
}

void P006::onExit() {
  // Gone before the base exits. Callbacks that come later find roleLayer_ null, which is why they
  // test it before they ask for the dog.
  roleLayer_.reset();
  UIArray_.clear();
  PBase::onExit();
}

// --- Start: the gems drop, show and are buried; the dog runs in ---

void P006::startGame() {
  PBase::startGame();
  Common::sound.play("P006:P006_tech01");
  propMoveIn();
}

void P006::propMoveIn() {
  Common::sound.play("P006:P006_drop");
  P006Prop* last = nullptr;
  // Finds the last prop that falls; its landing carries the step on for all of them.
  for (P006Prop* prop : propArray_)
    if (prop->getType() != P006Prop::kBomb) last = prop;
  // With only bombs, or nothing at all, no fall would end, so the next step is called directly.
  if (!last) {
    showPropFinish();
    return;
  }
  for (P006Prop* prop : propArray_) {
    if (prop->getType() != P006Prop::kBomb) {
      prop->stopAllActions();
      fe::FiniteTimeAction* drop =
          fe::EaseSineOut::create(fe::MoveTo::create(getPropMoveInTime(), prop->getHomePosition()));
      if (prop == last) {
        prop->runAction(fe::Sequence::create(drop, fe::DelayTime::create(3.0f),
                                             fe::CallFunc::create([this] { showPropFinish(); })));
        // Nothing but bombs can follow the last falling prop, so leaving the loop skips no fall.
        break;
      }
      prop->runAction(drop);
    }
  }
}

void P006::showPropFinish() {
  for (P006Prop* prop : propArray_) {
    prop->stopAllActions();
    // Puts each prop exactly on its place, also one whose fall was just cut short.
    prop->setPosition(prop->getHomePosition());
    if (prop->getCorver1()) prop->getCorver1()->setVisible(true);
    if (prop->getCorver2()) prop->getCorver2()->setVisible(true);
    if (prop->getCorver3()) prop->getCorver3()->setVisible(false);
    if (fe::Node* widget = prop->getProp()) {
      // The find stays in view for 1.5 s and fades in 0.5 s. Once it is hidden its opacity goes
      // back to 255, because onceMoveFinish only makes it visible again and would otherwise show
      // nothing.
      widget->runAction(fe::Sequence::create(
          fe::DelayTime::create(1.5f), fe::FadeOut::create(0.5f), fe::Hide::create(),
          fe::CallFunc::create([widget] { widget->setOpacity(255); })));
    }
  }
  for (size_t i = 0; i < sandParticles_.size(); ++i) {
    fe::ParticleSystem* p = sandParticles_[i];
    // The first system starts at once, the second after 0.1 s, the third after 0.2 s.
    after(p, 0.1f * static_cast<float>(i), [p] { p->resetSystem(); });
  }
  after(this, 1.5f, [this] { countDown(); });
}

void P006::countDown() {
  for (size_t i = 0; i < sandParticles_.size(); ++i) {
    fe::ParticleSystem* p = sandParticles_[i];
    // The same steps of 0.1 s as at the start, so each system blows equally long.
    after(p, 0.5f + 0.1f * static_cast<float>(i), [p] { p->stopSystem(); });
  }
  after(this, 1.5f, [this] {
    Role* dog = roleLayer_ ? roleLayer_->getRole() : nullptr;
    if (dog) {
      // Clears the old listener first, so that the end of a run loop doesn't trigger a step of an
      // earlier animation.
      dog->setCompleteListener(nullptr);
      dog->playAnimation("aniRun", true);
    }
    playSceneAnimation("pet", [this] {
      // Asks for the dog again instead of using the one from above, since onExit may have dropped
      // roleLayer_ while the animation played.
      if (Role* d = roleLayer_ ? roleLayer_->getRole() : nullptr) d->setIdleLoop(true);
      countDownTime();
    });
  });
}

void P006::playSceneAnimation(const char* name, std::function<void()> atLastFrame) {
  // The play's own callback comes as the animation starts; the last frame has its own.
  QMActionTimeline* timeline =
      sceneJson_ ? sceneJson_->playAnimationFramesOnly(name, false, false, nullptr, {}) : nullptr;
  if (timeline) {
    timeline->setPositionFrameOffset(VHNode::get_json_animation_offset());
    timeline->setLastFrameCallFunc([atLastFrame] {
      if (atLastFrame) atLastFrame();
    });
  } else {
    FE_LOGW(kTag, "P006: no animation %s", name);
    // A missing animation counts as finished, so that the round goes on.
    if (atLastFrame) atLastFrame();
  }
}

// --- The teaching mask: the first tap digs one gem and starts the clock ---

void P006::countDownFinishCallBack() {
  Common::sound.play("P006:P006_tech02");
  startTeaching();
}

void P006::startTeaching() {
  std::vector<P006Prop*> gems;
  // Bombs are left out, so the taught tap can't cost time.
  for (P006Prop* prop : propArray_)
    if (prop->isGem() && !prop->getDig()) gems.push_back(prop);
  if (gems.empty()) {
    // Nothing to find: no teaching, and play is over at once.
    FE_LOGW(kTag, "P006: the layout holds no gem");
    gameFinish();
    return;
  }
  P006Prop* teach = gems[QMUtils::randomInt(static_cast<int>(gems.size()))];
  // The mark by which onControlTouchAble finds this prop when it is called without an event.
  teach->setIsTeachProp(true);

  if (!masking_) {
    auto* mask = new LayerMasking();
    if (mask->init(kTeachMask, fe::Color4B(0, 0, 0, 225))) {
      // Handed to the pool only after init has succeeded; a mask that failed still has just the
      // reference from `new` and is deleted below.
      mask->autorelease();
      sceneJson_->addChild(mask, highestChildZ(sceneJson_) + 1);
      mask->setPosition(toSpace(sceneJson_, fe::Director::instance()->getVisibleOrigin()));
      masking_ = mask;
    } else {
      delete mask;
    }
  }
  if (!masking_) {
    // No mask to show: the first tap is the teaching dig all the same.
    onControlTouchAble(nullptr, nullptr);
    scheduleClock();
    return;
  }
  LayerMasking* mask = masking_;
  // Needs the mask's position, which was set above when the mask was made.
  const Vec2 at = mask->convertToNodeSpace(teach->getWPos());
  if (mask->hole) {
    mask->hole->setPosition(at);
    // Starts eight times as large and shrinks to 1 within a second, which draws the eye to the
    // dune; endHide later opens it to 8 again.
    mask->hole->setScale(8);
    mask->hole->saveCurrentProperties();
  }
  if (mask->finger) mask->finger->setPosition(at);
  mask->schedule([mask](float dt) { mask->updateVisit(dt); }, LayerMasking::kVisitKey);
  // Runs once the window has closed in. The finger appears and the layer is made clickable only
  // now, so the lesson can't be tapped away before it shows.
  auto ready = [this, mask] {
    if (QMSkeletonAnimation* finger = mask->finger) {
      finger->setOpacity(255);
      finger->skeleton().setToSetupPose();
      finger->setVisible(true);
      finger->playAnimation("aniTap", true);
    }
    mask->setMoveAble(true);
    mask->noClickMoveEffect();
    mask->callback = [this, mask] {
      // Sends the dog to the marked prop wherever the tap fell. The clock starts with this tap,
      // not with the end of the dig.
      onControlTouchAble(nullptr, nullptr);
      mask->endHide(nullptr, 1.0f, 8.0f);
      scheduleClock();
    };
    mask->setOnTouchAble(
        [mask](fe::Node* n, QMTouchEvent* e) { return mask->onLayerTouchOnce(n, e); });
    mask->setClickAble(true);
  };
  if (mask->hole) {
    mask->hole->runAction(fe::Sequence::create(
        fe::EaseSineOut::create(fe::ScaleTo::create(1.0f, 1.0f)), fe::CallFunc::create(ready)));
  } else {
    ready();
  }
}

void P006::scheduleClock() {
  // Keeps one clock at most and starts none after the end: the time may already be up when the
  // teaching callback comes.
  if (clockRunning_ || gameFinish_) return;
  clockRunning_ = true;
  schedule([this](float dt) { updateGameTime(dt); }, kClockKey);
}

void P006::stopClock() {
  if (!clockRunning_) return;
  clockRunning_ = false;
  unschedule(kClockKey);
}

// --- Digging ---

bool P006::onControlTouchAble(fe::Node*, QMTouchEvent* event) {
  if (gameFinish_) return false;
  P006Prop* target = nullptr;
  if (event) {
    // A real tap is refused while the dog runs or digs. The teaching call skips this test, as it
    // comes from the mask.
    if (!mainTouchEnable_ || touchProp_) return false;
    target = getRoleTouchMoveWPos(event);
  } else {
    for (P006Prop* prop : propArray_)
      if (prop->getIsTeachProp()) target = prop;
  }
  // No dune under the finger: the touch is refused and nothing has changed yet.
  if (!target || !roleLayer_) return false;
  QMLayer* petly = roleLayer_->getLayer();
  Role* dog = roleLayer_->getRole();
  if (!petly || !petly->getParent()) return false;
  // Blocks further taps from here on; findGem or onRoleBlackComplete clears it.
  touchProp_ = target;

  fe::Node* space = petly->getParent();
  const Vec2 propAt = toSpace(space, target->getWPos());
  // The dog stops 20 short of the dune on the side it comes from, and 10 below: from x 500 to a
  // dune at (300, 200) it runs to (320, 190).
  const float side = petly->getPositionX() > propAt.x ? 20.0f : -20.0f;
  const Vec2 point(propAt.x + side, propAt.y - 10);
  faceTowards(point);

  Common::sound.play("P006:P006_onsand");
  // A dig under way needs no hint; the waiting time starts again from zero afterwards.
  enableUpdateVoiceTip(false, true);
  if (dog) {
    dog->setCompleteListener(nullptr);
    dog->playAnimation("aniRun", true);
  }
  petly->stopAllActions();
  // Constant speed: a dune twice as far away takes twice as long to reach.
  const float seconds = petly->getPosition().distance(point) / getRoleSpeed();
  petly->runAction(fe::Sequence::create(fe::MoveTo::create(seconds, point),
                                        fe::CallFunc::create([this] { onceMoveFinish(); })));
  return true;
}

bool P006::onControlWillMoveTo(fe::Node*, QMTouchEvent*) {
  // Refuses the move, so that the touch area doesn't follow a dragging finger.
  return false;
}

void P006::onControlTouchEnd(fe::Node*, QMTouchEvent*) {}

P006Prop* P006::getRoleTouchMoveWPos(QMTouchEvent* event) {
  if (!event || !event->touch || !roleLayer_ || !roleLayer_->getLayer()) return nullptr;
  const Vec2 touch = event->touch->getLocation();
  const Vec2 dogAt = worldOf(roleLayer_->getLayer());
  P006Prop* best = nullptr;
  float bestDistance = 0;
  for (P006Prop* prop : propArray_) {
    // Dug dunes no longer count, so they can't hide a closer choice.
    if (prop->getDig()) continue;
    QMSprite* dune = prop->getCorver1();
    if (!dune || !dune->getContentRectInWorld().containsPoint(touch)) continue;
    const float d = prop->getWPos().distance(dogAt);
    // Where dunes overlap, the one nearest the dog wins: of two under the finger, 200 and 120
    // away, the second is taken. At equal distance the earlier one in propArray_ stays.
    if (!best || d < bestDistance) {
      best = prop;
      bestDistance = d;
    }
  }
  return best;
}

void P006::faceTowards(const Vec2& point) {
  QMLayer* petly = roleLayer_ ? roleLayer_->getLayer() : nullptr;
  if (!petly) return;
  const float saved = petly->getSavedScaleX();
  // Works from the saved scale, so repeated calls don't flip back and forth: with 0.8 saved, a
  // point to the right gives -0.8, one to the left or straight above 0.8.
  petly->setScaleX(point.x > petly->getPositionX() ? -saved : saved);
}

void P006::onceMoveFinish() {
  UtilSound::stop("P006:P006_onsand");
  Role* dog = roleLayer_ ? roleLayer_->getRole() : nullptr;
  // The run ended without a dune to dig; the dog just rests.
  if (!touchProp_) {
    if (dog) dog->setIdleLoop(true);
    return;
  }
  mainTouchEnable_ = false;
  QMLayer* petly = roleLayer_->getLayer();
  // The dog turned towards its stopping point before; now it turns towards the dune itself, which
  // lies 20 to the side.
  if (petly && petly->getParent()) faceTowards(toSpace(petly->getParent(), touchProp_->getWPos()));
  Common::sound.play("P006:P006_dig");
  if (dog) {
    dog->setCompleteListener([this](int track, int loops) { onRoleDigComplete(track, loops); });
    // The first of three digging animations; onRoleDigComplete starts the others and then calls
    // digResult.
    dog->playAnimation("aniDig01", false);
  }
  if (fe::Node* widget = touchProp_->getProp()) widget->setVisible(true);
  if (touchProp_->getCorver1()) touchProp_->getCorver1()->setVisible(false);
  if (touchProp_->getCorver2()) touchProp_->getCorver2()->setVisible(false);
  if (QMSprite* opened = touchProp_->getCorver3()) {
    // The opened dune grows from nothing in one second while the dog digs, in place of the two
    // closed covers.
    opened->setVisible(true);
    opened->setScale(0);
    opened->runAction(fe::ScaleTo::create(1.0f, 1.0f));
  }
  if (particleLayer_) {
    if (fe::ParticleSystem* p = fe::ParticleSystemQuad::create(kDigParticle)) {
      p->setPosition(toSpace(particleLayer_, touchProp_->getWPos()));
      particleLayer_->addChild(p, touchProp_->getLocalZOrder());
      // Remembered on the prop so that digResult can take it away.
      touchProp_->setParticle(p);
    }
  }
  // With no dog no animation will end, so the result comes directly.
  if (!dog) digResult();
}

void P006::onRoleDigComplete(int, int) {
  Role* dog = roleLayer_ ? roleLayer_->getRole() : nullptr;
  if (!dog) return;
  // The name of the animation that ended selects the next one, so one listener serves the whole
  // chain.
  const std::string finished = dog->getAnimationName(0);
  if (finished == "aniDig01") {
    dog->playAnimation("aniDig02", false);
  } else if (finished == "aniDig02") {
    dog->playAnimation("aniDig03", false);
  } else if (finished == "aniDig03") {
    // Removed before the result, so that the end of the happy or scared animation doesn't come
    // back here.
    dog->setCompleteListener(nullptr);
    digResult();
  }
}

void P006::digResult() {
  UtilSound::stop("P006:P006_dig");
  P006Prop* prop = touchProp_;
  if (!prop) return;
  if (fe::ParticleSystem* p = prop->getParticle()) {
    p->removeFromParent();
    // Cleared together with the removal, so that the prop keeps no pointer to a removed system.
    prop->setParticle(nullptr);
  }
  if (prop->getType() == P006Prop::kBomb) {
    findBomb(prop);
  } else {
    findGem(prop);
  }
}

bool P006::allGemsDug() const {
  for (const P006Prop* prop : propArray_)
    if (prop->getType() != P006Prop::kBomb && !prop->getDig()) return false;
  return true;
}

void P006::findGem(P006Prop* prop) {
  Common::sound.play("P006:P006_find");
  int left = 0;
  for (const P006Prop* p : propArray_)
    if (p->isGem() && !p->getDig()) ++left;
  // `prop` is not marked as dug yet and still counts: 1 means it is the last one, and touch stays
  // off until the end.
  if (left > 1 && !gameFinish_) {
    mainTouchEnable_ = true;
    enableUpdateVoiceTip(true, true);
  }
  // Counts this find as in flight; `landed` takes it back on each path below.
  ++propRef_;
  Role* dog = roleLayer_ ? roleLayer_->getRole() : nullptr;

  fe::Node* buried = prop->getProp();
  fe::Node* copy = P006Prop::createProp(prop->getType());
  if (copy && buried && propCloneLayer_) {
    // Puts the copy exactly over the buried find, so that the exchange can't be seen when the
    // original is hidden.
    copy->setPosition(toSpace(propCloneLayer_, worldOf(buried)));
    copy->setScale(buried->getScale());
    copy->setRotation(buried->getRotation());
    propCloneLayer_->addChild(copy);
  }
  if (buried) buried->setVisible(false);
  // Dug and released before the flight ends, so the next dune can be tapped while this find is
  // still in the air.
  prop->setDig(true);
  touchProp_ = nullptr;

  P006PropUIItem* counter = nullptr;
  for (auto& item : UIArray_)
    if (item->getType() == prop->getType()) counter = item.get();

  auto landed = [this, counter, copy] {
    if (counter) counter->setLabelString(1);
    // Lowered before gameFinish is called, or that would wait for this very find. If another one
    // is still flying, gameFinish waits for that one.
    --propRef_;
    if (allGemsDug() && !gameFinish_) gameFinish();
    // Last, because the action that runs this belongs to the copy.
    if (copy) copy->removeFromParent();
  };
  if (copy && copy->getParent()) {
    const Vec2 above = toSpace(propCloneLayer_, dog ? dog->getBoneWorldPosition("bizi")
                                                    : worldOf(roleLayer_->getLayer())) +
                       Vec2(0, getPropJumpOffsetY());
    // Without a counter icon the copy falls back to where it was dug up.
    Vec2 target = copy->getPosition();
    if (counter && counter->getIcon()) {
      target = toSpace(propCloneLayer_, worldOf(counter->getIcon()));
    }
    copy->runAction(fe::Sequence::create(
        fe::EaseSineOut::create(fe::JumpTo::create(0.75f, above, 50, 1)),
        fe::CallFunc::create([copy] {
          // Spins on as a separate action beside the flight, and ends when the copy is removed.
          copy->runAction(fe::RepeatForever::create(fe::RotateBy::create(0.15f, 360)));
        }),
        fe::EaseSineIn::create(fe::MoveTo::create(0.5f, target)), fe::CallFunc::create(landed)));
  } else {
    // Nothing to fly: the find is counted at once, so that propRef_ returns to its former value.
    landed();
  }
  if (dog) {
    dog->setCompleteListener([dog](int, int) { dog->setIdleLoop(true); });
    dog->playAnimation("aniHappy", false);
  }
  Common::sound.play("common:pet01_happy");
}

bool P006::voiceSounds() const {
  return UtilSound::isPlaying(&voiceKeys_);
}

// A bomb hops to the dog's nose, bursts there and takes time off the clock. touchProp_ stays set
// until onRoleBlackComplete, so no tap is accepted and the tally waits in the meantime.
void P006::findBomb(P006Prop* prop) {
  Role* dog = roleLayer_ ? roleLayer_->getRole() : nullptr;
  if (fe::Node* widget = prop->getProp()) widget->setVisible(false);
  QMSkeletonAnimation* bomb = QMSkeletonAnimation::createWithFile(std::string(kBombSkeleton), 1.0f);
  if (dog) {
    dog->setCompleteListener(nullptr);
    dog->playAnimation("aniScare", true);
  }
  Common::sound.play("common:pet01_sad");
  if (!bomb || !propCloneLayer_) {
    // Without the bomb's picture the penalty still holds.
    onRoleBlackComplete(0, 0);
    updateGameTime(kBombPenalty);
    return;
  }
  bomb->setPosition(toSpace(propCloneLayer_, prop->getWPos()));
  propCloneLayer_->addChild(bomb);
  const Vec2 nose =
      toSpace(propCloneLayer_, dog ? dog->getBoneWorldPosition("bizi") : prop->getWPos());
  auto land = [this, bomb, nose] {
    // The penalty comes when the explosion has ended, not when the bomb lands.
    bomb->setCompleteListener([this, bomb](int, int) { onBoomComplete(bomb); });
    bomb->playAnimation("aniBoom", false);
    after(bomb, 0.25f, [] { Common::sound.play("P006:P006_boom"); });
    // Spoken once a round. If another voice is sounding, the flag stays set and the next bomb
    // tries again.
    if (bombVoicePending_ && !gameFinish_ && !voiceSounds()) {
      bombVoicePending_ = false;
      Common::sound.play("P006:P006_tech04");
    }
    if (clockSign_) {
      if (auto* sign = dynamic_cast<QMSprite*>(clockSign_->clone(false, true))) {
        sign->setVisible(true);
        sign->setOpacity(0);
        sign->setPosition(nose + Vec2(-35, 15));
        propCloneLayer_->addChild(sign, 100);
        // The sign shows after 0.3 s, rises while it fades in, stays for 0.8 s and removes itself
        // after 1.7 s in all.
        sign->runAction(fe::Sequence::create(
            fe::DelayTime::create(0.3f),
            fe::Spawn::create(fe::MoveBy::create(0.3f, Vec2(0, 25)), fe::FadeIn::create(0.3f)),
            fe::DelayTime::create(0.8f), fe::FadeOut::create(0.3f), fe::RemoveSelf::create()));
      }
    }
    // The soot takes the dog's place 0.35 s after the landing, while the explosion is playing.
    after(this, 0.35f, [this] {
      QMSkeletonAnimation* black = roleLayer_ ? roleLayer_->getBlack() : nullptr;
      Role* d = roleLayer_ ? roleLayer_->getRole() : nullptr;
      if (!black) {
        // Without the soot animation its listener would never be called and touchProp_ would stay
        // set.
        onRoleBlackComplete(0, 0);
        return;
      }
      black->skeleton().setToSetupPose();
      black->setOpacity(0);
      black->setVisible(true);
      black->playAnimation("aniBoom", false);
      black->runAction(fe::FadeIn::create(0.1f));
      if (d) {
        // Back to idle while hidden, so that the dog is already resting when it fades in again.
        d->runAction(fe::Sequence::create(fe::FadeOut::create(0.1f), fe::Hide::create(),
                                          fe::CallFunc::create([d] { d->setIdleLoop(true); })));
      }
    });
  };
  bomb->runAction(fe::Sequence::create(
      fe::EaseSineOut::create(fe::JumpTo::create(1.5f, nose, 200, 1)), fe::CallFunc::create(land)));
}

void P006::onBoomComplete(QMSkeletonAnimation* bomb) {
  bomb->setCompleteListener(nullptr);
  bomb->stopAllAnimation();
  bomb->setVisible(false);
  // Hidden now but removed 1.5 s later, since this call comes from the bomb's own listener.
  bomb->runActionDelayRemoveSelf(1.5f);
  // The penalty goes in like elapsed time, so it can also end the round.
  updateGameTime(kBombPenalty);
}

void P006::onRoleBlackComplete(int, int) {
  QMSkeletonAnimation* black = roleLayer_ ? roleLayer_->getBlack() : nullptr;
  Role* dog = roleLayer_ ? roleLayer_->getRole() : nullptr;
  if (black) {
    black->skeleton().setToSetupPose();
    black->runAction(fe::Sequence::create(fe::FadeOut::create(0.1f), fe::Hide::create()));
  }
  if (dog) {
    // Stops a fade-out that may still be running, which would otherwise hide the dog again.
    dog->stopAllActions();
    dog->setOpacity(0);
    dog->setVisible(true);
    dog->runAction(fe::FadeIn::create(0.1f));
  }
  // The bomb is spent and its dune can't be chosen again.
  if (touchProp_) touchProp_->setDig(true);
  touchProp_ = nullptr;
  if (dog) dog->setIdleLoop(true);
  // When the time ran out during the explosion, touch stays off.
  if (!gameFinish_) {
    mainTouchEnable_ = true;
    enableUpdateVoiceTip(true, true);
  }
}

// --- The clock and the voices ---

void P006::updateGameTime(float dt) {
  // Called by the clock with the frame time and by a bomb with the penalty; neither takes it below
  // zero.
  gameTime_ = std::max(0.0f, gameTime_ - dt);
  if (gameTimeLabel_)
    gameTimeLabel_->setString(c_ToNumber::to1Number(static_cast<int>(std::ceil(gameTime_))));
  // Spoken once from 15 seconds on; while another voice is sounding, a later update tries again.
  if (hurryVoicePending_ && !gameFinish_ && gameTime_ <= 15 && !voiceSounds()) {
    hurryVoicePending_ = false;
    Common::sound.play("P006:P006_tech05");
  }
  if (gameTime_ <= 9 && !gameFinish_) UtilSound::play("Common:count", true);
  if (gameTime_ <= 0 && !gameFinish_) {
    UtilSound::stop("Common:count");
    gameTime_ = 0;
    // Set before the closing animation, so this block runs once and the clock can't start again.
    // gameFinish comes only after the animation and 1.5 s more.
    gameFinish_ = true;
    mainTouchEnable_ = false;
    stopClock();
    playSceneAnimation("timesup", [this] { after(this, 1.5f, [this] { gameFinish(); }); });
  }
}

void P006::enableUpdateVoiceTip(bool on, bool reset) {
  // Applies even when the hint is already in the wanted state, so a new dig restarts the wait.
  if (reset) voiceTipTime_ = 0;
  if (on == voiceTipOn_) return;
  voiceTipOn_ = on;
  if (on) {
    schedule([this](float dt) { updateVoiceTip(dt); }, kVoiceTipKey);
  } else {
    unschedule(kVoiceTipKey);
  }
}

void P006::updateVoiceTip(float dt) {
  voiceTipTime_ += dt;
  if (voiceTipTime_ < 15) return;
  if (!voiceSounds()) Common::sound.play("P006:P006_tech03");
  // Starts again even if the hint was held back by another voice; the next try comes 15 seconds
  // later.
  voiceTipTime_ = 0;
}

// --- The end ---

void P006::gameFinish() {
  // Tests tallyShown_ and not gameFinish_, because the clock sets gameFinish_ before it calls
  // here, and updateWaitLastPropFinish calls here a second time.
  if (tallyShown_) return;
  UtilSound::stop("Common:count");
  disableBackBtn(true);
  gameFinish_ = true;
  mainTouchEnable_ = false;
  if (control_) control_->setEnabled(false, true);
  enableUpdateVoiceTip(false, true);
  UtilSound::stop("P006:P006_tech03");
  stopClock();
  // A dune still being worked on or a find in flight may change the result, so the tally waits.
  // The wait is scheduled once, however often this is reached.
  if (touchProp_ || propRef_ > 0) {
    if (!waitingForLast_) {
      waitingForLast_ = true;
      schedule([this](float dt) { updateWaitLastPropFinish(dt); }, kWaitKey);
    }
    return;
  }
  tallyShown_ = true;
  after(this, 1.5f, [this] {
    if (sceneJson_) {
      if (fe::Node* timesUp = sceneJson_->getSubNode("timesup")) timesUp->setVisible(false);
    }
    if (uiLayer_) uiLayer_->setVisible(false);
    // Without the tally window the round closes directly, with a total of 0.
    if (!settlement_) {
      settlementFinish();
      return;
    }
    settlement_->setStringForTotal(0);
    std::vector<Stage_t>& stages = settlement_->getStages();
    const std::vector<TallyRow> rows = tallyRows(gameTime_, UIArray_);
    // Rows and stages are matched by position: the time first, then the three kinds of find.
    // Surplus on either side is left alone.
    for (size_t i = 0; i < rows.size() && i < stages.size(); ++i) {
      if (stages[i].rankNum) stages[i].rankNum->setString(rows[i].text);
      stages[i].goldLeft = stages[i].goldStart = rows[i].gold;
      stages[i].refreshGold();
    }
    callGoldGameFinish();
    settlement_->beginSettlement([this] { settlementFinish(); });
  });
}

std::vector<P006::TallyRow> P006::tallyRows(
    float secondsLeft, const std::vector<std::unique_ptr<P006PropUIItem>>& counters) {
  std::vector<TallyRow> rows;
  // Rounded up like the clock on screen: 75.2 seconds count as 76, which gives 1'16" and 1520
  // gold.
  const int s = std::min(static_cast<int>(std::ceil(secondsLeft)), kTimeFormatCap);
  char text[32];
  if (s < 0) {
    std::snprintf(text, sizeof text, "0'0\"");
  } else {
    std::snprintf(text, sizeof text, "%d'%d\"", s / 60, s % 60);
  }
  rows.push_back({text, std::max(0, s) * kSecondGold});
  for (int type : {P006Prop::kDia, P006Prop::kRed, P006Prop::kBag}) {
    // A kind without a counter still gets a row with zeros, so that the rows after it keep their
    // stage.
    TallyRow row{c_ToNumber::to1Number(0), 0};
    for (const auto& item : counters) {
      if (item->getType() != type) continue;
      row = {c_ToNumber::to1Number(item->getNumber()), item->getNumber() * item->getMultiple()};
    }
    rows.push_back(row);
  }
  return rows;
}

void P006::updateWaitLastPropFinish(float) {
  UtilSound::stop("Common:count");
  // Checked each frame until the dog has finished its dune and the last find has landed.
  if (touchProp_ || propRef_ > 0) return;
  unschedule(kWaitKey);
  // Cleared before gameFinish, which now finds nothing pending and goes on to the tally.
  waitingForLast_ = false;
  gameFinish();
}

void P006::settlementFinish() {
  const int total = settlement_ ? settlement_->getTotal() : 0;
  // The gold starts from the tally's own place for it, or from the middle of the scene when there
  // is no tally.
  const Vec2 from =
      settlement_ ? settlement_->getWPtOfGold() : Vec2(sceneRect_.getMidX(), sceneRect_.getMidY());
  baseGameFinish(kGameDigging, total, from, nullptr);
}
