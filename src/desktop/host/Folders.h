#pragma once

#include <string>

namespace fe::desktop {

// The user's Pictures folder: XDG_PICTURES_DIR of the user-dirs file in `configHome` (or
// `home`/.config), else `home`/Pictures; "" without a home. Ends with "/".
std::string picturesFolder(const char* home, const char* configHome);
// The same from this process's environment.
std::string picturesFolder();

// A folder that only this user can enter, made on first use and removed with everything in
// it when the object goes.
class PrivateTemporaryFolder {
 public:
  PrivateTemporaryFolder() = default;
  ~PrivateTemporaryFolder();
  PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
  PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;
  // The folder, ending with "/"; "" when none could be made.
  const std::string& path();

 private:
  std::string path_;
  bool tried_ = false;
};

}  // namespace fe::desktop
