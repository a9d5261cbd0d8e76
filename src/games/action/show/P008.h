#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/scene/ZRMBaseExtension.h"
#include "engine/core/Types.h"

namespace fe {
class Label;
class LayerColor;
class ProgressTimer;
class Texture2D;
class Sprite;
class EventListenerTouchOneByOne;
}  // namespace fe
class QMLayer;
class QMSprite;
class QMSkeletonAnimation;
class Role;
struct DressScore_t;

// The dog show: a photo stage where the dog walks under photo frames and strikes poses, an
// audience vote between two randomly dressed rival dogs, three judges, and the podium with the
// gift box that pays the rank's gold and gift.
class P008 : public ZRMBaseExtension {
 public:
  static constexpr const char* kSceneFile = "game/json/P008_show.json";
  static constexpr int kPhotoGoal = 7;

  static fe::Node* createSceneNode(void* userData);
  static void asyncLoadSceneResource();

  // The teaching runs on the first show of each run of the game.
  static bool teachFirstVisit;
  // How the judges and the podium play their voices; tests replace it to silence every play.
  static std::function<int(P008&, const std::string&)> voicePlayer;

  P008() = default;
  ~P008() override;

  bool init() override;
  GameNumber getGameNumber() override { return kGameShow; }
  void initSceneJson(const char* file) override;
  void startGame() override;
  void onNextBtnClickedCallback() override;
  void countDownFinishCallBack() override;

  // --- The scene ---
  void roleInit();
  void updatePetHappySound(float dt);

  // --- Photo stage: frames and clock ---
  void step1Init();
  void step1Begin();
  void beginTimeCount();
  void initClock();
  void clockPropressUpdate(float dt);
  void takeBoxShowPlanBegin();
  void takeBoxShow(QMLayer* frame);
  void takeBoxShow(QMLayer* frame, int slot);
  void showReporterIdea(QMLayer* frame);
  void noShowReporterIdea(QMLayer* frame);
  void takeBoxCount(QMLayer* frame);
  void takeBoxNoShow(QMLayer* frame);
  float getHeShiPosX(float otherX);
  void step1End();

  // --- Photo stage: walking, poses and photos ---
  void initPoseBtn();
  void addTouchEvent();
  void checkPetPosInBox(float dt);
  bool checkPetPosRange();
  void showPoseBtn();
  void noShowPoseBtn();
  void onClickPoseBtn(fe::Node* node, QMTouchEvent* event);
  void rolePlayAnimation(int pose, std::function<void()> callback);
  void takePicture();
  QMSprite* takePhoto(QMLayer* frame);
  void photoShowAndFly(QMSprite* photo);
  void takePictureShiBai();
  void beginStep1Teach();
  void tipFingerClick(const fe::Vec2& world);

  // --- Rival dogs ---
  void roleInit2();
  void roleRandomInit(int side, int dogNumber);
  fe::Texture2D* step2_getHairTextureByColorTag(int colour, int hair);

  // --- Audience vote ---
  void step2Init();
  void step2Begin();
  void enableLikeButtons();
  void onLikeClick(fe::Node* node, QMTouchEvent* event);
  void roleLikeCompete2();
  void addCompareStage();
  void CompareOneStageEnd();
  void CompareOneStageStart();
  void step2End();

  // --- Judges ---
  void step3Init();
  void step3Begin();
  int oneJudgeShowDialog(int judge, int kind);
  void setGrade(int judge, int score);
  QMSprite* getOneLikeDress(const std::vector<int>& items, int item, int category);
  QMSprite* getLikeDecorationSp();
  static void zoomSpBySize(fe::Node* sprite, const fe::Size& size);
  void step3End();

  // --- Podium and prize ---
  void settlementInit();
  void settlementShow();
  void settlementRankIcoShow();
  int getRoleRank() const;
  static int rankOfTotal(int total);
  void settlementRankZhuShow();
  void labelNumUpdateUp(fe::Label* label, int target, float seconds);
  void settlementRankZhuPosChange();
  void settlementRankGiftShow();
  void onGiftClick(fe::Node* node, QMTouchEvent* event);
  void getLayerInit(const fe::Vec2& world);
  void onSureClick(fe::Node* node, QMTouchEvent* event);

  // --- What tests read ---
  int getStage() const { return stage; }
  Role* getDog() const { return dog; }
  QMLayer* getFrameLayer(int n) const { return n == 1 ? frameLayer1 : frameLayer2; }
  bool isFrameActive(int n) const { return n == 1 ? frameActive1 : frameActive2; }
  QMLayer* getPoseLayer() const { return poseLayer; }
  bool isPoseShown() const { return poseShown; }
  bool isDogBusy() const { return dogBusy; }
  bool isTeaching() const { return teach; }
  bool isPhotoInProgress() const { return photoInProgress; }
  int getPhotoCount() const { return photoCount; }
  int getClockTicks() const { return clockTicks; }
  QMLayer* getPetLayer() const { return petLayer1; }
  QMSprite* getLikeButton(int side) const { return side == 1 ? buttonLeft : buttonRight; }
  Role* getRival(int side) const { return side == 1 ? rivalLeft : rivalRight; }
  bool getLeftWins() const { return leftWins; }
  int getHeat() const { return heat; }
  int getTotal() const { return total; }
  int getRank() const { return rank; }
  int getPlayerColumn() const { return playerColumn; }
  const std::vector<int>& getScores() const { return scores; }
  const std::vector<int>& getColumnTotals() const { return columnTotals; }
  const std::vector<int>& getColumnDogs() const { return columnDogs; }
  QMLayer* getColumn(int n) const {
    return n >= 1 && n <= static_cast<int>(columns.size()) ? columns[n - 1] : nullptr;
  }
  QMSkeletonAnimation* getGiftBox(int n) const {
    return n >= 1 && n <= static_cast<int>(giftBoxes.size()) ? giftBoxes[n - 1] : nullptr;
  }
  QMLayer* getPrizeLayer() const { return prizeLayer; }
  QMSprite* getSureButton() const { return sureButton; }
  int getPrizeGold() const { return prizeGold; }
  bool isVoteEnded() const { return voteEnded; }

 private:
  friend struct P008TestAccess;

  // Plays a voice and runs `then` when it has finished; a voice that cannot play waits a short
  // fixed time instead, so the show always goes on.
  void playVoiceThen(const std::string& key, std::function<void()> then);
  void afterVoice(int id, std::function<void()> then);
  // Plays a scene-file animation once and runs `atLastFrame` at its last frame (at once when the
  // file lacks it).
  void playSceneAnimation(const char* name, std::function<void()> atLastFrame);
  // Moves a progress timer's percentage to `percent` in `seconds`.
  static void progressTo(fe::ProgressTimer* timer, float seconds, float percent);
  // Runs `fn` after `seconds` on `node` under `tag` (0: untagged).
  static void after(fe::Node* node, float seconds, std::function<void()> fn, int tag = 0);
  QMLayer* otherFrame(QMLayer* frame) const {
    return frame == frameLayer1 ? frameLayer2 : frameLayer1;
  }
  void setFrameActive(QMLayer* frame, bool active);
  QMSprite* frameOf(QMLayer* frame) const;
  // The four full-screen backgrounds (studio, stage, jury, podium) show one at a time: each is
  // fetched, off the engine thread, shortly before its stage and dropped, with the texture
  // cache's copy, once its stage has gone.
  static void fetchBackground(fe::Node* background);
  static void dropBackground(fe::Node* background);

  // The scene.
  int stage = 0;
  QMLayer* stageLayer1 = nullptr;
  QMLayer* stageLayer2 = nullptr;
  QMLayer* stageLayer3 = nullptr;
  Role* dog = nullptr;
  QMLayer* petLayer1 = nullptr;
  fe::Node* bg1 = nullptr;
  fe::Node* stageBackground = nullptr;
  fe::Node* juryBackground = nullptr;
  fe::Node* podiumBackground = nullptr;
  float petLayerScale = 1;
  bool teach = false;
  int happyVoiceCount = 0;
  fe::Node* timeNode = nullptr;
  fe::Node* quantity = nullptr;

  // Frames and clock.
  QMLayer* frameLayer1 = nullptr;
  QMLayer* frameLayer2 = nullptr;
  fe::Size frameSize;
  float minX = 0;
  float maxX = 0;
  std::vector<float> slotX;
  bool frameActive1 = false;
  bool frameActive2 = false;
  bool teachCountdown = false;
  int clockTicks = 450;
  fe::ProgressTimer* clock = nullptr;
  bool photoInProgress = false;

  // Walking, poses and photos.
  QMLayer* poseLayer = nullptr;
  bool poseShown = false;
  QMLayer* currentFrame = nullptr;
  QMLayer* posedFrame = nullptr;  // the frame of the pose under way, fixed at the pose's tap
  bool dogBusy = false;
  float walkSpeed = 250;
  bool teachFingerAtPose = false;
  int photoCount = 0;
  QMSprite* counterTarget = nullptr;
  fe::Label* counterLabel = nullptr;
  fe::EventListenerTouchOneByOne* walkListener = nullptr;

  // Rivals and vote.
  fe::Node* holderLeft = nullptr;
  fe::Node* holderRight = nullptr;
  Role* rivalLeft = nullptr;
  Role* rivalRight = nullptr;
  bool leftWins = false;
  QMLayer* petLayer2 = nullptr;
  QMLayer* uiLayer = nullptr;
  fe::Node* heatBar = nullptr;
  QMSprite* buttonLeft = nullptr;
  QMSprite* buttonRight = nullptr;
  fe::ProgressTimer* voteBarLeft = nullptr;
  fe::ProgressTimer* voteBarRight = nullptr;
  fe::Node* heartLeft = nullptr;
  fe::Node* heartRight = nullptr;
  fe::Node* lightLeft = nullptr;
  fe::Node* lightRight = nullptr;
  int heat = 0;
  bool nextPlaced = false;
  bool voteEnded = false;
  fe::Node* heatCarrier = nullptr;  // runs the vote's pending heat steps

  // Judges.
  std::vector<QMLayer*> raters;
  std::vector<QMSprite*> judgeButtons;
  std::vector<fe::Node*> lights;
  fe::Node* photoPanel = nullptr;
  fe::Node* currentMark = nullptr;
  int total = 0;
  std::vector<int> scores;

  // Podium and prize.
  fe::Node* podium = nullptr;
  std::vector<QMLayer*> columns;
  std::vector<fe::ProgressTimer*> scoreBars;
  std::vector<QMSkeletonAnimation*> giftBoxes;
  std::vector<int> columnTotals;
  std::vector<int> columnDogs;
  int playerColumn = 1;
  int rank = 3;
  QMLayer* prizeLayer = nullptr;
  QMSprite* sureButton = nullptr;
  int prizeGold = 0;
  bool leaving = false;
};
