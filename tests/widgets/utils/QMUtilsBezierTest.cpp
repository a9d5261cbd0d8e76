/*
 * Writes small property lists into a temporary folder, reads them back through the curve readers
 * and compares the result with values worked out by hand. A curve is a list of indices into a
 * shared point table, so a test picks indices that make one rule visible. The fixture catches log
 * messages and counts the readers' warnings, which lets a test tell a curve read quietly from one
 * left out.
 */
#include "widgets/utils/QMUtilsBezier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"

namespace {

using QMUtils::BezierSegment;

// The position of a string in `points` is the index the curves name. Text goes in unescaped, so it
// must not hold XML characters such as & or <.
std::string pathPlist(const std::vector<std::string>& points,
                      const std::vector<std::string>& curves) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
  xml += "<key>points</key><array>";
  for (const auto& p : points) xml += "<string>" + p + "</string>";
  xml += "</array><key>curves</key><array>";
  for (const auto& c : curves) xml += "<string>" + c + "</string>";
  return xml + "</array></dict></plist>\n";
}

// The start is not compared here; it is the path's own start or the end of the segment before.
void expectSegment(const BezierSegment& s, fe::Vec2 c1, fe::Vec2 c2, fe::Vec2 end) {
  EXPECT_EQ(s.control1, c1);
  EXPECT_EQ(s.control2, c2);
  EXPECT_EQ(s.end, end);
}

class QMUtilsBezier : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures `this`, so TearDown has to remove it before the fixture is gone, or a
    // later log message would reach a dead object.
    fe::setLogSink([this](fe::LogLevel level, const std::string& tag, const std::string&) {
      if (level == fe::LogLevel::Warn && tag == "QMUtils") ++warnings;
    });
  }
  void TearDown() override { fe::setLogSink(nullptr); }
  std::string write(const std::vector<std::string>& curves) {
    return dir.write("path.plist", pathPlist(kTable, curves));
  }

  // Anchor | before | after.
  const std::vector<std::string> kTable = {"{0,0}|{-5,0}|{5,0}", "{10,20}|{5,20}|{15,20}",
                                           "{30,0}|{25,5}|{35,-5}", "{40,10}|{38,10}|{42,10}"};
  fe::test::TempFolder dir;
  int warnings = 0;
};

TEST_F(QMUtilsBezier, MovesTakeTheTablesPreviousEntry) {
  std::string file = write({"0,1,2", "1,3"});
  // A segment to index j takes the "after" point of entry j-1, then the "before" point and anchor
  // of entry j. For 0 to 1 that is {5,0}, {5,20} and {10,20}.
  auto paths = QMUtils::readBezierPaths(file.c_str(), false);
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0].start, fe::Vec2(0, 0));
  ASSERT_EQ(paths[0].segments.size(), 2u);
  expectSegment(paths[0].segments[0], {5, 0}, {5, 20}, {10, 20});
  expectSegment(paths[0].segments[1], {15, 20}, {25, 5}, {30, 0});
  // Index 3 follows index 1 in the curve, yet its segment starts from entry 2's control point.
  EXPECT_EQ(paths[1].start, fe::Vec2(10, 20));
  expectSegment(paths[1].segments[0], {35, -5}, {38, 10}, {40, 10});
  EXPECT_EQ(warnings, 0);
}

TEST_F(QMUtilsBezier, AClosedCurveReturnsFromTheLastTableEntryToTheFirst) {
  std::string file = write({"0,1,2,3,0"});
  auto paths = QMUtils::readBezierPaths(file.c_str(), true);
  ASSERT_EQ(paths.size(), 1u);
  ASSERT_EQ(paths[0].segments.size(), 4u);
  // Entry 0 has no entry before it, so the closing segment takes the "after" point of the last
  // one, {42,10}.
  expectSegment(paths[0].segments[3], {42, 10}, {-5, 0}, {0, 0});
}

TEST_F(QMUtilsBezier, SamplesTakeTheCurvesPreviousEntryAndEndOnTheLastAnchor) {
  std::string file = write({"1,3", "2"});
  auto curves = QMUtils::readBezierPonitsFromPlist(file.c_str(), 5, 8);
  ASSERT_EQ(curves.size(), 2u);
  std::vector<fe::Vec2> expected;
  // Unlike readBezierPaths, the sampler leaves from entry 1's own "after" point, {15,20}, although
  // the curve jumps to entry 3.
  QMUtils::getPointVector(expected, {10, 20}, {15, 20}, {38, 10}, {40, 10}, 5, 8);
  ASSERT_FALSE(expected.empty());
  // getPointVector stops short of the end, so the reader adds the last anchor itself.
  expected.push_back({40, 10});
  EXPECT_EQ(curves[0], expected);
  // A lone index makes no segment, but its empty list stays, so the lists still line up with the
  // curves.
  EXPECT_TRUE(curves[1].empty());

  auto entries = QMUtils::preReadBezierPlist(file.c_str());
  ASSERT_EQ(entries.size(), 2u);
  ASSERT_EQ(entries[0].size(), 2u);
  EXPECT_EQ(entries[0][1].before, fe::Vec2(38, 10));
  EXPECT_EQ(entries[0][1].after, fe::Vec2(42, 10));
}

TEST_F(QMUtilsBezier, TheLengthEstimateLeavesOutTheLastChord) {
  std::vector<fe::Vec2> points{{-1, -1}};
  // Evenly spaced control points make B(t) = 100t. Fifty steps without the last chord measure 98,
  // and 98 / 10 gives 9 points at t = i/9, the last at 800/9. They are added behind the point
  // already there.
  QMUtils::getPointVector(points, {0, 0}, {100.f / 3, 0}, {200.f / 3, 0}, {100, 0}, 10, 50);
  ASSERT_EQ(points.size(), 10u);  // 98 long: 9 points, the end not among them
  EXPECT_EQ(points[1], fe::Vec2(0, 0));
  EXPECT_NEAR(points[9].x, 800.f / 9, 1e-3);
  std::vector<fe::Vec2> none;
  QMUtils::getPointVector(none, {0, 0}, {1, 0}, {2, 0}, {3, 0}, 10, 50);
  EXPECT_TRUE(none.empty());
  QMUtils::getPointVector(none, {0, 0}, {0, 0}, {10, 0}, {10, 0}, 0, 0);  // clamped to 1 and 2
  EXPECT_EQ(none.size(), 5u);  // B(1/2) is halfway: 5 long
}

TEST_F(QMUtilsBezier, BadCurvesAreLeftOutAndTheRestRead) {
  std::vector<std::string> table = kTable;
  table.push_back("{1,2}");  // no control points: unreadable entry 4
  // Only "1,2" can be read as an open path: 7 is past the table, "0,0" returns to the first entry,
  // "" names nothing and entry 4 is unreadable.
  std::string file = dir.write("bad.plist", pathPlist(table, {"0,7", "0,0", "", "2,4", "1,2"}));
  auto paths = QMUtils::readBezierPaths(file.c_str(), false);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].start, fe::Vec2(10, 20));
  EXPECT_EQ(warnings, 4);
  auto sampled = QMUtils::readBezierPonitsFromPlist(file.c_str(), 10, 8);
  EXPECT_EQ(sampled.size(), 2u);  // "0,0" is fine for the sampler

  warnings = 0;
  std::string missing = dir / "missing.plist";
  EXPECT_TRUE(QMUtils::readBezierPaths(missing.c_str(), true).empty());
  std::string noTable = dir.write("notable.plist", pathPlist({}, {"0,0"}));
  EXPECT_TRUE(QMUtils::readBezierPaths(noTable.c_str(), true).empty());
  EXPECT_TRUE(QMUtils::readBezierPonitsFromPlist(noTable.c_str(), 10, 8).empty());
  EXPECT_TRUE(QMUtils::readBezierPaths(nullptr, false).empty());
}

}  // namespace
