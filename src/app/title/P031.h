#pragma once

#include "app/core/GameNumber.h"
#include "app/scene/PBase.h"
#include "engine/core/Types.h"

namespace fe {
class Node;
}
class QMLayerJson;
class QMSkeletonAnimation;
class QMSprite;
class QMTouchEvent;
class ZQToolbar;

// The title scene (number 10): three skeletons build the title, the start button fades in and
// breathes once B's opening has played, the dogs bark when tapped, and a toolbar carries the
// parents' page, the information and the music switch. Start spins the button away and a
// second later asks the loading screen for the home map.
// The scene base gives it the scene rectangle, the centred scene file, the back key that asks the
// host to quit, the title music and the information dialog.
class P031 : public PBase {
 public:
  static constexpr const char* kSceneFile = "game/json/P031_title.json";
  static constexpr int kTagForParents = 131;
  static constexpr int kTagInfo = 126;

  // The registry's two functions.
  static fe::Node* createSceneNode(void* data);
  static void asyncLoadSceneResource();

  GameNumber getGameNumber() override { return kGameTitle; }
  bool init() override;
  void initSceneJson(const char* file) override;
  void initToolbar();

  void update(float dt) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  void onSkeletonComplete(int track, int loopCount, QMSkeletonAnimation* skeleton);
  bool onStartBtnTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onStartBtnWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onStartBtnTouchEnded(fe::Node* node, QMTouchEvent* event);
  void onToolbarClick(fe::Node* node, QMTouchEvent* event);

  QMSprite* getStartButton() const { return startButton_; }
  ZQToolbar* getToolbar() const { return toolbar_; }
  QMSkeletonAnimation* getSkeleton(char name) const;
  int getOpeningStage() const { return openingStage_; }
  // Where a click on the privacy link leads.
  const char* getPrivacyUrl() const { return privacyUrl_; }

 private:
  QMSprite* startButton_ = nullptr;
  ZQToolbar* toolbar_ = nullptr;
  QMSkeletonAnimation* skeletonA_ = nullptr;
  QMSkeletonAnimation* skeletonB_ = nullptr;
  QMSkeletonAnimation* skeletonC_ = nullptr;
  QMSprite* storePicture_ = nullptr;
  // B's opening: -1 before it starts, 0 while it plays, 1 once it has finished.
  int openingStage_ = -1;

  const char* privacyUrl_ = nullptr;
};
