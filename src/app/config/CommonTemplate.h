#pragma once

#include <functional>
#include <string>

// The app settings table: store links, the feedback mail and the share mail, by keys such as
// "Google:THIS_APP_STORE_URL". Chinese builds get Chinese texts; every other language English.
struct CommonTemplate {
  std::string Key;
  std::string value;

  static void InitData();

  // What the table asks the platform: the package name with the store channel's suffix, and the
  // store's name. Until the bridge answers: the name unchanged, and no store.
  struct Platform {
    std::function<std::string(const std::string&)> fullPackageName;
    std::function<std::string()> storeName;
  };
  static void setPlatform(Platform platform);
};
