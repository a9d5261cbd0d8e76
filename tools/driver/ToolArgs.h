#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Types.h"

namespace fe::play {

// "1363x768" as a frame size; false when it is not two positive numbers.
inline bool parseSize(const std::string& text, Size& size) {
  int w = 0, h = 0;
  char x = 0;
  if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 ||
      h <= 0) {
    return false;
  }
  size = Size(static_cast<float>(w), static_cast<float>(h));
  return true;
}

// A number after a flag; false when it is not one.
inline bool parseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

}  // namespace fe::play
