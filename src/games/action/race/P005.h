#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/scene/PBase.h"

namespace fe {
class ClippingNode;
class Label;
class ParallaxNode;
}  // namespace fe
class CollideBase;
class PetMain;
class PetNPC;
class QMSkeletonAnimation;
class QMSprite;
class Settlement;

// The race: the player's dog and two rivals run three lanes of a long scrolling park; a tap
// anywhere jumps, over mud and barriers and up to the stars. Place, time and hits are paid out
// through the gold tally.
class P005 : public PBase {
 public:
  static fe::Node* createSceneNode(void* data);
  static void asyncLoadSceneResource();

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  GameNumber getGameNumber() override { return kGameRace; }
  void* getSettlement() override { return settlement; }
  void initSceneJson(const char* file) override;
  void startGame() override;
  void countDownFinishCallBack() override;

  void surfingUpdate(float dt);
  void runTimeUpdate(float dt);
  bool onScreenTouchAble(fe::Node* node, QMTouchEvent* event);
  // The player's dog reached the line.
  void surfingFinish();
  void showFinishLay();
  void settlementFinish();
  int getTimeGoldByTime() const;
  int getRankGoldByRank() const;
  void initTimeLabel();
  void initFinishLay();
  // The player has not jumped and the first mud or barrier of the lane is here: freeze and
  // show where to tap.
  void firstPlayTeach(CollideBase* obstacle);
  void createTipFinger();

  // 1 plus the dogs over the line; the dogs raise it.
  int finishCount = 1;

  // --- Looking in (tests) ---
  PetMain* getMainPet() const { return mainPet; }
  const std::vector<PetNPC*>& getRacers() const { return racers; }
  Settlement* getSettlementNode() const { return settlement; }
  QMLayer* getSettlementLayer() const { return settlementLayer; }
  int getRank() const { return rank; }
  int getSeconds() const { return seconds; }
  bool isTeaching() const { return teachOverlay != nullptr; }
  bool isFirstPlay() const { return firstPlay; }
  QMLayer* getTapLayer() const { return tapLayer; }
  fe::Node* getContainer() const { return container; }
  std::vector<fe::Node*>& getObstacleLayers() { return obstacleLayers; }
  QMSkeletonAnimation* getFinger() const { return finger; }
  fe::Node* getTeachObstacle() const { return teachObstacle; }
  // A course chosen from outside in place of the clock's draw: the seed of every random number
  // of the race and the variant (1..3) of each quarter of the player's lane. Unset, init draws
  // the course from the game clock's second.
  struct Course {
    long seed = 0;
    int variants[4] = {1, 1, 1, 1};
  };
  static std::optional<Course> fixedCourse;
  // The variant of each quarter of the player's lane in this race.
  const int* getVariants() const { return variants; }
  // Gold rules, for any rank and time.
  static int rankGold(int rank);
  static int timeGold(int seconds);

 private:
  void chooseRivals(int out[2]);
  void placeSigns();
  void buildPlayerLane(fe::Node* roleLayer);
  void buildRivalLane(int lane);
  void addStarShadow(CollideBase* star, const fe::Vec2& at);
  void setDogsAnimation(const char* animation);
  void teachResume();

  QMLayer* settlementLayer = nullptr;
  Settlement* settlement = nullptr;
  std::vector<PetNPC*> racers;
  PetMain* mainPet = nullptr;
  int dogNumber = 1;
  int rivalDogs[2] = {2, 3};
  std::function<void()> tapHook;
  QMSkeletonAnimation* finger = nullptr;
  bool firstPlay = true;
  int rank = 1;
  int seconds = 0;
  fe::Label* minutesLabel = nullptr;
  fe::Label* secondsLabel = nullptr;
  QMSprite* finishPost = nullptr;
  bool arrowShown = true;
  bool firstStar = true;
  int variants[4] = {1, 1, 1, 1};

  fe::Node* container = nullptr;
  fe::ParallaxNode* parallax = nullptr;
  fe::Node* barLayer = nullptr;
  fe::Node* timesLayer = nullptr;
  QMLayer* tapLayer = nullptr;
  std::vector<fe::Node*> obstacleLayers;  // by lane
  fe::ClippingNode* teachOverlay = nullptr;
  std::vector<QMSprite*> teachHoles;
  fe::Node* teachObstacle = nullptr;
};
