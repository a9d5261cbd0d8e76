/*
 * Checks how a Value converts, copies and compares, and how plist text is written, read and
 * refused. Reading bad input yields an empty map, which looks the same as an empty plist, so the
 * damaged cases also listen to the log for the file's name. The log sink is shared state and has
 * to be put back before the list it fills goes out of scope.
 */
#include "engine/files/Plist.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"

namespace fe {
namespace {

// The bool is taken from the number before truncation: 0.1f is true although its int is 0. Its
// double is the float widened, while its text is the short "0.1". A list converts to false, zero
// and empty text.
TEST(Value, ConvertsBetweenTypes) {
  struct Case {
    Value value;
    bool b;
    int i;
    double d;
    std::string s;
  } cases[] = {
      {Value(), false, 0, 0, ""},
      {Value(true), true, 1, 1, "true"},
      {Value(-7), true, -7, -7, "-7"},
      {Value(0.1f), true, 0, 0.1f, "0.1"},
      {Value(2.5), true, 2, 2.5, "2.5"},
      {Value("12"), true, 12, 12, "12"},
      {Value("0"), false, 0, 0, "0"},
      {Value("false"), false, 0, 0, "false"},
      {Value(ValueVector{Value(1)}), false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(c.value.asBool(), c.b);
    EXPECT_EQ(c.value.asInt(), c.i);
    EXPECT_EQ(c.value.asDouble(), c.d);
    EXPECT_EQ(c.value.asString(), c.s);
  }
  // Too large a number stops at the biggest int; a bare C++ cast would be undefined here.
  EXPECT_EQ(Value(1e30).asInt(), 2147483647);
  EXPECT_TRUE(Value(3).asValueMap().empty());
}

TEST(Value, CopiesAreDeep) {
  Value a(ValueMap{{"list", Value(ValueVector{Value(1), Value("two")})}});
  Value b = a;
  // The change is made two levels down, where a copy that shared its inner containers would show
  // it in a as well.
  b.asValueMap()["list"].asValueVector().push_back(Value(3));
  EXPECT_EQ(a.asValueMap().at("list").asValueVector().size(), 2u);
  EXPECT_EQ(b.asValueMap().at("list").asValueVector().size(), 3u);
  EXPECT_FALSE(a == b);
}

TEST(Plist, WrittenValuesReadBackTheSame) {
  test::TempFolder dir;
  ValueMap points;
  points["speed"] = Value(0.1f);
  // Far below the range of a float, so it survives only if it stays a double all the way.
  points["tiny"] = Value(1.0e-300);
  points["count"] = Value(-42);
  points["on"] = Value(true);
  points["off"] = Value(false);
  // These characters have a meaning in XML and must be escaped on the way out and restored on the
  // way in.
  points["name"] = Value("<dog & bone>");
  points["empty"] = Value("");
  points["list"] = Value(ValueVector{Value(1), Value(ValueMap{{"x", Value(2)}}), Value("{3,4}")});
  ASSERT_TRUE(Plist::write(dir / "round.plist", Value(points)));

  ValueMap back = Plist::readMap(dir / "round.plist");
  ASSERT_EQ(back.size(), points.size());
  EXPECT_EQ(back["speed"].asFloat(), 0.1f);
  EXPECT_EQ(back["tiny"].asDouble(), 1.0e-300);
  EXPECT_EQ(back["count"], Value(-42));
  EXPECT_EQ(back["on"], Value(true));
  EXPECT_EQ(back["off"], Value(false));
  EXPECT_EQ(back["name"], Value("<dog & bone>"));
  EXPECT_EQ(back["empty"], Value(""));
  EXPECT_EQ(back["list"], points["list"]);
}

TEST(Plist, ReadsAnArrayRootAndIntegerKeys) {
  // Given out of order: the text must list key 1 before key 2, and the keys come back as strings.
  ValueMapIntKey byLevel{{2, Value("b")}, {1, Value("a")}};
  std::string xml = Plist::toString(Value(byLevel));
  ValueMap back = Plist::readMapFromString(xml);
  EXPECT_EQ(back["1"], Value("a"));
  EXPECT_EQ(back["2"], Value("b"));
  EXPECT_LT(xml.find("<key>1</key>"), xml.find("<key>2</key>"));

  ValueVector list = Plist::readVectorFromString(
      "<plist><array><real>1.5</real><integer>3</integer><date>2024</date></array></plist>");
  EXPECT_EQ(list, (ValueVector{Value(1.5), Value(3), Value("2024")}));
}

// Opening and closing tags balance: depth 2 gives two nested arrays. At 1000, a reader that
// recursed without a limit would go 1000 levels deep.
std::string deeplyNested(int depth) {
  std::string xml = "<plist>";
  for (int i = 0; i < depth; ++i) xml += "<array>";
  for (int i = 0; i < depth; ++i) xml += "</array>";
  return xml + "</plist>";
}

TEST(Plist, DamagedInputGivesNothingAndNamesTheFile) {
  std::vector<std::string> lines;
  setLogSink([&](LogLevel, const std::string&, const std::string& m) { lines.push_back(m); });
  const std::string whole =
      "<plist><dict><key>a</key><integer>1</integer><key>b</key><string>x</string></dict></plist>";
  const std::string damaged[] = {
      whole.substr(0, whole.size() / 2),                     // truncated
      "<plist><dict><key>a</key></dict></plist>",            // key without value
      "<plist><dict><integer>1</integer></dict></plist>",    // value without key
      "<plist><dict><key>a</key><bogus/></dict></plist>",    // unknown element
      "<plist><array><integer>1</integer></array></plist>",  // not a dict
      "",                                                    // empty
      std::string(5000, '<'),                                // garbage
      deeplyNested(1000),                                    // too deep
  };
  for (const std::string& xml : damaged) {
    lines.clear();
    EXPECT_TRUE(Plist::readMapFromString(xml, "levels/broken.plist").empty()) << xml;
    ASSERT_FALSE(lines.empty()) << xml;
    EXPECT_NE(lines.back().find("levels/broken.plist"), std::string::npos) << lines.back();
  }
  EXPECT_TRUE(Plist::readMap("no/such.plist").empty());
  setLogSink(nullptr);
  // The uncut text holds two entries, which shows that the first damaged case fails because of the
  // cut.
  EXPECT_EQ(Plist::readMapFromString(whole).size(), 2u);
}

}  // namespace
}  // namespace fe
