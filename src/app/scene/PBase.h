#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/core/GameNumber.h"
#include "app/scene/GameFinishWidgets.h"
#include "engine/core/Types.h"
#include "widgets/button/QMButton.h"
#include "widgets/layer/QMLayer.h"

namespace fe {
class LayerColor;
class ParticleSystem;
class EventListenerCustom;
}  // namespace fe
class QMLayerJson;
class ZQPopupMenu;

// The base of every scene: the scene rectangle for any screen shape, the top and bottom UI
// layers, the scene file, the Next, Back and Finish buttons, the back key, the count-down, the
// background music, the popup menu and banner room, the delayed switch to another scene, a
// touch-eating cover and the end of a game (star bar, idea bubble, gold counter, flying coins).
//
// The dog that a care scene hands to the finish is any skeleton widget (the dog class is one):
// its bone "glasses" carries the idea bubble and it thinks with "aniThink01" and "aniThink02".
class PBase : public QMLayer {
 public:
  static constexpr float kDesignWidth = 1363;
  static constexpr float kDesignHeight = 768;
  static constexpr int kUiZOrder = 1000;

  PBase();
  ~PBase() override;

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // --- What scenes override ---
  virtual GameNumber getGameNumber() = 0;
  virtual void initSceneJson(const char* file);
  virtual void initPopupMenu();
  virtual void initAdsBanner();
  virtual void startGame();
  virtual void pauseGame() {}
  virtual void resumeGame() {}
  virtual void showGameAds();
  virtual void onPopupMenuClick(fe::Node* node, QMTouchEvent* event);
  virtual void showSnapshot(const char* overlay);
  virtual void onSnapshotClick(fe::Node* node, QMTouchEvent* event);
  virtual void onSnapshotBefore();
  virtual void onSnapshotAfter() {}
  virtual void onSnapshotClosed();
  virtual void showInfoDialog();
  virtual void on5StarsRateClosed() {}
  virtual void playGameBgMusic();
  virtual bool onNextTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onNextWillMoveTo(fe::Node* node, QMTouchEvent* event) { return false; }
  virtual void onNextTouchEnd(fe::Node* node, QMTouchEvent* event);
  virtual void onNextBtnClickedCallback() {}
  virtual bool onBackTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onBackWillMoveTo(fe::Node* node, QMTouchEvent* event) { return false; }
  virtual void onBacKTouchEnd(fe::Node* node, QMTouchEvent* event);
  virtual void countDownTime();
  virtual void countDownFinishCallBack() {}
  virtual void beforeMoveOneGold(int gold) {}
  virtual void* getSettlement() { return nullptr; }
  virtual void beforeJumpBubbleJumpGameCall();
  virtual QMLayerJson* getFinishSceneJson() { return sceneJson_; }
  virtual void disableJumpGameBubble();
  virtual void addFinishGameButton();
  virtual void disableFinishGameButton(bool fade);
  virtual void enableFinishGameButton();
  virtual void btnFinishGameFristClickFun();
  virtual void btnFinishGameSecondClickFun();
  virtual bool onBtnFinishTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onBtnFinishGameWillMoveTo(fe::Node* node, QMTouchEvent* event) { return false; }
  virtual void onBtnFinishGameTouchEnd(fe::Node* node, QMTouchEvent* event);
  virtual void onFinishRoleComplete(int track, int loopCount);
  virtual fe::Vec2 getFinishStarActionBeginWPos() { return fe::Vec2(0, 0); }

  // --- Layout and buttons ---
  QMLayer* getTopLayer() const { return topLayer_; }
  QMLayer* getBottomLayer() const { return bottomLayer_; }
  std::string getGameName();
  void addNextBtn(bool show);
  void enableNextBtn(bool animated);
  void disableNextBtn(bool fade, bool animated);
  void repeatDelayTipNextBtn();
  void addBackBtn();
  void hideBackBtn();
  void disableBackBtn(bool fade);
  void showPopMenu();
  void hidePopMenu(bool addBack);
  // Switches to scene n after the delay. While a switch is waiting a later call only changes its
  // target, and once the switch has been asked for, the scene refuses further ones.
  void delayGotoGameNumber(GameNumber n, const float& seconds);
  void enableEatTouchSprite(bool enable, int zOrder);
  fe::Vec2 getTopOrBottomLayerOffset(bool top);
  void specialGameFinish() {}
  void refreshAdBanner(float seconds);
  void showMoreGameNew();

  // --- End of the game ---
  // `dog` is the dog of games 1 to 4 (null when the scene has none: the Finish button then
  // appears without a bubble).
  void baseGameFinish(GameNumber game, int gold, const fe::Vec2& worldPosition,
                      QMSkeletonAnimation* dog);
  void callGoldGameFinish();
  void addNormalGoldNumberLayer();
  void jumpGame();
  void moveFinishStar();
  void autoCreateGameFinsihSprite(const std::function<void()>& finish);
  void autoCreateFinishStar();
  void showGameSucceedSprite(bool withCover);
  void beforeJumpHideBubbleFinish();
  void callGameSucceedSpriteFinish();
  void callStarMoveFinishForNormalGame();
  void visibleJumpGameBubbleAndFinishButton();
  void roleFinishPlayIdle(bool hideBubble);
  void roleFinshPlayThinking();
  void goldMoveToUI(int gold, fe::Vec2 worldPosition);
  // The gold flight then stays when its count is done, for a scene that leaves by a button of
  // its own.
  void cancelGoldFlightExit() { goldExitCancelled_ = true; }
  void updateGoldUIAndMoveToUIGold(float dt);
  void updateGoldNumber(float dt);

  // --- What the scenes read ---
  void* userData = nullptr;
  const fe::Size& getWinSize() const { return winSize_; }
  const fe::Rect& getSceneRect() const { return sceneRect_; }
  const fe::Vec2& getOrigin() const { return origin_; }
  const fe::Size& getDesignSize() const { return designSize_; }
  QMLayerJson* getSceneJson() const { return sceneJson_; }
  QMButton* getNextBtn() const { return nextBtn_; }
  QMButton* getBackBtn() const { return backBtn_; }
  QMButton* getFinishBtn() const { return finishBtn_; }
  JumpGameBubble* getJumpGameBubble() const { return bubble_; }
  GameSucceedSprite* getGameSucceedSprite() const { return succeedSprite_; }
  GoldNumberLayer* getGoldNumberLayer() const { return goldLayer_; }
  ZQPopupMenu* getPopupMenu() const { return popupMenu_; }
  QMSprite* getEatTouchSprite() const { return eatTouch_; }
  bool isFinished() const { return finished_; }
  bool isNextEnabled() const { return nextEnabled_; }
  GameNumber getNextScene() const { return nextScene_; }
  // Whether a switch has been asked of the loading screen (the scene is leaving).
  bool isLeaving() const { return switched_; }
  const std::vector<MoveToUIGold*>& getFlyingCoins() const { return coins_; }

 protected:
  // The node the finish widgets live in: the scene file, or the scene itself without one.
  fe::Node* finishLayer();
  void placeSucceedSprite(const std::function<void()>& finish);
  void goldFlightExit();
  fe::Vec2 goldCounterTarget();

  fe::Size winSize_;
  fe::Size designSize_;
  fe::Rect sceneRect_;
  fe::Vec2 origin_;
  QMLayer* topLayer_ = nullptr;
  QMLayer* bottomLayer_ = nullptr;
  QMLayerJson* sceneJson_ = nullptr;
  ZQPopupMenu* popupMenu_ = nullptr;
  fe::LayerColor* adBanner_ = nullptr;
  bool bannerShown_ = false;
  std::vector<fe::EventListenerCustom*> listeners_;
  QMButton* nextBtn_ = nullptr;
  bool nextEnabled_ = false;
  QMButton* backBtn_ = nullptr;
  QMSprite* countDown_ = nullptr;
  int gold_ = 0;
  long long goldStart_ = 0;
  float goldElapsed_ = 0;
  float goldDuration_ = 3.0f;
  GoldNumberLayer* goldLayer_ = nullptr;
  float marginV_ = 20;
  float marginH_ = 20;
  std::vector<MoveToUIGold*> coins_;
  JumpGameBubble* bubble_ = nullptr;
  GameNumber nextScene_ = kGameHomeMap;
  GameNumber teachNextGame_ = kGameHomeMap;
  QMButton* finishBtn_ = nullptr;
  QMSkeletonAnimation* dog_ = nullptr;
  GameSucceedSprite* succeedSprite_ = nullptr;
  float succeedSlideTime_ = 0.5f;
  bool finished_ = false;
  fe::ParticleSystem* starParticle_ = nullptr;
  QMSprite* star_ = nullptr;
  QMSprite* eatTouch_ = nullptr;

 private:
  fe::Node* switchCarrier_ = nullptr;  // runs the delayed switch; null while none waits
  bool switched_ = false;
  bool coinsDone_ = false;
  bool countDone_ = false;
  bool goldExitRun_ = false;
  bool goldExitCancelled_ = false;
  GameNumber finishedGame_ = kGameHomeMap;
};
