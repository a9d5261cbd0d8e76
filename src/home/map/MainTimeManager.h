#pragma once

#include <string>

#include "app/core/Singleton.h"

// The sign-in calendar: the date of the last sign-in and how many sign-ins the week of that date
// holds (weeks start on Monday), kept in the settings store.
class MainTimeManager : public Singleton<MainTimeManager> {
 public:
  // A calendar day as the store keeps it: "year-month-day-weekday", weekday 1 Monday .. 7 Sunday.
  struct Day {
    int year = 0, month = 0, day = 0, weekday = 0;
  };

  MainTimeManager() = default;
  virtual ~MainTimeManager() = default;

  // The stored date; the very first call ever stores today's date first.
  std::string getSaveDateAndWeek();
  void saveDateAndWeek(const std::string& date);
  void restoreSignInDays();
  // Whole calendar days from the stored date to today; false when the stored date is missing or
  // cannot be read.
  bool getCurrentDateDistanceToSaveData(int& days);
  // The sign-ins of the current week; 0 when the stored date lies in an earlier week.
  int getSignInDays();
  bool needSignIn();
  // Records today's sign-in and returns its day of the week's count (1..7); 0 when the week is
  // already full (the count is kept).
  int signIn();

  // Today from the game's clock, and the text form of a day.
  static Day today();
  static std::string format(const Day& day);
  // False unless the text holds a real calendar date.
  static bool parse(const std::string& text, Day& out);
  // Days since 1970-01-01 of a calendar date (any year of the Gregorian calendar).
  static long daysFromCivil(int year, int month, int day);

  std::string keyOf(const std::string& name) const { return keyPrefix + name; }

  const std::string keyPrefix = "Main_Time:";
  const std::string dateKey = "Date";
  // Spelled so: saved games carry this key.
  const std::string firstLoadKey = "Frist_Load";
  const std::string signInDaysKey = "Sign_In_Days";
  const int weekDays = 7;
  const int weekFirstDay = 1;

 private:
  int storedCount();
  void storeCount(int count);
  // Whether the stored date lies in the week of today, `distance` days back from `weekday`.
  bool storedInThisWeek(int distance, int weekday) const;
};
