/*
 * Keeps a bounded history of finished games and derives the suggestions from it. addPlayedGame
 * feeds the history, and the entry checks walk it from the newest game backwards, so only the
 * latest stretch decides them. getRecommendGame is the entry point: it picks the home map's rule
 * or the after-game rule from the current scene. The after-game and gold rules first recount the
 * weights and then sort the shared sortArray_ in place, so each call can affect how later ties
 * fall.
 */
#include "app/manager/GameManager.h"

#include <algorithm>

#include "app/core/Random.h"
#include "app/rewards/ManagerDressScore.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kTag = "Fennory";
constexpr int kRecommendSpace = 2;  // other games in a row before feeding or washing is suggested
}  // namespace

GameManager::GameManager() {
  for (int game = kGameFeeding; game <= kGameJumping; ++game) {
    sortArray_.push_back({static_cast<GameNumber>(game), 0, 0});
  }
  // The flag starts out false, so this call doesn't return early: each construction saves true
  // before the value is read back.
  setTeacahFinish(true);
  isTeachFinish_ = r_bool(teachKey());
  teachSequence_ = {kGameRace, kGameShow};
  recommendable_ = {kGameFeeding, kGameWashing};
}

void GameManager::setTeacahFinish(bool finished) {
  if (finished == isTeachFinish_) return;
  isTeachFinish_ = finished;
  w_bool(teachKey(), finished);
}

void GameManager::addPlayedGame(const GameData& record) {
  // Makes room for exactly one more record. With a limit of 100, a history of 100 loses its oldest
  // game; one of 150, set through setPlayedGameArray, loses 51 and ends at 100 after the push.
  if (static_cast<int>(playedGames_.size()) >= maxPlayedGames_) {
    playedGames_.erase(playedGames_.begin(),
                       playedGames_.begin() + (playedGames_.size() - maxPlayedGames_ + 1));
  }
  GameData copy(record.getIndex(), record.getGoldNumber(), record.getUse());
  // Finishing the show also starts a new round of dress scoring, so recording a show has an effect
  // beyond this history.
  if (isSpecialGame(copy.getIndex())) ManagerDressScore::getInstance()->getNewRoundDress();
  playedGames_.push_back(copy);
}

bool GameManager::canEnterSpecialGame() const {
  int run = 0;
  for (auto it = playedGames_.rbegin(); it != playedGames_.rend(); ++it) {
    // Only the unbroken run at the newest end counts: three normal games open the show, but any
    // other game among them starts the count again.
    if (!isNormalOrGoldGame(it->getIndex())) break;
    ++run;
  }
  return run >= recommendSpecialTime_;
}

bool GameManager::isGameLock(int game) const {
  return isSpecialGame(game) && !canEnterSpecialGame();
}

int GameManager::getSpaceOfNormalRecommendGame() const {
  FE_LOGD(kTag, "gameManager::getSpaceOfNormalRecommendGame getRecommendNormalGame begin------>");
  int space = 0;
  for (auto it = playedGames_.rbegin(); it != playedGames_.rend(); ++it) {
    int game = it->getIndex();
    FE_LOGD(kTag, "gameManager::getSpaceOfNormalRecommendGame played game : %d --->", game);
    // A show, feeding or washing ends the count. If feeding was followed by two other games, the
    // result is 2; an empty history gives 0.
    if (isSpecialGame(game) || isRecommendable(game)) break;
    ++space;
  }
  FE_LOGD(kTag, "gameManager::getRecommendNormalGame space : %d --->", space);
  return space;
}

int GameManager::canEnterGame(int game) const {
  if (isSpecialGame(game)) return canEnterSpecialGame() ? 1 : 0;
  if (!isNormalOrGoldGame(game)) return 1;
  // For a normal game the answer rests on the history alone, not on which game was asked for.
  return getSpaceOfNormalRecommendGame() < kRecommendSpace ? 1 : 0;
}

GameNumber GameManager::getRecommendNormalGameFor32(int current, int chosen) const {
  // Someone who already chose feeding or washing needs no suggestion to go there.
  if (isRecommendable(chosen)) return kGameHomeMap;
  FE_LOGD(kTag, "gameManager::getRecommendNormalGame getRecommendNormalGame begin------>");
  int space = 0;
  bool counting = true;
  int lastCareGame = kGameHomeMap;
  for (auto it = playedGames_.rbegin(); it != playedGames_.rend(); ++it) {
    int game = it->getIndex();
    FE_LOGD(kTag, "gameManager::getRecommendNormalGame played game : %d --->", game);
    if (isSpecialGame(game)) {
      // A show ends the count, but the walk goes on, since the last feeding or washing may lie
      // further back.
      counting = false;
    } else if (isRecommendable(game)) {
      lastCareGame = game;
      break;
    } else if (counting) {
      ++space;
    }
  }
  FE_LOGD(kTag, "gameManager::getRecommendNormalGame space : %d --->", space);
  FE_LOGD(kTag, "gameManager::getRecommendNormalGame last : %d --->", lastCareGame);
  if (space < kRecommendSpace) return kGameHomeMap;
  std::vector<int> candidates;
  for (int game : recommendable_) {  // ascending
    // The care game played last is left out so that the two alternate: feeding followed by two
    // other games suggests washing. If neither was played, lastCareGame is still kGameHomeMap,
    // which matches no candidate, and the draw is between both.
    if (game != lastCareGame && !isGameLock(game)) candidates.push_back(game);
  }
  if (candidates.empty()) return kGameHomeMap;
  return static_cast<GameNumber>(
      candidates[AppRandom::randomInt(static_cast<int>(candidates.size()))]);
}

// The normal games of the newest unbroken run of normal games count twice.
void GameManager::countWeightedPlays() {
  for (RecommendGameSort_t& record : sortArray_) record.playCount = record.secondCount = 0;
  bool recentRun = true;
  for (auto it = playedGames_.rbegin(); it != playedGames_.rend(); ++it) {
    int game = it->getIndex();
    if (!isNormalOrGoldGame(game)) {
      // From here back each play weighs 1. A normal game played once on either side of this break
      // gets 2 + 1 = 3.
      recentRun = false;
      continue;
    }
    for (RecommendGameSort_t& record : sortArray_) {
      if (record.game == game) record.playCount += recentRun ? 2 : 1;
    }
  }
}

GameNumber GameManager::getRecommendNormalGameForOther(int current, int other) {
  countWeightedPlays();
  std::stable_sort(sortArray_.begin(), sortArray_.end(),
                   [current](const RecommendGameSort_t& a, const RecommendGameSort_t& b) {
                     bool aCurrent = a.game == current, bCurrent = b.game == current;
                     // The current game sorts last whatever its count, so the front record, which
                     // sets the limit below, is the least played of the others. front() needs
                     // sortArray_ to hold at least one record.
                     if (aCurrent != bCurrent) return bCurrent;
                     if (a.playCount != b.playCount) return a.playCount < b.playCount;
                     return a.secondCount < b.secondCount;
                   });
  const RecommendGameSort_t& first = sortArray_.front();
  std::vector<GameNumber> collected;
  for (const RecommendGameSort_t& record : sortArray_) {
    if (isGameLock(record.game)) break;
    // Keeps only games tied with the front record. Counts of 0, 0 and 2 leave the first two in the
    // draw.
    if (record.playCount > first.playCount || record.secondCount > first.secondCount) continue;
    if (record.game == current && !collected.empty()) continue;
    collected.push_back(record.game);
  }
  if (collected.empty()) return kGameHomeMap;
  const int count = static_cast<int>(collected.size());
  if (count >= 2) AppRandom::shuffleBySwaps(collected, 2 * count);
  if (collected.front() == current && count >= 2) return collected[1];
  return collected.front();
}

GameNumber GameManager::getRecommendGoldGame() {
  countWeightedPlays();
  std::stable_sort(sortArray_.begin(), sortArray_.end(),
                   [](const RecommendGameSort_t& a, const RecommendGameSort_t& b) {
                     return a.playCount < b.playCount;
                   });
  // The array is in ascending order of plays, so the first record in the gold range is the least
  // played; race is the answer when no record is in that range.
  for (const RecommendGameSort_t& record : sortArray_) {
    if (record.game >= kGameRace && record.game <= kGameJumping) return record.game;
  }
  return kGameRace;
}

GameNumber GameManager::getRecommendGame(int current, int chosen) {
  if (current == kGameHomeMap) {
    // A tapped normal game, or a show that isn't open yet, may be answered with feeding or
    // washing. An open show or any other target gets no suggestion.
    if (isNormalOrGoldGame(chosen) || (isSpecialGame(chosen) && !canEnterSpecialGame())) {
      return getRecommendNormalGameFor32(current, chosen);
    }
    return kGameHomeMap;
  }
  if (isSpecialGame(current)) return kGameHomeMap;
  if (canEnterSpecialGame()) return static_cast<GameNumber>(specialGameNumber_);
  return getRecommendNormalGameForOther(current, chosen);
}

void GameManager::getNumberOfGame(int& counted, int& uncounted, bool markAll) {
  counted = uncounted = 0;
  auto newestShow = std::find_if(playedGames_.rbegin(), playedGames_.rend(),
                                 [this](const GameData& g) { return isSpecialGame(g.getIndex()); });
  // base() of the reverse iterator points just past the show, so the show itself isn't counted:
  // race, show, feeding, washing counts the last two. Without a show the whole history counts.
  auto from = newestShow == playedGames_.rend() ? playedGames_.begin() : newestShow.base();
  for (auto it = from; it != playedGames_.end(); ++it) ++(it->getUse() ? counted : uncounted);
  // Marking comes after counting, so the results describe the state before this call. It also
  // covers the games from before the newest show.
  if (markAll) {
    for (GameData& game : playedGames_) game.setUse(true);
  }
}

GameNumber GameManager::getLoadTeachGameNumber() const {
  // Reading doesn't advance the order; that takes a change to the sequence through its setter or
  // the reference its getter returns.
  return teachSequence_.empty() ? kGameHomeMap : teachSequence_.front();
}
