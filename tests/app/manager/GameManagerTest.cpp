/*
 * Checks which games may be entered and which are suggested, given a list of games already played.
 * Each test feeds a history, oldest first, and then asks the manager. Suggestions that involve
 * chance are asked under many random seeds, and the set of answers is compared as a whole. The
 * last tests cover the limit on the history, the star counts since the latest show and the wishes
 * a show draws.
 */
#include "app/manager/GameManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/rewards/ManagerDressScore.h"
#include "support/SaveFolder.h"

namespace {

class GameManagerTest : public ::testing::Test {
 protected:
  // A fresh run's manager that has seen `games` finish, oldest first.
  GameManager& played(std::initializer_list<int> games) {
    // Adds to the existing history, so a second call in the same test continues the first.
    for (int game : games) manager.addPlayedGame(GameData(static_cast<GameNumber>(game), 0));
    return manager;
  }

  // Every answer of `ask` over a spread of random seeds.
  template <class Ask>
  std::set<int> answers(Ask ask) {
    std::set<int> seen;
    // Reseeding before each call makes the result repeatable. Forty seeds have to be enough for
    // each possible answer to turn up, because the tests expect the complete set.
    for (long seed = 1; seed <= 40; ++seed) {
      srand48(seed);
      seen.insert(ask());
    }
    return seen;
  }

  // Declared before the manager, so the fresh save exists when the manager is built and outlasts
  // it.
  SaveFolder save;
  GameManager manager;
};

}  // namespace

TEST_F(GameManagerTest, AFreshRun) {
  EXPECT_TRUE(manager.getIsTeachFinish());
  EXPECT_TRUE(save.settings().getBool("GameManager:TeachFinish"));
  EXPECT_EQ(manager.getLoadTeachGameNumber(), kGameRace);
  EXPECT_FALSE(manager.canEnterSpecialGame());
  EXPECT_EQ(manager.canEnterGame(kGameShow), 0);
  for (int game : {1, 2, 3, 4, 5, 6, 7, 9, 11}) EXPECT_EQ(manager.canEnterGame(game), 1) << game;
  EXPECT_EQ(manager.getRecommendGoldGame(), kGameRace);
  // Game 3 is the one being left and is not offered; neither are 8, 9 and 11.
  EXPECT_EQ(answers([&] { return manager.getRecommendNormalGameForOther(3, 0); }),
            (std::set<int>{1, 2, 4, 5, 6, 7}));
  EXPECT_EQ(manager.getRecommendGame(kGameShow, kGameFeeding), kGameHomeMap);
}

TEST_F(GameManagerTest, ThreeOtherGamesOpenTheShowAndAskForCare) {
  played({4, 5, 6});
  EXPECT_TRUE(manager.canEnterSpecialGame());
  EXPECT_EQ(manager.canEnterGame(kGameShow), 1);
  EXPECT_EQ(manager.getRecommendGame(6, 3), kGameShow);
  EXPECT_EQ(manager.canEnterGame(7), 0);
  EXPECT_EQ(manager.canEnterGame(1), 0);
  // Neither 1 nor 2 is in the history, so both remain possible answers.
  EXPECT_EQ(answers([&] { return manager.getRecommendNormalGameFor32(11, 7); }),
            (std::set<int>{1, 2}));
}

TEST_F(GameManagerTest, TheMapSuggestsTheCareGameNotPlayedLast) {
  struct Case {
    std::initializer_list<int> history;
    int chosen;
    std::set<int> suggestions;
    int canEnterChosen;
  };
  // The expected results fit a count of games since the last 1 or 2, with the chosen game
  // included. {3, 4} and then 6 makes three, so 1 or 2 is suggested; {1, 3} and then 6 makes two,
  // so 11 is. After {1, 4, 5} the answer is 2, since 1 was the latest of the pair.
  const Case cases[] = {
      {{1, 4, 5}, 6, {2}, 0},     {{2, 4, 5}, 6, {1}, 0},
      {{4, 8, 5}, 6, {11}, 1},     // the show stops the count
      {{4, 5, 6, 7}, 1, {11}, 0},  // feeding or washing itself is never redirected
      {{3, 4}, 6, {1, 2}, 0},     {{1, 3}, 6, {11}, 1},
      {{}, 5, {11}, 1},
  };
  for (const Case& c : cases) {
    // A manager for each case, because the fixture's own would carry the history from one case to
    // the next.
    GameManager fresh;
    for (int game : c.history) fresh.addPlayedGame(GameData(static_cast<GameNumber>(game), 0));
    EXPECT_EQ(answers([&] { return fresh.getRecommendNormalGameFor32(11, c.chosen); }),
              c.suggestions)
        << c.chosen;
    EXPECT_EQ(fresh.canEnterGame(c.chosen), c.canEnterChosen) << c.chosen;
  }
}

TEST_F(GameManagerTest, TheBubbleOffersALeastPlayedOtherGame) {
  // 3 and 4 of the newest run weigh double: 3 -> 4, 4 -> 2, 2 -> 1.
  played({2, 9, 3, 3, 4});
  EXPECT_EQ(answers([&] { return manager.getRecommendNormalGameForOther(4, 0); }),
            (std::set<int>{1, 5, 6, 7}));
  EXPECT_EQ(manager.getRecommendGame(4, 0), kGameShow);  // 3, 3, 4 is a run of three
  played({5, 6});
  // The newest run is now 3, 3, 4, 5, 6, so 5 and 6 weigh two each.
  EXPECT_EQ(manager.getRecommendGoldGame(), kGameJumping);
  EXPECT_EQ(manager.getRecommendGame(6, 0), kGameShow);
}

TEST_F(GameManagerTest, TheNewestRunOfNormalGamesWeighsDouble) {
  // Older run: 3..7 twice, 2 once; newest run: 1 once, which counts as two.
  played({3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 2, 9, 1});
  // Game 2 weighs one and stands alone at the bottom. Without the doubling, 1 would also weigh one
  // and could be answered too.
  EXPECT_EQ(answers([&] { return manager.getRecommendNormalGameForOther(4, 0); }),
            (std::set<int>{2}));

  GameManager gold;
  for (int game : {5, 5, 7, 9, 6}) gold.addPlayedGame(GameData(static_cast<GameNumber>(game), 0));
  EXPECT_EQ(gold.getRecommendGoldGame(), kGameJumping);  // 6 weighs 2, 7 weighs 1
}

TEST_F(GameManagerTest, KeepsTheNewestHundredGames) {
  played({1});
  // These make 101 games with the first one, so the oldest entry, the 1, has to drop out.
  for (int i = 0; i < 100; ++i) played({3});
  ASSERT_EQ(manager.getPlayedGameArray().size(), 100u);
  for (const GameData& game : manager.getPlayedGameArray()) EXPECT_EQ(game.getIndex(), 3);
}

TEST_F(GameManagerTest, CountsTheStarsSinceTheLastShow) {
  played({1, 8, 2});
  manager.addPlayedGame(GameData(kGameGrooming, 0, true));
  played({4});
  // Starting at -1 exposes an output that the call leaves unset.
  int counted = -1, uncounted = -1;
  manager.getNumberOfGame(counted, uncounted, true);
  // Game 1 came before the show and is left out. Of the three after it, one was added with its
  // last argument true.
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(uncounted, 2);
  manager.getNumberOfGame(counted, uncounted, false);
  // With false passed, all three games since the show land in the first number.
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(uncounted, 0);
  played({8});
  manager.getNumberOfGame(counted, uncounted, false);
  EXPECT_EQ(counted + uncounted, 0);
}

TEST_F(GameManagerTest, AShowDrawsNewWishes) {
  auto wished = [] {
    int total = 0;
    for (int category = 1; category <= 8; ++category) {
      for (const DressScore_t& d : ManagerDressScore::getInstance()->getCategory(category)) {
        total += d.timesChosen;
      }
    }
    return total;
  };
  // The scores belong to a shared instance, so the test compares with the total beforehand instead
  // of expecting a fixed one.
  int before = wished();
  played({1, 8});
  EXPECT_EQ(wished(), before + 8);
}
