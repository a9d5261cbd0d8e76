/*
 * Fills one gift from its item key and the item table, then loads and stores its saved state. The
 * indexes and type found in doInit build the saved keys, so they must be set before WRStruct runs.
 * Setters that change state write just their own part through WRStruct.
 */
#include "app/rewards/MainGiftStruct.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/config/ConfigDataTemplate.h"
#include "app/config/LockTemplate.h"

namespace {
constexpr const char* kGiftKeyPrefix = "MainGift:";
}  // namespace

void MainGiftStruct::doInit(const std::string& key) {
  lockKey_ = key;
  if (const LockTemplate* row = ConfigDataTemplate<LockTemplate>::Tem(key)) {
    typeIndex_ = row->giftType;
    giftPlay_ = row->giftPlay;
  }
  const size_t bar = key.find('_');
  if (bar == std::string::npos) {
    firstIndex_ = key.size() >= 2 ? std::atoi(key.c_str() + key.size() - 2) : 0;
    secondIndex_ = 0;
  } else {
    // "furniture02_05" has its bar at 11, so characters 9 and 10 give 2 and the text after the bar
    // gives 5.
    firstIndex_ = bar >= 2 ? std::atoi(key.substr(bar - 2, 2).c_str()) : 0;
    secondIndex_ = std::atoi(key.c_str() + bar + 1);
  }
  WRStruct(kSaveAll, true);
}

std::string MainGiftStruct::getAttKey(const std::string& name) const {
  char id[32];
  // Type 9, page 2, item 5 with the name "Obtain" gives "MainGift:t09_f02_s05_Obtain".
  std::snprintf(id, sizeof id, "t%02d_f%02d_s%02d_", typeIndex_, firstIndex_, secondIndex_);
  return kGiftKeyPrefix + std::string(id) + name;
}

void MainGiftStruct::WRStruct(int saveType, bool read) {
  if (saveType == kSaveObtain || saveType == kSaveAll) {
    if (read) {
      // Gifts other than furniture count as won on reading, and nothing is stored for that.
      obtain_ = isRoomGift() ? r_bool(getAttKey(obtainKey_)) : true;
    } else if (isRoomGift()) {
      w_bool(getAttKey(obtainKey_), obtain_);
    }
  }
  if ((saveType == kSaveNew || saveType == kSaveAll) && isRoomGift()) {
    if (read) {
      r_int(getAttKey(newKey_), isNew_);
    } else {
      w_int(getAttKey(newKey_), isNew_);
    }
  }
  if ((saveType == kSavePlayTimes || saveType == kSaveAll) && giftPlay_) {
    if (read) {
      r_int(getAttKey(giftPlayTimesKey_), giftPlayTimes_);
    } else {
      w_int(getAttKey(giftPlayTimesKey_), giftPlayTimes_);
    }
  }
  flush_Data();
}

void MainGiftStruct::setObtainGift() {
  if (!isRoomGift()) return;
  obtain_ = true;
  isNew_ = 0;
  WRStruct(kSaveObtain, false);
  WRStruct(kSaveNew, false);
}

void MainGiftStruct::addGfitPlayTimes(int count) {
  if (isRoomGift() || !giftPlay_ || giftPlayTimes_ == kMaxPlayTimes) return;
  // The sum is made in 64 bits so a large count cannot overflow before clamping: 95 plus 10 stores
  // 99.
  giftPlayTimes_ = static_cast<int>(
      std::clamp<long long>(static_cast<long long>(giftPlayTimes_) + count, 0, kMaxPlayTimes));
  WRStruct(kSavePlayTimes, false);
}

int MainGiftStruct::use(int count, bool spend) const {
  if (isRoomGift() || !giftPlay_ || giftPlayTimes_ < count) return -1;
  // With 5 stored, use(3, false) answers 3 and use(3, true) answers 99; with 2 stored both answer
  // -1.
  return spend ? kMaxPlayTimes : count;
}
