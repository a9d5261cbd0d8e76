#pragma once

#include <map>
#include <string>

#include "app/core/GameNumber.h"
#include "app/sound/CommonSound.h"
#include "bridge/utils/QMUtilsAds.h"
#include "engine/core/Types.h"

// Visible size over design size, per axis, set once at launch.
extern float TO_SCALE_WIDTH;
extern float TO_SCALE_HEIGHT;
// True from going to the background until the next return.
extern bool g_isGameInBackGround;
// Set by the map's rate-us prompt just before it opens the store page; the return to the
// foreground reads and clears it.
extern bool g_is5StarsRate;

// What every scene shares: the ad wrappers by channel, the rating-prompt settings, the
// wide-screen test, the short scene names and the common effects. The keyed sound controller
// `Common::sound` lives beside these (app/sound/CommonSound.h).
namespace Common {

inline bool g_isChinaTelecom = false;
inline bool g_isNewAndroidRule = false;
extern std::map<GameNumber, std::string> s_gameNamesMap;

// Hands the bridge the widget layer's screenshot writer, so that snapshots can be shared, mailed
// and stored in the photo album.
void installScreenShotSaver();

// Banners: kind '5', the vertical choice by flag; nothing on the channel "GOOGLE_PLAY".
void showAds(bool flag);
// Repeats the last banner's vertical choice.
void showAds();
fe::Size getAdsSize();
void showChartBoost(QMUtils::QMChartboostLocation location, bool force, bool force2);
void showChartBoostOnPlayButton(bool flag);
void showHuaweiSignInButton();
void hideHuaweiSignInButton();

// True on the very first call ever (a stored flag).
bool showFirstTimeRate();
// The store page of the app in the Android store's link form.
std::string storePageLink();
void directJumpRate();

bool isChinaTelecom();
void setIsChinaTelecom();
bool IsNewAndroidAdRule();
void AutoLoadIsNewAndroidRule();

// The long side of the window is more than 1.8277777 times the short side.
bool isWideScreenDevice();

bool isRate5();
void setRate5(bool rated);

// "P001" and the like; P and the number in three digits for any number.
std::string getGameName(GameNumber number);
GameNumber getGameNumber(const std::string& name);

// Preloads every sound of the table's group "Common".
void loadCommonEffect();

// The rating prompt as the Java side configures it (JSON from action 148); any text is
// tolerated: false and 7 when it cannot be read.
bool isShow5RateButton();
bool isShowRateSkeleton();
int get5StarsRateCloseButtonTime();
// The same readings of a given text.
bool isShow5RateButtonIn(const std::string& json);
int get5StarsRateCloseButtonTimeIn(const std::string& json);

}  // namespace Common
