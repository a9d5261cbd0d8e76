/*
 * Formats texts for the bridge, compares the host's answers with an exact "Y" or "1", and stops
 * the director when a service is used before the bridge has started.
 */
#include "bridge/utils/ServiceText.h"

#include <cstdarg>
#include <cstdio>

#include "bridge/utils/QMUtilsBridge.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace fe::bridge {

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list again;
  // The measuring pass uses up args, so the writing pass needs its own copy.
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string out(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  // The extra byte is for the terminator. A failed or empty format skips this and returns "".
  if (length > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, again);
  va_end(again);
  return out;
}

bool answersY(int actionId, const std::string& text) {
  return QMUtils::callaction_retstr(actionId, text.c_str()) == "Y";
}

bool answers1(int actionId, const std::string& text) {
  return QMUtils::callaction_retstr(actionId, text.c_str()) == "1";
}

bool requireStarted(const char* function) {
  if (QMUtils::isStarted()) return true;
  FE_LOGD("QMUtils", "%s: %s", function, "please call ::start");
  if (auto* director = Director::instanceIfAlive()) director->end();
  return false;
}

}  // namespace fe::bridge
