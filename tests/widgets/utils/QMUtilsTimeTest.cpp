/*
 * Checks dates, click intervals and random seeding against a clock that stands still until a test
 * moves it. The fixture also fixes the time zone, so the expected dates hold on every machine.
 */
#include "widgets/utils/QMUtilsTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Clock.h"
#include "widgets/utils/QMUtilsRandom.h"

namespace {

// 2024-03-05 06:07:08 UTC.
constexpr int64_t kMoment = 1709618828000;

class QMUtilsClock : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string, because setenv may invalidate the pointer from getenv.
    savedTz = getenv("TZ") ? getenv("TZ") : "";
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    setenv("TZ", savedTz.c_str(), 1);
    tzset();
  }
  std::string savedTz;
  // Never passed to QMUtils; having it alive is enough for the helpers to read its time.
  fe::ManualClock clock{kMoment};
};

TEST_F(QMUtilsClock, DatesComeFromTheGameClock) {
  EXPECT_EQ(QMUtils::millisecond(), kMoment);
  EXPECT_EQ(QMUtils::getSystemYMDHMS(), "20240305060708");
  EXPECT_EQ(QMUtils::getSystemYMD(), "20240305");
}

TEST_F(QMUtilsClock, CanClickWantsMoreThanTheIntervalSinceTheLastYes) {
  EXPECT_TRUE(QMUtils::canClick("dogBark", 500));
  EXPECT_TRUE(QMUtils::canClick("dogSit", 500));  // keys are apart
  clock.advance(500);
  // Exactly 500 is not yet more than the interval; one millisecond later it is.
  EXPECT_FALSE(QMUtils::canClick("dogBark", 500));
  clock.advance(1);
  EXPECT_TRUE(QMUtils::canClick("dogBark", 500));
  clock.advance(300);
  EXPECT_FALSE(QMUtils::canClick("dogBark", 500));
  clock.advance(201);  // 501 since the last yes; the refusal in between did not count
  EXPECT_TRUE(QMUtils::canClick("dogBark", 500));
}

// `n` is the bound of each draw, not how many are made; that is fixed at 20.
std::vector<int> draws(int n) {
  std::vector<int> out;
  for (int i = 0; i < 20; ++i) out.push_back(QMUtils::randomInt(n));
  return out;
}

TEST_F(QMUtilsClock, RandomizeRepeatsForTheSameSecondOnly) {
  QMUtils::randomize();
  std::vector<int> first = draws(1000);
  // The start falls on a whole second, so 999 ms stay within it and one more reaches the next
  // seed.
  clock.advance(999);  // same second
  QMUtils::randomize();
  EXPECT_EQ(draws(1000), first);
  srand48(kMoment / 1000);  // the seed is the clock's seconds
  EXPECT_EQ(draws(1000), first);
  clock.advance(1);
  QMUtils::randomize();
  EXPECT_NE(draws(1000), first);
}

TEST(QMUtilsRandom, RandomIntStaysInRange) {
  // A fixed seed makes every run draw the same numbers.
  srand48(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(QMUtils::randomInt(0), 0);
    EXPECT_EQ(QMUtils::randomInt(1), 0);
    int six = QMUtils::randomInt(6);
    EXPECT_TRUE(six >= 0 && six < 6) << six;
    // A negative bound counts by its size, so -4 gives 0 to 3.
    int negative = QMUtils::randomInt(-4);
    EXPECT_TRUE(negative >= 0 && negative < 4) << negative;
  }
}

}  // namespace
