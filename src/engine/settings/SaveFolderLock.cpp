/*
 * Holds at most one save folder for this process, through an flock on a file whose descriptor
 * stays open in gLockFd; -1 means none is held.
 */
#include "engine/settings/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace fe {

namespace {
constexpr const char* kTag = "Settings";
int gLockFd = -1;
std::string gLockedFolder;
}  // namespace

SaveFolderLock acquireSaveFolderLock(const std::string& folder) {
  // With the slash added, "saves" and "saves/" compare as the same folder below.
  std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  // flock belongs to the open file, so opening and locking the same file again would collide with
  // this process's own lock.
  if (gLockFd >= 0 && gLockedFolder == base) return SaveFolderLock::Acquired;
  releaseSaveFolderLock();
  FileUtils::instance().createDirectory(base);
  std::string file = base + "fennory.lock";
  // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and the lock
  // with it.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    FE_LOGW(kTag, "cannot make the lock file %s: %s", file.c_str(), std::strerror(errno));
    return SaveFolderLock::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    if (busy) return SaveFolderLock::HeldByAnother;
    FE_LOGW(kTag, "cannot lock %s: %s", file.c_str(), std::strerror(errno));
    return SaveFolderLock::Unavailable;
  }
  gLockFd = fd;
  gLockedFolder = base;
  return SaveFolderLock::Acquired;
}

void releaseSaveFolderLock() {
  if (gLockFd < 0) return;
  ::flock(gLockFd, LOCK_UN);
  ::close(gLockFd);
  gLockFd = -1;
  gLockedFolder.clear();
}

}  // namespace fe
