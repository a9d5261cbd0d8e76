#pragma once

// The app's identity in the stores and its contact addresses, in one place.
namespace AppConfig {

// The Android package name; the store channel may add a suffix to it.
inline constexpr const char* kPackageName = "org.example.fennory";
// The app's id for the cross-promotion service.
inline constexpr const char* kCrossPromotionId = "01364527xgf";
inline constexpr const char* kSupportMail = "hello@example.org";
// The store's web page of an app is this followed by the package name.
inline constexpr const char* kStoreWebDetails = "https://store.example.org/apps/details?id=";
// The Huawei store has a page of its own.
inline constexpr const char* kHuaweiStorePage = "https://appgallery.example.org/app/fennory";

// The web pages the title links to: the privacy policy, its Chinese version, and the page for
// parents behind the parental gate, with the one shown to Chinese players on Android.
inline constexpr const char* kPrivacyPolicyUrl = "https://www.example.org/fennory/privacy";
inline constexpr const char* kPrivacyPolicyChineseUrl =
    "https://www.example.org/fennory/zh/privacy";
inline constexpr const char* kForParentsUrl = "https://www.example.org/fennory/parents";
inline constexpr const char* kForParentsChineseAndroidUrl =
    "https://www.example.org/fennory/zh/android/parents";

// The information dialog's "like us" page, and the short-video page shown to Chinese players.
inline constexpr const char* kSocialPageUrl = "https://social.example.org/fennory";
inline constexpr const char* kShortVideoPageUrl = "https://video.example.org/@fennory";
// The store's search for the maker's apps, for the more-games dialog.
inline constexpr const char* kStoreSearchUrl = "market://search?q=pub:Example+Org";
// The application id that a shared photo is tagged with.
inline constexpr const char* kShareTargetAppId = "100000000000001";

inline constexpr const char* kTitleEnglish = "Fennory: My Puppy";
inline constexpr const char* kTitleChinese = "芬诺里小狗";

}  // namespace AppConfig
