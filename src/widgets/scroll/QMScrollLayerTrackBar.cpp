#include "widgets/layer/QMTrackBar.h"
#include "widgets/scroll/QMScrollLayer.h"

// The page indicator is kept in step with the pages.

void QMScrollLayer::setPageChangedTrackbar(QMTrackBar* trackBar) {
  trackBar_ = trackBar;
  trackBarShowPages();
}

void QMScrollLayer::trackBarShowPages() {
  if (!trackBar_) return;
  trackBar_->setCount(static_cast<int>(pageCount_));
  trackBar_->setSelectIndex(static_cast<int>(currentPage_));
  trackBar_->setVisible(pageCount_ > 1);
}

void QMScrollLayer::trackBarSelect(int page) {
  if (trackBar_) trackBar_->setSelectIndex(page);
}
