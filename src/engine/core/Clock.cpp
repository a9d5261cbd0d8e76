/*
 * Serves time from an installed source or, when there is none, from the system clocks. A
 * ManualClock installs itself as the source when built, and its destructor clears the source
 * again. One mutex guards the source and stays held while it runs, so a source must not call Clock
 * itself.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <mutex>

namespace fe {

namespace {
std::mutex gClockMutex;
std::function<int64_t()> gSource;

int64_t realEpochMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t Clock::milliseconds() {
  {
    std::lock_guard lock(gClockMutex);
    if (gSource) return gSource();
  }
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  // Offset by the epoch at start-up so that values look like wall-clock milliseconds.
  static const int64_t base = realEpochMs();
  // With base 1000000, a call 250 ms after the first gives 1000250, even if the system clock was
  // set back in between.
  return base + duration_cast<std::chrono::milliseconds>(steady_clock::now() - start).count();
}

int64_t Clock::secondsSinceEpoch() {
  {
    std::lock_guard lock(gClockMutex);
    if (gSource) return gSource() / 1000;
  }
  return realEpochMs() / 1000;
}

std::tm Clock::localTime() {
  time_t t = static_cast<time_t>(secondsSinceEpoch());
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

void Clock::setSource(std::function<int64_t()> epochMs) {
  std::lock_guard lock(gClockMutex);
  gSource = std::move(epochMs);
}

bool Clock::isManual() {
  std::lock_guard lock(gClockMutex);
  return static_cast<bool>(gSource);
}

ManualClock::ManualClock(int64_t startEpochMs) : now_(startEpochMs) {
  Clock::setSource([this] { return now_; });
}

ManualClock::~ManualClock() {
  Clock::setSource(nullptr);
}

}  // namespace fe
