// The course ends (slide, belt, cannon), the finish and the gold.
#include <cmath>
#include <cstdio>

#include "app/animation/InteractiveAnimation.h"
#include "app/core/GameUtil.h"
#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHCreate.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/Label.h"
#include "games/action/jumping/BzStencilNode.h"
#include "games/action/jumping/P007.h"
#include "games/action/jumping/P007Geometry.h"
#include "games/action/tally/Settlement.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsBezier.h"
#include "widgets/utils/QMUtilsTime.h"

using fe::Vec2;
using p007::length;
using p007::unit;

namespace {
// Builds one of three course ends from config_.overType, 8 for the cannon, 7 for the belt and any
// other value for the slide, then runs the dog across it and pays out the gold. Slide and cannon
// flights follow path_: loadPath fills it, and camearSlideUpdate uses one point a call with
// jump_.frame as the index. The belt instead tests the dog against named areas and hands a normal
// jump to the end stone through arriveEndType(1). Successful ends meet in gameWillOver, which
// swaps in the final dog, scrolls to the end stone and calls endGame for the tally.
constexpr const char* kSkeletonDir = "game/skeleton/P007_gamejump/";
}  // namespace

// Places the end pieces by continuing the line of steps past stepNum, 200 across and 100 up for
// one step. Slide and belt start hidden because the scene holds both, and the chosen branch shows
// its own again. sceneJson_ and stakeLayer_ must exist before this runs.
void P007::initEnd() {
  const int S = config_.stepNum;
  const Vec2 u = unit(stepSpacing_);
  const float g = stickGap_;
  endStone_ = sub("endStepa");
  slideNode_ = sub("slide1");
  conveyorLayer_ = sub("convery1");
  if (slideNode_) slideNode_->setVisible(false);
  if (conveyorLayer_) conveyorLayer_->setVisible(false);
  if (fe::Node* b = sub("slideB_28")) b->setVisible(false);
  Vec2 endAt;
  // initGun has to come first because it creates the two cannon nodes. Body and muzzle share one
  // position but get z-orders 10 and 1000, so a sibling with an order in between is drawn inside
  // the barrel.
  if (config_.overType == 8) {
    initGun();
    const Vec2 at = Vec2(200.0f * S + 150, 100.0f * S + 100) + u * (g + 200) + Vec2(40, -80);
    if (cannonBody_) {
      cannonBody_->setVisible(true);
      cannonBody_->setPosition(at);
      cannonBody_->setLocalZOrder(10);
    }
    if (cannonMuzzle_) {
      cannonMuzzle_->setVisible(true);
      cannonMuzzle_->setPosition(at);
      cannonMuzzle_->setLocalZOrder(1000);
    }
    const Vec2 e = Vec2(200.0f * S + 350, 100.0f * S + 200) + u * (2 * (g + 200));
    endAt = e + u * 200 + Vec2(0, 20);
  } else if (config_.overType == 7) {
    initPass();
    const float f = S + 1.2f;
    if (conveyorLayer_) {
      conveyorLayer_->setVisible(true);
      conveyorLayer_->setPosition(350 + 200 * f, 200 + 100 * f);
      conveyorLayer_->setLocalZOrder(10);
    }
    if (fe::Node* a = sub("converya")) {
      if (fe::Sprite* top = fe::Sprite::create("game/P007_gamejump/level/conveyora1.png")) {
        // The position goes through world space because converya and the new sprite have different
        // parents. It is taken after conveyorLayer_ has been moved, so any shift that converya
        // inherits from it is included.
        top->setPosition(
            stakeLayer_->convertToNodeSpace(a->getParent()->convertToWorldSpace(a->getPosition())));
        stakeLayer_->addChild(top, 100);
      }
    }
    // With stepNum 20, the belt layer above lands at (4590, 2320) for f = 21.2, and t = 24.7 puts
    // the end stone at (5290, 2670).
    const float t = S + 4.7f;
    endAt = Vec2(350 + 200 * t, 200 + 100 * t);
  } else {
    initSlide();
    const float t = S + 3.0f;
    endAt = Vec2(350 + 200 * t, 200 + 100 * t);
  }
  if (endStone_) {
    // The extra reference keeps the stone alive between leaving its old parent and joining
    // stakeLayer_; it is given back once the layer holds the stone. The stone is registered again
    // under the name "stepa" plus stepNum + 2, the number arriveEndType(1) uses as its jump index.
    endStone_->retain();
    sceneJson_->removeSubNode("endStepa", false);
    endStone_->removeFromParentAndCleanup(false);
    sceneJson_->addSubNode("stepa" + std::to_string(S + 2), endStone_);
    p007::marker(endStone_, "NpcPos", Vec2(81, 250), 1000);
    endStone_->setPosition(endAt);
    endStone_->setVisible(true);
    stakeLayer_->addChild(endStone_, 0);
    endStone_->release();
  }
}

// Puts the slide 0.6 of a step past stepNum, for example at (4470, 2260) when stepNum is 20. The
// old position must be read before the move, since slideB_28 is shifted by the same amount to keep
// its offset from the slide. Orders 10 and 1000 leave room for the dog between the two parts.
void P007::initSlide() {
  const float f = config_.stepNum + 0.6f;
  if (!slideNode_) return;
  const Vec2 old = slideNode_->getPosition();
  slideNode_->setVisible(true);
  slideNode_->setPosition(350 + 200 * f, 200 + 100 * f);
  slideNode_->setLocalZOrder(10);
  if (fe::Node* b = sub("slideB_28")) {
    b->setPosition(slideNode_->getPosition() - (old - b->getPosition()));
    b->setVisible(true);
    b->setLocalZOrder(1000);
  }
}

// Builds the moving belt surface, cut to shape by a stencil. If either picture fails to load,
// belt_ stays null and updatePassPos does nothing.
void P007::initPass() {
  if (!conveyorLayer_) return;
  fe::Sprite* bg = fe::Sprite::create("game/P007_gamejump/level/conveyorb.png");
  fe::Sprite* stencil = fe::Sprite::create("game/P007_gamejump/level/conveyorb.png");
  if (!bg || !stencil) return;
  const Vec2 first(100, 50), pitch(56, 28), top = first + Vec2(728, 364);
  belt_ = BzStencilNode::createStencil(1000, 800, bg, stencil, 0);
  bg->setPosition(first);
  // Thirteen pitches of (56, 28) add up to (728, 364), so the last tile sits exactly at `top`,
  // (828, 414).
  for (int i = 1; i <= 13; ++i) belt_->setBgSprite(nullptr, first + pitch * static_cast<float>(i));
  stencil->setPosition(top);
  belt_->setStencil(nullptr, top + Vec2(-5, -5));
  fe::Node* b = sub("converyb");
  belt_->setPosition(210, 270);
  conveyorLayer_->addChild(belt_, (b ? b->getLocalZOrder() : 0) + 5);
  if (fe::Node* container = sub("container1")) {
    container->setLocalZOrder(1);
    p007::marker(container, "NpcPos", Vec2(130, 80), 1000);
  }
  auto& tiles = belt_->getBgList();
  // updatePassPos puts a tile that wraps to the top at the front of this list, so the list has to
  // run from the top of the belt down.
  std::reverse(tiles.begin(), tiles.end());
}

void P007::initGun() {
  cannonBody_ =
      QMSkeletonAnimation::createWithFile(std::string(kSkeletonDir) + "cannon2/cannon2.json",
                                          std::string(kSkeletonDir) + "cannon2/cannon2.atlas", 1);
  cannonMuzzle_ =
      QMSkeletonAnimation::createWithFile(std::string(kSkeletonDir) + "cannon1/cannon1.json",
                                          std::string(kSkeletonDir) + "cannon1/cannon1.atlas", 1);
  for (QMSkeletonAnimation* c : {cannonBody_, cannonMuzzle_}) {
    if (!c) continue;
    c->setVisible(false);
    stakeLayer_->addChild(c);
  }
  if (cannonMuzzle_) {
    // The flight starts at the animation's "Emitter" event and not in gunJump, so the dog leaves
    // in time with the shot. aimZone_ is read at that moment and picks the curve. Clearing
    // endPathOff_ hands the dog over to the path, and jumpCameraOff_ stops the jump's own camera.
    cannonMuzzle_->setEventListener([this](int track, const fe::SkeletonEvent* event) {
      if (track != 0 || !event || event->data->name != "Emitter") return;
      jumpCameraOff_ = true;
      endPathOff_ = false;
      if (pet_) pet_->playAnimation("aniJump", false);
      if (fe::Node* bar = sub("cannon_bar")) bar->runAction(fe::FadeOut::create(1));
      if (aimBar_) aimBar_->runAction(fe::FadeOut::create(1));
      loadPath("game/P007_gamejump/p014cannon.plist", aimZone_, false, Vec2(-20, -75));
    });
  }
}

// Loads curves and shifts them so that the first point lies at the dog's position plus
// extraOffset. With the dog at (500, 300), a first point of (100, 50) and an extra of (-20, -75),
// the path starts at (480, 225). On failure path_ stays empty, which camearSlideUpdate treats as a
// finished path.
void P007::loadPath(const char* file, int curve, bool allCurves, Vec2 extraOffset) {
  path_.clear();
  const auto curves = QMUtils::readBezierPonitsFromPlist(file, 10, 8);
  if (curves.empty() || !pet_) {
    FE_LOGW("P007", "path file %s has no curves", file);
    return;
  }
  path_ = joinCurves(curves, curve, allCurves);
  if (path_.empty()) return;
  const Vec2 offset = path_.front() - pet_->getPosition();
  for (Vec2& p : path_) p = p - offset + extraOffset;
}

std::vector<Vec2> P007::joinCurves(const std::vector<std::vector<Vec2>>& curves, int curve,
                                   bool allCurves) {
  std::vector<Vec2> points;
  if (curves.empty()) return points;
  if (allCurves) {
    // Each curve gives as many points as the first, but never more than it has.
    const size_t firstCount = curves.front().size();
    // Curves of 10, 12 and 8 points give 10 + 10 + 8 = 28 points.
    for (const auto& c : curves)
      for (size_t i = 0; i < std::min(firstCount, c.size()); ++i) points.push_back(c[i]);
  } else {
    // The aim zone counts curves from 1; a file with fewer curves gives its last.
    const int index = std::clamp(curve, 1, static_cast<int>(curves.size())) - 1;
    // The early return for an empty list keeps the clamp's range valid. With two curves, curve 3
    // gives index 1 and curve 0 gives index 0.
    points = curves[static_cast<size_t>(index)];
  }
  return points;
}

void P007::updatePassPos() {
  if (config_.overType != 7 || !belt_) return;
  const Vec2 u = unit(stepSpacing_);
  beltVelocity_ = u * config_.passSpeed;
  const Vec2 top = Vec2(100, 50) + Vec2(728, 364);
  const Vec2 w = Vec2(0, 0) - unit(Vec2(628, 314));
  auto& tiles = belt_->getBgList();
  for (size_t i = 0; i < tiles.size(); ++i) {
    fe::Sprite* tile = tiles[i];
    if (tile->getPositionY() <= 22) {
      // Erasing at i and inserting at the front shifts the earlier tiles up by one, so slot i then
      // holds a tile already handled. The loop can go on at i + 1 without skipping a tile or
      // moving one twice.
      tiles.erase(tiles.begin() + static_cast<long>(i));
      tiles.insert(tiles.begin(), tile);
      tile->setPosition(top + Vec2(-5, -5));
    } else {
      tile->setPosition(tile->getPosition() + w * config_.passSpeed);
    }
  }
}

// Treats the dog as a single point, its position, and counts the area's borders as inside. A null
// area gives false, so callers can pass the result of sub() directly.
bool P007::dogInArea(fe::Node* area) {
  if (!area || !pet_) return false;
  const Vec2 p =
      area->convertToNodeSpace(pet_->getParent()->convertToWorldSpace(pet_->getPosition()));
  const float r = area->getRotation() * 0.017453292f;
  const Vec2 q(p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r));
  const fe::Size s = area->getContentSize();
  return q.x >= 0 && q.y >= 0 && q.x <= s.width && q.y <= s.height;
}

void P007::judgetPassBeginEreaUpdate() {
  if (passAreaLatched_) return;
  if (getJumptStepType(jump_.idx()) == kStepBelt) playHandTip();
  if (dogInArea(sub("beginJumpErea"))) {
    jumpCameraOff_ = true;
    endPathOff_ = true;
    // Orders 12 here and 9 in judgetPassBeyondEreaUpdate lie on either side of the 10 that initEnd
    // gives the belt layer.
    if (pet_) pet_->setLocalZOrder(12);
  }
}

// Handles a standing dog that the belt has carried into the "beyondErear" area: it goes behind the
// belt, the tap hint stops and the dog is sent into the water. A dog in mid-jump is left alone.
void P007::judgetPassBeyondEreaUpdate() {
  if (passAreaLatched_ || !isStanding()) return;
  // A dog that landed on the belt and never tapped is carried back too, not only one that ran.
  const bool onBelt =
      getJumptStepType(lastJump_.idx()) == kStepBelt || getJumptStepType(jump_.idx()) == kStepBelt;
  if (!onBelt || !dogInArea(sub("beyondErear"))) return;
  jumpCameraOff_ = true;
  endPathOff_ = true;
  if (pet_) pet_->setLocalZOrder(9);
  stopHandTip();
  moveNpcInWater(true);
}

// Works inEndArea_ out afresh on every call, so it drops back to false as soon as the dog leaves
// the area. The last jump must also have been of the belt type.
void P007::judgetPassEndEreaUpdate() {
  if (getJumptStepType(lastJump_.idx()) == kStepBelt && dogInArea(sub("endJumpErea"))) {
    inEndArea_ = true;
    stopHandTip();
  } else {
    inEndArea_ = false;
  }
}

// May be called repeatedly while the dog is on the belt. During the one-second delay the hint has
// a running action, and afterwards it is visible, so either way the check turns further calls
// away.
void P007::playHandTip() {
  if (!handHint_) {
    handHint_ = QMSprite::create("game/P007_gamejump/hand02.png");
    if (!handHint_) return;
    const fe::Size win = getWinSize();
    handHint_->setPosition(0.8f * win.width - widthOffset.x, 0.3f * win.height);
    handHint_->setVisible(false);
    sceneJson_->addChild(handHint_, 99);
  }
  if (handHint_->getNumberOfRunningActions() > 0 || handHint_->isVisible()) return;
  QMSprite* hint = handHint_;
  handHint_->runAction(fe::Sequence::create(fe::DelayTime::create(1), fe::CallFunc::create([hint] {
                                              hint->setVisible(true);
                                              InteractiveAnimation::tip(hint, 0, 0, 0, true, 0.5f,
                                                                        1, nullptr, nullptr);
                                            })));
}

void P007::stopHandTip() {
  if (!handHint_) return;
  InteractiveAnimation::stopTip(handHint_);
  handHint_->setVisible(false);
  // This also cancels a delay still pending from playHandTip; otherwise the hint would appear
  // after it had been stopped.
  handHint_->stopAllActions();
}

// Mode 1 sets up the jump from the belt to the end stone; other modes close a finished slide by
// playing the arrival animation and advancing the step index.
void P007::arriveEndType(int mode) {
  if (mode == 1) {
    if (config_.overType != 7 || !pet_) return;
    const Vec2 target = getNpcPosConvertPos(endStone_, pet_);
    // Keeps the distance to the stone but takes the direction of the steps. A distance of 310 at
    // stakeSpeed 8 gives 38 frames, and the lower limit of 1 keeps a very short jump from having
    // none.
    const Vec2 d = unit(stepSpacing_) * length(target - pet_->getPosition());
    jumpCameraOff_ = false;
    endPathOff_ = true;
    // The old jump must be saved before its fields are overwritten. In the other modes the copy
    // comes after the index moves on, so both records end up naming the same step.
    lastJump_ = jump_;
    jump_.index = static_cast<float>(config_.stepNum + 2);
    jump_.type = kStepAfterEnd;
    jump_.frame = 0;
    jump_.frames = std::max(1, static_cast<int>(length(d) / config_.stakeSpeed));
    jump_.ready = false;
    inEndArea_ = false;
    arcFresh_ = true;
    return;
  }
  npcPlayAnm(4);
  jumpCameraOff_ = true;
  endPathOff_ = true;
  jump_.index += 1;
  lastJump_ = jump_;
}

// Advances the dog one path point a call while the course scrolls the opposite way. The whole path
// scrolls two step spacings: 40 points with spacing (200, 100) give (10, 5) a call and (400, 200)
// in total. scrollTotal_ must grow by the same amounts as the layer moves.
void P007::camearSlideUpdate() {
  const int n = static_cast<int>(path_.size());
  if (jump_.frame < n && pet_) {
    const Vec2 delta = stepSpacing_ * (2.0f / n);
    if (config_.overType == 8) {
      // Takes back, spread over the flight, the 24 degrees that gunJump adds; 40 points remove 0.6
      // degrees each. It stops at 0 so the dog doesn't tip over the other way.
      float r = pet_->getRotation() - 24.0f / n;
      pet_->setRotation(r <= 0 ? 0 : r);
    }
    pet_->setPosition(path_[jump_.frame]);
    activeGrass(delta, false);
    stakeLayer_->setPosition(stakeLayer_->getPosition() - delta);
    scrollTotal_ += delta;
    jump_.ready = dogInArea(sub("slideEndArea1"));
    jump_.frame += 1;
    return;
  }
  // Done (an empty path counts as done).
  if (pet_) pet_->setRotation(0);
  endPathOff_ = true;
  jump_.frame = 0;
  if (config_.overType == 8) {
    // Only a shot from zone 3 finishes the course; zones 1 and 2 drop the dog into the water.
    if (aimZone_ == 3) {
      gameWillOver();
    } else {
      setStanding(false);
      moveNpcInWater(false);
    }
    return;
  }
  arriveEndType(0);
  gameWillOver();
}

// Lowers the dog into the barrel for 0.2 seconds and then starts the aiming bar. initProgress runs
// before the fades because it creates the bar and sets the opacities to 0. jump_.ready is set
// last, once aiming has started.
void P007::gunPlayCannon() {
  cannonLoaded_ = true;
  visibleNPCShadow(false);
  if (!pet_) return;
  P007* self = this;  // every carrier below is a node of this scene
  pet_->runAction(
      fe::Sequence::create(fe::MoveBy::create(0.2f, Vec2(-35, -55)), fe::CallFunc::create([self] {
                             P007* s = self;
                             s->npcPlayAnm(4);
                             s->initProgress();
                             s->aimRunning_ = true;
                             if (fe::Node* bar = s->sub("cannon_bar"))
                               bar->runAction(fe::FadeIn::create(0.2f));
                             if (s->aimBar_) s->aimBar_->runAction(fe::FadeIn::create(0.2f));
                             s->jump_.ready = true;
                           })));
}

// Creates the bar on first use and resets it on later loads. It fills along its width from one
// end, and the 270-degree turn stands it upright. It is made visible at opacity 0 so that the fade
// in gunPlayCannon can reveal it.
void P007::initProgress() {
  fe::Node* bar = sub("cannon_bar");
  fe::Node* slot = sub("bar1");
  if (!bar || !slot) return;
  const fe::Size win = getWinSize();
  bar->setPosition(0.8f * win.width, 0.5f * win.height);
  if (!aimBar_) {
    fe::Sprite* picture = fe::Sprite::create("game/P007_gamejump/ui/bar2.png");
    if (!picture) return;
    aimBar_ = fe::ProgressTimer::create(picture);
    aimBar_->setType(fe::ProgressTimer::Type::Bar);
    aimBar_->setMidpoint(Vec2(0, 0));
    aimBar_->setBarChangeRate(Vec2(1, 0));
    aimBar_->setRotation(270);
    aimBar_->setPosition(10.46f, 2.82f);
    aimBar_->setScale(0.6f);
    slot->getParent()->addChild(aimBar_, slot->getLocalZOrder() + 2);
  }
  aimBar_->setPercentage(0);
  aimBar_->setOpacity(0);
  bar->setOpacity(0);
  bar->setVisible(true);
}

// Swings the bar between 0 and 100 in steps of 2, turning round at either end. The zone comes from
// the value before the step: 66 is still zone 2 and moves to 68, which gives zone 3 on the next
// call.
void P007::updateProgress() {
  if (!aimBar_) return;
  float p = aimBar_->getPercentage();
  if (p >= 100) aimStep_ = -2;
  if (p <= 0) aimStep_ = 2;
  aimZone_ = p > 66 ? 3 : p > 33 ? 2 : 1;
  aimBar_->setPercentage(p + aimStep_);
}

void P007::gunJump() {
  if (!pet_) return;
  pet_->runAction(fe::RotateBy::create(0.2f, 24));
  playSound("P007:P007_shot");
  if (cannonBody_) cannonBody_->playAnimation("aniCannon", false);
  if (cannonMuzzle_) cannonMuzzle_->playAnimation("aniCannon", false);
}

// Ends play once; the gameOver_ latch turns repeated calls away. It locks input and stops the
// scheduled update, so the closing scroll is left to the layer's own action.
void P007::gameWillOver() {
  if (gameOver_) return;
  gameOver_ = true;
  inputLocked_ = true;
  if (auto* stone = dynamic_cast<fe::Sprite*>(endStone_))
    stone->setTexture("game/P007_gamejump/level/stepb.png");
  playSound("P007:P007_landwood");
  playSound("P007:step01");
  stopSound("P007:conveyor");
  if (pet_) {
    pet_->setVisible(false);
    // The final dog takes over the hidden one's parent, position and z-order, so it stands in the
    // same place. Its listener captures a plain pointer to the dog that holds it.
    finalDog_ = Role::create(GameUtil::getInstance()->getGameRoleTag(), true);
    if (finalDog_) {
      finalDog_->setScale(finalDog_->getScaleX() * 0.5f);
      finalDog_->setPosition(pet_->getPosition());
      pet_->getParent()->addChild(finalDog_, pet_->getLocalZOrder());
      finalDog_->otherAnimations = {"aniHappy"};
      finalDog_->otherAnimationInterval = 0.35f;
      finalDog_->animationLoopTime = 0;
      finalDog_->countAnimationLoopTime = true;
      Role* dog = finalDog_;
      finalDog_->setCompleteListener(
          [dog](int track, int loop) { dog->onIdleLoopWithOtherComplete(track, loop); });
      finalDog_->playAnimation("aniIdle", false);
      if (RoleDressManager* look = finalDog_->getDressManager()) look->setUseDefaultEyeLash(true);
    }
  }
  playSound("common:pet01_happy");
  if (fe::Node* carrier = VHCreate::nullNode(this)) {
    P007* self = this;  // every carrier below is a node of this scene
    carrier->runAction(fe::Sequence::create(
        fe::DelayTime::create(1.5f),
        fe::CallFunc::create([self] { self->playSound("common:pet01_happy"); })));
  }
  if (auto* end = dynamic_cast<QMSkeletonAnimation*>(sub("end1")))
    end->playAnimation("aniAct", true);
  unscheduleUpdate();
  jumpCameraOff_ = true;
  endPathOff_ = true;
  // MoveBy needs a difference, so the stone's present place in the scene is subtracted from the
  // wanted one. With the default spacing the stone comes to rest near (707.5, 381.5). endGame
  // follows 2.5 seconds after the scroll begins.
  Vec2 target(528.6f, 292.1f);
  target += unit(stepSpacing_) * 200;
  if (endStone_)
    target -= sceneJson_->convertToNodeSpace(
        endStone_->getParent()->convertToWorldSpace(endStone_->getPosition()));
  P007* self = this;  // every carrier below is a node of this scene
  stakeLayer_->runAction(fe::Sequence::create(fe::MoveBy::create(0.5f, target),
                                              fe::DelayTime::create(2),
                                              fe::CallFunc::create([self] { self->endGame(); })));
}

// Gold for the time in seconds: flat below 60 and above 180, linear in between and cut to a whole
// number. For example, 120 seconds gives 1100 + 60 * 1100 / 3000 = 1122.
int P007::timeGold(int t) {
  if (t < 60) return 2200;
  if (t <= 180) return static_cast<int>(1100 + (180 - t) * 1100.0 / 3000);
  return 1100;
}

// Writes minutes and seconds without padding, so 125 gives 2'5". Negative times read as zero, and
// longer ones stop at 59'59".
std::string P007::timeText(int t) {
  char text[32];
  if (t < 0) return "0'0\"";
  t = std::min(t, 3599);
  std::snprintf(text, sizeof text, "%d'%d\"", t / 60, t % 60);
  return text;
}

void P007::endGame() {
  // The guard comes before the buttons go: a refused finish brings no tally to lead on, so it
  // must leave Back where the child can reach it.
  if (!QMUtils::canClick("finishGameP007", 2000)) return;
  disableNextBtn(true, true);
  disableBackBtn(true);
  const int t = static_cast<int>(elapsedSeconds_);
  const int g = timeGold(t);
  if (!settlement_) {
    // Without a tally the fall penalty is taken off here and the result is kept from going below
    // 0. A time of 120 seconds with 3 falls pays 1122 - 30 = 1092.
    baseGameFinish(kGameJumping, std::max(0, g - 10 * fallCount_),
                   Vec2(getWinSize().width / 2, getWinSize().height / 2), nullptr);
    return;
  }
  auto& stages = settlement_->getStages();
  if (stages.size() >= 2) {
    if (stages[0].rankNum) stages[0].rankNum->setString(timeText(t));
    // The first stage carries the time gold and the second the negative amount for falls. Both
    // gold fields are set before refreshGold is called.
    stages[0].goldLeft = stages[0].goldStart = g;
    stages[0].refreshGold();
    char falls[16];
    std::snprintf(falls, sizeof falls, "%d", fallCount_);
    if (stages[1].rankNum) stages[1].rankNum->setString(falls);
    stages[1].goldLeft = stages[1].goldStart = -10 * fallCount_;
    stages[1].refreshGold();
  }
  settlement_->setVisible(true);
  callGoldGameFinish();
  P007* self = this;  // every carrier below is a node of this scene
  settlement_->beginSettlement([self] { self->settlementFinish(); });
}

void P007::settlementFinish() {
  baseGameFinish(kGameJumping, settlement_ ? settlement_->getTotal() : 0,
                 settlement_ ? settlement_->getWPtOfGold() : Vec2(), nullptr);
}
