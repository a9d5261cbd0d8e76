#include "desktop/host/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fe::desktop {

namespace {

constexpr const char* kPicturesKey = "XDG_PICTURES_DIR=";

std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// The value of XDG_PICTURES_DIR="…" in a user-dirs file, with $HOME expanded; "" when absent.
std::string readUserDirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(kPicturesKey, 0) != 0) continue;
    std::string value = line.substr(std::string(kPicturesKey).size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // The file holds only absolute paths and $HOME-relative ones.
    if (value.empty() || value[0] != '/') return "";
    return value;
  }
  return "";
}

}  // namespace

std::string picturesFolder(const char* home, const char* configHome) {
  if (!home || !*home) return "";
  std::string config = configHome && *configHome ? configHome : std::string(home) + "/.config";
  std::string folder = readUserDirs(config + "/user-dirs.dirs", home);
  // A user-dirs entry of $HOME itself means "no Pictures folder": fall back to the usual one.
  if (folder.empty() || withSlash(folder) == withSlash(home))
    folder = std::string(home) + "/Pictures";
  return withSlash(folder);
}

std::string picturesFolder() {
  return picturesFolder(std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"));
}

PrivateTemporaryFolder::~PrivateTemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

const std::string& PrivateTemporaryFolder::path() {
  if (tried_) return path_;
  tried_ = true;
  const char* base = std::getenv("TMPDIR");
  std::string pattern = withSlash(base && *base ? base : "/tmp") + "fennory-XXXXXX";
  // mkdtemp makes the folder with mode 0700.
  if (::mkdtemp(pattern.data())) path_ = withSlash(pattern);
  return path_;
}

}  // namespace fe::desktop
