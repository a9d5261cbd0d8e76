#pragma once

namespace fe {
class Node;
}

namespace QMUtils {

// Whether the node and every ancestor are visible.
bool isVisibleInParent(const fe::Node* node);

}  // namespace QMUtils

#include "engine/core/Types.h"

namespace QMUtils {

// The products of scaleX and scaleY over the node and all its ancestors.
fe::Vec2 getNodeToWorldScale(const fe::Node* node);
// The sum of the x rotation skews over the node and its ancestors, in degrees.
float getNodeToWorldRotation(const fe::Node* node);
// (sum of x rotation skews, sum of y rotation skews) over the node and its ancestors.
fe::Vec2 getNodeToWorldRotationXY(const fe::Node* node);

}  // namespace QMUtils
