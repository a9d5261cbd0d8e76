#include "app/rewards/LockUtil.h"

#include "app/config/LockTemplate.h"
#include "app/config/TableLookup.h"
#include "app/rewards/MainGiftManger.h"

int LockUtil::isPropLocked(const std::string& key) const {
  const LockTemplate* row = ConfigDataTemplate<LockTemplate>::Tem(key);
  if (!row) {
    // The line names no key ("&s"): it is searched for as it reads.
    FE_LOGD("Fennory", "LockUtil::isPropLocked &s key is not found");
    return -1;
  }
  FE_LOGD("Fennory", "VH----> LockUtil::isPropLocked --- begin");
  if (row->giftType < 0) return 0;
  const MainGiftStruct* gift = MainGiftManger::getInstance()->getGiftStruct(key);
  return gift && gift->getGiftPlay() ? kCountedUses : 0;
}
