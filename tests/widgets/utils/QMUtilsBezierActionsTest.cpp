/*
 * Checks two QMUtils helpers by their results on real nodes. Curves read from a plist are run as a
 * sequence until the node is idle, and its final position is compared; a particle file is placed
 * on a plain parent and its properties are read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Stage.h"
#include "engine/TempFolder.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "widgets/utils/QMUtilsBezier.h"
#include "widgets/utils/QMUtilsParticle.h"

namespace fe {
namespace {

using BezierActions = Stage;

// A point is an anchor followed by two more points, one on either side of it. Curves list points
// by index, and the second one comes back to entry 0.
constexpr const char* kPath = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>points</key><array>
<string>{0,0}|{-5,0}|{5,0}</string><string>{10,20}|{5,20}|{15,20}</string><string>{30,0}|{25,5}|{35,-5}</string>
</array>
<key>curves</key><array><string>0,1,2</string><string>0,1,2,0</string></array>
</dict></plist>
)";

TEST_F(BezierActions, ACurvePlaysFromItsStartToItsLastAnchorExactly) {
  test::TempFolder dir;
  std::string file = dir.write("path.plist", kPath);
  for (bool closed : {false, true}) {
    auto curves = QMUtils::readBezierActionPlist(file.c_str(), 0.5f, closed);
    // Read open, the returning curve names entry 0 after its start and is left out.
    ASSERT_EQ(curves.size(), closed ? 2u : 1u);
    ASSERT_EQ(curves[0].size(), 3u);  // a place and two Bezier-to actions
    // The duration given is that of one Bezier action, not of the whole curve.
    EXPECT_FLOAT_EQ(curves[0][1]->getDuration(), 0.5f);
    size_t last = closed ? 1 : 0;  // the closed curve returns to entry 0
    Node* mover = addNode();
    // Away from both expected ends, so a sequence that moved nothing would fail.
    mover->setPosition(500, 500);
    std::vector<FiniteTimeAction*> list;
    // The list holds plain pointers; the curves keep the actions alive while the sequence is
    // built.
    for (auto& a : curves[last]) list.push_back(a.get());
    mover->runAction(Sequence::createWithActions(list));
    ticksUntilIdle(mover);
    EXPECT_EQ(mover->getPosition(), closed ? Vec2(0, 0) : Vec2(30, 0));
  }
  EXPECT_TRUE(QMUtils::readBezierActionPlist("no/such/path.plist", 1, false).empty());
}

TEST_F(BezierActions, AParticleAtTheCentreOfAPlainNodeSitsAtHalfItsSize) {
  // One of the game's own particle files; only the placement matters here.
  Node* parent = addNode();
  parent->setContentSize(Size(200, 100));
  const char* assets = std::getenv("FENNORY_ASSETS");
  ASSERT_NE(assets, nullptr) << "FENNORY_ASSETS must name the built assets (ctest sets it)";
  FileUtils::instance().setSearchPaths({assets});
  std::string file = "particles/star.plist";
  ParticleSystem* p = QMUtils::playParticle(file.c_str(), parent, 3, true, true, Vec2(7, 7), 2, 30);
  ASSERT_NE(p, nullptr);
  // Half of 200 x 100. The position (7, 7) passed in has no effect when centring is asked for.
  EXPECT_EQ(p->getPosition(), Vec2(100, 50));
  EXPECT_EQ(p->getLocalZOrder(), 3);
  EXPECT_EQ(p->getName(), file);
  EXPECT_FLOAT_EQ(p->getScale(), 2);
  EXPECT_FLOAT_EQ(p->getRotation(), 30);
  EXPECT_EQ(QMUtils::playParticle("particles/none.plist", parent, 0, true, false, Vec2()), nullptr);
}

}  // namespace
}  // namespace fe
