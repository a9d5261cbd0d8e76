/*
 * Works out where the assets and saves live. Callers pass executableFolder's result to
 * findAssetFolder, which tries the candidates in order and reports all of them when none fits. The
 * folder tests use error codes, so a folder that can't be read simply counts as unusable.
 */
#include "desktop/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fe::desktop {

namespace fs = std::filesystem;

std::string executableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  return exe.parent_path().string();
}

std::vector<std::string> assetFolderCandidates(const std::string& exeFolder) {
  std::vector<std::string> out;
  if (!exeFolder.empty()) {
    fs::path bin(exeFolder);
    // From /opt/f/bin this gives /opt/f/assets, then /opt/f/share/fennory/assets.
    out.push_back((bin.parent_path() / "assets").lexically_normal().string());
    out.push_back((bin.parent_path() / "share/fennory/assets").lexically_normal().string());
  }
  std::string installed = FENNORY_INSTALLED_ASSETS;
  // When the binary runs from its install prefix, the last entry may already be this folder; it is
  // then not tried or reported twice.
  if (out.empty() || out.back() != installed) out.push_back(installed);
  return out;
}

bool isAssetFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  fs::directory_iterator it(folder, ec);
  return !ec && it != fs::directory_iterator();
}

std::string findAssetFolder(const std::string& given, const std::string& exeFolder,
                            std::string& error) {
  if (!given.empty()) {
    if (isAssetFolder(given)) return fs::absolute(given).lexically_normal().string();
    error = "no assets in " + given;
    return "";
  }
  std::vector<std::string> candidates = assetFolderCandidates(exeFolder);
  for (const std::string& folder : candidates) {
    if (isAssetFolder(folder)) return folder;
  }
  error = "no assets found in";
  for (size_t i = 0; i < candidates.size(); ++i) {
    error += (i ? ", " : " ") + candidates[i];
  }
  error += "; build them or give --assets DIR";
  return "";
}

std::string defaultSaveFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return (fs::path(xdg) / "fennory").string();
  const char* home = std::getenv("HOME");
  // Without HOME the folder is relative to the working directory.
  fs::path base = home && home[0] ? fs::path(home) : fs::path(".");
  return (base / ".local/share/fennory").string();
}

bool makeFolders(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Success is judged by the folder's existence, because create_directories also returns false
  // when nothing had to be created.
  return fs::is_directory(folder, ec);
}

}  // namespace fe::desktop
