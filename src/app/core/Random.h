#pragma once

#include <utility>
#include <vector>

// The process-wide random numbers of the C library (srand48 / lrand48), which start-up and every
// scene reseed; the suggestion and gift rules draw from them so that a test can seed them.
namespace AppRandom {

// 0 .. n-1 for n > 0, 0 .. |n|-1 for a negative n, 0 for 0.
int randomInt(int n);
// A uniform number in [0, 1).
double unit();

// `times` swaps of two different random positions; lists of fewer than two stay as they are.
template <class T>
void shuffleBySwaps(std::vector<T>& list, int times) {
  const int size = static_cast<int>(list.size());
  if (size < 2) return;
  for (int i = 0; i < times; ++i) {
    int a = randomInt(size);
    int b = randomInt(size);
    while (b == a) b = randomInt(size);
    std::swap(list[a], list[b]);
  }
}

}  // namespace AppRandom
