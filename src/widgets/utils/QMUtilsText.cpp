#include "widgets/utils/QMUtilsText.h"

#include <cstdio>

namespace QMUtils {

std::string& stringAddInt(std::string& text, int value, int width) {
  char buffer[32];
  if (width > 0)
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  else
    std::snprintf(buffer, sizeof buffer, "%d", value);
  text += buffer;
  return text;
}

std::string stringAddInt(const char* text, int value, int width) {
  std::string out = text ? text : "";
  return stringAddInt(out, value, width);
}

}  // namespace QMUtils
