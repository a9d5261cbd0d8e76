#pragma once

#include <string>

namespace QMUtils {

// Appends `value` zero-padded to `width` digits (0: no padding) and returns the text.
std::string& stringAddInt(std::string& text, int value, int width);
std::string stringAddInt(const char* text, int value, int width);

}  // namespace QMUtils
