/*
 * Keeps the gold as decimal text in the store and holds no copy, so each addition reads, adds,
 * writes and flushes.
 */
#include "app/rewards/MainGoldManager.h"

#include <limits>

#include "bridge/data/DataTool.h"
#include "engine/core/Log.h"

bool MainGoldManager::parseGold(const std::string& text, int64_t& out) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const int digit = c - '0';
    // Tests before multiplying, so the product cannot overflow; once at the largest number,
    // further digits leave it there. Empty text gives 0 and true.
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  out = value;
  return true;
}

int64_t MainGoldManager::readGoldNumber() const {
  std::string text;
  if (!DataTool::r_str(kGoldKey, text)) return 0;
  int64_t gold = 0;
  if (!parseGold(text, gold)) {
    FE_LOGD("Fennory", "GoldManager:readGoldNumber number error");
    return 0;
  }
  return gold;
}

void MainGoldManager::writeGoldNumber(int64_t value) {
  DataTool::w_str(kGoldKey, std::to_string(value < 0 ? 0 : value));
  DataTool::flush_Data();
}

void MainGoldManager::addGoldNumber(int64_t amount) {
  if (amount <= 0) return;
  const int64_t gold = readGoldNumber();
  // Compares against the room left, so the sum cannot overflow: 99990 plus 20 stores 99999.
  writeGoldNumber(amount >= kMaxGold - gold ? kMaxGold : gold + amount);
}
