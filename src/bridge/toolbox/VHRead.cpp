/*
 * Turns parsed curves into action lists, and reads the same file a second time to find the first
 * anchor, which the parsed paths do not supply.
 */
#include "bridge/toolbox/VHRead.h"

#include <optional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/files/Plist.h"
#include "widgets/utils/QMUtilsBezier.h"
#include "widgets/utils/QMUtilsText.h"

namespace VHRead {

namespace {

// The anchor of the point table's first entry, when the file has one in the entry format
// ("{x,y}|{x,y}|{x,y}"); the curves themselves come from QMUtils::readBezierPaths.
std::optional<fe::Vec2> firstAnchor(const char* file) {
  fe::ValueMap root = fe::Plist::readMap(file ? file : "");
  const fe::ValueVector& points = root["points"].asValueVector();
  if (points.empty()) return std::nullopt;
  const std::string text = points.front().asString();
  const size_t bar = text.find('|');
  // Both bars are required: "{1,2}|{3,4}" is refused, while "{1,2}|{3,4}|{5,6}" passes on "{1,2}".
  if (bar == std::string::npos || text.find('|', bar + 1) == std::string::npos) return std::nullopt;
  fe::Vec2 anchor;
  QMUtils::parsePositionString(text.substr(0, bar), anchor.x, anchor.y);
  return anchor;
}

}  // namespace

std::vector<ActionList> readBezierLine(const char* file, float duration, const fe::Vec2& offset,
                                       bool closed, fe::Vec2& firstPoint) {
  std::vector<ActionList> out;
  for (const QMUtils::BezierPath& path : QMUtils::readBezierPaths(file, closed)) {
    ActionList& list = out.emplace_back();
    list.emplace_back(fe::Place::create(path.start + offset));
    for (const QMUtils::BezierSegment& s : path.segments) {
      fe::BezierConfig config{s.control1 + offset, s.control2 + offset, s.end + offset};
      // Each segment gets the full duration, so a curve of three segments at 2 seconds takes 6
      // when its list runs in sequence.
      list.emplace_back(fe::BezierTo::create(duration, config));
    }
  }
  // This comes from the point table and not from the first curve, so firstPoint can be set even
  // when no list comes out.
  if (const auto anchor = firstAnchor(file)) firstPoint = *anchor + offset;
  return out;
}

}  // namespace VHRead
