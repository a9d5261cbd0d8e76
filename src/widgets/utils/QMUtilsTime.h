#pragma once

#include <cstdint>
#include <string>

namespace QMUtils {

// Wall-clock time in milliseconds since 1970, from the game's clock.
int64_t millisecond();

// The local date and time now as "YYYYMMDDhhmmss".
std::string getSystemYMDHMS();
// The local date now as "YYYYMMDD".
std::string getSystemYMD();

// A debounce per key: true on the key's first call and whenever more than `ms` milliseconds
// passed since the last true answer for it (exactly `ms` is refused). Only a true answer moves
// the key's time. Keys are never forgotten.
bool canClick(const char* key, long ms);

}  // namespace QMUtils
