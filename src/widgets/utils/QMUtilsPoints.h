#pragma once

#include <vector>

#include "engine/core/Types.h"

// Lists that own heap-allocated points, kept for the scenes that pass paths around this way.
namespace QMUtils {

// A new list holding new copies of the points, in order.
std::vector<fe::Vec2*>* cloneCcpArray(const std::vector<fe::Vec2*>* list);
// Deletes every point and empties the list.
void clearCcpArray(std::vector<fe::Vec2*>* list);
// Deletes every point and then the list; a null list is ignored.
void releaseCcpArray(std::vector<fe::Vec2*>* list);

}  // namespace QMUtils
