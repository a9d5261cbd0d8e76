#pragma once

#include <cstdint>
#include <functional>

#include "app/core/GameNumber.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

namespace fe {
class Label;
}  // namespace fe

// The gold counter of the scenes and of the finish: a coin, a bar and the number.
class GoldNumberLayer : public QMLayer {
 public:
  // Shown value that means "read the wallet".
  static constexpr long long kReadWallet = -99999;

  static GoldNumberLayer* create();
  bool init() override;

  virtual fe::Label* getLabel() const { return label_; }
  virtual void setLabel(fe::Label* label) { label_ = label; }
  virtual QMSprite* getBackground() const { return background_; }
  virtual void setBackground(QMSprite* bar) { background_ = bar; }
  virtual QMSprite* getGold() const { return gold_; }
  virtual void setGold(QMSprite* coin) { gold_ = coin; }
  virtual long long getGoldNum() const { return goldNum_; }
  virtual void setGoldNum(long long n) { goldNum_ = n; }

  void refreshGoldNumber(long long value);

 private:
  fe::Label* label_ = nullptr;
  QMSprite* background_ = nullptr;
  QMSprite* gold_ = nullptr;
  long long goldNum_ = 0;
};

// One coin flying to the gold counter. The scene steers it every frame.
class MoveToUIGold : public QMSprite {
 public:
  static MoveToUIGold* create();

  virtual bool getEnableMove() const { return enableMove_; }
  virtual void setEnableMove(bool on) { enableMove_ = on; }
  virtual bool getFinishMove() const { return finishMove_; }
  virtual void setFinishMove(bool on) { finishMove_ = on; }
  virtual const std::function<void(int)>& getBeforeEnableMoveCall() const { return beforeMove_; }
  virtual void setBeforeEnableMoveCall(std::function<void(int)> fn) { beforeMove_ = std::move(fn); }
  virtual int getGoldNumber() const { return goldNumber_; }
  virtual void setGoldNumber(int n) { goldNumber_ = n; }

  float minSpeed = 50;
  float maxSpeed = 500;
  float spreadX = 100;
  float spreadY = 100;
  float fadeInDelay = 0;
  float speed = 0;

 private:
  bool enableMove_ = false;
  bool finishMove_ = false;
  std::function<void(int)> beforeMove_;
  int goldNumber_ = 0;
};

// The star bar: the run of games towards the dog show, "n/3", and the stars that fly onto it.
class GameSucceedSprite : public QMSprite {
 public:
  // Stars earned but not yet put on the bar, and stars on the bar; they live for the process.
  static int m_iUnUsedFinishNumber;
  static int m_iLastNumber;

  static GameSucceedSprite* create();
  bool init() override;

  void refershBG();
  // -9999 means the current count.
  void refershGameNumber(int n);
  void onceAdd();
  void runAddAction();

  void setFinishCallback(std::function<void()> fn) { finishCallback_ = std::move(fn); }
  fe::Label* getNumberLabel() const { return label_; }
  static fe::Vec2 starSlot() { return fe::Vec2(33.4f, 34.24f); }

 private:
  int threshold() const;
  fe::Label* label_ = nullptr;
  std::function<void()> finishCallback_;
};

// The idea bubble over the dog's head, offering a game.
class JumpGameBubble : public QMSkeletonAnimation {
 public:
  static constexpr const char* kSkeleton = "game/skeleton/P032_main/idea_bubble/idea_bubble";

  // Null when the bubble's skeleton cannot be read.
  static JumpGameBubble* create(int game);

  virtual int getJumpGameIndex() const { return jumpGame_; }
  virtual void setJumpGameIndex(int game) { jumpGame_ = game; }
  virtual QMSprite* getGameSprite() const { return gameSprite_; }
  virtual void setGameSprite(QMSprite* s) { gameSprite_ = s; }
  virtual const std::function<void()>& getBeforeJumpGameCall() const { return beforeJump_; }
  virtual void setBeforeJumpGameCall(std::function<void()> fn) { beforeJump_ = std::move(fn); }
  virtual bool getIsNormalOut() const { return normalOut_; }
  virtual void setIsNormalOut(bool on) { normalOut_ = on; }
  virtual bool getIsRunVisibleAnimation() const { return running_; }
  virtual void setIsRunVisibleAnimation(bool on) { running_ = on; }
  virtual const std::function<void()>& getTouchSpriteEndCallFun() const { return touchEnd_; }
  virtual void setTouchSpriteEndCallFun(std::function<void()> fn) { touchEnd_ = std::move(fn); }
  virtual bool getIsClickEnterGame() const { return clickEnter_; }
  virtual void setIsClickEnterGame(bool on) { clickEnter_ = on; }

  void startShow(const std::function<void()>& touchEnd);
  void onAniamtionComplete(int track, int loopCount);
  bool onGameSpriteTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onGameSpriteWillMoveTo(fe::Node* node, QMTouchEvent* event) { return false; }
  void onGameSpriteTouchEnd(fe::Node* node, QMTouchEvent* event);

 private:
  bool setUpBubble(int game);
  int jumpGame_ = kGameHomeMap;
  QMSprite* gameSprite_ = nullptr;
  std::function<void()> beforeJump_;
  bool normalOut_ = false;
  bool running_ = false;
  std::function<void()> touchEnd_;
  bool clickEnter_ = false;
  // What the bubble has played since it was made, for the completion handler.
  std::string lastAnimation_;
};
