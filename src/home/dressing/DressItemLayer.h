#pragma once

#include <memory>
#include <vector>

#include "bridge/data/NumberText.h"
#include "home/dressing/DressItem.h"

namespace fe {
class Node;
}
class BtnScrollPostionTip;
class QMLayer;
class QMScrollLayer;
class QMSprite;

// One wardrobe cabinet: its sliding layer with the shelf "ScrollView", its tab in the options bar,
// its scroll arrows, its drop zone on the dog and one record per item on the shelf.
class DressItemLayer : public c_ToNumber {
 public:
  using Items = std::vector<std::unique_ptr<DressItem>>;

  // Scroll margins of the limited shelf, in points.
  static constexpr float kScrollMargin = 30;

  virtual ~DressItemLayer() = default;

  virtual int getIndex() const { return index_; }
  virtual void setIndex(int category) { index_ = category; }
  virtual QMLayer* getLayer() const { return layer_; }
  virtual void setLayer(QMLayer* layer) { layer_ = layer; }
  virtual QMScrollLayer* getScroll() const { return scroll_; }
  virtual void setScroll(QMScrollLayer* scroll) { scroll_ = scroll; }
  virtual DressOptionsBarItem* getOptionsBarItem() const { return optionsBarItem_.get(); }
  virtual BtnScrollPostionTip* getBtnScrollPositionTip() const { return btnScrollPositionTip_; }
  virtual void setBtnScrollPositionTip(BtnScrollPostionTip* tip) { btnScrollPositionTip_ = tip; }
  virtual DressTip* getTip() const { return tip_.get(); }
  virtual QMSprite* getArrow1() const { return arrow1_; }
  virtual void setArrow1(QMSprite* arrow) { arrow1_ = arrow; }
  virtual QMSprite* getArrow2() const { return arrow2_; }
  virtual void setArrow2(QMSprite* arrow) { arrow2_ = arrow; }
  virtual const Items& getItemArray() const { return itemArray_; }

  // Builds the cabinet of `category` from its layer, its tab layer in the options bar and its drop
  // zone on the dog (which may be null).
  void doInit(int category, QMLayer* cabinetLayer, QMLayer* optionsBarLayer,
              QMLayer* dropZoneLayer);
  // Selected when `category` is this cabinet's: the tab lights, the shelf scrolls and the arrows
  // live; otherwise the shelf and its arrows are frozen.
  void setSelect(int category);
  // The item that owns the node, or null.
  DressItem* isMyItemNode(fe::Node* node) const;
  DressItem* getItem(int item) const;
  // In the cabinet of `category`: the item's icon eases back to its saved look; true when found.
  bool restoreItem(int category, int item);
  // In the cabinet of `category`: the item's icon takes the opacity at once.
  void selectItemWithOutAnimation(int category, int item, int opacity);
  // Frees the items, the tab record and the drop-zone record.
  void doReleaseArray();

 private:
  int index_ = 0;
  QMLayer* layer_ = nullptr;
  QMScrollLayer* scroll_ = nullptr;
  std::unique_ptr<DressOptionsBarItem> optionsBarItem_;
  BtnScrollPostionTip* btnScrollPositionTip_ = nullptr;
  std::unique_ptr<DressTip> tip_;
  QMSprite* arrow1_ = nullptr;
  QMSprite* arrow2_ = nullptr;
  Items itemArray_;
};
