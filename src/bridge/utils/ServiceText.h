#pragma once

#include <string>
#include <vector>

namespace fe::bridge {

// How the services build their texts: fields joined by a separator, flags as "1" and "0".
inline std::string orEmpty(const char* text) {
  return text ? text : "";
}

inline const char* flag(bool on) {
  return on ? "1" : "0";
}

inline std::string join(const std::vector<std::string>& fields, const char* separator) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += separator;
    out += fields[i];
  }
  return out;
}

// printf into a std::string of any length.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Sends a query and tests its answer.
bool answersY(int actionId, const std::string& text = "");
bool answers1(int actionId, const std::string& text = "");

// Ends the engine when the bridge has not been started: these services are useless before it.
bool requireStarted(const char* function);

}  // namespace fe::bridge
