/*
 * Assembles one wardrobe cabinet from its tab, scroll arrows, drop zone and the items in its
 * scroll view. doInit builds these parts, and setSelect then switches the cabinet on or off; the
 * arrows stay idle until it is first selected. Restoring and selecting items ignore any category
 * but the cabinet's own. itemArray_ owns the items, so pointers from getItem and isMyItemNode hold
 * only until doInit or doReleaseArray clears it.
 */
#include "home/dressing/DressItemLayer.h"

#include <string>

#include "bridge/toolbox/VHGet.h"
#include "bridge/toolbox/VHNode.h"
#include "home/dressing/BtnScrollPostionTip.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/scroll/QMScrollLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {
constexpr const char* kTabOn = "game/P004_dress/optionsBar/tap_1.png";
constexpr const char* kTabOff = "game/P004_dress/optionsBar/tap_0.png";
constexpr const char* kItemPrefix = "cabinet_";

fe::Vec2 offsetOf(fe::Node* icon, fe::Node* node) {
  // A missing node gives a zero offset.
  if (!icon || !node) return fe::Vec2();
  return VHNode::world_pos(icon) - VHNode::world_pos(node);
}
}  // namespace

void DressItemLayer::doInit(int category, QMLayer* cabinetLayer, QMLayer* optionsBarLayer,
                            QMLayer* dropZoneLayer) {
  index_ = category;
  layer_ = cabinetLayer;
  scroll_ = cabinetLayer ? cabinetLayer->getChildByName<QMScrollLayer>("ScrollView") : nullptr;
  if (scroll_) scroll_->setLimitScroll(true, kScrollMargin, kScrollMargin);

  // The tab object is made even without a bar layer; its sprites are then null, which setSelect
  // checks for.
  optionsBarItem_ = std::make_unique<DressOptionsBarItem>();
  optionsBarItem_->setIndex(category);
  optionsBarItem_->setLayer(optionsBarLayer);
  if (optionsBarLayer) {
    optionsBarItem_->setIcon(VHGet::qm_sprite("ico", optionsBarLayer));
    optionsBarItem_->setNode(VHGet::node("node", optionsBarLayer));
    optionsBarItem_->setBg(VHGet::qm_sprite("cabinetbg", optionsBarLayer));
    optionsBarItem_->setTouchOffset(
        offsetOf(optionsBarItem_->getIcon(), optionsBarItem_->getNode()));
  }

  if (cabinetLayer) {
    arrow1_ = VHGet::qm_sprite("arrow01", cabinetLayer);
    arrow2_ = VHGet::qm_sprite("arrow02", cabinetLayer);
    btnScrollPositionTip_ = BtnScrollPostionTip::create(scroll_, arrow1_, arrow2_);
    if (btnScrollPositionTip_) {
      // create returns an autoreleased node, so joining the cabinet layer is what keeps it alive.
      cabinetLayer->addChild(btnScrollPositionTip_, 0);
      btnScrollPositionTip_->setVisible(false);
    }
  }

  tip_ = std::make_unique<DressTip>();
  if (dropZoneLayer) {
    tip_->setLayer(dropZoneLayer);
    tip_->setArrow(VHGet::qm_sprite("pos", dropZoneLayer));
    tip_->setIndex(category);
  }

  // Running doInit again starts the items afresh instead of adding to the old ones.
  itemArray_.clear();
  if (!scroll_) return;
  int n = 0;
  for (const auto& entry : scroll_->getItems()) {
    fe::Node* content = entry ? entry->getContentNode() : nullptr;
    // Other contents are skipped without using up a number: "cabinet_01", "line", "cabinet_05"
    // become items 1 and 2. The number comes from the order in the scroll view, not from the
    // digits in the name.
    if (!content || content->getName().find(kItemPrefix) == std::string::npos) continue;
    auto item = std::make_unique<DressItem>();
    // Content that is not a QMLayer arrives as null: the item still takes its number but has no
    // nodes.
    item->doInit(category, ++n, dynamic_cast<QMLayer*>(content));
    itemArray_.push_back(std::move(item));
  }
}

void DressItemLayer::setSelect(int category) {
  const bool selected = category == index_;
  // The picture is loaded only on a change. The flag starts as false, so a first call for another
  // category leaves the tab's picture as it is.
  if (optionsBarItem_ && optionsBarItem_->selected != selected) {
    if (QMSprite* bg = optionsBarItem_->getBg()) {
      bg->loadSpriteTexture(selected ? kTabOn : kTabOff, false, true);
    }
    optionsBarItem_->selected = selected;
  }
  if (scroll_) {
    if (selected) {
      scroll_->resumeScroll();
    } else {
      scroll_->pauseScroll();
    }
  }
  if (btnScrollPositionTip_) {
    // Both parts are needed: enabled lets the arrows accept presses, and the scheduled update
    // moves the shelf. Once unscheduled, the arrows keep the visibility they last had.
    btnScrollPositionTip_->enabled = selected;
    if (selected) {
      btnScrollPositionTip_->scheduleUpdate();
    } else {
      btnScrollPositionTip_->unscheduleUpdate();
    }
  }
}

DressItem* DressItemLayer::isMyItemNode(fe::Node* node) const {
  if (!node) return nullptr;
  for (const auto& item : itemArray_) {
    if (item->isMyNode(node)) return item.get();
  }
  return nullptr;
}

DressItem* DressItemLayer::getItem(int item) const {
  for (const auto& it : itemArray_) {
    if (it->getIndex() == item) return it.get();
  }
  return nullptr;
}

bool DressItemLayer::restoreItem(int category, int item) {
  if (category != index_) return false;
  for (const auto& it : itemArray_) {
    // Numbers are unique after doInit, so the search ends at the first match; an item without an
    // icon counts as not restored.
    if (it->restore(item)) return true;
  }
  return false;
}

void DressItemLayer::selectItemWithOutAnimation(int category, int item, int opacity) {
  if (category != index_) return;
  for (const auto& it : itemArray_) it->selectWithOutAnimation(item, opacity);
}

void DressItemLayer::doReleaseArray() {
  // Only the wrapper objects go; the scene nodes they point to stay, and so does the arrow tip, a
  // child of the cabinet layer.
  itemArray_.clear();
  optionsBarItem_.reset();
  tip_.reset();
}
