#pragma once

#include <string>

#include "widgets/layer/QMLayer.h"

class QMSprite;

// A page indicator: a row of identical track pictures, one a page, with the selected picture
// drawn in place of the current page's. Track pictures are children at z-order 0 tagged with
// their index; the selected picture is a child at z-order 1 with tag -1.
class QMTrackBar : public QMLayer {
 public:
  static QMTrackBar* create();

  // The layer's init; the anchor (0.5, 0.5) then counts for the position too.
  bool init() override;

  // Stores the pictures, their scale and the gap between two track pictures, and rebuilds.
  void setSpriteFile(const char* trackFile, const char* selectedFile, float scale, float spacing);
  // Ignored for n <= 0; otherwise rebuilds n track pictures and selects index 1 (the second
  // position; a count of 1 selects none).
  void setCount(int n);
  int getCount() const { return count_; }
  // -1 when none.
  int getSelectedIndex() const { return selectedIndex_; }
  // Ignored unless 0 <= i < count.
  void setSelectIndex(int i);
  // A bar of the same pictures, count and selected index, with the widget callbacks.
  QMBase* clone(bool copyCallbacks, bool clonePlainChildren) override;

 protected:
  // Rebuilds the pictures; nothing is selected afterwards. Pictures that cannot be loaded are
  // left out.
  void recreateSprites();

 private:
  int selectedIndex_ = -1;
  int count_ = 0;
  std::string trackFile_;
  std::string selectedFile_;
  float scale_ = 1;
  float spacing_ = 0;
  QMSprite* selectedSprite_ = nullptr;  // a child
  // The step from one track position to the next (the selected picture's width).
  float pictureWidth_ = 0;
};
