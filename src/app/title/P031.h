#pragma once

#include "app/core/GameNumber.h"
#include "engine/core/Types.h"
#include "widgets/layer/QMLayer.h"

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
//
// It carries the shared scene frame it needs itself: the scene rectangle, the scene file
// centred in the window, the back key that asks the host to quit, and the title music.
class P031 : public QMLayer {
 public:
  static constexpr const char* kSceneFile = "game/json/P031_title.json";
  static constexpr int kTagForParents = 131;
  static constexpr int kTagInfo = 126;

  // The registry's two functions.
  static fe::Node* createSceneNode(void* data);
  static void asyncLoadSceneResource();

  virtual GameNumber getGameNumber() const { return kGameTitle; }
  bool init() override;
  virtual void initSceneJson(const char* file);
  void initToolbar();

  void update(float dt) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void onSkeletonComplete(int track, int loopCount, QMSkeletonAnimation* skeleton);
  bool onStartBtnTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onStartBtnWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onStartBtnTouchEnded(fe::Node* node, QMTouchEvent* event);
  void onToolbarClick(fe::Node* node, QMTouchEvent* event);
  virtual void showInfoDialog();
  virtual void playGameBgMusic();

  // The scene rectangle: the 1363-wide design area centred on wide screens, else the visible
  // area.
  const fe::Rect& getSceneRect() const { return sceneRect_; }
  QMLayerJson* getSceneJson() const { return sceneJson_; }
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

  QMLayerJson* sceneJson_ = nullptr;
  fe::Rect sceneRect_;
  const char* privacyUrl_ = nullptr;
};
