/*
 * Checks how wished dress items are picked round by round and matched against what is put on.
 * Building the manager already plays the first round, so the counts below are one higher than the
 * getNewRoundDress() calls. A SaveFolder comes before each manager, and tests that count rounds
 * fix the random seed first.
 */
#include "app/rewards/ManagerDressScore.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/SaveFolder.h"

namespace {

// Returns -1 for an item missing from the category, which keeps it apart from 0, listed but not
// yet chosen.
int timesOf(const ManagerDressScore& wishes, int category, int item) {
  for (const DressScore_t& d : wishes.getCategory(category)) {
    if (d.item == item) return d.timesChosen;
  }
  return -1;
}

}  // namespace

TEST(DressScore, EveryCategoryHasItsItems) {
  SaveFolder save;
  ManagerDressScore wishes;
  for (int category = 1; category <= 8; ++category) {
    EXPECT_EQ(wishes.getCategory(category).size(), category <= 4 ? 24u : 12u) << category;
    EXPECT_NE(wishes.getCurrentDress(category), nullptr) << category;
  }
  EXPECT_TRUE(wishes.getCategory(9).empty());
  EXPECT_EQ(wishes.getCurrentDress(9), nullptr);
  EXPECT_FALSE(wishes.isCurrentDress(9, 1));
}

TEST(DressScore, BeforeTheDefaultOutfitTheDogWishesItemThree) {
  SaveFolder save;
  srand48(3);
  ManagerDressScore wishes;
  wishes.getNewRoundDress();
  wishes.getNewRoundDress();
  for (int category = 1; category <= 4; ++category) {
    EXPECT_TRUE(wishes.isCurrentDress(category, 3)) << category;
    EXPECT_EQ(timesOf(wishes, category, 3), 3) << category;
  }
}

TEST(DressScore, RoundsGoThroughTheLeastWishedItems) {
  SaveFolder save;
  save.settings().setBool("P004DefaultDress", true);
  srand48(11);
  ManagerDressScore wishes;  // the first round
  // The constructor's round and these 11 make 12, one for each item of the small categories; a
  // repeat would leave another item at 0.
  for (int round = 1; round < 12; ++round) wishes.getNewRoundDress();
  for (int category = 5; category <= 8; ++category) {
    for (int item = 1; item <= 12; ++item) {
      EXPECT_EQ(timesOf(wishes, category, item), 1) << category << " " << item;
    }
  }
  for (int round = 12; round < 24; ++round) wishes.getNewRoundDress();
  // Category 2 has 24 items, so it takes all 24 rounds to reach each once.
  for (int item = 1; item <= 24; ++item) EXPECT_EQ(timesOf(wishes, 2, item), 1) << item;
}

TEST(DressScore, UsingAnItemRecordsAMatch) {
  SaveFolder save;
  ManagerDressScore wishes;
  DressScore_t* wish = wishes.getCurrentDress(2);
  ASSERT_NE(wish, nullptr);
  const int item = wish->item;
  wishes.dressOne(2, item);
  EXPECT_TRUE(wish->matched);
  // The next item, with 24 wrapping to 1, so it is in range and differs from the wish.
  wishes.dressOne(2, item % 24 + 1);
  EXPECT_FALSE(wish->matched);
  EXPECT_TRUE(wishes.isCurrentDress(2, item));
  EXPECT_FALSE(wishes.isCurrentDress(2, item % 24 + 1));
  // Matches again, so that the last check shows the new round clearing the flag.
  wishes.dressOne(2, item);
  wishes.getNewRoundDress();
  EXPECT_FALSE(wishes.getCurrentDress(2)->matched);
}
