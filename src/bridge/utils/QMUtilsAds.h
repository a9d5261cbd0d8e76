#pragma once

#include <string>

#include "engine/core/Types.h"

// Ads, interstitials, rewarded videos and the cross-promotion, over the bridge. Positions are
// design points unless said otherwise; alignments are 0, 1 or 2. Engine thread only.
namespace QMUtils {

// Where an interstitial is asked for: 0 and 3 game scenes and loading, 1 start-up and play
// button, 2 return to the app. Sent as its decimal text.
using QMChartboostLocation = int;

// Asks for a banner. Negative positions and non-positive sizes are codes for the host and pass
// unconverted. Needs start().
void showAds(const char* extra, char kind, int x, int y, int w, int h, int alignment,
             const fe::Vec2& offset);
void hideAds();
// The y of the last banner request, before conversion; -1 before any.
int getAdsLastPosY();
bool isAdsVisible();
bool isAdsReallyVisible();
// The banner's size in design points; zero when the host does not say.
fe::Size getAdsSize(char kind);
void prepareAdsFullScreen(const char* text);
void showAdsFullScreen();
void setAdsDisabled(bool disabled);
bool isAdsDisabled();
bool isUseNewAndroidAdRule();
void setTavroNativeAndroidVersion(int version);

bool isInterstitialReady(QMChartboostLocation location);
void showChartboost(QMChartboostLocation location);
// Asks on every n-th call, or at once when forced; an ask restarts the count.
void showChartboost(int n, bool force, bool force2, QMChartboostLocation location);
void showChartboostOnAppStartup(bool skip, bool force, bool force2, int n);
void showChartboostOnAppResume(bool force, bool force2, int n);
// Nothing on the first press after installation, then as showChartboost; at most every 3 s.
void showChartboostOnPlayButton(bool ignored, bool force, bool force2, int n);
void showTavroCrossInterstitial();
void setChartboostParentControlEnabled();
void showFeedList(float x, float y, float w, float h);
void hideFeedList();
bool isOfferwallReady();
void showOfferwall();
void checkOfferwallRewardOnStartup();

// Whether the host can play a rewarded video now (the key is not sent).
bool isGetFreeRewardVideoReady(const char* key);
// Asks for a rewarded video for `key`; false, and nothing sent, within 2 s of the last accepted
// call. The answers 54, 53 and 55 follow as events.
bool playGetFreeRewardVideo(const char* key);

void setMoreGameEventCallbackEnabled();
// Needs start(); an app id that is missing or "debug_appid" shows an error message first.
void updateMoreGameData(const char* text, bool flag, const char* appId);
void showMoreGameButton(int x, int y, int w, int h, const char* t1, const char* t2, int alignment,
                        char kind);
// Each alignment must be 1 or 2, else nothing is sent.
void showMoreGameButtonNew(int dx, int dy, int hAlign, int vAlign, bool flag);
void hideMoreGameButton();
void setMoreGameFolder(const char* text);
void showMoreGameDialog(const char* t1, const char* t2);
void setMoreGameDialogClickCallbackEnabled(bool enabled);
// False only when the host answers "0".
bool isMoreGameEnabled();

}  // namespace QMUtils
