#include "widgets/base/QMTouchEvent.h"

#include <cmath>

#include "widgets/base/QMBase.h"

namespace {

// Along the axis by more than `distance` (sign decides the way), less than `band` across it at
// any moment, and steeper than ratio / band. The slope test is written as a product, so a drag
// straight along the axis (no offset across) passes.
bool draggedOut(float along, float across, float largestAcross, int way, float ratio, float band,
                float distance) {
  bool far = way > 0 ? along > distance : way < 0 ? along < -distance : std::fabs(along) > distance;
  return far && largestAcross < band && std::fabs(along) * band > ratio * std::fabs(across);
}

}  // namespace

bool QMTouchEvent::isClick() const {
  return target && target->isClick();
}

void QMTouchEvent::setIsClick(bool click) const {
  if (target) target->setIsClick(click);
}

bool QMTouchEvent::isDragOutLeft(float ratio, float band, float distance) const {
  return draggedOut(offsetFromStartInWorld.x, offsetFromStartInWorld.y, largestOffset.y, -1, ratio,
                    band, distance);
}

bool QMTouchEvent::isDragOutRight(float ratio, float band, float distance) const {
  return draggedOut(offsetFromStartInWorld.x, offsetFromStartInWorld.y, largestOffset.y, 1, ratio,
                    band, distance);
}

bool QMTouchEvent::isDragOutLeftRight(float ratio, float band, float distance) const {
  return draggedOut(offsetFromStartInWorld.x, offsetFromStartInWorld.y, largestOffset.y, 0, ratio,
                    band, distance);
}

bool QMTouchEvent::isDragOutUp(float ratio, float band, float distance) const {
  return draggedOut(offsetFromStartInWorld.y, offsetFromStartInWorld.x, largestOffset.x, 1, ratio,
                    band, distance);
}

bool QMTouchEvent::isDragOutDown(float ratio, float band, float distance) const {
  return draggedOut(offsetFromStartInWorld.y, offsetFromStartInWorld.x, largestOffset.x, -1, ratio,
                    band, distance);
}

bool QMTouchEvent::isDragOutUpDown(float ratio, float band, float distance) const {
  return draggedOut(offsetFromStartInWorld.y, offsetFromStartInWorld.x, largestOffset.x, 0, ratio,
                    band, distance);
}

bool QMTouchEvent::isDragOut(float ratio, float band, float distance) const {
  return isDragOutLeftRight(ratio, band, distance) || isDragOutUpDown(ratio, band, distance);
}
