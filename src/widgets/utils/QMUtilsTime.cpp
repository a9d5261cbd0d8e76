/*
 * Formats the local time of the game's clock and limits how often a keyed action may happen, with
 * the last accepted times in one process-wide map.
 */
#include "widgets/utils/QMUtilsTime.h"

#include <ctime>
#include <map>

#include "engine/core/Clock.h"

namespace QMUtils {

namespace {

std::string formatLocalNow(const char* format) {
  std::tm now = fe::Clock::localTime();
  char text[32];
  size_t length = std::strftime(text, sizeof text, format, &now);
  return std::string(text, length);
}

std::map<std::string, int64_t>& clickTimes() {
  static std::map<std::string, int64_t> times;
  return times;
}

}  // namespace

int64_t millisecond() {
  return fe::Clock::milliseconds();
}

std::string getSystemYMDHMS() {
  return formatLocalNow("%Y%m%d%H%M%S");
}

std::string getSystemYMD() {
  return formatLocalNow("%Y%m%d");
}

bool canClick(const char* key, long ms) {
  int64_t now = millisecond();
  // Stores `now` only for a new key; a null key shares the entry of "". With `ms` 500 and a stored
  // time of 1000, a call at 1500 is refused and one at 1501 passes.
  auto [it, first] = clickTimes().try_emplace(key ? key : "", now);
  if (first) return true;
  if (now - it->second > static_cast<int64_t>(ms)) {
    it->second = now;
    return true;
  }
  return false;
}

}  // namespace QMUtils
