/*
 * Runs the dog's bath as eight numbered steps, each prepared by stepInit, started by stepBegin and
 * closed once by stepEnd. init() loads the scene file, fails if a needed node is absent, and
 * builds the dog and two CareKits that share one closed box. startGame() enters step 1; from then
 * on a poll of stepDone moves to the next step, while the Next button ends the current one. The
 * idle count runs through the gel box's kit, and the hint is chosen from currentStep when it falls
 * due.
 */
#include "games/care/washing/P002.h"

#include <cmath>
#include <cstdio>
#include "app/core/GameUtil.h"
#include "bridge/sprites/TipArrowSprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsRandom.h"

using fe::Vec2;

namespace {
constexpr const char* kSceneFile = "game/json/P002_wash.json";
constexpr const char* kTag = "Fennory";
constexpr const char* kStepPollKey = "P002StepPoll";
constexpr float kDogScale = 0.5f;
}  // namespace

// Autorelease comes before init(), so a scene whose init() fails is still freed by the pool when
// null is returned. userData is set earlier still, so init() can read it.
fe::Node* P002::createSceneNode(void* data) {
  auto* scene = new P002();
  scene->userData = data;
  scene->autorelease();
  if (!scene->init()) return nullptr;
  return scene;
}

namespace {

// The flea step's box and fleas, which come up a second into the scene.
std::vector<std::string> fleaStepFiles(int dog) {
  char box[64];
  std::snprintf(box, sizeof box, "game/P002_wash/pipup_back%02d.png", dog);
  return {"game/P002_wash/pipup_back04.png",         box,
          "game/skeleton/P002_wash/flea/flea01.png", "game/skeleton/P002_wash/flea/flea02.png",
          "game/skeleton/P002_wash/flea/flea03.png", "game/skeleton/P002_wash/flea/flea04.png"};
}

}  // namespace

void P002::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, {});
  const int dog = GameUtil::getInstance()->getGameRoleTag();
  Role::preloadPictures(dog);
  QMLayerJsonPreload::getInstance()->asyncPreloadImages(fleaStepFiles(dog), nullptr, {});
}

P002::~P002() {
  bubbles.clear();
  tubBubbles.clear();
  perfumeItems.clear();
}

void P002::onEnter() {
  ZRMBaseExtension::onEnter();
}
void P002::onEnterTransitionDidFinish() {
  ZRMBaseExtension::onEnterTransitionDidFinish();
}
void P002::onExit() {
  ZRMBaseExtension::onExit();
}
void P002::initSceneJson(const char* file) {
  ZRMBaseExtension::initSceneJson(file);
}

fe::Rect P002::worldRectOf(fe::Node* node) {
  const fe::Size s = node->getContentSize();
  const Vec2 a = node->convertToWorldSpace(Vec2());
  // Two opposite corners are enough for an unrotated node, and min and abs keep the size positive
  // when it is mirrored: corners (200, 100) and (120, 160) give origin (120, 100) and size 80 by
  // 60.
  const Vec2 b = node->convertToWorldSpace(Vec2(s.width, s.height));
  return fe::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool P002::init() {
  if (!PBase::init()) return false;
  for (const std::string& file : fleaStepFiles(GameUtil::getInstance()->getGameRoleTag())) {
    // Only pictures already in the cache are kept; one that is not there yet is skipped, not
    // loaded.
    if (fe::Texture2D* t = fe::TextureCache::instance().getTextureForKey(file))
      fleaPictures_.emplace_back(t);
  }
  initSceneJson(kSceneFile);
  QMLayerJson* scene = getSceneJson();
  if (!scene) return false;

  petLayer = scene->getSubNode("pet_layer");
  petPlaceholder = petLayer ? petLayer->getChildByName<QMSkeletonAnimation>("pet") : nullptr;
  foamHead = petLayer ? petLayer->getChildByName("foam_head") : nullptr;
  foamBody = petLayer ? petLayer->getChildByName("foam_body") : nullptr;
  perfumer = petLayer ? petLayer->getChildByName("perfumer") : nullptr;
  popupLayer = scene->getSubLayer("popup__layer");
  towel = scene->getSubSprite("towel");
  box = scene->getSubLayer("box");
  propLayer = scene->getSubNode("prop_layer");
  if (propLayer) {
    bathtubLayer = propLayer->getChildByName("bathtub_layer");
    shower = propLayer->getChildByName<QMSprite>("water");
    bathBall = propLayer->getChildByName<QMSprite>("washball");
    brush = propLayer->getChildByName<QMSprite>("brush");
    drier = propLayer->getChildByName<QMSprite>("drier");
  }
  gelBar = scene->getSubLayer("bathfoamBar");
  gelScroll = gelBar ? gelBar->getChildByName<QMScrollLayer>("ScrollView__Bar") : nullptr;
  perfumeBar = scene->getSubLayer("perfumerBar");
  perfumeScroll =
      perfumeBar ? perfumeBar->getChildByName<QMScrollLayer>("ScrollView__Bar") : nullptr;
  perfumeLayer = scene->getSubNode("perfumer_Layer");
  // One check covers the lookups above, which leave null wherever a parent is missing; gelBar and
  // perfumeBar are covered through their scrollers. Past this point the steps use these nodes
  // without testing them, while the dog may still be null.
  if (!petLayer || !petPlaceholder || !foamHead || !foamBody || !perfumer || !popupLayer || !box ||
      !propLayer || !bathtubLayer || !shower || !bathBall || !brush || !drier || !gelScroll ||
      !perfumeScroll || !perfumeLayer || !towel) {
    FE_LOGW(kTag, "P002: %s lacks a node of the bathroom", kSceneFile);
    return false;
  }

  // Everything is hidden first and only the four nodes of the opening view come back, so a layer
  // that a later step needs has to be shown by then, as openPropBox() does for its bar.
  for (fe::Node* child : scene->getChildren()) child->setVisible(false);
  if (fe::Node* bg = scene->getSubNode("bg")) bg->setVisible(true);
  petLayer->setVisible(true);
  propLayer->setVisible(true);
  box->setVisible(true);

  // Both kits are given the same closed box, so the two prop boxes take turns with it. Their
  // styles differ just in the badge keys, such as showerGel01 and perumer01.
  gelKit_ = std::make_unique<CareKit>(this, scene, box, CareKitStyle::washing("showerGel"));
  perfumeKit_ = std::make_unique<CareKit>(this, scene, box, CareKitStyle::washing("perumer"));
  for (CareKit* kit : {gelKit_.get(), perfumeKit_.get()}) {
    kit->playSound = [this](const std::string& key) { playSound(key); };
    kit->widthOffset = widthOffset;
  }

  roleNumber = GameUtil::getInstance()->getGameRoleTag();
  roleInit();
  popupLayer->setLocalZOrder(petLayer->getLocalZOrder() + 1);
  addNextBtn(false);
  createTipFinger();
  gelKit_->hintFinger = tipFinger;
  perfumeKit_->hintFinger = tipFinger;
  return true;
}

void P002::roleInit() {
  dog = Role::create(roleNumber, false);
  if (!dog) return;
  dog->setSkin("dog01");
  petLayer->addChild(dog);
  dog->setPosition(petPlaceholder->getPosition());
  dog->setLocalZOrder(petPlaceholder->getLocalZOrder());
  dog->setScale(kDogScale);
  petPlaceholder->setVisible(false);
  dog->playAnimation("aniIdle", true);
  perfumer->setVisible(false);

  // The foam moves with the bones by their displacement from here on.
  dog->update(0);
  // The offset is the bone's negated position, so the foam starts with no shift: a bone at (30,
  // 40) gives (-30, -40), and when it moves to (35, 38) the foam moves by (5, -2). The update(0)
  // above comes first so that the pose is set before the bones are read.
  dog->bindNodeToBone(foamHead, "bizi", Vec2() - dog->getBonePosition("bizi"));
  dog->bindNodeToBone(foamBody, "st", Vec2() - dog->getBonePosition("st"));
  if (RoleDressManager* look = dog->getDressManager()) look->setUseDefaultEyeLash(true);
  for (fe::Node* foam : {foamHead, foamBody}) {
    for (fe::Node* dot : foam->getChildren()) {
      dot->setVisible(false);
      dot->setScale(0);
      dot->setTag(0);
      ++foamTotal;
    }
  }
}

Vec2 P002::dogBoneWorld(const std::string& bone) const {
  return dog ? dog->getBoneWorldPosition(bone) : Vec2();
}

void P002::startGame() {
  PBase::startGame();
  stepInit(1);
  stepBegin(1);
}

void P002::onNextBtnClickedCallback() {
  disableNextBtn(true, true);
  stepEnd(currentStep);
}

void P002::beforeJumpBubbleJumpGameCall() {
  // Step 8 can end here or in btnFinishGameSecondClickFun(). stepEnd() acts once per step, so
  // perfumeStepEnd() runs a single time even if both are called.
  stepEnd(8);
  PBase::beforeJumpBubbleJumpGameCall();
}

void P002::btnFinishGameSecondClickFun() {
  stepEnd(8);
  PBase::btnFinishGameSecondClickFun();
}

// --- The step machine ---

void P002::playTimeline(const std::string& name, bool shifted, std::function<void()> atEnd) {
  QMLayerJson* scene = getSceneJson();
  QMActionTimeline* t = scene->playAnimationFramesOnly(name, false, false, nullptr);
  // Without the timeline atEnd runs at once, since the steps chain on from it and would otherwise
  // never reach their next part.
  if (!t) {
    FE_LOGW(kTag, "P002: no timeline %s", name.c_str());
    if (atEnd) atEnd();
    return;
  }
  if (shifted) t->setPositionFrameOffset(widthOffset);
  if (atEnd) t->setLastFrameCallFunc(std::move(atEnd));
}

void P002::stepBegin(int step) {
  if (step < 1 || step > 8) return;
  idleTickCount = 0;
  // Set here and not in stepInit(), so while stepInit(next) runs, currentStep still names the step
  // before.
  currentStep = step;
  FE_LOGD(kTag, "game:%d", step);
  QMLayerJson* scene = getSceneJson();
  switch (step) {
    case 1:
      if (dog) dog->visibleShadow(false, 0);
      playTimeline("intro", false, [this] {
        if (dog) dog->visibleShadow(true, 0);
        runActionDelay(0.5f, [this] { hitFleaLayShow(); });
      });
      break;
    case 2:
      playSound("Common:move_in");
      playTimeline("headIn", true, [this] {
        // Saved only once headIn has brought the shower to its place, because CareKit::returnTool
        // sends a tool to its saved position.
        shower->saveCurrentPosition();
        shower->setEnabled(true, true);
        playSound("P002:P002_tech02");
        startIdleHint();
      });
      break;
    case 3: {
      auto* black = fe::LayerColor::create(fe::Color4B(0, 0, 0, 155));
      black->setName("black");
      scene->addChild(black, propLayer->getLocalZOrder() - 1);
      playTimeline("ballIn", false, [this] {
        bathBall->saveCurrentPosition();
        playSound("Common:move_in");
        playTimeline("boxIn", true, [this] {
          // The box opens only at the end of boxIn, because openPropBox() places the bar from the
          // closed box's position at that moment.
          gelKit_->openPropBox(gelBar);
          playSound("P002:P002_tech03");
          startIdleHint();
        });
      });
      break;
    }
    case 4:
      bathBall->setEnabled(true, true);
      playSound("P002:P002_tech06");
      if (bathBall->getUserTag() == 0) startIdleHint();
      break;
    case 5:
      paopaoCreate();
      playSound("P002:P002_tech07");
      break;
    case 6: {
      const Vec2 from = petLayer->getParent()->convertToWorldSpace(petLayer->getPosition());
      tipFingerRepeatTapFromTo(convertToNodeSpace(from + Vec2(0, 50)),
                               convertToNodeSpace(from + Vec2(0, 250)));
      playSound("P002:P002_tech08");
      startIdleHint();
      break;
    }
    case 7: {
      const Vec2 from = petLayer->getParent()->convertToWorldSpace(petLayer->getPosition());
      tipFingerRepeatTapFromTo(convertToNodeSpace(from + Vec2(0, 50)),
                               convertToNodeSpace(from + Vec2(0, 250)));
      if (dog) dog->setEnabled(true, true);
      break;
    }
    case 8:
      playSound("Common:move_in");
      playTimeline("boxIn", true, [this] {
        perfumeKit_->openPropBox(perfumeBar);
        startIdleHint();
        playSound("P002:P002_tech11");
        perfumer->setVisible(true);
        const float theta = getRotation() * static_cast<float>(M_PI) / 180.0f;
        // The nudge follows the scene's rotation: unrotated it is (-10, 0), at 90 degrees about
        // (0, 10). Its negation brings the arrow back, so the loop does not drift; one round takes
        // 0.2 + 0.2 + 3 = 3.4 s.
        const Vec2 nudge(-10 * std::cos(theta), 10 * std::sin(theta));
        for (TipArrowSprite* arrow : tipArrows) {
          if (!arrow) continue;
          arrow->runAction(fe::RepeatForever::create(
              fe::Sequence::create(fe::MoveBy::create(0.2f, nudge),
                                   fe::MoveBy::create(0.2f, -nudge), fe::DelayTime::create(3.0f))));
        }
      });
      break;
    default:
      break;
  }
}

// Steps 4 and 5 have no setup here: step 4 goes on with the ball that came in during step 3, and
// step 5 makes its bubbles in stepBegin().
void P002::stepInit(int step) {
  switch (step) {
    case 1:
      fleaStepInit();
      break;
    case 2:
      showerStepInit();
      break;
    case 3:
      gelStepInit();
      break;
    case 6:
      tubStepInit();
      break;
    case 7:
      blowerStepInit();
      break;
    case 8:
      perfumeStepInit();
      break;
    default:
      break;
  }
}

void P002::stepEnd(int step) {
  if (step < 1 || step > 8 || stepEnded_[step - 1]) return;
  // Marked before the step's own ending runs, so a second call, even from inside that ending,
  // returns at the check above. Step 1 uses entry 0 and step 8 entry 7.
  stepEnded_[step - 1] = true;
  switch (step) {
    case 1:
      fleaStepEnd();
      break;
    case 2:
      showerStepEnd();
      break;
    case 3:
      gelStepEnd();
      break;
    case 4:
      ballStepEnd();
      break;
    case 5:
      bubbleStepEnd();
      break;
    case 6:
      tubStepEnd();
      break;
    case 7:
      blowerStepEnd();
      break;
    case 8:
      perfumeStepEnd();
      break;
    default:
      break;
  }
}

void P002::schedulePoll() {
  schedule([this](float dt) { updateIsStepEnd(dt); }, 0, kStepPollKey);
}

void P002::updateIsStepEnd(float) {
  if (!stepDone) return;
  // The poll removes itself and the flag is cleared before the next step is set up, so one
  // stepDone moves on by one step and schedulePoll() is needed again for the next. After step 8,
  // next is 9, which stepInit() and stepBegin() both ignore, so currentStep stays 8.
  unschedule(kStepPollKey);
  stepDone = false;
  const int next = currentStep + 1;
  stepInit(next);
  stepBegin(next);
}

// --- Hints ---

void P002::startIdleHint() {
  idleTickCount = 0;
  // The count runs on gelKit_ in the perfume step too: both kits share this host and so one timer
  // key.
  gelKit_->startIdleHint([this] { hintForCurrentStep(); },
                         [this] { return finished || isNextEnabled(); });
}

void P002::stopIdleHint() {
  gelKit_->stopIdleHint();
}

// The gel box's kit ticks every second and counts the quiet ones (skipping them once the game is
// complete or while Next waits); at the fifth this shows the current step's hint.
void P002::updatePropUseHint(float) {
  hintForCurrentStep();
}

void P002::hintForCurrentStep() {
  switch (currentStep) {
    case 1:
      _1_flea_noneOperaHint();
      break;
    case 2:
      _2_shower_noneOperaHint();
      break;
    case 3:
      _3_muyulu_noneOperaHint();
      break;
    case 4:
      _4_bathBall_noneOperaHint();
      break;
    case 5:
      _5_paopao_noneOperaHint();
      break;
    case 6:
      _6_brush_noneOperaHint();
      break;
    case 7:
      _7_blower_noneOperaHint();
      break;
    case 8:
      _8_perfume_noneOperaHint();
      break;
    default:
      break;
  }
}

void P002::tipFingerClick(const Vec2& world) {
  if (!tipFinger) return;
  // Stopping first cancels a fade-out still running. The finger then waits 0.3 s and fades in over
  // 0.2 s, so it is fully shown after half a second.
  tipFinger->stopAllActions();
  tipFinger->setPosition(convertToNodeSpace(world));
  tipFinger->playAnimation("aniTap", true);
  tipFinger->runAction(fe::Sequence::create(fe::DelayTime::create(0.3f), fe::FadeIn::create(0.2f)));
}

void P002::tipFingerFadeOut() {
  if (!tipFinger) return;
  tipFinger->stopAllActions();
  tipFinger->runAction(fe::FadeOut::create(0.2f));
}

namespace {
// Answers the same point that CareKit::pickUpTool brings under the finger, so the hint taps where
// the tool will be held. Without an "adsorbent" child it is the tool's own position, and (0, 0)
// for no tool or no parent.
Vec2 gripWorld(fe::Node* tool) {
  fe::Node* grip = tool ? tool->getChildByName("adsorbent") : nullptr;
  if (!grip)
    return tool && tool->getParent() ? tool->getParent()->convertToWorldSpace(tool->getPosition())
                                     : Vec2();
  return grip->getParent()->convertToWorldSpace(grip->getPosition());
}
}  // namespace

void P002::_2_shower_noneOperaHint() {
  tipFingerClick(gripWorld(shower));
}

void P002::_3_muyulu_noneOperaHint() {
  if (tipFinger) tipFinger->playAnimation("aniTap01", false);
  const Vec2 ball = bathBall->getParent()->convertToWorldSpace(bathBall->getPosition());
  tipFingerRepeatTapFromTo(convertToNodeSpace(gelKit_->firstItemHintPoint(gelScroll)),
                           convertToNodeSpace(ball));
}

void P002::_4_bathBall_noneOperaHint() {
  tipFingerClick(gripWorld(bathBall));
}

void P002::_5_paopao_noneOperaHint() {
  // With no bubbles there is no valid index to draw, so no hint is shown.
  if (bubbles.empty()) return;
  QMSprite* b = bubbles[QMUtils::randomInt(static_cast<int>(bubbles.size()))];
  tipFingerClick(b->getParent()->convertToWorldSpace(b->getPosition()));
}

void P002::_6_brush_noneOperaHint() {
  // Until the dog sits in the tub the brush is still off screen: the hint keeps showing the
  // climb.
  if (!brush->isEnabled()) {
    const Vec2 from = petLayer->getParent()->convertToWorldSpace(petLayer->getPosition());
    tipFingerRepeatTapFromTo(convertToNodeSpace(from + Vec2(0, 50)),
                             convertToNodeSpace(from + Vec2(0, 250)));
    return;
  }
  if (tipFinger) tipFinger->playAnimation("aniTap01", false);
  tipFingerClick(gripWorld(brush));
}

void P002::_7_blower_noneOperaHint() {
  tipFingerClick(gripWorld(drier));
}

void P002::_8_perfume_noneOperaHint() {
  if (tipFinger) tipFinger->playAnimation("aniTap01", false);
  // Picks the first area whose entry is still 0: entries (0, 0) give area 0, (1, 0) area 1 and (1,
  // 1) area 2.
  const int target = targetPerfume[0] == 0 ? 0 : (targetPerfume[1] != 0 ? 2 : 1);
  QMLayer* area = targetAreas[target];
  if (!area) return;
  // Half the size leads from the area's lower-left corner to its middle: 200 by 100 at world (300,
  // 400) gives (400, 450) when unscaled.
  const fe::Size half = area->getContentSize() * 0.5f;
  const Vec2 to =
      area->getParent()->convertToWorldSpace(area->getPosition()) + Vec2(half.width, half.height);
  tipFingerRepeatTapFromTo(convertToNodeSpace(perfumeKit_->firstItemHintPoint(perfumeScroll)),
                           convertToNodeSpace(to));
}

void P002::playCompletePar(const Vec2& world) {
  // A zero vector stands for no point given and puts the sparkle at the dog's bone, so a target at
  // exactly (0, 0) cannot be asked for.
  gelKit_->playCompletePar(world == Vec2() ? dogBoneWorld("bizi") : world);
}

// pickUpTool() multiplies the saved scale, so it is saved here before the tool has grown. The
// position is left out, as stepBegin() saves it for the shower and the ball once they have slid
// in. The tool stays disabled until its step enables it.
void P002::prepareTool(QMSprite* tool) {
  tool->saveCurrentScale();
  tool->saveCurrentRotation();
  tool->noClickMoveEffect();
  tool->setEnabled(false, true);
}
