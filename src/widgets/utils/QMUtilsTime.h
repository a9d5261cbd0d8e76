#pragma once

#include <cstdint>

namespace QMUtils {

// Wall-clock time in milliseconds since 1970, from the game's clock.
int64_t millisecond();

}  // namespace QMUtils
