/*
 * Runs the dressing panel as a scene: init creates the panel, adds it as a child and hands it the
 * callbacks through which it reports back. The start goes from the scene base to the panel, and
 * the finish comes back through sceneFinish with the panel's results. Leaving by the idea bubble
 * is a round trip, in which the panel closes first and its callback then calls jumpGame.
 */
#include "home/dressing/P004.h"

#include "app/core/GameUtil.h"
#include "home/dog/Role.h"
#include "home/dressing/DressLayer.h"
#include "widgets/json/QMLayerJsonPreload.h"

fe::Node* P004::createSceneNode(void* arg) {
  auto* scene = new P004();
  scene->userData = arg;
  scene->autorelease();
  // The scene is already autoreleased here, so after a failed init the caller gets null and the
  // pool frees the object.
  return scene->init() ? scene : nullptr;
}

void P004::asyncLoadSceneResource() {
  QMLayerJsonPreload::getInstance()->asyncPreload(DressLayer::kSceneFile, nullptr, {});
  Role::preloadPictures(GameUtil::getInstance()->getGameRoleTag());
}

P004::~P004() = default;

bool P004::init() {
  if (!PBase::init()) return false;
  dressLayer = DressLayer::create(this);
  if (!dressLayer) return false;
  addChild(dressLayer, 0);
  dressLayer->setTopLayerOffsetCallFunc(
      [this](bool top) { return getTopOrBottomLayerOffset(top); });
  dressLayer->setAddFinishCallFun([this] { sceneFinish(); });
  dressLayer->setBreakRoleThinkingFun([this] { roleFinishPlayIdle(false); });
  return true;
}

void P004::initSceneJson(const char* file) {
  PBase::initSceneJson(file);
}

void P004::startGame() {
  PBase::startGame();
  dressLayer->startGame();
}

void P004::sceneFinish() {
  // The dress level goes in as the game's result number; the care games pay no gold here.
  baseGameFinish(kGameDressing, dressLayer->getDressLevel(), dressLayer->getRecommendBubbleWPoint(),
                 dressLayer->getRole());
}

void P004::btnFinishGameSecondClickFun() {
  disableJumpGameBubble();
  if (JumpGameBubble* bubble = getJumpGameBubble()) bubble->setIsClickEnterGame(true);
  // jumpGame is passed on as a callback instead of being called here, because leaving at once
  // would cut off the panel's way out.
  dressLayer->doBackButtonClicked([this] { jumpGame(); });
}

void P004::beforeJumpBubbleJumpGameCall() {
  PBase::beforeJumpBubbleJumpGameCall();
  if (JumpGameBubble* bubble = getJumpGameBubble()) {
    bubble->setTouchSpriteEndCallFun([this] { btnFinishGameSecondClickFun(); });
  }
}

QMLayerJson* P004::getFinishSceneJson() {
  // The base's answer covers the time before init has made the panel.
  return dressLayer ? dressLayer->getSceneJson() : PBase::getFinishSceneJson();
}

fe::Vec2 P004::getFinishStarActionBeginWPos() {
  return dressLayer ? dressLayer->getFinishStarActionBeginWPos() : fe::Vec2();
}

void P004::onEnter() {
  PBase::onEnter();
}

void P004::onEnterTransitionDidFinish() {
  PBase::onEnterTransitionDidFinish();
}

void P004::onExit() {
  PBase::onExit();
}
