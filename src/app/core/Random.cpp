/*
 * Scales lrand48's values, 0 to 2^31 - 1, to an index or a fraction.
 */
#include "app/core/Random.h"

#include <cstdlib>

namespace AppRandom {

int randomInt(int n) {
  if (n == 0) return 0;
  return static_cast<int>(lrand48() % n);
}

double unit() {
  return static_cast<double>(lrand48()) / 2147483648.0;
}

}  // namespace AppRandom
