#pragma once

#include "app/scene/PBase.h"

class DressLayer;

// The dressing room (game 4): a thin scene around the dressing panel that ties it to the scene
// base's top layer, finish and idea bubble, and lets the panel slide out before it leaves.
class P004 : public PBase {
 public:
  // The registry's creation and preload functions.
  static fe::Node* createSceneNode(void* arg);
  static void asyncLoadSceneResource();

  ~P004() override;

  bool init() override;
  GameNumber getGameNumber() override { return kGameDressing; }
  void initSceneJson(const char* file) override;
  void startGame() override;
  // The bubble's tap also lets the panel slide out before the scene leaves.
  void beforeJumpBubbleJumpGameCall() override;
  QMLayerJson* getFinishSceneJson() override;
  void btnFinishGameSecondClickFun() override;
  fe::Vec2 getFinishStarActionBeginWPos() override;
  QMLayer* getTopLayer() const { return PBase::getTopLayer(); }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  DressLayer* getDressLayer() const { return dressLayer; }

 private:
  // Run once when the dressing is complete.
  void sceneFinish();

  DressLayer* dressLayer = nullptr;
};
