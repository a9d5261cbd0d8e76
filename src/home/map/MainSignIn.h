#pragma once

#include <functional>
#include <map>

#include "engine/scene/Node.h"
#include "home/map/P032Interface.h"

class QMBase;
class QMLayer;
class QMSkeletonAnimation;
class QMSprite;
namespace fe {
class Label;
}

// One cell of the sign-in board: the day's name, its picture, its gold and the obtained stamp.
class MainSignInDay {
 public:
  virtual ~MainSignInDay() = default;

  virtual int getindex() { return index; }
  virtual void setindex(int i) { index = i; }
  virtual QMLayer* getLayer() { return layer; }
  virtual void setLayer(QMLayer* l) { layer = l; }
  virtual fe::Label* getDay() { return day; }
  virtual void setDay(fe::Label* l) { day = l; }
  virtual QMSprite* getIcon() { return icon; }
  virtual void setIcon(QMSprite* s) { icon = s; }
  virtual fe::Label* getGold() { return gold; }
  virtual void setGold(fe::Label* l) { gold = l; }
  virtual QMSprite* getObtain() { return obtain; }
  virtual void setObtain(QMSprite* s) { obtain = s; }

  void doInit(int dayNumber, QMLayer* cell);
  // The stamp lands on the cell, then `done` runs a second later.
  void visibleObtaionAnimation(std::function<void()> done);

 private:
  int index = 0;
  QMLayer* layer = nullptr;
  fe::Label* day = nullptr;
  QMSprite* icon = nullptr;
  fe::Label* gold = nullptr;
  QMSprite* obtain = nullptr;
};

// The weekly sign-in board: once a day it opens, stamps the day and pays its gold (or, on the
// seventh day, opens a gift box with a room prop or 2000 gold).
class MainSignIn_c : public P032Interface, public fe::Node {
 public:
  using Done = std::function<void()>;

  static constexpr float kOpenDelay = 2.0f;
  static constexpr float kCloseDelay = 2.5f;
  static constexpr float kCoinStartSpeed = 500;

  static MainSignIn_c* create(P032* owner);
  ~MainSignIn_c() override;

  virtual QMLayer* getRewardLayer() { return rewardLayer; }
  virtual void setRewardLayer(QMLayer* l) { rewardLayer = l; }
  virtual int getSignDay() { return signDay; }
  virtual void setSignDay(int d) { signDay = d; }
  virtual int getGold() { return gold; }
  virtual void setGold(int g) { gold = g; }
  virtual int getGiftTyp() { return giftTyp; }
  virtual void setGiftTyp(int t) { giftTyp = t; }
  virtual int getGiftIndex() { return giftIndex; }
  virtual void setGiftIndex(int i) { giftIndex = i; }
  virtual QMSprite* getUIGold() { return UIGold; }
  virtual void setUIGold(QMSprite* s) { UIGold = s; }
  virtual QMSprite* getActionGold() { return actionGold; }
  virtual void setActionGold(QMSprite* s) { actionGold = s; }
  virtual QMBase* getGiftNode() { return giftNode; }
  virtual void setGiftNode(QMBase* n) { giftNode = n; }
  virtual QMSkeletonAnimation* getBox() { return box; }
  virtual void setBox(QMSkeletonAnimation* b) { box = b; }
  virtual float getGoldMoveToUISpeed() { return goldMoveToUISpeed; }
  virtual void setGoldMoveToUISpeed(float s) { goldMoveToUISpeed = s; }
  virtual int getGoldNumber() { return goldNumber; }
  virtual void setGoldNumber(int g) { goldNumber = g; }
  void onExit() override;
  void update(float dt) override;

  void init(P032* owner) override;
  int reciveMessage(P032Interface* sender, P032Message message) override;

  void visibleRewardAction(bool show, Done done);
  void signInDataFinish();
  void moveGiftBoxToCenter();
  void onBoxComplete(int track, int loopCount);
  void giftMoveToHouse();
  void giftMoveToHouseFinish();
  void goldOrGiftAnimationFinish();

  // --- For tests ---
  const std::map<int, MainSignInDay*>& getDays() const { return days; }

 private:
  void signInStep();
  void startCoinFlight(const fe::Vec2& worldFrom);
  void clearDays();

  std::map<int, MainSignInDay*> days;
  QMLayer* rewardLayer = nullptr;
  int signDay = 0;
  int gold = 0;
  int giftTyp = 0;
  int giftIndex = 0;
  QMSprite* UIGold = nullptr;
  QMSprite* actionGold = nullptr;
  QMBase* giftNode = nullptr;
  QMSkeletonAnimation* box = nullptr;
  float goldMoveToUISpeed = kCoinStartSpeed;
  int goldNumber = 0;
  // The world distance from the coin's start to the counter, for its growth.
  float coinWay = 0;
};
