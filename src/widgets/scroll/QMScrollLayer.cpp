/*
 * Scrolls a strip of items along one axis by moving the layer itself between getMinPosition() and
 * getMaxPosition(), both measured from the position the layer had when it was built. One of the
 * two init functions must run first: it fills items_, the content length and the page count that
 * the later calculations read. A touch stops a running scroll, a drag past an end is damped, and
 * the release goes to updateScrollPosition(), which turns a page, flings or springs back. Item
 * extents are in the layer's unscaled units, while page and content lengths include its scale. An
 * item node's tag is its index in items_, so inserting and removing must renumber the nodes that
 * follow.
 */
#include "widgets/scroll/QMScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "widgets/sprite/QMProtectedNode.h"

using fe::Rect;
using fe::Vec2;

namespace {
// A drag this long (points) and this short (milliseconds) flings.
constexpr float kFlingDistance = 30;
constexpr int64_t kFlingMaxMs = 299;
// The fling aims this many times the drag, per millisecond of it, in whole numbers: 200 / ms.
constexpr int64_t kFlingFactor = 200;
// A fling that would pass an end first runs this far beyond it, then settles back on it. The times
// below are in seconds.
constexpr float kOvershoot = 50;
constexpr float kOvershootTime = 0.1f;
constexpr float kSettleTime = 0.3f;
constexpr float kSpringTime = 0.2f;
// Beyond an end the drag is damped to a half at this distance.
constexpr float kDamping = 50;
// A page-mode drag of more than this turns the page.
constexpr float kPageTurnDistance = 100;
// A remainder of more than this much of a page counts as a page.
constexpr float kPartPage = 0.05f;
constexpr float kResumeDelay = 0.1f;
// Start value for the search for the lowest child edge, so it must lie above the edges being
// compared.
constexpr float kNoBottom = 99999;
}  // namespace

// Sets up horizontal dragging. The vertical kind's constructor runs after this one and swaps the
// two move flags.
QMScrollLayer::QMScrollLayer() {
  setRelativeMove(false);
  setMoveAble(true);
  setClickAble(false);
  setTouchSwallowsTouches(true);
  setMoveEffect(false);
  setHorizontalMove(true);
  setVerticalMove(false);
}

QMScrollLayer::~QMScrollLayer() = default;

// --- Building ---

void QMScrollLayer::initWithSubNodes(bool clip) {
  const bool h = isHScrollbox();
  builtFromSubNodes_ = true;
  // The bounding box is in the parent's space, so the visible window stays put while the layer
  // moves beneath it.
  scrollRect_ = getBoundingBox();
  if (clip) setClipArea(scrollRect_, true);
  touchRect_ = scrollRect_;
  setCustomizeTouchRect(touchRect_, true);
  // Neither value is a valid index, so getItem() returns null for both until something is
  // selected.
  preSelectedItem_ = -2;
  selectedItem_ = -1;
  items_.clear();

  // Sorts a copy, which leaves the layer's own child list, and with it the drawing order, alone.
  std::vector<fe::Node*> children(getChildren().begin(), getChildren().end());
  if (h) {
    std::stable_sort(children.begin(), children.end(), [](fe::Node* a, fe::Node* b) {
      return a->getPositionX() < b->getPositionX();
    });
  } else {
    std::stable_sort(children.begin(), children.end(), [](fe::Node* a, fe::Node* b) {
      return a->getPositionY() < b->getPositionY();
    });
    // Vertical strips are read from the top down, so the highest y comes first. Children at the
    // same y end up in the reverse of their child order.
    std::reverse(children.begin(), children.end());
  }

  float farthest = h ? 0 : kNoBottom;
  fe::Node* previous = nullptr;
  int index = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    fe::Node* child = children[i];
    QMBase* widget = convertToQMBase(child);
    if (!widget) continue;
    widget->setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0) widget->setTouchPriority(getTouchPriority() - 1);
    Rect box = child->getBoundingBox();
    fe::Node* next = i + 1 < children.size() ? children[i + 1] : nullptr;
    if (h) {
      // Neighbours share the gap between them, so the extents join without holes. Children
      // spanning 0 to 100 and 120 to 220 meet at 110 and get widths of 110 each; the first starts
      // at 0 and the last ends at its own edge.
      float start = previous ? (previous->getBoundingBox().getMaxX() + box.getMinX()) / 2 : 0;
      float end = next ? (box.getMaxX() + next->getBoundingBox().getMinX()) / 2 : box.getMaxX();
      items_.emplace_back(QMScrollItem::create(widget, end - start, getContentSize().height));
      farthest = std::max(farthest, box.getMaxX());
    } else {
      // The same split running downwards, from the top of the content to the last child's lower
      // edge.
      float start = previous ? (previous->getBoundingBox().getMinY() + box.getMaxY()) / 2
                             : getContentSize().height;
      float end = next ? (box.getMinY() + next->getBoundingBox().getMaxY()) / 2 : box.getMinY();
      items_.emplace_back(QMScrollItem::create(widget, getContentSize().width, start - end));
      farthest = std::min(farthest, box.getMinY());
    }
    // Counts only the children that became items, so the tag matches the position in items_, which
    // getItem() and removeItem() rely on when given a node.
    child->setTag(index++);
    previous = child;
  }
  if (h) {
    // The child edges are in the layer's own units; scaling makes the length comparable with
    // scrollRect_.
    contentWidth_ = farthest * getScaleX();
    contentHeight_ = scrollRect_.size.height;
  } else {
    contentWidth_ = scrollRect_.size.width;
    // The lowest edge is usually negative once the content is taller than the window: at scale 1,
    // a height of 600 and an edge at -400 give 1000.
    contentHeight_ = scrollRect_.size.height - farthest * getScaleY();
  }
  // Scroll limits and page numbers are measured from here, so the layer must stand at its starting
  // position when it is built.
  firstPagePosition_ = getPosition();
  computePageCount();
  currentPage_ = previousPage_ = 0;
  firstPageLoaded_ = false;
}

void QMScrollLayer::computePageCount() {
  float r = pageLength();
  if (r <= 0) {
    pageCount_ = 0;
    return;
  }
  // With a page of 800, content of 1632 is 2.04 pages and counts as 2, while 1840 is 2.3 pages and
  // counts as 3.
  float pages = contentLength() / r;
  pageCount_ = std::floor(pages);
  if (pages - std::floor(pages) > kPartPage) pageCount_ += 1;
}

void QMScrollLayer::initWithItems(const Items& items, const Rect& scrollRect, const Rect& touchRect,
                                  bool lazyLoad, uint8_t effectOpacity,
                                  const fe::Color3B& effectColor, bool clickable,
                                  const std::vector<Rect>* cellTouchRects, bool clip, float spacing,
                                  float startOffset) {
  const bool h = isHScrollbox();
  builtFromSubNodes_ = false;
  lazyLoad_ = lazyLoad;
  scrollRect_ = scrollRect;
  touchRect_ = touchRect;
  setCustomizeTouchRect(touchRect_, true);
  if (clip) setClipArea(scrollRect_, true);
  itemSpacing_ = std::max(0.0f, spacing);
  preSelectedItem_ = -2;
  selectedItem_ = -1;
  items_ = items;
  firstPagePosition_ = getPosition();

  // Marks the leading edge of the next item: it moves right from the window's left edge, or down
  // from its top edge.
  float cursor = h ? scrollRect.getMinX() + startOffset : scrollRect.getMaxY() - startOffset;
  float length = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    QMScrollItem* item = items_[i].get();
    QMBase* widget = item->getContentBase();
    fe::Node* node = item->getContentNode();
    if (!widget || !node) continue;
    // With spacing, the anchor goes to the leading edge and the cursor is the position itself.
    // Without it the node keeps its anchor and is shifted by it: a cursor of 200, a width of 100
    // and an anchor of 0.5 give x = 250.
    if (spacing > 0)
      node->setAnchorPoint(h ? Vec2(0, node->getAnchorPoint().y)
                             : Vec2(node->getAnchorPoint().x, 1));
    Vec2 anchor = node->getAnchorPoint();
    fe::Size size = widget->getContentScaleSize();
    if (h) {
      node->setPosition(cursor + (spacing > 0 ? 0 : anchor.x * size.width), node->getPositionY());
      // Advances by the item's extent, which may differ from the widget's size. The spacing is
      // added after the last item too: three items of 100 with spacing 10 make 330, the same sum
      // as in refreshScrollContent().
      cursor += item->getWidth() + itemSpacing_;
      length += item->getWidth() + itemSpacing_;
    } else {
      node->setPosition(node->getPositionX(),
                        cursor - (spacing > 0 ? 0 : (1 - anchor.y) * size.height));
      cursor -= item->getHeight() + itemSpacing_;
      length += item->getHeight() + itemSpacing_;
    }
    node->setTag(static_cast<int>(i));
    widget->saveCurrentProperties();
    // Lets a touch that lands on an item reach this layer as well, so that a drag can begin on an
    // item.
    widget->setTouchSwallowsTouches(false);
    widget->setTouchPriority(getTouchPriority() - 1);
    widget->setClickAble(clickable);
    // Full opacity and white would change nothing on a press, so they stand for no effect.
    if (effectOpacity == 255 && effectColor == fe::Color3B::WHITE) {
      widget->noClickMoveEffect();
    } else {
      widget->setEffectOpacity(effectOpacity);
      widget->setEffectColor(effectColor);
    }
    // The suffix has to be set before the items are built; setting it later does not reach them
    // through this loop.
    if (selectedSuffix_) widget->setSelectedSpriteSuffix(selectedSuffix_);
    // Custom touch areas go by item index and only to layer nodes; a list shorter than the items
    // leaves the rest with their default area.
    if (cellTouchRects && i < cellTouchRects->size() && dynamic_cast<QMLayer*>(node)) {
      widget->setCustomizeTouchRect((*cellTouchRects)[i], true);
    }
    if (clickable) {
      widget->setOnClick([this](fe::Node* n, QMTouchEvent* e) { onItemClick(n, e); });
    }
    // A node that already has a parent stays there; only loose ones become children of this layer.
    if (!node->getParent()) addChild(node);
  }
  if (h) {
    contentWidth_ = length * getScaleX();
    contentHeight_ = scrollRect_.size.height;
  } else {
    contentWidth_ = scrollRect_.size.width;
    contentHeight_ = length * getScaleY();
  }
  computePageCount();
  currentPage_ = previousPage_ = 0;
  firstPageLoaded_ = false;
}

void QMScrollLayer::lockLayerJsonBackground() {
  // The locking itself happens in update(), which is why the layer is scheduled for updates here.
  if (!hasProtectedNode()) return;
  backgroundLocked_ = true;
  scheduleUpdate();
}

// --- Queries ---

QMScrollItem* QMScrollLayer::getItem(int index) const {
  if (index < 0 || index >= getItemCount()) return nullptr;
  return items_[index].get();
}

QMScrollItem* QMScrollLayer::getItem(fe::Node* node) const {
  // Trusts the tag, so the node must be one of this layer's items. A foreign node whose tag is in
  // range would yield whichever item has that index.
  return node ? getItem(node->getTag()) : nullptr;
}

int QMScrollLayer::getItemIndex(fe::Node* node) const {
  return node ? node->getTag() : -1;
}

float QMScrollLayer::pageLength() const {
  return isHScrollbox() ? scrollRect_.size.width : scrollRect_.size.height;
}

float QMScrollLayer::getCurrentPage() const {
  // In page mode this is the page last shown. Otherwise it follows the position and can be a
  // fraction, such as 1.5 halfway between two pages.
  if (pageMode_) return currentPage_;
  return getPageFromPosition(axis(getPosition()));
}

QMScrollItem* QMScrollLayer::getCurrentPageFirstItem() {
  if (items_.empty()) return nullptr;
  int first = -1, last = -1;
  float position = 0;
  if (getPageItems(getCurrentPage(), &first, &last, &position)) return items_[first].get();
  // No item begins on the current page, so the last one stands in.
  return items_.back().get();
}

float QMScrollLayer::getPageFromPosition(float position) const {
  float r = pageLength();
  if (r == 0) return 0;
  // Horizontal content advances as the layer moves left, vertical content as it moves up. With a
  // first position of 0 and a page of 800, x = -1200 is page 1.5. Before the start the result is
  // negative; of 3 pages, a result of 3 or more becomes 2.
  float page = isHScrollbox() ? (firstPagePosition_.x - position) / r
                              : (position - firstPagePosition_.y) / r;
  if (page >= pageCount_) page = pageCount_ - 1;
  return page;
}

float QMScrollLayer::getMinPosition() const {
  if (isHScrollbox()) {
    float first = firstPagePosition_.x;
    // Content of 2000 in a window of 800 may move 1200 to the left. Content shorter than the
    // window gives the first position again, so apart from the extra spaces there is no room to
    // scroll.
    return std::min(first, first - (contentWidth_ - scrollRect_.size.width)) - lastSpace_;
  }
  return firstPagePosition_.y - firstSpace_;
}

float QMScrollLayer::getMaxPosition() const {
  if (isHScrollbox()) return firstPagePosition_.x + firstSpace_;
  float first = firstPagePosition_.y;
  // The vertical counterpart of the far end: the layer moves up by whatever the content exceeds
  // the window.
  return std::max(first, first + contentHeight_ - scrollRect_.size.height) + lastSpace_;
}

Vec2 QMScrollLayer::getLastPagePosition() const {
  if (isHScrollbox()) return Vec2(getMinPosition(), getPositionY());
  return Vec2(getPositionX(), getMaxPosition());
}

// Finds the items of a page in one pass over the running lengths. With a page of 300, items of
// 100, no spacing and scale 1, page 1 begins at item 3 and ends at item 5, with an offset of 300
// from the first position. It returns false if no item begins on the page, and last then may still
// hold an index.
bool QMScrollLayer::getPageItems(float page, int* firstIndex, int* lastIndex,
                                 float* position) const {
  // Items run along the scrolling axis; a horizontal strip's first page lies left of its
  // origin, a vertical one's above it.
  const bool h = isHScrollbox();
  int first = -1, last = -1;
  float offset = 0, withSpacing = 0, without = 0;
  const float r = h ? scrollRect_.size.width : scrollRect_.size.height, scale = axisScale();
  const float start = h ? -firstPagePosition_.x : firstPagePosition_.y;
  for (int i = 0; i < getItemCount(); ++i) {
    float length = h ? items_[i]->getWidth() : items_[i]->getHeight();
    withSpacing += (length + itemSpacing_) * scale;
    without += length * scale;
    // An item belongs to the page on which more than half of it lies, so one that only pokes in
    // from the page before is not taken as first.
    if (first == -1 && without - r * page > length * scale / 2) {
      first = i;
      offset = withSpacing - (length + itemSpacing_) * scale + start;
    }
    // The one unit of slack lets an item that ends a rounding error short of the page's end still
    // close the page.
    if (r * (page + 1) - 1 <= withSpacing) {
      last = i;
      break;
    }
  }
  if (last == -1) last = getItemCount() - 1;
  if (firstIndex) *firstIndex = first;
  if (lastIndex) *lastIndex = last;
  if (position) *position = offset;
  return first != -1;
}

// Turns a page into a layer coordinate along the scrolling axis. The horizontal offset is negated
// because the layer moves left to show later items.
float QMScrollLayer::pageScrollCoordinate(float page, int* firstIndex, int* lastIndex) const {
  float offset = 0;
  if (items_.empty()) {
    // Nothing to show: the position stays.
    if (firstIndex) *firstIndex = -1;
    if (lastIndex) *lastIndex = -1;
    return axis(getPosition());
  }
  if (getPageItems(page, firstIndex, lastIndex, &offset)) {
    return isHScrollbox() ? -offset : offset;
  }
  // A page that the content enters only by a narrow strip: the end of the range.
  return isHScrollbox() ? getMinPosition() : getMaxPosition();
}

// --- Scrolling ---

void QMScrollLayer::placeAt(float c) {
  setPosition(isHScrollbox() ? Vec2(c, getPositionY()) : Vec2(getPositionX(), c));
}

void QMScrollLayer::runScroll(fe::Action* steps) {
  // Two scrolls at once would both move the layer, so the earlier one goes first. The tag also
  // lets doEventTouchAble() stop the scroll.
  stopActionByTag(kScrollActionTag);
  steps->setTag(kScrollActionTag);
  runAction(steps);
}

// Decides where the layer comes to rest. Callers that changed the range rather than ended a drag
// pass 0 and 0, which rules out a fling and only brings the layer back inside its limits.
void QMScrollLayer::updateScrollPosition(float distance, int64_t milliseconds) {
  if (!pageScrollAni_) return;
  const bool h = isHScrollbox();
  if (pageMode_) {
    // Content moves with the finger, so dragging left or up asks for the next page. Horizontally,
    // -120 turns forward and -80 returns to the current page.
    bool forward = h ? distance < -kPageTurnDistance : distance > kPageTurnDistance;
    bool back = h ? distance > kPageTurnDistance : distance < -kPageTurnDistance;
    if (forward) {
      showNextPage();
    } else if (back) {
      showPrevPage();
    } else {
      showCurrPage(true);
    }
    return;
  }

  const float c = axis(getPosition());
  const float min = getMinPosition(), max = getMaxPosition();
  fe::Size win = fe::Director::instance()->getWinSize();
  const float w = h ? win.width : win.height;
  auto to = [this](float coordinate) {
    return isHScrollbox() ? Vec2(coordinate, getPositionY()) : Vec2(getPositionX(), coordinate);
  };
  // The callback holds a reference, so the layer stays alive for as long as the scroll sequence
  // does.
  fe::RefPtr<QMScrollLayer> self(this);
  auto stopped = [self] { self->doEventScrollStoped(self.get()); };

  float rest = c;
  fe::Action* steps = nullptr;
  // The lower bound of 1 also guards the division below against zero.
  if (milliseconds >= 1 && milliseconds <= kFlingMaxMs && std::fabs(distance) > kFlingDistance) {
    // Whole numbers on purpose: drags of 201 ms and more aim nowhere, yet still animate.
    const int64_t q = kFlingFactor / milliseconds;
    // A drag of -60 in 100 ms has q = 2 and aims 120 further left; the same drag in 60 ms has q =
    // 3 and aims 180 further.
    const float target = std::clamp(c + static_cast<float>(q) * distance, min - w, max + w);
    if (target < min || target > max) {
      rest = target < min ? min : max;
      float overshoot = target < min ? min - kOvershoot : max + kOvershoot;
      // With limited scrolling the layer must not pass its end, so an empty delay takes the place
      // of the overshoot.
      fe::FiniteTimeAction* out =
          limitScroll_ ? static_cast<fe::FiniteTimeAction*>(fe::DelayTime::create(0))
                       : fe::EaseSineIn::create(fe::MoveTo::create(kOvershootTime, to(overshoot)));
      steps = fe::Sequence::create(
          out, fe::EaseSineOut::create(fe::MoveTo::create(kSettleTime, to(rest))),
          fe::CallFunc::create(stopped));
    } else {
      rest = target;
      steps =
          fe::Sequence::create(fe::EaseSineOut::create(fe::MoveTo::create(kSettleTime, to(rest))),
                               fe::CallFunc::create(stopped));
    }
  } else if (c < min || c > max) {
    // Released beyond an end without a fling: spring back to that end.
    rest = c < min ? min : max;
    steps = fe::Sequence::create(fe::EaseSineOut::create(fe::MoveTo::create(kSpringTime, to(rest))),
                                 fe::CallFunc::create(stopped));
  }
  // Runs before the movement starts and uses the resting place, so textures there begin to load
  // while the layer is still on its way.
  if (lazyLoad_) lazyLoadPage(getPageFromPosition(rest), true);
  if (steps) {
    runScroll(steps);
  } else {
    // No movement is needed, so the stop is reported at once; listeners get the event either way.
    doEventScrollStoped(this);
  }
}

void QMScrollLayer::showPage(float page, bool loadTextures, bool animated) {
  // With animation a page out of range is held at the nearest end; without it the pages wrap
  // around. Of 5 pages, page 5 then becomes 0 and page -1 becomes 4.
  if (page < 0) page = pageScrollAni_ ? 0 : pageCount_ - 1;
  if (page >= pageCount_) page = pageScrollAni_ ? pageCount_ - 1 : 0;
  if (page < 0) page = 0;  // no pages at all
  currentPage_ = page;
  const float c = pageScrollCoordinate(page, nullptr, nullptr);
  if (lazyLoad_) lazyLoadPage(page, loadTextures);
  if (!pageScrollAni_ || !animated) {
    placeAt(c);
    doEventScrollStoped(this);
  } else {
    fe::RefPtr<QMScrollLayer> self(this);
    Vec2 target = isHScrollbox() ? Vec2(c, getPositionY()) : Vec2(getPositionX(), c);
    runScroll(fe::Sequence::create(
        fe::EaseSineOut::create(fe::MoveTo::create(kSettleTime, target)),
        fe::CallFunc::create([self] { self->doEventScrollStoped(self.get()); })));
  }
  // Runs right after the move is started, so an animated turn reports the new page before the stop
  // event, and an immediate one after it.
  if (currentPage_ != previousPage_) {
    trackBarSelect(static_cast<int>(currentPage_));
    if (onPageChange_) {
      // Calls a copy, so the handler may replace onPageChange_ while it runs.
      auto fn = onPageChange_;
      fn(this, static_cast<int>(currentPage_), static_cast<int>(previousPage_));
    }
  }
  // Updated only after the callback, which needs the old page number as well as the new one.
  previousPage_ = currentPage_;
  firstPageLoaded_ = true;
}

void QMScrollLayer::loadFirstPageOnce(bool loadTextures, bool animated) {
  // showPage() sets the flag and both init functions clear it, so a rebuilt strip shows its first
  // page again.
  if (!firstPageLoaded_) showPage(currentPage_, loadTextures, animated);
}

void QMScrollLayer::showPageAndHideOther(float page) {
  showPage(page, lazyLoad_, false);
  int first = -1, last = -1;
  // Uses currentPage_ rather than the argument, since showPage() may have clamped or wrapped it.
  // The lazy loader also shows the neighbouring pages, and the loop below hides those again.
  pageScrollCoordinate(currentPage_, &first, &last);
  for (int i = 0; i < getItemCount(); ++i) {
    if (i >= first && i <= last && first != -1) continue;
    if (fe::Node* node = items_[i]->getContentNode()) node->setVisible(false);
  }
}

void QMScrollLayer::showLast(bool loadTextures, bool animated) {
  if (pageMode_) {
    showPage(pageCount_ - 1, loadTextures, animated);
    return;
  }
  placeAt(isHScrollbox() ? getMinPosition() : getMaxPosition());
  // The layer already stands at its end, so this call serves to load the textures around it and
  // report the stop.
  updateScrollPosition(0, 0);
}

// Keeps the page and its two neighbours visible and loaded. With three items to a page, page 1
// covers items 0 to 8. Items outside are only hidden; their textures are not released here.
void QMScrollLayer::lazyLoadPage(float page, bool asynchronous) {
  if (items_.empty()) return;
  int first = -1, last = -1;
  pageScrollCoordinate(page, &first, &last);
  // When no item begins on the page, last still names the item to load.
  if (first == -1) first = last;
  if (page > 0) {
    int f = -1, l = -1;
    pageScrollCoordinate(page - 1, &f, &l);
    if (f != -1) first = std::min(first, f);
  }
  if (page < pageCount_ - 1) {
    int f = -1, l = -1;
    pageScrollCoordinate(page + 1, &f, &l);
    last = std::max(last, l);
  }
  for (int i = 0; i < getItemCount(); ++i) {
    QMBase* widget = items_[i]->getContentBase();
    fe::Node* node = items_[i]->getContentNode();
    if (!widget || !node) continue;
    if (i >= first && i <= last) {
      widget->loadSpriteTexture(asynchronous);
      node->setVisible(true);
    } else {
      node->setVisible(false);
    }
  }
}

void QMScrollLayer::pauseScroll() {
  // A resume still waiting for its timer would otherwise switch scrolling back on after this
  // pause.
  unschedule(&QMScrollLayer::onResumeScrollTimer);
  scrollPaused_ = true;
  setHorizontalMove(false);
  setVerticalMove(false);
  setEnabled(false, false);
}

void QMScrollLayer::resumeScroll() {
  // Scrolling returns only when the timer fires; a pauseScroll() before that cancels it.
  scheduleOnce(&QMScrollLayer::onResumeScrollTimer, kResumeDelay);
}

void QMScrollLayer::onResumeScrollTimer(float) {
  scrollPaused_ = false;
  setHorizontalMove(isHScrollbox());
  setVerticalMove(!isHScrollbox());
  setEnabled(true, false);
}

void QMScrollLayer::setLimitScroll(bool limit, float endRoom, float startRoom) {
  limitScroll_ = limit;
  if (!limit) {
    setMoveAbleRect(Rect());
    return;
  }
  const float min = getMinPosition(), max = getMaxPosition();
  // For limits of -1200 and 0 and a room of 50 on both sides, the area starts at -1250 and is 1300
  // long. The wide cross axis leaves only the scrolling axis limited. The area is fixed at this
  // call, so call again after the length or the end spaces change.
  const float length = max - min + startRoom + endRoom;
  setMoveAbleRect(isHScrollbox() ? Rect(min - startRoom, -10000, length, 20000)
                                 : Rect(-10000, min - startRoom, 20000, length));
}

void QMScrollLayer::setScrollFirstLastSpace(float first, float last) {
  firstSpace_ = first;
  lastSpace_ = last;
  updateScrollPosition(0, 0);
}

// Expects the length with the layer's scale already applied, as refreshScrollContent() passes it.
void QMScrollLayer::setScrollContentLength(float length) {
  if (isHScrollbox()) {
    contentWidth_ = length;
  } else {
    contentHeight_ = length;
  }
}

void QMScrollLayer::refreshScrollContent() {
  float length = 0;
  for (const auto& item : items_) {
    length += itemSpacing_ + (isHScrollbox() ? item->getWidth() : item->getHeight());
  }
  setScrollContentLength(length * axisScale());
  // While paused only the length changes, and the layer is not moved.
  if (!scrollPaused_) updateScrollPosition(0, 0);
}

void QMScrollLayer::setScrollRect(const Rect& rect) {
  scrollRect_ = touchRect_ = rect;
  if (isClipAreaEnabled()) setClipArea(rect, true);
  setCustomizeTouchRect(touchRect_, true);
  updateScrollPosition(0, 0);
}

void QMScrollLayer::resetScrollRectWithBoundingBox() {
  // Must come before setScrollRect(), which already measures the limits from this position.
  firstPagePosition_ = getPosition();
  setScrollRect(getBoundingBox());
}

// --- Changing the items ---

namespace {
// Makes each timer key unique, so overlapping insertions and removals do not displace each other's
// timers.
int gItemKeyCounter = 0;

std::string nextItemKey(const char* prefix) {
  return std::string(prefix) + std::to_string(++gItemKeyCounter);
}
}  // namespace

// The item joins items_ at once and later items slide aside, but its node is placed only when the
// slide is over. The returned point is where it will then stand.
Vec2 QMScrollLayer::insertItem(int index, QMScrollItem* item, float duration,
                               std::function<void(QMScrollLayer*)> callback, float delay) {
  if (!item) return Vec2();
  const bool h = isHScrollbox();
  index = std::clamp(index, 0, getItemCount());
  fe::RefPtr<QMScrollItem> held(item);
  items_.insert(items_.begin() + index, held);
  fe::RefPtr<fe::Node> node(item->getContentNode());

  float before = 0;
  for (int i = 0; i < index; ++i) {
    before += (h ? items_[i]->getWidth() : items_[i]->getHeight()) + itemSpacing_;
  }
  const float extent = h ? item->getWidth() : item->getHeight();
  Vec2 point;
  if (node) {
    fe::Size size = item->getContentBase()->getContentScaleSize();
    Vec2 anchor = node->getAnchorPoint();
    if (h) {
      // Items built from children are laid out from the layer's own edge, the others from the
      // window's.
      float start = builtFromSubNodes_ ? 0 : scrollRect_.getMinX();
      // Centres the widget within its extent: after 200 of earlier items, a widget of 100 with
      // anchor 0.5 in an extent of 120 lands at 200 + 10 + 50 = 260.
      point = Vec2(start + before + (extent - size.width) / 2 + anchor.x * size.width,
                   node->getPositionY());
    } else {
      float start = builtFromSubNodes_ ? getContentSize().height : scrollRect_.getMaxY();
      point = Vec2(node->getPositionX(),
                   start - before - (extent - size.height) / 2 - (1 - anchor.y) * size.height);
    }
  }

  // The new item already sits at index, so the ones to shift begin one later. Their tags change
  // now, before the slide, to agree with items_ straight away.
  for (int i = index + 1; i < getItemCount(); ++i) {
    fe::Node* n = items_[i]->getContentNode();
    QMBase* w = items_[i]->getContentBase();
    if (!n || !w) continue;
    n->setTag(n->getTag() + 1);
    Vec2 by = h ? Vec2(extent + itemSpacing_, 0) : Vec2(0, -(extent + itemSpacing_));
    n->runAction(fe::Sequence::create(fe::DelayTime::create(delay),
                                      fe::MoveBy::create(duration, by),
                                      fe::CallFunc::create([w] { w->saveCurrentPosition(); })));
  }
  if (node) node->setTag(index);

  fe::RefPtr<QMScrollLayer> self(this);
  // The captured references keep the layer, the item and its node alive until the timer fires.
  scheduleOnce(
      [self, node, held, point, callback](float) {
        if (node) {
          if (node->getParent() != self.get()) {
            // Detaches without cleanup, so the node's running actions and timers survive the
            // change of parent.
            node->removeFromParentAndCleanup(false);
            self->addChild(node.get());
          }
          node->setPosition(point);
          if (QMBase* w = held->getContentBase()) w->saveCurrentPosition();
        }
        // Comes before the callback, so that the caller already sees the new length and limits.
        self->refreshScrollContent();
        if (callback) callback(self.get());
      },
      delay + duration, nextItemKey("scrollInsertItemKey"));
  return point;
}

Vec2 QMScrollLayer::addItem(QMScrollItem* item, float duration,
                            std::function<void(QMScrollLayer*)> callback, float delay) {
  return insertItem(getItemCount(), item, duration, std::move(callback), delay);
}

// The item leaves items_ and later ones are renumbered at once, while their nodes slide to close
// the gap. The content length shrinks only after the slide, so the layer does not spring back too
// early. An index out of range does nothing, and the callback is not called.
void QMScrollLayer::removeItem(int index, float duration, bool removeNode,
                               std::function<void(QMScrollLayer*)> callback) {
  if (index < 0 || index >= getItemCount()) return;
  const bool h = isHScrollbox();
  fe::RefPtr<QMScrollItem> item = items_[index];
  const float extent = (h ? item->getWidth() : item->getHeight()) + itemSpacing_;
  for (int i = index + 1; i < getItemCount(); ++i) {
    fe::Node* n = items_[i]->getContentNode();
    QMBase* w = items_[i]->getContentBase();
    if (!n || !w) continue;
    n->setTag(n->getTag() - 1);
    Vec2 by = h ? Vec2(-extent, 0) : Vec2(0, extent);
    n->runAction(fe::Sequence::create(fe::MoveBy::create(duration, by),
                                      fe::CallFunc::create([w] { w->saveCurrentPosition(); })));
  }
  if (removeNode) {
    if (fe::Node* n = item->getContentNode()) n->removeFromParent();
  }
  items_.erase(items_.begin() + index);
  fe::RefPtr<QMScrollLayer> self(this);
  scheduleOnce(
      [self, callback](float) {
        self->refreshScrollContent();
        if (callback) callback(self.get());
      },
      duration, nextItemKey("scrollRemoveItemKey"));
}

void QMScrollLayer::removeItem(QMScrollItem* item, float duration, bool removeNode,
                               std::function<void(QMScrollLayer*)> callback) {
  for (int i = 0; i < getItemCount(); ++i) {
    // Returns right away because the removal shifts the indices this loop runs on.
    if (items_[i].get() == item) return removeItem(i, duration, removeNode, std::move(callback));
  }
}

void QMScrollLayer::removeItem(fe::Node* node, float duration, bool removeNode,
                               std::function<void(QMScrollLayer*)> callback) {
  if (node) removeItem(node->getTag(), duration, removeNode, std::move(callback));
}

// --- Events and settings ---

void QMScrollLayer::doEventScrollStoped(fe::Node*) {
  if (auto fn = onScrollStoped_) fn(this);
}

void QMScrollLayer::setIsPageScrollAni(bool on) {
  pageScrollAni_ = on;
  // Turning this off also ends dragging, makes showPage() jump and wrap around, and leaves
  // updateScrollPosition() without effect.
  setMoveAble(on);
}

void QMScrollLayer::setSpriteItemSelectedSuffix(const char* selected, const char* second) {
  selectedSuffix_ = selected;
  secondSuffix_ = second;
}

// An index out of range, such as -1, just clears the selection. The old item is deselected first,
// so choosing the same index again leaves it selected.
void QMScrollLayer::setSelectedItem(int index) {
  preSelectedItem_ = selectedItem_;
  if (QMScrollItem* before = getItem(selectedItem_)) {
    if (QMBase* w = before->getContentBase()) w->setIsSelected(false);
  }
  selectedItem_ = index;
  if (QMScrollItem* now = getItem(index)) {
    if (QMBase* w = now->getContentBase()) w->setIsSelected(true);
  }
}

void QMScrollLayer::setBackground(QMBase* background, float x, float y) {
  if (background_) background_->removeFromParentAndCleanup(true);
  background_ = background ? background->nodeInstance() : nullptr;
  if (!background_) return;
  background_->setPosition(x, y);
  // The low order draws the background behind the items.
  addChild(background_.get(), -1000);
}

void QMScrollLayer::onItemClick(fe::Node* node, QMTouchEvent* event) {
  if (!event || !onItemClick_) return;
  // Either point inside the touch area is enough. A click with both outside is dropped, as on an
  // item that has scrolled out of the window.
  if (!touchRect_.containsPoint(lastTouchLocation_) &&
      !touchRect_.containsPoint(Vec2(event->x, event->y))) {
    return;
  }
  auto fn = onItemClick_;
  fn(node, event);
}

// --- Widget and engine hooks ---

bool QMScrollLayer::doEventTouchAble(fe::Node* node, QMTouchEvent* event) {
  // A finger catches a moving strip where it is. The stopped sequence never reaches its last step,
  // so no stop event comes from it.
  stopActionByTag(kScrollActionTag);
  lastTouchLocation_ = Vec2(event->x, event->y);
  return QMLayer::doEventTouchAble(node, event);
}

bool QMScrollLayer::doEventWillMoveTo(fe::Node* node, QMTouchEvent* event) {
  if (!limitScroll_ && event->touch) {
    fe::Node* parent = getParent();
    Vec2 world = event->touch->getLocation();
    Vec2 finger = parent ? parent->convertToNodeSpace(world) : world;
    const float movement = axis(finger) - axis(lastTouchLocation_);
    // Updated inside the limits too, so the first step beyond an end measures only the latest
    // movement, not the whole drag.
    lastTouchLocation_ = finger;
    const float c = axis(getPosition());
    const float min = getMinPosition(), max = getMaxPosition();
    if (c < min || c > max) {
      const float end = c < min ? min : max;
      // Resistance grows with distance: a movement of 10 shifts the layer by 5 when it is 50
      // beyond the end, and by 2.5 when it is 150 beyond.
      const float damped = c + movement * kDamping / (std::fabs(c - end) + kDamping);
      if (isHScrollbox()) {
        event->x = damped;
      } else {
        event->y = damped;
      }
      // The widget drag places the node where it proposed; the damped place is set here.
      if (!QMLayer::doEventWillMoveTo(node, event)) return false;
      setPosition(event->x, event->y);
      doEventMoving(node, event);
      return false;
    }
  }
  return QMLayer::doEventWillMoveTo(node, event);
}

void QMScrollLayer::doEventMoveEnded(fe::Node* node, QMTouchEvent* event) {
  QMLayer::doEventMoveEnded(node, event);
  // Pausing in the middle of a drag must not let its release start a scroll.
  if (!isEnabled() || scrollPaused_) return;
  updateScrollPosition(axis(event->offsetFromStartInWorld), event->millisecondsSinceBegan);
}

bool QMScrollLayer::containsTouchLocation(fe::Touch* touch) {
  if (!touch) return false;
  if (hasCustomizeTouchRect()) {
    // A custom area lies in the parent's space and so stays fixed while the layer scrolls. Without
    // one, the layer's own content area is tested, which moves with it.
    fe::Node* parent = getParent();
    Vec2 p = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    return getCustomizeTouchRect().containsPoint(p);
  }
  return getContentRectInNode().containsPoint(convertTouchToNodeSpace(touch));
}

void QMScrollLayer::onEnter() {
  QMLayer::onEnter();
  // Only the first entry after a build shows the page; entering again keeps the scroll position.
  loadFirstPageOnce(true, false);
}

void QMScrollLayer::onExit() {
  QMLayer::onExit();
}

void QMScrollLayer::update(float dt) {
  QMLayer::update(dt);
  if (!backgroundLocked_ || !hasProtectedNode()) return;
  fe::Node* parent = getParent();
  Vec2 centre = scrollRect_.center();
  // The window's centre is fixed in the parent's space, so going through world space gives the
  // point in the layer that cancels its movement. With the layer's origin at -300 and scale 1, a
  // centre at x = 400 becomes 700.
  Vec2 world = parent ? parent->convertToWorldSpace(centre) : centre;
  Vec2 inLayer = convertToNodeSpace(world);
  for (fe::Node* child : getProtectedNode()->getChildren()) {
    if (child->getTag() == kBackgroundTag) child->setPosition(inLayer);
  }
}

// --- The two kinds ---

QMHScrollLayer* QMHScrollLayer::create() {
  return fe::createDefault<QMHScrollLayer>();
}

float QMHScrollLayer::getItemScrollPosition(int index) const {
  // The sum includes the item at index itself: with widths of 100, no spacing and scale 1, index 1
  // gives -200 unless the far limit comes first.
  float sum = 0;
  for (int i = 0; i <= index && i < getItemCount(); ++i)
    sum += items_[i]->getWidth() + itemSpacing_;
  return std::max(-sum * getScaleX(), getMinPosition());
}

QMVScrollLayer* QMVScrollLayer::create() {
  return fe::createDefault<QMVScrollLayer>();
}

QMVScrollLayer::QMVScrollLayer() {
  setHorizontalMove(false);
  setVerticalMove(true);
}

float QMVScrollLayer::getItemScrollPosition(int index) const {
  // Positive here, because a vertical strip moves up to show later items, and therefore capped by
  // the maximum.
  float sum = 0;
  for (int i = 0; i <= index && i < getItemCount(); ++i)
    sum += items_[i]->getHeight() + itemSpacing_;
  return std::min(sum * getScaleY(), getMaxPosition());
}
