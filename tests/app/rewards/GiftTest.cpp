/*
 * Covers gifts from catalogue lookup through winning, counted uses and saved state, and the
 * sign-in board that pays gold or furniture. The fixture pairs one save with one gift manager and
 * a wallet; restart() replaces the manager, so what is read afterwards comes from the settings.
 * Rewards of the show wait in a pending queue until popped, while sign-in furniture is won at once
 * and skips that queue.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/config/ConfigLanguageSetting.h"
#include "app/rewards/LockUtil.h"
#include "app/rewards/MainGiftManger.h"
#include "app/rewards/MainGoldManager.h"
#include "app/rewards/MainSignInGift.h"
#include "support/SaveFolder.h"

namespace {

class Gifts : public ::testing::Test {
 protected:
  // A fixed seed keeps the random gift picks the same from run to run.
  void SetUp() override { srand48(7); }

  // Marks every piece of furniture won, as an earlier run would have saved it.
  void winAllFurniture() {
    // Only the settings are written here; the manager built by restart() is the one that picks
    // them up.
    for (const auto& gift : gifts->giftsOfType(9)) {
      save.settings().setBool(gift->getAttKey("Obtain"), true);
    }
    restart();
  }
  // The next launch: the same save, new managers.
  void restart() {
    // The save is reopened before the new manager reads it. Tests look their gifts up again
    // afterwards instead of keeping pointers from the old manager.
    save.restart();
    gifts = std::make_unique<MainGiftManger>();
  }

  // Members are built in this order, so the save is in place before the manager and the wallet.
  SaveFolder save;
  std::unique_ptr<MainGiftManger> gifts = std::make_unique<MainGiftManger>();
  MainGoldManager wallet;
};

}  // namespace

TEST_F(Gifts, TheCatalogueHoldsEveryGiftOfTheItemTable) {
  EXPECT_EQ(gifts->giftsOfType(1).size(), 10u);
  EXPECT_EQ(gifts->giftsOfType(2).size(), 6u);
  EXPECT_EQ(gifts->giftsOfType(9).size(), 50u);
  EXPECT_TRUE(gifts->giftsOfType(-1).empty());

  const MainGiftStruct* sofa = gifts->getGiftStruct("furniture05_12");
  ASSERT_NE(sofa, nullptr);
  EXPECT_EQ(sofa->getFristIndex(), 5);
  EXPECT_EQ(sofa->getSecondIndex(), 12);
  // Type, first and second index are padded to two digits: 9, 5 and 12 give t09_f05_s12. Food has
  // no second index and gets s00.
  EXPECT_EQ(sofa->getAttKey("Obtain"), "MainGift:t09_f05_s12_Obtain");
  EXPECT_EQ(gifts->getRoomGift(5, 12), sofa);
  EXPECT_EQ(gifts->getGiftStruct(9, 5, 12), sofa);
  EXPECT_FALSE(sofa->getObtain());

  const MainGiftStruct* food = gifts->getGiftStruct("food03");
  EXPECT_EQ(food->getAttKey("GiftPlayTimes"), "MainGift:t01_f03_s00_GiftPlayTimes");
  // Food counts as obtained from the start, whereas furniture has to be won.
  EXPECT_TRUE(food->getObtain());
  EXPECT_EQ(gifts->getGiftStruct(2, 6, 0)->getLockKey(), "showerGel06");

  for (const char* key : {"", "head01", "perumer01", "nothing"}) {
    EXPECT_EQ(gifts->getGiftStruct(key), nullptr) << key;
  }
  EXPECT_EQ(gifts->getGiftStruct(9, 4, 7), nullptr);
  EXPECT_EQ(gifts->getGiftStruct(3, 1, 0), nullptr);
}

TEST_F(Gifts, RewardsByType) {
  struct Case {
    int rewardType;
    int gold;
    size_t pending;
  };
  // Type 1 pays gold alone; 2, 3 and -1 also queue one gift; 0 and 4 give nothing.
  const Case cases[] = {{1, 800, 0},   {2, 1200, 1}, {3, 1600, 1},
                        {-1, 2000, 1}, {0, 0, 0},    {4, 0, 0}};
  for (const Case& c : cases) {
    // A new manager for each case, so that a gift queued by one case is not counted in the next.
    MainGiftManger fresh;
    EXPECT_EQ(fresh.getGift(c.rewardType), c.gold) << c.rewardType;
    EXPECT_EQ(fresh.getObtainArray().size(), c.pending) << c.rewardType;
  }
  // Type 3 gives furniture while some is left; the gift is won only when it is delivered.
  gifts->getGift(3);
  // Popping takes the gift out of the queue but does not mark it won; that is left to the
  // delivery.
  MainGiftStruct* gift = gifts->popupOneObtaionArray();
  EXPECT_TRUE(gift->isRoomGift());
  EXPECT_FALSE(gift->getObtain());
  EXPECT_FALSE(gifts->hasGift());
}

TEST_F(Gifts, WithAllFurnitureWonTheShowGivesFoodOrGel) {
  winAllFurniture();
  EXPECT_EQ(gifts->getObtainRoomGiftNumber(), 50);
  EXPECT_EQ(gifts->getOneRoomGift(), nullptr);
  // Ten rounds, because the fallback is a random pick: each must be a gift with uses, as no
  // furniture is left.
  for (int round = 0; round < 10; ++round) {
    EXPECT_EQ(gifts->getGift(3), 1600);
    MainGiftStruct* gift = gifts->popupOneObtaionArray();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->getGiftPlay());
  }
  // Type -1 has no such fallback: the gold is still paid, but nothing is queued.
  EXPECT_EQ(gifts->getGift(-1), 2000);
  EXPECT_FALSE(gifts->hasGift());
}

TEST_F(Gifts, UsesAreCountedButNeverSpent) {
  MainGiftStruct* food = gifts->getGiftStruct("food02");
  // -1 means refused: one use is asked for and the gift has none yet.
  EXPECT_EQ(gifts->useProp("food02", 1), -1);
  food->addGfitPlayTimes(5);
  // A granted use answers 99 whatever the stored count is, here 5. Asking for 6 of those 5 is
  // refused.
  EXPECT_EQ(gifts->useProp("food02", 1), 99);
  EXPECT_EQ(gifts->useProp("food02", 6), -1);
  // The direct call returns the count, and the next line shows that using 5 of 5 took nothing
  // away.
  EXPECT_EQ(food->use(5, false), 5);
  EXPECT_EQ(food->getGiftPlayTimes(), 5);
  EXPECT_EQ(gifts->useProp(1, 2, 0, 1), 99);
  EXPECT_EQ(gifts->useProp("furniture01_01", 0), -1);
  EXPECT_EQ(gifts->useProp("nothing", 1), -1);

  EXPECT_EQ(gifts->getOnePropUseCounts("food02"), 99);
  // This gel has had no uses added, yet it reports 99 as food does; furniture and unknown keys
  // report 0.
  EXPECT_EQ(gifts->getOnePropUseCounts("showerGel01"), 99);
  EXPECT_EQ(gifts->getOnePropUseCounts("furniture01_01"), 0);
  EXPECT_EQ(gifts->getOnePropUseCounts("head01"), 0);

  // Starts close to the limit: 97 + 5 would be 102 and stops at 99, and a further 5 changes
  // nothing, in memory or in the save.
  save.settings().setInt(food->getAttKey("GiftPlayTimes"), 97);
  restart();
  food = gifts->getGiftStruct("food02");
  EXPECT_EQ(food->getGiftPlayTimes(), 97);
  food->addGfitPlayTimes(5);
  EXPECT_EQ(food->getGiftPlayTimes(), 99);
  food->addGfitPlayTimes(5);
  EXPECT_EQ(save.settings().getInt(food->getAttKey("GiftPlayTimes")), 99);
}

TEST_F(Gifts, WonFurnitureStaysWonAndNewAcrossARestart) {
  MainGiftStruct* bed = gifts->getRoomGift(2, 5);
  bed->setObtainGift();
  bed->addGfitPlayTimes(5);                         // furniture has no uses
  gifts->getGiftStruct("food01")->setObtainGift();  // nor is food "won"

  restart();
  EXPECT_TRUE(gifts->isRoomGiftObtain(2, 5));
  EXPECT_TRUE(gifts->isRoomGiftNew(2, 5));
  EXPECT_FALSE(gifts->isRoomGiftObtain(2, 6));
  EXPECT_EQ(gifts->getObtainRoomGiftNumber(), 1);
  EXPECT_EQ(gifts->getRoomGift(2, 5)->getGiftPlayTimes(), 0);

  gifts->setRoomGiftNotNew(2, 5);
  gifts->setRoomGiftNotNew(2, 6);  // not won: stays as it is
  restart();
  EXPECT_FALSE(gifts->isRoomGiftNew(2, 5));
  EXPECT_TRUE(gifts->isRoomGiftNew(2, 6));
  // A page and item outside the catalogue read as not won.
  EXPECT_FALSE(gifts->isRoomGiftObtain(9, 9));
}

TEST_F(Gifts, SignInGivesGoldAndOnTheLastDayFurniture) {
  int furnitureWon = 0;
  MainSignInGift board(*gifts, wallet);
  board.setOnFurnitureWon([&] { ++furnitureWon; });
  // Output values: signIn() fills them only when the day gives furniture, so -1 shows that they
  // were left alone.
  int page = -1, item = -1;
  // Days run from 1 to 7; 0 and 8 are refused and pay nothing, so the wallet later holds just 620
  // + 300 = 920.
  EXPECT_EQ(board.signIn(0, page, item), -1);
  EXPECT_EQ(board.signIn(8, page, item), -1);
  EXPECT_EQ(board.signIn(3, page, item), 620);
  EXPECT_EQ(board.signIn(1, page, item), 300);
  EXPECT_EQ(wallet.readGoldNumber(), 920);
  EXPECT_EQ(page, -1);

  // Furniture is worth 0 gold. It is marked won inside the call, which is why nothing is pending
  // afterwards and the callback has run once.
  EXPECT_EQ(board.signIn(7, page, item), 0);
  EXPECT_EQ(furnitureWon, 1);
  EXPECT_EQ(wallet.readGoldNumber(), 920);
  EXPECT_FALSE(gifts->hasGift());

  restart();
  EXPECT_TRUE(gifts->isRoomGiftObtain(page, item));
  EXPECT_TRUE(gifts->isRoomGiftNew(page, item));
  EXPECT_TRUE(save.settings().getBool(gifts->getRoomGift(page, item)->getAttKey("Obtain")));
}

TEST_F(Gifts, TheLastDayGivesGoldOnceAllFurnitureIsWon) {
  winAllFurniture();
  MainSignInGift board(*gifts, wallet);
  int page = -1, item = -1;
  // 99000 + 2000 passes the cap, so the wallet stops at 99999 while the call still reports the
  // full 2000.
  wallet.writeGoldNumber(99000);
  EXPECT_EQ(board.signIn(7, page, item), 2000);
  EXPECT_EQ(wallet.readGoldNumber(), 99999);
  EXPECT_EQ(page, -1);
}

TEST_F(Gifts, CareGamesCountOnlyGiftsWithUses) {
  // Gifts with uses answer 5, and furniture 0. The head and perumer keys also answer 0 although
  // the catalogue has no gift for them; other names answer -1.
  const std::pair<const char*, int> cases[] = {
      {"food01", 5},   {"showerGel06", 5}, {"furniture01_01", 0}, {"head01", 0}, {"perumer03", 0},
      {"nothing", -1}, {"", -1},
  };
  for (auto [key, expected] : cases) {
    EXPECT_EQ(LockUtil::getInstance()->isPropLocked(key), expected) << key;
  }
}
