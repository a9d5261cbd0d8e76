/*
 * Turns a sign-in day into a reward and hands it out at once. Gold goes straight to the wallet;
 * the last day first asks the catalogue for furniture and falls back to gold when nothing is
 * pending.
 */
#include "app/rewards/MainSignInGift.h"

#include <algorithm>

#include "app/analytics/Umeng.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGoldManager.h"

namespace {
constexpr int kSignInReward = -1;  // MainGiftManger's reward type of the board's last day
}  // namespace

// The shared board reports each piece of furniture to analytics.
MainSignInGift::MainSignInGift()
    : MainSignInGift(*MainGiftManger::getInstance(), *MainGoldManager::getInstance()) {
  // Set only here, so a board built on a given catalogue and wallet reports nothing until a
  // callback is set.
  onFurnitureWon_ = [] { Umeng::getInstance()->sendDecoAll(); };
}

MainSignInGift::MainSignInGift(MainGiftManger& gifts, MainGoldManager& gold)
    : gifts_(gifts), gold_(gold) {}

int MainSignInGift::signIn(int day, int& first, int& second) {
  if (day < 1 || day > kSignInDays) return -1;
  if (day == kSignInDays) {
    gifts_.getGift(kSignInReward);
    if (gifts_.hasGift()) {
      // Popping takes the gift off the pending list; setObtainGift then marks and saves it before
      // the callback runs.
      MainGiftStruct* gift = gifts_.popupOneObtaionArray();
      gift->setObtainGift();
      if (onFurnitureWon_) onFurnitureWon_();
      first = gift->getFristIndex();
      second = gift->getSecondIndex();
      return 0;
    }
  }
  // Day 3 gives max(62 * 10, 31 * 20) = 620.
  const int gold = std::max(MainGoldManager::m_goldDayArray[day - 1] * 10,
                            MainGoldManager::m_goldFixArray[day - 1] * 20);
  gold_.addGoldNumber(gold);
  return gold;
}
