/*
 * Keeps the room's placed props in memory and in the saved data, one record per numbered slot. The
 * constructor loads all slots up to max and repairs duplicates; after that, placing, changing and
 * removing a prop each update the record and write it through RWStruct at once. Free slots wait in
 * notUseArray and are taken before max grows. Records freed after loading stay in props with use
 * -1, so a record's presence does not mean that its prop is placed.
 */
#include "home/room/P009PropData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/toolbox/VHNode.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "home/room/P009Bar.h"
#include "home/room/P009Prop.h"

namespace {
constexpr const char* kTag = "P009";
}  // namespace

P009PropData::P009PropData() {
  // The key names have their default values by now, because member initialisers run before the
  // constructor body.
  readAll();
}

std::string P009PropData::getTotalKey(const std::string& text) const {
  return gameKey + text;
}

// Slot 3 with attribute "x" gives "P009:prop00003_x".
std::string P009PropData::getAttKey(int saveIndex, const std::string& attribute) const {
  return getTotalKey(propKey + to5Number(saveIndex) + "_" + attribute);
}

P009PropStruct* P009PropData::findProp(int saveIndex) {
  auto it = props.find(saveIndex);
  return it == props.end() ? nullptr : &it->second;
}

// Expects empty props and notUseArray, as the constructor provides, since it only adds to them.
// Slots count from 1, and a slot without a saved use value counts as free. Slots found free get no
// record here, only a place in notUseArray.
void P009PropData::readAll() {
  max = 0;
  r_int(getTotalKey(maxKey), max);
  for (int i = 1; i <= max; ++i) {
    int use = notUseTag;
    r_int(getAttKey(i, useKey), use);
    if (use <= -1) {
      notUseArray.push_back(i);
      continue;
    }
    P009PropStruct record;
    record.saveIndex = i;
    r_int(getAttKey(i, scrollIndexKey), record.scrollIndex);
    r_int(getAttKey(i, itemIndexKey), record.itemIndex);
    r_float(getAttKey(i, xKey), record.posX);
    r_float(getAttKey(i, yKey), record.posY);
    r_float(getAttKey(i, rotKey), record.rot);
    r_int(getAttKey(i, zKey), record.zoder);
    record.scale = 1.0f;
    r_float(getAttKey(i, scaleKey), record.scale);
    // A loaded prop gets 0 and a newly placed one gets 1; the tests here only ask whether use is
    // above -1, so both count as placed.
    record.use = 0;
    props[i] = record;
    if (record.scrollIndex == kWallPaperPage) {
      if (wallPaperOnly == -1) {
        wallPaperOnly = i;
      } else {
        FE_LOGW(kTag, "P009PropData::readAll : more than one paper error");
      }
    }
    biggestZoder = std::max<int64_t>(biggestZoder, record.zoder);
  }
  // Two records of one gift: the lower slot goes.
  for (auto& [slot, a] : props) {
    if (a.use <= -1) continue;
    for (const auto& [other, b] : props) {
      if (other != slot && b.use > -1 && b.scrollIndex == a.scrollIndex &&
          b.itemIndex == a.itemIndex) {
        FE_LOGW(kTag, "P009PropData::readAll : multiple error");
        removeProp(slot);
        break;
      }
    }
  }
  // The sweep may have freed the wallpaper slot that was kept: keep a live one instead, so that
  // the next wallpaper never frees the slot it has just been given.
  P009PropStruct* kept = findProp(wallPaperOnly);
  if (!kept || kept->use <= -1 || kept->scrollIndex != kWallPaperPage) {
    wallPaperOnly = -1;
    for (const auto& [slot, record] : props) {
      if (record.use > -1 && record.scrollIndex == kWallPaperPage) {
        wallPaperOnly = slot;
        break;
      }
    }
  }
}

void P009PropData::RWStruct(P009PropStruct& prop, SaveType part, bool read) {
  // The slot is copied first because reading kSaveIndex may change prop.saveIndex, and the
  // remaining keys must still name the same slot.
  const int slot = prop.saveIndex;
  auto intField = [&](const std::string& name, int& field) {
    if (!read) {
      w_int(getAttKey(slot, name), field);
    } else if (!r_int(getAttKey(slot, name), field)) {
      field = 0;
    }
  };
  auto floatField = [&](const std::string& name, float& field, float fallback) {
    if (!read) {
      w_float(getAttKey(slot, name), field);
    } else if (!r_float(getAttKey(slot, name), field)) {
      field = fallback;
    }
  };
  const bool all = part == kAll;
  if (all || part == kSaveIndex) intField(saveIndexKey, prop.saveIndex);
  if (all || part == kScrollIndex) intField(scrollIndexKey, prop.scrollIndex);
  if (all || part == kItemIndex) intField(itemIndexKey, prop.itemIndex);
  if (all || part == kPosition) {
    floatField(xKey, prop.posX, 0);
    floatField(yKey, prop.posY, 0);
  }
  // The fallback is 1 rather than 0, so a prop without a saved scale does not shrink to nothing.
  if (all || part == kScale) floatField(scaleKey, prop.scale, 1.0f);
  if (all || part == kRot) floatField(rotKey, prop.rot, 0);
  if (all || part == kZoder) intField(zKey, prop.zoder);
  if (all || part == kUse) intField(useKey, prop.use);
}

P009PropStruct* P009PropData::getCreatePropAtt(P009Item* item, fe::Node* propLayer,
                                               int& oldWallpaperItem) {
  oldWallpaperItem = -1;
  if (!item || !propLayer) return nullptr;
  const int page = item->getSlider() ? item->getSlider()->getIndex() : 0;
  if (isUsedItem(page, item->getIndex())) return nullptr;
  int slot = -1;
  // The slot freed longest ago goes first. With none free and max at 12, the prop gets slot 13;
  // once max has reached createMax, nothing is placed.
  if (!notUseArray.empty() && notUseArray.front() != -1) {
    slot = notUseArray.front();
    notUseArray.pop_front();
  } else if (max < createMax) {
    slot = ++max;
  } else {
    return nullptr;
  }
  P009PropStruct record;
  record.saveIndex = slot;
  record.scrollIndex = page;
  record.itemIndex = item->getIndex();
  // The icon and the prop have different parents, so the icon's place is converted to propLayer,
  // where the prop is to appear.
  const fe::Vec2 at = VHNode::pos_to_other(item->getIcon(), propLayer, true);
  record.posX = at.x;
  record.posY = at.y;
  record.scale = 1.0f;
  record.rot = 0;
  // The new record is not in props yet, so a renumbering inside getTopZoder cannot touch it, and
  // the number returned is above all the others.
  record.zoder = getTopZoder();
  record.use = 1;
  w_int(getTotalKey(maxKey), max);
  RWStruct(record, kAll, false);
  props[slot] = record;
  if (page == kWallPaperPage) {
    // A reused slot can be the very one wallPaperOnly names. Removing it then would wipe the
    // record just stored.
    if (wallPaperOnly != slot) {
      if (P009PropStruct* old = findProp(wallPaperOnly)) {
        // The item has to be read before removeProp, which resets itemIndex to 0.
        oldWallpaperItem = old->itemIndex;
        removeProp(wallPaperOnly);
      }
    }
    wallPaperOnly = slot;
  }
  return findProp(slot);
}

// Page, item and use keep their recorded values. Only the horizontal scale is saved, so a prop is
// taken to be scaled evenly. Call it after doTouchEnd has settled the size: in mid-bounce it would
// store a scale up to 1.2 times too large.
void P009PropData::modifyProp(P009PropBase* prop) {
  P009PropStruct* record = prop ? findProp(prop->getSaveIndex()) : nullptr;
  fe::Node* node = prop ? prop->nodeIns() : nullptr;
  if (!record || !node) {
    FE_LOGW(kTag, "P009PropData:saveProp %f faild",
            static_cast<double>(prop ? prop->getSaveIndex() : -1));
    return;
  }
  record->posX = node->getPositionX();
  record->posY = node->getPositionY();
  record->scale = node->getScaleX();
  record->rot = node->getRotation();
  record->zoder = node->getLocalZOrder();
  RWStruct(*record, kAll, false);
}

void P009PropData::removeProp(int saveIndex) {
  P009PropStruct* record = findProp(saveIndex);
  if (!record) {
    FE_LOGW(kTag, "P009PropData:removeProp %f faild", static_cast<double>(saveIndex));
    return;
  }
  notUseArray.push_back(saveIndex);
  record->posX = 0;
  record->posY = 0;
  record->scale = 1.0f;
  record->rot = 0;
  record->scrollIndex = 0;
  record->itemIndex = 0;
  record->zoder = 0;
  record->use = notUseTag;
  // saveIndex is left as it was, because RWStruct builds its keys from it.
  RWStruct(*record, kAll, false);
}

int P009PropData::getTopZoder() {
  // From 19999 the next number is 20000; the call after that renumbers. With 30 records, freed
  // ones included, they become 0 to 29 and the caller gets 30.
  if (biggestZoder < zoderMax) return static_cast<int>(++biggestZoder);
  resortPropZoder();
  biggestZoder = static_cast<int64_t>(props.size());
  return static_cast<int>(biggestZoder);
}

void P009PropData::resortPropZoder() {
  std::vector<std::pair<int, int>> order;  // (zoder, slot)
  order.reserve(props.size());
  for (const auto& [slot, record] : props) order.emplace_back(record.zoder, slot);
  // Props with equal numbers keep their slot order, since the map hands them over sorted by slot
  // and the sort is stable.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  int k = 0;
  for (const auto& [zoder, slot] : order) {
    P009PropStruct& record = props[slot];
    record.zoder = k++;
    RWStruct(record, kZoder, false);
  }
}

bool P009PropData::isUsedItem(int page, int item) const {
  for (const auto& [slot, record] : props) {
    if (record.scrollIndex == page && record.itemIndex == item) return true;
  }
  return false;
}
