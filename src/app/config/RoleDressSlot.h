#pragma once

#include <string>

// How a dress category goes onto the dog's skeleton: the slots that show an item, and the slots
// hidden while one of the listed items is worn (every hat hides the hair).
struct RoleDressSlot {
  std::string Key;    // the category: "head", "glasses", "body", "foot"
  std::string slots;  // slot names joined by ":"
  int index = 0;      // the category number
  std::string
      hiddenSlots;  // slot names joined by ":", made transparent while a hiding item is worn
  std::string hidingItems;  // item numbers joined by ":"

  static void InitData();
};
