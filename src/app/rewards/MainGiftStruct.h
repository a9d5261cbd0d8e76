#pragma once

#include <string>

#include "bridge/data/DataTool.h"

// One gift of the catalogue: a food or shower gel, granted as a number of uses, or a piece of
// furniture for the room, kept for good once won. Saved under "MainGift:t<tt>_f<ff>_s<ss>_<name>".
class MainGiftStruct : public DataTool {
 public:
  // Which parts WRStruct reads or writes.
  enum SaveType { kSaveObtain = 0, kSaveNew = 1, kSavePlayTimes = 2, kSaveAll = 3 };

  static constexpr int kRoomGiftType = 9;
  static constexpr int kMaxPlayTimes = 99;

  // Takes the item's gift columns from the item table, its indexes from the key ("food03": 3, 0;
  // "furniture02_05": page 2, item 5), then reads what was saved.
  void doInit(const std::string& key);
  void WRStruct(int saveType, bool read);
  std::string getAttKey(const std::string& name) const;

  // Furniture only: won, not yet seen in the room; saved.
  void setObtainGift();
  // Play-times gifts only: more stored uses, at most 99; saved.
  void addGfitPlayTimes(int count);
  // What spending `count` uses answers: -1 for furniture, a gift without uses, or too few stored
  // uses; else `count` without `spend`, 99 with it. The stored uses never go down: the player
  // has every item.
  int use(int count, bool spend) const;
  int getRealPlayTimes() const { return kMaxPlayTimes; }

  bool isRoomGift() const { return typeIndex_ == kRoomGiftType; }

  const std::string& getLockKey() const { return lockKey_; }
  void setLockKey(const std::string& key) { lockKey_ = key; }
  int getTypeIndex() const { return typeIndex_; }
  void setTypeIndex(int index) { typeIndex_ = index; }
  int getFristIndex() const { return firstIndex_; }
  void setFristIndex(int index) { firstIndex_ = index; }
  int getSecondIndex() const { return secondIndex_; }
  void setSecondIndex(int index) { secondIndex_ = index; }
  bool getObtain() const { return obtain_; }
  void setObtain(bool obtain) { obtain_ = obtain; }
  // Furniture: 0 won and not yet seen in the room, 1 seen.
  int getIsNew() const { return isNew_; }
  void setIsNew(int isNew) { isNew_ = isNew; }
  bool getGiftPlay() const { return giftPlay_; }
  void setGiftPlay(bool play) { giftPlay_ = play; }
  int getGiftPlayTimes() const { return giftPlayTimes_; }
  void setGiftPlayTimes(int times) { giftPlayTimes_ = times; }
  // The attribute names that the saved keys end in.
  const std::string& getObtainKey() const { return obtainKey_; }
  void setObtainKey(const std::string& key) { obtainKey_ = key; }
  const std::string& getNewKey() const { return newKey_; }
  void setNewKey(const std::string& key) { newKey_ = key; }
  const std::string& getGiftPlayTimesKey() const { return giftPlayTimesKey_; }
  void setGiftPlayTimesKey(const std::string& key) { giftPlayTimesKey_ = key; }

 private:
  std::string lockKey_;
  int typeIndex_ = -1;
  int firstIndex_ = 0;
  int secondIndex_ = 0;
  bool obtain_ = false;
  int isNew_ = 0;
  bool giftPlay_ = false;
  int giftPlayTimes_ = 0;
  std::string obtainKey_ = "Obtain";
  std::string newKey_ = "New";
  std::string giftPlayTimesKey_ = "GiftPlayTimes";
};
