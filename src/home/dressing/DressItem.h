#pragma once

#include "bridge/data/NumberText.h"
#include "engine/core/Types.h"

namespace fe {
class Node;
}
class QMLayer;
class QMSprite;

// One item icon on a wardrobe shelf: the shelf entry "cabinet_NN" with its icon "ico", its grip
// point "node" and the wish mark "fever". Categories are 1 head, 2 glasses, 3 body, 4 foot; items
// count from 1 in shelf order.
class DressItem : public c_ToNumber {
 public:
  virtual ~DressItem() = default;

  virtual int getScrollIndex() const { return scrollIndex_; }
  virtual void setScrollIndex(int category) { scrollIndex_ = category; }
  virtual int getIndex() const { return index_; }
  virtual void setIndex(int item) { index_ = item; }
  virtual QMLayer* getLayer() const { return layer_; }
  virtual void setLayer(QMLayer* layer) { layer_ = layer; }
  virtual QMSprite* getBg() const { return bg_; }
  virtual void setBg(QMSprite* bg) { bg_ = bg; }
  virtual QMSprite* getIcon() const { return icon_; }
  virtual void setIcon(QMSprite* icon) { icon_ = icon; }
  virtual fe::Node* getNode() const { return node_; }
  virtual void setNode(fe::Node* node) { node_ = node; }
  virtual QMSprite* getNew() const { return new_; }
  virtual void setNew(QMSprite* mark) { new_ = mark; }
  virtual QMSprite* getSpRecommend() const { return spRecommend_; }
  virtual void setSpRecommend(QMSprite* mark) { spRecommend_ = mark; }
  virtual bool getUsedOnce() const { return usedOnce_; }
  virtual void setUsedOnce(bool used) { usedOnce_ = used; }
  virtual fe::Vec2 getTouchOffset() const { return touchOffset_; }
  virtual void setTouchOffset(const fe::Vec2& offset) { touchOffset_ = offset; }

  // Binds the shelf entry; the wish mark shows when the dog wishes for this item.
  void doInit(int category, int item, QMLayer* entry);
  // The entry layer, the icon, the grip point or another bound node of this item.
  bool isMyNode(fe::Node* node) const;
  // For this item: the icon's actions stop and it eases back to its saved look. False for
  // another item.
  bool restore(int item);
  // For this item: the icon's actions stop and it takes the opacity at once.
  bool selectWithOutAnimation(int item, int opacity);
  // The wish mark shows.
  bool isCurrent() const;
  void visibleMyNode(fe::Node* node, bool visible);

 private:
  int scrollIndex_ = 0;
  int index_ = 0;
  QMLayer* layer_ = nullptr;
  QMSprite* bg_ = nullptr;
  QMSprite* icon_ = nullptr;
  fe::Node* node_ = nullptr;
  QMSprite* new_ = nullptr;
  QMSprite* spRecommend_ = nullptr;
  bool usedOnce_ = false;  // the item has counted for the progress
  fe::Vec2 touchOffset_;   // icon world position minus grip point world position
};

// The tab of one cabinet in the options bar: "cabinetNN" with "ico", "node" and the tab picture
// "cabinetbg".
class DressOptionsBarItem {
 public:
  virtual ~DressOptionsBarItem() = default;

  virtual int getIndex() const { return index_; }
  virtual void setIndex(int category) { index_ = category; }
  virtual QMLayer* getLayer() const { return layer_; }
  virtual void setLayer(QMLayer* layer) { layer_ = layer; }
  virtual QMSprite* getIcon() const { return icon_; }
  virtual void setIcon(QMSprite* icon) { icon_ = icon; }
  virtual fe::Node* getNode() const { return node_; }
  virtual void setNode(fe::Node* node) { node_ = node; }
  virtual QMSprite* getBg() const { return bg_; }
  virtual void setBg(QMSprite* bg) { bg_ = bg; }
  virtual fe::Vec2 getTouchOffset() const { return touchOffset_; }
  virtual void setTouchOffset(const fe::Vec2& offset) { touchOffset_ = offset; }

  bool selected = false;

 private:
  int index_ = 0;
  QMLayer* layer_ = nullptr;
  QMSprite* icon_ = nullptr;
  fe::Node* node_ = nullptr;
  QMSprite* bg_ = nullptr;
  fe::Vec2 touchOffset_;
};

// The drop zone of a category on the dog: the dog layer's child "head", "glasses", "body" or
// "foot", with the arrow "pos" that points at it while an item is dragged.
class DressTip {
 public:
  virtual ~DressTip() = default;

  virtual QMLayer* getLayer() const { return layer_; }
  virtual void setLayer(QMLayer* layer) { layer_ = layer; }
  virtual QMSprite* getArrow() const { return arrow_; }
  virtual void setArrow(QMSprite* arrow) { arrow_ = arrow; }
  virtual int getIndex() const { return index_; }
  virtual void setIndex(int category) { index_ = category; }

  // The sparkle of a change, at `anchor` (fractions of the zone's size) plus the category's nudge.
  void addChangeParticles(const fe::Vec2& anchor);

 private:
  QMLayer* layer_ = nullptr;
  QMSprite* arrow_ = nullptr;
  int index_ = 0;
};
