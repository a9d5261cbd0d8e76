/*
 * Formats integers through one helper that hands the width to printf: 42 at width 3 gives "042".
 */
#include "bridge/data/NumberText.h"

#include <cstdio>

namespace {

std::string padded(int value, int width) {
  // Enough for the longest int, eleven characters with its sign, and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

}  // namespace

std::string c_ToNumber::to1Number(int value) {
  return padded(value, 1);
}

std::string c_ToNumber::to2Number(int value) {
  return padded(value, 2);
}

std::string c_ToNumber::to3Number(int value) {
  return padded(value, 3);
}

std::string c_ToNumber::to4Number(int value) {
  return padded(value, 4);
}

std::string c_ToNumber::to5Number(int value) {
  return padded(value, 5);
}
