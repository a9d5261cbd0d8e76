/*
 * Runs a feeding round: init binds the scene's nodes, startGame slides the dog in, and onArrived
 * fixes the mouth point and opens the box. Touching a food starts a repeated check of whether it
 * covers the mouth; a hit goes to petEatFood, which cuts bites until the food counts as eaten. An
 * eaten food comes back through eatOverPartic and addEatProgress, and a full bar leads to
 * gameComplete. The steps share a few flags: mouthReady spaces the bites, foodFinishing blocks a
 * food that is already eaten, and eatingLocked stops biting during the finish. Most nodes are held
 * as raw pointers that the scene tree keeps alive, so mind the order when you remove any.
 */
#include "games/care/feeding/P001.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/core/GameUtil.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/GL.h"
#include "engine/render/Texture2D.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {

constexpr const char* kTag = "Fennory";
constexpr const char* kSceneFile = "game/json/P001_food.json";
constexpr const char* kCheckFoodKey = "food";

constexpr float kDogScale = 0.5f;
const Vec2 kPetRestPos(681.5f, 88);
constexpr float kRunInSeconds = 2.0f;
// The dog slows its stride for a moment just before it stops.
constexpr float kRunSlowAt = 1.8f;
// The half-speed stride lasts from 1.8 s to 1.95 s, so it is over just before the slide ends at
// 2.0 s.
constexpr float kRunSlowFor = 0.15f;
// Food is held at the mouth point: the bone "zui" this far lower.
constexpr float kMouthDrop = 15;

constexpr float kIconGrowth = 1.1f;
constexpr float kIconPressSeconds = 0.1f;
// The mouth is tested 20 times a second while a food icon is touched, whether or not the finger
// moves.
constexpr float kCheckFoodInterval = 0.05f;
const Vec2 kFoodParkPos(-300, -300);

constexpr float kBarDrop = 8;
constexpr int kTimerZ = 15;
constexpr float kFullBar = 100;
// Four foods fill the bar: 4 x 25 = 100. Anything beyond that is cut off in addEatProgress.
constexpr float kFoodWorth = 25;
constexpr float kBarFillSeconds = 0.8f;
// The last fill is short, so the bar is visibly full well before gameComplete runs kCompleteDelay
// later.
constexpr float kBarLastFillSeconds = 0.1f;
constexpr float kTailSeconds = 0.3f;
constexpr float kTailAim = 10;  // the tail lands this far into the bar's empty part
constexpr int kTailZ = 1100;

constexpr float kCompleteDelay = 0.8f;
constexpr float kFinishDelay = 0.5f;
constexpr float kFinishHold = 3.0f;

constexpr float kBrushScale = 1.7f;
constexpr int kBrushZ = 100;

constexpr float kHintMoveSeconds = 1.0f;
constexpr float kHintFadeSeconds = 0.2f;

const char* const kFoodParts[] = {"food", "food01", "food02"};

}  // namespace

// The new scene is autoreleased, so the caller must add or retain it to keep it. userData is
// stored first, so that code run from init can already read it.
fe::Node* P001::createSceneNode(void* userData) {
  auto* scene = new P001();
  scene->userData = userData;
  scene->autorelease();
  scene->init();
  return scene;
}

void P001::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, {});
  Role::preloadPictures(GameUtil::getInstance()->getGameRoleTag());
}

// Constructor and destructor are defined here because the header only declares CareKit, and a
// unique_ptr needs the complete type to delete it.
P001::P001() = default;

P001::~P001() {
  foodLayers.clear();
}

// --- Building ---

bool P001::init() {
  // Each early return leaves later members null, so the methods that can run afterwards test the
  // pointers they use.
  if (!ZRMBaseExtension::init()) return false;
  initSceneJson(kSceneFile);
  QMLayerJson* json = getSceneJson();
  if (!json) return false;
  boxNode = json->getSubLayer("box");
  foodBar = json->getSubLayer("foodBar");
  foodScroll = foodBar ? foodBar->getChildByName<QMScrollLayer>("ScrollView__Bar") : nullptr;
  foodNode = json->getSubLayer("food");
  progressBar = json->getSubLayer("bar");
  petLayer = json->getSubLayer("pet_layer");
  if (!boxNode || !foodBar || !foodScroll || !foodNode || !progressBar || !petLayer) {
    FE_LOGW(kTag, "P001: the kitchen's scene file lacks its box, foods, bar or dog");
    return false;
  }
  // The kit must exist before initFoodScrollLayer, which asks it to prepare the icons.
  kit = std::make_unique<CareKit>(this, json, boxNode, CareKitStyle::feeding());
  kit->playSound = [this](const std::string& key) { playSound(key); };
  kit->widthOffset = widthOffset;

  roleInit();
  initFoodScrollLayer();
  initFood();
  initEatProgress();
  initBrush();
  createTipFinger();
  // The finger stays hidden but opaque until noneOperaHint places it.
  if (tipFinger) {
    tipFinger->setOpacity(255);
    tipFinger->setVisible(false);
  }
  return true;
}

// Puts the dog where the scene file has its "pet" placeholder, at the same depth and position, and
// hides the placeholder. If no dog can be created, role stays null and the rest of the game runs
// without one.
void P001::roleInit() {
  fe::Node* placeholder = petLayer->getChildByName("pet");
  role = Role::create(roleNumber, false);
  if (!role) return;
  petLayer->addChild(role, placeholder ? placeholder->getLocalZOrder() : 0);
  // Every dog wears the skin of this name here; each dog's own rig draws itself under it.
  role->setSkin("dog01");
  if (placeholder) {
    role->setPosition(placeholder->getPosition());
    placeholder->setVisible(false);
  }
  role->setScale(kDogScale);
  if (RoleDressManager* dress = role->getDressManager()) dress->setUseDefaultEyeLash(true);
  role->setAnimationMix("aniRun", "aniHunger", 0.1f);
}

void P001::initFoodScrollLayer() {
  // The three handlers make up one drag: touching starts the mouth check, moving pulls the food
  // out, and letting go ends the check and sends the food back.
  kit->prepareItems(foodScroll, "ico", [this](QMBase* icon, QMLayer*) {
    icon->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onFoodTouchAble(n, e); });
    icon->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onFoodWillMoveTo(n, e); });
    icon->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onFoodTouchEnded(n, e); });
  });
}

// Collects the food layers in number order. A missing layer is stored as null, so that food n
// stays at index n - 1. The tag carries the food's number, and the saved scale is what
// foodBeEatOnce restores after drawing a bite.
void P001::initFood() {
  foodLayers.clear();
  for (int n = 1; n <= kFoodCount; ++n) {
    char name[24];
    std::snprintf(name, sizeof name, "food_layer%02d", n);
    auto* layer = foodNode->getChildByName<QMLayer>(name);
    if (!layer) FE_LOGW(kTag, "P001: no %s", name);
    if (layer) {
      layer->setTag(n);
      layer->saveCurrentScale();
    }
    foodLayers.push_back(layer);
  }
}

// Moves the bar to the top layer and replaces its fill sprite with a timer that draws the same
// picture cut to a percentage. Without the fill sprite there is no timer, but progress is still
// counted.
void P001::initEatProgress() {
  {
    // Held while it changes parents.
    fe::RefPtr<fe::Node> keep(progressBar);
    // Removing the bar drops its parent's reference; without the extra one it could be destroyed
    // before it is added again.
    progressBar->removeFromParentAndCleanup(false);
    getTopLayer()->addChild(progressBar);
  }
  progressBar->setPositionY(progressBar->getPositionY() - kBarDrop);
  auto* fill = progressBar->getChildByName<fe::Sprite>("bar02");
  if (!fill) {
    FE_LOGW(kTag, "P001: the bar has no fill");
    return;
  }
  progressSize = fill->getContentSize();
  fill->setVisible(false);
  progressTimer = fe::ProgressTimer::create(fill);
  progressTimer->setType(fe::ProgressTimer::Type::Bar);
  // A midpoint at the left and a change rate of 1 across and 0 up make the fill grow from left to
  // right at full height.
  progressTimer->setMidpoint(Vec2(0, 0));
  progressTimer->setBarChangeRate(Vec2(1, 0));
  progressTimer->setPosition(fill->getPosition());
  progressBar->addChild(progressTimer, kTimerZ);
  progressTimer->setPercentage(0);
  eatProgress = 0;
}

void P001::initBrush() {
  brush = QMSprite::create("pen/solid_brush.png");
  if (!brush) {
    FE_LOGW(kTag, "P001: no bite brush");
    return;
  }
  getSceneJson()->addChild(brush, kBrushZ);
  brush->setScale(kBrushScale);
  // foodBeEatOnce divides this saved scale by the food's scale for each bite and then sets it
  // back.
  brush->saveCurrentScale();
  brush->setPosition(Vec2(0, 0));
  // The brush is shown just while foodBeEatOnce draws it off screen, so it does not appear in the
  // kitchen.
  brush->setVisible(false);
  // Where the brush is opaque, the food becomes transparent.
  brush->setBlendFunc(fe::BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
  if (brush->getTexture()) brush->getTexture()->setAntiAliasTexParameters();
}

// --- Run-in ---

void P001::startGame() {
  ZRMBaseExtension::startGame();
  if (!petLayer) return;
  // The slowdown runs on the dog itself, so the captured pointer is valid whenever its steps run.
  if (role) {
    role->playAnimation("aniRun", true);
    Role* dog = role;
    role->runAction(fe::Sequence::create(
        fe::DelayTime::create(kRunSlowAt), fe::CallFunc::create([dog] { dog->setTimeScale(0.5f); }),
        fe::DelayTime::create(kRunSlowFor), fe::CallFunc::create([dog] { dog->setTimeScale(1); })));
  }
  petLayer->runAction(
      fe::Sequence::create(fe::EaseSineOut::create(fe::MoveTo::create(kRunInSeconds, kPetRestPos)),
                           fe::CallFunc::create([this] { onArrived(); })));
}

// Runs when the slide has ended. The mouth point is taken once, in world space, so it must wait
// until the dog stands still; the bites and the mouth test rely on it from then on.
void P001::onArrived() {
  arrived = true;
  if (role) {
    role->playAnimation("aniHunger", true);
    mouthPos = role->getBoneWorldPosition("zui") - Vec2(0, kMouthDrop);
  }
  auto open = [this] {
    kit->openPropBox(foodBar);
    startFoodUseHint();
    playSound("P001:P001_instr01");
  };
  // The box opens after the last frame of the timeline, or at once if the scene file has no such
  // timeline, so the game can be played either way.
  QMActionTimeline* timeline =
      getSceneJson()->playAnimationFramesOnly("foodBar01", false, false, nullptr, {});
  if (timeline) {
    timeline->setPositionFrameOffset(widthOffset);
    timeline->setLastFrameCallFunc(open);
  } else {
    FE_LOGW(kTag, "P001: no foodBar01, the box opens at once");
    open();
  }
}

// --- Touching the foods ---

bool P001::onFoodTouchAble(fe::Node* node, QMTouchEvent* event) {
  if (!kit->mayTouchItem(node, event)) return false;
  // Touches are refused just while the finish plays. Afterwards finishing is false again while
  // completed stays true, so the dog can be fed on.
  if (finishing && completed) return false;
  auto* icon = dynamic_cast<QMSprite*>(node);
  if (!icon) return false;
  touchedIcon = icon;
  // foodOver reads this touch back to end the drag when the food is eaten.
  icon->setUserRef(event->touch);
  icon->stopAllActions();
  icon->runAction(fe::ScaleTo::create(kIconPressSeconds, icon->getSavedScale() * kIconGrowth));
  // Runs until onFoodTouchEnded unschedules it under the same key.
  schedule([this, icon](float dt) { updateCheckFood(dt, icon); }, kCheckFoodInterval,
           kCheckFoodKey);
  kit->stopIdleHint();
  tipFingerFadeOut();
  stopSound("P001:P001_tech01");
  return true;
}

bool P001::onFoodWillMoveTo(fe::Node* node, QMTouchEvent* event) {
  // The callback shows the food's layer and ties it to the icon by its grip. With the grip at (40,
  // 20) and a layer scale of 0.5, the offset is (-20, -10), which brings the grip onto the icon.
  return kit->pullOut(node, event, foodScroll, [this, node] {
    QMLayer* layer = getFoodLayer(node->getTag());
    if (!layer) return;
    layer->setVisible(true);
    fe::Node* grip = layer->getChildByName("node");
    const Vec2 offset = grip ? -(grip->getPosition() * layer->getScaleX()) : Vec2();
    layer->followNode(node, offset, false, false);
    currentFoodLayer = layer;
    // Both counts start from the full picture: one is the base for the share that is left, the
    // other is what the first bite is compared with.
    foodPixelsAtStart = lastPixelCount = getFoodPexNum(node->getTag());
  });
}

void P001::onFoodTouchEnded(fe::Node* node, QMTouchEvent* event) {
  auto* icon = dynamic_cast<QMSprite*>(node);
  if (!icon) return;
  icon->stopAllActions();
  unschedule(kCheckFoodKey);
  touchedIcon = nullptr;
  // Only a food that was dragged out needs the way back; after a click or a mere scroll the icon
  // is still in the box.
  if (!event->isClick() && foodScroll->isScrollPaused()) {
    QMLayer* layer = getFoodLayer(icon->getTag());
    kit->backToScroll(icon, foodScroll, [this, layer] { putFoodBack(layer); });
  }
  // After the flight back has started, which stops the icon's actions.
  icon->runAction(fe::ScaleTo::create(kIconPressSeconds, icon->getSavedScale()));
  if (!completed) startFoodUseHint();
}

void P001::updateCheckFood(float, QMSprite* icon) {
  // mouthReady is false for 2.5 s from the start of a bite, and foodFinishing is true from the
  // last bite until the food has been put back.
  if (!mouthReady || foodFinishing || !icon) return;
  const int n = icon->getTag();
  // Only a food that is out of the box and under the finger is bitten.
  QMLayer* layer = getFoodLayer(n);
  if (!layer || layer != currentFoodLayer || !layer->isVisible()) return;
  if (!foodScroll->isScrollPaused()) return;
  if (foodCheckRangeInMouth(n)) petEatFood(getFoodSpByFoodLay(currentFoodLayer));
}

// Measures from the part's centre. A part of 200 x 100 is hit when the mouth is less than 100 away
// sideways and less than 50 up or down.
bool P001::foodCheckRangeInMouth(int n) {
  QMSprite* part = getFoodSpByFoodLay(getFoodLayer(n));
  if (!part || !part->getParent()) return false;
  const Vec2 w = part->getParent()->convertToWorldSpace(part->getPosition());
  const fe::Size size = part->getContentSize();
  return std::abs(w.x - mouthPos.x) < size.width * 0.5f &&
         std::abs(w.y - mouthPos.y) < size.height * 0.5f;
}

// Makes the food whole for its next use: it stops following the icon, gets its full picture back
// in place of the bitten one, and shows the pieces that food1FadeOut and food2Throw hid. Clearing
// foodFinishing, even without a layer, lets the next food be bitten.
void P001::putFoodBack(QMLayer* layer) {
  if (layer) {
    layer->setVisible(false);
    layer->followNode(nullptr);
    layer->setPosition(kFoodParkPos);
    if (QMSprite* part = getFoodSpByFoodLay(layer)) {
      part->stopAllActions();
      part->setOpacity(255);
      part->setTexture(foodPicture(layer->getTag()));
    }
    for (const char* name : kFoodParts) {
      if (fe::Node* piece = layer->getChildByName(name)) piece->setVisible(true);
    }
  }
  foodFinishing = false;
}

// --- Foods ---

QMLayer* P001::getFoodLayer(int n) const {
  // Food numbers start at 1. The result is null for a number out of range and for a layer the
  // scene file lacks.
  if (n < 1 || n > static_cast<int>(foodLayers.size())) return nullptr;
  return foodLayers[n - 1];
}

QMSprite* P001::getFoodSpByFoodLay(QMLayer* foodLayer) {
  if (!foodLayer) return nullptr;
  if (auto* part = foodLayer->getChildByName<QMSprite>("food")) return part;
  return foodLayer->getChildByName<QMSprite>("food01");
}

int P001::getFoodFullNum(int n) {
  return n >= 1 && n <= kFoodCount ? static_cast<int>(kFoodWorth) : 0;
}

// Food 3 gives "type01/type01_03.png" and food 10 gives "type02/type10.png". The two name patterns
// differ, so new pictures must follow the one for their range.
std::string P001::foodPicture(int n) {
  char path[64];
  if (n >= 7 && n <= kFoodCount) {
    std::snprintf(path, sizeof path, "game/P001_food/food/type02/type%02d.png", n);
  } else {
    std::snprintf(path, sizeof path, "game/P001_food/food/type01/type01_%02d.png", n);
  }
  return path;
}

// --- The bar ---

void P001::eatOverPartic(float value) {
  fe::ParticleSystem* tail = fe::ParticleSystemQuad::create("particles/com_tail.plist");
  if (!tail || !progressBar->getParent()) {
    addEatProgress(value);
    return;
  }
  tail->setAutoRemoveOnFinish(true);
  tail->setPosition(convertToNodeSpace(mouthPos));
  addChild(tail, kTailZ);
  const Vec2 bar = progressBar->getParent()->convertToWorldSpace(progressBar->getPosition());
  const float filled = progressTimer ? progressTimer->getPercentage() / 100 : 0;
  // Aims just past the filled part. For a bar 400 wide and half full, x is bar.x - 200 + 10 + 200,
  // which is 10 right of the middle.
  const Vec2 target(bar.x - progressSize.width * 0.5f + kTailAim + filled * progressSize.width,
                    bar.y);
  tail->runAction(fe::Sequence::create(
      fe::EaseSineIn::create(fe::MoveTo::create(kTailSeconds, convertToNodeSpace(target))),
      fe::CallFunc::create([this, tail, value] {
        playSound("P001:P001_particles");
        addEatProgress(value);
        tail->stopSystem();
      })));
}

// Raises the value at once and lets the drawn bar catch up. The clamp returns kFullBar itself,
// which is why the comparisons with == are exact.
void P001::addEatProgress(float value) {
  eatProgress = std::min(eatProgress + value, kFullBar);
  if (progressTimer) {
    const bool full = eatProgress == kFullBar;
    fe::ProgressTimer* timer = progressTimer;
    progressTimer->runAction(fe::Sequence::create(
        ActionFloat::create(full ? kBarLastFillSeconds : kBarFillSeconds, timer->getPercentage(),
                            eatProgress, [timer](float p) { timer->setPercentage(p); }),
        fe::CallFunc::create([this] {
          // Foods eaten after the finish run this again at 100; the flag keeps the burst to one.
          if (eatProgress != kFullBar || completeParticlesShown) return;
          if (auto* p = fe::ParticleSystemQuad::create("particles/com_complete.plist")) {
            p->setAutoRemoveOnFinish(true);
            p->setPosition(Vec2(progressSize.width * 0.5f, 0));
            progressBar->addChild(p, 100);
          }
          completeParticlesShown = true;
        })));
  }
  // completed is not reset, so the finish runs once. The lock stops new bites until gameComplete
  // releases it.
  if (eatProgress == kFullBar && !completed) {
    completed = true;
    eatingLocked = true;
    runActionDelay(kCompleteDelay, [this] { gameComplete(); });
  }
}

void P001::gameComplete() {
  kit->stopIdleHint();
  tipFingerFadeOut();
  finishing = true;
  // Otherwise the return to the hungry loop, still pending from the last bite, could cut into the
  // finish.
  if (role) role->stopActionByTag(kHungerReturnTag);
  runAction(fe::Sequence::create(fe::DelayTime::create(kFinishDelay), fe::CallFunc::create([this] {
                                   const Vec2 from =
                                       role ? role->getBoneWorldPosition("glasses") : Vec2();
                                   baseGameFinish(getGameNumber(), 0, from, role);
                                 }),
                                 fe::DelayTime::create(kFinishHold), fe::CallFunc::create([this] {
                                   // Biting is possible again 0.5 + 3.0 = 3.5 s after gameComplete
                                   // began.
                                   eatingLocked = false;
                                   finishing = false;
                                 })));
}

// Uses the bar's icon, then the bar itself, then the corner of the scene, whichever is found
// first.
Vec2 P001::getFinishStarActionBeginWPos() {
  QMLayerJson* json = getSceneJson();
  fe::Node* bar = json ? json->getSubLayer("bar") : nullptr;
  if (!bar) return getSceneRect().origin;
  fe::Node* from = json->getSubSprite("icon");
  if (!from) from = bar;
  return from->getParent() ? from->getParent()->convertToWorldSpace(from->getPosition())
                           : from->getPosition();
}

// --- The idle hint ---

int P001::getHintTicks() const {
  return kit ? kit->idleTicks() : 0;
}

void P001::startFoodUseHint() {
  kit->startIdleHint([this] {
    // Checked when the hint fires, since the game may have been completed after the wait began.
    if (!completed) noneOperaHint();
  });
}

void P001::noneOperaHint() {
  if (!tipFinger || !role) return;
  const Vec2 start = kit->firstItemHintPoint(foodScroll);
  const Vec2 target = role->getBoneWorldPosition("zui") - Vec2(0, kMouthDrop);
  QMSkeletonAnimation* finger = tipFinger;
  // Ends an earlier loop, so that repeated hints do not pile up on the finger.
  finger->stopAllActions();
  finger->setPosition(convertToNodeSpace(start));
  finger->setOpacity(255);
  finger->setVisible(true);
  // One round takes 1.0 + 0.2 + 0.2 = 1.4 s. The finger jumps back while it is faded out, so the
  // jump is not seen.
  finger->runAction(fe::RepeatForever::create(fe::Sequence::create(
      fe::MoveTo::create(kHintMoveSeconds, convertToNodeSpace(target)),
      fe::FadeOut::create(kHintFadeSeconds), fe::Place::create(convertToNodeSpace(start)),
      fe::FadeIn::create(kHintFadeSeconds))));
  playSound("P001:P001_tech01");
}

Vec2 P001::toSceneLayer(const Vec2& world) const {
  return kit ? kit->worldToScene(world) : world;
}
