#pragma once

#include <string>
#include <vector>

namespace fe {
class Node;
}  // namespace fe
class MainGiftManger;
class QMLayer;
class QMScrollLayer;
class QMSprite;
class BtnScrollPostionTip;
class P009Slider;

// One room gift in the bar: its icon (dark while the gift is not won), its "new" mark, and the
// copy of the icon in the layer above everything that is shown while the item is handled.
class P009Item {
 public:
  static constexpr int m_cloneNormalZoder = 1;
  static constexpr int m_cloneTouchZoder = 2;

  virtual ~P009Item() = default;

  virtual P009Slider* getSlider() const { return slider; }
  virtual void setSlider(P009Slider* v) { slider = v; }
  virtual QMLayer* getLayer() const { return layer; }
  virtual void setLayer(QMLayer* v) { layer = v; }
  virtual int getIndex() const { return index; }
  virtual void setIndex(int v) { index = v; }
  virtual QMSprite* getIcon() const { return icon; }
  virtual void setIcon(QMSprite* v) { icon = v; }
  virtual QMSprite* getClone() const { return clone; }
  virtual void setClone(QMSprite* v) { clone = v; }
  virtual QMSprite* getNew() const { return newMark; }
  virtual void setNew(QMSprite* v) { newMark = v; }
  virtual bool getBackToBar() const { return backToBar; }
  virtual void setBackToBar(bool v) { backToBar = v; }
  virtual bool getIsUsed() const { return isUsed; }
  virtual void setIsUsed(bool v) { isUsed = v; }

  void doInit(QMLayer* layer, int index, P009Slider* page);
  // The gift is won.
  bool isCanTouch();
  bool isMyNode(fe::Node* node) const;
  void pageChange(int) {}
  void setTouchZoder(bool touching);
  bool isNew() const;
  void setNotNew();
  void setUsed(bool used);
  MainGiftManger* getGiftManager() const;

  std::string lockedPicture = "game/P009_room/bar/black.png";

 private:
  P009Slider* slider = nullptr;
  QMLayer* layer = nullptr;
  int index = 0;
  QMSprite* icon = nullptr;
  QMSprite* clone = nullptr;
  QMSprite* newMark = nullptr;
  bool backToBar = false;
  bool isUsed = false;
};

// One page of the bar: its scroller of gifts, its tab with a "new" mark, and the room's scroll
// arrows, which follow the page shown.
class P009Slider {
 public:
  static constexpr int kWallPaperPage = 4;

  virtual ~P009Slider() = default;

  virtual int getIndex() const { return index; }
  virtual void setIndex(int v) { index = v; }
  virtual QMScrollLayer* getScroll() const { return scroll; }
  virtual void setScroll(QMScrollLayer* v) { scroll = v; }
  virtual QMSprite* getButton() const { return button; }
  virtual void setButton(QMSprite* v) { button = v; }
  virtual QMSprite* getNew() const { return newMark; }
  virtual void setNew(QMSprite* v) { newMark = v; }
  virtual std::vector<P009Item>& getItemArray() { return itemArray; }
  virtual void setItemArray(const std::vector<P009Item>& v) { itemArray = v; }
  virtual BtnScrollPostionTip* getBtnScrollPostionTipUtil() const { return tipUtil; }
  virtual void setBtnScrollPostionTipUtil(BtnScrollPostionTip* v) { tipUtil = v; }

  static bool isWallPaper(int page) { return page == kWallPaperPage; }
  bool isWallPaper() const { return isWallPaper(index); }
  bool isMyNode(fe::Node* node) const;
  P009Item* getItem(fe::Node* node);
  P009Item* getItemByIndex(int item);
  // Shows and resumes this page's scroller when `page` is this page, else pauses and hides it.
  void pageChange(int page);
  void visibleNew();
  // The first time only: scrolls the first new gift to the middle of the screen.
  void rollToNew();
  void enableSliderTag(bool) {}

 private:
  int index = 0;
  QMScrollLayer* scroll = nullptr;
  QMSprite* button = nullptr;
  QMSprite* newMark = nullptr;
  std::vector<P009Item> itemArray;
  BtnScrollPostionTip* tipUtil = nullptr;
  bool rollPending = true;
};
