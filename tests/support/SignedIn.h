#pragma once

#include "home/map/MainTimeManager.h"

// Marks today's sign-in on the home map as done in a save that has none yet, as for a player who
// signed in earlier today: a play-through that only passes through the map finds it ready
// without the sign-in board and its gold.
inline void signedInToday() {
  MainTimeManager* calendar = MainTimeManager::getInstance();
  if (!calendar->needSignIn()) return;
  calendar->restoreSignInDays();
  calendar->saveDateAndWeek(MainTimeManager::format(MainTimeManager::today()));
}
