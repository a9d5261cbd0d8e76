#pragma once

#include <cstdint>
#include <string>

#include "app/core/Singleton.h"

// The player's gold: one decimal text under "Main_Gold_Number:" (the colon belongs to the key),
// at most 99999. Every call reads or writes the store.
class MainGoldManager : public Singleton<MainGoldManager> {
 public:
  static constexpr const char* kGoldKey = "Main_Gold_Number:";
  static constexpr int64_t kMaxGold = 99999;

  // The sign-in board's gold by day - 1: counted x 10 and x 20, both giving 300 ... 2000.
  static constexpr int m_goldDayArray[7] = {30, 46, 62, 84, 110, 150, 200};
  static constexpr int m_goldFixArray[7] = {15, 23, 31, 42, 55, 75, 100};

  // 0 when nothing is saved or the saved text is not all digits; digits beyond the range of
  // 64 bits read as the largest number.
  int64_t readGoldNumber() const;
  // Saves the value (a negative one as 0) and flushes.
  void writeGoldNumber(int64_t value);
  // Adds a positive amount, never past the cap.
  void addGoldNumber(int64_t amount);

  // The digits of `text` as a number, saturating; false when a character is not a digit.
  static bool parseGold(const std::string& text, int64_t& out);
};
