#include "app/config/AssetText.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace AssetText {
namespace {

Reader& customReader() {
  static Reader reader;
  return reader;
}

// Until the engine's file service is wired in: the path under $FENNORY_ASSETS, else as given.
std::string readPlainFile(const std::string& path) {
  std::string full = path;
  if (const char* root = std::getenv("FENNORY_ASSETS"); root && *root && path.front() != '/') {
    full = std::string(root) + "/" + path;
  }
  std::ifstream in(full, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string read(const std::string& path) {
  if (path.empty()) return {};
  if (customReader()) return customReader()(path);
  return readPlainFile(path);
}

void setReader(Reader reader) {
  customReader() = std::move(reader);
}

}  // namespace AssetText
