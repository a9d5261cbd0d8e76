#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"

namespace fe {
class ParallaxNode;
}
class QMLayer;
class PetMain;
class CollideBase;

// A racing dog seen from the side: its speed tends to a target (a rival's follows the gap to the
// player through a rubber band), mud slows it, a barrier stops it, a star makes it dash. Its hit
// box rides on the bone "body", so a dog in the air passes over what lies on the track.
class PetNPC : public QMSkeletonAnimation {
 public:
  static constexpr float kTrackLength = 40770;
  static constexpr int kFollowUpTag = 6530;  // what the dog does when a jump ends
  static constexpr int kMudTag = 6520;       // the end of the mud (and the dash's landing)

  static PetNPC* create(int dog);

  virtual void changePosition(PetMain* player, float dt);
  // An obstacle of the lane came into reach: decides whether to jump it.
  virtual bool checkNPCJumpOverObstacles();
  virtual void decelerate();
  virtual void decelerateFinish();
  virtual void accelerate();
  virtual void accelerateInLand();
  virtual void accelerateFinish();
  virtual void stop();
  virtual void stopFinish();
  // Jumps when running or slowed; the jump's length in seconds, 0 when refused.
  virtual float jump();

  void changeSpeed(float dt);
  void changeProgressNode();
  // Rubber band 0 or 1 (1 is the gentler one).
  void setSpeedRatioType(int type);

  std::function<float(float gap)> speedRatio;
  int jumpChance = 0;
  QMLayer* bodyBox = nullptr;
  QMSkeletonAnimation* dash = nullptr;
  fe::Node* progressIcon = nullptr;
  float trackX = 0;
  float speed = 400;  // points a second
  bool running = true;
  bool boosted = false;
  bool slowed = false;
  float targetSpeed = 600;
  // The obstacle that last came into reach (the teaching points at it).
  fe::WeakRef<CollideBase> reaching;

 protected:
  bool initDog(int dog);
  bool isPlaying(const char* animation);
  // The race scene: the parent of the race container the dog runs in.
  class P005* race();
};

// The player's dog. Its step scrolls the track; it counts hits, talks, and slides and shakes the
// race container on mud, barriers and stars.
class PetMain : public PetNPC {
 public:
  static constexpr int kSlideTag = 6698;
  static constexpr int kShakeTag = 4469;
  static constexpr int kDashShiftTag = 5678;

  static PetMain* create(int dog, fe::ParallaxNode* parallax);

  void changePosition(PetMain* player, float dt) override;
  bool checkNPCJumpOverObstacles() override;
  void decelerate() override;
  void decelerateFinish() override;
  void accelerate() override;
  void accelerateInLand() override;
  void accelerateFinish() override;
  void stop() override;
  void stopFinish() override;
  float jump() override;

  std::function<void()> firstObstacleHook;
  std::vector<fe::Node*> obstacleLayers;  // follow the parallax node's x
  fe::ParallaxNode* parallax = nullptr;
  float scrollSpeed = 0;
  bool finished = false;
  int hits = 0;
  int hitStreak = 0;
  fe::Vec2 startPosition;
  // Where the race container rests: it sits on the design area, which a narrow or wide screen
  // moves off the scene's origin. The container's shakes and shifts are measured from here.
  fe::Vec2 containerHome;

 private:
  void countHit();
};
