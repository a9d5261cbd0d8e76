#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollItem.h"

class QMTrackBar;

// The clipped scroller and pager. Its own position is the scroll position: the layer is dragged
// along one axis and its children are the items. After the finger lifts it flings with an ease,
// springs back into its range with a short overshoot or, in page mode, snaps to a page. It can
// load the pictures of the items near the visible page only, keep a background over the visible
// area, pause while a screen drags one of its items elsewhere, and say when it comes to rest.
//
// Positions, the scroll and touch rectangles, the first page position and the content lengths
// are in the parent's space. The horizontal and vertical kinds are QMHScrollLayer and
// QMVScrollLayer.
class QMScrollLayer : public QMLayer {
 public:
  using ItemClickCallback = std::function<void(fe::Node*, QMTouchEvent*)>;
  using PageChangeCallback = std::function<void(fe::Node*, int page, int previousPage)>;
  using ScrollStopedCallback = std::function<void(QMScrollLayer*)>;
  using Items = std::vector<fe::RefPtr<QMScrollItem>>;

  // Marks the scroll animation; a new one stops the old.
  static constexpr int kScrollActionTag = 3101;
  // Children of the protected node with this tag stay centred on the visible area.
  static constexpr int kBackgroundTag = 32020;

  QMScrollLayer();
  ~QMScrollLayer() override;

  // --- Building ---
  // The items are the widget children as placed: the scroll rectangle is the layer's bounding
  // box, each item reaches halfway to its neighbours. With clip, drawing is clipped to it.
  void initWithSubNodes(bool clip);
  // Lays the given items out in a row (or column) from the scroll rectangle's start.
  void initWithItems(const Items& items, const fe::Rect& scrollRect, const fe::Rect& touchRect,
                     bool lazyLoad, uint8_t effectOpacity, const fe::Color3B& effectColor,
                     bool clickable, const std::vector<fe::Rect>* cellTouchRects, bool clip,
                     float spacing, float startOffset);
  // Keeps a scene file's background over the visible area.
  void lockLayerJsonBackground();

  // --- Queries ---
  const Items& getItems() const { return items_; }
  // Null for an index outside the list.
  QMScrollItem* getItem(int index) const;
  QMScrollItem* getItem(fe::Node* node) const;
  int getItemIndex(fe::Node* node) const;
  int getItemCount() const { return static_cast<int>(items_.size()); }
  float getPageCount() const { return pageCount_; }
  // The page shown in page mode, otherwise the (fractional) page of the scroll position.
  float getCurrentPage() const;
  // The first item of the current page; the last item when the page has none; null without
  // items.
  QMScrollItem* getCurrentPageFirstItem();
  float getPageFromPosition(float position) const;
  float getMinPosition() const;
  float getMaxPosition() const;
  fe::Vec2 getFirstPagePosition() const { return firstPagePosition_; }
  fe::Vec2 getLastPagePosition() const;
  fe::Rect getScrollRect() const { return scrollRect_; }
  fe::Rect getTouchRect() const { return touchRect_; }
  bool isScrollPaused() const { return scrollPaused_; }
  bool getIsPageScrollAni() const { return pageScrollAni_; }
  int getSelectedItem() const { return selectedItem_; }
  int getPreSelectedItem() const { return preSelectedItem_; }
  QMTrackBar* getPageChangedTrackbar() const;
  bool isLimitScroll() const { return limitScroll_; }
  bool isPageMode() const { return pageMode_; }
  void setPageMode(bool on) { pageMode_ = on; }
  bool isLazyLoad() const { return lazyLoad_; }
  void setLazyLoad(bool on) { lazyLoad_ = on; }
  float getItemSpacing() const { return itemSpacing_; }

  // --- Scrolling ---
  // Settles after a drag of `distance` along the axis that lasted `milliseconds`; (0, 0) snaps
  // to the page in page mode and otherwise springs back into the range or reports the stop.
  void updateScrollPosition(float distance, int64_t milliseconds);
  // Out-of-range pages are clamped, or wrap round when page scroll animation is off.
  void showPage(float page, bool loadTextures, bool animated);
  void showCurrPage(bool animated) { showPage(currentPage_, true, animated); }
  void showNextPage() { showPage(currentPage_ + 1, true, true); }
  void showPrevPage() { showPage(currentPage_ - 1, true, true); }
  void loadFirstPageOnce(bool loadTextures, bool animated);
  void showPageAndHideOther(float page);
  void showLast(bool loadTextures, bool animated);
  void pauseScroll();
  // Takes effect 0.1 seconds later.
  void resumeScroll();
  // Limit mode: dragging is clamped to the range widened by the rooms (as at this call).
  void setLimitScroll(bool limit, float endRoom, float startRoom);
  void setScrollFirstLastSpace(float first, float last);
  void setScrollContentLength(float length);
  void refreshScrollContent();
  void setScrollRect(const fe::Rect& rect);
  void resetScrollRectWithBoundingBox();

  // --- Changing the items ---
  // Returns where the new item will stand; it moves in after delay + duration.
  fe::Vec2 insertItem(int index, QMScrollItem* item, float duration,
                      std::function<void(QMScrollLayer*)> callback, float delay);
  fe::Vec2 addItem(QMScrollItem* item, float duration, std::function<void(QMScrollLayer*)> callback,
                   float delay);
  void removeItem(int index, float duration, bool removeNode,
                  std::function<void(QMScrollLayer*)> callback);
  void removeItem(QMScrollItem* item, float duration, bool removeNode,
                  std::function<void(QMScrollLayer*)> callback);
  void removeItem(fe::Node* node, float duration, bool removeNode,
                  std::function<void(QMScrollLayer*)> callback);

  // --- Events and settings ---
  virtual void doEventScrollStoped(fe::Node* node);
  void setOnScrollStoped(ScrollStopedCallback fn) { onScrollStoped_ = std::move(fn); }
  void setOnPageChange(PageChangeCallback fn) { onPageChange_ = std::move(fn); }
  void setOnItemClick(ItemClickCallback fn) { onItemClick_ = std::move(fn); }
  void setPageChangedTrackbar(QMTrackBar* trackBar);
  void setIsPageScrollAni(bool on);
  void setFirstPageLoaded(bool loaded) { firstPageLoaded_ = loaded; }
  void setSpriteItemSelectedSuffix(const char* selected, const char* second);
  void setSelectedItem(int index);
  void setBackground(QMBase* background, float x, float y);

  // --- Kinds ---
  virtual bool isHScrollbox() const = 0;
  // The scroll coordinate that brings item `index` to the start, kept inside the range.
  virtual float getItemScrollPosition(int index) const = 0;
  // The items of a page, and the scroll coordinate offset that shows it. False when the page
  // has no first item (no items, or only a narrow strip of content on it).
  virtual bool getPageItems(float page, int* firstIndex, int* lastIndex, float* position) const;

  // --- Widget and engine hooks ---
  bool doEventTouchAble(fe::Node* node, QMTouchEvent* event) override;
  bool doEventWillMoveTo(fe::Node* node, QMTouchEvent* event) override;
  void doEventMoveEnded(fe::Node* node, QMTouchEvent* event) override;
  // The custom touch rectangle is in the parent's space here.
  bool containsTouchLocation(fe::Touch* touch) override;
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 protected:
  // The axis coordinate of a point.
  float axis(const fe::Vec2& p) const { return isHScrollbox() ? p.x : p.y; }
  float axisScale() const { return isHScrollbox() ? getScaleX() : getScaleY(); }
  // The scroll rectangle's length along the axis.
  float pageLength() const;
  float contentLength() const { return isHScrollbox() ? contentWidth_ : contentHeight_; }
  // Moves the layer to the axis coordinate `c`.
  void placeAt(float c);
  // Runs the tagged animation `steps` (then the stop event).
  void runScroll(fe::Action* steps);
  void lazyLoadPage(float page, bool asynchronous);
  void onItemClick(fe::Node* node, QMTouchEvent* event);
  void onResumeScrollTimer(float dt);
  void computePageCount();
  // The page's scroll coordinate, or the end of the range when it has no first item.
  float pageScrollCoordinate(float page, int* firstIndex, int* lastIndex) const;
  void trackBarShowPages();
  void trackBarSelect(int page);

  bool lazyLoad_ = false;
  Items items_;
  bool builtFromSubNodes_ = false;
  float contentWidth_ = 0, contentHeight_ = 0;
  float pageCount_ = 0;
  float currentPage_ = 0, previousPage_ = 0;
  fe::Rect scrollRect_;
  fe::Rect touchRect_;
  int selectedItem_ = -1, preSelectedItem_ = -2;
  float itemSpacing_ = 0;
  // Observed, not held: a page indicator removed before the scroller is simply forgotten.
  fe::WeakRef<QMTrackBar> trackBar_;
  fe::RefPtr<fe::Node> background_;
  ItemClickCallback onItemClick_;
  PageChangeCallback onPageChange_;
  ScrollStopedCallback onScrollStoped_;
  bool pageScrollAni_ = true;
  bool firstPageLoaded_ = false;
  const char* selectedSuffix_ = nullptr;
  const char* secondSuffix_ = nullptr;
  bool scrollPaused_ = false;
  bool limitScroll_ = false;
  fe::Vec2 firstPagePosition_;
  fe::Vec2 lastTouchLocation_;
  float firstSpace_ = 0, lastSpace_ = 0;
  bool pageMode_ = false;
  bool backgroundLocked_ = false;
};

// Items run left to right; moving the layer left shows later items.
class QMHScrollLayer : public QMScrollLayer {
 public:
  static QMHScrollLayer* create();
  bool isHScrollbox() const override { return true; }
  float getItemScrollPosition(int index) const override;
};

// Items run top to bottom; moving the layer up shows later items.
class QMVScrollLayer : public QMScrollLayer {
 public:
  static QMVScrollLayer* create();
  QMVScrollLayer();
  bool isHScrollbox() const override { return false; }
  float getItemScrollPosition(int index) const override;
};
