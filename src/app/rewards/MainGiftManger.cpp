/*
 * Owns one gift object per item row that has a gift type, grouped by that type, and hands out
 * plain pointers to them. getGift turns a reward type into gold, which it returns, and possibly a
 * gift, which it puts in pending_; popupOneObtaionArray then takes the gifts out one at a time.
 * The remaining methods look a gift up by key or by type and indices and read or change its state,
 * so a change made through one pointer is seen everywhere.
 */
#include "app/rewards/MainGiftManger.h"

#include "app/config/ConfigDataTemplate.h"
#include "app/config/LockTemplate.h"
#include "app/core/Random.h"
#include "app/rewards/MainGoldManager.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kTag = "Fennory";

// Gold of the reward types 1 to 3.
constexpr int kRewardGold[] = {800, 1200, 1600};
// Reward type -1 is the sign-in board's last day.
constexpr int kSignInReward = -1;
constexpr double kRoomGiftChance = 0.5;

// The list is taken by value, so shuffling it leaves the caller's order alone. A single candidate
// is returned as it is.
MainGiftStruct* drawOne(std::vector<MainGiftStruct*> list) {
  if (list.empty()) return nullptr;
  AppRandom::shuffleBySwaps(list, static_cast<int>(list.size()));
  return list.front();
}

}  // namespace

MainGiftManger::MainGiftManger() {
  for (const auto& [key, row] : ConfigDataTemplate<LockTemplate>::rows()) {
    // A negative type means the row has no gift, so looking up its key later gives null.
    if (row->giftType < 0) continue;
    auto gift = std::make_unique<MainGiftStruct>();
    gift->doInit(key);
    gifts_[row->giftType].push_back(std::move(gift));
  }
}

void MainGiftManger::reloadSaved() {
  // Gifts drawn before the reload can no longer be popped. The gift objects themselves are kept
  // and reset in place, so pointers to them stay valid.
  pending_.clear();
  for (const auto& [type, list] : gifts_) {
    for (const auto& gift : list) {
      gift->setObtain(false);
      gift->setIsNew(0);
      gift->setGiftPlayTimes(0);
      gift->WRStruct(MainGiftStruct::kSaveAll, true);
    }
  }
}

const std::vector<std::unique_ptr<MainGiftStruct>>& MainGiftManger::giftsOfType(int type) const {
  // The result is a reference, so the empty list for an unknown type must outlive the call.
  static const std::vector<std::unique_ptr<MainGiftStruct>> kNone;
  auto it = gifts_.find(type);
  return it == gifts_.end() ? kNone : it->second;
}

MainGiftStruct* MainGiftManger::getOneRoomGift() {
  std::vector<MainGiftStruct*> candidates;
  for (const auto& gift : giftsOfType(m_roomGiftTypeTag)) {
    // Drawing doesn't set the obtained flag; a gift stays a candidate until that flag is set. Once
    // all room gifts are obtained the result is null.
    if (!gift->getObtain()) candidates.push_back(gift.get());
  }
  return drawOne(std::move(candidates));
}

MainGiftStruct* MainGiftManger::getOnePlayTimesGift() {
  std::vector<MainGiftStruct*> candidates;
  for (const auto& [type, list] : gifts_) {
    for (const auto& gift : list) {
      // Gifts given as uses qualify whatever their type, and whether or not they were obtained
      // before.
      if (gift->getGiftPlay()) candidates.push_back(gift.get());
    }
  }
  return drawOne(std::move(candidates));
}

int MainGiftManger::getGift(int rewardType) {
  MainGiftStruct* gift = nullptr;
  int gold = 0;
  switch (rewardType) {
    case 1:
      return kRewardGold[0];
    case 2:
      gold = kRewardGold[1];
      // A draw of 0.7 tries for a room gift and 0.3 goes straight to a gift of uses, which also
      // steps in when no room gift is left.
      if (AppRandom::unit() > kRoomGiftChance) gift = getOneRoomGift();
      if (!gift) gift = getOnePlayTimesGift();
      break;
    case 3:
      gold = kRewardGold[2];
      gift = getOneRoomGift();
      if (!gift) gift = getOnePlayTimesGift();
      break;
    case kSignInReward:
      // Ten times the seventh day's gold. Unlike types 2 and 3, this reward doesn't fall back to a
      // gift of uses: with no room gift left it is gold alone.
      gold = MainGoldManager::m_goldDayArray[6] * 10;
      gift = getOneRoomGift();
      break;
    default:
      return 0;
  }
  // The queue only borrows the pointer; gifts_ keeps ownership.
  if (gift) pending_.push_back(gift);
  return gold;
}

MainGiftStruct* MainGiftManger::popupOneObtaionArray() {
  if (pending_.empty()) return nullptr;
  // Gifts come out in the order they were won, and null tells the caller that none is left.
  MainGiftStruct* gift = pending_.front();
  pending_.erase(pending_.begin());
  return gift;
}

MainGiftStruct* MainGiftManger::getRoomGift(int page, int item) {
  for (const auto& gift : giftsOfType(m_roomGiftTypeTag)) {
    if (gift->getFristIndex() == page && gift->getSecondIndex() == item) return gift.get();
  }
  return nullptr;
}

bool MainGiftManger::isRoomGiftObtain(int page, int item) {
  MainGiftStruct* gift = getRoomGift(page, item);
  return gift && gift->getObtain();
}

bool MainGiftManger::isRoomGiftNew(int page, int item) {
  MainGiftStruct* gift = getRoomGift(page, item);
  // Here 0 means new and 1 means already seen. The obtained flag isn't tested, so a gift not yet
  // won also counts as new while its mark is 0.
  return gift && gift->getIsNew() == 0;
}

void MainGiftManger::setRoomGiftNotNew(int page, int item) {
  MainGiftStruct* gift = getRoomGift(page, item);
  // Only an obtained gift can lose its mark, so looking at one too early doesn't use it up. A mark
  // that is already cleared isn't saved again.
  if (!gift || !gift->getObtain() || gift->getIsNew() != 0) return;
  gift->setIsNew(1);
  gift->WRStruct(MainGiftStruct::kSaveNew, false);
}

int MainGiftManger::getObtainRoomGiftNumber() const {
  int count = 0;
  for (const auto& gift : giftsOfType(m_roomGiftTypeTag)) count += gift->getObtain();
  return count;
}

MainGiftStruct* MainGiftManger::getGiftStruct(const std::string& key) {
  if (key.empty()) return nullptr;
  for (const auto& [type, list] : gifts_) {
    for (const auto& gift : list) {
      if (gift->getLockKey() == key) return gift.get();
    }
  }
  return nullptr;
}

MainGiftStruct* MainGiftManger::getGiftStruct(int type, int first, int second) {
  // find leaves the map unchanged for an unknown type, where operator[] would add an empty list.
  auto it = gifts_.find(type);
  if (it == gifts_.end()) {
    FE_LOGD(kTag, "MainGiftManger::getGiftStruct type:%d is not found", type);
    return nullptr;
  }
  for (const auto& gift : it->second) {
    if (gift->getFristIndex() == first && gift->getSecondIndex() == second) return gift.get();
  }
  FE_LOGD(kTag, "MainGiftManger::getGiftStruct type:%d frist:%d second:%d is not found", type,
          first, second);
  return nullptr;
}

int MainGiftManger::getOnePropUseCounts(const std::string& key) {
  MainGiftStruct* gift = getGiftStruct(key);
  // A result of 0 has several meanings: an unknown key, a gift that isn't counted in uses, or no
  // uses left.
  if (!gift) return 0;
  if (!gift->getGiftPlay()) {
    FE_LOGD(kTag, "MainGiftManger::getOnePropUseCounts %s is not game play", key.c_str());
    return 0;
  }
  return gift->getRealPlayTimes();
}

int MainGiftManger::getOnePropUseCounts(int type, int first, int second) {
  FE_LOGD(kTag, "ainGiftManger::getOnePropUseCounts -> begin");
  MainGiftStruct* gift = getGiftStruct(type, first, second);
  if (!gift) return 0;
  if (!gift->getGiftPlay()) {
    FE_LOGD(kTag, "MainGiftManger::getOnePropUseCounts type:%d frist:%d second:%d is not game play",
            type, first, second);
    return 0;
  }
  return gift->getRealPlayTimes();
}

int MainGiftManger::useProp(const std::string& key, int count) {
  FE_LOGD(kTag, "ainGiftManger::useProp -> begin");
  MainGiftStruct* gift = getGiftStruct(key);
  // -1 stands for an unknown key; otherwise the gift's own use method decides the result.
  return gift ? gift->use(count, true) : -1;
}

int MainGiftManger::useProp(int type, int first, int second, int count) {
  FE_LOGD(kTag, "ainGiftManger::useProp -> begin");
  MainGiftStruct* gift = getGiftStruct(type, first, second);
  return gift ? gift->use(count, true) : -1;
}
