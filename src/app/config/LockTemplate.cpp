/*
 * Expands compact ranges into one row per item, 216 in all, each row copying its range's gift
 * values. To add items, raise a count or add a range; the keys follow from the formats in
 * InitData.
 */
#include "app/config/LockTemplate.h"

#include <cstdio>
#include <memory>

#include "app/config/ConfigDataTemplate.h"

namespace {

// Real pages start at 1, so 0 is free to mark a key without a page part.
constexpr int kNoPage = 0;

// A run of items "<name><nn>" (or, with a page, "<name><pp>_<nn>") numbered 1 to `count`. The
// odd spellings "heairstyle", "tatoo" and "perumer" are the keys that scenes and saves use.
struct ItemRange {
  const char* name;
  int page;
  int count;
  int playTimes;
  int giftType;
  bool giftPlay;
};

constexpr ItemRange kItems[] = {
    {"head", kNoPage, 24, 0, -1, false},       {"glasses", kNoPage, 24, 0, -1, false},
    {"body", kNoPage, 24, 0, -1, false},       {"foot", kNoPage, 24, 0, -1, false},
    {"furniture", 1, 8, 0, 9, false},          {"furniture", 2, 8, 0, 9, false},
    {"furniture", 3, 8, 0, 9, false},          {"furniture", 4, 6, 0, 9, false},
    {"furniture", 5, 20, 0, 9, false},         {"food", kNoPage, 10, 5, 1, true},
    {"showerGel", kNoPage, 6, 5, 2, true},     {"perumer", kNoPage, 6, 0, -1, false},
    {"heairstyle", kNoPage, 12, 0, -1, false}, {"tatoo", kNoPage, 12, 0, -1, false},
    {"cooleyes", kNoPage, 12, 0, -1, false},   {"items", kNoPage, 12, 0, -1, false},
};

}  // namespace

void LockTemplate::InitData() {
  if (!ConfigDataTemplate<LockTemplate>::beginBuild()) return;
  for (const ItemRange& range : kItems) {
    for (int n = 1; n <= range.count; ++n) {
      // The longest key here, "furniture05_20", takes 15 bytes with its terminator; snprintf would
      // cut a key that did not fit.
      char key[32];
      if (range.page == kNoPage) {
        std::snprintf(key, sizeof key, "%s%02d", range.name, n);
      } else {
        // Page 4 with count 6 yields "furniture04_01" to "furniture04_06"; the two-digit padding
        // keeps key order equal to number order up to 99.
        std::snprintf(key, sizeof key, "%s%02d_%02d", range.name, range.page, n);
      }
      ConfigDataTemplate<LockTemplate>::insert(std::make_unique<LockTemplate>(
          LockTemplate{key, range.playTimes, range.giftType, range.giftPlay}));
    }
  }
}
