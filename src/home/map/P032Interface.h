#pragma once

#include <functional>
#include <set>

#include "bridge/data/NumberText.h"

class P032;
class QMLayerJson;
class QMTouchEvent;
namespace fe {
class Node;
}

// The map's numbered messages. Each component sends with itself as sender; the scene spreads a
// message to every other member and hands the answers back to the sender.
enum P032Message : int {
  kMsgNone = 0,
  kMsgScrollReadyForTeach = 1,
  kMsgTeachUnused = 2,
  kMsgLeaveForGame = 3,
  kMsgScrollReadyForGift = 4,
  kMsgRollToGift = 5,
  kMsgRollToGiftFinish = 6,
  kMsgSendGiftFinish = 7,
  kMsgFirstAppear = 8,
  kMsgFirstAppearFinish = 9,
  kMsgScrollReadyForAddSpecialGameNumber = 10,
  kMsgAddSpecialGameNumberFinish = 12,
  kMsgScrollReadyForSign = 13,
  kMsgSignInFinish = 14,
  kMsgMapReady = 15,
  kMsgBeginGuide = 16,
  kMsgEndGuide = 17,
  kMsgRefreshGold = 18,
  kMsgOpenSelectRole = 19,
  kMsgBack = 20,
  kMsgRoleSelected = 21,
  kMsgBackKey = 22,
  kMsgRoleCheerFinish = 23,
  kMsgAskSignInDue = 24,
  kMsgSignInGoldFlying = 25,
  // The dog button is pressed: the panel may open when it is let go.
  kMsgPrepareSelectRole = 26,
};

// The answers; 0 means no answer.
enum P032MessageBack : int {
  kBackNone = 0,
  kBackTeach = 1,
  kBackGiftWaiting = 2,
  kBackSignInDue = 3,
  kBackStarsDue = 4,
  kBackUnused = 5,
  kBackPanelClosed = 6,
};

using P032Answers = std::set<int>;

// What every part of the map has: the scene's optional hooks and a touch-enable test.
template <class Owner>
class BaseInterface : public c_ToNumber {
 public:
  using TouchEnableCallBack = std::function<bool()>;

  virtual void doOnEnterTransitionDidFinish() {}
  virtual void showSnapshot(const char*) {}
  virtual void onSnapshotClick(fe::Node*, QMTouchEvent*) {}
  virtual void onSnapshotBefore() {}
  virtual void onSnapshotAfter() {}
  virtual void onSnapshotClosed() {}
  virtual void showInfoDialog() {}
  virtual void setTouchEnableCallBack(TouchEnableCallBack callback) {
    touchEnableCallBack = std::move(callback);
  }
  // True when no test is set.
  virtual bool isTouchCallBackEnable() { return !touchEnableCallBack || touchEnableCallBack(); }

 protected:
  TouchEnableCallBack touchEnableCallBack;
};

// A member of the map's message bus.
class P032Interface : public BaseInterface<P032> {
 public:
  virtual void init(P032* owner);
  virtual QMLayerJson* getJson() { return json; }
  virtual void sendMessage(P032Interface* sender, P032Message message);
  virtual int reciveMessage(P032Interface* sender, P032Message message) { return 0; }
  virtual void reciveBackMessage(P032Message message, const P032Answers& answers) {}

  P032* getOwner() const { return owner; }

 protected:
  P032* owner = nullptr;
  QMLayerJson* json = nullptr;
};
