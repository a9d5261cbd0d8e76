/*
 * Builds and takes apart file names by plain string search and does simple file work. Existence
 * checks and writes go through FileUtils, while deleting and the reading side of a copy hand the
 * path as given to the C library. The suffix functions build on each other: adding one first
 * strips the old one, then inserts the new one before the extension. Arrays from createFileList
 * belong to the caller until they go to deleteFileList.
 */
#include "widgets/utils/QMUtilsFiles.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/files/FileUtils.h"
#include "widgets/utils/QMUtilsText.h"

namespace QMUtils {

namespace {

constexpr mode_t kFolderMode = 0755;

const char* orEmpty(const char* text) {
  return text ? text : "";
}

// Appends to `out`. A read of 0 bytes can mean the end or an error, so ferror decides, and it must
// be asked before the file is closed. An empty file succeeds with no bytes.
bool readWhole(const char* path, std::vector<uint8_t>& out) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  uint8_t chunk[16384];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    out.insert(out.end(), chunk, chunk + got);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

// Comparing device and inode also catches two spellings of a path or a link. A target that does
// not exist yet fails stat and counts as different, so a copy to it goes ahead.
bool sameFile(const char* a, const char* b) {
  struct stat sa, sb;
  if (::stat(a, &sa) != 0 || ::stat(b, &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

bool fileExists(const char* path) {
  return fe::FileUtils::instance().isFileExist(orEmpty(path));
}

std::string getWritableFolderPath(const char* sub) {
  auto& files = fe::FileUtils::instance();
  std::string result = files.getWritablePath();
  std::string rest = orEmpty(sub);
  if (rest.empty()) return result;
  if (rest.back() != '/') rest += '/';
  size_t start = 0;
  // mkdir makes one level at a time, so outer folders come first: "a/b" has become "a/b/", and the
  // loop adds and creates "a/", then "b/" inside it.
  for (size_t slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/', start)) {
    result += rest.substr(start, slash + 1 - start);
    start = slash + 1;
    if (!files.isDirectoryExist(result)) ::mkdir(result.c_str(), kFolderMode);
  }
  return result;
}

std::string getCachesFolderPath(const char* sub) {
  return getWritableFolderPath(sub);
}

int deleteFile(const char* path) {
  return std::remove(orEmpty(path));
}

bool copyFile(const char* from, const char* to) {
  std::vector<uint8_t> data;
  if (!readWhole(orEmpty(from), data)) return false;
  if (sameFile(orEmpty(from), orEmpty(to))) return false;
  return fe::FileUtils::instance().writeDataToFile(data, orEmpty(to));
}

// A count of 0 or less gives null, which deleteFileList accepts.
const char** createFileList(const char* prefix, int count, int first, int width) {
  if (count <= 0) return nullptr;
  auto** list = new const char*[static_cast<size_t>(count)];
  for (int i = 0; i < count; ++i) {
    std::string name = createFileName(prefix, first + i, width);
    char* copy = new char[name.size() + 1];
    std::memcpy(copy, name.c_str(), name.size() + 1);
    list[i] = copy;
  }
  return list;
}

// `count` must be the one given to createFileList: a smaller one leaks names, a larger one reads
// past the array.
void deleteFileList(const char** list, int count) {
  if (!list) return;
  for (int i = 0; i < count; ++i) delete[] list[i];
  delete[] list;
}

std::string createFileName(const char* prefix, int number, int width, const char* suffix) {
  std::string name = stringAddInt(prefix, number, width);
  return name + (suffix ? suffix : ".png");
}

std::string createFileNameSuffix(const char* prefix, int a, int b, int width) {
  std::string name = stringAddInt(prefix, a, width);
  name += '-';
  stringAddInt(name, b, width);
  return name + ".png";
}

std::string removeFileSuffix(const char* name, const char* suffix) {
  std::string result = orEmpty(name);
  // An empty suffix is found at the very end, so nothing is erased. For "img_s.png" and "_s", `at`
  // is 3 and `dot` is 5, so two characters go.
  size_t at = result.rfind(orEmpty(suffix));
  if (at == std::string::npos) return result;
  size_t dot = result.rfind('.');
  if (dot == std::string::npos) return result;
  size_t slash = result.rfind('/');
  // A slash after the match puts it in a folder name: "a_s/img.png" stays whole.
  if (slash != std::string::npos && slash >= at) return result;
  if (at < dot)
    result.erase(at, dot - at);
  else
    result.erase(at);
  return result;
}

// Whatever follows the last separator counts as the old suffix: with "_" and "2", "a_b_1.png"
// becomes "a_b_2.png", but "a_b.png" becomes "a_2.png".
std::string addFileSuffix(const char* name, const char* separator, const char* suffix) {
  std::string result = removeFileSuffix(name, separator);
  size_t dot = result.rfind('.');
  if (dot == std::string::npos) return result;
  result.insert(dot, std::string(orEmpty(separator)) + orEmpty(suffix));
  return result;
}

std::string addFileSuffix(const char* name, const char* separator, int number) {
  return addFileSuffix(name, separator, std::to_string(number).c_str());
}

std::string getFilePath(const char* path) {
  std::string s = orEmpty(path);
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? std::string() : s.substr(0, slash + 1);
}

std::string getFileName(const char* path) {
  std::string s = orEmpty(path);
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? s : s.substr(slash + 1);
}

int getFileNameNo(const char* path) {
  std::string s = orEmpty(path);
  size_t slash = s.rfind('/');
  size_t dot = s.rfind('.');
  if (slash == std::string::npos || dot == std::string::npos || dot < slash) return -1;
  // atoi stops at the first non-digit and gives 0 when there is no leading number: "img/07_b.png"
  // is 7, "img/a7.png" is 0.
  return std::atoi(s.substr(slash + 1, dot - slash - 1).c_str());
}

}  // namespace QMUtils
