#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/core/GameNumber.h"
#include "app/core/Singleton.h"
#include "bridge/data/DataTool.h"

// One finished game of this run.
class GameData {
 public:
  GameData() = default;
  GameData(GameNumber index, int goldNumber, bool use = false)
      : index_(index), goldNumber_(goldNumber), use_(use) {}
  virtual ~GameData() = default;

  GameNumber getIndex() const { return index_; }
  void setIndex(GameNumber index) { index_ = index; }
  int getGoldNumber() const { return goldNumber_; }
  void setGoldNumber(int gold) { goldNumber_ = gold; }
  // Already counted by the dog show's star display.
  bool getUse() const { return use_; }
  void setUse(bool use) { use_ = use; }

 private:
  GameNumber index_ = kGameHomeMap;
  int goldNumber_ = 0;
  bool use_ = false;
};

// A normal game's weight in the suggestions. The second count is reset with the first and never
// raised, so it never separates two records.
struct RecommendGameSort_t {
  GameNumber game;
  int playCount = 0;
  int secondCount = 0;
};

// The games finished in this run, and what to suggest next from them: whether a tapped building
// may be entered or feeding or washing should come first, which game the idea bubble offers after
// a game (the dog show after three normal games in a row), and which gold game to suggest. The
// history lives in memory only; the one saved value is the teaching flag.
class GameManager : public Singleton<GameManager>, public DataTool {
 public:
  GameManager();
  virtual ~GameManager() = default;

  void addPlayedGame(const GameData& record);
  const std::vector<GameData>& getPlayedGameArray() const { return playedGames_; }
  void setPlayedGameArray(std::vector<GameData> games) { playedGames_ = std::move(games); }

  bool isSpecialGame(int game) const { return game == specialGameNumber_; }
  bool canEnterSpecialGame() const;
  // True only for the dog show while it may not be entered.
  bool isGameLock(int game) const;
  // 1: enter now; 0: suggest another game first.
  int canEnterGame(int game) const;

  // The game to suggest, kGameHomeMap for none.
  GameNumber getRecommendGame(int current, int chosen);
  // The home map's rule before the chosen building is entered.
  GameNumber getRecommendNormalGameFor32(int current, int chosen) const;
  // The idea bubble's rule after `current` finished: a random least-played normal game.
  GameNumber getRecommendNormalGameForOther(int current, int other);
  // The least-played gold game.
  GameNumber getRecommendGoldGame();
  // Games played since the last show, feeding or washing.
  int getSpaceOfNormalRecommendGame() const;
  // The games since the last show that already gave a star (`counted`) and that did not; with
  // `markAll` every game is marked as counted.
  void getNumberOfGame(int& counted, int& uncounted, bool markAll);

  // The next game of the teaching order, kGameHomeMap when it is done.
  GameNumber getLoadTeachGameNumber() const;
  std::vector<GameNumber>& getTeachGameNumberSequene() { return teachSequence_; }
  void setTeachGameNumberSequene(std::vector<GameNumber> games) {
    teachSequence_ = std::move(games);
  }
  const std::string& getIsTeachFinishKey() const { return teachFinishKey_; }
  void setIsTeachFinishKey(const std::string& key) { teachFinishKey_ = key; }
  bool getIsTeachFinish() const { return isTeachFinish_; }
  // Sets the flag without saving it.
  void setIsTeachFinish(bool finished) { isTeachFinish_ = finished; }
  // Sets and saves the flag; an unchanged value writes nothing.
  void setTeacahFinish(bool finished);
  int getTeachStep() const { return teachStep_; }
  void setTeachStep(int step) { teachStep_ = step; }

  const std::string& getGameManagerKey() const { return keyPrefix_; }
  int getMaxPlayedGameNumber() const { return maxPlayedGames_; }
  int getSpecialGameNumber() const { return specialGameNumber_; }
  int getRecommendSpecialTime() const { return recommendSpecialTime_; }
  const std::vector<RecommendGameSort_t>& getRecommendGameSortArray() const { return sortArray_; }
  void setRecommendGameSortArray(std::vector<RecommendGameSort_t> a) { sortArray_ = std::move(a); }

 private:
  std::string teachKey() const { return keyPrefix_ + teachFinishKey_; }
  void countWeightedPlays();
  bool isRecommendable(int game) const { return recommendable_.count(game) != 0; }

  std::string keyPrefix_ = "GameManager:";
  int maxPlayedGames_ = 100;
  std::vector<GameData> playedGames_;  // oldest first
  int specialGameNumber_ = kGameShow;
  int recommendSpecialTime_ = 3;  // normal games in a row before the show opens
  // One record per normal game; each suggestion re-sorts it in place, and ties keep the order
  // that the last sort left.
  std::vector<RecommendGameSort_t> sortArray_;
  std::set<int> recommendable_;  // feeding and washing
  std::vector<GameNumber> teachSequence_;
  std::string teachFinishKey_ = "TeachFinish";
  bool isTeachFinish_ = false;
  int teachStep_ = 1;
};
