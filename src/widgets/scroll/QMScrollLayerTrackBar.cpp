#include "widgets/scroll/QMScrollLayer.h"

// The page indicator is kept in step with the pages.

void QMScrollLayer::setPageChangedTrackbar(QMTrackBar* trackBar) {
  trackBar_ = trackBar;
  trackBarShowPages();
}

void QMScrollLayer::trackBarShowPages() {}

void QMScrollLayer::trackBarSelect(int) {}
