#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "bridge/data/DataTool.h"
#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/settings/Settings.h"
#include "home/room/P009Bar.h"
#include "home/room/P009PropData.h"

namespace fe::test {
namespace {

// The room's store on a save of its own; gifts are bar items of a page without pictures.
class PropStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Settings::instance().open(save.path()));
    layer = Node::create();
    setLogSink([this](LogLevel, const std::string&, const std::string& message) {
      logs.push_back(message);
    });
  }
  void TearDown() override {
    setLogSink({});
    Settings::instance().close();
  }
  // Item `item` of bar page `page`.
  P009Item* gift(int page, int item) {
    P009Slider& slider = pages[page];
    slider.setIndex(page);
    auto& list = slider.getItemArray();
    list.reserve(32);
    list.emplace_back();
    list.back().setSlider(&slider);
    list.back().setIndex(item);
    return &list.back();
  }
  int place(P009PropData& store, int page, int item, int& old) {
    P009PropStruct* record = store.getCreatePropAtt(gift(page, item), layer, old);
    return record ? record->saveIndex : -1;
  }
  static int readInt(const std::string& key) {
    int v = -99;
    DataTool::r_int(key, v);
    return v;
  }
  // Writes a stored record as an earlier visit would have.
  static void stored(int slot, int page, int item, int zoder, int use = 1) {
    auto key = [slot](const char* name) {
      char text[64];
      std::snprintf(text, sizeof text, "P009:prop%05d_%s", slot, name);
      return std::string(text);
    };
    DataTool::w_int(key("scroll_index"), page);
    DataTool::w_int(key("item_index"), item);
    DataTool::w_int(key("zoder"), zoder);
    DataTool::w_int(key("use"), use);
  }
  bool logged(const std::string& text) const {
    for (const std::string& line : logs) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  TempFolder save;
  RefPtr<Node> layer;
  P009Slider pages[6];
  std::vector<std::string> logs;
};

// A fresh room takes slot 1 and writes Max and the whole record; a freed slot is taken again
// before a new one and Max stays.
TEST_F(PropStore, SlotsAreTakenFreedAndReused) {
  P009PropData store;
  EXPECT_EQ(store.getMax(), 0);
  int old = 7;
  ASSERT_EQ(place(store, 1, 3, old), 1);
  EXPECT_EQ(old, -1) << "a piece of furniture replaces nothing";
  EXPECT_EQ(readInt("P009:Max"), 1);
  EXPECT_EQ(readInt("P009:prop00001_save_index"), 1);
  EXPECT_EQ(readInt("P009:prop00001_scroll_index"), 1);
  EXPECT_EQ(readInt("P009:prop00001_item_index"), 3);
  EXPECT_EQ(readInt("P009:prop00001_use"), 1);
  EXPECT_EQ(readInt("P009:prop00001_zoder"), 1);
  float scale = 0;
  EXPECT_TRUE(DataTool::r_float("P009:prop00001_scale", scale));
  EXPECT_FLOAT_EQ(scale, 1.0f);
  EXPECT_EQ(place(store, 1, 3, old), -1) << "a gift stands in the room once";

  ASSERT_EQ(place(store, 2, 1, old), 2);
  store.removeProp(1);
  EXPECT_EQ(readInt("P009:prop00001_use"), -1);
  EXPECT_FALSE(store.isUsedItem(1, 3));
  EXPECT_EQ(place(store, 1, 5, old), 1) << "the freed slot first";
  EXPECT_EQ(store.getMax(), 2);
  EXPECT_EQ(readInt("P009:Max"), 2);

  store.removeProp(42);
  EXPECT_TRUE(logged("P009PropData:removeProp 42.000000 faild"));
}

// A later visit reads the records back; a scale written before the key existed reads 1.
TEST_F(PropStore, RecordsComeBackOnTheNextVisit) {
  stored(1, 2, 4, 12);
  stored(2, 1, 1, 0, -1);
  DataTool::w_int("P009:Max", 2);
  P009PropData store;
  ASSERT_NE(store.findProp(1), nullptr);
  EXPECT_EQ(store.findProp(1)->itemIndex, 4);
  EXPECT_FLOAT_EQ(store.findProp(1)->scale, 1.0f);
  EXPECT_EQ(store.findProp(2), nullptr) << "a free slot is no record";
  EXPECT_EQ(store.getNotUseArray(), std::list<int>{2});
  EXPECT_EQ(store.getTopZoder(), 13) << "stacking goes on above the highest stored";
}

// Two records of one gift: the lower slot goes. Two of one wallpaper: the one left is the
// wallpaper, and the next wallpaper replaces it without losing its own record.
TEST_F(PropStore, DuplicatesAtLoadKeepTheHigherSlot) {
  stored(1, 4, 5, 1);
  stored(2, 4, 5, 2);
  stored(3, 1, 2, 3);
  stored(4, 1, 2, 4);
  DataTool::w_int("P009:Max", 4);
  P009PropData store;
  EXPECT_TRUE(logged("P009PropData::readAll : multiple error"));
  EXPECT_TRUE(logged("P009PropData::readAll : more than one paper error"));
  EXPECT_EQ(readInt("P009:prop00001_use"), -1);
  EXPECT_EQ(readInt("P009:prop00002_use"), 1);
  EXPECT_EQ(readInt("P009:prop00003_use"), -1);
  EXPECT_EQ(readInt("P009:prop00004_use"), 1);
  EXPECT_EQ(store.getWallPaperOnly(), 2) << "the wallpaper left, not the freed slot";

  int old = -1;
  const int slot = place(store, 4, 2, old);
  EXPECT_EQ(slot, 1) << "the first freed slot";
  EXPECT_EQ(old, 5) << "the wallpaper it replaces goes back to the bar";
  EXPECT_EQ(readInt("P009:prop00001_use"), 1) << "the new wallpaper keeps its record";
  EXPECT_EQ(readInt("P009:prop00001_item_index"), 2);
  EXPECT_EQ(readInt("P009:prop00002_use"), -1);
  EXPECT_EQ(store.getWallPaperOnly(), 1);
}

// A second wallpaper frees the first and names it; the third frees the second.
TEST_F(PropStore, OneWallpaperAtATime) {
  P009PropData store;
  int old = 0;
  ASSERT_EQ(place(store, 4, 1, old), 1);
  EXPECT_EQ(old, -1);
  ASSERT_EQ(place(store, 4, 2, old), 2);
  EXPECT_EQ(old, 1);
  EXPECT_FALSE(store.isUsedItem(4, 1));
  ASSERT_EQ(place(store, 4, 3, old), 1);
  EXPECT_EQ(old, 2);
  EXPECT_EQ(store.getWallPaperOnly(), 1);
  EXPECT_TRUE(store.isUsedItem(4, 3));
}

// When 20000 has been handed out, every record (free ones too) is renumbered in order and the
// next number is their count.
TEST_F(PropStore, StackingNumbersAreRenumberedAt20000) {
  stored(1, 1, 1, 19999);
  stored(2, 1, 2, 5);
  stored(3, 1, 3, 700);
  DataTool::w_int("P009:Max", 3);
  P009PropData store;
  store.removeProp(3);
  EXPECT_EQ(store.getTopZoder(), 20000);
  EXPECT_EQ(store.getTopZoder(), 3);
  EXPECT_EQ(readInt("P009:prop00003_zoder"), 0) << "freed, zoder 0, lowest";
  EXPECT_EQ(readInt("P009:prop00002_zoder"), 1);
  EXPECT_EQ(readInt("P009:prop00001_zoder"), 2);
  EXPECT_EQ(store.findProp(1)->zoder, 2);
}

// All 2000 slots in use: nothing more is placed.
TEST_F(PropStore, NoSlotLeft) {
  P009PropData store;
  store.setMax(2000);
  int old = 0;
  EXPECT_EQ(place(store, 1, 1, old), -1);
}

}  // namespace
}  // namespace fe::test
