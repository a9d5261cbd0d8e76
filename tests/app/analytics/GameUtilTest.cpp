/*
 * Tests GameUtil's number ranges, the saved dog and the typed reads and writes of settings. The
 * tests work on the one instance that getInstance() gives, each with the fixture's own save
 * folder. The dog tests therefore call readRoleTag() first, to bring that instance in line with
 * the settings.
 */
#include "app/core/GameUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "support/SaveFolder.h"

namespace {

class GameUtilFixture : public ::testing::Test {
 protected:
  SaveFolder save;
  GameUtil* util = GameUtil::getInstance();
};

}  // namespace

TEST_F(GameUtilFixture, RangesFallBackToOne) {
  struct Case {
    int n, game, role;
  };
  // Of these, 1 to 9 stay as game numbers but only 1 to 6 as role numbers, and the rest become 1.
  // So 7 is still a game but turns into role 1.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{6, 6, 6}, Case{7, 7, 1}, Case{9, 9, 1},
                        Case{10, 1, 1}, Case{-3, 1, 1}}) {
    EXPECT_EQ(util->getUsefulGameNumber(c.n), c.game) << c.n;
    EXPECT_EQ(util->getUsefulRoleNumber(c.n), c.role) << c.n;
  }
  EXPECT_TRUE(util->isUsefulLevelUpNumber(3));
  EXPECT_FALSE(util->isUsefulLevelUpNumber(0));
  EXPECT_EQ(util->getGameName(kGameDigging), "P006_gamedig");
  EXPECT_EQ(util->getGameName(kGameTitle), "");
  EXPECT_EQ(util->getGameName(kGameHomeMap), "");
}

TEST_F(GameUtilFixture, TheChosenDogIsClampedSavedAndSixWhenNoneIsSaved) {
  util->readRoleTag();
  EXPECT_EQ(util->getGameRoleTag(), 6);
  // Setting clamps to the nearest end, 9 to 6 and 0 to 1, where getUsefulRoleNumber() turns 7 into
  // 1.
  util->setGameRoleTag(9);
  EXPECT_EQ(save.settings().getInt("GameUitl:role_tag"), 6);
  util->setGameRoleTag(0);
  EXPECT_EQ(save.settings().getInt("GameUitl:role_tag"), 1);
  // After a restart the 1 has to come from the save; 6 would mean that nothing was stored.
  save.restart();
  util->readRoleTag();
  EXPECT_EQ(util->getGameRoleTag(), 1);
}

TEST_F(GameUtilFixture, ADamagedSavedDogReadsAsTheDefaultDog) {
  // A bad stored number is not clamped as a set one is: 0 reads as 6 here, not as 1.
  for (int saved : {0, 7, -2, 1000}) {
    save.settings().setInt("GameUitl:role_tag", saved);
    util->readRoleTag();
    EXPECT_EQ(util->getGameRoleTag(), 6) << saved;
  }
}

TEST_F(GameUtilFixture, ReadsTellAMissingKeyFromAStoredSentinel) {
  int i = 5;
  // The return value alone tells that a key is missing, and the variable keeps its 5. That is why
  // -9876 and "-6789" can be stored and read like other values.
  EXPECT_FALSE(util->getXmlInt("nothing", i));
  EXPECT_EQ(i, 5);
  util->saveXmlInt("n", -9876, false);
  EXPECT_TRUE(util->getXmlInt("n", i));
  EXPECT_EQ(i, -9876);
  std::string s = "kept";
  EXPECT_FALSE(util->getXmlString("nothing", s));
  EXPECT_EQ(s, "kept");
  util->saveXmlString("s", "-6789", true);
  EXPECT_TRUE(util->getXmlString("s", s));
  EXPECT_EQ(s, "-6789");
  float f = 1;
  util->saveXmlFloat("f", -1234.5679f, false);
  EXPECT_TRUE(util->getXmlFloat("f", f));
  EXPECT_FLOAT_EQ(f, -1234.5679f);
}

TEST_F(GameUtilFixture, FlagsUseTheirBareKeys) {
  EXPECT_FALSE(util->getP004DefaultDress());
  util->setP004DefaultDress(true);
  util->setZQLocalNotificationFinish(true);
  util->setZQPlayerSurverShowGenderFinish(true);
  save.restart();
  for (const char* key :
       {"P004DefaultDress", "ZQLocalNotificationFinish", "ZQPlayerSurveyShowGenderFinish"}) {
    EXPECT_TRUE(save.settings().getBool(key)) << key;
    // The role tag's key has the "GameUitl:" prefix, but these flags must not get it, or flags
    // saved under the bare keys would no longer be found.
    EXPECT_FALSE(save.settings().getBool(std::string("GameUitl:") + key)) << key;
  }
  EXPECT_TRUE(util->getP004DefaultDress());
}
