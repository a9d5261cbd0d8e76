/*
 * Lays out a row of pictures and marks one position by hiding its track picture and showing the
 * selected picture there. Both setters store their values and rebuild the whole row, which drops
 * the selection; only setCount then selects again. Cloning follows the same path: copy the values,
 * rebuild once, then select.
 */
#include "widgets/layer/QMTrackBar.h"

#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
constexpr int kTrackZOrder = 0;
constexpr int kSelectedZOrder = 1;
constexpr int kSelectedTag = -1;
}  // namespace

QMTrackBar* QMTrackBar::create() {
  return fe::createDefault<QMTrackBar>();
}

bool QMTrackBar::init() {
  if (!QMLayer::init()) return false;
  setIgnoreAnchorPointForPosition(false);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

void QMTrackBar::setSpriteFile(const char* trackFile, const char* selectedFile, float scale,
                               float spacing) {
  trackFile_ = trackFile ? trackFile : "";
  selectedFile_ = selectedFile ? selectedFile : "";
  scale_ = scale;
  spacing_ = spacing;
  recreateSprites();
}

void QMTrackBar::setCount(int n) {
  if (n <= 0) return;
  count_ = n;
  recreateSprites();
  setSelectIndex(1);
}

void QMTrackBar::recreateSprites() {
  removeAllChildrenWithCleanup(true);
  // The child has just been removed, so the bare pointer must not outlive it.
  selectedSprite_ = nullptr;
  // The old index named a picture that is gone.
  selectedIndex_ = -1;
  if (count_ < 1 || trackFile_.empty()) return;

  fe::Size picture;
  if (QMSprite* selected = QMSprite::create(selectedFile_)) {
    selected->setScale(scale_);
    selected->setAnchorPoint(Vec2());
    selected->setVisible(false);
    addChild(selected, kSelectedZOrder, kSelectedTag);
    selectedSprite_ = selected;
    picture = selected->getBoundingBox().size;
  }
  for (int i = 0; i < count_; ++i) {
    QMSprite* track = QMSprite::create(trackFile_);
    if (!track) continue;
    track->setScale(scale_);
    track->setAnchorPoint(Vec2());
    // Without a selected picture the track picture gives the step.
    if (!selectedSprite_ && picture.width == 0) picture = track->getBoundingBox().size;
    track->setPosition(i * (picture.width + spacing_), 0);
    addChild(track, kTrackZOrder, i);
  }
  pictureWidth_ = picture.width;
  // With 3 pictures 10 wide and a spacing of 4, the positions are 0, 14 and 28 and the width is 2
  // * 4 + 10 * 3 = 38.
  setContentSize(fe::Size((count_ - 1) * spacing_ + picture.width * count_, picture.height));
}

void QMTrackBar::setSelectIndex(int i) {
  if (i < 0 || i >= count_) return;
  // -1 is skipped because it is also kSelectedTag: the lookup would find the selected picture
  // itself.
  if (selectedIndex_ >= 0) {
    if (fe::Node* old = getChildByTag(selectedIndex_)) old->setVisible(true);
  }
  selectedIndex_ = i;
  if (!selectedSprite_) return;
  selectedSprite_->setVisible(true);
  selectedSprite_->setPosition(i * (pictureWidth_ + spacing_), 0);
  if (fe::Node* track = getChildByTag(i)) track->setVisible(false);
}

QMBase* QMTrackBar::clone(bool, bool) {
  QMTrackBar* copy = create();
  if (!copy) return nullptr;
  copyProperties(this, copy, true);
  copy->trackFile_ = trackFile_;
  copy->selectedFile_ = selectedFile_;
  copy->scale_ = scale_;
  copy->spacing_ = spacing_;
  copy->count_ = count_;
  copy->recreateSprites();
  // An index of -1 is refused there, so the copy of a bar without a selection has none either.
  copy->setSelectIndex(selectedIndex_);
  return copy;
}
