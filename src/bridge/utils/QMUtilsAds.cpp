/*
 * Turns requests for banners, interstitials, rewarded videos and cross-promotion into action ids
 * with separator-joined texts for the host. Requests go out through send, which expects no answer,
 * while queries use the host's string at once. The ads-disabled switch, the last banner position
 * and the interstitial count sit in the bridge's state; the first-play and ad-rule flags are kept
 * in the settings. What an ad does afterwards comes back through onActionAnswer.
 */
#include "bridge/utils/QMUtilsAds.h"

#include "bridge/host/ActionIds.h"
#include "bridge/utils/BridgeState.h"
#include "bridge/utils/GameServices.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "bridge/utils/QMUtilsDialogs.h"
#include "bridge/utils/ServiceText.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace {

using namespace fe::bridge;
namespace action = fe::bridge::action;

constexpr const char* kTag = "QMUtils";
constexpr const char* kFirstPlayKey = "isFirstPlay";
constexpr const char* kNewAdRuleKey = "IsNewTavroAndroidNativeVersion";
constexpr const char* kPlayClickKey = "playClick";
constexpr int64_t kPlayClickMs = 3000;
constexpr const char* kRewardVideoKey = "_playGetFree_";
constexpr int64_t kRewardVideoMs = 2000;
constexpr QMUtils::QMChartboostLocation kStartupLocation = 1;
constexpr QMUtils::QMChartboostLocation kResumeLocation = 2;

void send(int id, const std::string& text = "") {
  QMUtils::callaction_void(id, text.c_str());
}

}  // namespace

namespace QMUtils {

void showAds(const char* extra, char kind, int x, int y, int w, int h, int alignment,
             const fe::Vec2& offset) {
  if (!requireStarted("showAds")) return;
  BridgeState& s = bridgeState();
  // Stored as given and before the switch is checked, so getAdsLastPosY reports the request even
  // while ads are disabled.
  s.lastBannerY = y;
  if (s.adsDisabled) return;
  // Codes stay as they are: x -1, y -2, w 0 and h 0 go out as those numbers, while x 0 is already
  // a position and is converted.
  if (x >= 0) x = design2RuntimeX(x, alignment);
  if (y >= 0) y = design2RuntimeY(y, alignment);
  if (w > 0) w = design2RuntimeW(w);
  if (h > 0) h = design2RuntimeH(h);
  int dx = design2RuntimeW(offset.x);
  int dy = design2RuntimeH(offset.y);
  send(action::kShowBanner,
       format("%c,%d,%d,%d,%d,%s,%d,%d", kind, x, y, w, h, orEmpty(extra).c_str(), dx, dy));
}

void hideAds() {
  send(action::kHideBanner);
}

int getAdsLastPosY() {
  return bridgeState().lastBannerY;
}

bool isAdsVisible() {
  return answersY(action::kAdsVisible);
}

bool isAdsReallyVisible() {
  return answersY(action::kAdsReallyVisible);
}

// The host answers "{w,h}" in device units; both numbers lose their fraction and are then scaled
// back to design points.
fe::Size getAdsSize(char kind) {
  std::string answer = callaction_retstr(action::kAdsSize, std::string(1, kind).c_str());
  float w = 0, h = 0;
  parsePositionCString(answer.c_str(), w, h);
  return fe::Size(runtime2DesignW(w), runtime2DesignH(h));
}

void prepareAdsFullScreen(const char* text) {
  if (!bridgeState().adsDisabled) send(action::kPrepareFullScreenAd, orEmpty(text));
}

void showAdsFullScreen() {
  if (!bridgeState().adsDisabled) send(action::kShowFullScreenAd);
}

// Only the flag changes: a banner already on screen needs hideAds, which ignores the switch.
// Rewarded videos, the offerwall, the feed list and the cross interstitial ignore it too.
void setAdsDisabled(bool disabled) {
  bridgeState().adsDisabled = disabled;
}

bool isAdsDisabled() {
  return bridgeState().adsDisabled;
}

bool isUseNewAndroidAdRule() {
  return fe::Settings::instance().getInt(kNewAdRuleKey, 0) == 1;
}

void setTavroNativeAndroidVersion(int version) {
  if (answersY(action::kNativeAdVersion, std::to_string(version)))
    fe::Settings::instance().setInt(kNewAdRuleKey, 1);
}

bool isInterstitialReady(QMChartboostLocation) {
  if (bridgeState().adsDisabled) return false;
  return answers1(action::kInterstitialReady);
}

void showChartboost(QMChartboostLocation location) {
  if (!bridgeState().adsDisabled) send(action::kInterstitial, std::to_string(location));
}

void showChartboost(int n, bool force, bool force2, QMChartboostLocation location) {
  BridgeState& s = bridgeState();
  // One count serves start-up, resume and play button. From zero with n 3, calls 1 and 2 only
  // count, and call 3 asks and zeroes it; a forced call 1 asks at once and zeroes it too.
  ++s.interstitialCalls;
  if (s.interstitialCalls != n && !force && !force2) return;
  showChartboost(location);
  s.interstitialCalls = 0;
}

void showChartboostOnAppStartup(bool skip, bool force, bool force2, int n) {
  if (isFirstRunAfterInstall() || skip) return;
  showChartboost(n, force, force2, kStartupLocation);
}

void showChartboostOnAppResume(bool force, bool force2, int n) {
  showChartboost(n, force, force2, kResumeLocation);
}

void showChartboostOnPlayButton(bool, bool force, bool force2, int n) {
  // The debounce comes first, so the second half of a double press neither counts nor follows the
  // free first play with an ad.
  if (!canClick(kPlayClickKey, kPlayClickMs)) return;
  auto& settings = fe::Settings::instance();
  if (settings.getBool(kFirstPlayKey, true)) {
    settings.setBool(kFirstPlayKey, false);
    // Flushed at once so that a killed process does not get a second free play.
    settings.flush();
    return;
  }
  showChartboost(n, force, force2, kStartupLocation);
}

void showTavroCrossInterstitial() {
  FE_LOGD(kTag, "QMUtils::showTavroCrossInterstitial Play Ads");
  send(action::kCrossInterstitial);
}

void setChartboostParentControlEnabled() {
  send(action::kInterstitialParentControl);
}

void showFeedList(float x, float y, float w, float h) {
  send(action::kShowFeedList, format("%.2f|||%.2f|||%.2f|||%.2f", x, y, w, h));
}

void hideFeedList() {
  send(action::kHideFeedList);
}

bool isOfferwallReady() {
  return answers1(action::kOfferwallReady);
}

void showOfferwall() {
  send(action::kShowOfferwall);
}

void checkOfferwallRewardOnStartup() {
  send(action::kOfferwallOnStartup);
}

bool isGetFreeRewardVideoReady(const char*) {
  return answers1(action::kRewardVideoReady);
}

bool playGetFreeRewardVideo(const char* key) {
  // Checked before the key is stored, so a refused press cannot change which key the video already
  // asked for will reward. The key is stored before sending because the reward answer unlocks
  // whatever key is stored then.
  if (!canClick(kRewardVideoKey, kRewardVideoMs)) return false;
  setLastRewardVideoLockKey(orEmpty(key));
  send(action::kPlayRewardVideo);
  return true;
}

void setMoreGameEventCallbackEnabled() {
  send(action::kMoreGameEvents);
}

void updateMoreGameData(const char* text, bool on, const char* appId) {
  std::string id = orEmpty(appId);
  // The message does not stop the request; only a bridge that is not started does.
  if (id.empty() || id == "debug_appid") showMessage("ERROR", "please set APPID");
  if (!requireStarted("updateMoreGameData")) return;
  send(action::kUpdateMoreGameData, orEmpty(text) + "," + flag(on) + "," + id);
}

// Shares its action id with showMoreGameButtonNew: this form sends seven fields,
// "x,y,w,h,kind,t1,t2", the other five numbers. Unlike in showAds, w and h are converted whatever
// their sign.
void showMoreGameButton(int x, int y, int w, int h, const char* t1, const char* t2, int alignment,
                        char kind) {
  if (x >= 0) x = design2RuntimeX(x, alignment);
  if (y >= 0) y = design2RuntimeY(y, alignment);
  std::string text = format("%d,%d,%d,%d,%c", x, y, design2RuntimeW(w), design2RuntimeH(h), kind);
  send(action::kShowMoreGameButton, text + "," + orEmpty(t1) + "," + orEmpty(t2));
}

void showMoreGameButtonNew(int dx, int dy, int hAlign, int vAlign, bool on) {
  auto valid = [](int a) { return a == 1 || a == 2; };
  if (!valid(hAlign) || !valid(vAlign)) {
    FE_LOGD(kTag, "Wrong Alignment Parameter for showMoreGameButtonNew.");
    return;
  }
  send(action::kShowMoreGameButton, format("%d,%d,%d,%d,%d", design2RuntimeW(dx),
                                           design2RuntimeH(dy), hAlign, vAlign, on ? 1 : 0));
}

void hideMoreGameButton() {
  send(action::kHideMoreGameButton);
}

void setMoreGameFolder(const char* text) {
  send(action::kMoreGameFolder, orEmpty(text));
}

void showMoreGameDialog(const char* t1, const char* t2) {
  send(action::kMoreGameDialog, orEmpty(t1) + "," + orEmpty(t2));
}

void setMoreGameDialogClickCallbackEnabled(bool enabled) {
  send(action::kMoreGameDialogClicks, flag(enabled));
}

// Without a host the answer is "" and so counts as enabled.
bool isMoreGameEnabled() {
  return callaction_retstr(action::kMoreGameEnabled, "") != "0";
}

}  // namespace QMUtils
