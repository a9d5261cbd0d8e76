/*
 * Holds two independent adjustments, one scaling a label and one moving a parent.
 */
#include "bridge/toolbox/VHSet.h"

#include <algorithm>

#include "bridge/toolbox/VHNode.h"
#include "engine/text/Label.h"
#include "widgets/base/QMBase.h"

namespace VHSet {

void labelSize(fe::Label* label, QMBase* box) {
  fe::Node* boxNode = box ? box->nodeInstance() : nullptr;
  if (!label || !boxNode) return;
  const fe::Size& room = boxNode->getContentSize();
  if (room.width <= 0 || room.height <= 0) return;
  const fe::Size& text = label->getContentSize();
  // A label too big both ways by the same ratio shrinks too.
  float ratio = std::max(text.width / room.width, text.height / room.height);
  // Text of 200 by 30 in a room of 100 by 20 has ratios 2 and 1.5, so the scale becomes 0.5.
  if (ratio > 1) label->setScale(1 / ratio);
}

void setParentPos(fe::Node* child, fe::Vec2& target, fe::Node* parent) {
  if (!child || !parent) return;
  // A child at world (50, 80) with target (70, 80) moves the parent by (20, 0).
  parent->setPosition(parent->getPosition() + (target - VHNode::world_pos(child)));
}

}  // namespace VHSet
