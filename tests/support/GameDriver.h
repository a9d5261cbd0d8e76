#pragma once

#include "driver/GamePlayer.h"

namespace fe::test {

using play::GameOptions;

// The game player for a test: its failures fail the test, and it can play on in a new process
// after a restart, as the next launch of the game would.
class GameDriver : public play::GamePlayer {
 public:
  explicit GameDriver(GameOptions options = {});

  // Which start of the game this process plays: 0 for the first, 1 after one restart(), and
  // -1 once restart() has handed the game on. A test with restarts keeps each start's part
  // apart:
  //   if (game.life() == 0) { ...; game.restart(); }
  //   if (game.life() == 1) { ... }
  int life() const { return life_; }
  // Ends the game as the player closing it would (it is told it terminates, so it saves), then
  // runs this test again in a new process on the same save folder, with life() one higher.
  // That run's failures fail this test.
  void restart();

 private:
  int life_ = 0;
};

}  // namespace fe::test
