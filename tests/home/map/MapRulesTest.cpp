#include <gtest/gtest.h>

#include "home/map/P032ScrollManager.h"

namespace {

// The zoom search starts at 1.1 in single-precision steps of 0.1 and takes the first scale above
// 2 that fits; a building on the map's edge never fits, and the search stops at the bound.
TEST(MapZoom, SearchStopsAtTheFirstFitAboveTwoOrAtTheBound) {
  struct Case {
    float fitsFrom;  // the smallest scale at which the building fits; 99 for never
    float lo, hi;
  };
  const Case cases[] = {
      {0, 2.0f, 2.05f},  // fits at once: still above 2
      {2.6f, 2.6f, 2.75f},
      {99, P032ScrollManager::kLargestEnterScale, P032ScrollManager::kLargestEnterScale}};
  for (const Case& c : cases) {
    int tries = 0;
    const float s = P032ScrollManager::findEnterScale(1.1f, [&](float v) {
      ++tries;
      return v >= c.fitsFrom;
    });
    EXPECT_GT(s, 2.0f) << c.fitsFrom;
    EXPECT_GE(s, c.lo) << c.fitsFrom;
    EXPECT_LE(s, c.hi) << c.fitsFrom;
    EXPECT_LT(tries, 40) << c.fitsFrom;
  }
}

}  // namespace
