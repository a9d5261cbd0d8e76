#pragma once

#include <string>

#include "engine/core/Types.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"

class PetNPC;

// Something on a lane of the race: it watches the dog of its lane every frame, asks it once to
// decide on a jump when it comes into reach, and acts on it once when their boxes meet.
class CollideBase : public QMSkeletonAnimation {
 public:
  enum Kind { kNone = 0, kMud = 1, kBarrier = 2, kStar = 3 };

  // By a marker's name: "int..." mud, "ban..." a barrier, "dash..." (not "dashSd") a star.
  static CollideBase* create(const std::string& name, PetNPC* racer);
  // By odds, on a roll of 0..99: mud below mudChance, a barrier below the sum, else a star.
  static CollideBase* create(const int& mudChance, const int& barrierChance, PetNPC* racer);

  virtual void collide() = 0;
  void surfingObjectUpdate(float dt);

  int kind = kNone;
  PetNPC* racer = nullptr;
  bool reached = false;
  fe::Rect hitRect{-25, 0, 60, 60};  // in the obstacle's own space

 protected:
  bool initObstacle(const std::string& skeleton, PetNPC* lane);
  void loopFromRandomPoint(const char* animation);
};

// A mud puddle: slows the dog for 2 s and stays.
class CollideDeceleration : public CollideBase {
 public:
  bool init(PetNPC* lane);
  void collide() override;
};

// A barrier: stops the dog for 1 s and breaks.
class CollideStop : public CollideBase {
 public:
  bool init(PetNPC* lane);
  void collide() override;
};

// A star: the dog dashes for 3 s. It never asks for a jump.
class CollideAcceleration : public CollideBase {
 public:
  bool init(PetNPC* lane);
  void collide() override;
};
