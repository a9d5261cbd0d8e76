/*
 * Turns a level dictionary into a corrected record of speeds and step lists, then answers from
 * that record what kind a given step is. Numbers are read and corrected first, because the end
 * steps and the range filter are derived from the corrected stepNum. The step lookup relies on
 * these results, so it belongs after a read. A separate helper draws single random integers.
 */
#include "games/action/jumping/P007Level.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/core/Log.h"

namespace P007LevelText {

void parseRanges(const std::string& text, std::vector<int>& list) {
  if (text.empty()) return;
  size_t start = 0;
  // For "3-5:9-9" the pieces start at 0 and 4; start then becomes 8, past the size of 7, and the
  // loop ends. Empty pieces, as after a trailing ":", are skipped without a log line.
  while (start <= text.size()) {
    size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    const std::string range = text.substr(start, end - start);
    const size_t dash = range.find('-');
    if (dash == std::string::npos) {
      if (!range.empty()) FE_LOGW("P007", "level range \"%s\" has no \"-\"", range.c_str());
    } else {
      const int a = std::atoi(range.substr(0, dash).c_str());
      const int b = std::atoi(range.substr(dash + 1).c_str());
      // Both ends are included, and a reversed range such as "5-3" adds nothing.
      for (int v = a; v <= b; ++v) list.push_back(v);
    }
    start = end + 1;
  }
  // New values are appended to what the list already held, so the sort covers both; overlapping
  // ranges leave duplicates.
  std::sort(list.begin(), list.end());
}

void stringConvertArray(const fe::ValueMap& level, const std::string& key, std::vector<int>& list) {
  auto it = level.find(key);
  if (it == level.end()) {
    FE_LOGW("P007", "level lacks %s", key.c_str());
    return;
  }
  parseRanges(it->second.asString(), list);
}

bool valueIsInArray(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace P007LevelText

namespace {
int readInt(const fe::ValueMap& m, const char* key, int fallback) {
  auto it = m.find(key);
  if (it == m.end()) {
    FE_LOGW("P007", "level lacks %s", key);
    return fallback;
  }
  return it->second.asInt();
}
float readFloat(const fe::ValueMap& m, const char* key, float fallback) {
  auto it = m.find(key);
  if (it == m.end()) {
    FE_LOGW("P007", "level lacks %s", key);
    return fallback;
  }
  return it->second.asFloat();
}
}  // namespace

bool P007GameConfig::read(const fe::ValueMap& level) {
  using P007LevelText::stringConvertArray;
  bool sound = true;
  // An absent key takes the fallback and a log line but leaves sound true; only the corrections
  // further down clear it.
  stepNum = readInt(level, "Game_StepNum", 10);
  overType = readInt(level, "Game_OverType", 5);
  stakeSpeed = readFloat(level, "Stake_Speed", 10);
  stickSpeed = readFloat(level, "Stick_Speed", 2);
  lrStakeSpeed = readFloat(level, "LRStake_Speed", 1);
  passSpeed = readFloat(level, "Pass_Speed", 2);
  waterPileRockTime = readFloat(level, "WaterPile_RockTime", 1);
  waterPileContinueTime = readFloat(level, "WaterPile_ContinueTime", 1);
  waterPileIntervalDelay = readFloat(level, "WaterPile_IntervalDelay", 1);
  if (stepNum < 2) {
    FE_LOGW("P007", "level has %d stones; 2 is the least", stepNum);
    stepNum = 2;
    sound = false;
  }
  // The jump length divides by the jump speed, and a belt at least as fast as the dog can never
  // be run up.
  if (!(stakeSpeed > 0)) {
    // The negated comparison also catches NaN, which a plain "<= 0" would let through.
    FE_LOGW("P007", "level's Stake_Speed %g is not above 0; 10 is used", stakeSpeed);
    stakeSpeed = 10;
    sound = false;
  }
  // Must follow the stakeSpeed correction, since it compares with the final value. With overType
  // 7, a passSpeed of 12 against a stakeSpeed of 10 becomes 5; other end types keep theirs.
  if (overType == 7 && !(passSpeed < stakeSpeed)) {
    FE_LOGW("P007", "level's Pass_Speed %g is not below Stake_Speed; half of it is used",
            passSpeed);
    passSpeed = stakeSpeed / 2;
    sound = false;
  }
  // The end takes the two steps after the last stone: 11 and 12 when stepNum is 10.
  endStepA = stepNum + 1;
  endStepB = stepNum + 2;
  stringConvertArray(level, "WaterPipe_Step", waterPipeSteps);
  stringConvertArray(level, "LR_Stake", lrStakeSteps);
  stringConvertArray(level, "UpDow_LRStake", upDownLrStakeSteps);
  stringConvertArray(level, "LR_Stick", lrStickSteps);
  stringConvertArray(level, "Save_Step", saveSteps);
  stringConvertArray(level, "UpDown_Step", upDownSteps);
  stringConvertArray(level, "UpDow_LRStake_TopToDown", upDownLrStakeTopToDownSteps);
  // Hazards live on the stones 2 .. stepNum: the start and the end steps have no node of theirs.
  for (std::vector<int>* list : {&waterPipeSteps, &lrStakeSteps, &upDownLrStakeSteps, &lrStickSteps,
                                 &saveSteps, &upDownSteps, &upDownLrStakeTopToDownSteps}) {
    // The size before the erase is kept only to tell whether a step was dropped.
    const size_t before = list->size();
    list->erase(
        std::remove_if(list->begin(), list->end(), [this](int s) { return s < 2 || s > stepNum; }),
        list->end());
    if (list->size() != before) {
      FE_LOGW("P007", "level lists steps outside 2..%d; they are dropped", stepNum);
      sound = false;
    }
  }
  return sound;
}

Step_Type P007GameConfig::stepType(int i) const {
  using P007LevelText::valueIsInArray;
  // With stepNum 10, i = 9 is the last stone step, 10 and 11 are the end, 12 is kStepAfterEnd, and
  // -1 or 13 gives kStepNone.
  const int n = i + 1;
  if (n == endStepA || n == endStepB) {
    if (overType == 7) return kStepBelt;
    if (overType == 5) return kStepSlide;
    return kStepCannon;
  }
  // The order of these tests is the priority: a step listed both as a pipe and as a save step
  // counts as a pipe.
  if (valueIsInArray(waterPipeSteps, n)) return kStepPipe;
  if (valueIsInArray(lrStakeSteps, n)) return kStepStake;
  if (valueIsInArray(upDownLrStakeSteps, n)) return kStepUpDown;
  if (valueIsInArray(upDownSteps, n)) return kStepUpDown;
  if (valueIsInArray(upDownLrStakeTopToDownSteps, n)) return kStepUpDown;
  if (valueIsInArray(saveSteps, n)) return kStepSave;
  if (valueIsInArray(lrStickSteps, n)) return kStepStick;
  if (n == stepNum + 3) return kStepAfterEnd;
  return n <= stepNum && n >= 1 ? kStepStone : kStepNone;
}

int JumpUnits::RandomInt::getRandomNum(int n) {
  if (n <= 0) return 0;
  std::random_device device;
  unsigned seed = static_cast<unsigned>(device() % 2147483647u);
  // The modulo leaves 0..2147483646, and a multiplicative generator cannot run from a state of 0,
  // so 0 is replaced by 1.
  if (seed == 0) seed = 1;
  std::minstd_rand engine(seed);
  // Both bounds are inclusive, so n = 3 has four outcomes, 0 to 3.
  std::uniform_int_distribution<int> pick(0, n);
  return pick(engine);
}
