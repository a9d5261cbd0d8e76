/*
 * Checks the built asset folder, which an environment variable names, against the game's own
 * tables. The fixture swaps the empty search path of its base for that folder and invalidates the
 * two XML tables, so the lookups that follow read the built files. Message texts are checked per
 * language, room props against the furniture items, and sound files by letting a silent audio
 * engine decode them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "app/config/LockTemplate.h"
#include "app/config/MessageTemplate.h"
#include "app/config/P009PropFile.h"
#include "app/config/SoundTemplate.h"
#include "app/config/TableFixture.h"
#include "app/config/TableLookup.h"
#include "engine/audio/AudioEngine.h"
#include "widgets/utils/QMUtilsText.h"

// The tables that the asset build writes, read as the game reads them.
namespace {

using Messages = ConfigDataTemplateXml<MessageTemplate>;
using Props = ConfigDataTemplateXml<P009PropFile>;

const char* const kMessageKeys[] = {
    "snapshot:share", "snapshot:email", "snapshot:photos", "info:contact_us", "info:like_us",
    "info:rate_us",   "P032:toeat",     "P032:towash",     "P032:no_star",    "P032:day1",
    "P032:day2",      "P032:day3",      "P032:day4",       "P032:day5",       "P032:day6",
    "P032:day7",      "P009:tips_01",   "P009:tips_02",    "P008:me",
};

class AssetTables : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    const char* built = std::getenv("FENNORY_ASSETS");
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so nothing is checked
    // against the base fixture's empty folder.
    if (!built || !std::filesystem::is_directory(built))
      FAIL() << "FENNORY_ASSETS must name the built assets (ctest sets it)";
    fe::FileUtils::instance().setSearchPaths({built});
    Messages::invalidate();
    Props::invalidate();
  }
};

// True when the text holds a character of the given Unicode block (UTF-8 lead byte range).
bool hasScript(const std::string& text, unsigned char lead0, unsigned char lead1) {
  // One matching byte is enough. Continuation bytes run from 0x80 to 0xbf and cannot fall in the
  // Chinese or Korean range; "밥" is eb b0 a5 and matches on its first byte.
  for (unsigned char c : text) {
    if (c >= lead0 && c <= lead1) return true;
  }
  return false;
}

}  // namespace

TEST_F(AssetTables, EveryLanguageHasEveryText) {
  struct Case {
    int language;
    unsigned char lead0, lead1;  // lead bytes of the script the texts are in
  };
  const Case cases[] = {
      {ConfigLanguageSetting::kEnglish, 0x20, 0x7e},
      {ConfigLanguageSetting::kChinese, 0xe4, 0xe9},  // CJK ideographs
      {ConfigLanguageSetting::kKorean, 0xea, 0xed},   // Hangul syllables
  };
  for (const Case& c : cases) {
    useLanguage(c.language);
    // Together with the lookup of each key below, equal counts mean that the table has no key
    // beyond the list.
    EXPECT_EQ(Messages::rows().size(), std::size(kMessageKeys)) << c.language;
    for (const char* key : kMessageKeys) {
      std::string text = TableLookup::read_message(key);
      EXPECT_FALSE(text.empty()) << c.language << " " << key;
      EXPECT_TRUE(hasScript(text, c.lead0, c.lead1)) << c.language << " " << key;
    }
  }
}

TEST_F(AssetTables, EveryRoomGiftHasItsFiles) {
  int furniture = 0;
  for (const auto& [key, item] : ConfigDataTemplate<LockTemplate>::rows()) {
    if (item->giftType != 9) continue;
    ++furniture;
    int page = 0, number = 0;
    // "furniture05_20" gives page 5 and number 20, which make the prop key "005_020".
    ASSERT_EQ(std::sscanf(key.c_str(), "furniture%2d_%2d", &page, &number), 2) << key;
    char propKey[16];
    std::snprintf(propKey, sizeof propKey, "%03d_%03d", page, number);
    const P009PropFile* row = Props::Tem(propKey);
    ASSERT_NE(row, nullptr) << propKey;
    EXPECT_EQ(row->Key, propKey);
    EXPECT_FALSE(row->propFile.empty()) << propKey;
    EXPECT_FALSE(row->iconFile.empty()) << propKey;
    EXPECT_FALSE(row->type.empty()) << propKey;
  }
  EXPECT_EQ(furniture, 50);
  EXPECT_EQ(Props::rows().size(), 50u);
}

// Every file that the sound table names decodes through the game's own audio engine.
TEST_F(AssetTables, EverySoundOfTheTableDecodes) {
  std::set<std::string> files;
  for (const auto& [key, row] : ConfigDataTemplate<SoundTemplate>::rows()) {
    std::vector<std::string> parts;
    QMUtils::split(row->files, ":", parts);
    for (const std::string& file : parts) {
      if (!file.empty()) files.insert(file);
    }
  }
  EXPECT_GE(files.size(), 137u);
  fe::AudioEngine::init(fe::AudioEngine::Output::Silent);
  // A failed decode is stored as false, so the size counts answers, not successes, and one bad
  // file does not prolong the wait.
  std::map<std::string, bool> decoded;
  for (const std::string& file : files) {
    fe::AudioEngine::preload(file, [&decoded, file](bool ok) { decoded[file] = ok; });
  }
  // The wait ends once each file has answered, or after 3600 rounds, which is 60 seconds of engine
  // time and at least 18 seconds of real time.
  for (int i = 0; i < 60 * 60 && decoded.size() < files.size(); ++i) {
    fe::AudioEngine::update(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (const std::string& file : files) {
    // A file that never answered has no entry and fails just like one that did not decode.
    auto it = decoded.find(file);
    EXPECT_TRUE(it != decoded.end() && it->second) << file;
  }
  fe::AudioEngine::end();
}
