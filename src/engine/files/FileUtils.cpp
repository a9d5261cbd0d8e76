/*
 * Finds files by name along an ordered list of folders, reads them whole, and writes, renames and
 * removes them on disk. Lookups and reads go through fullPathForFilename, which remembers what it
 * found; writing and removing take the path as given. Whatever changes the search list or the
 * files through this class also clears that memory, except for creating folders and sweeping up
 * unfinished writes. The path settings and the cache have separate mutexes, so a cached answer
 * never waits for a search on disk.
 */
#include "engine/files/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace fe {

namespace {

constexpr const char* kTag = "FileUtils";
constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0644;
// What a temporary file of a write carries after the target's name, before six unique characters.
constexpr const char* kUnfinished = ".unfinished-";

std::string withTrailingSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// Follows symbolic links, so a dangling link counts as missing.
bool statPath(const std::string& path, struct stat& st) {
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path) {
  struct stat st;
  return statPath(path, st) && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& path) {
  struct stat st;
  return statPath(path, st) && S_ISDIR(st.st_mode);
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x", so the result can always be
// opened as a folder name.
std::string parentFolder(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A variable that is set but empty counts as unset. The last resort is relative to the working
// directory.
std::string defaultWritablePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return withTrailingSlash(xdg) + "fennory/";
  const char* home = std::getenv("HOME");
  if (home && *home) return withTrailingSlash(home) + ".local/share/fennory/";
  return "./fennory-save/";
}

// One write may take only part of the data, so the loop moves on by what was accepted. A call
// interrupted by a signal is repeated.
bool writeAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool removeTree(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link inside the tree is itself unlinked and the folder it
  // points to keeps its contents.
  if (::lstat(path.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0;
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return false;
  bool ok = true;
  while (dirent* entry = ::readdir(dir)) {
    if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, "..")) continue;
    // The recursive call stands before "&& ok" so that the remaining entries are still removed
    // after one has failed.
    ok = removeTree(path + "/" + entry->d_name) && ok;
  }
  ::closedir(dir);
  return ::rmdir(path.c_str()) == 0 && ok;
}

}  // namespace

FileUtils& FileUtils::instance() {
  // Never destroyed: worker threads that outlive main may still look files up.
  static FileUtils* utils = new FileUtils();
  return *utils;
}

FileUtils::FileUtils() : writablePath_(defaultWritablePath()) {}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  {
    std::unique_lock lock(pathsMutex_);
    searchPaths_.clear();
    for (const std::string& p : paths) searchPaths_.push_back(withTrailingSlash(p));
  }
  // A remembered path may come from a folder that has left the list or now stands behind another
  // one.
  purgeCachedEntries();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::string normal = withTrailingSlash(path);
  {
    std::unique_lock lock(pathsMutex_);
    // Adding a known folder moves it instead of listing it twice. The slash is added first, so
    // "data" and "data/" are the same entry.
    std::erase(searchPaths_, normal);
    if (front) {
      searchPaths_.insert(searchPaths_.begin(), normal);
    } else {
      searchPaths_.push_back(normal);
    }
  }
  purgeCachedEntries();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
  std::shared_lock lock(pathsMutex_);
  return searchPaths_;
}

bool FileUtils::isAbsolutePath(const std::string& path) {
  return !path.empty() && path[0] == '/';
}

// The first folder that has the name wins, and folders match as well as files. An absolute name
// skips the list. The working directory is tried only when the list is empty or holds an empty
// entry, which adds nothing to the name.
std::string FileUtils::lookUp(const std::string& name) const {
  struct stat st;
  if (isAbsolutePath(name)) return statPath(name, st) ? name : std::string();
  std::shared_lock lock(pathsMutex_);
  if (searchPaths_.empty()) return statPath(name, st) ? name : std::string();
  for (const std::string& base : searchPaths_) {
    std::string candidate = base + name;
    if (statPath(candidate, st)) return candidate;
  }
  return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  {
    std::lock_guard lock(cacheMutex_);
    auto it = foundCache_.find(name);
    if (it != foundCache_.end()) return it->second;
  }
  std::string found = lookUp(name);
  // Only hits are remembered, so a file that appears later is found without a purge. A remembered
  // path is not checked again until the next purge, even if something outside this class removes
  // the file.
  if (!found.empty()) {
    std::lock_guard lock(cacheMutex_);
    foundCache_[name] = found;
  }
  return found;
}

void FileUtils::purgeCachedEntries() {
  std::lock_guard lock(cacheMutex_);
  foundCache_.clear();
}

bool FileUtils::isFileExist(const std::string& name) const {
  return isRegularFile(fullPathForFilename(name));
}

bool FileUtils::isDirectoryExist(const std::string& name) const {
  return isFolder(fullPathForFilename(name));
}

// Gives -1 for a missing name or anything but a regular file, which keeps an empty file's 0
// distinct.
int64_t FileUtils::getFileSize(const std::string& name) const {
  struct stat st;
  std::string path = fullPathForFilename(name);
  if (!statPath(path, st) || !S_ISREG(st.st_mode)) return -1;
  return st.st_size;
}

bool FileUtils::readFile(const std::string& name, std::vector<uint8_t>& out) const {
  out.clear();
  std::string path = fullPathForFilename(name);
  if (path.empty()) {
    FE_LOGW(kTag, "file not found: %s", name.c_str());
    return false;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  // Checks the opened descriptor and not the path, so the answer holds for the very file being
  // read. A folder can be opened read-only too, hence the test for a regular file.
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    FE_LOGW(kTag, "cannot read %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  // The size only saves reallocations; the loop reads to the end of the file, whatever its length
  // by then.
  out.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      FE_LOGW(kTag, "cannot read %s: %s", path.c_str(), std::strerror(errno));
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  ::close(fd);
  return true;
}

// A failed read and an empty file both give an empty result; readFile tells them apart.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
  std::vector<uint8_t> data;
  readFile(name, data);
  return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
  std::vector<uint8_t> data;
  if (!readFile(name, data)) return {};
  return std::string(data.begin(), data.end());
}

void FileUtils::setWritablePath(const std::string& path) {
  std::unique_lock lock(pathsMutex_);
  writablePath_ = withTrailingSlash(path);
}

std::string FileUtils::getWritablePath() const {
  std::shared_lock lock(pathsMutex_);
  return writablePath_;
}

bool FileUtils::createDirectory(const std::string& path) {
  if (path.empty()) return false;
  if (isFolder(path)) return true;
  // Creates each parent in turn: "/a/b/c" makes "/a", "/a/b" and then the whole path. The search
  // starts at 1 so that a leading slash does not yield an empty first part.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) {
      FE_LOGW(kTag, "cannot create folder %s: %s", part.c_str(), std::strerror(errno));
      return false;
    }
    if (slash == std::string::npos) break;
  }
  // EEXIST is also what mkdir reports when a plain file has the name, so the end result is
  // checked.
  return isFolder(path);
}

bool FileUtils::removeFile(const std::string& path) {
  purgeCachedEntries();
  if (::unlink(path.c_str()) != 0) {
    FE_LOGD(kTag, "cannot remove %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

bool FileUtils::removeDirectory(const std::string& path) {
  purgeCachedEntries();
  if (!isFolder(path) || !removeTree(path)) {
    FE_LOGD(kTag, "cannot remove folder %s", path.c_str());
    return false;
  }
  return true;
}

// An existing file at the target is replaced in one step. Both paths must be on the same file
// system, or rename fails.
bool FileUtils::renameFile(const std::string& from, const std::string& to) {
  purgeCachedEntries();
  if (::rename(from.c_str(), to.c_str()) != 0) {
    FE_LOGW(kTag, "cannot rename %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
  std::vector<std::string> names;
  std::string path = fullPathForFilename(folder);
  DIR* dir = path.empty() ? nullptr : ::opendir(path.c_str());
  if (!dir) {
    FE_LOGD(kTag, "cannot list folder %s", folder.c_str());
    return names;
  }
  std::string base = withTrailingSlash(path);
  while (dirent* entry = ::readdir(dir)) {
    if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, "..")) continue;
    std::string name = entry->d_name;
    // Marks folders with a slash so that callers can tell them from files without another lookup.
    if (isFolder(base + name)) name += '/';
    names.push_back(std::move(name));
  }
  ::closedir(dir);
  // readdir promises no order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// Sweeps up temporary files that writeDataToFile left behind when it was cut short, in subfolders
// too. It cannot tell those from a write still in progress, so no write may be running in the
// folder. A folder that cannot be opened gives 0.
int FileUtils::removeUnfinishedWrites(const std::string& folder) {
  std::error_code ec;
  int removed = 0;
  const std::string mark = kUnfinished;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const size_t at = name.rfind(mark);
    // The mark and the six characters that made the name unique end the name.
    if (at == std::string::npos || at == 0 || at + mark.size() + 6 != name.size()) continue;
    // Has its own error code because the loop stops once ec is set; one file that cannot be
    // removed must not end the walk.
    std::error_code removeError;
    if (it->is_regular_file(removeError) && std::filesystem::remove(it->path(), removeError)) {
      ++removed;
    }
  }
  if (removed > 0) FE_LOGI(kTag, "removed %d unfinished writes in %s", removed, folder.c_str());
  return removed;
}

// Replaces the file as a whole: the data goes to a temporary file that is then renamed over the
// target, so a reader sees the old content or the new, never a part. The parent folder must exist
// already, as it is not created here.
bool FileUtils::writeDataToFile(const void* data, size_t size, const std::string& path) {
  if (path.empty() || path.back() == '/') {
    FE_LOGW(kTag, "cannot write to \"%s\": not a file name", path.c_str());
    return false;
  }
  std::string folder = parentFolder(path);
  // Placed beside the target because rename cannot cross file systems. mkstemp overwrites the six
  // X characters in place with a unique ending.
  std::string temp = path + kUnfinished + "XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    FE_LOGW(kTag, "cannot write %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  // mkstemp makes the file private to its owner, so the usual mode is set first. The data is
  // synced before the rename, or a crash could leave the new name on incomplete content.
  bool ok = ::fchmod(fd, kFileMode) == 0 && writeAll(fd, static_cast<const uint8_t*>(data), size) &&
            ::fsync(fd) == 0;
  // Kept now because close and unlink may overwrite errno before the message is logged.
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    FE_LOGW(kTag, "cannot write %s: %s", path.c_str(), std::strerror(savedErrno));
    return false;
  }
  // The rename is durable only once the folder's entry is on disk.
  if (!syncFolder(folder)) FE_LOGD(kTag, "cannot sync folder of %s", path.c_str());
  // The new file may hide one of the same name that was found in a later search folder.
  purgeCachedEntries();
  return true;
}

}  // namespace fe
