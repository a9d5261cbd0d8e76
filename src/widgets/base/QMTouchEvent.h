#pragma once

#include <cstdint>

#include "engine/core/Types.h"

namespace fe {
class Touch;
}
class QMBase;

// What every widget touch callback receives. It lives only for the call: keep nothing of it.
struct QMTouchEvent {
  // The finger in the node's parent space; for will-move-to and moving while dragging, the
  // proposed node position.
  float x = 0, y = 0;
  fe::Vec2 offsetFromStartInParent;
  fe::Vec2 offsetFromStartInWorld;
  // The largest absolute world offset from the start so far, per axis.
  fe::Vec2 largestOffset;
  fe::Vec2 deltaFromPrevious;
  fe::Vec2 deltaFromDirectionChange;
  int64_t millisecondsSinceBegan = 0;
  fe::Touch* touch = nullptr;
  QMBase* target = nullptr;

  bool isClick() const;
  void setIsClick(bool click) const;

  // Drag-out tests on the world offset: `distance` along the axis, less than `band` across it,
  // and steeper than ratio / band.
  bool isDragOutLeft(float ratio, float band, float distance) const;
  bool isDragOutRight(float ratio, float band, float distance) const;
  bool isDragOutLeftRight(float ratio, float band, float distance) const;
  bool isDragOutUp(float ratio, float band, float distance) const;
  bool isDragOutDown(float ratio, float band, float distance) const;
  bool isDragOutUpDown(float ratio, float band, float distance) const;
  bool isDragOut(float ratio, float band, float distance) const;
};
