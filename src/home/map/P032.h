/*
 * Declares the scene object that joins the map's parts: a pointer to each building, a list of the
 * buildings, the bus members and the layers. A tapped building goes to touchEnterRecommend, which
 * either lets the tap through or opens the suggestion window; clickRecommendWndCall then has the
 * map roll to the suggested game. Those two share recommendGame, so they work in that order. The
 * animation code reads the buildings through enterList and also reorders it.
 */
#pragma once

#include <string>
#include <vector>

#include "app/core/GameNumber.h"
#include "app/scene/PBase.h"
#include "bridge/data/NumberText.h"
#include "home/map/P032Interface.h"

class QMLayer;
class QMSkeletonAnimation;
class QMSprite;
class P032ScrollManager;
class P032Enter;
class EnterShowLayer;
class P032RecommendWnd;
class MainEnter_c;
class MainSignIn_c;
class MainUI_c;
class MainGift_c;
class SelectRole_c;

// The home map (number 11): the wide village the player scrolls, its nine buildings, and the
// screen parts over it. The parts talk only over the scene's message bus (spreadInterface).
class P032 : public PBase, public c_ToNumber {
 public:
  static constexpr const char* kSceneFile = "game/json/P032_main.json";

  // The registry's two functions.
  static fe::Node* createSceneNode(void* data);
  static void asyncLoadSceneResource();

  // State kept for the life of the process.
  static bool rateGiftOffered;
  static bool notificationTurn;
  static bool firstReadyVoicePending;
  static int mapBuildCount;

  bool init() override;
  GameNumber getGameNumber() override { return kGameHomeMap; }
  void initSceneJson(const char* file) override;
  void startGame() override;
  void on5StarsRateClosed() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // The accessors from here on store and return bare values. The pointer setters take no
  // reference, so a node passed in has to be kept alive by its parent in the scene tree.
  virtual float getGiftMoveToRoomTime() { return giftMoveToRoomTime; }
  virtual void setGiftMoveToRoomTime(float t) { giftMoveToRoomTime = t; }
  // Sorts enterList from left to right and gives every building the same animation interval, 1.5
  // seconds times the number of buildings: 13.5 seconds for nine.
  virtual void startRoomAnimation();
  virtual QMLayer* getScaleLayer() { return scaleLayer; }
  virtual void setScaleLayer(QMLayer* l) { scaleLayer = l; }
  virtual QMLayer* getarchitectureLayer() { return architectureLayer; }
  virtual void setarchitectureLayer(QMLayer* l) { architectureLayer = l; }
  virtual QMLayer* getUILayer() { return UILayer; }
  virtual void setUILayer(QMLayer* l) { UILayer = l; }
  virtual QMLayer* getActionLayer() { return actionLayer; }
  virtual void setActionLayer(QMLayer* l) { actionLayer = l; }
  virtual P032ScrollManager* getScrollManager() { return scrollManager; }
  virtual void setScrollManager(P032ScrollManager* m) { scrollManager = m; }
  virtual P032Enter* getFood() { return food; }
  virtual void setFood(P032Enter* e) { food = e; }
  virtual P032Enter* getWash() { return wash; }
  virtual void setWash(P032Enter* e) { wash = e; }
  virtual P032Enter* getMakeUp() { return makeUp; }
  virtual void setMakeUp(P032Enter* e) { makeUp = e; }
  virtual P032Enter* getDress() { return dress; }
  virtual void setDress(P032Enter* e) { dress = e; }
  // The show has its own type because its star bar is filled through methods the other buildings
  // lack.
  virtual EnterShowLayer* getShow() { return show; }
  virtual void setShow(EnterShowLayer* e) { show = e; }
  virtual P032Enter* getRoom() { return room; }
  virtual void setRoom(P032Enter* e) { room = e; }
  virtual P032Enter* getGameRun() { return gameRun; }
  virtual void setGameRun(P032Enter* e) { gameRun = e; }
  virtual P032Enter* getGameDig() { return gameDig; }
  virtual void setGameDig(P032Enter* e) { gameDig = e; }
  virtual P032Enter* getJump() { return jump; }
  virtual void setJump(P032Enter* e) { jump = e; }

  // The bus: the scene reacts, then every member but the sender; the sender gets the answers.
  void spreadInterface(P032Interface* sender, P032Message message);
  P032Enter* getEnter(int index);
  fe::Node* getGuide();
  void enableMainTouch(bool on) { mainTouchEnabled = on; }
  bool isMainTouchEnable();
  void enableUpdateTimeOfVoice(bool run, bool reset);
  void updateTimeOfVoice(float dt);

  bool doScrollTouchAble(QMTouchEvent* event);
  void doScrollTouchEnd(QMTouchEvent* event);
  P032Enter* doScrollClicked(QMTouchEvent* event);
  // True means the suggestion window has taken the tap; false means nothing holds the building
  // back. The building must not be null, since its index is read to find the game.
  bool touchEnterRecommend(P032Enter* building);
  // Uses the game left in recommendGame by the latest touchEnterRecommend, and switches the main
  // touch off before the roll starts.
  void clickRecommendWndCall();

  void Init5Star();
  void moveGold2UI();
  void registerAllZQTools();
  void onBackKey();

  // --- For the parts and tests ---
  std::vector<P032Enter*>& getEnterList() { return enterList; }
  // Read-only, unlike getEnterList, whose callers may sort the list in place.
  const std::vector<P032Interface*>& getInterfaceList() const { return interfaceList; }
  P032RecommendWnd* getRecommendWnd() const { return recommendWnd; }
  MainEnter_c* getMainEnter() const { return mainEnter; }
  MainSignIn_c* getMainSignIn() const { return signIn; }
  MainUI_c* getMainUI() const { return mainUI; }
  MainGift_c* getMainGift() const { return mainGift; }
  SelectRole_c* getSelectRole() const { return selectRole; }
  int getRecommendShownCount() const { return recommendShownCount; }
  GameNumber getRecommendGame() const { return recommendGame; }
  QMSkeletonAnimation* getRateGift() const { return rateGift; }
  float getIdleVoiceTime() const { return idleVoiceTime; }
  // Returns the bare flag set by enableMainTouch, with no further test.
  bool isMainTouchFlagSet() const { return mainTouchEnabled; }

 protected:
  void addComponent(fe::Node* node, P032Interface* member, int zOrder);
  bool isDogPanelVisible();

  float giftMoveToRoomTime = 0.5f;
  bool mainTouchEnabled = false;
  QMLayer* scaleLayer = nullptr;
  QMLayer* architectureLayer = nullptr;
  QMLayer* UILayer = nullptr;
  QMLayer* actionLayer = nullptr;
  P032ScrollManager* scrollManager = nullptr;
  P032Enter* food = nullptr;
  P032Enter* wash = nullptr;
  P032Enter* makeUp = nullptr;
  P032Enter* dress = nullptr;
  P032Enter* gameRun = nullptr;
  P032Enter* gameDig = nullptr;
  P032Enter* jump = nullptr;
  EnterShowLayer* show = nullptr;
  P032Enter* room = nullptr;
  // The order carries no meaning between calls: the appear, idle and interval code each sort this
  // same vector by their own key. Look a building up by its index, not by its place here.
  std::vector<P032Enter*> enterList;
  P032RecommendWnd* recommendWnd = nullptr;
  // Counts the ordinary suggestions shown by this scene object. Once it is above 0 no other is
  // offered, while the answer for a special game neither reads nor raises it.
  int recommendShownCount = 0;
  // The home map's own number doubles as "nothing to suggest".
  GameNumber recommendGame = kGameHomeMap;
  MainSignIn_c* signIn = nullptr;
  MainUI_c* mainUI = nullptr;
  MainGift_c* mainGift = nullptr;
  SelectRole_c* selectRole = nullptr;
  MainEnter_c* mainEnter = nullptr;
  std::vector<P032Interface*> interfaceList;
  std::vector<std::string> tutorialVoiceKeys;
  float idleVoiceTime = 0;
  QMSprite* wordSprite = nullptr;
  QMSkeletonAnimation* rateGift = nullptr;
  QMSprite* flyingGold = nullptr;
};
