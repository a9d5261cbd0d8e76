#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {
class FiniteTimeAction;
}

// Bezier-path files: property lists with a point table and curves through it.
//
//   "points": array of strings, entry i "{x,y}|{x,y}|{x,y}": the anchor, the control point
//             before it and the control point after it, in design points.
//   "curves": array of strings, each the table indexes the curve passes, "0,1,2,3".
//
// Curves that name a point the table lacks (or that cannot be read) are left out, with a log
// line; an unreadable file has no curves.
namespace QMUtils {

// One entry of the point table.
struct BezierEntry {
  fe::Vec2 anchor, before, after;
};

// One cubic piece of a move: from wherever the mover is, through two control points, to `end`.
struct BezierSegment {
  fe::Vec2 control1, control2, end;
};

// A curve as a mover follows it: placed at `start`, then one segment after the other.
struct BezierPath {
  fe::Vec2 start;
  std::vector<BezierSegment> segments;
};

// The curves of a file as moves. The segment that arrives at table index i takes after(i - 1),
// the entry just before it in the TABLE, then before(i) and anchor(i); so an open curve lists
// consecutive entries from 1 on. `closed` makes the last index the way back to entry 0:
// after(last table entry), before(0), anchor(0).
std::vector<BezierPath> readBezierPaths(const char* file, bool closed);

// The curves of a file as lists of actions (held by reference count): a place at the curve's
// start, then one Bezier-to of `duration` seconds per further index, by the rule of
// readBezierPaths.
std::vector<std::vector<fe::RefPtr<fe::FiniteTimeAction>>> readBezierActionPlist(const char* file,
                                                                                 float duration,
                                                                                 bool closed);

// For each curve, its table entries in the curve's order.
std::vector<std::vector<BezierEntry>> preReadBezierPlist(const char* file);

// Each curve sampled into points about `spacing` apart. Unlike the moves, a piece between the
// curve's entries e and f takes after(e) and before(f): the CURVE's previous entry. Each list
// ends with the anchor of the curve's last entry; a curve of one entry gives an empty list.
std::vector<std::vector<fe::Vec2>> readBezierPonitsFromPlist(const char* file, int spacing,
                                                             int samples);

// The point at t of the cubic from p0 to p3 through c1 and c2.
fe::Vec2 bezierPoint(const fe::Vec2& p0, const fe::Vec2& c1, const fe::Vec2& c2, const fe::Vec2& p3,
                     float t);

// Appends n evenly timed points B(j / n), j = 0 .. n - 1, of one cubic (not its end point), where
// n is the estimated length over `spacing` (at least 1), rounded down. The length is the sum of
// the chords between B(0), B(1 / samples), ..., B((samples - 1) / samples) (at least 2 samples);
// the last chord up to B(1) is not counted, so the estimate runs a little short.
void getPointVector(std::vector<fe::Vec2>& out, const fe::Vec2& p0, const fe::Vec2& c1,
                    const fe::Vec2& c2, const fe::Vec2& p3, int spacing, int samples);

}  // namespace QMUtils
