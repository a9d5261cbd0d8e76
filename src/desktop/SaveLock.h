#pragma once

#include <string>

namespace fe::desktop {

enum class SaveLock {
  Acquired,       // this process owns the folder until it exits
  HeldByAnother,  // another copy of the game plays on this folder
  Unavailable,    // no lock file can be made there (a read-only folder): play on without it
};

// Locks `folder`/fennory.lock so that two copies of the game never write the same save. The
// lock lasts until releaseSaveFolder or the end of the process.
SaveLock lockSaveFolder(const std::string& folder);
void releaseSaveFolder();

}  // namespace fe::desktop
