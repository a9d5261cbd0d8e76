#pragma once

#include "widgets/utils/QMUtilsRandom.h"

// The show's draws: whole numbers and floats between two bounds, both included.
namespace P008Random {

inline int range(int low, int high) {
  return high < low ? low : low + QMUtils::randomInt(high - low + 1);
}

inline float real(float low, float high) {
  return low + (high - low) * static_cast<float>(QMUtils::randomInt(10001)) / 10000.0f;
}

}  // namespace P008Random
