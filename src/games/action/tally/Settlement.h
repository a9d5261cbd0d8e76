#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace fe {
class EventListenerCustom;
class Label;
class LayerColor;
}  // namespace fe
class QMLayer;
class QMSprite;
class QMTouchEvent;

// One result row of the gold tally: five nodes shown one after another, then its gold counted
// into the total.
struct Stage_t {
  explicit Stage_t(QMLayer* row);

  // Writes the gold not yet counted into "coin_num".
  void refreshGold();
  // Starts showing the row's nodes one by one (once).
  void runVisible();
  // Fades in the first node that is not fully shown yet, then the next.
  void visibleOneNode();

  bool quick = false;  // count in ten large steps
  std::vector<fe::Node*> nodes;
  QMLayer* layer = nullptr;
  QMSprite* icon = nullptr;
  fe::Label* rankNum = nullptr;
  QMSprite* line = nullptr;
  QMSprite* coin = nullptr;
  fe::Label* coinNum = nullptr;
  bool revealing = false;
  int goldLeft = 0;  // may be negative (a penalty)
  int goldStart = 0;
  float fadeTime = 0.1f;
  float delayTime = 0.1f;
  float elapsed = 0;
  float countTime = 1.5f;
};

// One way of showing the total: plain, or with a button that doubles it by a rewarded video.
struct SettlementTotal_t {
  explicit SettlementTotal_t(QMLayer* variant);

  // Has a double button and is shown.
  bool isVideoType() const;

  QMLayer* layer = nullptr;
  QMSprite* icon = nullptr;
  QMSprite* doubleButton = nullptr;  // null for the plain variant
  fe::Label* totalLabel = nullptr;
};

// The end-of-game gold popup of the race, digging and jumping games. It binds to the scene
// file's "settlement" layer by node names and runs the popup's timing: grow in, show the rows,
// count them into the total (quick after a tap), and on the video channels offer doubling for
// 10 s. The visible nodes belong to the scene file; this node draws nothing itself.
class Settlement : public fe::Node {
 public:
  // Binds to the layer; the layer shrinks to nothing until beginSettlement.
  static Settlement* create(QMLayer* layer);
  ~Settlement() override;

  bool init(QMLayer* layer);
  // Grows the popup in and runs it; `callback` runs once at the finish.
  void beginSettlement(std::function<void()> callback);
  void setStringForTotal(int total);
  // Where the flying coins start, in world space: the icon of the shown total.
  fe::Vec2 getWPtOfGold();
  // One tick of showing and counting, every 0.01 s.
  void updateSettlement(float dt);
  // Ends the popup (once): the callback runs after `delay` seconds.
  void timeCallFinishForVideo(float delay);
  bool isVideoReady();
  bool isVideoStatus();
  void enableBtnVideo(bool on);
  // Moves the process-wide offer counter by `step` and names the offer after it.
  static std::string getVideoKey(int step);

  void onEnter() override;
  void onExit() override;

  bool onBackTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBackWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onBackTouchEnd(fe::Node* node, QMTouchEvent* event);
  bool onLayerFinishTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onLayerFinishWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onLayerFinishTouchEnd(fe::Node* node, QMTouchEvent* event);

  // --- Looking in (tests) ---
  int getTotal() const { return total; }
  bool isDoubled() const { return doubled; }
  bool isVideoPlaying() const { return videoPlaying; }
  bool isFinishing() const { return finishing; }
  std::vector<Stage_t>& getStages() { return stages; }
  std::vector<SettlementTotal_t>& getTotals() { return totals; }
  QMLayer* getLayer() const { return layer; }
  QMLayer* getActLayer() const { return actLayer; }
  QMSprite* getBackButton() const { return backButton; }
  fe::LayerColor* getVeil() const { return veil; }
  fe::Node* getTimerNode() const { return timerNode; }
  float getWaitTime() const { return waitTime; }
  void setWaitTime(float seconds) { waitTime = seconds; }

 private:
  Settlement() = default;
  bool onDoubleTouchAble();
  void onVideoClosed();
  void startOfferWait();
  void countStep(Stage_t& stage, float dt);

  fe::EventListenerCustom* closedListener = nullptr;
  bool doubled = false;
  bool videoPlaying = false;
  bool finishing = false;
  int total = 0;
  std::function<void()> finishCallback;
  QMLayer* layer = nullptr;
  QMLayer* actLayer = nullptr;
  std::vector<SettlementTotal_t> totals;
  fe::Node* timerNode = nullptr;
  float waitTime = 10.0f;
  QMSprite* backButton = nullptr;
  fe::LayerColor* veil = nullptr;
  std::vector<Stage_t> stages;
};
