// The hazards: sweeping sticks, moving stakes, the dog's own push schedule, up/down steps and
// water pipes.
#include <cmath>

#include "bridge/scene/SceneUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "games/action/jumping/BzPolygon.h"
#include "games/action/jumping/BzSchedule.h"
#include "games/action/jumping/BzStencilNode.h"
#include "games/action/jumping/P007.h"
#include "games/action/jumping/P007Geometry.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;
using JumpUnits::RandomInt;
using p007::length;
using p007::marker;
using p007::unit;

namespace {
// Builds the course's obstacles from config lists of 1-based step numbers, moves them and tests
// them against the dog. Sticks, stakes and the dog travel through BzSchedule entries: a callback
// or crash test reads a node's record and edits its entry's velocity, to turn it round or to carry
// the dog along. Up/down steps and pipes are advanced frame by frame from clocks kept in their
// user objects. Jump indices are 0-based, so step n stands at stone n - 1. The init methods fill
// the node lists that the schedule and update methods walk, and the takeoff area tests depend on
// lastJump_ holding the step being left.
constexpr const char* kSkeletonDir = "game/skeleton/P007_gamejump/";
const Vec2 kStickOutline[10] = {{3, 298},   {26, 367}, {79, 402}, {503, 200}, {523, 149},
                                {514, 119}, {502, 97}, {479, 76}, {463, 63},  {427, 68}};
}  // namespace

// --- Sticks ---

void P007::initStickList() {
  // The scene's stick1 and stick2 are both the first two sticks and the templates for the rest.
  // They are hidden first, so with a single step listed stick2 stays out of sight.
  fe::Node* t1 = sub("stick1");
  fe::Node* t2 = sub("stick2");
  if (!t1 || !t2) return;
  SceneUtils::layerChange(t1, stakeLayer_, t1->getLocalZOrder());
  SceneUtils::layerChange(t2, stakeLayer_, t2->getLocalZOrder());
  t1->setVisible(false);
  t2->setVisible(false);
  const Vec2 a = unit(stickDirA_), b = unit(stickDirB_);
  const Vec2 p1 = t1->getPosition(), p2 = t2->getPosition();
  int count1 = 0, count2 = 0;
  const auto& list = config_.lrStickSteps;
  for (size_t j = 0; j < list.size(); ++j) {
    const int step = list[j];
    // Step 1 gives no offset, so step 4 places a stick three spacings from its template's
    // position.
    const Vec2 along = stepSpacing_ * static_cast<float>(step - 1);
    fe::Node* stick = nullptr;
    int variant;
    if (j == 0) {
      stick = t1, variant = 2, ++count2;
      stick->setPosition(p1 + along);
    } else if (j == 1) {
      stick = t2, variant = 1, ++count1;
      stick->setPosition(p2 + along + b * 170);
    } else {
      variant = j + 1 == list.size() ? 2 : 1 + RandomInt::getRandomNum(1);
      fe::Node* source = variant == 1 ? t2 : t1;
      auto* q = dynamic_cast<QMBase*>(source);
      QMBase* copy = q ? q->clone(false, false) : nullptr;
      stick = copy ? copy->nodeInstance() : nullptr;
      if (!stick) continue;
      stakeLayer_->addChild(stick);
      int& count = variant == 1 ? count1 : count2;
      ++count;
      // Sticks of one variant alternate between two starting places 170 apart. The first two
      // sticks fit the rule: stick1 opens variant 2 unshifted, stick2 opens variant 1 shifted. If
      // the third stick is variant 2, count2 becomes 2 and it starts 170 along a.
      const bool shifted = variant == 1 ? count % 2 == 1 : count % 2 == 0;
      const float s = shifted ? 170.0f : 0.0f;
      stick->setPosition(variant == 1 ? p2 + along + b * s : p1 + along + a * s);
      sceneJson_->addSubNode("stick" + std::to_string(j + 1), stick);
    }
    stick->setVisible(true);
    // Ten z values belong to a step, and later steps lie behind earlier ones. With stepNum 20, a
    // stick on step 5 gets 174 or 178, below the 185 that npcResetZorder gives a dog standing
    // there (index 4).
    stick->setLocalZOrder((config_.stepNum + 2 - step) * 10 + (variant == 2 ? 4 : 8));
    // The markers are children of the stick and so move with it; updateLrStickPolygon finds them
    // by these names.
    for (int k = 0; k < 10; ++k)
      marker(stick, "pos" + std::to_string(k + 1), kStickOutline[k], 1000, 5);
    marker(stick, "centerPos", Vec2(263, 238), 1002);
    auto* record = new StickConfig();
    record->variant = variant;
    record->step = step;
    stick->setUserObject(record);
    // The stick holds the record through setUserObject, so the reference that came with new is
    // given up here.
    record->release();
    sticks_.push_back(stick);
  }
}

// Type 2 sets the sticks in motion and type 6 the stakes; other values do nothing. The init
// methods must have filled sticks_ and stakes_ first.
void P007::addStickListSchdule(int type) {
  if (!scheduleManager_) return;
  if (type == 2) {
    for (size_t i = 0; i < sticks_.size(); ++i) {
      fe::Node* stick = sticks_[i];
      if (auto* q = dynamic_cast<QMBase*>(stick)) q->setUserTag(static_cast<float>(i + 1));
      auto* record = dynamic_cast<StickConfig*>(stick->getUserObject());
      BzScheduleControl c;
      c.id = config_.lrStickSteps[i];
      c.endDelay = 1.5f;
      c.node = stick;
      c.onLate = [this](fe::Node* n) { stickListCallBack(n); };
      const int r = RandomInt::getRandomNum(5);
      const Vec2 d = record && record->variant % 2 == 0 ? unit(stickDirA_) : unit(stickDirB_);
      // r = 2 gives the configured speed and each unit changes it by a tenth: r = 0 gives 0.8 of
      // it, r = 4 gives 1.2.
      c.velocity = d * (config_.stickSpeed * (1 + 0.1f * (r - 2)));
      scheduleManager_->addBzSchedule(BzSchedule::create(c));
    }
  } else if (type == 6) {
    for (size_t j = 0; j < stakes_.size(); ++j) {
      BzScheduleControl c;
      c.id = config_.lrStakeSteps[j];
      c.node = stakes_[j];
      c.onEnd = [this](fe::Node* n) { leftRightStepListCallBack(n); };
      const int r = RandomInt::getRandomNum(7);
      const Vec2 d = j % 2 == 0 ? unit(stickDirA_) : unit(stickDirB_);
      // The minus sign starts a stake against its direction vector. r = 2 gives the full
      // configured speed, r = 5 gives 0.7 of it.
      c.velocity = d * (-config_.lrStakeSpeed * (1.2f - r / 10.0f));
      scheduleManager_->addBzSchedule(BzSchedule::create(c));
    }
  }
}

void P007::addNpcSchdule() {
  if (!scheduleManager_ || !pet_) return;
  BzScheduleControl c;
  c.node = pet_;
  // The dog's entry starts stopped and waits for another method to rewrite its control: followType
  // for a ride on a stake, preNpcDeath for a stick's push, judgetWaterCrashNpc for a water jet.
  // They look it up by node and give up if it does not exist.
  c.stopped = true;
  c.onEnd = [this](fe::Node* n) { npcScheduleEndCallBack(n); };
  scheduleManager_->addBzSchedule(BzSchedule::create(c));
}

void P007::stickListCallBack(fe::Node* stick) {
  auto* record = dynamic_cast<StickConfig*>(stick->getUserObject());
  BzSchedule* schedule = scheduleManager_->getScheduleByNode(stick);
  if (!record || !schedule) return;
  const Vec2 landing = getNpcPosConvertPos(getNormalStepByJumNum(record->step - 1), stick);
  const float d = length(stick->getPosition() - landing);
  BzScheduleControl& c = schedule->getScheduleControl();
  // The stick turns back when it is nearer than 190 or farther than 520 from its stone's landing
  // point. hold records that the turn was made; without it, a stick still outside the band would
  // reverse again at the next call.
  if ((d < 190 || d > 520) && !c.hold) {
    c.hold = true;
    c.velocity = Vec2(0, 0) - c.velocity;
  }
}

void P007::leftRightStepListCallBack(fe::Node* stake) {
  auto* record = dynamic_cast<StepAConfig*>(stake->getUserObject());
  BzSchedule* schedule = scheduleManager_->getScheduleByNode(stake);
  if (!record || !schedule) return;
  const float x = getNpcPosConvertPos(stake, stake).x -
                  getNpcPosConvertPos(getNormalStepByJumNum(record->step - 1), stake).x;
  BzScheduleControl& c = schedule->getScheduleControl();
  // Odd steps may swing 238 to the right of the stone and even ones 180: at x = 200 a stake on
  // step 4 turns back while one on step 5 goes on. The left limit is 268 for both.
  const float high = record->step % 2 ? 238.0f : 180.0f;
  if (x < -268 || x > high) c.velocity = Vec2(0, 0) - c.velocity;
  // The dog takes the velocity after a possible turn, so stake and rider reverse together. Copied
  // earlier, the old direction would carry the dog off the stake.
  if (isStanding() && getLeafStepByJumNum(jump_.idx()) == stake && pet_) {
    if (BzSchedule* dog = scheduleManager_->getScheduleByNode(pet_))
      dog->getScheduleControl().velocity = c.velocity;
  }
}

// Rebuilds the shared stickShape_ from the current step's stick, in the space of the stone's
// parent; points to test must be in that space too. The shape is a snapshot of a moving stick, so
// call this before each test. On false the shape is left as it was.
bool P007::updateLrStickPolygon(fe::Node* stone) {
  fe::Node* stick = getStickByJumNum(jump_.idx());
  if (!stick || !stone || !stone->getParent()) return false;
  std::vector<Vec2> corners;
  fe::Node* space = stone->getParent();
  for (int k = 1; k <= 10; ++k) {
    if (fe::Node* m = stick->getChildByName("pos" + std::to_string(k)))
      corners.push_back(space->convertToNodeSpace(stick->convertToWorldSpace(m->getPosition())));
  }
  fe::Node* centre = stick->getChildByName("centerPos");
  if (!centre || corners.empty()) return false;
  stickShape_->setCenterPos(
      space->convertToNodeSpace(stick->convertToWorldSpace(centre->getPosition())));
  stickShape_->updatePolygon(corners);
  return true;
}

void P007::stickCrashNpc() {
  if (!isStanding() || passAreaLatched_ || !getStickByJumNum(jump_.idx())) return;
  fe::Node* stone = getNormalStepByJumNum(jump_.idx());
  // False also covers a missing stone or parent, which is what permits the dereferences below.
  if (!updateLrStickPolygon(stone)) return;
  const Vec2 landing = stone->getParent()->convertToNodeSpace(
      stone->convertToWorldSpace(stone->getChildByName("NpcPos")->getPosition()));
  if (stickShape_->isPointInPolygon(landing)) {
    // Jumping is locked before the push begins, so a tap cannot start an arc while the stick
    // carries the dog away.
    jump_.ready = false;
    stickTestOff_ = true;
    playSound("P007:stick02");
    preNpcDeath();
  }
}

// Sweeps the dog along by copying the striking stick's velocity into the dog's own schedule entry.
// The fall does not start here: npcScheduleEndCallBack starts it once the dog is outside the
// stone. A finished landing is required, landingState_ 2 as set by cameraUpdate.
void P007::preNpcDeath() {
  int found = -1;
  for (size_t k = 0; k < config_.lrStickSteps.size(); ++k)
    if (config_.lrStickSteps[k] - 1 == jump_.idx()) found = static_cast<int>(k);
  if (found < 0 || landingState_ != 2 || !pet_) return;
  fe::Node* stick = found < static_cast<int>(sticks_.size()) ? sticks_[found] : nullptr;
  BzSchedule* stickSchedule = stick ? scheduleManager_->getScheduleByNode(stick) : nullptr;
  if (!stickSchedule) return;
  scheduleManager_->setScheduleEndByNode(pet_);
  BzSchedule* dog = scheduleManager_->getScheduleByNode(pet_);
  if (!dog) return;
  BzScheduleControl& c = dog->getScheduleControl();
  c.beginDelay = 0;
  c.lateDelay = 0;
  c.startTime = scheduleManager_->getAccutime();
  c.stopped = stickSchedule->getScheduleControl().stopped;
  c.velocity = stickSchedule->getScheduleControl().velocity;
  c.onBegin = nullptr;
  c.onEnd = [this](fe::Node* n) { npcScheduleEndCallBack(n); };
  // moveNpcInWater reads this to choose the fall of a dog pushed off by a stick, which slides h /
  // 2 instead of 0.75 h.
  hitState_ = 2;
}

// --- Moving stakes ---

void P007::initLeftOrRightStep() {
  const Vec2 u = unit(stickDirA_);
  const auto& list = config_.lrStakeSteps;
  for (size_t j = 0; j < list.size(); ++j) {
    const int c = list[j];
    // Stakes start on alternating sides of their stones: with a random number of 0, the first
    // stands 118 along u and the second 118 against it.
    const float p = j % 2 == 0 ? 1.0f : -1.0f;
    auto* stake =
        QMSkeletonAnimation::createWithFile(std::string(kSkeletonDir) + "wave_l/wave_l.json",
                                            std::string(kSkeletonDir) + "wave_l/wave_l.atlas", 1);
    fe::Node* stone = getNormalStepByJumNum(c - 1);
    if (!stake || !stone) continue;
    stake->setAnchorPoint(Vec2(0, 0));
    stake->setContentSize(fe::Size(163, 110));
    stake->playAnimation("aniIdle", true);
    marker(stake, "NpcPos", Vec2(-5, 50), 10);
    stake->setPosition(stone->getPosition() + u * (p * (118 + RandomInt::getRandomNum(92))) +
                       Vec2(-65, -83));
    stake->saveCurrentPosition();
    stakeLayer_->addChild(stake, stone->getLocalZOrder());
    stakes_.push_back(stake);
    // The points lie one step spacing ahead of the stake, because they describe where the next
    // target has to be when the dog takes off from here.
    markStep(stake, kStepStake, c, stepSpacing_ + Vec2(-80, 50), u, 120, Vec2(100, 100));
  }
}

// Attaches eight named points that takeoffArea reads back. Names join step and point number, so
// step 12, point 3 is NpcPos_s123; the point is one digit, which keeps names distinct. Points 3,
// 5, 6 and 7 are the corners of the landing area, 8 its centre, and 1, 2 and 5 the places where a
// missed jump comes down.
void P007::markStep(fe::Node* node, int kind, int step, Vec2 m1, Vec2 along, float back,
                    Vec2 corner) {
  const Vec2 ms[8] = {m1,
                      m1 + along * 60,
                      m1 + along * 120,
                      m1 - along * 60,
                      m1 - along * back,
                      m1 - along * back + corner,
                      m1 + along * 120 + corner,
                      m1 + Vec2(25, 25)};
  for (int k = 1; k <= 8; ++k)
    marker(node, "NpcPos_s" + std::to_string(step) + std::to_string(k), ms[k - 1], 1000);
  auto* record = new StepAConfig();
  record->kind = kind;
  record->step = step;
  node->setUserObject(record);
  record->release();
}

// Fills m[1] to m[8] with the points of the step in lastJump_, in the space of the pet's parent;
// m[0] is unused so that indices match point numbers. Index 3 reads NpcPos_s41 to NpcPos_s48.
// After a false return the array may be partly filled.
bool P007::takeoffArea(fe::Node* pet, Vec2 (&m)[9]) const {
  const int i = lastJump_.idx();
  fe::Node* from =
      getJumptStepType(i) == kStepStake ? getLeafStepByJumNum(i) : getNormalStepByJumNum(i);
  if (!from || !pet || !pet->getParent()) return false;
  for (int k = 1; k <= 8; ++k) {
    fe::Node* mk = from->getChildByName("NpcPos_s" + std::to_string(i + 1) + std::to_string(k));
    if (!mk) return false;
    m[k] = pet->getParent()->convertToNodeSpace(from->convertToWorldSpace(mk->getPosition()));
  }
  return true;
}

// The unnamed arguments play no part: the result rests on lastJump_, which must describe the
// takeoff before the call. For a stake the area is a parallelogram reaching 120 each way along u
// and (100, 100) across.
bool P007::getNpcInArea(fe::Node*, fe::Node* pet, Vec2 point, int) {
  Vec2 m[9];
  if (!takeoffArea(pet, m)) return false;
  stakeArea_->setCenterPos(m[8]);
  stakeArea_->updatePolygon({m[3], m[5], m[6], m[7]});
  return stakeArea_->isPointInPolygon(point);
}

Vec2 P007::getNpcNpcInAreaPos(fe::Node*, fe::Node* pet, Vec2 p, int mode) {
  Vec2 m[9];
  if (!takeoffArea(pet, m)) return p;
  // The tap has already advanced jump_, so mode 0 means the stake ahead and mode 1 the stake just
  // left, used when the target is an up/down step.
  fe::Node* stake = getLeafStepByJumNum(mode == 0 ? jump_.idx() : jump_.idx() - 1);
  BzSchedule* schedule = stake ? scheduleManager_->getScheduleByNode(stake) : nullptr;
  // A target above points 4 and 2 gives point 5, one below points 3 and 2 gives point 2, and the
  // rest point 1. The stake's direction decides which end also needs the target more than 100 from
  // a corner. Without a schedule the second set of rules applies.
  if (schedule && schedule->getScheduleControl().velocity.x < 0) {
    if (p.y > m[4].y && p.y > m[2].y) return m[5];
    if (p.y < m[3].y && p.y < m[2].y && length(p - m[3]) > 100) return m[2];
    return m[1];
  }
  if (p.y < m[3].y && p.y < m[2].y) return m[2];
  if (p.y > m[4].y && p.y > m[2].y && length(p - m[5]) > 100) return m[5];
  return m[1];
}

void P007::followType(int type) {
  if (type != 6 || !pet_) return;
  scheduleManager_->setScheduleEndByNode(pet_);
  BzSchedule* dog = scheduleManager_->getScheduleByNode(pet_);
  fe::Node* stake = getLeafStepByJumNum(jump_.idx());
  BzSchedule* ride = stake ? scheduleManager_->getScheduleByNode(stake) : nullptr;
  if (!dog || !ride) return;
  BzScheduleControl& c = dog->getScheduleControl();
  c.beginDelay = 0;
  c.stopped = ride->getScheduleControl().stopped;
  c.velocity = ride->getScheduleControl().velocity;
  // With no end callback, npcScheduleEndCallBack cannot judge a riding dog to be off its stone and
  // drop it.
  c.onEnd = nullptr;
}

// --- Up/down steps ---

fe::Sprite* P007::baseOf(BzStencilNode* node) const {
  return node && !node->getBgList().empty() ? node->getBgList().front() : nullptr;
}
fe::Sprite* P007::maskOf(BzStencilNode* node) const {
  return node && !node->getStencilList().empty() ? node->getStencilList().front() : nullptr;
}
StepConfig* P007::configOf(BzStencilNode* node) const {
  return node ? dynamic_cast<StepConfig*>(node->getUserObject()) : nullptr;
}

// Variant 0 steps cycle from the start. Variants 1 and 2 stay frozen until the dog lands, then
// make one trip, upward for 1 and downward for 2.
void P007::initUpDownStep(int variant) {
  const auto& list = variant == 0   ? config_.upDownSteps
                     : variant == 1 ? config_.upDownLrStakeSteps
                                    : config_.upDownLrStakeTopToDownSteps;
  for (size_t e = 0; e < list.size(); ++e) {
    const int n = list[e];
    fe::Sprite* base = fe::Sprite::create(variant == 0 ? "game/P007_gamejump/level/stepc.png"
                                                       : "game/P007_gamejump/level/stepa.png");
    fe::Sprite* mask = fe::Sprite::create(variant == 0 ? "game/P007_gamejump/level/stepcmask.png"
                                                       : "game/P007_gamejump/level/stepaMesh.png");
    if (!base || !mask) continue;
    const float w = base->getContentSize().width, h = base->getContentSize().height;
    float m;
    // The mask's height sets the end a step starts from. With heights of 263, variant 1 starts at
    // 81.5, past the upper limit of 75.5 in stepUpdownUpdate, and variant 2 at -49.5, below the
    // lower limit of -43.5. Variant 0 entries alternate between -38.5 and 61.5.
    if (variant == 1)
      m = h / 2 - 50;
    else if (variant == 2)
      m = 82 - h / 2;
    else
      m = e % 2 == 0 ? h / 2 - 170 : h / 2 - 70;
    mask->setPosition(w / 2, m);
    if (variant == 1) base->setTexture("game/P007_gamejump/level/stepb.png");
    BzStencilNode* node = BzStencilNode::createStencil(w, h, base, mask, 1);
    fe::Node* stone = getNormalStepByJumNum(n - 1);
    stakeLayer_->addChild(node, stone ? stone->getLocalZOrder() : 0);
    if (variant == 1)
      node->setPosition(200.0f * n + 150, 100.0f * n - 25);
    else if (variant == 2)
      node->setPosition(200.0f * n + 150, 100.0f * n + 100);
    else
      node->setPosition(200.0f * n + 145, 100.0f * n + (e % 2 == 0 ? 100 : 0) - 43);
    // This extra reference belongs to upDownNodes_ and keeps the node alive independently of the
    // layer.
    node->retain();
    upDownNodes_.push_back(node);
    marker(node, "NpcPos",
           variant == 0 ? Vec2(85 - w / 2, 278 - h / 2) : Vec2(85 - w / 2, 198 - h / 2), 1000);
    auto* sc = new StepConfig();
    sc->variant = variant;
    sc->frozen = variant != 0;
    sc->step = n;
    sc->bottomWaitTime = sc->topWaitTime = variant == 0 ? 2.0f : 0.0f;
    node->setUserObject(sc);
    sc->release();
  }
}

void P007::redrawUpDown(BzStencilNode* node, float maskY) {
  fe::Sprite* mask = maskOf(node);
  if (!mask) return;
  mask->setPositionY(maskY);
  node->redrawBaked();
}

void P007::stepUpdownUpdate(float dt) {
  const float H = firstStep_ ? firstStep_->getContentSize().height : 263;
  for (BzStencilNode* node : upDownNodes_) {
    StepConfig* sc = configOf(node);
    fe::Sprite* mask = maskOf(node);
    if (!sc || !mask) continue;
    sc->clock += dt;
    if (sc->frozen || sc->clock <= sc->delay) continue;
    const float y = mask->getPositionY();
    // With H = 263, variant 1 runs between 75.5 and -43.5. Its mask starts at 81.5 and drops 5 a
    // call, so it reaches the lower limit after 25 moves, while the step rises 125.
    const float top = sc->variant == 0 ? H / 2 - 6 : H / 2 - 56;
    const float bottom = sc->variant == 0 ? 66 - H / 2 : 88 - H / 2;
    if (y >= top) {
      // npcDownHandler locked the jump when the dog landed; the end of the trip unlocks it.
      // Freezing stops the step from travelling back.
      if (sc->variant == 2) {
        jump_.ready = true;
        sc->frozen = true;
        continue;
      }
      if (sc->variant == 0) {
        // The wait grows by a fixed 0.016 per call and not by dt, so a pause of 2.0 lasts about
        // 125 calls at whatever frame rate.
        sc->topWait += 0.016f;
        if (sc->topWait <= sc->topWaitTime) continue;
        sc->topWait = 0;
      }
      sc->maskUp = false;
    }
    if (y <= bottom) {
      if (sc->variant == 1) {
        jump_.ready = true;
        sc->frozen = true;
        continue;
      }
      if (sc->variant == 0) {
        sc->bottomWait += 0.016f;
        if (sc->bottomWait <= sc->bottomWaitTime) continue;
        sc->bottomWait = 0;
      }
      sc->maskUp = true;
    }
    // A limit is overshot by less than one move of 5, so the first move back leaves it and the
    // wait does not start over.
    redrawUpDown(node, y + (sc->maskUp ? 5 : -5));
    // stencilCHangePng zeroes the waits so that a step the dog lands on leaves its limit at once.
    // After that move the usual pause returns.
    if (sc->bottomWaitTime == 0 || sc->topWaitTime == 0)
      sc->bottomWaitTime = sc->topWaitTime = 2.0f;
    sc->moveCount += 1;
    // The node moves against the mask by the same amount, so the mask keeps its height in the
    // layer while the step slides past it.
    node->setPositionY(node->getPositionY() + (sc->maskUp ? -5 : 5));
  }
}

void P007::stencilCHangePng(BzStencilNode* node, bool lit) {
  StepConfig* sc = configOf(node);
  fe::Sprite* base = baseOf(node);
  if (!sc || !base) return;
  playSound("P007:step01");
  if (lit) {
    sc->delay = 0;
    sc->frozen = false;
    sc->bottomWaitTime = 0;
    sc->topWaitTime = 0;
    base->setTexture("game/P007_gamejump/level/stepclight.png");
  } else {
    base->setTexture("game/P007_gamejump/level/stepb.png");
  }
  node->redrawBaked();
}

void P007::resetUpDownStep(int fromIndex) {
  for (int k = fromIndex; k >= lastSaveStep_ - 1 && k >= 0; --k) {
    if (getJumptStepType(k) != kStepUpDown) continue;
    BzStencilNode* node = getStencilNodeByJumpNum(k);
    StepConfig* sc = configOf(node);
    fe::Sprite* base = baseOf(node);
    // Variant 0 cycles by itself and needs no rewinding.
    if (!sc || !base || sc->variant == 0) continue;
    const float h = base->getContentSize().height;
    if (sc->variant == 1) {
      redrawUpDown(node, h / 2 - 50);
      // k is 0-based: 200k + 350 equals the 200n + 150 of initUpDownStep for n = k + 1, so the
      // step returns to where it was built.
      node->setPosition(200.0f * k + 350, 100.0f * k + 75);
    } else {
      redrawUpDown(node, 82 - h / 2);
      node->setPosition(200.0f * k + 350, 100.0f * k + 200);
    }
    sc->delay = 0;
    sc->frozen = true;
    sc->maskUp = true;
  }
}

// --- Water pipes ---

int P007::judgetValueIsSeris(int step, int* indexInSeries) {
  // Numbers runs of consecutive steps: 5, 6, 9 return series 1, 1, 2 with indices 0, 1, 0. The
  // last step is remembered between calls, so steps must come in ascending order for a run to be
  // recognised.
  if (!seriesStarted_ || step != seriesLast_ + 1) {
    seriesStarted_ = true;
    ++seriesCount_;
    *indexInSeries = 0;
  } else {
    ++*indexInSeries;
  }
  seriesLast_ = step;
  return seriesCount_;
}

void P007::initWaterPipe() {
  auto* first = dynamic_cast<QMSkeletonAnimation*>(sub("pipeline1_anm"));
  if (!first) return;
  const Vec2 p = first->getPosition();
  first->setVisible(false);
  if (config_.waterPipeSteps.empty()) return;
  int index = 0;
  for (size_t j = 0; j < config_.waterPipeSteps.size(); ++j) {
    const int a = config_.waterPipeSteps[j];
    QMSkeletonAnimation* pipe = first;
    const int z = (config_.stepNum - a + 3) * 10 + 3;
    if (j == 0) {
      pipe->setVisible(true);
      pipe->setLocalZOrder(z);
    } else {
      pipe = QMSkeletonAnimation::createWithFile(
          std::string(kSkeletonDir) + "conduit/conduit.json",
          std::string(kSkeletonDir) + "conduit/conduit.atlas", 1);
      if (!pipe) continue;
      first->getParent()->addChild(pipe, z);
    }
    pipe->setPosition(p + stepSpacing_ * static_cast<float>(a - 1));
    pipe->playAnimation("aniIdle", true);
    auto* info = new WaterPipeInfo();
    info->step = a;
    info->rockTime = config_.waterPileRockTime;
    info->continueTime = config_.waterPileContinueTime;
    info->series = judgetValueIsSeris(a, &index);
    if (index == 0) {
      int r = 1 + QMUtils::randomInt(3);
      // Two successive series do not share a random delay: after a 2, another draw of 2 becomes 3.
      if (r == lastRandom_) r += 1;
      prevRandom_ = lastRandom_;
      lastRandom_ = r;
      info->startDelay = config_.waterPileIntervalDelay + 0.8f * r;
    } else {
      info->startDelay = config_.waterPileIntervalDelay * index;
    }
    pipe->setUserObject(info);
    info->release();
    pipes_.push_back(pipe);
  }
  // Group ids equal the 1-based series numbers. count is what done must reach before
  // waterParticleUpdate restarts the group.
  for (int i = 1; i <= seriesCount_; ++i) {
    GroupPipe g;
    g.id = i;
    for (QMSkeletonAnimation* pipe : pipes_)
      if (auto* info = dynamic_cast<WaterPipeInfo*>(pipe->getUserObject());
          info && info->series == i)
        ++g.count;
    pipeGroups_.push_back(g);
  }
}

void P007::waterParticleUpdate(float dt) {
  // A series restarts as a whole, once its pipes have all finished. Resetting the clocks together
  // preserves the offsets between them.
  for (GroupPipe& g : pipeGroups_) {
    if (g.done != g.count) continue;
    for (QMSkeletonAnimation* pipe : pipes_) {
      auto* info = dynamic_cast<WaterPipeInfo*>(pipe->getUserObject());
      if (!info || info->series != g.id) continue;
      info->state = 0;
      info->finished = false;
      info->extraDelay = 0;
      info->clock = 0;
    }
    g.done = 0;
  }
  const fe::Size win = fe::Director::instance()->getWinSize();
  for (QMSkeletonAnimation* pipe : pipes_) {
    auto* info = dynamic_cast<WaterPipeInfo*>(pipe->getUserObject());
    if (!info) continue;
    info->clock += dt;
    if (info->finished) {
      info->state = 0;
      info->extraDelay = 0;
      info->clock = 0;
      continue;
    }
    // With startDelay 1 and rockTime 2, the warning begins at 1 and the spray at 3. If one long
    // frame takes the clock from 0 to 5, the warning starts now and the spray at the next call.
    const float c = info->startDelay + info->extraDelay;
    const Vec2 world = pipe->getParent()->convertToWorldSpace(pipe->getPosition()) + Vec2(70, 60);
    const bool onScreen =
        world.x >= 0 && world.y >= 0 && world.x <= win.width && world.y <= win.height;
    // Only the lower bound of each window counts: one long frame must not skip a phase, or the
    // pipe's group would never cycle again.
    if (info->clock >= c && info->state == 0) {
      pipe->playAnimation("aniReady", false);
      pipe->setSlotOpacity("1/20001", 0);
      pipe->addAnimation("aniReady", true);
      info->state = 1;
      if (onScreen) playSound("P007:P007_water1", 0.5f);
    } else if (info->clock >= c + info->rockTime && info->state == 1) {
      pipe->setSlotOpacity("1/20001", 255);
      if (onScreen) playSound("P007:P007_water2");
      pipe->playAnimation("aniAct", false);
      pipe->addAnimation("aniIdle", false);
      info->state = 2;
      // The listener outlives this call, so it keeps its own reference to the record.
      fe::RefPtr<WaterPipeInfo> keep(info);
      pipe->setCompleteListener([this, pipe, keep](int track, int) {
        // The end of aniAct also arrives here and is passed over by name. The finished flag stops
        // a pipe from counting twice, which could carry done past count, and the restart test asks
        // for equality.
        if (track != 0 || pipe->getAnimationName() != "aniIdle" || keep->finished) return;
        keep->finished = true;
        for (GroupPipe& g : pipeGroups_)
          if (g.id == keep->series) ++g.done;
      });
    }
  }
}

void P007::judgetWaterCrashNpc() {
  if (getJumptStepType(jump_.idx()) != kStepPipe || !isStanding()) return;
  QMSkeletonAnimation* pipe = getWaterPipeAmnByJumNum(jump_.idx());
  auto* info = pipe ? dynamic_cast<WaterPipeInfo*>(pipe->getUserObject()) : nullptr;
  if (!info || info->state != 2) return;
  jump_.ready = false;
  jump_.frame = 0;
  BzSchedule* dog = scheduleManager_->getScheduleByNode(pet_);
  // A running entry means the dog is already being pushed, so the push is not restarted.
  if (!dog || !dog->getScheduleControl().stopped) return;
  BzScheduleControl& c = dog->getScheduleControl();
  // The entry is reused from push to push, so flags and delays left by an earlier one are cleared.
  c.beginDone = c.midDone = c.hold = false;
  c.beginDelay = c.endDelay = c.midDelay = 0;
  c.stopped = false;
  c.startTime = scheduleManager_->getAccutime();
  c.lateDelay = 0.32f;
  c.velocity = unit(stickDirA_) * 50;
  c.node = pet_;
  c.onEnd = [this](fe::Node* n) { npcScheduleEndCallBack(n); };
  endPathOff_ = true;
  jump_.ready = true;
}

// Tells before a tap whether a jump would land. Only a stake, or an up/down step reached from a
// stake, can be out of reach; other targets return true at once.
bool P007::canReachNext() {
  const int next = jump_.idx() + 1;
  const Step_Type n = getJumptStepType(next);
  const Step_Type c = getJumptStepType(jump_.idx());
  if (!(n == kStepStake || (n == kStepUpDown && c == kStepStake))) return true;
  // getNpcInArea reads the takeoff from lastJump_, so the current step is lent to it for the test.
  // It must be put back, since landing code still compares against the real last jump.
  const P007Jump saved = lastJump_;
  lastJump_ = jump_;
  fe::Node* target = n == kStepStake ? getLeafStepByJumNum(next) : getStencilNodeByJumpNum(next);
  fe::Node* from =
      c == kStepStake ? getLeafStepByJumNum(jump_.idx()) : getNormalStepByJumNum(jump_.idx());
  const bool in = getNpcInArea(from, pet_, getNpcPosConvertPos(target, pet_), 0);
  lastJump_ = saved;
  return in;
}
