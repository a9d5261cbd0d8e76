#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/data/NumberText.h"
#include "widgets/layer/QMLayer.h"

namespace fe {
class ProgressTimer;
}
class DressItem;
class DressItemLayer;
class PBase;
class PropRecommendTip;
class QMLayerJson;
class QMSprite;
class Role;

// The dressing room inside its scene: the dog in the middle, a tab per cabinet in the options bar,
// the cabinets that slide in from the right, the progress bar at the top and the wish bubble. Items
// go on the dog by a pull out of the shelf onto their zone or by a tap; each first-time item
// sends a comet to the bar and adds 25, and at 100 the scene's finish runs once.
class DressLayer : public QMLayer, public c_ToNumber {
 public:
  using Callback = std::function<void()>;
  using OffsetCallback = std::function<fe::Vec2(bool)>;

  static constexpr const char* kSceneFile = "game/json/P004_dress.json";
  static constexpr int kProgressStep = 25;
  static constexpr int kMaxProgress = 100;
  static constexpr float kProgressSpeed = 150;  // percent points a second the bar fills
  static constexpr int kChooseOpacity = 125;

  // Null when the scene file cannot be read.
  static DressLayer* create(PBase* scene);
  ~DressLayer() override;

  virtual int getOperationsTimes() const { return operationsTimes_; }
  virtual void setOperationsTimes(int times) { operationsTimes_ = times; }
  virtual int getChooseOpacity() const { return chooseOpacity_; }
  virtual void setChooseOpacity(int opacity) { chooseOpacity_ = opacity; }
  virtual const Callback& getBarOutFinishCallFun() const { return barOutFinishCallFun_; }
  virtual void setBarOutFinishCallFun(Callback fn) { barOutFinishCallFun_ = std::move(fn); }
  virtual const OffsetCallback& getTopLayerOffsetCallFunc() const {
    return topLayerOffsetCallFunc_;
  }
  virtual void setTopLayerOffsetCallFunc(OffsetCallback fn) {
    topLayerOffsetCallFunc_ = std::move(fn);
  }
  virtual const Callback& getAddFinishCallFun() const { return addFinishCallFun_; }
  virtual void setAddFinishCallFun(Callback fn) { addFinishCallFun_ = std::move(fn); }
  // Set by the scene to calm a thinking dog; the panel keeps it without calling it.
  virtual const Callback& getBreakRoleThinkingFun() const { return breakRoleThinkingFun_; }
  virtual void setBreakRoleThinkingFun(Callback fn) { breakRoleThinkingFun_ = std::move(fn); }
  virtual bool init(PBase* scene);
  virtual QMLayer* getPropLayer() const { return propLayer_; }
  virtual void setPropLayer(QMLayer* layer) { propLayer_ = layer; }
  virtual int getPage() const { return page_; }
  virtual void setPage(int page) { page_ = page; }
  virtual int getPageTo() const { return pageTo_; }
  virtual void setPageTo(int page) { pageTo_ = page; }
  virtual QMLayer* getRoleLayer() const { return roleLayer_; }
  virtual void setRoleLayer(QMLayer* layer) { roleLayer_ = layer; }
  virtual Role* getRole() const { return role_; }
  virtual void setRole(Role* role) { role_ = role; }
  virtual bool onItemTouchAble(fe::Node* icon, QMTouchEvent* event);
  virtual bool onItemWillMoveTo(fe::Node* icon, QMTouchEvent* event);
  virtual void onItemTouchEnd(fe::Node* icon, QMTouchEvent* event);
  virtual bool onOptionsBarTouchAble(fe::Node* tab, QMTouchEvent* event);
  virtual bool onOptionsBarWillMoveTo(fe::Node* tab, QMTouchEvent* event);
  virtual void onOptionsBarTouchEnd(fe::Node* tab, QMTouchEvent* event);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float dt) override;

  // --- The panel (layout, cabinets, leaving) ---
  // The entrance: the dog walks in, then the options bar; touches work once it is in.
  void startGame();
  // Opens cabinet n, closes it when it is the open one, or switches to it.
  void pageChange(int category);
  // Slides the cabinet being opened (pageTo) in or the open one (page) out; with a callback only
  // the callback runs at the end.
  void popScroll(bool open, const Callback& callback);
  // The player is done: touches stay off, the open cabinet shuts, the bar slides out and then the
  // callback runs.
  void doBackButtonClicked(const Callback& callback);
  void barOut();
  void updateWaitBarAnimation(float dt);
  void enableMainTouch(bool enable) { mainTouchEnabled_ = enable; }
  bool isMainTouchEnable() const { return mainTouchEnabled_; }
  void addTouchRef() { ++touchRefCount_; }
  void releaseTouchRef();
  bool isTouchRefUse() const { return touchRefCount_ > 0; }
  void enablePropRecommend(bool enable);
  DressItemLayer* getDressItemLayer(int category) const;
  // The cabinet whose tab layer, tab icon or tab grip point the node is.
  DressItemLayer* getDressItemLayerByOptions(fe::Node* node) const;
  bool isUsefulPage(int page) const;
  // An item of the open cabinet is being dragged (its shelf is paused).
  bool currentPageIsUsing() const;
  QMLayerJson* getSceneJson() const { return sceneJson_; }
  // The dog's bone "glasses" in world space, or the middle of the visible area without a dog.
  fe::Vec2 getRecommendBubbleWPoint() const;
  // The bar's node "icon" in world space, or the bar layer's without it.
  fe::Vec2 getFinishStarActionBeginWPos() const;

  // --- Dressing (drag, tap and progress) ---
  void changeClothes(fe::Node* icon);
  void restoreClothes(int category, int item);
  void addOperations() { ++operationsTimes_; }
  // Shown or earned progress as a fraction, at most 1.
  float getProgressPer(bool shown) const;
  // 3 once the dressing is complete, else 0.
  int getDressLevel() const;
  // The bar sprite's point at the shown or earned progress, in world space.
  fe::Vec2 getProgressBarWorldPosition(bool shown) const;
  int getMaxProgressNumber() const { return kMaxProgress; }

  // --- What tests and the scene read ---
  const std::vector<std::unique_ptr<DressItemLayer>>& getCabinets() const { return cabinets_; }
  PropRecommendTip* getWishTip() const { return wishTip_; }
  QMLayer* getBarLayer() const { return barLayer_; }
  fe::ProgressTimer* getProgressTimer() const { return progressTimer_; }
  int getProgress() const { return progress_; }
  float getShownProgress() const { return shownProgress_; }
  bool isFinished() const { return finished_; }
  bool isBackPressed() const { return backPressed_; }
  bool isScrolling() const { return scrolling_; }
  int getTouchRefCount() const { return touchRefCount_; }
  const std::vector<std::string>& getVoiceBlockers() const { return voiceBlockers_; }

 protected:
  DressLayer() = default;

 private:
  void buildRole();
  void buildCabinets();
  void prepareTouches();
  void showWornItems();
  void buildProgressBar();
  // Plays a scene-file animation with its position keys shifted for the screen's shape.
  void playShifted(const std::string& name, const Callback& atLastFrame);
  // The cabinet whose item the icon is, and the item.
  DressItemLayer* cabinetOfIcon(fe::Node* icon, DressItem** item) const;
  // The dragged copy of the icon in the prop layer, made on first use; shown.
  fe::Node* showCopyOf(fe::Node* icon);
  void hideCopyOf(fe::Node* icon);
  fe::Vec2 zoneCentreWorld(DressItemLayer* cabinet) const;
  void sendComet(DressItemLayer* cabinet);
  void progressStep();
  void settleShelf(DressItemLayer* cabinet);

  int operationsTimes_ = 0;
  int chooseOpacity_ = kChooseOpacity;
  Callback barOutFinishCallFun_;
  OffsetCallback topLayerOffsetCallFunc_;
  Callback addFinishCallFun_;
  Callback breakRoleThinkingFun_;
  PBase* scene_ = nullptr;
  int touchRefCount_ = 0;
  bool mainTouchEnabled_ = false;
  QMLayerJson* sceneJson_ = nullptr;
  std::vector<std::unique_ptr<DressItemLayer>> cabinets_;
  QMLayer* propLayer_ = nullptr;
  int page_ = 0;    // the open cabinet, 0 for none
  int pageTo_ = 0;  // the cabinet being opened
  QMLayer* roleLayer_ = nullptr;
  Role* role_ = nullptr;
  QMLayer* barLayer_ = nullptr;
  QMSprite* barSprite_ = nullptr;
  fe::ProgressTimer* progressTimer_ = nullptr;
  float shownProgress_ = 0;  // 0..100
  int progress_ = 0;         // 0..100
  bool finished_ = false;
  bool backPressed_ = false;
  bool scrolling_ = false;
  std::vector<std::string> voiceBlockers_;
  PropRecommendTip* wishTip_ = nullptr;
};
