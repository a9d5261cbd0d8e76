/*
 * Mirrors the scroller's page count and current page onto a weakly held indicator; the updates do
 * nothing once that indicator is gone.
 */
#include "widgets/layer/QMTrackBar.h"
#include "widgets/scroll/QMScrollLayer.h"

// The page indicator is kept in step with the pages.

void QMScrollLayer::setPageChangedTrackbar(QMTrackBar* trackBar) {
  trackBar_ = trackBar;
  trackBarShowPages();
}

QMTrackBar* QMScrollLayer::getPageChangedTrackbar() const {
  return trackBar_.get();
}

void QMScrollLayer::trackBarShowPages() {
  QMTrackBar* bar = trackBar_.get();
  if (!bar) return;
  // The casts drop fractions: a page count of 2.5 is passed on as 2.
  bar->setCount(static_cast<int>(pageCount_));
  bar->setSelectIndex(static_cast<int>(currentPage_));
  bar->setVisible(pageCount_ > 1);
}

void QMScrollLayer::trackBarSelect(int page) {
  if (QMTrackBar* bar = trackBar_.get()) bar->setSelectIndex(page);
}
