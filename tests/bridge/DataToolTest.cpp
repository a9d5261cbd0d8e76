/*
 * Checks that a key-value save store reports a missing key through its return value, gives back
 * what was written, and keeps it over a restart. Each test of the store first makes a SaveFolder,
 * and the restart test flushes before it restarts. The last test covers zero-padded number text
 * and needs no save.
 */
#include "bridge/data/DataTool.h"

#include <gtest/gtest.h>

#include "bridge/data/NumberText.h"
#include "support/SaveFolder.h"

TEST(DataTool, MissingKeysLeaveTheOutputAlone) {
  SaveFolder save;
  int i = 42;
  float f = 2.5f;
  std::string s = "kept";
  EXPECT_FALSE(DataTool::r_int("nope", i));
  EXPECT_FALSE(DataTool::r_float("nope", f));
  EXPECT_FALSE(DataTool::r_str("nope", s));
  // r_bool has no output argument, so a missing key and a stored false both read as false.
  EXPECT_FALSE(DataTool::r_bool("nope"));
  EXPECT_EQ(i, 42);
  EXPECT_EQ(f, 2.5f);
  EXPECT_EQ(s, "kept");
}

// The values a sentinel-based read would confuse with "missing" come back as stored.
TEST(DataTool, EveryStoredValueReadsBack) {
  SaveFolder save;
  for (int value : {9999, -9999, 0, -1, 2147483647}) {
    DataTool::w_int("i", value);
    // 1 is not among the stored values, so a read that returned true without writing its output
    // would show.
    int out = 1;
    ASSERT_TRUE(DataTool::r_int("i", out));
    EXPECT_EQ(out, value);
  }
  for (float value : {9999.0f, -9999.0f, 0.1f, -0.0f, 1e-30f, 3.4e38f}) {
    DataTool::w_float("f", value);
    float out = 1;
    ASSERT_TRUE(DataTool::r_float("f", out));
    // The comparison has no tolerance: 0.1f must come back as the same float, not as a rounded
    // decimal.
    EXPECT_EQ(out, value);
  }
  for (const char* value : {"9999", "-9999", "", "Main_Gold_Number:"}) {
    DataTool::w_str("s", value);
    std::string out = "x";
    ASSERT_TRUE(DataTool::r_str("s", out));
    EXPECT_EQ(out, value);
  }
  DataTool::w_bool("b", true);
  EXPECT_TRUE(DataTool::r_bool("b"));
  DataTool::w_bool("b", false);
  EXPECT_FALSE(DataTool::r_bool("b"));
}

TEST(DataTool, ValuesSurviveARestart) {
  SaveFolder save;
  DataTool::w_int("GameUitl:role_tag", 4);
  DataTool::w_float("P009:prop00003_scale", 1.25f);
  DataTool::w_bool("GameManager:TeachFinish", true);
  DataTool::w_str("Main_Gold_Number:", "120");
  DataTool::flush_Data();
  save.restart();
  int tag = 0;
  float scale = 0;
  std::string gold;
  EXPECT_TRUE(DataTool::r_int("GameUitl:role_tag", tag));
  EXPECT_TRUE(DataTool::r_float("P009:prop00003_scale", scale));
  EXPECT_TRUE(DataTool::r_str("Main_Gold_Number:", gold));
  EXPECT_TRUE(DataTool::r_bool("GameManager:TeachFinish"));
  EXPECT_EQ(tag, 4);
  EXPECT_EQ(scale, 1.25f);
  EXPECT_EQ(gold, "120");
}

TEST(NumberText, PadsToTheWidthAndKeepsWiderNumbers) {
  struct Case {
    std::string text, expected;
  };
  // The minus sign counts towards the width and stays in front of the zeros: -12 at width 5
  // becomes -0012.
  const Case cases[] = {
      {c_ToNumber::to1Number(0), "0"},       {c_ToNumber::to2Number(5), "05"},
      {c_ToNumber::to2Number(123), "123"},   {c_ToNumber::to3Number(7), "007"},
      {c_ToNumber::to4Number(42), "0042"},   {c_ToNumber::to5Number(3), "00003"},
      {c_ToNumber::to5Number(-12), "-0012"}, {c_ToNumber::to3Number(-5), "-05"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}
