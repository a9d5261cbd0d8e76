/*
 * Runs the grooming scene as a machine of seven steps. For each step stepInit prepares it,
 * stepBegin plays its entrance and unlocks its tool, and stepEnd locks the tool, saves the result
 * and starts the exit. The exit raises stepDone, and a scheduled poll that sees the flag starts
 * the next step. Step 7 has no successor and is ended by the ways of leaving the game instead.
 * Beside this runs an idle timer that shows a hint for the current step when nothing has restarted
 * it for a few seconds.
 */
#include "games/care/grooming/P003.h"

#include <cstdio>

#include "app/animation/InteractiveAnimation.h"
#include "app/core/GameUtil.h"
#include "app/core/Random.h"
#include "app/rewards/ManagerDressScore.h"
#include "app/start/Common.h"
#include "bridge/sprites/UIFrameSprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "games/care/kit/CareKit.h"
#include "home/dog/PropRecommendTip.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "widgets/json/QMActionTimeline.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/json/QMLayerJsonPreload.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/paint/QMCanvas.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
constexpr const char* kTag = "Fennory";
constexpr const char* kSceneFile = "game/json/P003_makeup.json";
constexpr const char* kStepPollKey = "P003StepPoll";
constexpr const char* kHintKey = "P003Hint";
// Counted in calls of a one-second timer, so the hint comes about five seconds after the timer was
// last started.
constexpr int kHintTick = 5;
constexpr float kRockDegrees = 30;
const fe::Vec2 kToolExit(1490, 345);  // where a step's tool flies off to

// The voice each step plays once its tool is ready, and the one its end stops.
constexpr const char* kStepVoice[8] = {"",
                                       "P003:P003_tech01",
                                       "P003:P003_tech02",
                                       "P003:P003_tech04",
                                       "P003:P003_tech05",
                                       "P003:P003_tech06",
                                       "P003:P003_tech07",
                                       "P003:P003_tech08"};
}  // namespace

// Starts a tuft's counting afresh. skinKind is left out on purpose of the reset list: it keeps its
// value through init().
void P003::roanState::init() {
  moveCount = 0;
  playing = false;
  strokes = 0;
  done = false;
  anchor = Vec2();
}

fe::Node* P003::createSceneNode(void* param) {
  auto* scene = new P003();
  // The parameter is stored before init() so that it is already there while the scene is being
  // built. Autorelease also comes first, so a scene whose init() fails is left to the pool and the
  // caller gets null.
  scene->userData = param;
  scene->autorelease();
  if (!scene->init()) return nullptr;
  return scene;
}

void P003::asyncLoadSceneResource() {
  // The same scene file that init() reads, so the preload serves the scene that is opened next.
  QMLayerJsonPreload::getInstance()->asyncPreload(kSceneFile, nullptr, nullptr);
  Role::preloadPictures(GameUtil::getInstance()->getGameRoleTag());
}

// Defined here and not in the header because the unique_ptr to CareKit needs the complete type to
// delete it, and the header only declares that class.
P003::~P003() = default;

void P003::onEnter() {
  PBase::onEnter();
}
void P003::onEnterTransitionDidFinish() {
  PBase::onEnterTransitionDidFinish();
}

void P003::onExit() {
  // Both timers call back into this scene, so they are taken off by key before the base class
  // leaves.
  unschedule(kStepPollKey);
  unschedule(kHintKey);
  PBase::onExit();
}

void P003::initSceneJson(const char* file) {
  ZRMBaseExtension::initSceneJson(file);
}

// Collects the nodes from the scene file and gives up with false if one that the steps use without
// checking is missing. The role and the wish bubble are looser: init() succeeds without them, so
// later code tests those pointers.
bool P003::init() {
  if (!PBase::init()) return false;
  initSceneJson(kSceneFile);
  QMLayerJson* json = getSceneJson();
  if (!json) return false;

  petLayer = json->getSubNode("pet_layer");
  propLayer = json->getSubNode("prop_layer");
  hairStyleLayer = json->getSubNode("hairstyle_layer");
  hairColorLayer = json->getSubNode("haircolor_layer");
  faceDrawBar = json->getSubLayer("facedrawBar");
  coolEyesBar = json->getSubLayer("cooleyesBar");
  decorationBar = json->getSubLayer("decorationBar");
  box = json->getSubNode("box");
  if (!petLayer || !propLayer || !hairStyleLayer || !hairColorLayer || !faceDrawBar ||
      !coolEyesBar || !decorationBar || !box) {
    FE_LOGW(kTag, "P003: the scene file lacks a layer");
    return false;
  }
  petPlaceholder = petLayer->getChildByName("pet");
  comb = dynamic_cast<QMSprite*>(propLayer->getChildByName("comb"));
  eyelashBrush = dynamic_cast<QMSprite*>(propLayer->getChildByName("eyelash"));
  hairMaker = dynamic_cast<QMLayer*>(hairStyleLayer->getChildByName("hairmaker"));
  hairParticles = hairStyleLayer->getChildByName("plist");
  // Each lookup that depends on a parent yields null when the parent is missing, so the one check
  // further down covers both cases.
  hairStyleScroll = hairMaker ? hairMaker->getChildByName<QMScrollLayer>("ScrollView") : nullptr;
  fe::Node* disk = hairColorLayer->getChildByName("disk_layer");
  tray = disk ? dynamic_cast<QMSprite*>(disk->getChildByName("tray")) : nullptr;
  colorBrushLayer = dynamic_cast<QMLayer*>(hairColorLayer->getChildByName("colorbrush_layer"));
  colorBrush = colorBrushLayer
                   ? dynamic_cast<QMSprite*>(colorBrushLayer->getChildByName("colorbrush"))
                   : nullptr;
  faceDrawScroll = faceDrawBar->getChildByName<QMScrollLayer>("ScrollView__Bar");
  coolEyesScroll = coolEyesBar->getChildByName<QMScrollLayer>("ScrollView__Bar");
  decorationScroll = decorationBar->getChildByName<QMScrollLayer>("ScrollView__Bar");
  if (!petPlaceholder || !comb || !eyelashBrush || !hairMaker || !hairParticles ||
      !hairStyleScroll || !tray || !colorBrushLayer || !colorBrush || !faceDrawScroll ||
      !coolEyesScroll || !decorationScroll) {
    FE_LOGW(kTag, "P003: the scene file lacks a tool or a list");
    return false;
  }

  // Everything goes dark first and four nodes come back. A layer newly added to the scene file
  // therefore starts hidden unless its name is put in the list below.
  for (fe::Node* child : json->getChildren()) child->setVisible(false);
  for (const char* name : {"bg", "pet_layer", "prop_layer", "box"}) {
    if (fe::Node* n = json->getSubNode(name)) n->setVisible(true);
  }

  // Built after the checks above, so the kit is given a box that exists.
  kit = std::make_unique<CareKit>(this, json, box, CareKitStyle::grooming());
  kit->playSound = [this](const std::string& key) { playSound(key); };
  kit->widthOffset = widthOffset;

  roleInit();
  createTipFinger();
  kit->hintFinger = tipFinger;
  addNextBtn(false);

  raterLayer = json->getSubLayer("rater_layer");
  if (raterLayer) {
    // The layer is visible just while the bubble is set up inside it, then hidden again until a
    // step shows it. Without this layer wishTip stays null.
    raterLayer->setVisible(true);
    wishTip = new PropRecommendTip();
    wishTip->autorelease();
    wishTip->init(raterLayer);
    wishTip->visibleTip(false, 5);
    addChild(wishTip);
    wishTip->setVisible(false);
    wishTip->enableTip(false);
    raterLayer->setVisible(false);
  }
  return true;
}

// Puts the dog where the placeholder stands, at the same depth in pet_layer, and hides the
// placeholder. The skin name is padded to two digits: role number 3 gives dog03.
void P003::roleInit() {
  role = Role::create(roleNumber, false);
  if (!role) return;
  role->setScale(1.0f);
  char skin[16];
  std::snprintf(skin, sizeof skin, "dog%02d", roleNumber);
  role->setSkin(skin);
  role->setPosition(petPlaceholder->getPosition());
  petLayer->addChild(role, petPlaceholder->getLocalZOrder());
  petPlaceholder->setVisible(false);
  role->playAnimation("aniIdle", true, 0);
  if (RoleDressManager* look = role->getDressManager()) look->setUseDefaultEyeLash(true);
}

void P003::startGame() {
  PBase::startGame();
  stepInit(1);
  stepBegin(1);
}

// --- The step machine ---

void P003::stepInit(int step) {
  if (step < 1 || step > 7) return;
  // Zero stands for no wish. It is cleared before the step's own init, so a wish from the step
  // before is not compared with this step's items.
  wishedItem = 0;
  switch (step) {
    case 1:
      step1Init();
      break;
    case 2:
      step2Init();
      break;
    case 3:
      step3Init();
      break;
    case 4:
      step4Init();
      break;
    case 5:
      step5Init();
      break;
    case 6:
      step6Init();
      break;
    case 7:
      step7Init();
      break;
  }
}

void P003::stepBegin(int step) {
  if (step < 1 || step > 7) return;
  // Set here and not in stepInit, so from step 2 on currentStep still names the step before while
  // a step's init runs.
  currentStep = step;
  hintSeconds = 0;
  RoleDressManager* look = role ? role->getDressManager() : nullptr;
  switch (step) {
    case 1:
      playScene("Intro", false, [this] {
        if (role && role->getDressManager()) role->getDressManager()->openWink(true);
      });
      playScene("combIn", false, [this] {
        // Saved at the last frame of the entrance, when the comb is at its resting place; any
        // earlier and the saved position would be a point on its way in.
        comb->saveCurrentPosition();
        comb->setEnabled(true, true);
        playSound(kStepVoice[1]);
        beginUpdatePropHint();
      });
      break;
    case 2:
      playScene("pet_01", false);
      playSound("Common:move_in");
      playScene("hairStyleIn", true, [this] { onHairStyleListIn(); });
      break;
    case 3:
      playSound("Common:move_in");
      playScene("colorIn", false, [this] {
        // The entrance is a chain: the disk comes in, the tray makes a half turn in one second and
        // becomes touchable, and then the brush comes in. The voice and the idle timer wait for
        // the last link, when both can be used.
        tray->runAction(
            fe::Sequence::create(fe::RotateBy::create(1.0f, 180), fe::CallFunc::create([this] {
                                   tray->setEnabled(true, true);
                                   playScene("brushIn", false, [this] {
                                     colorBrushLayer->saveCurrentPosition();
                                     colorBrushLayer->setEnabled(true, true);
                                     playSound("P003:P003_tech03");
                                     beginUpdatePropHint();
                                   });
                                 })));
      });
      break;
    case 4:
      // No blinking while the lashes are painted, because a blink would swap the attachments the
      // canvases follow. stepEnd turns it on again.
      if (look) look->openWink(false);
      playScene("eyelashIn", false, [this] {
        eyelashBrush->saveCurrentPosition();
        eyelashBrush->saveCurrentScale();
        eyelashBrush->setEnabled(true, true);
        playSound(kStepVoice[4]);
        beginUpdatePropHint();
      });
      break;
    case 5:
      playSound("Common:move_in");
      playScene("boxIn", true, [this] {
        kit->openPropBox(faceDrawBar, [this] {
          playSound(kStepVoice[5]);
          if (role) role->addAnimation("aniIdle0", true, 2, -0.01f);
          if (wishTip) {
            wishTip->visibleTip(false, 6);
            wishTip->enableTip(true);
          }
          // The bubble speaks after it has grown in. With no rater_layer the callback does not
          // run, but then there is no wishTip to speak either.
          showWishLayer(true, [this] {
            if (wishTip) wishTip->visibleSaying(true, {});
          });
          beginUpdatePropHint();
        });
      });
      break;
    case 6:
      if (role) {
        // Clears aniIdle0, which step 5 added, before the plain idle starts again.
        role->stopAllAnimation();
        role->playAnimation("aniIdle", true, 0);
      }
      playSound("Common:move_in");
      playScene("boxIn", true, [this] {
        kit->openPropBox(coolEyesBar, [this] {
          playSound(kStepVoice[6]);
          if (wishTip) {
            wishTip->visibleTip(false, 7);
            wishTip->enableTip(true);
          }
          // Shown without growing, unlike in step 5, whose end disables the bubble but does not
          // call hideWishLayer().
          if (raterLayer) raterLayer->setVisible(true);
          if (wishTip) wishTip->visibleSaying(true, {});
          beginUpdatePropHint();
        });
      });
      break;
    case 7:
      playSound("Common:move_in");
      playScene("boxIn", true, [this] {
        kit->openPropBox(decorationBar, [this] {
          playSound(kStepVoice[7]);
          if (wishTip) {
            wishTip->visibleTip(false, 8);
            wishTip->enableTip(true);
          }
          if (raterLayer) raterLayer->setVisible(true);
          if (wishTip) wishTip->visibleSaying(true, {});
          beginUpdatePropHint();
        });
        // Outside the kit's callback, so the sound does not wait for the box as the voice does.
        Common::sound.play("P001:P001_painting");
      });
      break;
  }
}

void P003::stepEnd(int step) {
  if (step < 1 || step > 7) return;
  // Step 7 ends once, whichever of Finish, the bubble or Back comes first.
  if (step == 7 && step7Ended) return;
  if (step == 7) step7Ended = true;
  endedStep = step;
  endUpdatePropHint();
  stopSound(step == 3 ? "P003:P003_tech04" : kStepVoice[step]);
  // Must be cleared before the exits below start. playScene calls its callback at once when an
  // animation is missing, and a flag raised that early would be lost if it were cleared
  // afterwards.
  stepDone = false;
  // The next step starts from this poll and not from inside the callback of an animation that is
  // still finishing. Nothing follows step 7, so no poll is set and its stepDone stays raised.
  if (step <= 6) {
    schedule([this](float dt) { updateIsStepEnd(dt); }, 0.0f, kStepPollKey);
  }
  RoleDressManager* look = role ? role->getDressManager() : nullptr;
  auto raise = [this] { stepDone = true; };
  switch (step) {
    case 1: {
      playCompletePar(petLayer->getParent()->convertToWorldSpace(petLayer->getPosition()) +
                      Vec2(0, 180));
      // Ends a rocking left over from the idle hint, which would otherwise go on turning the comb
      // during its flight.
      comb->stopAllActions();
      comb->setEnabled(false, true);
      // Off the design's right edge, which a wide screen still shows: it hides when there.
      comb->runAction(fe::Sequence::create(
          fe::DelayTime::create(0.2f), fe::EaseBackIn::create(fe::MoveTo::create(0.6f, kToolExit)),
          fe::Hide::create(), fe::DelayTime::create(0.3f), fe::CallFunc::create(raise)));
      // Frees the five counters; getTuftState() returns null from here on.
      tuftStates.reset();
      break;
    }
    case 2: {
      hairStyleClosed = true;
      hideWishLayer();
      playScene("hairStyleout", true, raise);
      if (wishedItem != 0) hairStyle = wishedItem;
      ManagerDressScore::getInstance()->dressOne(5, hairStyle);
      break;
    }
    case 3: {
      colorBrush->stopAllActions();
      playScene("colorout", false);
      // Two exits play together, and it is the brush's that completes the step.
      playScene("brushout", false, raise);
      if (look) look->saveHairRender(hairResult.get());
      break;
    }
    case 4: {
      if (role) playCompletePar(role->getBoneWorldPosition("bizi"));
      eyelashBrush->stopAllActions();
      eyelashBrush->setEnabled(false, true);
      eyelashBrush->runAction(
          fe::Sequence::create(fe::EaseBackIn::create(fe::MoveTo::create(0.4f, kToolExit)),
                               fe::Hide::create(), fe::CallFunc::create(raise)));
      // Blinking swaps the eyelash pictures, and with them the attachments the canvases follow.
      if (role) {
        if (eyeCanvas1) role->removeBindNode(eyeCanvas1);
        if (eyeCanvas2) role->removeBindNode(eyeCanvas2);
      }
      if (look) {
        // The look is saved and blinking resumes after the canvases are unbound above. In the
        // other order a blink could change the attachments while the canvases still follow them.
        look->saveEyeLash(2);
        look->openWink(true);
      }
      break;
    }
    case 5: {
      if (wishTip) wishTip->enableTip(false);
      if (editFrame) editFrame->hideUIFrame(true, 0.1f);
      closeBoxAndFinishStep(faceDrawBar);
      // The stickers stay on the face but can no longer be touched in the steps that follow.
      for (QMSprite* s : faceStickers) s->setEnabled(false, true);
      recordDressWish(6, faceStickerNumbers);
      if (look) {
        // The first flag is true for the stickers and false for the decorations of step 7, which
        // keeps the two sets in separate painter layers.
        look->oncePainter(faceStickers, true, true);
        look->savePainter(true);
      }
      break;
    }
    case 6: {
      if (wishTip) wishTip->enableTip(false);
      closeBoxAndFinishStep(coolEyesBar);
      ManagerDressScore* wishes = ManagerDressScore::getInstance();
      // An eye's picture number is its item number plus 6. One matching eye grants the wish: with
      // pictures 8 and 9, a wish for item 3 is met by the right eye. For a wish of 4 neither fits,
      // and the left eye's item 2 is recorded.
      if (leftEyeImage == wishedItem + 6 || rightEyeImage == wishedItem + 6) {
        wishes->dressOne(7, wishedItem);
      } else {
        wishes->dressOne(7, leftEyeImage - 6);
      }
      if (look) {
        look->saveEyeBall(leftEyeImage - 6, true);
        look->saveEyeBall(rightEyeImage - 6, false);
      }
      break;
    }
    case 7: {
      if (editFrame) editFrame->hideUIFrame(true, 0.1f);
      closeBoxAndFinishStep(decorationBar);
      for (QMSprite* s : decorations) s->setEnabled(false, true);
      if (wishTip) wishTip->enableTip(false);
      recordDressWish(8, decorationNumbers);
      if (look) {
        look->oncePainter(decorations, false, true);
        look->savePainter(false);
      }
      break;
    }
  }
}

void P003::updateIsStepEnd(float) {
  if (!stepDone) return;
  // The poll is removed before the next step begins, so one raised flag moves the game on by
  // exactly one step: after step 3 currentStep is still 3 here, and 4 is prepared and begun.
  unschedule(kStepPollKey);
  stepDone = false;
  const int next = currentStep + 1;
  stepInit(next);
  stepBegin(next);
}

// The numbers in placing order: the first that is the wish is recorded and ends the record;
// every one before it is recorded as a miss.
void P003::recordDressWish(int category, const std::vector<int>& numbers) {
  ManagerDressScore* wishes = ManagerDressScore::getInstance();
  // With a wish for 3 and items placed as 5, 3, 8, the record gets 5 and then 3, and 8 is not
  // reached. An empty list records nothing.
  for (int n : numbers) {
    if (n == wishedItem) {
      wishes->dressOne(category, wishedItem);
      return;
    }
    wishes->dressOne(category, n);
  }
}

void P003::onNextBtnClickedCallback() {
  // Disabled before the step ends, because steps 1 to 6 have no guard against a second end, which
  // would record the choice again.
  disableNextBtn(true, true);
  stepEnd(currentStep);
}

// --- Leaving ---

void P003::btnFinishGameFristClickFun() {
  stepEnd(7);
}

void P003::btnFinishGameSecondClickFun() {
  // Does nothing when the first click has already ended step 7. Otherwise the decorations are
  // saved here, before the base class carries on.
  stepEnd(7);
  PBase::btnFinishGameSecondClickFun();
}

void P003::beforeJumpBubbleJumpGameCall() {
  stepEnd(7);
  PBase::beforeJumpBubbleJumpGameCall();
}

void P003::onBacKTouchEnd(fe::Node* node, QMTouchEvent* event) {
  // Without an event the back button's own click state decides. Decorations are saved on the way
  // out once the game is finished; before that, Back leaves without ending the step.
  const bool click = event ? event->isClick() : (getBackBtn() && getBackBtn()->isClick());
  if (isFinished() && click) stepEnd(7);
  PBase::onBacKTouchEnd(node, event);
}

// --- The idle hint ---

void P003::beginUpdatePropHint() {
  hintSeconds = 0;
  schedule([this](float dt) { updatePropUseHint(dt); }, 1.0f, kHintKey);
}

void P003::endUpdatePropHint() {
  unschedule(kHintKey);
  tipFingerFadeOut();
}

void P003::updatePropUseHint(float) {
  // The count stands still, but the timer goes on, while the game is finishing or Next can be
  // pressed.
  if (finishStarted || isNextEnabled()) return;
  ++hintSeconds;
  FE_LOGD(kTag, "qqee%d", hintSeconds);
  if (hintSeconds < kHintTick) return;
  switch (currentStep) {
    case 1:
      _1_comb_noneOperaHint();
      break;
    case 2:
      _2_hairStyle_noneOperaHint();
      break;
    case 3:
      _3_hairColor_noneOperaHint();
      break;
    case 4:
      _4_eyeBrush_noneOperaHint();
      break;
    case 5:
      _5_faceDraw_noneOperaHint();
      break;
    case 6:
      _6_coolEye_noneOperaHint();
      break;
    case 7:
      _7_part_noneOperaHint();
      break;
  }
  // One hint for each start of the timer: the fifth counted call shows it and removes the timer,
  // and beginUpdatePropHint() has to be called for another.
  unschedule(kHintKey);
  hintSeconds = 0;
}

void P003::tipFingerFadeOut() {
  if (!tipFinger) return;
  // The hint's own movement is stopped first so that it does not run against the fade.
  tipFinger->stopAllActions();
  tipFinger->runAction(fe::FadeOut::create(0.2f));
}

// A tool rocks about its saved rotation until it is touched.
void P003::rockTool(fe::Node* tool) {
  QMBase* base = QMBase::convertToQMBase(tool);
  // Taken from the saved rotation where there is one, so starting the rocking again in mid-swing
  // does not shift its centre. A rest of 10 degrees swings between -20 and 40. Nodes that are not
  // QMBase use their current rotation.
  const float rest = base ? base->getSavedRotation() : tool->getRotation();
  tool->stopAllActions();
  tool->runAction(fe::RepeatForever::create(fe::Sequence::create(
      fe::EaseSineInOut::create(fe::RotateTo::create(1.0f, rest - kRockDegrees)),
      fe::EaseSineInOut::create(fe::RotateTo::create(1.0f, rest + kRockDegrees)))));
}

// --- Shared pieces ---

void P003::checkPlayLikeSound(int category, int item) {
  // Praise is for the wished item alone; one of two voices is picked at random.
  if (!ManagerDressScore::getInstance()->isCurrentDress(category, item)) return;
  playSound(AppRandom::randomInt(2) == 0 ? "Common:com_fashion01" : "Common:com_fashion02");
}

void P003::playCompletePar(const Vec2& world) {
  kit->playCompletePar(world);
}

Vec2 P003::worldToScene(const Vec2& world) const {
  return kit->worldToScene(world);
}

void P003::runDelay(float seconds, std::function<void()> fn) {
  runAction(
      fe::Sequence::create(fe::DelayTime::create(seconds), fe::CallFunc::create(std::move(fn))));
}

void P003::playScene(const char* name, bool shifted, std::function<void()> onEnd) {
  QMActionTimeline* t = getSceneJson()->playAnimationFramesOnly(name, false, false);
  if (!t) {
    // A missing animation counts as finished, so a step does not wait for a last frame that never
    // comes. Callers must be ready for onEnd to run before playScene returns.
    if (onEnd) onEnd();
    return;
  }
  if (shifted) t->setPositionFrameOffset(widthOffset);
  if (onEnd) t->setLastFrameCallFunc(std::move(onEnd));
}

void P003::closeBoxAndFinishStep(QMLayer* bar) {
  // The kit calls back at the last frame of "boxout".
  kit->closePropBox(bar, [this] { stepDone = true; });
}

void P003::showWishLayer(bool grow, const std::function<void()>& then) {
  if (!raterLayer) return;
  raterLayer->setVisible(true);
  // The callback belongs to the growing animation, so it is not called when the layer is just made
  // visible.
  if (!grow) return;
  // Made transparent before the animation is started, so the layer does not flash at full size.
  raterLayer->setOpacity(0);
  InteractiveAnimation::show(raterLayer, 0, 0, 1.0f, 0.3f, nullptr,
                             then ? fe::CallFunc::create(then) : nullptr);
}

void P003::hideWishLayer() {
  if (!raterLayer) return;
  InteractiveAnimation::hide(raterLayer, 0, 0, 1.0f, InteractiveAnimation::kKeepPosition, false,
                             nullptr, nullptr);
  if (wishTip) wishTip->enableTip(false);
}
