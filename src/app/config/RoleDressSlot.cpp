/*
 * Copies a fixed table of four dress categories into rows that own their strings.
 */
#include "app/config/RoleDressSlot.h"

#include <memory>

#include "app/config/ConfigDataTemplate.h"

namespace {

struct SlotRow {
  const char* key;
  const char* slots;
  int index;
  const char* hiddenSlots;
  const char* hidingItems;
};

// The "head" row lists 1 to 24, matching the 24 "head" items in LockTemplate; a hat number left
// out of this list would not hide the hair.
constexpr SlotRow kSlots[] = {
    {"head", "hat", 1, "hair", "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24"},
    {"glasses", "glasses", 2, "", ""},
    {"body", "dress:leg01:leg02:leg03", 3, "", ""},
    {"foot", "shoes01:shoes02:shoes03:shoes04", 4, "", ""},
};

}  // namespace

void RoleDressSlot::InitData() {
  if (!ConfigDataTemplate<RoleDressSlot>::beginBuild()) return;
  for (const SlotRow& row : kSlots) {
    ConfigDataTemplate<RoleDressSlot>::insert(std::make_unique<RoleDressSlot>(
        RoleDressSlot{row.key, row.slots, row.index, row.hiddenSlots, row.hidingItems}));
  }
}
