/*
 * Saves screenshots to files, opens the host's camera or album, and lists folders. The temporary
 * and album folders are named by the host, the picture is written by the replaceable saver in
 * gameServices(), and the host is told of an album photo only once the file is written. Camera and
 * album share one action, whose answer goes to the bridge's single pending callback, so a new
 * request displaces the callback of an earlier one.
 */
#include "bridge/utils/QMUtilsAlbum.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "bridge/host/ActionIds.h"
#include "bridge/utils/GameServices.h"
#include "bridge/utils/ServiceText.h"
#include "engine/core/Clock.h"

namespace {

using namespace fe::bridge;
namespace action = fe::bridge::action;

// Folders below this are the app's own and are read directly.
constexpr const char* kAppDataPrefix = "/data/data/";

const char* extension(bool jpg) {
  return jpg ? ".jpg" : ".png";
}

// The size test keeps the subtraction from wrapping when the suffix is longer than the name; an
// empty suffix matches every name.
bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool saveScreenshot(const std::string& path, bool jpg, bool unblend) {
  return gameServices().saveLastScreenShot(path, jpg, unblend);
}

void listHere(const std::string& path, std::vector<std::string>& out, const std::string& suffix) {
  DIR* dir = opendir(path.c_str());
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    std::string full = path + "/" + name;
    struct stat info {};
    // stat follows links, so a link to a folder is skipped as well; an entry that stat cannot read
    // is kept.
    if (stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    if (endsWith(name, suffix)) out.push_back(full);
  }
  closedir(dir);
}

// The host answers "name|name|…|"; a last name without its bar is cut off.
void listFromHost(const std::string& path, std::vector<std::string>& out,
                  const std::string& suffix) {
  std::string answer =
      QMUtils::callaction_retstr(action::kFolderFiles, (path + "|" + suffix).c_str());
  // For path p, "a.png|b.png|" gives p/a.png and p/b.png, and an empty answer appends nothing. The
  // names are taken as they come, without a suffix check here.
  size_t start = 0;
  for (size_t bar; (bar = answer.find('|', start)) != std::string::npos; start = bar + 1)
    out.push_back(path + "/" + answer.substr(start, bar - start));
}

}  // namespace

namespace QMUtils {

std::string getTemporaryFolderPath() {
  return callaction_retstr(action::kTemporaryFolder, "");
}

std::string saveLastScreenShot(bool jpg, bool unblend) {
  std::string folder = getTemporaryFolderPath();
  if (folder.empty()) return "";
  // Relies on the slash that ends the host's folder; the fixed name makes the next save of the
  // same format reuse the path.
  std::string path = folder + "screenshot" + extension(jpg);
  return saveScreenshot(path, jpg, unblend) ? path : "";
}

std::string saveLastScreenShotToSystemAlbum(const char* folder, bool jpg, bool unblend) {
  std::string name = orEmpty(folder);
  std::string path = callaction_retstr(action::kAlbumFolder, name.c_str());
  if (path.empty()) return "";
  if (path.back() != '/') path += '/';
  // The host was asked with the raw name; here folder "My/App" gives file names starting with
  // "MyApp", so the name adds no subfolder.
  name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
  path += name;
  std::tm now = fe::Clock::localTime();
  char stamp[16];
  std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &now);
  path += stamp;
  path += extension(jpg);
  if (!saveScreenshot(path, jpg, unblend)) return "";
  callaction_void(action::kPhotoSaved, path.c_str());
  callaction_void(action::kAlbumChanged, "");
  return path;
}

void showARCamera(int tag, const char* text, bool b1, bool b2, bool b3, bool b4,
                  const ActionCallback& callback, bool b5, const char* extra) {
  std::string s =
      join({orEmpty(text), flag(b1), flag(b2), flag(b3), flag(b4), flag(b5), orEmpty(extra)}, "|");
  callaction_void_callback(action::kCamera, tag, s.c_str(), callback);
}

void selectPhotoFromDeviceAlbum(int tag, const ActionCallback& callback, bool on) {
  std::string extra = std::string("OPEN_ALBUM,") + flag(on);
  showARCamera(tag, "", false, false, false, false, callback, false, extra.c_str());
}

void selectPhotoFromDeviceCamera(int tag, const ActionCallback& callback, bool on) {
  std::string extra = std::string("OPEN_CAMERA,") + flag(on);
  showARCamera(tag, "", false, false, false, false, callback, false, extra.c_str());
}

void getFolderFiles(const char* path, std::vector<std::string>& out, const char* suffix, int sort) {
  std::string folder = orEmpty(path);
  if (folder.rfind(kAppDataPrefix, 0) == 0) {
    listHere(folder, out, orEmpty(suffix));
  } else {
    listFromHost(folder, out, orEmpty(suffix));
  }
  // Both orders work on the whole vector, entries from before the call included; 2 turns the
  // arrival order round and is no descending sort.
  if (sort == 1) std::sort(out.begin(), out.end());
  if (sort == 2) std::reverse(out.begin(), out.end());
}

bool backPressed() {
  std::string answer = callaction_retstr(action::kBackPressed, "");
  return !answer.empty() && answer[0] == '1';
}

}  // namespace QMUtils
