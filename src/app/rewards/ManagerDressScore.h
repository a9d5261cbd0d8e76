#pragma once

#include <map>
#include <vector>

#include "app/core/Singleton.h"

// One wishable item of a category.
struct DressScore_t {
  int item = -1;         // from 1
  int timesChosen = 0;   // how often it was the wish
  bool matched = false;  // the item last used in its category was this wish
};

// The dog's wish per item category: 1 hat, 2 glasses, 3 outfit, 4 shoes (the dressing room) and
// 5 to 8 the grooming game's hair style, face drawing, eyes and decoration. A new round prefers the
// items wished least often; it is drawn when the manager is made and after every dog show.
// Nothing is saved.
class ManagerDressScore : public Singleton<ManagerDressScore> {
 public:
  static constexpr int kFirstCategory = 1;
  static constexpr int kLastDressCategory = 4;
  static constexpr int kLastCategory = 8;

  ManagerDressScore();
  virtual ~ManagerDressScore() = default;

  void getNewRoundDress();
  // Records whether `item` is the category's wish.
  void dressOne(int category, int item);
  bool isCurrentDress(int category, int item) const;
  // The category's wish, null before a round was drawn or for an unknown category.
  DressScore_t* getCurrentDress(int category);
  const std::vector<DressScore_t>& getCategory(int category) const;

 private:
  // Until the dressing room has handed out its default outfit, the dressing categories wish
  // this item.
  static constexpr int kDefaultDressItem = 3;

  std::map<int, std::vector<DressScore_t>> items_;
  std::map<int, int> wish_;  // category -> index into its list
};
