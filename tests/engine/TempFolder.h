#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/files/FileUtils.h"

namespace fe::test {

// A fresh folder under /tmp for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/fennory-test-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    path_ = made ? std::string(made) + "/" : std::string();
  }
  ~TempFolder() {
    if (!path_.empty()) FileUtils::instance().removeDirectory(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending with "/".
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

  // Writes a file below the folder (its folder must exist) and returns its full path.
  std::string write(const std::string& name, const std::string& contents) const {
    std::string full = path_ + name;
    if (FILE* f = std::fopen(full.c_str(), "wb")) {
      std::fwrite(contents.data(), 1, contents.size(), f);
      std::fclose(f);
    }
    return full;
  }

 private:
  std::string path_;
};

}  // namespace fe::test
