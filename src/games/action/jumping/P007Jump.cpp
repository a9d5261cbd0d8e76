// The jump: the tap, the arc frame by frame, the camera and banks, the landing judgement, and
// the fall with the return to the restart stone.
#include <cmath>

#include "app/sound/CommonSound.h"
#include "engine/actions/Actions.h"
#include "engine/sprite/Sprite.h"
#include "games/action/jumping/BzPolygon.h"
#include "games/action/jumping/BzSchedule.h"
#include "games/action/jumping/BzStencilNode.h"
#include "games/action/jumping/P007.h"
#include "games/action/jumping/P007Geometry.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;
using p007::length;
using p007::unit;

namespace {
// Carries a jump from the tap to a landing or a fall. onSceneTouchAbe copies jump_ into lastJump_,
// picks the target and sets the frame count; cameraUpdate then scrolls the course and moves the
// dog frame by frame, and hands over to npcDownHandler at the end. That method settles the landing
// by step type or calls moveNpcInWater, whose fall leads through gameSave back to the restart
// stone. jump_.ready gates these stages: a tap clears it, and a landing, a finished up/down trip
// or the blinking after a fall sets it again. scrollTotal_ sums the scrolling so that the return
// can undo it.
constexpr const char* kDogSlots[] = {
    "fa01",   "lian", "bo",   "xiu01", "xiu02", "shoubi02", "shoubi01", "shoubi02", "shou01",
    "shou02", "yi",   "ku02", "ku03",  "ku01",  "jiao",     "xie",      "jiao2",    "xie2"};
}  // namespace

void P007::npcPlayAnm(int code) {
  if (!pet_) return;
  switch (code) {
    case 1:
      pet_->playAnimation("aniIdle", true);
      break;
    case 2:
      pet_->playAnimation("aniBehit", false);
      break;
    case 3:
      pet_->playAnimation("aniJump", false);
      break;
    case 4:
      // Queues the idle loop behind the animation now playing, so a landing lets the jump finish;
      // code 1 switches to it at once.
      pet_->addAnimation("aniIdle", true);
      break;
    case 5:
      pet_->playAnimation("aniHit", false);
      break;
    case 6:
      pet_->playAnimation("aniGo", false);
      break;
    default:
      break;
  }
}

void P007::visibleNPCShadow(bool visible) {
  if (pet_) pet_->setSlotOpacity("yinying", visible ? 255 : 0);
}

// Uses the same ladder of ten z values per step as the sticks: with stepNum 20, index 4 gives 185
// and index 5 gives 175.
void P007::npcResetZorder() {
  if (pet_) pet_->setLocalZOrder(5 + (config_.stepNum + 2 - jump_.idx()) * 10);
}

void P007::jumpNpcZorder() {
  npcResetZorder();
}

// Shifts the current z, so repeated calls add up until npcResetZorder sets the base again. Type 2
// beside an odd-variant stick lowers the dog by 6, for example from 185 to 179, one above that
// stick's 178; other cases raise it by 4.
void P007::changeNpcZorder(int type) {
  if (!pet_) return;
  int by = 4;
  if (type == 2) {
    auto* stick = getStickByJumNum(jump_.idx());
    auto* record = stick ? dynamic_cast<StickConfig*>(stick->getUserObject()) : nullptr;
    if (record && record->variant % 2 == 1) by = -6;
  }
  pet_->setLocalZOrder(pet_->getLocalZOrder() + by);
}

// The argument is unused. This turns the landing test of cameraUpdate back on, which
// onSceneTouchAbe had switched off while it set up the jump.
void P007::controlCamera(int) {
  jumpCameraOff_ = false;
  endPathOff_ = true;
}

// Expects the index to be advanced already: a dog leaving stone index 4 has index 5 here, which
// equals that stone's 1-based save step.
void P007::resetSavePos() {
  // Leaving a save stone: after a fall the course scrolls back only this far.
  if (valueIsInArray(config_.saveSteps, jump_.idx())) resetTotalVec();
}

// Picks the highest save step not above the index, or 1 if there is none: with save steps 5 and 9,
// index 7 gives 5 and index 3 gives 1. As the tap has already advanced the index, a save stone
// counts from the moment the dog leaves it.
void P007::setSaveStartPos() {
  const int idx = jump_.idx();
  int best = 1;
  for (int s : config_.saveSteps)
    if (s <= idx && s > best) best = s;
  lastSaveStep_ = best;
}

void P007::npcSchedulePause() {
  if (!scheduleManager_ || !pet_) return;
  if (BzSchedule* s = scheduleManager_->getScheduleByNode(pet_))
    s->getScheduleControl().stopped = true;
}

bool P007::onSceneTouchAbe(fe::Node*, QMTouchEvent*) {
  if (inputLocked_ || !jump_.ready || paused_ || !pet_) return false;
  // From here on lastJump_ describes the takeoff, so the copy has to come before the index, type
  // and frame change.
  lastJump_ = jump_;
  endPathOff_ = true;
  jumpCameraOff_ = true;
  jump_.frame = 0;
  jump_.ready = false;
  // Ends a ride on an up/down step, as npcSchedulePause below ends one on a stake. Left active,
  // either would keep moving the dog during the arc.
  pet_->followNode(nullptr);
  setStanding(false);
  npcSchedulePause();
  if (config_.overType == 7 && config_.stepNum - jump_.idx() == 2) {
    if (!Common::sound.isPlaying("P007:conveyor")) playSound("P007:conveyor");
  }
  changeNpcZorder(1);
  const Step_Type t = getJumptStepType(lastJump_.idx());
  if (t == kStepAfterEnd) {
    if (config_.overType == 8) {
      aimRunning_ = false;
      gunJump();
    }
    inputLocked_ = true;
    return false;
  }
  lastJump_.type = t;
  // npcDownHandler compares this height with the target's for up/down steps. On steps with a
  // landing mark the mark is used, not the dog's own position.
  if (t == kStepUpDown) {
    lastJump_.takeoffPos = getNpcPosConvertPos(getStencilNodeByJumpNum(lastJump_.idx()), pet_);
  } else if (t == kStepStone || t == kStepStick) {
    lastJump_.takeoffPos = getNpcPosConvertPos(getNormalStepByJumNum(lastJump_.idx()), pet_);
  } else {
    lastJump_.takeoffPos = pet_->getPosition();
    if (t == kStepSlide) return false;
  }
  if (inEndArea_) {
    stopSound("P007:run");
    playSound("P007:P007_jumpon");
    arriveEndType(1);
    npcPlayAnm(3);
    return true;
  }
  stickTestOff_ = false;
  passAreaLatched_ = false;
  const Step_Type c = t;
  Step_Type n;
  if (c == kStepBelt) {
    // On the belt a tap prolongs the run: the index stays and ready is set again, so further taps
    // are accepted. goAnimPending_ starts the looping run animation once per run instead of at
    // each tap.
    jump_.ready = true;
    if (!Common::sound.isPlaying("P007:run")) playSound("P007:run");
    if (goAnimPending_) {
      goAnimPending_ = false;
      pet_->playAnimation("aniGo", true);
    }
    n = kStepBelt;
  } else {
    playSound("P007:P007_jumpon");
    // Advancing first lets the lookups below take the target from jump_ and the takeoff from
    // lastJump_.
    jump_.index += 1;
    n = getJumptStepType(jump_.idx());
    npcPlayAnm(3);
    visibleNPCShadow(false);
    if (n == kStepStake || (n == kStepUpDown && c == kStepStake)) {
      fe::Node* target =
          n == kStepStake ? getLeafStepByJumNum(jump_.idx()) : getStencilNodeByJumpNum(jump_.idx());
      fe::Node* from = c == kStepStake ? getLeafStepByJumNum(lastJump_.idx())
                                       : getNormalStepByJumNum(lastJump_.idx());
      // A jump to or from a moving stake is decided here, with the target where it stands now.
      // npcPosUpdate steers by landInArea_ and landPoint_, and npcDownHandler judges by
      // landInArea_ without testing again.
      const Vec2 point = getNpcPosConvertPos(target, pet_);
      landInArea_ = getNpcInArea(from, pet_, point, 0);
      if (!landInArea_) landPoint_ = getNpcNpcInAreaPos(from, pet_, point, n == kStepStake ? 0 : 1);
    }
  }
  // npcProjectVec reads both types to choose the frame count, so the new type is stored before the
  // call.
  jump_.type = n;
  npcProjectVec();
  controlCamera(n);
  resetSavePos();
  setSaveStartPos();
  pet_->setOpacity(255);
  landingState_ = 1;
  hitState_ = 1;
  instructorEnd();
  return true;
}

void P007::npcJumpByType() {
  npcProjectVec();
}

// Sets how many frames the jump lasts. With spacing (200, 100) and speed 10, a stone takes 200 /
// 10 = 20 frames, a slide 223.6 / 10 = 22 after truncation, and a run on the belt 200 / 20 = 10.
void P007::npcProjectVec() {
  jump_.frame = 0;
  const float speed = config_.stakeSpeed;
  const Step_Type n = static_cast<Step_Type>(jump_.type);
  const Step_Type c = static_cast<Step_Type>(lastJump_.type);
  float frames;
  if (n == kStepSlide) {
    frames = length(stepSpacing_) / speed;
  } else if (n == kStepBelt) {
    frames = c == kStepBelt ? stepSpacing_.x / (2 * speed) : length(stepSpacing_) / speed;
  } else if (n == kStepCannon) {
    fe::Node* stone = getNormalStepByJumNum(config_.stepNum - 1);
    Vec2 v(200, 100);
    if (stone && cannonMuzzle_ && stone->getParent()) {
      const Vec2 muzzle = stone->getParent()->convertToNodeSpace(
          cannonMuzzle_->getParent()->convertToWorldSpace(cannonMuzzle_->getPosition()));
      v = muzzle - stone->getPosition() + Vec2(10, 130);
    }
    frames = v.x / speed;
  } else {
    frames = stepSpacing_.x / speed;
  }
  // At least one frame, because the count is used as a divisor elsewhere.
  jump_.frames = std::max(1, static_cast<int>(frames));
}

void P007::npcJumpToDestination(fe::Node* node, Vec2 start, Vec2 end, Vec2 offset, int frames,
                                float lift) {
  if (!node) return;
  // Called each frame with the dog's current position as start. The first call of an arc records
  // start, end and step; later calls keep those values until the arc has run its frames.
  if (arcFresh_) {
    arcFresh_ = false;
    arcStart_ = start;
    arcEnd_ = end;
    arcFrames_ = std::max(1, frames);
    arcStep_ = (end - start) * (1.0f / arcFrames_);
    arcCount_ = 0;
  }
  // The fall speed is worked out on the first falling frame. With 20 frames that is count 10; with
  // 21, rounding up to 22 makes it count 11, just after the last rising one.
  const int apex = arcFrames_ % 2 ? arcFrames_ + 1 : arcFrames_;
  if (2 * arcCount_ == apex || 2 * arcCount_ == arcFrames_) {
    // Spreads the height above the end over half the frames: 90 above it with 20 frames gives 9
    // per frame.
    descentSpeed_ = (node->getPositionY() - (arcEnd_ - offset * static_cast<float>(arcFrames_)).y) *
                    2 / std::max(1, jump_.frames);
  }
  Vec2 p = node->getPosition();
  if (2 * arcCount_ < arcFrames_) {
    p = p + arcStep_ - offset + Vec2(0, lift);
  } else if (jump_.frame < jump_.frames - 1) {
    p = p + Vec2(arcStep_.x - offset.x, -descentSpeed_);
  } else {
    // The last frame places the node exactly, which absorbs what rounding left over.
    p = arcEnd_ - offset * static_cast<float>(arcFrames_);
  }
  node->setPosition(p);
  arcCount_ += 1;
  if (arcCount_ >= arcFrames_) arcFresh_ = true;
}

// Variant of the arc for targets that may move. It can steer toward the end afresh on each frame,
// where the other overload keeps to the line recorded at the start.
void P007::npcJumpToDestination(fe::Node* node, Vec2 start, Vec2 end, int frames, float lift,
                                Vec2 offset, bool followVertically, bool followHorizontally) {
  if (!node) return;
  if (jump_.idx() == 1) offset = Vec2(0, 0);
  if (arcFresh_) {
    arcFresh_ = false;
    arcStart_ = start;
    arcFrames_ = std::max(1, frames);
    arcStep_ = (end - start) * (1.0f / arcFrames_);
    arcCount_ = 0;
  }
  // Refreshed on each call, unlike the start, so the final frame puts the dog where the target is
  // then.
  arcEnd_ = end;
  // Frames left, this one included: at frame 15 of 20 there are 5, so a gap of 50 closes by 10
  // this frame.
  const int left = std::max(1, jump_.frames - jump_.frame);
  Vec2 step = arcStep_;
  float v = lift;
  if (followVertically) {
    // This clears the sideways share as well, so with followVertically alone the dog would not
    // advance in x. The callers here pass both flags alike.
    step = Vec2(0, 0);
    v = (node->getPositionY() - end.y) / left;
  }
  const float h = followHorizontally ? (node->getPositionX() - end.x) / left : 0;
  Vec2 p = node->getPosition();
  if (2 * arcCount_ < arcFrames_) {
    p = p + Vec2(-h, lift) + step - offset;
  } else if (jump_.frame < jump_.frames - 1) {
    p = p + Vec2(-h, -v) + step - offset;
  } else {
    p = end;
  }
  node->setPosition(p);
  arcCount_ += 1;
  if (arcCount_ >= arcFrames_) arcFresh_ = true;
}

void P007::npcPosUpdate(bool) {
  if (!pet_) return;
  const Step_Type n = static_cast<Step_Type>(jump_.type);
  const Vec2 here = pet_->getPosition();
  // The division is between integers: 20 frames give 7 and a lift of 14, 30 frames give 4 and a
  // lift of 8. Ten rising frames at 14 raise the dog 140 above the straight line.
  const float lift = 2.0f * static_cast<int>(140 / std::max(1, jump_.frames));
  const int idx = jump_.idx();
  switch (n) {
    case kStepStone:
    case kStepStick:
    case kStepPipe:
    case kStepCannon:
    case kStepSave: {
      if (isStanding()) return;
      Vec2 end = getNpcPosConvertPos(getNormalStepByJumNum(idx), pet_);
      if (n == kStepCannon) {
        end += Vec2(45, 50);
        cannonBoarded_ = true;
      }
      npcJumpToDestination(pet_, here, end, Vec2(0, 0), jump_.frames, lift);
      break;
    }
    case kStepUpDown: {
      BzStencilNode* ud = getStencilNodeByJumpNum(idx);
      StepConfig* sc = configOf(ud);
      const Vec2 end = getNpcPosConvertPos(ud, pet_);
      const int variant = sc ? sc->variant : 0;
      // Variants 0 and 2 steer toward the step's mark frame by frame, since a variant 0 step can
      // move during the jump.
      if (variant != 1) {
        npcJumpToDestination(pet_, here, end, jump_.frames, lift, Vec2(0, 0), true, true);
      } else if (lastJump_.type == kStepStake) {
        if (!landInArea_)
          npcJumpToDestination(pet_, here, landPoint_, Vec2(0, 0), jump_.frames, lift);
        else
          npcJumpToDestination(pet_, here, end, jump_.frames, lift, Vec2(0, 0), true, true);
      } else {
        npcJumpToDestination(pet_, here, end, jump_.frames, lift, Vec2(0, 0), false, false);
      }
      break;
    }
    case kStepSlide: {
      fe::Node* begin = sub("slideBeginPos1");
      Vec2 end = here;
      if (begin && begin->getParent())
        end = pet_->getParent()->convertToNodeSpace(
                  begin->getParent()->convertToWorldSpace(begin->getPosition())) +
              Vec2(10, -60);
      npcJumpToDestination(pet_, here, end, Vec2(0, 0), jump_.frames, lift);
      break;
    }
    case kStepStake: {
      fe::Node* stake = getLeafStepByJumNum(idx);
      // A jump that will land follows the moving stake; a miss heads for the fixed point chosen at
      // the tap.
      if (landInArea_)
        npcJumpToDestination(pet_, here, getNpcPosConvertPos(stake, pet_) - Vec2(0, 15),
                             jump_.frames, lift, Vec2(0, 0), true, true);
      else
        npcJumpToDestination(pet_, here, landPoint_, Vec2(0, 0), jump_.frames, lift);
      break;
    }
    case kStepBelt: {
      const Vec2 u = unit(stepSpacing_);
      // A standing dog drifts with the belt, a running one adds its own speed to that drift, and a
      // dog jumping on from elsewhere flies an arc to container1.
      if (isStanding()) {
        pet_->setPosition(here - beltVelocity_);
      } else if (lastJump_.type == kStepBelt) {
        pet_->setPosition(here + u * config_.stakeSpeed - beltVelocity_);
      } else {
        npcJumpToDestination(pet_, here, getNpcPosConvertPos(sub("container1"), pet_), Vec2(0, 0),
                             jump_.frames, lift);
      }
      break;
    }
    case kStepAfterEnd:
      npcJumpToDestination(pet_, here, getNpcPosConvertPos(endStone_, pet_), Vec2(0, 0),
                           jump_.frames, lift);
      break;
    default:
      break;
  }
}

void P007::activeGrass(Vec2 delta, bool back) {
  fe::Node* upper[3];
  fe::Node* lower[3];
  // The six bank pieces are looked up before one is moved, so a missing piece leaves the banks as
  // they were.
  for (int i = 0; i < 3; ++i) {
    upper[i] = sub(("bglu" + std::to_string(i + 1)).c_str());
    lower[i] = sub(("bgrd" + std::to_string(i + 1)).c_str());
    if (!upper[i] || !lower[i]) return;
  }
  auto extreme = [](fe::Node** bank, bool greatest) {
    fe::Node* best = bank[0];
    for (int i = 1; i < 3; ++i) {
      if (greatest ? bank[i]->getPositionY() > best->getPositionY()
                   : bank[i]->getPositionY() < best->getPositionY())
        best = bank[i];
    }
    return best;
  };
  fe::Node* upTop = extreme(upper, true);
  fe::Node* upLow = extreme(upper, false);
  fe::Node* loTop = extreme(lower, true);
  fe::Node* loLow = extreme(lower, false);
  // Positions are copied before the loops move the pieces, so a wrapped piece is placed against
  // the bank as it stood on entry.
  const Vec2 upTopPos = upTop->getPosition(), upLowPos = upLow->getPosition();
  const Vec2 loTopPos = loTop->getPosition(), loLowPos = loLow->getPosition();
  const Vec2 l = unit(Vec2(608.2f, 304.68f)) * length(delta);
  const Vec2 upPitch(513.929f, 257.455f), loPitch(488.8463f, 244.4575f);
  for (fe::Node* piece : upper) {
    if (!back) {
      // A piece about to sink below the limit jumps one pitch beyond the topmost piece: at y = 270
      // with l.y = 10 it would reach 260 and is moved up. Scrolling back does the reverse from the
      // lowest piece.
      if (piece->getPositionY() - l.y < 262.62f)
        piece->setPosition(upTopPos + upPitch);
      else
        piece->setPosition(piece->getPosition() - delta);
    } else {
      if (piece->getPositionY() + l.y > 1160)
        piece->setPosition(upLowPos - upPitch);
      else
        piece->setPosition(piece->getPosition() + delta);
    }
  }
  for (fe::Node* piece : lower) {
    if (!back) {
      if (piece->getPositionY() - delta.y < -120)
        piece->setPosition(loTopPos + loPitch);
      else
        piece->setPosition(piece->getPosition() - delta);
    } else {
      if (piece->getPositionY() + delta.y > 520)
        piece->setPosition(loLowPos - loPitch);
      else
        piece->setPosition(piece->getPosition() + delta);
    }
  }
}

void P007::cameraUpdate(float dt) {
  if (jump_.frame < jump_.frames) {
    Vec2 delta;
    if (jump_.type != kStepBelt) {
      // Over the whole jump these shares add up to one step spacing.
      delta = stepSpacing_ * (1.0f / jump_.frames);
    } else {
      const Vec2 u = unit(stepSpacing_);
      if (isStanding()) {
        delta = Vec2(0, 0) - beltVelocity_;
        jump_.ready = true;
        jump_.index = static_cast<float>(config_.stepNum);
      } else if (lastJump_.type == kStepBelt) {
        delta = u * config_.stakeSpeed - beltVelocity_;
      } else {
        delta = u * (1.8f * config_.stakeSpeed) - beltVelocity_;
      }
    }
    // During the first jump the dog moves and the course stands still.
    if (jump_.idx() <= 1) delta = Vec2(0, 0);
    activeGrass(delta, false);
    stakeLayer_->setPosition(stakeLayer_->getPosition() - delta);
    npcPosUpdate(2 * jump_.frame < jump_.frames);
    scrollTime_ += dt;
    // moveNpcToStartPos moves the layer back by this sum, so whatever is subtracted from the layer
    // here has to be added to it.
    scrollTotal_ += delta;
    // The count stands still while the dog stands on the belt, so the belt's scrolling goes on
    // until the next tap.
    if (!isStanding()) jump_.frame += 1;
  }
  if (jump_.frame >= jump_.frames && !jumpCameraOff_) {
    // These defaults come before npcDownHandler because it overrides some of them: an up/down trip
    // clears ready again, and the belt turns jumpCameraOff_ back off to keep scrolling.
    jump_.frame = 0;
    jumpCameraOff_ = true;
    if (!passAreaLatched_) jump_.ready = true;
    landingState_ = 2;
    jumpNpcZorder();
    arcFresh_ = true;
    npcDownHandler();
  }
}

void P007::setStoneImage(int i, const char* file) {
  if (auto* stone = dynamic_cast<fe::Sprite*>(getNormalStepByJumNum(i))) stone->setTexture(file);
}

void P007::playRipple(int i) {
  if (QMSkeletonAnimation* ripple = getStepSkeletonAnmJumpNum(i)) {
    ripple->playAnimation("aniAct", false);
    ripple->addAnimation("aniIdle", true);
  }
}

void P007::npcDownHandler() {
  if (!pet_) return;
  visibleNPCShadow(true);
  setStanding(true);
  const int idx = jump_.idx();
  const Step_Type n = getJumptStepType(idx);
  const Step_Type c = getJumptStepType(lastJump_.idx());
  if (n == kStepSlide) {
    // The slide takes the dog out of the player's hands: input is locked, the loaded path is
    // shifted at its last point, and endPathOff_ is cleared.
    inputLocked_ = true;
    jump_.frame = 0;
    playSound("P007:slide");
    playSound("P007:dog_amaze");
    npcProjectVec();
    pet_->playAnimation("aniGo", false);
    loadPath("game/P007_gamejump/p014slide.plist", 0, true, Vec2(0, 0));
    if (!path_.empty()) path_.back() += Vec2(-45, 25);
    endPathOff_ = false;
    jump_.index = static_cast<float>(config_.stepNum + 2);
    jumpCameraOff_ = true;
    jump_.ready = false;
    return;
  }
  if (n == kStepUpDown) {
    BzStencilNode* ud = getStencilNodeByJumpNum(idx);
    StepConfig* sc = configOf(ud);
    if (!ud || !sc) return;
    const Vec2 m = getNpcPosConvertPos(ud, pet_);
    fe::Node* mark = ud->getChildByName("NpcPos");
    if (sc->variant == 0) {
      // Missed if the takeoff was more than 600 below the step's mark: with the mark at 750, a
      // takeoff at 100 falls and one at 200 lands.
      if (lastJump_.takeoffPos.y < m.y - 600) {
        moveNpcInWater(true);
        return;
      }
      if (auto* q = dynamic_cast<QMBase*>(pet_)) q->followNode(mark, Vec2(0, 0));
      playSound("P007:P007_landwood");
      stencilCHangePng(ud, true);
      if (c == kStepUpDown) playRipple(idx);
      npcPlayAnm(4);
      return;
    }
    bool land = true;
    // From a stake, the area test made at the tap decides. From elsewhere the takeoff must be
    // higher than 150 below the mark: with the mark at 400, a takeoff at 250 still falls.
    if (sc->variant == 1) {
      if (c == kStepStake) {
        land = landInArea_;
        if (!land) {
          moveNpcInWater(false);
          return;
        }
      } else if (!(lastJump_.takeoffPos.y > m.y - 150)) {
        moveNpcInWater(true);
        return;
      }
    }
    if (land) {
      // Starts the step's single trip and holds back the next jump; stepUpdownUpdate sets ready
      // when the trip ends. The dog is tied to the step's mark so that it travels along.
      sc->frozen = false;
      jump_.ready = false;
      pet_->followNode(mark, Vec2(0, 0));
      playSound("P007:P007_landwood");
      stencilCHangePng(ud, false);
      playRipple(idx);
      npcPlayAnm(4);
    }
    return;
  }
  if (n == kStepStake) {
    if (!landInArea_) {
      moveNpcInWater(false);
      return;
    }
    playSound("P007:P007_landwood");
    jump_.ready = true;
    // Gives the dog the stake's velocity, so it rides along until the next tap pauses its
    // schedule.
    followType(6);
    if (auto* stake = dynamic_cast<QMSkeletonAnimation*>(getLeafStepByJumNum(idx))) {
      stake->playAnimation("aniAct", false);
      stake->addAnimation("aniIdle", true);
    }
    npcPlayAnm(4);
    return;
  }
  if (c == kStepBelt && n == kStepBelt) {
    // A run on the belt has ended without leaving it. The camera stays on so the standing dog
    // keeps drifting, and the pending flag makes the next tap start the run animation again.
    jump_.frame = 0;
    jumpCameraOff_ = false;
    endPathOff_ = true;
    goAnimPending_ = true;
    stopSound("P007:run");
    pet_->playAnimation("aniIdle", false);
    return;
  }
  switch (n) {
    case kStepBelt:
      playSound("P007:P007_landwood");
      jump_.frame = 0;
      jumpCameraOff_ = false;
      endPathOff_ = true;
      npcPlayAnm(4);
      return;
    case kStepStone:
      setStoneImage(idx, "game/P007_gamejump/level/stepb.png");
      playSound("P007:P007_landwood");
      playSound("P007:step01");
      break;
    case kStepStick: {
      jump_.frame = 0;
      endPathOff_ = true;
      // The outline is rebuilt at the moment of landing, so a stick lying across the landing point
      // knocks the dog off before the stone lights up.
      if (updateLrStickPolygon(getNormalStepByJumNum(idx)) &&
          stickShape_->isPointInPolygon(getNpcPosConvertPos(getNormalStepByJumNum(idx), pet_))) {
        changeNpcZorder(1);
        playSound("P007:stick02");
        moveNpcInWater(true);
        return;
      }
      setStoneImage(idx, "game/P007_gamejump/level/stepb.png");
      playSound("P007:P007_landwood");
      playSound("P007:step01");
      break;
    }
    case kStepPipe:
      setStoneImage(idx, "game/P007_gamejump/level/stepdlight.png");
      playSound("P007:P007_landwood");
      playSound("P007:step01");
      break;
    case kStepCannon:
      jump_.frame = 0;
      npcProjectVec();
      gunPlayCannon();
      jump_.index = static_cast<float>(config_.stepNum + 2);
      jumpCameraOff_ = true;
      endPathOff_ = true;
      jump_.ready = false;
      return;
    case kStepSave:
      if (auto* save = dynamic_cast<fe::Sprite*>(getSaveStepByJumNum(idx)))
        save->setTexture("game/P007_gamejump/level/save2.png");
      playSound("P007:P007_landwood");
      playSound("P007:step01");
      playSound("Dog:tone");
      npcPlayAnm(4);
      return;
    case kStepAfterEnd:
      gameWillOver();
      return;
    default:
      return;
  }
  // Reached by stone, stick and pipe landings; the other cases have returned with their own
  // ending.
  playRipple(idx);
  npcPlayAnm(4);
}

// --- Falling ---

void P007::moveNpcInWater(bool hit) {
  if (!pet_) return;
  stopSound("P007:conveyor");
  playSound("P007:dog_tragic03");
  const Step_Type n = getJumptStepType(jump_.idx());
  const Step_Type c = getJumptStepType(lastJump_.idx());
  const float h = firstStep_ ? firstStep_->getContentSize().height : 263;
  Vec2 v;
  float len, t, d;
  // The order matters: a stake at either end of the jump decides before the target's own type. v
  // is the slide, len sets its duration, and t and d are the time and distance of the final drop.
  if (n == kStepStake || c == kStepStake) {
    v = Vec2(0, -20), len = 20, t = 0.15f, d = -100;
  } else if (n == kStepUpDown) {
    fe::Node* shadow = getShadowByJumNum(jump_.idx());
    float sy = pet_->getPositionY() - 100;
    if (shadow)
      sy = pet_->getParent()
               ->convertToNodeSpace(shadow->getParent()->convertToWorldSpace(shadow->getPosition()))
               .y;
    // Without a shadow node sy is 100 below the dog, so len is 0 and the slide covers no distance.
    len = std::fabs(pet_->getPositionY() - (sy + 100));
    v = Vec2(0, -1.6f * len), t = 0.2f, d = -100;
  } else if (n == kStepBelt && c == kStepStone) {
    v = Vec2(-40, -2 * h / 3), len = 2 * h / 3, t = 0.35f, d = -200;
  } else if (n == kStepBelt) {
    v = Vec2(0, -h / 3), len = h / 3, t = 0.35f, d = -200;
  } else if (n == kStepStick && hitState_ == 2) {
    v = Vec2(0, -h / 2), len = h / 2, t = 0.15f, d = -180;
  } else if (n == kStepStick) {
    v = Vec2(0, -0.75f * h), len = 0.75f * h, t = 1.0f / 12, d = -100;
  } else if (n == kStepAfterEnd) {
    v = Vec2(-30, 30), len = 0, t = 0.15f, d = -75;
  } else {
    v = Vec2(0, -0.625f * h), len = 0.625f * h, t = 0.35f, d = -200;
  }
  playSound(n == kStepSlide    ? "P007:dog_intro03"
            : n == kStepCannon ? "P007:dog_intro04"
                               : "P007:dog_intro02");
  // With frame and frames both 0, cameraUpdate stops scrolling. jumpCameraOff_ is needed too,
  // because 0 >= 0 would otherwise count as a landing.
  jumpCameraOff_ = true;
  passAreaLatched_ = true;
  jump_.ready = false;
  jump_.frame = 0;
  jump_.frames = 0;
  playSound("P007:out1");
  // Kept apart from the index so that the reset knows how far the dog had come.
  fallIndex_ = jump_.idx();
  const bool shiftSplash = hit || (n == kStepStick && hitState_ != 2);
  P007* self = this;  // every carrier below is a node of this scene
  auto splashCall = fe::CallFunc::create([self, shiftSplash] {
    // gameSave stops the pet's actions, and this callback belongs to one of them, so the captured
    // pointer is copied to a local first.
    P007* s = self;
    if (!s->pet_) return;
    Vec2 p = s->pet_->getPosition();
    if (shiftSplash) p += Vec2(-70, 0);
    s->pet_->setVisible(false);
    s->playSound("P007:P007_fall");
    if (!s->splash_) {
      s->gameSave();
      return;
    }
    s->splash_->setPosition(p);
    s->splash_->setVisible(true);
    s->splash_->playAnimation("aniAct", false);
    s->splash_->setCompleteListener([s](int track, int) {
      if (track != 0) return;
      P007* scene = s;  // the listener is cleared below, with its captures
      scene->splash_->setCompleteListener({});
      scene->pet_->setVisible(false);
      scene->gameSave();
      scene->splash_->setVisible(false);
    });
  });
  // The slide covers 5 units of len per 0.016 seconds: the default case with h = 263 has len 164.4
  // and takes about 0.53 seconds.
  auto slide = fe::MoveBy::create(len / 5 * 0.016f, v);
  auto drop = fe::MoveBy::create(t, Vec2(0, d));
  pet_->stopAllActions();
  if (hit) {
    pet_->setVisible(true);
    pet_->playAnimation("aniHit", false);
    // A struck dog shows its hit for half a second and splashes after the drop. In the other
    // branch the splash comes before the drop, which then runs with the dog hidden.
    pet_->runAction(fe::Sequence::create(fe::DelayTime::create(0.5f), slide, drop, splashCall));
  } else {
    pet_->stopAllAnimation();
    pet_->runAction(fe::Sequence::create(slide, splashCall, drop));
  }
  fallCount_ += 1;
}

void P007::gameSave() {
  if (pet_) pet_->clearSlotFadeTo();
  moveNpcToStartPos();
}

void P007::setNpcSlotOpacity() {
  if (!pet_) return;
  for (const char* slot : kDogSlots) pet_->setSlotOpacity(slot, 255);
}

void P007::moveNpcToStartPos() {
  if (!pet_) return;
  visibleNPCShadow(true);
  scrollingBack_ = true;
  scrollBackStep_ = scrollTotal_;
  P007* self = this;  // every carrier below is a node of this scene
  // The layer scrolls back for half a second while resetJumpStepToSave, called right below,
  // already puts dog and steps in place. The callback shows the dog and clears the sum once the
  // layer is back.
  stakeLayer_->runAction(
      fe::Sequence::create(fe::MoveBy::create(0.5f, scrollTotal_), fe::CallFunc::create([self] {
                             P007* s = self;
                             s->scrollingBack_ = false;
                             s->setNpcSlotOpacity();
                             s->pet_->setVisible(true);
                             s->npcFadeOutIn();
                             s->resetTotalVec();
                           })));
  resetJumpStepToSave();
}

void P007::resetJumpStepToSave() {
  pet_->stopAllActions();
  pet_->followNode(nullptr);
  pet_->setScale(petSavedScale_);
  pet_->setRotation(0);
  fe::Node* restart = getNormalStepByJumNum(lastSaveStep_ - 1);
  // Taken before the index is overwritten below, since it marks where the walk back over the used
  // steps begins.
  const int from = std::max(fallIndex_, jump_.idx());
  pet_->setPosition(getNpcPosConvertPos(restart, pet_));
  // Pictures are restored first: for up/down steps of variants 1 and 2, resetUpDownStep then
  // redraws the baked node with the restored texture.
  resetJumpStepPng(from);
  resetUpDownStep(from);
  jump_.index = static_cast<float>(lastSaveStep_ - 1);
  jump_.takeoffPos = pet_->getPosition();
  setStanding(true);
  // Transparent until npcFadeOutIn, so the dog does not appear on the stone during the scroll.
  pet_->setOpacity(0);
}

void P007::resetTotalVec() {
  scrollTime_ = 0;
  scrollTotal_ = Vec2(0, 0);
}

void P007::npcFadeOutIn() {
  if (!pet_) return;
  npcResetZorder();
  pet_->playAnimation("aniIdle", true);
  P007* self = this;  // every carrier below is a node of this scene
  // Three blinks of 0.2 seconds each; input and the next jump are released when they are over.
  auto blink = fe::Sequence::create(fe::FadeOut::create(0.1f), fe::FadeIn::create(0.1f));
  pet_->runAction(fe::Sequence::create(fe::Repeat::create(blink, 3), fe::CallFunc::create([self] {
                                         self->inputLocked_ = false;
                                         self->jump_.ready = true;
                                         self->stickTestOff_ = false;
                                       })));
}

void P007::resetJumpStepPng(int fromIndex) {
  // lastSaveStep_ is 1-based, so the walk ends at the restart stone itself: from index 7 with save
  // step 5 it restores 7, 6, 5 and 4.
  for (int k = fromIndex; k >= lastSaveStep_ - 1 && k >= 0; --k) {
    const Step_Type kind = getJumptStepType(k);
    if (kind == kStepUpDown) {
      BzStencilNode* ud = getStencilNodeByJumpNum(k);
      StepConfig* sc = configOf(ud);
      if (fe::Sprite* base = baseOf(ud))
        base->setTexture(sc && sc->variant == 0 ? "game/P007_gamejump/level/stepc.png"
                                                : "game/P007_gamejump/level/stepa.png");
    } else if (kind == kStepStake) {
      continue;
    } else if (kind == kStepPipe) {
      setStoneImage(k, "game/P007_gamejump/level/stepd.png");
    } else if (getNormalStepByJumNum(k)) {
      // Beyond the stones (a cannon miss) there is no stone to restore.
      setStoneImage(k, "game/P007_gamejump/level/stepa.png");
    }
  }
}

void P007::npcScheduleEndCallBack(fe::Node*) {
  if (!pet_) return;
  fe::Node* stone = getNormalStepByJumNum(jump_.idx());
  // A dog pushed by water skips the fall and goes straight back to the restart stone. fallIndex_
  // is set before gameSave because the reset reads it.
  if (getJumptStepType(jump_.idx()) == kStepPipe) {
    playSound("P007:dog_tragic02");
    npcSchedulePause();
    jump_.ready = false;
    fallIndex_ = jump_.idx();
    gameSave();
    fallCount_ += 1;
    return;
  }
  if (stone) {
    // The dog is measured in the stone's own coordinates. While it is still inside the stone's
    // box, nothing happens and the push goes on.
    const Vec2 local =
        stone->convertToNodeSpace(pet_->getParent()->convertToWorldSpace(pet_->getPosition()));
    const fe::Size size = stone->getContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return;
  }
  // The push is paused before the fall, otherwise the schedule and the fall's actions would both
  // move the dog.
  npcSchedulePause();
  stickTestOff_ = true;
  changeNpcZorder(2);
  playSound("P007:dog_tragic01");
  moveNpcInWater(false);
}
