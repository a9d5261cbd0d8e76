#pragma once

#include <functional>

#include "app/core/Singleton.h"

class MainGiftManger;
class MainGoldManager;

// The weekly sign-in board's rewards: gold for each day, and on the last day a piece of furniture
// while one is left to win.
class MainSignInGift : public Singleton<MainSignInGift> {
 public:
  // The board's length, as the sign-in calendar counts its days.
  static constexpr int kSignInDays = 7;

  // Over the shared wallet and catalogue.
  MainSignInGift();
  MainSignInGift(MainGiftManger& gifts, MainGoldManager& gold);
  virtual ~MainSignInGift() = default;

  // Told of every piece of furniture won here (analytics counts them).
  void setOnFurnitureWon(std::function<void()> callback) { onFurnitureWon_ = std::move(callback); }

  // The gold given for a day of 1 to 7, or 0 when furniture was given instead (`first` and
  // `second` then hold its page and item); -1 for any other day.
  int signIn(int day, int& first, int& second);

 private:
  MainGiftManger& gifts_;
  MainGoldManager& gold_;
  std::function<void()> onFurnitureWon_;
};
