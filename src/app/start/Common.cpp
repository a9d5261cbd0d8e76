/*
 * Gives the rest of the game one place to ask about the device, the store channel, ads, rating and
 * game names. Most calls pass straight to the bridge with this game's fixed arguments. Some
 * answers rest on state: globals that the app delegate sets at launch and on background trips,
 * saved settings, and a name table filled on first use. The rating queries combine a saved flag
 * with JSON fetched from the host.
 */
#include "app/start/Common.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <utility>

#include "app/config/AppConfig.h"
#include "app/config/ConfigDataTemplate.h"
#include "app/config/SoundTemplate.h"
#include "bridge/host/ActionIds.h"
#include "bridge/utils/GameServices.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "bridge/utils/QMUtilsDialogs.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "engine/scene/Director.h"
#include "engine/settings/Settings.h"
#include "engine/view/GLView.h"
#include "widgets/utils/QMUtilsScreenShot.h"
#include "widgets/utils/QMUtilsText.h"

// Both factors stay 1 until the launch has measured the screen.
float TO_SCALE_WIDTH = 1.0f;
float TO_SCALE_HEIGHT = 1.0f;
bool g_isGameInBackGround = false;
bool g_is5StarsRate = false;

namespace Common {

std::map<GameNumber, std::string> s_gameNamesMap;

namespace {

constexpr const char* kChannelGooglePlay = "GOOGLE_PLAY";
constexpr float kWideRatio = 1.8277777f;

// Both name lookups call this first. A table that already holds an entry is taken as complete, so
// new games must be added here and not from outside.
void fillGameNames() {
  if (!s_gameNamesMap.empty()) return;
  s_gameNamesMap[kGameFeeding] = "P001";
  s_gameNamesMap[kGameWashing] = "P002";
  s_gameNamesMap[kGameGrooming] = "P003";
}

// Asks the host anew at each call; nothing is cached.
std::string rateSettings() {
  return QMUtils::callaction_retstr(fe::bridge::action::kRatingSettings, "");
}

}  // namespace

void installScreenShotSaver() {
  // Takes the current set of services, changes one and puts the set back, so the others keep their
  // handlers.
  fe::bridge::GameServices services = fe::bridge::gameServices();
  services.saveLastScreenShot = [](const std::string& path, bool jpg, bool unblend) {
    return QMUtils::saveLastScreenShot(path.c_str(), jpg, unblend);
  };
  fe::bridge::setGameServices(std::move(services));
}

void showAds(bool flag) {
  if (QMUtils::getTavroChannel() == kChannelGooglePlay) return;
  QMUtils::showAds("", '5', -2, flag ? -1 : -2, 0, 0, 0, fe::Vec2(0, 0));
}

// Repeats the last position: a stored -1 becomes true and goes out as -1 again, while any other
// value goes out as -2.
void showAds() {
  if (QMUtils::getTavroChannel() == kChannelGooglePlay) return;
  showAds(QMUtils::getAdsLastPosY() == -1);
}

fe::Size getAdsSize() {
  return QMUtils::getAdsSize('5');
}

void showChartBoost(QMUtils::QMChartboostLocation location, bool force, bool force2) {
  QMUtils::showChartboost(1, force, force2, location);
}

void showChartBoostOnPlayButton(bool flag) {
  QMUtils::showChartboostOnPlayButton(flag, true, true, 1);
}

void showHuaweiSignInButton() {
  QMUtils::callaction_void(fe::bridge::action::kShowSignInButton, "");
}

void hideHuaweiSignInButton() {
  QMUtils::callaction_void(fe::bridge::action::kHideSignInButton, "");
}

// True on the first call only. The mark is saved and flushed before returning, so a crash while
// the prompt is up does not bring it back.
bool showFirstTimeRate() {
  fe::Settings& settings = fe::Settings::instance();
  if (settings.getInt("first_rate_show", 0) != 0) return false;
  settings.setInt("first_rate_show", 1);
  settings.flush();
  return true;
}

std::string storePageLink() {
  return "market://details?id=" + QMUtils::getFullPackageName(AppConfig::kPackageName);
}

void directJumpRate() {
  QMUtils::openURL(storePageLink(), false);
}

bool isChinaTelecom() {
  return g_isChinaTelecom;
}
void setIsChinaTelecom() {
  g_isChinaTelecom = true;
}
bool IsNewAndroidAdRule() {
  return g_isNewAndroidRule;
}

void AutoLoadIsNewAndroidRule() {
  const std::string channel = QMUtils::getTavroChannel();
  // HUAWEI and TOUTIAO keep the old rule whatever the bridge answers. The result is stored, so
  // IsNewAndroidAdRule changes only when this runs again.
  g_isNewAndroidRule =
      QMUtils::isUseNewAndroidAdRule() && channel != "HUAWEI" && channel != "TOUTIAO";
}

bool isWideScreenDevice() {
  fe::Director* director = fe::Director::instanceIfAlive();
  if (!director || !director->getOpenGLView()) return false;
  const fe::Size size = director->getWinSize();
  if (size.width <= 0 || size.height <= 0) return false;
  // Long side over short side, so orientation does not matter: 2400x1080 gives 2.22 and is wide,
  // 1920x1080 gives 1.78 and is not. The size check above prevents a division by zero.
  const float ratio =
      size.width > size.height ? size.width / size.height : size.height / size.width;
  return ratio > kWideRatio;
}

bool isRate5() {
  return fe::Settings::instance().getBool("Is_Reviewed_Store", false);
}
void setRate5(bool rated) {
  fe::Settings::instance().setBool("Is_Reviewed_Store", rated);
}

std::string getGameName(GameNumber number) {
  fillGameNames();
  auto it = s_gameNamesMap.find(number);
  if (it != s_gameNamesMap.end()) return it->second;
  return QMUtils::stringAddInt("P", number, 3);
}

// Looks in the table first, then reads the digits after the first character: "P012" gives 12. That
// character is not checked, and text without leading digits gives 0, as do names shorter than two
// characters.
GameNumber getGameNumber(const std::string& name) {
  fillGameNames();
  for (const auto& [number, text] : s_gameNamesMap) {
    if (text == name) return number;
  }
  if (name.size() < 2) return static_cast<GameNumber>(0);
  return static_cast<GameNumber>(std::atoi(name.c_str() + 1));
}

void loadCommonEffect() {
  // Copied: preloading may look other groups up and reuse the table's list.
  const std::vector<SoundTemplate*> rows = ConfigDataTemplate<SoundTemplate>::Lis("Common");
  for (const SoundTemplate* row : rows) {
    // A key that already has a play record is skipped by the controller, so repeated calls do not
    // count its files twice.
    if (row) sound.preloadOne(row->Key);
  }
}

bool isShow5RateButtonIn(const std::string& json) {
  rapidjson::Document doc;
  doc.Parse(json.c_str(), json.size());
  // FindMember needs an object, so empty, broken or non-object text must leave here. Below, only a
  // JSON true counts; 1 or "true" gives false.
  if (doc.HasParseError() || !doc.IsObject()) return false;
  auto it = doc.FindMember("ifButtShow");
  return it != doc.MemberEnd() && it->value.IsTrue();
}

int get5StarsRateCloseButtonTimeIn(const std::string& json) {
  constexpr int kDefaultSeconds = 7;
  rapidjson::Document doc;
  doc.Parse(json.c_str(), json.size());
  if (doc.HasParseError() || !doc.IsObject()) return kDefaultSeconds;
  auto it = doc.FindMember("buttCloseCountdown");
  // A value such as "5" or 5.0 is not a JSON integer and falls back to 7 seconds.
  if (it == doc.MemberEnd() || !it->value.IsInt()) return kDefaultSeconds;
  return it->value.GetInt();
}

bool isShow5RateButton() {
  return isShow5RateButtonIn(rateSettings());
}
bool isShowRateSkeleton() {
  // The saved flag is tested first, so the host is not asked once the game has been rated.
  return !isRate5() && isShow5RateButton();
}
int get5StarsRateCloseButtonTime() {
  return get5StarsRateCloseButtonTimeIn(rateSettings());
}

}  // namespace Common
