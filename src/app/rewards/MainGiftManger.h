#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Singleton.h"
#include "app/rewards/MainGiftStruct.h"

// The gift catalogue: every item of the item table that has a gift type, with what was saved of
// it, and the gifts won but not yet shown on the home map (kept in memory only). Hands out rewards
// by reward type and answers the care games' questions about a gift's uses.
class MainGiftManger : public Singleton<MainGiftManger> {
 public:
  static constexpr const char* m_mainGiftKey = "MainGift:";
  static constexpr int m_roomGiftTypeTag = MainGiftStruct::kRoomGiftType;

  MainGiftManger();
  virtual ~MainGiftManger() = default;

  // What a new launch finds: every gift as the store now holds it, and no pending gifts. For a
  // process that plays one game after another on different saves (the play-throughs and tools),
  // whose catalogue would otherwise keep the last game's gifts.
  void reloadSaved();

  // The gold of a reward type (the caller adds it to the wallet); may append a gift, not yet
  // marked won, to the pending list.
  int getGift(int rewardType);
  // A random piece of furniture not yet won, or null.
  MainGiftStruct* getOneRoomGift();
  // A random food or shower gel, or null.
  MainGiftStruct* getOnePlayTimesGift();
  MainGiftStruct* debugGetOneRoomGift() { return getOneRoomGift(); }

  std::vector<MainGiftStruct*>& getObtainArray() { return pending_; }
  bool hasGift() const { return !pending_.empty(); }
  // Removes and returns the oldest pending gift; only called when there is one.
  MainGiftStruct* popupOneObtaionArray();

  MainGiftStruct* getRoomGift(int page, int item);
  bool isRoomGiftObtain(int page, int item);
  // Won and not yet seen in the room.
  bool isRoomGiftNew(int page, int item);
  void setRoomGiftNotNew(int page, int item);
  int getObtainRoomGiftNumber() const;

  // Null for a key that is no gift.
  MainGiftStruct* getGiftStruct(const std::string& key);
  MainGiftStruct* getGiftStruct(int type, int first, int second);
  // 99 for a play-times gift, 0 otherwise.
  int getOnePropUseCounts(const std::string& key);
  int getOnePropUseCounts(int type, int first, int second);
  // The gift's use(count, true); -1 for a key that is no gift.
  int useProp(const std::string& key, int count);
  int useProp(int type, int first, int second, int count);

  static std::string getAttKey(const std::string& name) { return m_mainGiftKey + name; }

  const std::vector<std::unique_ptr<MainGiftStruct>>& giftsOfType(int type) const;

 private:
  // By gift type, each list in item-key order.
  std::map<int, std::vector<std::unique_ptr<MainGiftStruct>>> gifts_;
  std::vector<MainGiftStruct*> pending_;  // oldest first
};
