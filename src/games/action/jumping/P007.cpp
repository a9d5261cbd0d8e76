/*
 * Builds a jumping course from a scene file and a level plist, then runs it frame by frame. The
 * constructor reads the level first, because init sizes the whole course by its step count. Stones
 * carry an "NpcPos" marker for where the dog stands; the distance between the first two markers
 * becomes the step spacing on which later layout relies. Course objects are tied to their step by
 * a record stored as user object, and the lookups search these records. Everything stands still
 * until startGame lifts both the game's pause and the schedule manager's own.
 */
#include "games/action/jumping/P007.h"

#include <algorithm>
#include <cmath>

#include "app/animation/InteractiveAnimation.h"
#include "app/core/GameUtil.h"
#include "bridge/scene/SceneUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "games/action/jumping/BzInstructor.h"
#include "games/action/jumping/BzPolygon.h"
#include "games/action/jumping/BzSchedule.h"
#include "games/action/jumping/BzStencilNode.h"
#include "games/action/jumping/P007Geometry.h"
#include "games/action/tally/Settlement.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;
using p007::marker;
using p007::unit;

namespace {
constexpr const char* kSceneFile = "game/json/P007_gamejump.json";
constexpr const char* kSkeletonDir = "game/skeleton/P007_gamejump/";

// Gives null for a null node, a node without a record and a record of another type, so callers
// need a single check.
template <class T>
T* recordOf(fe::Node* node) {
  return node ? dynamic_cast<T*>(node->getUserObject()) : nullptr;
}
}  // namespace

int P007::forcedLevel = 0;

fe::Node* P007::createSceneNode(void* data) {
  auto* scene = new P007();
  // Set before init so that the data is already in place while the scene is being built.
  scene->userData = data;
  scene->autorelease();
  scene->init();
  return scene;
}

void P007::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, {});
  QMSkeletonDataCache* cache = QMSkeletonDataCache::getInstance();
  for (const char* name : {"wave_s", "conduit", "waterbloom", "wave_l", "pet_back"}) {
    // For "wave_s" this gives "game/skeleton/P007_gamejump/wave_s/wave_s", to which the two
    // extensions are added.
    const std::string base = std::string(kSkeletonDir) + name + "/" + name;
    cache->addSkeletonDataAsync(base + ".json", base + ".atlas", nullptr, {});
  }
  // The stones that every course lays out in code, and the first hint.
  QMLayerJsonPreload::getInstance()->asyncPreloadImages(
      {"game/P007_gamejump/level/stepa.png", "game/P007_gamejump/level/stepaMesh.png",
       "game/P007_gamejump/level/stepb.png", "game/P007_gamejump/level/stepS.png",
       "game/P007_gamejump/hint1.png"},
      nullptr, {});
}

P007::P007() {
  readConfigFile();
  jump_ = P007Jump{};
  lastJump_ = jump_;
}

P007::~P007() {
  if (crashArea_) crashArea_->removeImgs();
  // init can return early, before these helpers exist; deleting a null pointer does nothing.
  delete crashArea_;
  delete scheduleManager_;
  delete stakeArea_;
  delete stickShape_;
  for (BzStencilNode* n : upDownNodes_) n->release();
}

void P007::readConfigFile() {
  // A forced level counts only from 1 to 3; other values, such as the default 0, leave the choice
  // to the random draw.
  level_ = forcedLevel >= 1 && forcedLevel <= 3 ? forcedLevel : 1 + QMUtils::randomInt(3);
  const std::string file = "game/P007_gamejump/p014config" + std::to_string(level_) + ".plist";
  const fe::ValueMap level =
      fe::Plist::readMap(fe::FileUtils::instance().fullPathForFilename(file));
  if (level.empty()) FE_LOGW("P007", "level file %s could not be read", file.c_str());
  config_.read(level);
}

void P007::initSceneJson(const char* file) {
  ZRMBaseExtension::initSceneJson(file);
}

fe::Node* P007::sub(const char* name) const {
  return sceneJson_ ? sceneJson_->getSubNode(name) : nullptr;
}

fe::Node* P007::getAreaNode(const char* name) const {
  return sub(name);
}

bool P007::isStanding() const {
  // False until init has created the dog's record.
  return npcConfig_ && npcConfig_->standing;
}

void P007::setStanding(bool standing) {
  if (npcConfig_) npcConfig_->standing = standing;
}

// Lays out the course in dependent steps: stones before the spacing measured from them, the
// spacing before the stick gap and the save stones, the schedule manager before the schedules
// added to it. Returns false when the base class, the scene file, the course layer or the dog's
// skeleton fails, and then update is never scheduled.
bool P007::init() {
  if (!ZRMBaseExtension::init()) return false;
  initSceneJson(kSceneFile);
  if (!sceneJson_) return false;
  activeLayer_ = sceneJson_->getSubLayer("active");
  stakeLayer_ = sub("stake");
  if (!stakeLayer_) {
    FE_LOGW("P007", "scene file has no course layer");
    return false;
  }
  auto at = [this](const char* name) {
    fe::Node* n = sub(name);
    return n ? n->getPosition() : Vec2();
  };
  stickDirA_ = at("stick_end1") - at("stick_start1");
  stickDirB_ = at("stick_end2") - at("stick_start2");

  // The stones.
  const int S = config_.stepNum;
  // One stone more than the step count is made, the last one being hidden. Stone 1 sits at (350,
  // 200), stone 2 at (550, 300), and so on up the slope.
  for (int n = 1; n <= S + 1; ++n) {
    const bool pipe = valueIsInArray(config_.waterPipeSteps, n);
    QMSprite* stone = QMSprite::create(pipe ? "game/P007_gamejump/level/stepd.png"
                                            : "game/P007_gamejump/level/stepa.png");
    if (!stone) stone = QMSprite::create();
    stone->setPosition(200.0f * n + 150, 100.0f * n + 100);
    // Nearer stones cover farther ones: with S = 10, stone 1 gets order 120 and stone 11 gets 20.
    // The steps of ten leave room for ripples, shadows and save stones in between.
    stakeLayer_->addChild(stone, (S + 3 - n) * 10);
    // The first and last steps and those listed for these other kinds hide their stone but keep
    // it, since its marker, record and draw order are still looked up.
    if (n == 1 || n == S + 1 || valueIsInArray(config_.lrStakeSteps, n) ||
        valueIsInArray(config_.upDownLrStakeSteps, n) || valueIsInArray(config_.upDownSteps, n) ||
        valueIsInArray(config_.upDownLrStakeTopToDownSteps, n) ||
        valueIsInArray(config_.saveSteps, n))
      stone->setVisible(false);
    sceneJson_->addSubNode("stepa" + std::to_string(n), stone);
    // The lookup in getNpcPosConvertPos depends on this exact name.
    marker(stone, "NpcPos", Vec2(85, 198), 10);
    const fe::Size size = stone->getContentSize();
    const Vec2 d = unit(stickDirA_);
    // (200, 100) is the offset from one stone to the next, so this starts from the next stone's
    // place in this stone's own coordinates, then goes back 120 along the stick direction.
    const Vec2 m1 = Vec2(size.width / 2 + 200, size.height / 2 + 100) - d * 120 + Vec2(-5, -110);
    markStep(stone, kStepStone, n, m1, d, 150, Vec2(80, 80));
    stones_.push_back(stone);
  }
  // One above stone 1, which has order (S + 2) * 10.
  if (fe::Node* start = sub("start")) start->setLocalZOrder((S + 2) * 10 + 1);

  initUpDownStep(0);
  initUpDownStep(1);
  initUpDownStep(2);

  firstStep_ = getNormalStepByJumNum(0);
  // All input is handled in the touch-began test; the move test refuses and the end callback is
  // empty.
  BzNodeTouchStandard::setTouchEvent(
      sceneJson_, [this](fe::Node* n, QMTouchEvent* e) { return onSceneTouchAbe(n, e); },
      [](fe::Node*, QMTouchEvent*) { return false; }, [](fe::Node*, QMTouchEvent*) {});
  crashArea_ = new JudgetCrashArea();

  {
    // Both markers are converted into the same space before subtracting, so the result is the
    // offset of one jump.
    fe::Node* s1 = getNormalStepByJumNum(0);
    fe::Node* s2 = getNormalStepByJumNum(1);
    if (s1 && s2)
      stepSpacing_ = getNpcPosConvertPos(s2, sceneJson_) - getNpcPosConvertPos(s1, sceneJson_);
  }

  initStickList();

  // The dog, seen from behind.
  pet_ =
      QMSkeletonAnimation::createWithFile(std::string(kSkeletonDir) + "pet_back/pet_back.json",
                                          std::string(kSkeletonDir) + "pet_back/pet_back.atlas", 1);
  if (!pet_) {
    FE_LOGW("P007", "the dog's skeleton could not be read");
    return false;
  }
  char skin[16];
  // Two digits with a leading zero: tag 3 selects "pet03".
  std::snprintf(skin, sizeof skin, "pet%02d", GameUtil::getInstance()->getGameRoleTag());
  pet_->setSkin(skin);
  // Both directions are registered, so starting and stopping a run each blend over 0.2 seconds.
  pet_->setAnimationMix("aniIdle", "aniRun", 0.2f);
  pet_->setAnimationMix("aniRun", "aniIdle", 0.2f);
  if (fe::Node* s1 = getNormalStepByJumNum(0)) {
    // The marker is in the stone's coordinates; going through world space gives the matching point
    // in the course layer, the dog's parent.
    const Vec2 world = s1->convertToWorldSpace(s1->getChildByName("NpcPos")->getPosition());
    petSavedPos_ = stakeLayer_->convertToNodeSpace(world) - Vec2(20, 0);
  }
  pet_->setPosition(petSavedPos_);
  // Stone 1 has order S * 10 + 20 and the start node S * 10 + 21, so the dog is drawn in front of
  // both.
  stakeLayer_->addChild(pet_, S * 10 + 25);
  pet_->setScale(0.6f);
  petSavedScale_ = 0.6f;
  pet_->playAnimation("aniIdle", true);
  npcConfig_ = new NpcConfig();
  pet_->setUserObject(npcConfig_);
  // The dog node now owns the record; npcConfig_ is a plain pointer that depends on the node
  // keeping it.
  npcConfig_->release();
  if (fe::Node* npc = sub("npc_88")) npc->setVisible(false);

  if (firstStep_) {
    const float angle = std::atan2(stepSpacing_.y, stepSpacing_.x);
    const float len = std::sqrt(stepSpacing_.x * stepSpacing_.x + stepSpacing_.y * stepSpacing_.y);
    // The stone's width is projected onto the slanted line between stones and taken off its
    // length. With spacing (200, 100) and a stone 160 wide, 223.6 - 178.9 leaves a gap of about
    // 44.7.
    stickGap_ = len - firstStep_->getContentSize().width / std::cos(angle);
  }
  initLeftOrRightStep();
  initWaterPipe();

  // A new manager is paused, so the schedules added below do not move before startGame.
  scheduleManager_ = new BzScheduleManager();

  initEnd();
  // Save stones.
  if (auto* save1 = sub("save1")) {
    SceneUtils::layerChange(save1, stakeLayer_, save1->getLocalZOrder());
    save1->setVisible(false);
    // Read after the change of layer, so that it is in the coordinates of the course layer, like
    // the positions computed from it.
    const Vec2 saved = save1->getPosition();
    bool first = true;
    for (int s : config_.saveSteps) {
      // The first save step uses the scene's own node and later ones use clones; a step whose
      // clone fails is left out.
      fe::Node* node = save1;
      if (!first) {
        auto* q = dynamic_cast<QMSprite*>(save1);
        QMBase* copy = q ? q->clone(false, true) : nullptr;
        node = copy ? copy->nodeInstance() : nullptr;
        if (!node) continue;
        stakeLayer_->addChild(node);
      }
      first = false;
      node->setVisible(true);
      // The scene places this node for step 1, so step 5 lies four spacings further on.
      node->setPosition(saved + stepSpacing_ * static_cast<float>(s - 1));
      fe::Node* stone = getNormalStepByJumNum(s - 1);
      node->setLocalZOrder((stone ? stone->getLocalZOrder() : 0) + 2);
      auto* record = new StepAConfig();
      record->kind = 9;
      record->step = s;
      node->setUserObject(record);
      record->release();
      saveStones_.push_back(node);
    }
  }
  stakeArea_ = new BzPolygon();
  stickShape_ = new BzPolygon();

  addStickListSchdule(2);
  addStickListSchdule(6);
  addNpcSchdule();
  scheduleUpdate();

  // Ripples and shadows.
  for (int n = 2; n <= S; ++n) {
    // Lookups take a jump number counted from 0, while n is the step number counted from 1.
    const Step_Type kind = getJumptStepType(n - 1);
    if (kind == kStepStake || kind == kStepSave) continue;
    const float c = 200.0f * (n - 1), b = 100.0f * (n - 1);
    // Stays -1 where the step has no up-down node with a record, which selects the default offsets
    // below.
    int variant = -1;
    if (BzStencilNode* ud = getStencilNodeByJumpNum(n - 1)) {
      if (StepConfig* sc = configOf(ud)) variant = sc->variant;
    }
    auto* ripple =
        QMSkeletonAnimation::createWithFile(std::string(kSkeletonDir) + "wave_s/wave_s.json",
                                            std::string(kSkeletonDir) + "wave_s/wave_s.atlas", 1);
    if (ripple) {
      ripple->playAnimation("aniIdle", true);
      Vec2 p(c + 353, b + 91);
      if (kind == kStepUpDown) {
        const float e = variant == 2 ? -8.0f : -5.0f;
        p = Vec2(c + 355, b + 100) + Vec2(e, e);
      }
      ripple->setPosition(p);
      // Just behind the following stone and the shadow: with S = 10 and n = 3, stone 3 has order
      // 100, stone 4 has 90, the shadow 89 and the ripple 88.
      stakeLayer_->addChild(ripple, (S + 2 - n) * 10 - 2);
      auto* rec = new StepAmnConfig();
      rec->id = n;
      ripple->setUserObject(rec);
      rec->release();
      ripples_.push_back(ripple);
    }
    fe::Sprite* shadow = fe::Sprite::create("game/P007_gamejump/level/stepS.png");
    if (shadow) {
      shadow->setBlendFunc(fe::BlendFunc::ALPHA_PREMULTIPLIED);
      Vec2 p(c + 353, b + 108);
      if (kind == kStepUpDown)
        p += variant == 0 ? Vec2(-5, 0) : variant == 1 ? Vec2(0, 5) : Vec2(0, -4);
      shadow->setPosition(p);
      stakeLayer_->addChild(shadow, (S + 2 - n) * 10 - 1);
      auto* rec = new shadowConfig();
      rec->id = n;
      shadow->setUserObject(rec);
      rec->release();
      shadows_.push_back(shadow);
    }
  }
  splash_ = QMSkeletonAnimation::createWithFile(
      std::string(kSkeletonDir) + "waterbloom/waterbloom.json",
      std::string(kSkeletonDir) + "waterbloom/waterbloom.atlas", 1);
  if (splash_) {
    // Created once and kept hidden, so the skeleton need not be loaded in the middle of a jump.
    splash_->setVisible(false);
    stakeLayer_->addChild(splash_, -1);
  }

  if (BzInstructor* lines = BzInstructor::create()) sceneJson_->addChild(lines, 1000);
  instruction();

  if (QMLayer* popup = sceneJson_->getSubLayer("settlement")) {
    settlement_ = Settlement::create(popup);
    if (settlement_) {
      sceneJson_->addChild(settlement_, 0);
      settlement_->setVisible(false);
    }
  }
  if (fe::Node* wave = sub("BG8_1")) {
    // waterWaveAciton returns the wave to this saved place at the end of each pass.
    if (auto* q = dynamic_cast<QMBase*>(wave)) q->saveCurrentPosition();
  }
  return true;
}

void P007::instruction() {
  instructorBegin();
}

// Darkens the screen with a 60 percent black texture and puts the hint above it. The hint's place
// scales with the window: 1000 by 500 gives (800, 200).
void P007::instructorBegin() {
  const fe::Size win = getWinSize();
  overlay_ =
      fe::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height), false);
  overlay_->clear(0, 0, 0, 0.6f);
  overlay_->setPosition(win.width / 2, win.height / 2);
  sceneJson_->addChild(overlay_, 9999);
  hintSprite_ = QMSprite::create("game/P007_gamejump/hint1.png");
  if (hintSprite_) {
    InteractiveAnimation::tip(hintSprite_, 1, 0, 0, true, 0.5f, 1, nullptr, nullptr);
    hintSprite_->setPosition(0.8f * win.width, 0.4f * win.height);
    sceneJson_->addChild(hintSprite_, 10000);
    SceneUtils::layerChange(hintSprite_, topLayer_, 10000);
  }
}

void P007::instructorEnd() {
  if (instructorEnded_) return;
  // Makes repeated calls harmless: the fade-out starts once.
  instructorEnded_ = true;
  if (hintSprite_) {
    hintSprite_->stopAllActions();
    hintSprite_->runAction(fe::Sequence::create(
        fe::FadeOut::create(0.5f), fe::DelayTime::create(0.2f), fe::RemoveSelf::create()));
    // The node removes itself when its fade ends, so the pointer is dropped now rather than left
    // dangling.
    hintSprite_ = nullptr;
  }
  if (overlay_) {
    overlay_->runAction(fe::Sequence::create(fe::FadeOut::create(0.5f), fe::RemoveSelf::create()));
    overlay_ = nullptr;
  }
}

void P007::startGame() {
  ZRMBaseExtension::startGame();
  paused_ = false;
  waterWaveAciton();
  if (scheduleManager_) scheduleManager_->setPause(false);
  playSound("P007:P007_tech01");
}

void P007::waterWaveAciton() {
  fe::Node* wave = sub("BG8_1");
  if (!wave) return;
  auto* q = dynamic_cast<QMBase*>(wave);
  const Vec2 home = q ? q->getSavedPosition() : wave->getPosition();
  // Stopping and returning home first keeps a second call from stacking two loops or starting from
  // a half-moved position.
  wave->stopAllActions();
  wave->setPosition(home);
  // One round takes seven seconds: four of waiting, three of gliding 2000 units along the course,
  // then an instant return.
  wave->runAction(fe::RepeatForever::create(fe::Sequence::create(
      fe::DelayTime::create(4), fe::MoveBy::create(3, unit(stepSpacing_) * 2000),
      fe::Place::create(home))));
}

void P007::onExit() {
  ZRMBaseExtension::onExit();
  unscheduleUpdate();
}

// The schedule manager runs before the pause test because it has its own pause flag. Positions and
// camera are then updated ahead of the collision and pass checks, which so see this frame's state.
// The Off flags switch single parts out without stopping the rest.
void P007::update(float dt) {
  if (scheduleManager_) scheduleManager_->update(dt);
  if (paused_) return;
  elapsedSeconds_ += dt;
  stepUpdownUpdate(dt);
  updatePassPos();
  if (!jumpCameraOff_) cameraUpdate(dt);
  if (!endPathOff_) camearSlideUpdate();
  if (!stickTestOff_) stickCrashNpc();
  judgetPassBeginEreaUpdate();
  judgetPassBeyondEreaUpdate();
  judgetPassEndEreaUpdate();
  judgetWaterCrashNpc();
  // The share of the step matches the frame time, so a full step takes half a second: dt = 0.05
  // moves a tenth of it.
  if (scrollingBack_) activeGrass(scrollBackStep_ * (dt / 0.5f), true);
  waterParticleUpdate(dt);
  if (aimRunning_) updateProgress();
}

// --- Lookups ---

namespace {
template <class R>
fe::Node* findByStep(const std::vector<fe::Node*>& list, int step) {
  for (fe::Node* n : list) {
    if (auto* r = dynamic_cast<R*>(n->getUserObject())) {
      // These two record types keep their number in step, the others in id. The branch not taken
      // is discarded at compile time, so a record type needs only its own field. The first match
      // in the list wins.
      if constexpr (std::is_same_v<R, StepAConfig> || std::is_same_v<R, StickConfig>) {
        if (r->step == step) return n;
      } else {
        if (r->id == step) return n;
      }
    }
  }
  return nullptr;
}
}  // namespace

// Jump numbers count from 0 and records from 1, so jump 0 finds step 1. The other lookups add one
// in the same way.
fe::Node* P007::getNormalStepByJumNum(int i) const {
  return findByStep<StepAConfig>(stones_, i + 1);
}
fe::Node* P007::getSaveStepByJumNum(int i) const {
  return findByStep<StepAConfig>(saveStones_, i + 1);
}
fe::Node* P007::getLeafStepByJumNum(int i) const {
  for (QMSkeletonAnimation* s : stakes_) {
    if (auto* r = recordOf<StepAConfig>(s); r && r->step == i + 1) return s;
  }
  return nullptr;
}
fe::Node* P007::getStickByJumNum(int i) const {
  return findByStep<StickConfig>(sticks_, i + 1);
}
BzStencilNode* P007::getStencilNodeByJumpNum(int i) const {
  for (BzStencilNode* n : upDownNodes_) {
    if (auto* r = recordOf<StepConfig>(n); r && r->step == i + 1) return n;
  }
  return nullptr;
}
QMSkeletonAnimation* P007::getWaterPipeAmnByJumNum(int i) const {
  for (QMSkeletonAnimation* p : pipes_) {
    if (auto* r = recordOf<WaterPipeInfo>(p); r && r->step == i + 1) return p;
  }
  return nullptr;
}
fe::Node* P007::getShadowByJumNum(int i) const {
  return findByStep<shadowConfig>(shadows_, i + 1);
}
QMSkeletonAnimation* P007::getStepSkeletonAnmJumpNum(int i) const {
  for (QMSkeletonAnimation* r : ripples_) {
    if (auto* c = recordOf<StepAmnConfig>(r); c && c->id == i + 1) return r;
  }
  return nullptr;
}

// Finds the node that stands for a jump, whatever its kind. Slide, belt, cannon and end stone come
// straight from members, the other kinds from the step records; an unlisted kind gives null.
fe::Node* P007::getStepNodeByJumpNum(int i) const {
  switch (getJumptStepType(i)) {
    case kStepStone:
    case kStepStick:
      return getNormalStepByJumNum(i);
    case kStepUpDown:
      return getStencilNodeByJumpNum(i);
    case kStepSlide:
      return slideNode_;
    case kStepStake:
      return getLeafStepByJumNum(jump_.idx());
    case kStepBelt:
      return conveyorLayer_;
    case kStepCannon:
      return cannonBody_;
    case kStepSave:
      return getSaveStepByJumNum(i);
    case kStepAfterEnd:
      return endStone_;
    default:
      return nullptr;
  }
}

// Gives the marker's place in the coordinate space of the reference's parent, the one in which the
// reference's own position is expressed. A null argument or a missing marker gives (0, 0); a
// reference without a parent gives world coordinates.
Vec2 P007::getNpcPosConvertPos(fe::Node* node, fe::Node* reference) {
  if (!node || !reference) return Vec2(0, 0);
  fe::Node* m = node->getChildByName("NpcPos");
  if (!m) return Vec2(0, 0);
  const Vec2 world = node->convertToWorldSpace(m->getPosition());
  fe::Node* parent = reference->getParent();
  return parent ? parent->convertToNodeSpace(world) : world;
}
