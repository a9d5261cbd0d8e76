/*
 * Checks the toolbox's plain helpers for digits, strings, shuffles, lookups and line segments,
 * which need no running scene. Most tests go through a table or a row of direct calls, with edge
 * cases such as zero, negative numbers and empty text next to the usual ones. The lookup test
 * installs hooks that outlive it unless they are removed, so it clears them before it ends.
 */
#include "bridge/toolbox/VHUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/toolbox/VHSegment.h"

namespace {

TEST(VHUtil, Digits) {
  struct Case {
    int n;
    int bits;
    float fraction;
  };
  const Case cases[] = {
      {0, 0, 0}, {5, 1, 0.5f}, {123, 3, 0.123f}, {-45, 2, -0.45f}, {-120, 3, -0.12f}};
  for (const Case& c : cases) {
    // Zero has no digits and a sign is not counted. The fraction puts the digits behind the point,
    // so -120 with its three digits gives -0.12.
    EXPECT_EQ(VHUtil::bit_int(c.n), c.bits) << c.n;
    EXPECT_FLOAT_EQ(VHUtil::to_float(c.n), c.fraction) << c.n;
  }
  int v = -9;
  // This variant also changes its argument, as the next check shows.
  EXPECT_EQ(VHUtil::fabs_int_reference(v), 9);
  EXPECT_EQ(v, 9);
  EXPECT_EQ(VHUtil::fabs_int(-3), 3);
}

TEST(VHUtil, CutsAndPadding) {
  EXPECT_EQ(VHUtil::cut_int(12345, 3, true), 345);
  // True keeps the last digits in order, false reads them backwards: the last three of 12345 give
  // 345 or 543. A count of 0 leaves the number whole.
  EXPECT_EQ(VHUtil::cut_int(12345, 3, false), 543);
  EXPECT_EQ(VHUtil::cut_int(12345, 5, true), 12345);
  EXPECT_EQ(VHUtil::cut_int(12345, 0, false), 12345);
  EXPECT_EQ(VHUtil::cut_int(-1200, 2, false), 0);
  EXPECT_EQ(VHUtil::to_string(7, 3), "007");
  // The width is exact, not a minimum: short numbers get leading zeros and long ones lose their
  // front digits. A negative width turns both off.
  EXPECT_EQ(VHUtil::to_string(12345, 3), "345");
  EXPECT_EQ(VHUtil::to_string(-5, -1), "-5");
  EXPECT_EQ(VHUtil::to_string(42, 2), "42");
}

TEST(VHUtil, SplitsAtColons) {
  std::vector<std::string> texts;
  VHUtil::dec_String(texts, "a::b");
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "", "b"}));
  texts.clear();
  VHUtil::dec_String(texts, "");
  EXPECT_EQ(texts, (std::vector<std::string>{""}));
  std::vector<int> numbers{9};
  // Numbers are added behind what the list already holds, and a piece that is no number becomes 0.
  VHUtil::dec_String(numbers, "1:-2:x:40");
  EXPECT_EQ(numbers, (std::vector<int>{9, 1, -2, 0, 40}));
}

TEST(VHUtil, ShufflesKeepTheElements) {
  std::vector<int> one{1};
  // With one element there is no second place to swap with, so the call has to return without
  // waiting for one.
  VHUtil::upset_vector(one, 10);
  EXPECT_EQ(one, std::vector<int>{1});
  std::vector<int> list{1, 2, 3, 4, 5};
  VHUtil::upset_vector(list, 1);
  int moved = 0;
  for (int i = 0; i < 5; ++i) moved += list[static_cast<size_t>(i)] != i + 1;
  EXPECT_EQ(moved, 2);  // one swap of two different places
}

TEST(VHUtil, LookupsGoThroughTheAppsHooks) {
  EXPECT_EQ(VHUtil::read_message("P032:day1"), "");
  VHUtil::setMessageLookup([](const std::string& key) { return "text of " + key; });
  EXPECT_EQ(VHUtil::read_message("P032:day1"), "text of P032:day1");
  VHUtil::setMessageLookup({});

  struct Row {
    int value = 3;
  };
  // Static, so that the lambda below can use it without a capture.
  static Row row;
  EXPECT_EQ(VHUtil::read_templete<Row>("a"), nullptr);
  VHUtil::templateLookup<Row>() = [](const char* key) {
    return std::string(key) == "a" ? &row : nullptr;
  };
  EXPECT_EQ(VHUtil::read_templete<Row>("a"), &row);
  EXPECT_EQ(VHUtil::read_templete<Row>("b"), nullptr);
  // The slot belongs to the type Row and stays set until it is cleared.
  VHUtil::templateLookup<Row>() = nullptr;
}

TEST(VHSegment, IntersectionsAndCrossingPoints) {
  struct Case {
    VHSegment a, b;
    bool meet;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {0, 10, 10, 0}, true},  // crossing
      {{0, 0, 10, 0}, {10, 0, 10, 5}, true},   // touching ends
      {{0, 0, 10, 0}, {5, 0, 20, 0}, true},    // overlapping on one line
      {{0, 0, 10, 0}, {11, 0, 20, 0}, false},  // one line, apart
      {{0, 0, 10, 0}, {0, 1, 10, 1}, false},   // parallel
      {{0, 0, 10, 10}, {6, 5, 20, 5}, false},  // the lines cross outside b
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.isIntersect(c.b), c.meet);
    // The answer must not depend on which segment is asked.
    EXPECT_EQ(c.b.isIntersect(c.a), c.meet);
  }
  VHSegment s(fe::Vec2(0, 0), 10, 10);
  EXPECT_EQ(s.getIntersectPoint(0, 10, fe::Vec2(10, 0)), fe::Vec2(5, 5));
  // The crossing is that of the endless lines: the second segment starts at x = 6, yet the point
  // (5, 5) is returned. Parallel lines, as in the next check, give the zero vector.
  EXPECT_EQ(s.getIntersectPoint(fe::Vec2(6, 5), fe::Vec2(20, 5)), fe::Vec2(5, 5));
  EXPECT_EQ(s.getIntersectPoint(1, 0, 11, 10), fe::Vec2());
}

}  // namespace
