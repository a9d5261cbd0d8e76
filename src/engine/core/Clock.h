#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace fe {

// The one source of wall-clock time, calendar date and random seeds. The desktop reads the real
// clock; tests install a manual clock that advances with game time.
class Clock {
 public:
  // Milliseconds since an arbitrary fixed point; never goes backwards.
  static int64_t milliseconds();
  // Seconds since 1970, for calendar dates.
  static int64_t secondsSinceEpoch();
  // The local calendar date and time of secondsSinceEpoch().
  static std::tm localTime();

  // Replaces the real clock: `epochMs` is the wall-clock time in ms since 1970 that the game
  // sees. Used by tests and the monkey; an empty function restores the real clock.
  static void setSource(std::function<int64_t()> epochMs);
  static bool isManual();
};

// A manual clock for tests: starts at the given calendar moment and moves only when told.
class ManualClock {
 public:
  explicit ManualClock(int64_t startEpochMs);
  ~ManualClock();
  void advance(int64_t ms) { now_ += ms; }
  void set(int64_t epochMs) { now_ = epochMs; }
  int64_t now() const { return now_; }

 private:
  int64_t now_;
};

}  // namespace fe
