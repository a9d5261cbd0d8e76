/*
 * Checks how XML text becomes keyed rows and how the message and prop tables choose and read their
 * files. The first tests feed text straight to the parser; the later ones write files into the
 * fixture's asset folder and go through the table lookups. A log sink that lives as long as its
 * object shows which failures are reported. Broken or absent files lead to empty tables, and a
 * missing key leads to an empty text.
 */
#include <gtest/gtest.h>

#include "app/config/MessageTemplate.h"
#include "app/config/P009PropFile.h"
#include "app/config/TableFixture.h"
#include "app/config/TableLookup.h"
#include "app/config/XmlTable.h"

#include <algorithm>
#include "engine/core/Log.h"

namespace {

using Messages = ConfigDataTemplateXml<MessageTemplate>;

// Collects what is logged while it lives.
struct LogCapture {
  // The sink holds a pointer to this object, so the object must stay in place while it is
  // installed.
  LogCapture() {
    fe::setLogSink([this](fe::LogLevel, const std::string&, const std::string& message) {
      lines.push_back(message);
    });
  }
  // Installs an empty sink rather than the previous one, so two captures must not be nested.
  ~LogCapture() { fe::setLogSink({}); }
  bool has(const std::string& line) const {
    // Compares whole messages, so a test has to give the full logged text.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::vector<std::string> lines;
};

// The text goes into the attribute unescaped. An apostrophe is fine between double quotes, but a
// double quote, an ampersand or a less-than sign would break the XML.
std::string messageFile(const char* text) {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XML_TABLE>\n"
             "  <row Key=\"P032:toeat\" Text=\"") +
         text + "\"/>\n</XML_TABLE>\n";
}

class XmlTables : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    // The message table is shared by the whole process; without this a test could see texts read
    // from an earlier test's folder.
    Messages::invalidate();
  }
};

}  // namespace

TEST_F(XmlTables, RowsAreKeyedByTheirFirstAttribute) {
  XmlTable table;
  table.parseText(
      "<XML_TABLE>"
      "  <a Key=\"one\" Text=\"first\"/>"
      "  <b Text=\"second\" Key=\"two\"/>"  // keyed by its first attribute, "second"
      "  <c/>"                              // no attributes, no key
      "  <d Key=\"one\" Text=\"later\"/>"
      "  <e Key=\"esc\" Text=\"a &amp; b &lt;3\" N=\" 12\" F=\"0.25\"/>"
      "</XML_TABLE>");
  const auto& rows = table.queryAttributes();
  // Five elements leave three rows, "one", "second" and "esc": the one without attributes has no
  // key, and the repeated "one" loses to the earlier row.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(table.queryAttribute("one")->convertToString("Text"), "first");
  EXPECT_EQ(table.queryAttribute("second")->convertToString("Key"), "two");
  EXPECT_EQ(table.queryAttribute("two"), nullptr);
  const XmlTableAttributes* esc = table.queryAttribute("esc");
  EXPECT_EQ(esc->convertToString("Text"), "a & b <3");
  // The column is written as " 12", so this also covers a leading space before a number.
  EXPECT_EQ(esc->convertToInt("N"), 12);
  EXPECT_EQ(esc->convertToFloat("F"), 0.25f);
  EXPECT_EQ(esc->convertToString("Missing"), "");
  EXPECT_EQ(esc->convertToInt("Missing"), 0);
  EXPECT_EQ(rows.size(), 3u);  // asking for a missing key added nothing
}

TEST_F(XmlTables, BooleanColumns) {
  XmlTable table;
  table.parseText(
      "<XML_TABLE><r K=\"k\" a=\"1\" b=\"2\" c=\"true\" d=\"0\" e=\"\" f=\"false\" g=\"yes\" "
      "h=\"TRUE\"/></XML_TABLE>");
  const XmlTableAttributes* row = table.queryAttribute("k");
  ASSERT_NE(row, nullptr);
  // True takes a nonzero number or the exact word "true"; "yes", "TRUE", an empty value and an
  // absent column all count as false.
  for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(row->convertToBool(name)) << name;
  for (const char* name : {"d", "e", "f", "g", "h", "none"}) {
    EXPECT_FALSE(row->convertToBool(name)) << name;
  }
}

TEST_F(XmlTables, BrokenFilesGiveEmptyTables) {
  struct Case {
    const char* text;
    bool logged;
  };
  // Empty text and a different root element are valid ways to have no rows and stay silent. An
  // unclosed element, a repeated attribute and bytes that are not XML are parse errors and must be
  // logged.
  const Case cases[] = {
      {"", false},
      {"<OTHER><r Key=\"a\"/></OTHER>", false},
      {"<XML_TABLE><r Key=\"a\" Text=\"x\"></XML_TABLE>", true},
      {"<XML_TABLE><r Key=\"a\" Key=\"b\"/></XML_TABLE>", true},
      {"\x01\x02 not xml", true},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so a message from one text cannot count for the next.
    LogCapture log;
    XmlTable table;
    table.parseText(c.text, "broken.xml");
    EXPECT_TRUE(table.queryAttributes().empty()) << c.text;
    EXPECT_EQ(!log.lines.empty(), c.logged) << c.text;
  }
}

TEST_F(XmlTables, MessagesComeFromTheFileOfTheLanguage) {
  writeAsset("configXml/MessageTemplate.xml", messageFile("Let's eat!"));
  writeAsset("configXml/MessageTemplate_Chinese.xml", messageFile("去吃饭吧！"));
  writeAsset("configXml/MessageTemplate_Korean.xml", messageFile("밥 먹자!"));
  // Chinese and Korean have files of their own here. French has none, and 6 is no named language,
  // so both fall back to the file without a suffix.
  const std::pair<int, const char*> cases[] = {
      {ConfigLanguageSetting::kKorean, "밥 먹자!"},
      {ConfigLanguageSetting::kFrench, "Let's eat!"},
      {ConfigLanguageSetting::kChinese, "去吃饭吧！"},
      {ConfigLanguageSetting::kEnglish, "Let's eat!"},
      {6, "Let's eat!"},
  };
  for (auto [language, text] : cases) {
    useLanguage(language);
    EXPECT_EQ(TableLookup::read_message("P032:toeat"), text) << language;
  }
}

TEST_F(XmlTables, AMissingMessageIsLoggedAndEmpty) {
  writeAsset("configXml/MessageTemplate.xml", messageFile("Let's eat!"));
  useLanguage(ConfigLanguageSetting::kEnglish);
  LogCapture log;
  EXPECT_EQ(TableLookup::read_message("P032:nothing"), "");
  EXPECT_TRUE(log.has("read_message P032:nothing key is not found"));
  EXPECT_EQ(Messages::Tem("P032:nothing"), nullptr);
  // The failed lookups must not have added an empty row for the missing key.
  EXPECT_EQ(Messages::rows().size(), 1u);
}

TEST_F(XmlTables, NoFileGivesNoTexts) {
  // No asset is written, so neither the Chinese file nor the fallback exists.
  useLanguage(ConfigLanguageSetting::kChinese);
  EXPECT_TRUE(Messages::rows().empty());
  EXPECT_EQ(TableLookup::read_message("P032:toeat"), "");
}

TEST_F(XmlTables, RoomPropFiles) {
  writeAsset(
      P009PropFile::kFile,
      "<XML_TABLE>"
      "<prop Key=\"001_001\" propFile=\"a/prop.png\" iconFile=\"a/icon.png\" type=\"sprite\"/>"
      "<prop Key=\"005_020\" propFile=\"b/cat\" iconFile=\"b/icon.png\" type=\"skeleton\"/>"
      "<prop Key=\"001_001\" propFile=\"dup.png\"/>"
      "</XML_TABLE>");
  using Props = ConfigDataTemplateXml<P009PropFile>;
  // The fixture invalidates the message table only, so this table needs its own call before the
  // new file is read.
  Props::invalidate();
  // The third element repeats "001_001" and is dropped whole; the first row's path and type stay,
  // as the next checks show.
  ASSERT_EQ(Props::rows().size(), 2u);
  EXPECT_EQ(Props::Tem("001_001")->propFile, "a/prop.png");
  EXPECT_EQ(Props::Tem("001_001")->type, "sprite");
  EXPECT_EQ(Props::Tem("005_020")->iconFile, "b/icon.png");
  EXPECT_EQ(Props::Tem("004_007"), nullptr);
}
