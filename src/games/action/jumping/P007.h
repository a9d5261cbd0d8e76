#pragma once

#include <string>
#include <vector>

#include "app/scene/ZRMBaseExtension.h"
#include "engine/core/Ref.h"
#include "games/action/jumping/P007Level.h"

namespace fe {
class Node;
class ProgressTimer;
class RenderTexture;
class Sprite;
}  // namespace fe
class BzPolygon;
class BzScheduleManager;
class BzStencilNode;
class JudgetCrashArea;
class QMLayer;
class QMSkeletonAnimation;
class QMSprite;
class Role;
class Settlement;

// Records attached to the course's nodes.
struct StepAConfig : fe::Ref {
  int kind = 1;  // 1 stone, 6 moving stake, 9 save stone
  int step = 0;
};
struct shadowConfig : fe::Ref {
  int id = 0;
};
struct StepAmnConfig : fe::Ref {
  int id = 0;
};
struct NpcConfig : fe::Ref {
  bool standing = true;
};
struct StickConfig : fe::Ref {
  int kind = 2;
  int variant = 2;  // 2 moves along the first direction, 1 along the second
  int step = 0;
  int flag = 0;
};
struct StepConfig : fe::Ref {
  int moveCount = 0;
  float delay = 0;
  float clock = 0;
  bool maskUp = true;
  int variant = 0;
  bool frozen = false;
  int step = 0;
  float bottomWait = 0;
  float bottomWaitTime = 0;
  float topWait = 0;
  float topWaitTime = 0;
};
struct WaterPipeInfo : fe::Ref {
  int state = 0;  // 0 idle, 1 warning, 2 spraying
  bool finished = false;
  float startDelay = 0;
  float rockTime = 0;
  float continueTime = 0;
  float extraDelay = 0;
  float clock = 0;
  int series = 0;
  int step = 0;
};
struct GroupPipe {
  int done = 0;
  int count = 0;
  int id = 0;
};

// The jump in progress and the one before it.
struct P007Jump {
  int frame = 0;
  int frames = 0;
  fe::Vec2 takeoffPos;
  float index = 0;
  int type = 1;
  bool ready = true;
  int idx() const { return static_cast<int>(index); }
};

// The jumping game: a river of numbered stepping stones, one jump a tap, hazards that throw the
// dog back to its last save stone, and one of three course ends (slide, belt, cannon).
class P007 : public ZRMBaseExtension {
 public:
  static fe::Node* createSceneNode(void* data);
  static void asyncLoadSceneResource();
  // The level the next scene reads (1 to 3); 0 picks one at random. Tests choose.
  static int forcedLevel;

  P007();
  ~P007() override;

  bool init() override;
  void initSceneJson(const char* file) override;
  void startGame() override;
  void onExit() override;
  void update(float dt) override;
  GameNumber getGameNumber() override { return kGameJumping; }
  void* getSettlement() override { return settlement_; }

  void readConfigFile();
  static void stringConvertArray(const fe::ValueMap& level, const std::string& key,
                                 std::vector<int>& list) {
    P007LevelText::stringConvertArray(level, key, list);
  }
  static bool valueIsInArray(const std::vector<int>& list, int value) {
    return P007LevelText::valueIsInArray(list, value);
  }
  Step_Type getJumptStepType(int i) const { return config_.stepType(i); }
  const P007GameConfig& config() const { return config_; }

  // --- Lookups by 0-based step index ---
  fe::Node* getNormalStepByJumNum(int i) const;
  fe::Node* getSaveStepByJumNum(int i) const;
  fe::Node* getLeafStepByJumNum(int i) const;
  fe::Node* getStickByJumNum(int i) const;
  BzStencilNode* getStencilNodeByJumpNum(int i) const;
  QMSkeletonAnimation* getWaterPipeAmnByJumNum(int i) const;
  fe::Node* getShadowByJumNum(int i) const;
  QMSkeletonAnimation* getStepSkeletonAnmJumpNum(int i) const;
  fe::Node* getStepNodeByJumpNum(int i) const;
  static fe::Vec2 getNpcPosConvertPos(fe::Node* node, fe::Node* reference);

  // --- Tap, jump, landing ---
  bool onSceneTouchAbe(fe::Node* node, QMTouchEvent* event);
  void npcProjectVec();
  void npcJumpByType();
  void npcJumpToDestination(fe::Node* node, fe::Vec2 start, fe::Vec2 end, fe::Vec2 offset,
                            int frames, float lift);
  void npcJumpToDestination(fe::Node* node, fe::Vec2 start, fe::Vec2 end, int frames, float lift,
                            fe::Vec2 offset, bool followVertically, bool followHorizontally);
  void npcPosUpdate(bool rising);
  void cameraUpdate(float dt);
  void npcDownHandler();
  void controlCamera(int type);
  void npcResetZorder();
  void jumpNpcZorder();
  void changeNpcZorder(int type);
  void setSaveStartPos();
  void resetSavePos();
  void visibleNPCShadow(bool visible);
  void npcPlayAnm(int code);
  void activeGrass(fe::Vec2 delta, bool back);

  // --- Falling and restart ---
  void moveNpcInWater(bool hit);
  void gameSave();
  void moveNpcToStartPos();
  void resetJumpStepToSave();
  void resetTotalVec();
  void resetJumpStepPng(int fromIndex);
  void npcFadeOutIn();
  void setNpcSlotOpacity();
  void npcScheduleEndCallBack(fe::Node* node);

  // --- Sticks and stakes ---
  void initStickList();
  void initLeftOrRightStep();
  void addStickListSchdule(int type);
  void addNpcSchdule();
  void stickListCallBack(fe::Node* stick);
  void leftRightStepListCallBack(fe::Node* stake);
  void stickCrashNpc();
  bool updateLrStickPolygon(fe::Node* stone);
  void preNpcDeath();
  // Gives a stone or stake its record and the eight markers "NpcPos_s<step><k>" of the area in
  // front of it into which the dog may jump from a moving stake: around m1 along `along`, reaching
  // `back` behind m1, with `corner` the offset of the two far corners.
  void markStep(fe::Node* node, int kind, int step, fe::Vec2 m1, fe::Vec2 along, float back,
                fe::Vec2 corner);
  // The markers m[1] to m[8] of the step the dog took off from, in the dog's parent's
  // coordinates; false when that step has none.
  bool takeoffArea(fe::Node* pet, fe::Vec2 (&m)[9]) const;
  bool getNpcInArea(fe::Node* stepNode, fe::Node* pet, fe::Vec2 point, int mode);
  fe::Vec2 getNpcNpcInAreaPos(fe::Node* stepNode, fe::Node* pet, fe::Vec2 point, int mode);
  void followType(int type);
  void npcSchedulePause();

  // --- Up/down steps and pipes ---
  void initUpDownStep(int variant);
  void stepUpdownUpdate(float dt);
  void redrawUpDown(BzStencilNode* node, float maskY);
  void stencilCHangePng(BzStencilNode* node, bool lit);
  void resetUpDownStep(int fromIndex);
  void initWaterPipe();
  int judgetValueIsSeris(int step, int* indexInSeries);
  void waterParticleUpdate(float dt);
  void judgetWaterCrashNpc();

  // --- Course ends ---
  void initEnd();
  void initSlide();
  void initPass();
  void initGun();
  void updatePassPos();
  void judgetPassBeginEreaUpdate();
  void judgetPassBeyondEreaUpdate();
  void judgetPassEndEreaUpdate();
  bool dogInArea(fe::Node* area);
  void playHandTip();
  void stopHandTip();
  void arriveEndType(int mode);
  void camearSlideUpdate();
  void gunPlayCannon();
  void initProgress();
  void updateProgress();
  void gunJump();
  void gameWillOver();
  void endGame();
  void settlementFinish();
  // The points of a path file's curves: all curves in order (each giving at most as many points
  // as the first), or curve number `curve` counted from 1.
  static std::vector<fe::Vec2> joinCurves(const std::vector<std::vector<fe::Vec2>>& curves,
                                          int curve, bool allCurves);
  static int timeGold(int seconds);
  static std::string timeText(int seconds);

  // --- Opening instruction ---
  void instruction();
  void instructorBegin();
  void waterWaveAciton();
  void instructorEnd();

  // --- Looking in (tests) ---
  QMSkeletonAnimation* getPet() const { return pet_; }
  fe::Node* getStakeLayer() const { return stakeLayer_; }
  const P007Jump& getJump() const { return jump_; }
  const P007Jump& getLastJump() const { return lastJump_; }
  bool isStanding() const;
  bool isPaused() const { return paused_; }
  bool isGameOver() const { return gameOver_; }
  bool isInputLocked() const { return inputLocked_; }
  bool isInEndArea() const { return inEndArea_; }
  bool isScrollingBack() const { return scrollingBack_; }
  bool isCannonLoaded() const { return cannonLoaded_; }
  bool isAimRunning() const { return aimRunning_; }
  int getAimZone() const { return aimZone_; }
  int getFallCount() const { return fallCount_; }
  int getLastSaveStep() const { return lastSaveStep_; }
  float getElapsedSeconds() const { return elapsedSeconds_; }
  int getLevel() const { return level_; }
  fe::ProgressTimer* getAimBar() const { return aimBar_; }
  Role* getFinalDog() const { return finalDog_; }
  fe::Node* getEndStone() const { return endStone_; }
  const std::vector<fe::Node*>& getSticks() const { return sticks_; }
  const std::vector<QMSkeletonAnimation*>& getStakes() const { return stakes_; }
  const std::vector<QMSkeletonAnimation*>& getPipes() const { return pipes_; }
  const std::vector<BzStencilNode*>& getUpDownNodes() const { return upDownNodes_; }
  BzScheduleManager* getScheduleManager() const { return scheduleManager_; }
  const std::vector<fe::Vec2>& getPath() const { return path_; }
  fe::Node* getAreaNode(const char* name) const;
  QMSprite* getHandHint() const { return handHint_; }
  // Whether a jump now would land on the moving stake (or stake-side step) ahead.
  bool canReachNext();

 private:
  fe::Node* sub(const char* name) const;
  void setStanding(bool standing);
  fe::Sprite* baseOf(BzStencilNode* node) const;
  fe::Sprite* maskOf(BzStencilNode* node) const;
  StepConfig* configOf(BzStencilNode* node) const;
  void setStoneImage(int i, const char* file);
  void playRipple(int i);
  void loadPath(const char* file, int curve, bool allCurves, fe::Vec2 extraOffset);

  P007GameConfig config_;
  int level_ = 1;
  QMLayer* activeLayer_ = nullptr;
  fe::Node* stakeLayer_ = nullptr;
  fe::Node* firstStep_ = nullptr;
  fe::Vec2 stepSpacing_{200, 100};
  fe::Vec2 stickDirA_{1, -0.5f};
  fe::Vec2 stickDirB_{-1, 0.5f};
  float stickGap_ = 0;
  QMSkeletonAnimation* pet_ = nullptr;
  NpcConfig* npcConfig_ = nullptr;
  fe::Vec2 petSavedPos_;
  float petSavedScale_ = 0.6f;
  QMSkeletonAnimation* splash_ = nullptr;
  BzScheduleManager* scheduleManager_ = nullptr;
  Settlement* settlement_ = nullptr;
  QMSprite* hintSprite_ = nullptr;
  fe::RenderTexture* overlay_ = nullptr;
  bool instructorEnded_ = false;
  bool paused_ = true;
  float elapsedSeconds_ = 0;
  int fallCount_ = 0;
  std::vector<fe::Node*> stones_, saveStones_, shadows_;
  std::vector<QMSkeletonAnimation*> ripples_;
  BzPolygon* stakeArea_ = nullptr;
  BzPolygon* stickShape_ = nullptr;
  JudgetCrashArea* crashArea_ = nullptr;

  // Jump state.
  P007Jump jump_, lastJump_;
  fe::Vec2 arcStart_, arcEnd_, arcStep_;
  int arcFrames_ = 0;
  int arcCount_ = 0;
  float descentSpeed_ = 0;
  bool arcFresh_ = true;
  bool jumpCameraOff_ = true;
  bool endPathOff_ = true;
  bool stickTestOff_ = true;
  bool inputLocked_ = false;
  bool inEndArea_ = false;
  bool passAreaLatched_ = false;
  bool landInArea_ = false;
  fe::Vec2 landPoint_;
  int lastSaveStep_ = 1;
  float scrollTime_ = 0;
  fe::Vec2 scrollTotal_;
  int landingState_ = 0;
  int hitState_ = 0;
  bool goAnimPending_ = true;
  bool scrollingBack_ = false;
  fe::Vec2 scrollBackStep_;
  int fallIndex_ = 0;

  // Hazards.
  std::vector<fe::Node*> sticks_;
  std::vector<QMSkeletonAnimation*> stakes_;
  std::vector<BzStencilNode*> upDownNodes_;
  std::vector<QMSkeletonAnimation*> pipes_;
  std::vector<GroupPipe> pipeGroups_;
  int seriesCount_ = 0;
  int seriesLast_ = -100;
  bool seriesStarted_ = false;
  int lastRandom_ = 0;
  int prevRandom_ = 0;

  // Course end.
  fe::Node* slideNode_ = nullptr;
  fe::Node* conveyorLayer_ = nullptr;
  BzStencilNode* belt_ = nullptr;
  QMSkeletonAnimation* cannonBody_ = nullptr;
  QMSkeletonAnimation* cannonMuzzle_ = nullptr;
  fe::Node* endStone_ = nullptr;
  std::vector<fe::Vec2> path_;
  fe::Vec2 beltVelocity_;
  fe::ProgressTimer* aimBar_ = nullptr;
  float aimStep_ = 0.5f;
  int aimZone_ = 1;
  bool aimRunning_ = false;
  QMSprite* handHint_ = nullptr;
  bool cannonLoaded_ = false;
  bool gameOver_ = false;
  bool cannonBoarded_ = false;
  Role* finalDog_ = nullptr;
};
