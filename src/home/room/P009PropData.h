#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "bridge/data/DataTool.h"
#include "bridge/data/NumberText.h"

namespace fe {
class Node;
}  // namespace fe
class P009Item;
class P009PropBase;

// One placed prop of the room as it is saved: its slot, the bar page and item it came from, its
// place, size, turn and stacking order, and whether the slot is in use (-1: free).
class P009PropStruct {
 public:
  virtual ~P009PropStruct() = default;

  virtual int getSaveIndex() const { return saveIndex; }
  virtual void setSaveIndex(int v) { saveIndex = v; }
  virtual int getScrollIndex() const { return scrollIndex; }
  virtual void setScrollIndex(int v) { scrollIndex = v; }
  virtual int getItemIndex() const { return itemIndex; }
  virtual void setItemIndex(int v) { itemIndex = v; }
  virtual float getPosX() const { return posX; }
  virtual void setPosX(float v) { posX = v; }
  virtual float getPosY() const { return posY; }
  virtual void setPosY(float v) { posY = v; }
  virtual float getScale() const { return scale; }
  virtual void setScale(float v) { scale = v; }
  virtual float getRot() const { return rot; }
  virtual void setRot(float v) { rot = v; }
  virtual int getZoder() const { return zoder; }
  virtual void setZoder(int v) { zoder = v; }
  virtual int getUse() const { return use; }
  virtual void setUse(int v) { use = v; }

  int saveIndex = 0;
  int scrollIndex = 0;
  int itemIndex = 0;
  float posX = 0;
  float posY = 0;
  float scale = 1.0f;
  float rot = 0;
  int zoder = 0;
  int use = -1;
};

// The room's saved props: at most 2000 slots under "P009:prop" + slot in five digits + "_" +
// attribute, the highest slot taken under "P009:Max". Freed slots are reused first-freed first;
// stacking numbers grow with every touch and are renumbered when they reach 20000; the wallpaper
// (page 4) is kept as exactly one record.
class P009PropData : public DataTool, public c_ToNumber {
 public:
  enum SaveType {
    kSaveIndex = 0,
    kScrollIndex = 1,
    kItemIndex = 2,
    kPosition = 3,
    kScale = 4,
    kRot = 5,
    kZoder = 6,
    kUse = 7,
    kAll = 9,
  };
  static constexpr int kWallPaperPage = 4;

  // Builds the store and loads every slot.
  P009PropData();
  virtual ~P009PropData() = default;

  virtual int getCreateMax() const { return createMax; }
  virtual void setCreateMax(int v) { createMax = v; }
  virtual int getZoderMax() const { return zoderMax; }
  virtual void setZoderMax(int v) { zoderMax = v; }
  virtual const std::string& getGameKey() const { return gameKey; }
  virtual void setGameKey(const std::string& v) { gameKey = v; }
  virtual const std::string& getMaxKey() const { return maxKey; }
  virtual void setMaxKey(const std::string& v) { maxKey = v; }
  virtual const std::string& getSaveIndexKey() const { return saveIndexKey; }
  virtual void setSaveIndexKey(const std::string& v) { saveIndexKey = v; }
  virtual const std::string& getScrollIndexKey() const { return scrollIndexKey; }
  virtual void setScrollIndexKey(const std::string& v) { scrollIndexKey = v; }
  virtual const std::string& getItemIndexKey() const { return itemIndexKey; }
  virtual void setItemIndexKey(const std::string& v) { itemIndexKey = v; }
  virtual const std::string& getXKey() const { return xKey; }
  virtual void setXKey(const std::string& v) { xKey = v; }
  virtual const std::string& getYKey() const { return yKey; }
  virtual void setYKey(const std::string& v) { yKey = v; }
  virtual const std::string& getScaleKey() const { return scaleKey; }
  virtual void setScaleKey(const std::string& v) { scaleKey = v; }
  virtual const std::string& getRotKey() const { return rotKey; }
  virtual void setRotKey(const std::string& v) { rotKey = v; }
  virtual const std::string& getZKey() const { return zKey; }
  virtual void setZKey(const std::string& v) { zKey = v; }
  virtual const std::string& getPropKey() const { return propKey; }
  virtual void setPropKey(const std::string& v) { propKey = v; }
  virtual const std::string& getUseKey() const { return useKey; }
  virtual void setUseKey(const std::string& v) { useKey = v; }
  virtual int getMax() const { return max; }
  virtual void setMax(int v) { max = v; }
  virtual int64_t getBiggestZoder() const { return biggestZoder; }
  virtual void setBiggestZoder(int64_t v) { biggestZoder = v; }
  virtual const std::list<int>& getNotUseArray() const { return notUseArray; }
  virtual void setNotUseArray(const std::list<int>& v) { notUseArray = v; }
  virtual int getNotUseTag() const { return notUseTag; }
  virtual void setNotUseTag(int v) { notUseTag = v; }
  virtual int getWallPaperOnly() const { return wallPaperOnly; }
  virtual void setWallPaperOnly(int v) { wallPaperOnly = v; }

  void readAll();
  // Writes (read false) or reads the chosen attributes of the record's slot.
  void RWStruct(P009PropStruct& prop, SaveType part, bool read);
  // Takes a slot for a prop made from a bar item and saves it; null when the item is placed
  // already or no slot is left. For a wallpaper, `oldWallpaperItem` gets the item of the
  // wallpaper it replaces; it is -1 otherwise.
  P009PropStruct* getCreatePropAtt(P009Item* item, fe::Node* propLayer, int& oldWallpaperItem);
  // Saves the node's place, size, turn and stacking order into its slot.
  void modifyProp(P009PropBase* prop);
  void removeProp(int saveIndex);
  int getTopZoder();
  void resortPropZoder();
  bool isUsedItem(int page, int item) const;
  std::string getAttKey(int saveIndex, const std::string& attribute) const;
  std::string getTotalKey(const std::string& text) const;

  // The records by slot, freed ones included (page 0, item 0, use -1).
  std::map<int, P009PropStruct>& getProps() { return props; }
  P009PropStruct* findProp(int saveIndex);

 private:
  int createMax = 2000;
  int zoderMax = 20000;
  std::string gameKey = "P009:";
  std::string maxKey = "Max";
  std::string saveIndexKey = "save_index";
  std::string scrollIndexKey = "scroll_index";
  std::string itemIndexKey = "item_index";
  std::string xKey = "x";
  std::string yKey = "y";
  std::string scaleKey = "scale";
  std::string rotKey = "rot";
  std::string zKey = "zoder";
  std::string propKey = "prop";
  std::string useKey = "use";
  int max = 0;
  int64_t biggestZoder = 0;
  std::map<int, P009PropStruct> props;
  std::list<int> notUseArray;
  int notUseTag = -1;
  int wallPaperOnly = -1;
};
