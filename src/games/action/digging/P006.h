#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scene/PBase.h"
#include "games/action/digging/P006Prop.h"

namespace fe {
class Label;
class ParticleSystem;
}  // namespace fe
class LayerMasking;
class QMLayer;
class QMSprite;
class Settlement;

// The digging game (number 6), a memory game against a 120-second clock: gems are shown on the
// sand and buried under dunes among hidden bombs; a tapped dune sends the dog there to dig. A gem
// flies to its counter, a bomb blackens the dog and costs 5 seconds. Play ends when every gem is
// found or the clock runs out, and the seconds left and the gems found are paid out by the tally.
class P006 : public PBase {
 public:
  static constexpr const char* kSceneFile = "game/json/p006_gamedig.json";
  static constexpr float kStartSeconds = 120;
  static constexpr float kBombPenalty = 5;

  // The layouts played, and how often each was played in this run.
  struct Distribution {
    int index = 1;
    int uses = 0;
  };
  static std::vector<Distribution> m_distributionArray;

  // The registry's two functions.
  static fe::Node* createSceneNode(void* data);
  static void asyncLoadSceneResource();

  ~P006() override;

  bool init() override;
  void initSceneJson(const char* file) override;
  void startGame() override;
  void countDownFinishCallBack() override;
  GameNumber getGameNumber() override { return kGameDigging; }
  void* getSettlement() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  virtual float getRoleSpeed() const { return roleSpeed_; }
  virtual void setRoleSpeed(float speed) { roleSpeed_ = speed; }
  virtual float getPropMoveInTime() const { return propMoveInTime_; }
  virtual void setPropMoveInTime(float seconds) { propMoveInTime_ = seconds; }
  virtual float getPropShowOnceMoveTime() const { return propShowOnceMoveTime_; }
  virtual void setPropShowOnceMoveTime(float seconds) { propShowOnceMoveTime_ = seconds; }
  virtual float getPropShowOnceMoveDis() const { return propShowOnceMoveDis_; }
  virtual void setPropShowOnceMoveDis(float distance) { propShowOnceMoveDis_ = distance; }
  virtual float getPropJumpOffsetY() const { return propJumpOffsetY_; }
  virtual void setPropJumpOffsetY(float offset) { propJumpOffsetY_ = offset; }
  // A tap on the sand; without an event (the teaching) the teaching prop is dug.
  virtual bool onControlTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onControlWillMoveTo(fe::Node* node, QMTouchEvent* event);
  virtual void onControlTouchEnd(fe::Node* node, QMTouchEvent* event);
  virtual P006RoleLayer* getRoleLayer() const { return roleLayer_.get(); }
  virtual QMSprite* getControl() const { return control_; }
  virtual void setControl(QMSprite* control) { control_ = control; }
  virtual QMLayer* getPropLayer() const { return propLayer_; }
  virtual void setPropLayer(QMLayer* layer) { propLayer_ = layer; }
  virtual fe::Node* getParticleLayer() const { return particleLayer_; }
  virtual void setParticleLayer(fe::Node* layer) { particleLayer_ = layer; }
  virtual const std::vector<P006Prop*>& getPropArray() const { return propArray_; }
  virtual QMLayer* getPropCloneLayer() const { return propCloneLayer_; }
  virtual void setPropCloneLayer(QMLayer* layer) { propCloneLayer_ = layer; }
  virtual QMLayer* getUiLayer() const { return uiLayer_; }
  virtual void setUiLayer(QMLayer* layer) { uiLayer_ = layer; }
  virtual const std::vector<std::unique_ptr<P006PropUIItem>>& getUIArray() const {
    return UIArray_;
  }
  virtual int getPropRef() const { return propRef_; }
  virtual void setPropRef(int n) { propRef_ = n; }
  virtual P006Prop* getTouchProp() const { return touchProp_; }
  virtual void setTouchProp(P006Prop* prop) { touchProp_ = prop; }
  virtual float getGameTime() const { return gameTime_; }
  virtual void setGameTime(float seconds) { gameTime_ = seconds; }
  virtual fe::Node* getGameTimeLayer() const { return gameTimeLayer_; }
  virtual void setGameTimeLayer(fe::Node* layer) { gameTimeLayer_ = layer; }
  virtual fe::Label* getGameTimeLabel() const { return gameTimeLabel_; }
  virtual void setGameTimeLabel(fe::Label* label) { gameTimeLabel_ = label; }
  virtual bool getGameFinish() const { return gameFinish_; }
  virtual void setGameFinish(bool finished) { gameFinish_ = finished; }

  bool isMainTouchEnable() const { return mainTouchEnable_; }
  void enableMainTouch(bool on) { mainTouchEnable_ = on; }
  void enableUpdateVoiceTip(bool on, bool reset);
  void updateUI(float dt);
  void updateGameTime(float dt);
  void updateVoiceTip(float dt);
  void updateWaitLastPropFinish(float dt);
  // The tally's rows: the seconds left ("m'ss" and a double quote, 20 gold a second), then the
  // gems of each kind found (count and gold), in the order diamond, ruby, bag.
  struct TallyRow {
    std::string text;
    int gold = 0;
  };
  static std::vector<TallyRow> tallyRows(
      float secondsLeft, const std::vector<std::unique_ptr<P006PropUIItem>>& counters);
  // Ends play: waits for the last dig and the last flying gem, then shows the tally.
  void gameFinish();
  void settlementFinish();

  // --- Looking in (tests) ---
  LayerMasking* getMasking() const { return masking_; }
  Settlement* getSettlementNode() const { return settlement_; }
  bool isClockRunning() const { return clockRunning_; }
  int getChosenLayout() const { return chosenLayout_; }

 private:
  void propMoveIn();
  void showPropFinish();
  void countDown();
  void startTeaching();
  void playSceneAnimation(const char* name, std::function<void()> atLastFrame);
  P006Prop* getRoleTouchMoveWPos(QMTouchEvent* event);
  // Turns the dog's layer toward a point of its parent's space.
  void faceTowards(const fe::Vec2& point);
  void onceMoveFinish();
  void onRoleDigComplete(int track, int loopCount);
  void digResult();
  void findGem(P006Prop* prop);
  void findBomb(P006Prop* prop);
  void onBoomComplete(QMSkeletonAnimation* bomb);
  void onRoleBlackComplete(int track, int loopCount);
  bool voiceSounds() const;
  bool allGemsDug() const;
  void scheduleClock();
  void stopClock();

  float roleSpeed_ = 300;
  float propMoveInTime_ = 0.5f;
  float propShowOnceMoveTime_ = 0.25f;
  float propShowOnceMoveDis_ = 10;
  float propJumpOffsetY_ = 100;
  std::unique_ptr<P006RoleLayer> roleLayer_;
  QMSprite* control_ = nullptr;
  QMLayer* propLayer_ = nullptr;
  fe::Node* particleLayer_ = nullptr;
  std::vector<P006Prop*> propArray_;  // the props are children of the prop layer
  QMLayer* propCloneLayer_ = nullptr;
  QMLayer* uiLayer_ = nullptr;
  std::vector<std::unique_ptr<P006PropUIItem>> UIArray_;
  int propRef_ = 0;
  P006Prop* touchProp_ = nullptr;
  float gameTime_ = kStartSeconds;
  fe::Node* gameTimeLayer_ = nullptr;
  fe::Label* gameTimeLabel_ = nullptr;
  bool gameFinish_ = false;

  bool mainTouchEnable_ = false;
  std::vector<fe::ParticleSystem*> sandParticles_;
  QMSprite* clockSign_ = nullptr;
  Settlement* settlement_ = nullptr;
  float voiceTipTime_ = 0;
  bool bombVoicePending_ = true;
  bool hurryVoicePending_ = true;
  std::vector<std::string> voiceKeys_;
  LayerMasking* masking_ = nullptr;

  bool clockRunning_ = false;
  bool voiceTipOn_ = false;
  bool waitingForLast_ = false;
  bool tallyShown_ = false;
  int chosenLayout_ = 0;
  fe::Vec2 uiSaved_;
};
