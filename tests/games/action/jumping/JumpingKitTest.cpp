/*
 * Tests the parts of the jumping game that work without a running scene: timed schedules, the
 * polygon hit test, the level settings, the time bonus and the joining of path curves. The
 * schedule tests drive a manager by hand with chosen time steps and count the callbacks it makes.
 * The others feed small tables of input to one function or object and compare the results, with
 * most of the cases at the edges of a range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Node.h"
#include "games/action/jumping/BzPolygon.h"
#include "games/action/jumping/BzSchedule.h"
#include "games/action/jumping/P007.h"
#include "games/action/jumping/P007Level.h"

namespace {

using fe::Vec2;

// How often each point of a schedule's cycle has called back.
struct Counts {
  int begin = 0, mid = 0, late = 0, end = 0;
};

// The callbacks hold a reference to the counts, so these must outlive every update of the
// schedule. Delays and velocity keep their defaults until the test sets them.
BzScheduleControl counting(Counts& c, fe::Node* node) {
  BzScheduleControl ctl;
  ctl.node = node;
  ctl.onBegin = [&c](fe::Node*) { ++c.begin; };
  ctl.onMid = [&c](fe::Node*) { ++c.mid; };
  ctl.onLate = [&c](fe::Node*) { ++c.late; };
  ctl.onEnd = [&c](fe::Node*) { ++c.end; };
  return ctl;
}

// A new manager is paused: an update then neither adds time, moves the node nor calls back, until
// setPause(false).
TEST(JumpSchedule, PausedManagerStandsStill) {
  BzScheduleManager m;
  fe::RefPtr<fe::Node> node(fe::Node::create());
  Counts c;
  BzScheduleControl ctl = counting(c, node.get());
  ctl.velocity = Vec2(2, 0);
  m.addBzSchedule(BzSchedule::create(ctl));
  m.update(1.0f / 60);
  EXPECT_EQ(c.begin + c.mid + c.late + c.end, 0);
  EXPECT_FLOAT_EQ(m.getAccutime(), 0);
  EXPECT_EQ(node->getPosition(), Vec2(0, 0));
  m.setPause(false);
  // 60 updates at velocity 2 move the node by 120. Were velocity scaled by the time step, it would
  // move by just 2.
  for (int i = 0; i < 60; ++i) m.update(1.0f / 60);
  // per update, not per second
  EXPECT_NEAR(node->getPositionX(), 120, 1e-3);
  EXPECT_NEAR(m.getAccutime(), 1.0f, 1e-4);
  // with all delays 0 every point passes on every update and the cycle restarts
  EXPECT_EQ(c.begin, 60);
  EXPECT_EQ(c.mid, 60);
  EXPECT_EQ(c.late, 60);
  EXPECT_EQ(c.end, 60);
}

TEST(JumpSchedule, EndDelayHoldAndIds) {
  BzScheduleManager m;
  m.setPause(false);
  fe::RefPtr<fe::Node> node(fe::Node::create());
  Counts c;
  BzScheduleControl ctl = counting(c, node.get());
  // The clock reads 0.5, 1.0 and 1.5 after the three half-second updates. These values are exact
  // in floating point, so the end is reached on the third update without a rounding error.
  ctl.endDelay = 1.5f;
  ctl.velocity = Vec2(1, 0);
  m.addBzSchedule(BzSchedule::create(ctl));
  m.update(0.5f);
  EXPECT_EQ(c.begin, 1);
  EXPECT_EQ(c.mid, 1);
  EXPECT_EQ(c.late, 1);
  EXPECT_EQ(c.end, 0);
  // hold stops the movement and the late callback, not the others
  m.getScheduleByNode(node.get())->getScheduleControl().hold = true;
  m.update(0.5f);
  EXPECT_EQ(c.late, 1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 1);
  m.update(0.5f);
  EXPECT_EQ(c.end, 1) << "the end runs at start + 1.5";
  EXPECT_FALSE(m.getScheduleByNode(node.get())->getScheduleControl().hold)
      << "the cycle end clears hold";
  EXPECT_FLOAT_EQ(m.getScheduleByNode(node.get())->getScheduleControl().startTime, 1.5f);
  m.update(0.1f);
  // The begin count stayed at 1 through the first cycle's three updates, so a point calls back
  // once a cycle, however many updates the cycle takes.
  EXPECT_EQ(c.begin, 2) << "a new cycle";

  // Without node callbacks the id callbacks run; lookups find the first schedule of a node.
  int midId = 0, endId = 0;
  // This second schedule shares the node and has no delays, so a single update brings it through
  // both its middle and its end.
  BzScheduleControl byId;
  byId.id = 7;
  byId.node = node.get();
  byId.onMidById = [&](int id) { midId = id; };
  byId.onEndById = [&](int id) { endId = id; };
  m.addBzSchedule(BzSchedule::create(byId));
  m.update(0.1f);
  EXPECT_EQ(midId, 7);
  EXPECT_EQ(endId, 7);
  // The end delay of 1.5 tells the first schedule from the second, which has the default.
  EXPECT_EQ(m.getScheduleByNode(node.get())->getScheduleControl().endDelay, 1.5f);
  m.setScheduleEndByNode(node.get());
  EXPECT_TRUE(m.getScheduleByNode(node.get())->getScheduleControl().stopped);
  m.setScheduleEndByNode(nullptr);  // names no schedule: nothing happens
}

TEST(JumpSchedule, BeginDelayDropsOutOfLaterPoints) {
  BzScheduleManager m;
  m.setPause(false);
  Counts c;
  // A schedule without a node still runs its callbacks, which then get null.
  BzScheduleControl ctl = counting(c, nullptr);
  ctl.beginDelay = 2;
  ctl.midDelay = 1;
  ctl.endDelay = 100;
  m.addBzSchedule(BzSchedule::create(ctl));
  // Until the begin point has passed, the middle is due at 2 + 1 = 3, so 2.05 reaches the begin
  // alone. After that it is due at 1, and the next update, at 2.06, is already past it. The end
  // delay of 100 keeps the cycle from restarting meanwhile.
  m.update(2.05f);
  EXPECT_EQ(c.begin, 1);
  EXPECT_EQ(c.mid, 0);
  m.update(0.01f);
  EXPECT_EQ(c.mid, 1) << "the middle point now counts from the start without the begin delay";
}

TEST(JumpPolygon, InsideTest) {
  BzPolygon square;
  EXPECT_TRUE(square.isPointInPolygon(Vec2(1000, -40))) << "no corners contain every point";
  square.setCenterPos(Vec2(5, 5));
  square.updatePolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  struct Case {
    Vec2 p;
    bool inside;
  };
  // The corners are absolute, not offsets from the centre: offsets would put the square at 5 to 15
  // and (5, 11) inside. A point on an edge or a corner, such as (10, 5) or (0, 0), is outside.
  for (const Case& c : {Case{{5, 9}, true}, Case{{5, 11}, false}, Case{{10, 5}, false},
                        Case{{5, 5}, true}, Case{{0, 0}, false}, Case{{-3, 5}, false}}) {
    EXPECT_EQ(square.isPointInPolygon(c.p), c.inside) << c.p.x << "," << c.p.y;
  }
  square.updatePolygon({});
  EXPECT_EQ(square.getPoints().size(), 4u) << "an empty list keeps the corners";
  // Had the corners been dropped, the rule for a polygon without corners would make this point
  // inside.
  EXPECT_FALSE(square.isPointInPolygon(Vec2(5, 11)));
  JudgetCrashArea holder;
  // Removing from an empty holder, and removing twice, must do no harm. The test passes by getting
  // through both calls.
  holder.removeImgs();
  holder.removeImgs();
}

TEST(JumpLevel, RangesAndKinds) {
  struct Case {
    const char* text;
    std::vector<int> list;
  };
  // Both ends of a range belong to it and the result is sorted whatever the order of the ranges. A
  // reversed range gives nothing, and a part without a dash, like the 4 in "4:6-6", is dropped.
  for (const Case& c :
       {Case{"3-5:9-9:14-16", {3, 4, 5, 9, 14, 15, 16}}, Case{"14-16:3-5", {3, 4, 5, 14, 15, 16}},
        Case{"7-5", {}}, Case{"", {}}, Case{"4:6-6", {6}}}) {
    std::vector<int> got;
    P007LevelText::parseRanges(c.text, got);
    EXPECT_EQ(got, c.list) << c.text;
  }
  fe::ValueMap level;
  level["Game_StepNum"] = fe::Value(30);
  level["Game_OverType"] = fe::Value(5);
  level["Stake_Speed"] = fe::Value(10.0f);
  level["Pass_Speed"] = fe::Value(2.0f);
  for (const char* key : {"Stick_Speed", "LRStake_Speed", "WaterPile_RockTime",
                          "WaterPile_ContinueTime", "WaterPile_IntervalDelay"})
    level[key] = fe::Value(1.0f);
  level["WaterPipe_Step"] = fe::Value("6-7");
  level["Save_Step"] = fe::Value("7-7:12-12");
  level["LR_Stake"] = fe::Value("");
  level["UpDow_LRStake"] = fe::Value("");
  level["UpDow_LRStake_TopToDown"] = fe::Value("");
  level["LR_Stick"] = fe::Value("3-3");
  level["UpDown_Step"] = fe::Value("20-20");
  P007GameConfig cfg;
  EXPECT_TRUE(cfg.read(level));
  struct Kind {
    int step;
    Step_Type kind;
  };
  for (const Kind& k :
       {Kind{1, kStepStone}, Kind{3, kStepStick}, Kind{7, kStepPipe}, Kind{12, kStepSave},
        Kind{20, kStepUpDown}, Kind{30, kStepStone}, Kind{31, kStepSlide}, Kind{32, kStepSlide},
        Kind{33, kStepAfterEnd}, Kind{34, kStepNone}}) {
    // Level texts number steps from 1 but stepType takes an index from 0, hence the minus one.
    // With 30 steps, the end piece covers steps 31 and 32, step 33 comes after it, and beyond that
    // there is nothing.
    EXPECT_EQ(cfg.stepType(k.step - 1), k.kind) << "step " << k.step;
  }
  level["Game_OverType"] = fe::Value(4);
  P007GameConfig odd;
  odd.read(level);
  EXPECT_EQ(odd.stepType(30), kStepCannon) << "an unknown end is a cannon";

  // A speed that would divide by zero and steps outside the course are mended at load.
  level["Stake_Speed"] = fe::Value(0.0f);
  level["LR_Stick"] = fe::Value("1-1:3-3:40-41");
  P007GameConfig mended;
  // The false result reports that something was mended, yet the config stays usable. Of steps 1,
  // 3, 40 and 41 just 3 is kept: the first step is refused as well as those beyond step 30.
  EXPECT_FALSE(mended.read(level));
  EXPECT_GT(mended.stakeSpeed, 0);
  EXPECT_EQ(mended.lrStickSteps, std::vector<int>{3});
  // The upper bound is included, so an argument of 3 can give four values. The draws are random,
  // so the loop checks the bounds and not how often each value comes.
  for (int i = 0; i < 200; ++i) {
    const int r = JumpUnits::RandomInt::getRandomNum(3);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 3);
  }
}

TEST(JumpGold, TimeRowAndText) {
  struct Case {
    int seconds, gold;
    const char* text;
  };
  // Gold falls as time grows: 2200 below a minute, 1144 at exactly 60 s, and 1100 at 180 s and in
  // the later cases. The text holds the time between 0 and 3599 s, so 4000 s reads 59'59" and not
  // 66'40", and seconds under ten get no leading zero.
  for (const Case& c : {Case{-3, 2200, "0'0\""}, Case{59, 2200, "0'59\""}, Case{60, 1144, "1'0\""},
                        Case{120, 1122, "2'0\""}, Case{180, 1100, "3'0\""},
                        Case{181, 1100, "3'1\""}, Case{4000, 1100, "59'59\""}}) {
    EXPECT_EQ(P007::timeGold(c.seconds), c.gold) << c.seconds;
    EXPECT_EQ(P007::timeText(c.seconds), c.text) << c.seconds;
  }
}

// The slide takes every curve, none past the first curve's length (a shorter curve gives what it
// has); the cannon takes the aim zone's curve, and a file with fewer curves its last.
TEST(JumpPath, CurvesJoinedAndPicked) {
  using Curves = std::vector<std::vector<fe::Vec2>>;
  const Curves three = {{{0, 0}, {1, 0}, {2, 0}}, {{10, 0}}, {{20, 0}, {21, 0}, {22, 0}, {23, 0}}};
  const std::vector<fe::Vec2> slide = P007::joinCurves(three, 0, true);
  // The first curve has 3 points, so each curve gives at most 3: 3 + 1 + 3 = 7. The last curve's
  // fourth point, x = 23, is left out and the path ends on 22.
  ASSERT_EQ(slide.size(), 7u);
  EXPECT_EQ(slide[3].x, 10);
  EXPECT_EQ(slide[6].x, 22);
  EXPECT_TRUE(P007::joinCurves({}, 0, true).empty());
  // The limit is then 0 points, so the second curve gives nothing either.
  EXPECT_TRUE(P007::joinCurves({{}, {{5, 5}}}, 0, true).empty()) << "an empty first curve";
  struct Case {
    int zone;
    float firstX;
  };
  // Zones count from 1. Zone 4 is past the three curves and falls back to the last, and zone 0
  // gives the first.
  for (const Case& c : {Case{1, 0}, Case{2, 10}, Case{3, 20}, Case{4, 20}, Case{0, 0}}) {
    const std::vector<fe::Vec2> shot = P007::joinCurves(three, c.zone, false);
    ASSERT_FALSE(shot.empty()) << c.zone;
    EXPECT_EQ(shot.front().x, c.firstX) << c.zone;
  }
  EXPECT_TRUE(P007::joinCurves({}, 3, false).empty());
}

}  // namespace
