/*
 * Builds the settings rows for the current language from the AppConfig constants and two
 * replaceable platform callbacks. InitData runs at the head of every look-up and returns at once
 * unless beginBuild reports that the table must be built. Rows hold finished text, so the
 * platform's answers stay frozen in them until the next build.
 */
#include "app/config/CommonTemplate.h"

#include <memory>

#include "app/config/AppConfig.h"
#include "app/config/ConfigDataTemplate.h"

namespace {

CommonTemplate::Platform& platform() {
  static CommonTemplate::Platform p;
  return p;
}

std::string fullPackageName() {
  auto& p = platform();
  return p.fullPackageName ? p.fullPackageName(AppConfig::kPackageName) : AppConfig::kPackageName;
}

std::string storeName() {
  auto& p = platform();
  return p.storeName ? p.storeName() : std::string();
}

void add(const std::string& key, const std::string& value) {
  ConfigDataTemplate<CommonTemplate>::insert(
      std::make_unique<CommonTemplate>(CommonTemplate{key, value}));
}

}  // namespace

// Rows already built are left as they are, so set the callbacks before the first look-up or follow
// this with invalidate().
void CommonTemplate::setPlatform(Platform p) {
  platform() = std::move(p);
}

void CommonTemplate::InitData() {
  if (!ConfigDataTemplate<CommonTemplate>::beginBuild()) return;
  const bool chinese = ConfigLanguageSetting::instance()->getCurLanguageName() == "Chinese";
  const std::string title = chinese ? AppConfig::kTitleChinese : AppConfig::kTitleEnglish;
  const std::string mail = AppConfig::kSupportMail;

  add("Google:THIS_APP_ID", AppConfig::kCrossPromotionId);
  add("Google:THIS_APP_STORE_URL", "market://details?id=" + fullPackageName());

  std::string longLink;
  // The language is tested before the store, so a Chinese table gets the search instruction even
  // when the store is "Huawei_Hiapp".
  if (chinese) {
    longLink = "请打开手机里的应用商店，搜索“" + title + "”";
  } else if (storeName() == "Huawei_Hiapp") {
    longLink = AppConfig::kHuaweiStorePage;
  } else {
    // The web link takes the bare package name, unlike the market link above, which goes through
    // the callback.
    longLink = std::string(AppConfig::kStoreWebDetails) + AppConfig::kPackageName;
  }
  add("Google:THIS_APP_STORE_URL_LONG", longLink);

  // The caller appends the app's version after the trailing " V".
  add("Google:EMAIL_FEEDBACK", chinese ? mail + "|关于安卓版《" + title + "》的意见反馈 V"
                                       : mail + "|Feedback on " + title + " for Android V");

  // Recipient (empty), subject and body, each followed by "|"; "%s" takes the store link.
  add("Google:EMAIL_SHARE",
      chinese ? "|推荐一个好玩的游戏：" + title + "|我发现了一个最适合你的应用——" + title +
                    "，给小朋友玩的最有趣的游戏！\n下载地址：%s|"
              : "|Have a look at " + title + "|I found the best app for you: " + title +
                    ", the funniest game for children!\nGet it here: %s|");
}
