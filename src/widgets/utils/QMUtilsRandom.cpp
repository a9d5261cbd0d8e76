/*
 * Wraps the C library's 48-bit generator: one function seeds it, the other draws from it.
 */
#include "widgets/utils/QMUtilsRandom.h"

#include <cstdlib>

#include "engine/core/Clock.h"

namespace QMUtils {

void randomize() {
  srand48(static_cast<long>(fe::Clock::secondsSinceEpoch()));
}

int randomInt(int n) {
  if (n == 0) return 0;
  return static_cast<int>(lrand48() % n);
}

}  // namespace QMUtils
