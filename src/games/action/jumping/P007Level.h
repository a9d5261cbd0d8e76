#pragma once

#include <string>
#include <vector>

#include "engine/files/Value.h"

// What a step of the course is.
enum Step_Type {
  kStepNone = 0,
  kStepStone = 1,
  kStepStick = 2,
  kStepUpDown = 3,
  kStepPipe = 4,
  kStepSlide = 5,
  kStepStake = 6,
  kStepBelt = 7,
  kStepCannon = 8,
  kStepSave = 9,
  kStepAfterEnd = 10,
};

// One level of the jumping game, read from its plist. Steps are numbered from 1.
struct P007GameConfig {
  int stepNum = 0;
  int overType = 5;
  std::vector<int> waterPipeSteps;
  std::vector<int> lrStakeSteps;
  std::vector<int> upDownLrStakeSteps;
  std::vector<int> upDownLrStakeTopToDownSteps;
  std::vector<int> lrStickSteps;
  std::vector<int> saveSteps;
  std::vector<int> upDownSteps;
  float stakeSpeed = 10;
  float stickSpeed = 2;
  float lrStakeSpeed = 1;
  float passSpeed = 2;
  float waterPileRockTime = 1;
  float waterPileContinueTime = 1;
  float waterPileIntervalDelay = 1;
  int endStepA = 1;
  int endStepB = 2;

  // Fills the record from a level dictionary. Speeds that would stall or divide by zero fall
  // back to defaults and listed steps outside the stones are dropped, each with a log line;
  // false when something had to be mended.
  bool read(const fe::ValueMap& level);
  // The kind of step i + 1 (i is 0-based).
  Step_Type stepType(int i) const;
};

namespace P007LevelText {
// "3-5:9-9" -> 3, 4, 5, 9, sorted. A range without "-" is skipped with a log line.
void stringConvertArray(const fe::ValueMap& level, const std::string& key, std::vector<int>& list);
void parseRanges(const std::string& text, std::vector<int>& list);
bool valueIsInArray(const std::vector<int>& list, int value);
}  // namespace P007LevelText

namespace JumpUnits {
struct RandomInt {
  // Uniform in 0..n inclusive, from a fresh generator seeded by the system's random device.
  static int getRandomNum(int n);
};
}  // namespace JumpUnits
