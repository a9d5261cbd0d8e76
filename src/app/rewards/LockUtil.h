#pragma once

#include <string>

#include "app/core/Singleton.h"

// Whether a care game counts an item's uses.
class LockUtil : public Singleton<LockUtil> {
 public:
  static constexpr int kCountedUses = 5;

  // 5 for a gift granted as uses, 0 for an item that is freely available, -1 for a key that is
  // not in the item table.
  int isPropLocked(const std::string& key) const;
};
