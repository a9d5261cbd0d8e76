#pragma once

#include "engine/core/Types.h"

namespace fe {
class Label;
class Node;
}  // namespace fe
class QMBase;

// Changes that fit one node to another.
namespace VHSet {

// Shrinks the label to fit the box widget's content size: the scale becomes 1 / the larger of
// the width and height ratios when that ratio exceeds 1, and is left alone otherwise (or when
// the box has no area).
void labelSize(fe::Label* label, QMBase* box);
// Moves `parent` so that `child` lands on the world point `target` (world offset added to the
// parent's position).
void setParentPos(fe::Node* child, fe::Vec2& target, fe::Node* parent);

}  // namespace VHSet
