#pragma once

#include <string>

// Typed reads and writes of the engine's settings store. The reads tell a missing key from a
// stored value, so that a class can keep its defaults in memory and overwrite them only with what
// was saved. Classes that save take DataTool as a base so that they can call these unqualified.
// Writes do not flush: call flush_Data after a group of writes (the store also commits at the end
// of every frame).
class DataTool {
 public:
  static void w_int(std::string key, int value);
  static void w_float(std::string key, float value);
  static void w_bool(std::string key, bool value);
  static void w_str(std::string key, std::string value);

  // True and `out` set when the key holds a value; false and `out` untouched when it is missing.
  static bool r_int(std::string key, int& out);
  static bool r_float(std::string key, float& out);
  static bool r_str(std::string key, std::string& out);
  // The stored boolean; false for a missing key, which this read cannot tell from false.
  static bool r_bool(std::string key);

  static void flush_Data();
};
