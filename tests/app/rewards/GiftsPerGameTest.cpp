#include <gtest/gtest.h>

#include "app/rewards/MainGiftManger.h"
#include "engine/TempFolder.h"
#include "support/GameDriver.h"

namespace fe::test {
namespace {

MainGiftStruct* gift(const char* key) {
  return MainGiftManger::getInstance()->getGiftStruct(key);
}

// One process plays one game after another, each on fresh saves: what the first game won stays
// with its saves, and the next game starts with an empty catalogue, as a fresh install would.
TEST(GiftsPerGame, AGameStartedAfterAnotherFindsOnlyItsOwnSaves) {
  {
    GameDriver first;
    ASSERT_TRUE(first.isRunning());
    gift("food03")->addGfitPlayTimes(5);
    gift("showerGel02")->addGfitPlayTimes(5);
    gift("furniture02_05")->setObtainGift();
    MainGiftManger::getInstance()->getObtainArray().push_back(gift("food04"));
  }
  TempFolder saves;
  GameOptions onSaves;
  onSaves.saveFolder = saves.path();
  {
    GameDriver second(onSaves);
    ASSERT_TRUE(second.isRunning());
    EXPECT_EQ(gift("food03")->getGiftPlayTimes(), 0);
    EXPECT_EQ(gift("showerGel02")->getGiftPlayTimes(), 0);
    EXPECT_FALSE(gift("furniture02_05")->getObtain());
    EXPECT_FALSE(MainGiftManger::getInstance()->hasGift()) << "the first game's gift is pending";

    // What this game wins is its own and comes back at its next launch.
    gift("food03")->addGfitPlayTimes(5);
    gift("furniture02_05")->setObtainGift();
  }
  GameDriver third(onSaves);
  ASSERT_TRUE(third.isRunning());
  EXPECT_EQ(gift("food03")->getGiftPlayTimes(), 5);
  EXPECT_TRUE(gift("furniture02_05")->getObtain());
  EXPECT_EQ(gift("furniture02_05")->getIsNew(), 0);
}

}  // namespace
}  // namespace fe::test
