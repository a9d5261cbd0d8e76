/*
 * Builds the item lists once, then draws one wish per category each round. Each draw re-sorts the
 * lists, and a wish is stored as an index into its sorted list, so sorting and drawing must stay
 * together. The use counts live in the lists and steer later draws.
 */
#include "app/rewards/ManagerDressScore.h"

#include <algorithm>
#include <cstdio>

#include "app/config/ConfigDataTemplate.h"
#include "app/config/LockTemplate.h"
#include "app/core/Random.h"
#include "bridge/data/DataTool.h"

namespace {

// The item-table names of the dressing categories 1 to 4.
constexpr const char* kDressNames[] = {"head", "glasses", "body", "foot"};

// The grooming game's categories and their item counts.
struct DecorationConfig_t {
  int category;
  int count;
};
constexpr DecorationConfig_t kDecorations[] = {{5, 12}, {6, 12}, {7, 12}, {8, 12}};

// Saved by the dressing room once it has handed out the default outfit (a bare key).
constexpr const char* kDefaultDressKey = "P004DefaultDress";

}  // namespace

ManagerDressScore::ManagerDressScore() {
  for (int category = kFirstCategory; category <= kLastDressCategory; ++category) {
    std::vector<DressScore_t>& list = items_[category];
    for (int item = 1;; ++item) {
      char key[32];
      std::snprintf(key, sizeof key, "%s%02d", kDressNames[category - 1], item);
      // The table is probed as "head01", "head02" and so on; the first missing number ends the
      // list, so items after a gap are not found.
      if (!ConfigDataTemplate<LockTemplate>::exists(key)) break;
      list.push_back({item, 0, false});
    }
  }
  for (const DecorationConfig_t& decoration : kDecorations) {
    std::vector<DressScore_t>& list = items_[decoration.category];
    for (int item = 1; item <= decoration.count; ++item) list.push_back({item, 0, false});
  }
  getNewRoundDress();
}

void ManagerDressScore::getNewRoundDress() {
  const bool defaultDressGiven = DataTool::r_bool(kDefaultDressKey);
  for (auto& [category, list] : items_) {
    if (list.empty()) continue;
    // With items 1, 2, 3 wished 1, 0, 0 times the order becomes 2, 3, 1; two are tied, and the
    // pick is made among them.
    std::stable_sort(list.begin(), list.end(), [](const DressScore_t& a, const DressScore_t& b) {
      return a.timesChosen < b.timesChosen;
    });
    const int least = list.front().timesChosen;
    int tied = 0;
    while (tied < static_cast<int>(list.size()) && list[tied].timesChosen <= least) ++tied;
    int pick = AppRandom::randomInt(tied);
    if (category <= kLastDressCategory && !defaultDressGiven) {
      auto it = std::find_if(list.begin(), list.end(),
                             [](const DressScore_t& d) { return d.item == kDefaultDressItem; });
      // Sorting moves items about, so the default is looked up by number; if the category lacks
      // it, the random pick stands.
      if (it != list.end()) pick = static_cast<int>(it - list.begin());
    }
    // Clears a match left from an earlier round, in which this item may also have been the wish.
    list[pick].matched = false;
    ++list[pick].timesChosen;
    wish_[category] = pick;
  }
}

DressScore_t* ManagerDressScore::getCurrentDress(int category) {
  auto wish = wish_.find(category);
  if (wish == wish_.end()) return nullptr;
  // The pointer is to a list slot, which may hold another item after the next draw.
  return &items_[category][wish->second];
}

void ManagerDressScore::dressOne(int category, int item) {
  // The last item used decides: a wrong one after the right one clears the match.
  if (DressScore_t* wish = getCurrentDress(category)) wish->matched = item == wish->item;
}

bool ManagerDressScore::isCurrentDress(int category, int item) const {
  auto wish = wish_.find(category);
  // A wish exists only for a category that has a list, so at() finds it.
  return wish != wish_.end() && items_.at(category)[wish->second].item == item;
}

// The list comes in the order of the last draw, not by item number.
const std::vector<DressScore_t>& ManagerDressScore::getCategory(int category) const {
  static const std::vector<DressScore_t> kNone;
  auto it = items_.find(category);
  return it == items_.end() ? kNone : it->second;
}
