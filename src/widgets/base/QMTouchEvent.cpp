/*
 * Answers questions about one touch from the offsets stored in the event and passes the click flag
 * through to the target widget. Each single-axis drag test joins three conditions: how far the
 * finger is now, how far it has ever strayed across, and how steep the pull is. The combined test
 * is built from the two-way ones.
 */
#include "widgets/base/QMTouchEvent.h"

#include <cmath>

#include "widgets/base/QMBase.h"

namespace {

// |along| / |across| above ratio / band; a pull with no sideways part at all is steep enough.
bool steep(float along, float across, float ratio, float band) {
  // Handled apart so that nothing is divided by zero; with no movement on either axis the answer
  // is false.
  if (across == 0) return along != 0;
  // With ratio 40 and band 20 the limit is 2: a pull of 90 along and 30 across gives 3 and passes,
  // 50 along and 30 across gives about 1.67 and fails.
  return std::fabs(along) / std::fabs(across) > ratio / band;
}

}  // namespace

bool QMTouchEvent::isClick() const {
  // An event without a target counts as no click.
  return target && target->isClick();
}

// Const because the flag is kept by the target; the event itself stays unchanged.
void QMTouchEvent::setIsClick(bool click) const {
  if (target) target->setIsClick(click);
}

bool QMTouchEvent::isDragOutLeft(float ratio, float band, float distance) const {
  const fe::Vec2 d = offsetFromStartInWorld;
  // The sideways check uses the peak, not the current offset, so a finger that once strayed by
  // band or more fails even after coming back. Both limits are strict: a pull of exactly distance
  // is not enough.
  return d.x < -distance && largestOffset.y < band && steep(d.x, d.y, ratio, band);
}

bool QMTouchEvent::isDragOutRight(float ratio, float band, float distance) const {
  const fe::Vec2 d = offsetFromStartInWorld;
  return d.x > distance && largestOffset.y < band && steep(d.x, d.y, ratio, band);
}

bool QMTouchEvent::isDragOutLeftRight(float ratio, float band, float distance) const {
  const fe::Vec2 d = offsetFromStartInWorld;
  return std::fabs(d.x) > distance && largestOffset.y < band && steep(d.x, d.y, ratio, band);
}

bool QMTouchEvent::isDragOutUp(float ratio, float band, float distance) const {
  const fe::Vec2 d = offsetFromStartInWorld;
  // Up is positive y here, and the axes swap roles: x is now the one that must stay inside the
  // band.
  return d.y > distance && largestOffset.x < band && steep(d.y, d.x, ratio, band);
}

bool QMTouchEvent::isDragOutDown(float ratio, float band, float distance) const {
  const fe::Vec2 d = offsetFromStartInWorld;
  return d.y < -distance && largestOffset.x < band && steep(d.y, d.x, ratio, band);
}

bool QMTouchEvent::isDragOutUpDown(float ratio, float band, float distance) const {
  const fe::Vec2 d = offsetFromStartInWorld;
  return std::fabs(d.y) > distance && largestOffset.x < band && steep(d.y, d.x, ratio, band);
}

bool QMTouchEvent::isDragOut(float ratio, float band, float distance) const {
  return isDragOutLeftRight(ratio, band, distance) || isDragOutUpDown(ratio, band, distance);
}
