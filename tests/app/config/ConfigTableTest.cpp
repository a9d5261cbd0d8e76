/*
 * Exercises the keyed table template with a tiny row type, then the language setting and the
 * settings table that depend on it. The fixture fills a static list of rows and invalidates the
 * table; the next lookup builds it through InitData(), which counts its builds. Tests compare that
 * counter before and after lookups to show when a build happens. A change of language leads to a
 * new build at the next lookup, without a call to invalidate().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/config/CommonTemplate.h"
#include "app/config/ConfigDataTemplate.h"
#include "app/config/LockTemplate.h"
#include "app/config/TableFixture.h"
#include "bridge/data/DataTool.h"

namespace {

// A small table whose rows the tests choose.
struct TestRow {
  std::string Key;
  int value = 0;
  // InitData() is static and takes no arguments, so the rows to build from have to be static as
  // well.
  static inline std::vector<TestRow> source;
  // Nothing resets this between tests, so a test notes the value first and checks the difference.
  static inline int builds = 0;
  static void InitData() {
    // When beginBuild() declines, the rows stay as they are and the build is not counted.
    if (!ConfigDataTemplate<TestRow>::beginBuild()) return;
    ++builds;
    for (const TestRow& row : source) {
      // The table owns a copy of the row, so the source list can serve the next build or be
      // replaced.
      ConfigDataTemplate<TestRow>::insert(std::make_unique<TestRow>(row));
    }
  }
};

using Table = ConfigDataTemplate<TestRow>;

class ConfigTable : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    // Six rows with one repeated key leave five in the table; the row with value 5 is the one
    // dropped. "CommonX:a" and "common:title" are near misses for the group "Common".
    TestRow::source = {{"Common:click", 1}, {"Common:popup", 2}, {"CommonX:a", 3},
                       {"common:title", 4}, {"Common:click", 5}, {"plain", 6}};
    // The table outlives a single test, and without this it could still hold the rows of an
    // earlier one.
    Table::invalidate();
  }
};

}  // namespace

TEST_F(ConfigTable, LooksUpKeysAndKeepsTheFirstOfTwoRows) {
  ASSERT_NE(Table::Tem("Common:click"), nullptr);
  EXPECT_EQ(Table::Tem("Common:click")->value, 1);
  EXPECT_EQ(Table::Tem("plain")->value, 6);
  EXPECT_EQ(Table::rows().size(), 5u);
}

TEST_F(ConfigTable, AMissingKeyLeavesNoRowBehind) {
  // Noted before the first lookup after invalidate(), so the first miss accounts for the single
  // build; the later calls, misses included, must not start another.
  int builds = TestRow::builds;
  EXPECT_EQ(Table::Tem("Common:nope"), nullptr);
  EXPECT_EQ(Table::Tem("Common:nope"), nullptr);
  EXPECT_FALSE(Table::exists("Common:nope"));
  EXPECT_EQ(Table::rows().size(), 5u);
  EXPECT_EQ(Table::rows().count("Common:nope"), 0u);
  EXPECT_EQ(Table::Lis("Common").size(), 2u);
  EXPECT_EQ(TestRow::builds, builds + 1);
}

TEST_F(ConfigTable, ListsAGroupByItsPrefix) {
  struct Case {
    const char* prefix;
    std::vector<int> values;
  };
  // A prefix has to match up to a colon or be the whole key: "Comm" finds nothing, and "Common"
  // does not take in "CommonX:a". A trailing colon changes nothing, case counts, and the empty
  // prefix gives an empty list.
  const Case cases[] = {
      {"Common", {1, 2}},    {"Common:", {1, 2}}, {"common", {4}}, {"CommonX", {3}},
      {"Common:popup", {2}}, {"Comm", {}},        {"plain", {6}},  {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<int> values;
    for (const TestRow* row : Table::Lis(c.prefix)) values.push_back(row->value);
    EXPECT_EQ(values, c.values) << c.prefix;
  }
}

TEST_F(ConfigTable, RebuildsWhenTheLanguageChanges) {
  useLanguage(ConfigLanguageSetting::kFrench);
  // Builds the table for French first, so that the counter noted next already includes that build.
  Table::Tem("plain");
  int builds = TestRow::builds;
  EXPECT_EQ(Table::builtLanguage(), "French");
  Table::Tem("plain");
  EXPECT_EQ(TestRow::builds, builds);

  // The new source alone changes nothing in the table; the lookup after the switch of language
  // picks it up and the old keys are gone.
  TestRow::source = {{"plain", 60}};
  useLanguage(ConfigLanguageSetting::kChinese);
  EXPECT_EQ(Table::Tem("plain")->value, 60);
  EXPECT_EQ(Table::Tem("Common:click"), nullptr);
  EXPECT_EQ(Table::builtLanguage(), "Chinese");
  EXPECT_EQ(TestRow::builds, builds + 1);
}

TEST_F(ConfigTable, LanguageNames) {
  const std::pair<int, const char*> cases[] = {
      {0, "English"}, {1, "Chinese"},  {2, "French"},   {6, "Default"},  {8, "Korean"},
      {12, "Arabic"}, {13, "Default"}, {-1, "Default"}, {99, "Default"},
  };
  for (auto [number, name] : cases) {
    EXPECT_EQ(ConfigLanguageSetting::calcLanguageName(number), name) << number;
  }
}

TEST_F(ConfigTable, TheSavedLanguageWinsOverTheSystemOne) {
  ConfigLanguageSetting::setSystemLanguageSource([] { return ConfigLanguageSetting::kFrench; });
  EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "French");
  LockTemplate::InitData();
  EXPECT_EQ(ConfigDataTemplate<LockTemplate>::builtLanguage(), "French");

  useLanguage(ConfigLanguageSetting::kChinese);
  int saved = 0;
  EXPECT_TRUE(DataTool::r_int("LanguageType", saved));
  EXPECT_EQ(saved, 1);
  ConfigDataTemplate<LockTemplate>::Tem("food01");
  EXPECT_EQ(ConfigDataTemplate<LockTemplate>::builtLanguage(), "Chinese");

  // The next launch reads the saved language; -1 means the system's again.
  save.restart();
  // Dropping the instance makes the next instance() start from the save, where it finds the 1
  // stored earlier.
  ConfigLanguageSetting::release();
  EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 1);
  // Written past the live instance, whose query still has to follow the saved value back to the
  // French system source.
  DataTool::w_int("LanguageType", -1);
  EXPECT_EQ(ConfigLanguageSetting::instance()->queryUsedLanguage(), ConfigLanguageSetting::kFrench);
}

TEST_F(ConfigTable, SettingsTableFollowsTheLanguage) {
  CommonTemplate::setPlatform({[](const std::string& name) { return name + ".oppo"; },
                               [] { return std::string("Huawei_Hiapp"); }});
  using Common = ConfigDataTemplate<CommonTemplate>;
  useLanguage(ConfigLanguageSetting::kEnglish);
  EXPECT_EQ(Common::rows().size(), 5u);
  EXPECT_EQ(Common::Tem("Google:THIS_APP_ID")->value, "01364527xgf");
  EXPECT_EQ(Common::Tem("Google:THIS_APP_STORE_URL")->value,
            "market://details?id=org.example.fennory.oppo");
  EXPECT_EQ(Common::Tem("Google:THIS_APP_STORE_URL_LONG")->value,
            "https://appgallery.example.org/app/fennory");
  const std::string english = Common::Tem("Google:EMAIL_FEEDBACK")->value;
  EXPECT_EQ(english.rfind(" V"), english.size() - 2);
  EXPECT_EQ(english.find("hello@example.org|"), 0u);

  // Recipient, subject and body, each closed by a bar; the body takes the link.
  const std::string share = Common::Tem("Google:EMAIL_SHARE")->value;
  // Three bars with one at each end mean that the recipient is empty, leaving the subject and the
  // body between them.
  EXPECT_EQ(std::count(share.begin(), share.end(), '|'), 3);
  EXPECT_EQ(share.front(), '|');
  EXPECT_EQ(share.back(), '|');
  EXPECT_NE(share.find("%s"), std::string::npos);

  useLanguage(ConfigLanguageSetting::kChinese);
  EXPECT_NE(Common::Tem("Google:EMAIL_FEEDBACK")->value, english);
  EXPECT_EQ(Common::Tem("Google:THIS_APP_STORE_URL_LONG")->value.find("http"), std::string::npos);
  // The platform functions are static and the fixture's TearDown() does not reset them, so they
  // would otherwise reach later tests.
  CommonTemplate::setPlatform({});
}
