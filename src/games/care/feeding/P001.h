#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scene/ZRMBaseExtension.h"
#include "engine/core/Types.h"

namespace fe {
class Image;
class ProgressTimer;
}  // namespace fe
class CareKit;
class QMLayer;
class QMScrollLayer;
class QMSprite;
class Role;
struct QMTouchEvent;

// The feeding game in the kitchen: the hungry dog runs in, a box of ten foods opens, and the
// player holds foods at the dog's mouth until they are eaten; four eaten foods fill the bar and
// finish the game, after which the dog can be fed on freely.
//
// The box, pulling foods out of it and back, the badges and the idle hint are the care kit's;
// the bites are cut into the food's picture off screen (P001Bites.cpp).
class P001 : public ZRMBaseExtension {
 public:
  static constexpr int kFoodCount = 10;
  // The dog's delayed return to its hungry loop after a bite.
  static constexpr int kHungerReturnTag = 6799;

  static fe::Node* createSceneNode(void* userData);
  static void asyncLoadSceneResource();

  P001();
  ~P001() override;

  GameNumber getGameNumber() override { return kGameFeeding; }
  bool init() override;
  void initSceneJson(const char* file) override { ZRMBaseExtension::initSceneJson(file); }
  void onEnter() override { ZRMBaseExtension::onEnter(); }
  void onExit() override { ZRMBaseExtension::onExit(); }
  void startGame() override;
  fe::Vec2 getFinishStarActionBeginWPos() override;

  // --- Foods ---
  // The part of a food layer that the dog bites: "food" for foods 1 to 6, "food01" for 7 to 10.
  static QMSprite* getFoodSpByFoodLay(QMLayer* foodLayer);
  // Every food is worth a quarter of the bar; unknown foods nothing.
  static int getFoodFullNum(int n);
  // The full picture of food n's bitten part.
  static std::string foodPicture(int n);
  // True when the bitten part of food layer n covers the mouth (strictly inside half its
  // unscaled size on both axes).
  bool foodCheckRangeInMouth(int n);

  // --- The bar ---
  void addEatProgress(float value);
  void eatOverPartic(float value);
  void gameComplete();

  // --- Bites (P001Bites.cpp) ---
  void petEatFood(QMSprite* part);
  void petOpenMouth();
  bool foodBeEatOnce(QMSprite* part);
  void detIsEatOver(fe::Image* image);
  int getFoodPexNum(int n);
  void foodOver();
  void food1FadeOut(QMLayer* foodLayer);
  void food2Throw(QMLayer* foodLayer);
  void updateCheckHappySound(float dt);

  // --- What tests and the finish read ---
  Role* getRole() const { return role; }
  QMLayer* getBoxNode() const { return boxNode; }
  QMLayer* getFoodBar() const { return foodBar; }
  QMScrollLayer* getFoodScroll() const { return foodScroll; }
  QMLayer* getFoodLayer(int n) const;
  QMLayer* getProgressBar() const { return progressBar; }
  fe::ProgressTimer* getProgressTimer() const { return progressTimer; }
  float getEatProgress() const { return eatProgress; }
  const fe::Vec2& getMouthPos() const { return mouthPos; }
  QMSprite* getBrush() const { return brush; }
  CareKit* getKit() const { return kit.get(); }
  bool isCompleted() const { return completed; }
  bool isFinishing() const { return finishing; }
  bool isEatingLocked() const { return eatingLocked; }
  bool isMouthReady() const { return mouthReady; }
  bool isFoodFinishing() const { return foodFinishing; }
  bool hasArrived() const { return arrived; }
  int getLastPixelCount() const { return lastPixelCount; }
  int getFoodPixelsAtStart() const { return foodPixelsAtStart; }
  int getHintTicks() const;

 private:
  void roleInit();
  void initFoodScrollLayer();
  void initFood();
  void initEatProgress();
  void initBrush();
  void onArrived();

  bool onFoodTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onFoodWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onFoodTouchEnded(fe::Node* node, QMTouchEvent* event);
  void updateCheckFood(float dt, QMSprite* icon);
  void putFoodBack(QMLayer* foodLayer);
  void startFoodUseHint();
  void noneOperaHint();
  // What the dog does when its current animation next completes.
  enum class DogReaction { kNone, kAfterEat, kBackToHunger };
  void armDogReaction(DogReaction reaction);
  void onDogComplete();
  void afterEatReaction();
  // A world point in the scene file's layer, where the effects and clones live.
  fe::Vec2 toSceneLayer(const fe::Vec2& world) const;

  QMLayer* petLayer = nullptr;
  Role* role = nullptr;
  QMLayer* boxNode = nullptr;
  QMLayer* foodBar = nullptr;
  QMScrollLayer* foodScroll = nullptr;
  QMLayer* foodNode = nullptr;
  QMLayer* progressBar = nullptr;
  fe::Size progressSize;
  fe::ProgressTimer* progressTimer = nullptr;
  float eatProgress = 0;
  std::vector<QMLayer*> foodLayers;
  fe::Vec2 mouthPos;
  QMSprite* touchedIcon = nullptr;
  QMLayer* currentFoodLayer = nullptr;
  int foodPixelsAtStart = 0;
  QMSprite* brush = nullptr;
  bool mouthReady = true;
  bool foodFinishing = false;
  int lastPixelCount = 0;
  bool biteMissed = false;
  bool completeParticlesShown = false;
  bool completed = false;
  bool firstFood = true;
  bool eatingLocked = false;
  bool finishing = false;
  bool arrived = false;
  DogReaction dogReaction = DogReaction::kNone;
  std::unique_ptr<CareKit> kit;
};
