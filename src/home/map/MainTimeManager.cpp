/*
 * Keeps a weekly sign-in count by storing a date and a number and judging the number by how far
 * that date lies from today. Every reading passes through getCurrentDateDistanceToSaveData, which
 * sets up the store on a first run, parses the date and subtracts day numbers. signIn has to read
 * the old count before it writes the new date, because a stored date of today makes whatever count
 * is stored valid.
 */
#include "home/map/MainTimeManager.h"

#include <cstdio>

#include "bridge/data/DataTool.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kTag = "Fennory";

bool isLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}
}  // namespace

// The year is taken to start in March, which puts the leap day last, and each era of 400 years has
// 146097 days. 2024-03-01 gives era 5, yoe 24, doy 0 and doe 8766, so 730485 + 8766 - 719468 =
// 19783.
long MainTimeManager::daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

MainTimeManager::Day MainTimeManager::today() {
  const std::tm t = fe::Clock::localTime();
  Day d;
  d.year = t.tm_year + 1900;
  d.month = t.tm_mon + 1;
  d.day = t.tm_mday;
  d.weekday = t.tm_wday == 0 ? 7 : t.tm_wday;
  return d;
}

std::string MainTimeManager::format(const Day& d) {
  char text[48];
  std::snprintf(text, sizeof text, "%d-%d-%d-%d", d.year, d.month, d.day, d.weekday);
  return text;
}

bool MainTimeManager::parse(const std::string& text, Day& out) {
  Day d;
  char tail = 0;
  // The extra %c catches trailing text: 2024-3-1-5x converts five fields instead of four and is
  // refused.
  if (std::sscanf(text.c_str(), "%d-%d-%d-%d%c", &d.year, &d.month, &d.day, &d.weekday, &tail) !=
      4) {
    return false;
  }
  if (d.year < 1900 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1 ||
      d.day > daysInMonth(d.year, d.month)) {
    return false;
  }
  out = d;
  return true;
}

std::string MainTimeManager::getSaveDateAndWeek() {
  // The date goes in before the flag, so a run cut off between the two repeats the setup.
  if (!DataTool::r_bool(keyOf(firstLoadKey))) {
    saveDateAndWeek(format(today()));
    DataTool::w_bool(keyOf(firstLoadKey), true);
    DataTool::flush_Data();
  }
  std::string date;
  DataTool::r_str(keyOf(dateKey), date);
  return date;
}

void MainTimeManager::saveDateAndWeek(const std::string& date) {
  DataTool::w_str(keyOf(dateKey), date);
  DataTool::flush_Data();
}

void MainTimeManager::restoreSignInDays() {
  storeCount(1);
}

int MainTimeManager::storedCount() {
  int count = 0;
  if (!DataTool::r_int(keyOf(signInDaysKey), count)) return 0;
  return count;
}

void MainTimeManager::storeCount(int count) {
  DataTool::w_int(keyOf(signInDaysKey), count);
  DataTool::flush_Data();
}

// The difference of the two calendar dates, so that a day that is 23 or 25 hours long (a clock
// change) still counts as one.
bool MainTimeManager::getCurrentDateDistanceToSaveData(int& days) {
  Day stored;
  if (!parse(getSaveDateAndWeek(), stored)) return false;
  const Day now = today();
  days = static_cast<int>(daysFromCivil(now.year, now.month, now.day) -
                          daysFromCivil(stored.year, stored.month, stored.day));
  return true;
}

// Steps back a day at a time towards Monday. On Wednesday a distance of 2 is down to 1 at Tuesday,
// so Monday's date counts; a distance of 3 reaches Monday first and means last week. On a Monday
// the answer is false for every distance.
bool MainTimeManager::storedInThisWeek(int distance, int weekday) const {
  while (weekday != weekFirstDay) {
    if (distance <= 1) return true;
    --distance;
    weekday = weekday == 1 ? 7 : weekday - 1;
  }
  return false;
}

int MainTimeManager::getSignInDays() {
  int d = 0;
  // A date that cannot be read counts as the first run.
  if (!getCurrentDateDistanceToSaveData(d)) return 0;
  if (d == 0) return storedCount();
  const int w = today().weekday;
  if (w == weekFirstDay || d >= weekDays) return 0;
  return storedInThisWeek(d, w) ? storedCount() : 0;
}

bool MainTimeManager::needSignIn() {
  int d = 0;
  if (!getCurrentDateDistanceToSaveData(d)) return true;
  // A negative distance, which is a stored date ahead of the clock, asks for no sign-in.
  return d > 0 || (d == 0 && getSignInDays() == 0);
}

int MainTimeManager::signIn() {
  int d = 0;
  const bool known = getCurrentDateDistanceToSaveData(d);
  const int c = getSignInDays();
  const int w = today().weekday;
  const std::string now = format(today());
  // A first run has distance 0 and count 0; it fails here and starts the count at 1 below, like a
  // new week. Stored Tuesday with 2, today Thursday: d is 2, w is 4, and the count becomes 3.
  if (known && w != weekFirstDay && d < weekDays && (d != 0 || c != 0) && storedInThisWeek(d, w)) {
    const int n = getSignInDays();
    int result = 0;
    if (n > 6) {
      FE_LOGD(kTag, "MainTimeManager:addSignInDays days error");
    } else {
      result = n + 1;
      storeCount(result);
    }
    saveDateAndWeek(now);
    return result;
  }
  restoreSignInDays();
  saveDateAndWeek(now);
  return 1;
}
