#pragma once

// A scene by its number. 1 to 7 are the normal games, of which 5 to 7 earn gold; 8 is the dog
// show; 11, the home map, also stands for "no game" in suggestions.
enum GameNumber : int {
  kGameFeeding = 1,
  kGameWashing = 2,
  kGameGrooming = 3,
  kGameDressing = 4,
  kGameRace = 5,
  kGameDigging = 6,
  kGameJumping = 7,
  kGameShow = 8,
  kGameRoom = 9,
  kGameTitle = 10,
  kGameHomeMap = 11,
};

// A normal or gold game, one that the suggestion rules count.
constexpr bool isNormalOrGoldGame(int game) {
  return game >= kGameFeeding && game <= kGameJumping;
}
