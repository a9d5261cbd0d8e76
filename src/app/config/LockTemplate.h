#pragma once

#include <string>

// An item of the game by its key: "head01", "food03", or for the room's furniture a page and an
// item, "furniture02_05". Items that can be won as gifts carry their gift type (the number of the
// scene that uses them: 1 food, 2 shower gel, 9 furniture) and the uses that one delivery grants.
struct LockTemplate {
  std::string Key;
  int playTimes = 0;      // uses granted by one delivery; 0 for items that are not used up
  int giftType = -1;      // -1: never a gift
  bool giftPlay = false;  // granted as a number of uses rather than for good

  static void InitData();
};
