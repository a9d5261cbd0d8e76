#pragma once

#include <string>

namespace fe {

enum class SaveFolderLock {
  Acquired,       // this process owns the folder until it exits
  HeldByAnother,  // another copy of the game runs on this folder
  Unavailable,    // the lock file cannot be made (read-only folder): play on without it
};

// Takes an exclusive lock on `folder`/fennory.lock so that two copies of the game never write
// the same save. The lock is held until releaseSaveFolderLock or the end of the process.
SaveFolderLock acquireSaveFolderLock(const std::string& folder);
void releaseSaveFolderLock();

}  // namespace fe
