/*
 * Declares the room scene and its tips window, which work as a pair: the room creates the window
 * around a layer of its scene file and hands it a callback, then asks isOpen and isBusy before it
 * accepts a touch on the dog. Touch handlers come in threes, for the press, the move and the
 * release. The scene pointers start as null and are filled while the scene is built, so a getter
 * called earlier returns null.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/GameNumber.h"
#include "app/scene/PBase.h"
#include "bridge/data/NumberText.h"
#include "engine/scene/Node.h"
#include "home/room/P009PropData.h"

namespace fe {
class Label;
}  // namespace fe
class QMLayer;
class QMSprite;
class Role;
class RoleRecommendGameBubble;
class P009Item;
class P009Slider;
class BtnScrollPostionTip;

// The tips window of the room: how to win a gift, and, after three games in a row, the way to
// the dog show.
class P009Popup_c : public fe::Node {
 public:
  // Returns null when `layer` is null. The layer is scaled to 0 at once and stays unseen until
  // visibleRewardAction(true, ...) runs.
  static P009Popup_c* create(QMLayer* layer);
  ~P009Popup_c() override = default;

  bool init(QMLayer* layer);
  // Opens or closes with a scale and a fade; `then` runs at the end.
  void visibleRewardAction(bool show, const std::function<void()>& then);
  bool onBtnTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBtnWillMoveTo(fe::Node*, QMTouchEvent*) { return false; }
  void onBtnTouchEnd(fe::Node* node, QMTouchEvent* event);
  // Open: the window stands at its full size.
  bool isOpen() const;
  bool isBusy() const { return busy; }

  QMLayer* getPopupLayer() const { return popupLayer; }
  QMSprite* getBack() const { return back; }
  QMSprite* getOk() const { return ok; }
  QMSprite* getMask() const { return mask; }
  fe::Label* getText() const { return text; }

  // Called after the window has closed, and only if ok was clicked while back was visible. It may
  // stay empty, as it is checked before the call.
  std::function<void()> onOk;

 protected:
  P009Popup_c() = default;

 private:
  void setUpButton(QMSprite* button);

  // Belongs to the scene file's tree and is not a child of this node, so hiding this node leaves
  // it as it is.
  QMLayer* popupLayer = nullptr;
  QMSprite* back = nullptr;
  QMSprite* ok = nullptr;
  // Added to the parent of popupLayer, so that layer needs a parent before init; otherwise the
  // mask never joins the tree.
  QMSprite* mask = nullptr;
  fe::Label* text = nullptr;
  // True from the start of a move until its `then` has returned; open and close calls made
  // meanwhile are dropped.
  bool busy = false;
};

// The dog's room (game 9): the dog to pick up and put down, the bar of room gifts page by page,
// the props placed from it, the wallpaper, the tips window and the dog's game suggestions.
class P009 : public PBase, public c_ToNumber {
 public:
  static constexpr const char* kSceneFile = "game/json/P009_room.json";

  static fe::Node* createSceneNode(void* data);
  static void asyncLoadSceneResource();

  ~P009() override;

  bool init() override;
  GameNumber getGameNumber() override { return kGameRoom; }
  // Needs the base class to have loaded the file first: if sceneJson_ is still null after that,
  // nothing is built and the pointers stay null.
  void initSceneJson(const char* file) override;
  void startGame() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  virtual float getClickIconMoveToCenterTime() const { return clickIconMoveToCenterTime; }
  virtual void setClickIconMoveToCenterTime(float v) { clickIconMoveToCenterTime = v; }
  virtual int getSliderPage() const { return sliderPage; }
  virtual void setSliderPage(int v) { sliderPage = v; }
  virtual QMLayer* getTopSlider() const { return topSlider; }
  virtual void setTopSlider(QMLayer* v) { topSlider = v; }
  virtual QMLayer* getButtonLayer() const { return buttonLayer; }
  virtual void setButtonLayer(QMLayer* v) { buttonLayer = v; }
  virtual QMSprite* getUpDown() const { return upDown; }
  virtual void setUpDown(QMSprite* v) { upDown = v; }
  virtual QMSprite* getVisibleSlider() const { return visibleSlider; }
  virtual void setVisibleSlider(QMSprite* v) { visibleSlider = v; }
  virtual QMLayer* getPropLayer() const { return propLayer; }
  virtual void setPropLayer(QMLayer* v) { propLayer = v; }
  virtual QMLayer* getParticleLayer() const { return particleLayer; }
  virtual void setParticleLayer(QMLayer* v) { particleLayer = v; }
  virtual QMLayer* getCloneNodeLayer() const { return cloneNodeLayer; }
  virtual void setCloneNodeLayer(QMLayer* v) { cloneNodeLayer = v; }
  virtual QMLayer* getRoleLayer() const { return roleLayer; }
  virtual void setRoleLayer(QMLayer* v) { roleLayer = v; }
  virtual Role* getRole() const { return role; }
  virtual void setRole(Role* v) { role = v; }

  // --- Touch handlers ---
  virtual bool onPageTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onPageWillMoveTo(fe::Node*, QMTouchEvent*) { return false; }
  virtual void onPageTouchEnd(fe::Node* node, QMTouchEvent* event);
  virtual bool onVisibleSliderTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onVisibleSliderWillMoveTo(fe::Node*, QMTouchEvent*) { return false; }
  virtual void onVisibleSliderTouchEnd(fe::Node* node, QMTouchEvent* event);
  virtual bool onItemTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onItemWillMoveTo(fe::Node* node, QMTouchEvent* event);
  virtual void onItemTouchEnd(fe::Node* node, QMTouchEvent* event);
  virtual bool onPropTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onPropWillMoveTo(fe::Node* node, QMTouchEvent* event);
  virtual void onPropTouchEnd(fe::Node* node, QMTouchEvent* event);
  virtual bool onRoleTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual bool onRoleWillMoveTo(fe::Node* node, QMTouchEvent* event);
  virtual void onRoleTouchEnd(fe::Node* node, QMTouchEvent* event);

  // --- The room ---
  bool isMainTouchEnable() const;
  // Does not decide alone: isMainTouchEnable also wants the tips window shut, so touches may still
  // be refused after enableMainTouch(true).
  void enableMainTouch(bool on) { mainTouchEnable = on; }
  float getRecommendGameTime() const { return 60.0f; }
  // Sets its own next round on `timer`; with null it makes one suggestion at most and starts no
  // countdown.
  void recommendGame(fe::Node* timer);
  void onRoleComplete(int track, int loopCount);
  void updateTimeOfVoice(float dt);
  // How far the node must move to stand inside the room; (0, 0) when it does.
  fe::Vec2 getNodeInScreenOffset(fe::Node* node, bool checkBottom);

  // --- The bar ---
  P009Slider* getSlider(fe::Node* node);
  P009Slider* getCurrentPageSlider();
  bool isCurrentPageSlider(P009Slider* slider);
  void enablePage(int page);
  void enablePage(fe::Node* tab);
  void moveCurrentScrollIn();
  bool isTopSliderVisible();
  void enableSliderTag(bool) {}
  bool hasNewItem();
  bool createProp(P009Item* item);
  bool createProp(const P009PropStruct& record);
  void removeProp(fe::Node* prop);
  void loadWallPaper(int paper);

  // --- What tests and the scene's parts read ---
  bool getMainTouchEnable() const { return mainTouchEnable; }
  bool isRoleHeld() const { return roleHeld; }
  P009PropData& getPropData() { return propData; }
  P009Popup_c* getPopup() const { return popup; }
  RoleRecommendGameBubble* getRecommendBubble() const { return recommendBubble; }
  const std::vector<P009Slider*>& getSliders() const { return sliders; }
  BtnScrollPostionTip* getScrollTip() const { return scrollTip; }
  float getPageDrop() const { return pageDrop; }
  int getRecommendTag() const { return recommendTag; }
  float getIdleTime() const { return idleTime; }
  float getVoiceTime() const { return voiceTime; }

 protected:
  P009() = default;

 private:
  void buildBar();
  void buildRole();
  void buildPopup();
  void setUpItem(P009Item& item);
  void itemBackToBar(P009Item* item);
  void itemPlaced(P009Item* item);
  P009Item* findItem(fe::Node* node, P009Slider** page = nullptr);
  void playInstrVoice();
  void playBoxVoice();
  void goToShow();

  float clickIconMoveToCenterTime = 0.2f;
  // Marks the countdown node made in startGame, so that goToShow can find and stop it. No other
  // child of the scene should carry this tag.
  int recommendTag = 1234;
  // Starts as false, so the dog can't be picked up before startGame sets it; goToShow clears it
  // again on the way out.
  bool mainTouchEnable = false;
  // Owned by the scene and deleted in its destructor, so pointers taken from getSliders must not
  // outlive it.
  std::vector<P009Slider*> sliders;
  int sliderPage = 0;
  QMLayer* topSlider = nullptr;
  QMLayer* buttonLayer = nullptr;
  QMSprite* upDown = nullptr;
  QMSprite* visibleSlider = nullptr;
  QMLayer* propLayer = nullptr;
  QMLayer* particleLayer = nullptr;
  QMLayer* cloneNodeLayer = nullptr;
  // Made in code rather than read from the scene file; it holds the dog.
  QMLayer* roleLayer = nullptr;
  // Null when Role::create fails; the room then runs without a dog, and the dog's handlers return
  // early.
  Role* role = nullptr;
  // Seconds counted by updateTimeOfVoice. onRoleComplete takes it back to 0 when it starts
  // aniHappy.
  float idleTime = 0;
  RoleRecommendGameBubble* recommendBubble = nullptr;
  // Set by the press on the dog and cleared by the release; in between, recommendGame must not
  // replace aniBehold.
  bool roleHeld = false;
  P009PropData propData;
  P009Popup_c* popup = nullptr;
  QMSprite* arrowLeft = nullptr;
  QMSprite* arrowRight = nullptr;
  BtnScrollPostionTip* scrollTip = nullptr;
  std::vector<std::string> techVoices;
  std::vector<std::string> instrVoices;
  // Seconds towards the next spoken reminder, counted apart from idleTime so that a happy dog does
  // not delay the voice.
  float voiceTime = 0;
  float pageDrop = -150;
  float pageMoveTime = 0.2f;
  // The entrance voice has started; the second one follows it once when a gift is still new.
  bool firstVoicePending = false;
};
