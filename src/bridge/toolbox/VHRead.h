#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

// Action lists read from Bezier-path files (the format is in widgets/utils/QMUtilsBezier.h).
namespace VHRead {

using ActionList = std::vector<fe::RefPtr<fe::FiniteTimeAction>>;

// One list per curve: a place action at the curve's first anchor, then one Bezier-to of
// `duration` seconds per further entry (the last closing on the table's first entry when
// `closed`). `offset` is added to every point. firstPoint gets the anchor of the table's first
// entry plus `offset`; it is left as it was when the file has no readable first entry. Curves
// that name points the table lacks are left out; an unreadable file gives no lists.
std::vector<ActionList> readBezierLine(const char* file, float duration, const fe::Vec2& offset,
                                       bool closed, fe::Vec2& firstPoint);

}  // namespace VHRead
