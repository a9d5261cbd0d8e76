#pragma once

namespace QMUtils {

// Seeds the process-wide 48-bit generator (srand48) with the game clock's seconds. Scenes and
// the canvas call this as they start, so play is never the same twice; tests set the clock.
void randomize();

// lrand48() modulo n: 0 .. n-1 for n > 0, 0 .. |n|-1 for n < 0, and 0 for n == 0.
int randomInt(int n);

}  // namespace QMUtils
