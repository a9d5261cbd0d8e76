#pragma once

#include <string>

// A messy fur tuft of the grooming game: "dog<ddd>_<ttt>" for dog 1..6 and tuft 0..4, which of the
// two tuft looks it uses and its rotation in degrees (the engine's clockwise node rotation).
struct hairMess {
  std::string Key;
  int kind = 1;
  float rotation = 0;

  static void InitData();
};
