/*
 * Pins the contents of the sound, item, dress slot and hair tuft tables by row counts, exact keys
 * and column values. The tests look rows up through the table template while the asset folder is
 * empty, so these tables do not depend on asset files. Lists inside a column are joined by colons,
 * and the local split() takes them apart. A change to the table data has to be matched by the
 * totals here.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/config/ConfigDataTemplate.h"
#include "app/config/HairMess.h"
#include "app/config/LockTemplate.h"
#include "app/config/RoleDressSlot.h"
#include "app/config/SoundTemplate.h"
#include "app/config/TableFixture.h"

namespace {

using Sounds = ConfigDataTemplate<SoundTemplate>;
using Items = ConfigDataTemplate<LockTemplate>;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  // Empty text gives no parts rather than one empty part, so a row without files or items has a
  // count of zero.
  if (text.empty()) return parts;
  size_t start = 0;
  // Each round cuts at the next separator and moves past it. "1:22" yields "1" with start at 2,
  // and the rest, "22", is added after the loop. Two separators in a row would yield an empty
  // part.
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

class GameTables : public TableFixture {};

}  // namespace

TEST_F(GameTables, SoundRowsKeepTheirDefaultsExceptLoopAndVolume) {
  ASSERT_EQ(Sounds::rows().size(), 140u);
  int loops = 0;
  for (const auto& [key, row] : Sounds::rows()) {
    EXPECT_EQ(row->mode, "NoRepetitionRandom") << key;
    EXPECT_EQ(row->duration, 0) << key;
    EXPECT_EQ(row->delay, 0) << key;
    EXPECT_EQ(row->exclusive, "") << key;
    EXPECT_EQ(row->volume, key == "Common:pick" ? 0.5f : 1.0f) << key;
    // Rows with an empty files column pass straight through, since split() returns nothing for
    // them.
    for (const std::string& file : split(row->files, ':')) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      EXPECT_EQ(file.rfind("sound/", 0), 0u) << key;
      EXPECT_EQ(file.substr(file.size() - 4), ".mp3") << key;
    }
    // Adds one for each looping row, so the total of 18 also catches a loop flag set on a row that
    // is not named below.
    loops += row->loop;
  }
  EXPECT_EQ(loops, 18);
  for (const char* key : {"BGM:BGM_01", "BGM:BGM_05", "Common:num", "Common:count",
                          "P005:P005_dash", "P006:P006_drop", "P002:P002_wind"}) {
    EXPECT_TRUE(Sounds::Tem(key)->loop) << key;
  }
}

TEST_F(GameTables, SoundKeysAndFiles) {
  EXPECT_EQ(Sounds::Tem("Common:button")->files, "sound/button.mp3");
  EXPECT_EQ(Sounds::Tem("Common:button02")->files, "sound/button.mp3");
  EXPECT_EQ(Sounds::Tem("P003:P003_comb")->files, Sounds::Tem("P002:P002_card")->files);
  // One key may name several files; this one has three, separated by colons.
  EXPECT_EQ(split(Sounds::Tem("P002:P002_fleadead")->files, ':').size(), 3u);
  EXPECT_EQ(Sounds::Tem("common:title")->files, "sound/title.mp3");
  EXPECT_EQ(Sounds::Tem("Common:title_1")->files, "sound/title_1.mp3");
  // These rows exist with no file, unlike the keys in the next loop, which have no row at all. A
  // caller sees an empty string here and a null pointer there.
  for (const char* key : {"Common:showing", "P005:P005_dash", "P006:P006_drop"}) {
    ASSERT_NE(Sounds::Tem(key), nullptr) << key;
    EXPECT_EQ(Sounds::Tem(key)->files, "") << key;
  }
  // Played by the scenes but silent: no row, and no folding of case.
  for (const char* key : {"Common:click", "Common:016", "Common:error", "Common:sfx_02",
                          "Common:move", "common:P004_tech01", "Common:title", "bgm:BGM_01"}) {
    EXPECT_EQ(Sounds::Tem(key), nullptr) << key;
  }
  // Keys that differ only in the case of the first letter form two separate groups, and both are
  // in use.
  EXPECT_EQ(Sounds::Lis("Common").size(), 15u);
  EXPECT_EQ(Sounds::Lis("common").size(), 16u);
  for (const SoundTemplate* row : Sounds::Lis("Common"))
    EXPECT_EQ(row->Key.rfind("Common:", 0), 0u);
}

TEST_F(GameTables, ASwitchOfLanguageGivesTheSameSounds) {
  useLanguage(ConfigLanguageSetting::kKorean);
  // Copied rather than kept as a pointer, because the switch of language rebuilds the table and
  // the old row may not outlive that.
  SoundTemplate before = *Sounds::Tem("Common:pick");
  useLanguage(ConfigLanguageSetting::kChinese);
  const SoundTemplate* after = Sounds::Tem("Common:pick");
  EXPECT_EQ(Sounds::builtLanguage(), "Chinese");
  EXPECT_EQ(after->files, before.files);
  EXPECT_EQ(after->volume, before.volume);
  EXPECT_EQ(Sounds::rows().size(), 140u);
}

// Food and shower gels come with five uses, furniture is kept for good, the rest are no gifts.
TEST_F(GameTables, EveryItemsGiftColumnsAgree) {
  ASSERT_EQ(Items::rows().size(), 216u);
  std::map<int, int> byType;
  for (const auto& [key, row] : Items::rows()) {
    ++byType[row->giftType];
    switch (row->giftType) {
      case 1:
      case 2:
        EXPECT_TRUE(row->giftPlay) << key;
        EXPECT_EQ(row->playTimes, 5) << key;
        break;
      case 9:
        EXPECT_EQ(key.rfind("furniture", 0), 0u) << key;
        EXPECT_FALSE(row->giftPlay) << key;
        EXPECT_EQ(row->playTimes, 0) << key;
        break;
      // The remaining items must carry exactly -1, so a new gift type fails here until it gets a
      // case of its own.
      default:
        EXPECT_EQ(row->giftType, -1) << key;
        EXPECT_FALSE(row->giftPlay) << key;
        EXPECT_EQ(row->playTimes, 0) << key;
    }
    // Keys end in a two-digit number; furniture has "pp_nn".
    const size_t bar = key.find('_');
    // "head24" has no bar and gives "24"; "furniture05_20" has its bar at position 11 and gives
    // "05" plus "20". Anything but digits in the result means that the key breaks the pattern.
    const std::string number = bar == std::string::npos
                                   ? key.substr(key.size() - 2)
                                   : key.substr(bar - 2, 2) + key.substr(bar + 1);
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << key;
  }
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces. The four counts add up to the 216 rows checked above.
  EXPECT_EQ((std::map<int, int>{{-1, 150}, {1, 10}, {2, 6}, {9, 50}}), byType);
}

TEST_F(GameTables, ItemKeysKeepTheirSpellings) {
  // Spellings such as "heairstyle12", "tatoo01" and "perumer06" are the real keys. Correcting one
  // in the table would break lookups that use it, and the corrected forms below must stay unknown.
  for (const char* key : {"head24", "furniture05_20", "furniture04_06", "heairstyle12", "tatoo01",
                          "perumer06", "showerGel06", "cooleyes12", "items12", "food10"}) {
    EXPECT_TRUE(Items::exists(key)) << key;
  }
  // Several of these lie just past the end of a series: head stops at 24, and furniture page 4
  // stops at 06.
  for (const char* key : {"head25", "head00", "furniture04_07", "hairstyle01", "tattoo01",
                          "perfume01", "showergel01", "food11", ""}) {
    EXPECT_FALSE(Items::exists(key)) << key;
  }
}

TEST_F(GameTables, DressSlotsAndTufts) {
  using Slots = ConfigDataTemplate<RoleDressSlot>;
  const RoleDressSlot* head = Slots::Tem("head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->index, 1);
  EXPECT_EQ(head->hiddenSlots, "hair");
  std::vector<std::string> hats = split(head->hidingItems, ':');
  ASSERT_EQ(hats.size(), 24u);
  // Hat numbers start at 1 and have no leading zero, so hats[0] is "1" and hats[23] is "24".
  for (int i = 0; i < 24; ++i) EXPECT_EQ(hats[i], std::to_string(i + 1));
  EXPECT_EQ(split(Slots::Tem("body")->slots, ':'),
            (std::vector<std::string>{"dress", "leg01", "leg02", "leg03"}));
  EXPECT_EQ(Slots::Tem("foot")->index, 4);
  EXPECT_EQ(Slots::Tem("glasses")->hidingItems, "");

  using Tufts = ConfigDataTemplate<hairMess>;
  ASSERT_EQ(Tufts::rows().size(), 30u);
  EXPECT_EQ(Tufts::Tem("dog004_004")->kind, 2);
  EXPECT_EQ(Tufts::Tem("dog004_004")->rotation, -260);
  EXPECT_EQ(Tufts::Tem("dog005_004")->rotation, -267);
  EXPECT_EQ(Tufts::Tem("dog001_001")->kind, 2);
  EXPECT_EQ(Tufts::Tem("dog007_000"), nullptr);
  EXPECT_EQ(Tufts::Tem("dog001_005"), nullptr);
}
