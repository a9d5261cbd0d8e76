/*
 * Moves the dogs of the race and plays what happens to them: jumps, mud, hits and the dash.
 * changePosition brings speed closer to targetSpeed, adds the step to trackX and then places a
 * rival relative to the scroll, while the player's dog scrolls the park instead until it crosses
 * the line. Mud, hit and dash clear running to hold a fixed speed, and delayed actions call the
 * finish methods that set it again. Tags let a new event cancel timers left by an older one.
 */
#include "games/action/race/PetNPC.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/sound/UtilSound.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ParallaxNode.h"
#include "games/action/race/P005.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {

constexpr float kBaseSpeed = 600;
constexpr float kSpeedUp = 100;  // points a second, each second, toward the target
constexpr float kSlowDown = 150;
constexpr float kJumpSpeed = 400;  // the least speed in the air
constexpr float kMudSpeed = 400;
constexpr float kMudTime = 2;
constexpr float kAfterMudSpeed = 480;
constexpr float kStopTime = 1;
constexpr float kDashSpeed = 1000;
constexpr float kDashTime = 3;
constexpr float kStreakTime = 5;
constexpr float kSlideX = 255;  // where the player's dog slides to in the mud
constexpr int kStreakTag = 6699;

// drand48 gives 0 up to but not including 1, so results start at lo and stay within hi. It draws
// from the sequence that srand48 seeds in P005::init.
float uniform(float lo, float hi) {
  return lo + static_cast<float>(drand48()) * (hi - lo);
}

// One row of a rubber band: the gap's upper bound, the ratio's range and the jump chance.
struct Band {
  // Multiples of kBaseSpeed: 1.2 to 1.3 means a target of 720 to 780.
  float ratioLo, ratioHi;
  // Percentage of obstacles the rival tries to jump.
  int chance;
};
// By gap: at most -300, up to 0, below 800, 800 and more.
constexpr Band kBands[2][4] = {
    {{1.2f, 1.3f, 100}, {1.05f, 1.17f, 92}, {1.05f, 1.2f, 85}, {0.8f, 0.9f, 75}},
    {{1.2f, 1.3f, 93}, {0.95f, 1.05f, 85}, {1.0f, 1.15f, 77}, {0.65f, 0.75f, 70}},
};

// Returns the column of kBands. The edges matter: -300 still gives 0, a gap of 0 gives 1 and
// exactly 800 gives 3.
int bandOf(float gap) {
  if (gap <= -300) return 0;
  if (gap <= 0) return 1;
  if (gap < 800) return 2;
  return 3;
}

fe::Action* tagged(fe::Action* action, int tag) {
  action->setTag(tag);
  return action;
}

}  // namespace

// --- Rival ---

PetNPC* PetNPC::create(int dog) {
  return fe::createWith<PetNPC>([dog](PetNPC& p) { return p.initDog(dog); });
}

// The skin follows the dog's number, so dog 3 wears dog03. Without skeleton data the creation
// fails, while the dash light is optional and is tested for null wherever it is used.
bool PetNPC::initDog(int dog) {
  QMSkeletonData* data = QMSkeletonDataCache::getInstance()->addSkeletonData(
      "game/skeleton/c_dog/c_dog.json", "game/skeleton/c_dog/c_dog.atlas");
  if (!data || !initWithCachedData(data)) return false;
  char skin[8];
  std::snprintf(skin, sizeof skin, "dog%02d", dog);
  setSkin(skin);
  skeleton().setSlotsToSetupPose();
  setAnimationMix("aniRun", "aniIdle", 0.2f);
  setAnimationMix("aniIdle", "aniRun", 0.2f);

  bodyBox = QMLayer::create();
  bodyBox->setContentSize(fe::Size(100, 90));
  addChild(bodyBox);
  bindNodeToBone(bodyBox, "body", Vec2(-60, -60));

  dash = QMSkeletonAnimation::createWithFile("game/skeleton/P005_gamerun/dash/dash", 1);
  if (dash) {
    addChild(dash);
    bindNodeToBone(dash, "body", Vec2(30, 15));
    dash->setVisible(false);
  }
  update(0);
  return true;
}

// Climbs from the dog to the container to the scene, so it gives null until the dog has been added
// to the tree.
P005* PetNPC::race() {
  fe::Node* container = getParent();
  return container ? dynamic_cast<P005*>(container->getParent()) : nullptr;
}

bool PetNPC::isPlaying(const char* animation) {
  return getPlayingAnimationName(0) == animation;
}

// Installs the function that changePosition calls for a new target. Besides returning a ratio it
// stores the jump chance for the same gap, so an obstacle check uses the chance from the latest
// move. Types other than 1 take the first table.
void PetNPC::setSpeedRatioType(int type) {
  const int table = type == 1 ? 1 : 0;
  speedRatio = [this, table](float gap) {
    const Band& b = kBands[table][bandOf(gap)];
    jumpChance = b.chance;
    return uniform(b.ratioLo, b.ratioHi);
  };
}

// Limits how fast a new target takes effect: with dt 0.1 the speed rises by 10 or falls by 15. A
// speed equal to the target falls too, so it hovers around the target and does not settle on it.
void PetNPC::changeSpeed(float dt) {
  if (speed < targetSpeed) {
    speed += kSpeedUp * dt;
  } else {
    speed -= kSlowDown * dt;
  }
}

// The gap is the rival's x minus the player's, so a trailing rival has a negative gap and gets a
// faster target. In the first table 400 behind gives 720 to 780, and 900 ahead gives 480 to 540.
void PetNPC::changePosition(PetMain* player, float dt) {
  if (speedRatio && player)
    targetSpeed = speedRatio(getPositionX() - player->getPositionX()) * kBaseSpeed;
  if (running) changeSpeed(dt);
  const float step = dt * speed;
  if (trackX < kTrackLength) {
    if (trackX + step >= kTrackLength) {
      // Pinning trackX to the end keeps this block from running again, so a dog raises finishCount
      // once.
      trackX = kTrackLength;
      if (P005* r = race()) r->finishCount += 1;
    } else {
      trackX += step;
    }
    changeProgressNode();
  }
  // On screen a rival moves by the difference in speed: at 660 against a scroll of 600, a dt of
  // 0.1 moves it 6 points to the right. Once the player is past the line scrollSpeed is 0 and the
  // rival runs on at its full speed.
  setPositionX(getPositionX() + step - dt * (player ? player->scrollSpeed : 0));
}

// Maps trackX onto the bar from 12 at the start to width - 46 at the end, so on a bar 458 wide the
// icon goes from 12 to 412.
void PetNPC::changeProgressNode() {
  if (!progressIcon || !progressIcon->getParent()) return;
  const float width = progressIcon->getParent()->getContentSize().width;
  progressIcon->setPositionX(12 + trackX / kTrackLength * (width - 58));
}

// A chance of 75 passes for draws 0 to 74. The answer is also false when the draw passes but jump
// refuses, as it does in mid-air.
bool PetNPC::checkNPCJumpOverObstacles() {
  if (QMUtils::randomInt(100) >= jumpChance) return false;
  return jump() > 0;
}

// Returns the length of the jump in seconds, or 0 when the dog is neither running nor slowed. That
// rules out a second jump in the air and a jump during a hit or a dash.
float PetNPC::jump() {
  if (!isPlaying("aniRun") && !isPlaying("aniSlow")) return 0;
  fe::TrackEntry* entry = playAnimation("aniJump2", false);
  if (!entry) return 0;
  const float d = entry->animation().duration();
  // A follow-up left from an earlier jump would change the animation in the middle of this one.
  stopActionByTag(kFollowUpTag);
  if (speed < kJumpSpeed) {
    // The old speed comes back on landing if the dog is still slowed; otherwise the speed is left
    // as it is by then.
    const float before = speed;
    speed = kJumpSpeed;
    runAction(
        tagged(fe::Sequence::create(fe::DelayTime::create(d), fe::CallFunc::create([this, before] {
                                      if (slowed) {
                                        playAnimation("aniSlow", true);
                                        speed = before;
                                      } else {
                                        playAnimation("aniRun", true);
                                      }
                                    })),
               kFollowUpTag));
  } else {
    addAnimation("aniRun", true);
  }
  return d;
}

// With running off changeSpeed is skipped, so the speed holds at 400. Another puddle replaces the
// timer by its tag, so the slow spell ends two seconds after the last one.
void PetNPC::decelerate() {
  running = false;
  speed = kMudSpeed;
  if (!isPlaying("aniSlow")) {
    playAnimation("aniSlow", true);
    slowed = true;
  }
  stopActionByTag(kFollowUpTag);
  stopActionByTag(kMudTag);
  runAction(tagged(fe::Sequence::create(fe::DelayTime::create(kMudTime),
                                        fe::CallFunc::create([this] { decelerateFinish(); })),
                   kMudTag));
}

void PetNPC::decelerateFinish() {
  // A dog in mid-jump is not playing aniSlow and gets back to aniRun through the jump's own
  // ending.
  if (isPlaying("aniSlow")) addAnimation("aniRun", true);
  speed = kAfterMudSpeed;
  slowed = false;
  running = true;
}

void PetNPC::stop() {
  running = false;
  speed = 0;
  playAnimation("aniHit", true);
  // If the mud timer stayed, decelerateFinish would set the speed to 480 while the dog still
  // stands. A pending jump follow-up would likewise replace aniHit.
  stopActionByTag(kMudTag);
  stopActionByTag(kFollowUpTag);
  slowed = false;
  runAction(fe::Sequence::create(fe::DelayTime::create(kStopTime),
                                 fe::CallFunc::create([this] { stopFinish(); })));
}

void PetNPC::stopFinish() {
  playAnimation("aniRun", true);
  // The dog starts again at 600; building up from 0 at 100 a second would take 6 seconds.
  speed = kBaseSpeed;
  running = true;
}

// The dash waits for the landing: 0.3 seconds into a 0.8-second jump, it begins 0.5 seconds later.
// The mud timer is cancelled because it would set running and a speed of 480 during the dash.
void PetNPC::accelerate() {
  stopActionByTag(kFollowUpTag);
  boosted = true;
  float wait = 0;
  if (fe::TrackEntry* e = getCurrent(0); e && isPlaying("aniJump2")) {
    wait = std::max(0.0f, e->animation().duration() - e->trackTime);
  }
  stopActionByTag(kMudTag);
  slowed = false;
  runAction(fe::Sequence::create(fe::DelayTime::create(wait),
                                 fe::CallFunc::create([this] { accelerateInLand(); })));
}

void PetNPC::accelerateInLand() {
  // Holds the speed at 1000 until accelerateFinish, whatever the target is.
  running = false;
  skeleton().setBonesToSetupPose();
  speed = kDashSpeed;
  playAnimation("aniDash", true);
  if (dash) {
    dash->setVisible(true);
    dash->playAnimation("aniDashlight", true);
  }
  runAction(fe::Sequence::create(fe::DelayTime::create(kDashTime),
                                 fe::CallFunc::create([this] { accelerateFinish(); })));
}

void PetNPC::accelerateFinish() {
  boosted = false;
  // The speed is not reset here. It falls by 150 a second, so going from 1000 to a target of 600
  // takes about 2.7 seconds.
  running = true;
  skeleton().setSlotsToSetupPose();
  playAnimation("aniRun", true);
  if (dash) dash->setVisible(false);
}

// --- The player's dog ---

PetMain* PetMain::create(int dog, fe::ParallaxNode* parallax) {
  return fe::createWith<PetMain>([dog, parallax](PetMain& p) {
    if (!p.initDog(dog)) return false;
    p.parallax = parallax;
    if (QMSprite* arrow = QMSprite::create("game/common/arrow.png")) {
      // P005::onScreenTouchAble looks the arrow up by this name to fade it out.
      arrow->setName("arrow");
      arrow->setRotation(-90);
      arrow->setPosition(Vec2(0, 140));
      p.addChild(arrow, 10);
      arrow->runAction(fe::RepeatForever::create(
          fe::Sequence::create(fe::EaseSineOut::create(fe::MoveBy::create(0.2f, Vec2(0, 20))),
                               fe::EaseSineOut::create(fe::MoveBy::create(0.2f, Vec2(0, -20))),
                               fe::DelayTime::create(0.1f))));
    }
    return true;
  });
}

// Up to the line the dog's own x is left alone here and the park moves left by the step, with the
// obstacle layers copying the parallax node's x. Past the line the scroll stops and the step moves
// the dog itself.
void PetMain::changePosition(PetMain*, float dt) {
  if (running) changeSpeed(dt);
  const float step = dt * speed;
  if (trackX >= kTrackLength) {
    scrollSpeed = 0;
    setPositionX(getPositionX() + step);
    return;
  }
  if (trackX + step >= kTrackLength) {
    trackX = kTrackLength;
    finished = true;
    P005* r = race();
    // Has to come before the count is raised, because surfingFinish takes finishCount as the
    // player's rank.
    if (r) r->surfingFinish();
    if (r) r->finishCount += 1;
    UtilSound::play("P005:P005_fete", false);
  } else {
    trackX += step;
  }
  scrollSpeed = speed;
  if (parallax) {
    parallax->setPositionX(parallax->getPositionX() - step);
    for (fe::Node* layer : obstacleLayers) layer->setPositionX(parallax->getPositionX());
  }
  changeProgressNode();
}

// Gives false whatever the hook does, so the player's dog does not jump on its own; its jumps come
// from taps.
bool PetMain::checkNPCJumpOverObstacles() {
  if (firstObstacleHook) {
    // The hook may clear itself: run a copy.
    std::function<void()> hook = firstObstacleHook;
    hook();
  }
  return false;
}

// A second hit within five seconds of the first plays one of two sounds and starts the pair over.
// Each hit restarts the timer that clears hitStreak, while hits keeps the total for the gold rows.
void PetMain::countHit() {
  hits += 1;
  if (hitStreak == 1) {
    UtilSound::play(QMUtils::randomInt(2) == 0 ? "P005:P005_instr01" : "P005:P005_instr02", false);
    hitStreak = 0;
  } else {
    hitStreak += 1;
  }
  stopActionByTag(kStreakTag);
  runAction(tagged(fe::Sequence::create(fe::DelayTime::create(kStreakTime),
                                        fe::CallFunc::create([this] { hitStreak = 0; })),
                   kStreakTag));
}

void PetMain::decelerate() {
  PetNPC::decelerate();
  countHit();
  UtilSound::play("P005:P005_int", false);
  runAction(fe::Sequence::create(fe::DelayTime::create(0.6f),
                                 fe::CallFunc::create([] { UtilSound::stop("P005:P005_int"); })));
  fe::Node* container = getParent();
  // After a hit the container may still stand left of its home. The slide's goal is moved right by
  // as much, so the dog ends at the same place on screen: with the container 60 points left, the
  // goal is 315 instead of 255. A container to the right of home adds nothing.
  const float left = container ? containerHome.x - container->getPositionX() : 0;
  const float shift = left > 0 ? left : 0;
  stopActionByTag(kSlideTag);
  runAction(tagged(
      fe::Sequence::create(fe::EaseSineOut::create(fe::MoveTo::create(
                               kMudTime, Vec2(kSlideX + shift, startPosition.y))),
                           fe::EaseSineIn::create(fe::MoveTo::create(kMudTime, startPosition))),
      kSlideTag));
}

void PetMain::decelerateFinish() {
  PetNPC::decelerateFinish();
  UtilSound::stop("P005:P005_int");
}

// Shows the hit by moving the whole container, so the dog appears at x 255 while its own x stays.
// Running slide, shake and dash shifts are stopped first, since they would move the same nodes.
// The moves go to fixed points based on containerHome, so an interrupted dash shift leaves no
// offset behind.
void PetMain::stop() {
  PetNPC::stop();
  countHit();
  UtilSound::stop("P005:P005_int");
  UtilSound::play("P005:P005_collide", false);
  stopActionByTag(kSlideTag);
  fe::Node* container = getParent();
  if (!container) return;
  container->stopActionByTag(kShakeTag);
  container->stopActionByTag(kDashShiftTag);
  // From the resting place at 487 this is -232: the container moves 232 points left, waits a
  // second and returns in 232 / 95, about 2.4 seconds.
  const float x = kSlideX - getPositionX();
  container->runAction(
      tagged(fe::Sequence::create(
                 fe::EaseSineOut::create(fe::MoveTo::create(0.7f, containerHome + Vec2(x, 0))),
                 fe::DelayTime::create(1.0f),
                 fe::EaseSineIn::create(fe::MoveTo::create(std::fabs(x) / 95, containerHome))),
             kShakeTag));
  // A dog at rest is 232 points away and needs no move of its own. One caught in a mud slide, say
  // at 300, is 45 away and also has to go back to startPosition, because its slide was stopped
  // above.
  if (std::fabs(x) < 231) {
    runAction(tagged(
        fe::Sequence::create(fe::DelayTime::create(1.0f),
                             fe::EaseSineIn::create(fe::MoveTo::create(1.5f, startPosition))),
        kSlideTag));
  }
}

void PetMain::stopFinish() {
  PetNPC::stopFinish();
}

void PetMain::accelerate() {
  UtilSound::play("P005:P005_gainfly", false);
  PetNPC::accelerate();
}

void PetMain::accelerateInLand() {
  PetNPC::accelerateInLand();
  UtilSound::play("P005:P005_gain", false);
  UtilSound::play("P005:P005_dash", false);
  if (fe::Node* container = getParent()) {
    // The two moves cancel out, so the container ends where it began if nothing stops them. The
    // tag lets stop end the shift early.
    container->runAction(tagged(
        fe::Sequence::create(fe::EaseSineIn::create(fe::MoveBy::create(0.7f, Vec2(200, 0))),
                             fe::DelayTime::create(2.0f),
                             fe::EaseSineIn::create(fe::MoveBy::create(1.0f, Vec2(-200, 0)))),
        kDashShiftTag));
  }
}

void PetMain::accelerateFinish() {
  PetNPC::accelerateFinish();
  UtilSound::stop("P005:P005_dash");
}

float PetMain::jump() {
  const float d = PetNPC::jump();
  // A refused jump returns 0 and makes no sound.
  if (d > 0) UtilSound::play("P005:P005_jump", false);
  return d;
}
