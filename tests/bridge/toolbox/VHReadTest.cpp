/*
 * Writes small path files, reads them back as lists of actions and runs those on a node to see
 * where it goes. A path file holds a table of points with their two handles, and curves that name
 * table entries by index. The returned list has one inner list per usable curve, whose first
 * action places the node and whose others each follow one segment. The tests join these actions in
 * a Sequence and check the node at the ends of segments.
 */
#include "bridge/toolbox/VHRead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/toolbox/ToolboxStage.h"
#include "engine/TempFolder.h"
#include "engine/actions/Actions.h"

namespace fe::test {
namespace {

// Strings go in without XML escaping, so points and curves must not contain characters such as <
// or &.
std::string pathPlist(const std::vector<std::string>& points,
                      const std::vector<std::string>& curves) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
  xml += "<key>points</key><array>";
  for (const auto& p : points) xml += "<string>" + p + "</string>";
  xml += "</array><key>curves</key><array>";
  for (const auto& c : curves) xml += "<string>" + c + "</string>";
  return xml + "</array></dict></plist>\n";
}

class VHReadBezier : public WideStage {
 protected:
  // Anchor | before | after.
  const std::vector<std::string> kTable = {"{0,0}|{-5,0}|{5,0}", "{10,20}|{5,20}|{15,20}",
                                           "{30,0}|{25,5}|{35,-5}"};
  TempFolder dir;
};

TEST_F(VHReadBezier, OneListPerCurveWithTheDurationPerSegment) {
  std::string file = dir.write("path.plist", pathPlist(kTable, {"0,1,2", "1,7", "2,1"}));
  Vec2 first(-1, -1);
  auto lists = VHRead::readBezierLine(file.c_str(), 0.5f, Vec2(100, 50), false, first);
  // Reports entry 0, where the first curve starts, moved by the offset: (0, 0) + (100, 50).
  EXPECT_EQ(first, Vec2(100, 50));
  ASSERT_EQ(lists.size(), 2u);  // the curve naming point 7 is left out
  ASSERT_EQ(lists[0].size(), 3u);
  EXPECT_EQ(lists[0][1]->getDuration(), 0.5f);
  EXPECT_EQ(lists[0][2]->getDuration(), 0.5f);

  Node* mover = Node::create();
  scene->addChild(mover);
  mover->runAction(Sequence::create({lists[0][0].get(), lists[0][1].get(), lists[0][2].get()}));
  // 30 steps of 1/60 s plus the starting update end the first segment at entry 1: (10, 20) + (100,
  // 50) = (110, 70).
  ticks(31);
  EXPECT_NEAR(mover->getPosition().x, 110, 1e-3);
  EXPECT_NEAR(mover->getPosition().y, 70, 1e-3);
  ticks(31);
  EXPECT_EQ(mover->getPosition(), Vec2(130, 50));
}

TEST_F(VHReadBezier, ClosedCurvesEndOnTheFirstEntry) {
  std::string file = dir.write("path.plist", pathPlist(kTable, {"0,1,2,0"}));
  Vec2 first;
  auto lists = VHRead::readBezierLine(file.c_str(), 1, Vec2(), true, first);
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].size(), 4u);
  Node* mover = Node::create();
  scene->addChild(mover);
  // Starts far from the curve, so leaving this point shows that the first action places the node.
  mover->setPosition(500, 500);
  mover->runAction(Sequence::create(
      {lists[0][0].get(), lists[0][1].get(), lists[0][2].get(), lists[0][3].get()}));
  ticks(2);
  EXPECT_NE(mover->getPosition(), Vec2(500, 500));
  // Three segments of one second need about 180 updates; 200 leave room to spare.
  ticks(200);
  EXPECT_EQ(mover->getPosition(), Vec2(0, 0));
}

TEST_F(VHReadBezier, UnreadableFilesAndCurvesGiveNothingAndLeaveTheFirstPoint) {
  Vec2 first(7, 8);
  EXPECT_TRUE(VHRead::readBezierLine("no/such/path.plist", 1, Vec2(), false, first).empty());
  EXPECT_TRUE(VHRead::readBezierLine(nullptr, 1, Vec2(), false, first).empty());
  EXPECT_EQ(first, Vec2(7, 8));

  // A curve before the table's first entry and one with no points; entry 0 is unreadable.
  std::string file =
      dir.write("bad.plist", pathPlist({"{1,1}", "{10,20}|{5,20}|{15,20}"}, {"-1,1", "", "1,0"}));
  // The curve "1,0" begins with a readable entry and is still dropped whole, and the first point
  // is not taken from it.
  EXPECT_TRUE(VHRead::readBezierLine(file.c_str(), 1, Vec2(), false, first).empty());
  EXPECT_EQ(first, Vec2(7, 8));
}

}  // namespace
}  // namespace fe::test
