/*
 * Turns each path from readBezierPaths into a list holding a Place and then one BezierTo per
 * segment, so curves dropped there are absent here too.
 */
#include "engine/actions/Actions.h"
#include "widgets/utils/QMUtilsBezier.h"

namespace QMUtils {

std::vector<std::vector<fe::RefPtr<fe::FiniteTimeAction>>> readBezierActionPlist(const char* file,
                                                                                 float duration,
                                                                                 bool closed) {
  std::vector<std::vector<fe::RefPtr<fe::FiniteTimeAction>>> out;
  for (const BezierPath& path : readBezierPaths(file, closed)) {
    std::vector<fe::RefPtr<fe::FiniteTimeAction>> actions;
    actions.emplace_back(fe::Place::create(path.start));
    for (const BezierSegment& s : path.segments) {
      // The config has no start point, so the actions must run in list order, each from where the
      // one before ended.
      fe::BezierConfig config{s.control1, s.control2, s.end};
      actions.emplace_back(fe::BezierTo::create(duration, config));
    }
    out.push_back(std::move(actions));
  }
  return out;
}

}  // namespace QMUtils
