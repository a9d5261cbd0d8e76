#pragma once

#include <string>

// Integers as text, zero-padded for settings keys, skin names and file names. A number wider than
// the width keeps all its digits; a negative one carries its sign inside the width ("-0012").
// Classes that build such names take c_ToNumber as a base and call these unqualified.
class c_ToNumber {
 public:
  static std::string to1Number(int value);
  static std::string to2Number(int value);
  static std::string to3Number(int value);
  static std::string to4Number(int value);
  static std::string to5Number(int value);
};
