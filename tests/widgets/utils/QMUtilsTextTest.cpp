/*
 * Runs the string helpers over tables of inputs and expected results, with most weight on the
 * edges: empty text, missing separators, null and numbers out of range. Helpers that fill a
 * caller's vector start with one item already in it, which shows that they add to it and do not
 * clear it.
 */
#include "widgets/utils/QMUtilsText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(QMUtilsText, StringAddIntPadsToTheWidth) {
  struct Case {
    int value, width;
    const char* expected;
  };
  // The width is a minimum and counts the minus sign: -5 in 3 gives "-05", and 123 in 2 stays
  // whole. A negative width pads with spaces on the right.
  for (const Case& c : {Case{7, 3, "P007"}, Case{-5, 3, "P-05"}, Case{123, 2, "P123"},
                        Case{42, 0, "P42"}, Case{9, 12, "P000000000009"}, Case{4, -3, "P4  "}}) {
    EXPECT_EQ(QMUtils::stringAddInt("P", c.value, c.width), c.expected)
        << c.value << "/" << c.width;
  }
  std::string text = "n";
  // This form changes the string it is given and returns that same object, not a copy.
  EXPECT_EQ(&QMUtils::stringAddInt(text, 5, 25), &text);
  EXPECT_EQ(text, "n" + std::string(24, '0') + "5");  // longer than any fixed buffer would hold
}

TEST(QMUtilsText, ReplaceTouchesTheFirstOccurrenceAndReplaceAllEveryOne) {
  std::string text = "aXbX";
  EXPECT_TRUE(QMUtils::replace(text, "X", "-"));
  EXPECT_EQ(text, "a-bX");
  EXPECT_FALSE(QMUtils::replace(text, "Q", "-"));
  EXPECT_EQ(QMUtils::replaceAll("aXbX", "X", "XX"), "aXXbXX");  // goes on after each insertion
  EXPECT_EQ(QMUtils::replaceAll("aaa", "a", ""), "");
  // An empty search text would match everywhere, so the input comes back as it was.
  EXPECT_EQ(QMUtils::replaceAll("abc", "", "z"), "abc");
  EXPECT_EQ(QMUtils::replace("one two two", "two", "2"), "one 2 two");
}

TEST(QMUtilsText, SplitTreatsEveryCharacterAsASeparatorAndRunsAsOne) {
  struct Case {
    const char* text;
    const char* separators;
    Pieces expected;
  };
  // A separator at the front leaves one empty piece, one at the end leaves none: ",a,,b," gives
  // "", "a", "b". Without separators the text stays in one piece.
  for (const Case& c :
       {Case{",a,,b,", ",", {"", "a", "b"}}, Case{"a b", " ,", {"a", "b"}}, Case{"", ",", {""}},
        Case{"a, b", ", ", {"a", "b"}}, Case{"abc", "", {"abc"}}, Case{",,,", ",", {""}}}) {
    Pieces out{"kept"};
    QMUtils::split(c.text, c.separators, out);
    Pieces expected{"kept"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(out, expected) << '"' << c.text << '"';
  }
}

TEST(QMUtilsText, PrefixSuffixAndEquality) {
  EXPECT_TRUE(QMUtils::startWith("btn_play", "btn_"));
  EXPECT_TRUE(QMUtils::startWith("btn", ""));
  EXPECT_FALSE(QMUtils::startWith("bt", "btn"));
  // The end decides, even when the suffix also occurs earlier in the text.
  EXPECT_TRUE(QMUtils::endWith(std::string("a.png.png"), ".png"));
  EXPECT_FALSE(QMUtils::endWith("a.png.jpg", ".png"));
  EXPECT_FALSE(QMUtils::endWith("g", "png"));
  EXPECT_TRUE(QMUtils::endWith("x", ""));
  EXPECT_TRUE(QMUtils::equals(std::string("dog"), "dog"));
  EXPECT_FALSE(QMUtils::equals("dog", "Dog"));
  // A null pointer compares as empty text.
  EXPECT_TRUE(QMUtils::equals(nullptr, ""));
}

TEST(QMUtilsText, ParseIntStringReadsEachPieceWithAtoi) {
  struct Case {
    const char* text;
    std::vector<int> expected;
  };
  // A comma at the end adds nothing, but an empty piece before a comma adds 0 and ends the
  // reading, so "1,,2" gives 1, 0. Text that is no number gives 0.
  for (const Case& c :
       {Case{"1,2,3", {1, 2, 3}}, Case{"4", {4}}, Case{"1,2,", {1, 2}}, Case{"", {}},
        Case{" 7,-8,x", {7, -8, 0}}, Case{",5", {0}}, Case{"1,,2", {1, 0}}}) {
    std::vector<int> out{99};
    QMUtils::parseIntString(c.text, out);
    std::vector<int> expected{99};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(out, expected) << '"' << c.text << '"';
  }
}

TEST(QMUtilsText, PositionsSkipTheBracesAndNeedAComma) {
  float x = 1, y = 2;
  QMUtils::parsePositionCString("{12.5,-3}", x, y);
  EXPECT_FLOAT_EQ(x, 12.5f);
  EXPECT_FLOAT_EQ(y, -3);
  // Without a comma both values stay as the call before left them.
  QMUtils::parsePositionString("12", x, y);
  EXPECT_FLOAT_EQ(x, 12.5f);
  EXPECT_FLOAT_EQ(y, -3);
  QMUtils::parsePositionString("{,}", x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(QMUtilsText, ColoursNeedTwoBarsAndKeepTheLowByte) {
  EXPECT_EQ(QMUtils::parseColorString("255|128|0"), fe::Color3B(255, 128, 0));
  // Only the low byte is kept: 300 - 256 = 44.
  EXPECT_EQ(QMUtils::parseColorString("300|1|2"), fe::Color3B(44, 1, 2));
  EXPECT_EQ(QMUtils::parseColorString("10|20"), fe::Color3B(0, 0, 0));
  EXPECT_EQ(QMUtils::parseColorString(""), fe::Color3B(0, 0, 0));
}

}  // namespace
