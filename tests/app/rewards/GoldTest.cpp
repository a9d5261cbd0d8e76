/*
 * Checks the wallet, which keeps its balance as text under one settings key: text that is not
 * purely digits reads as 0, and added gold stops at 99999. The tests write that text directly and
 * read it back, so the stored form is checked as well as the number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/rewards/MainGoldManager.h"
#include "support/SaveFolder.h"

namespace {

class Gold : public ::testing::Test {
 protected:
  // The fallback text tells a missing key from a stored empty string.
  std::string saved() { return save.settings().getString(MainGoldManager::kGoldKey, "<none>"); }
  void store(const std::string& text) {
    save.settings().setString(MainGoldManager::kGoldKey, text);
  }

  SaveFolder save;
  MainGoldManager wallet;
};

}  // namespace

TEST_F(Gold, ReadsOnlyDigits) {
  // Numbers beyond the 64-bit range read as this maximum instead of wrapping.
  constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
  const std::pair<const char*, int64_t> cases[] = {
      {"", 0},
      {"0", 0},
      {"00120", 120},
      {"99999", 99999},
      {"12a", 0},
      {"-5", 0},
      {" 7", 0},
      {"1.5", 0},
      {"9223372036854775807", kHuge},
      {"9223372036854775808", kHuge},
      {"123456789012345678901234567890", kHuge},
  };
  EXPECT_EQ(wallet.readGoldNumber(), 0);  // nothing saved
  for (auto [text, gold] : cases) {
    store(text);
    EXPECT_EQ(wallet.readGoldNumber(), gold) << text;
  }
}

TEST_F(Gold, AddsUpToTheCap) {
  struct Case {
    const char* before;
    int64_t amount;
    const char* after;
  };
  const Case cases[] = {
      {"100", 50, "150"},
      {"99990", 20, "99999"},
      {"99990", 0, "99990"},
      {"99990", -30, "99990"},
      {"12a", 5, "5"},
      {"123456789012345678901234567890", 5, "99999"},
      {"5", std::numeric_limits<int64_t>::max(), "99999"},
  };
  for (const Case& c : cases) {
    // In the last case 5 plus the largest amount would overflow a plain sum, yet 99999 must be
    // saved.
    store(c.before);
    wallet.addGoldNumber(c.amount);
    EXPECT_EQ(saved(), c.after) << c.before << " + " << c.amount;
  }
}

TEST_F(Gold, TheBalanceOutlivesARestart) {
  wallet.writeGoldNumber(-3);
  EXPECT_EQ(saved(), "0");
  wallet.addGoldNumber(460);
  save.restart();
  // A new manager holds nothing from the old one, so 460 has to come from the save.
  EXPECT_EQ(MainGoldManager().readGoldNumber(), 460);
  EXPECT_EQ(saved(), "460");
}
