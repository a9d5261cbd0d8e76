/*
 * Checks the weekly sign-in count against a simulated calendar. The fixture fixes the time zone, a
 * test sets the clock to a local time, and a manager built after that decides whether a sign-in is
 * due and which day of the week's count it gives. Managers share nothing but the saved settings,
 * so building a new one over the same save stands for another launch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Clock.h"
#include "home/map/MainTimeManager.h"
#include "support/SaveFolder.h"

namespace {

// Exactly 24 hours, so it steps from noon to noon only across days without a clock change, as in
// the December week below.
constexpr int64_t kDayMs = 24LL * 3600 * 1000;

// Local noon of a calendar day, in ms since 1970, in the zone of TZ.
int64_t noon(int year, int month, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = 12;
  // Lets mktime work out whether summer time applies; a fixed 0 would turn a summer noon into
  // 13:00.
  t.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&t)) * 1000;
}

// A fresh save on a calendar of its own, in a zone with clock changes (central Europe).
class Calendar : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    oldZone = tz ? tz : "";
    // Keeps an unset TZ apart from an empty one, so that TearDown can restore either.
    hadZone = tz != nullptr;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  void TearDown() override {
    if (hadZone) {
      setenv("TZ", oldZone.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // A sign-in on that day by a manager over the save, as each launch of the game builds one.
  int signInOn(int64_t ms) {
    clock.set(ms);
    MainTimeManager m;
    // -1 means that none was due, which differs from the 0 that signIn gives when the week's count
    // is full.
    return m.needSignIn() ? m.signIn() : -1;
  }
  std::string stored() { return save.settings().getString("Main_Time:Date"); }

  std::string oldZone;
  bool hadZone = false;
  SaveFolder save;
  fe::ManualClock clock{0};
};

TEST_F(Calendar, AWeekFromMondayCountsSevenThenMondayStartsAgain) {
  const int64_t monday = noon(2026, 12, 21);
  clock.set(monday);
  MainTimeManager m;
  EXPECT_TRUE(m.needSignIn()) << "the first run is due";
  EXPECT_EQ(stored(), "2026-12-21-1") << "the first look stores today";
  EXPECT_TRUE(save.settings().getBool("Main_Time:Frist_Load"));
  EXPECT_EQ(m.signIn(), 1);
  EXPECT_FALSE(m.needSignIn()) << "once a day";
  EXPECT_EQ(save.settings().getInt("Main_Time:Sign_In_Days"), 1);
  for (int day = 2; day <= 7; ++day) {
    EXPECT_EQ(signInOn(monday + (day - 1) * kDayMs), day);
  }
  EXPECT_EQ(stored(), "2026-12-27-7") << "no padding, Sunday is 7";
  EXPECT_EQ(signInOn(monday + 7 * kDayMs), 1) << "Monday starts a new week";
}

TEST_F(Calendar, DaysBetweenSignInsFollowTheCalendar) {
  struct Case {
    const char* what;
    int64_t first, second;
    int expected;  // the second sign-in's day; -1 when none is due
  };
  // The late and early pair is 23:00 and 01:00, two hours apart yet on different days. In the last
  // case Tuesday is followed by a Wednesday, so comparing weekdays alone would miss the new week.
  const Case cases[] = {
      {"Sunday, then Monday", noon(2026, 12, 27), noon(2026, 12, 28), 1},
      {"Monday, then Wednesday", noon(2026, 12, 21), noon(2026, 12, 23), 2},
      {"a clock set back a day", noon(2026, 12, 23), noon(2026, 12, 22), -1},
      {"late on Saturday, early on Sunday", noon(2026, 12, 26) + 11 * 3600 * 1000,
       noon(2026, 12, 27) - 11 * 3600 * 1000, 2},
      // The night of the spring clock change lasts 23 hours: Sunday is still the next day.
      {"Saturday, then Sunday of the spring change", noon(2027, 3, 27), noon(2027, 3, 28), 2},
      {"Sunday of the autumn change, then Monday", noon(2027, 10, 31), noon(2027, 11, 1), 1},
      {"a week and a day later", noon(2026, 12, 22), noon(2026, 12, 30), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    save.restart();
    // The count and date would otherwise carry over from the previous case, and the first sign-in
    // would not give 1.
    for (const char* key : {"Main_Time:Date", "Main_Time:Frist_Load", "Main_Time:Sign_In_Days"})
      save.settings().remove(key);
    EXPECT_EQ(signInOn(c.first), 1);
    EXPECT_EQ(signInOn(c.second), c.expected);
  }
}

TEST_F(Calendar, ADamagedDateCountsAsTheFirstRun) {
  for (const char* date : {"", "garbled", "2026-13-40-9", "2026-2-30-1", "2026-12-21-1x"}) {
    SCOPED_TRACE(date);
    clock.set(noon(2026, 12, 23));
    save.settings().setBool("Main_Time:Frist_Load", true);
    save.settings().setString("Main_Time:Date", date);
    // A stale count that must be dropped with the date: the sign-in gives 1, not 6.
    save.settings().setInt("Main_Time:Sign_In_Days", 5);
    MainTimeManager m;
    EXPECT_EQ(m.getSignInDays(), 0);
    EXPECT_TRUE(m.needSignIn());
    EXPECT_EQ(m.signIn(), 1);
    EXPECT_EQ(stored(), "2026-12-23-3");
    EXPECT_FALSE(m.needSignIn());
  }
}

TEST_F(Calendar, AFullWeekGivesNoEighthDayAndKeepsItsCount) {
  clock.set(noon(2026, 12, 27));
  save.settings().setBool("Main_Time:Frist_Load", true);
  // Saturday of the same week, so the full count of 7 is not reset; Sunday's sign-in is due and
  // moves the date on, but adds no day.
  save.settings().setString("Main_Time:Date", "2026-12-26-6");
  save.settings().setInt("Main_Time:Sign_In_Days", 7);
  MainTimeManager m;
  EXPECT_TRUE(m.needSignIn());
  EXPECT_EQ(m.signIn(), 0);
  EXPECT_EQ(save.settings().getInt("Main_Time:Sign_In_Days"), 7);
  EXPECT_EQ(stored(), "2026-12-27-7");
}

}  // namespace
