/*
 * Holds an exclusive flock on a file in the save folder through a descriptor kept open for the
 * whole process.
 */
#include "desktop/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace fe::desktop {

namespace {
constexpr const char* kTag = "desktop";
int gLockFd = -1;
}  // namespace

SaveLock lockSaveFolder(const std::string& folder) {
  // A lock this process already holds would clash with a second open of the same file and look
  // like another copy.
  releaseSaveFolder();
  std::string file = folder + "/fennory.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    FE_LOGW(kTag, "cannot make the lock file %s: %s", file.c_str(), std::strerror(errno));
    return SaveLock::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close() may overwrite errno, so it is kept first.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return SaveLock::HeldByAnother;
    FE_LOGW(kTag, "cannot lock %s: %s", file.c_str(), std::strerror(err));
    return SaveLock::Unavailable;
  }
  gLockFd = fd;
  return SaveLock::Acquired;
}

void releaseSaveFolder() {
  if (gLockFd < 0) return;
  ::flock(gLockFd, LOCK_UN);
  ::close(gLockFd);
  gLockFd = -1;
}

}  // namespace fe::desktop
