#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "widgets/utils/QMUtilsRandom.h"

// Integer and text helpers, and the table look-ups that scenes reach through the toolbox.
namespace VHUtil {

int fabs_int(int n);
// Makes the value absolute in place and returns it.
int fabs_int_reference(int& n);
// The number of decimal digits of |n|; 0 for 0.
int bit_int(int n);
// |n| as a fraction 0.d1d2..., with n's sign: 123 gives 0.123, -45 gives -0.45.
float to_float(int n);
// Appends the pieces of `text` between ":" characters, empty ones and the last one included.
void dec_String(std::vector<std::string>& out, std::string text);
// The same, each piece read as an integer (atoi).
void dec_String(std::vector<int>& out, std::string text);
// The lowest `count` digits of |n|, in place (|n| mod 10^count) or in reverse order; n itself
// when count is not between 1 and the number of digits minus 1.
int cut_int(int n, int count, bool inPlace);
// "%d" with width -1; otherwise the digits zero-padded to `width`, or the last `width` digits of
// a longer number. A negative value keeps its sign in front of the padded digits of |value|.
std::string to_string(int value, int width);

// Swaps two different random elements, `times` times; lists of fewer than two stay as they are.
template <class T>
void upset_vector(std::vector<T>& list, int times) {
  const int size = static_cast<int>(list.size());
  if (size < 2) return;
  for (int i = 0; i < times; ++i) {
    int a = QMUtils::randomInt(size);
    int b = QMUtils::randomInt(size);
    while (b == a) b = QMUtils::randomInt(size);
    std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
  }
}

// --- Table look-ups, served by the app layer ---
// The tables live above the bridge, so the app sets these hooks as it starts. Without a hook a
// look-up finds nothing.

using MessageLookup = std::function<std::string(const std::string& key)>;
void setMessageLookup(MessageLookup lookup);
// The message text of the key in the display language; "" and the log line "read_message %s key
// is not found" when it is missing (the hook logs when it has one).
std::string read_message(const std::string& key);

// The hook that finds rows of table T by key (the app sets one per table type it serves).
template <class T>
std::function<T*(const char* key)>& templateLookup() {
  static std::function<T*(const char*)> lookup;
  return lookup;
}
// The row of the key in table T; null when missing.
template <class T>
T* read_templete(const char* key) {
  auto& lookup = templateLookup<T>();
  return lookup ? lookup(key) : nullptr;
}

}  // namespace VHUtil
