/*
 * Brings the game up once the engine has a GL view and carries it through trips to the background
 * and back. The launch fixes the design area, scale factors and language folder before it builds
 * the splash scene, then schedules the session callback. Going to the background stores a time
 * stamp, and the return measures the absence against it to tell a short break from a new session.
 * Session work waits in a scheduler timer that points into the delegate, so the destructor
 * unschedules it.
 */
#include "app/start/AppDelegate.h"

#include <memory>
#include <string>

#include "app/config/CommonTemplate.h"
#include "app/config/ConfigDataTemplate.h"
#include "app/config/ConfigLanguageSetting.h"
#include "app/config/TableLookup.h"
#include "app/manager/GameManager.h"
#include "app/scene/PLoader.h"
#include "app/start/Common.h"
#include "app/start/Splash.h"
#include "bridge/screens/ZQToolbar.h"
#include "bridge/toolbox/VHUtil.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "bridge/utils/QMUtilsDialogs.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "desktop/GameEntry.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/view/GLView.h"
#include "widgets/utils/QMUtilsAudio.h"
#include "widgets/utils/QMUtilsRandom.h"
#include "widgets/utils/QMUtilsTime.h"

namespace {

constexpr const char* kTag = "QMUtils";
constexpr float kDesignWidth = 1363;
constexpr float kDesignHeight = 768;
constexpr const char* kStoreAmazonApp = "AMAZON_APP_STORE";

// The folder of each language's own files; English (0) and unknown numbers have none.
const char* languageFolder(int language) {
  // Indexed by language number, so the order is fixed: 1 gives "zh-cn/", 12 gives "ar-sa/". A new
  // language needs an entry here and a higher bound in the check below.
  static const char* const kFolders[] = {"",       "zh-cn/", "fr-fr/", "it-it/", "de-de/",
                                         "es-es/", "nl-nl/", "ru-ru/", "ko-kr/", "ja-jp/",
                                         "hu-hu/", "pt-pt/", "ar-sa/"};
  if (language < 1 || language > 12) return "";
  return kFolders[language];
}

// The text comes from a bridge event or, failing that, from a plain C string in the user data.
// With neither it stays empty, matches no branch and plays nothing.
void onMoreGameEvent(fe::EventCustom* event) {
  std::string text;
  if (const QMUtils::BridgeEvent* payload = QMUtils::bridgeEventOf(event)) {
    text = payload->text;
  } else if (event && event->getUserData()) {
    text = static_cast<const char*>(event->getUserData());
  }
  if (text == "show") {
    Common::sound.play("Common:popup");
  } else if (text == "close") {
    Common::sound.play("Common:close");
  } else if (text == "selected") {
    Common::sound.play("Common:button");
  }
}

}  // namespace

// --- Session ---

void SessionTimer::sessionStart() {
  // Interval 0 and repeat 0 make this a single run after the delay. The resume timer uses a key of
  // its own, so the two stay separate entries.
  fe::Director::instance()->getScheduler()->schedule([this](float dt) { onSessionStartTimer(dt); },
                                                     this, 0, 0, kDelaySeconds, false,
                                                     "onSessionStartTimer");
}

void SessionTimer::sessionResume() {
  fe::Director::instance()->getScheduler()->schedule([this](float dt) { onSessionResumeTimer(dt); },
                                                     this, 0, 0, kDelaySeconds, false,
                                                     "onSessionResumeTimer");
}

void SessionTimer::onSessionStartTimer(float) {
  onSession();
}
void SessionTimer::onSessionResumeTimer(float) {
  onSession();
}

// Counts before the store check, so an early return is counted too. Huawei_InTouch gets neither
// step; both Amazon names skip the cross-promotion update but still reach the rating check.
void SessionTimer::onSession() {
  ++callbacks_;
  const std::string store = QMUtils::getPlatformStoreName();
  if (store == "Huawei_InTouch") return;
  if (store != kStoreAmazonApp && store != "AMAZON") {
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::Tem("Google:THIS_APP_ID");
    QMUtils::updateMoreGameData("", true, row ? row->value.c_str() : "");
  }
  const std::string link = Common::storePageLink();
  QMUtils::checkRatingOnStartup(nullptr, "", link.c_str(), false);
}

// --- Delegate ---

AppDelegate::AppDelegate() {
  registerAppScenes();
}

// The timer is a member and dies right after this body, so a callback still waiting would run on a
// dead object. The director may already be gone at shutdown, hence instanceIfAlive.
AppDelegate::~AppDelegate() {
  if (fe::Director* director = fe::Director::instanceIfAlive()) {
    director->getScheduler()->unscheduleAllForTarget(&sessionTimer_);
  }
}

fe::GLContextAttributes AppDelegate::glContextAttributes() const {
  fe::GLContextAttributes attributes;
  attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
  attributes.depth = 24;
  attributes.stencil = 8;
  return attributes;
}

bool AppDelegate::applicationDidFinishLaunching() {
  static const char* const kSelf = "applicationDidFinishLaunching";
  fe::Director* director = fe::Director::instance();
  fe::GLView* view = director->getOpenGLView();
  if (!view) {
    FE_LOGE(kTag, "%s: %s", kSelf, "no GL view");
    return false;
  }

  // The design area: fixed height on wide screens (its width follows the screen), else the
  // whole design area cut to the screen.
  const bool wide = Common::isWideScreenDevice();
  view->setDesignResolutionSize(
      kDesignWidth, kDesignHeight,
      wide ? fe::ResolutionPolicy::FixedHeight : fe::ResolutionPolicy::NoBorder);
  fe::Size visible = director->getVisibleSize();
  const fe::Size design = view->getDesignResolutionSize();
  // On a 2400x1080 screen the design width becomes 768 * 2400 / 1080, about 1707, so the width
  // factor is 1363 / 1707, about 0.80, and the height factor 1. Other screens compare their
  // visible part with the full design area: 1024x768 gives 1024 / 1363, about 0.75, for the width.
  if (wide) visible = fe::Size(kDesignWidth, kDesignHeight);
  TO_SCALE_WIDTH = visible.width / design.width;
  TO_SCALE_HEIGHT = visible.height / design.height;

  // Every launch plays in Chinese, whatever was chosen before.
  ConfigLanguageSetting* language = ConfigLanguageSetting::instance();
  language->setCurLanguage(1);
  if (const char* folder = languageFolder(language->getCurLanguage()); *folder) {
    fe::FileUtils& files = fe::FileUtils::instance();
    // The folder is joined to the first existing path, so "res/" would yield "res/zh-cn/". With no
    // paths the folder is added by itself.
    const std::vector<std::string> paths = files.getSearchPaths();
    files.addSearchPath(paths.empty() ? folder : paths.front() + folder, true);
  }

  const std::string store = QMUtils::getPlatformStoreName();
  if (store != kStoreAmazonApp) {
    FE_LOGD(kTag, "%s: %s", kSelf, "VH---> setTavroNativeAndroidVersion(2)");
    QMUtils::setTavroNativeAndroidVersion(2);
  }
  if (store == "AIYOUXI") {
    Common::setIsChinaTelecom();
    QMUtils::setAdsDisabled(true);
  }
  if (store == kStoreAmazonApp) QMUtils::setAdsDisabled(false);
  GameManager::getInstance()->setTeacahFinish(true);
  Common::AutoLoadIsNewAndroidRule();

  director->setAnimationInterval(1.0 / 60);
  // Scene code can read the scale factors while it is being built, and they hold 1 until the lines
  // above have set them.
  director->runWithScene(Splash::createScene());

  if (!QMUtils::isStarted()) QMUtils::start();
  Common::installScreenShotSaver();
  // The node toolbox reads texts from the message table of the display language.
  VHUtil::setMessageLookup(&TableLookup::read_message);
  QMUtils::randomize();
  sessionTimer_.sessionStart();
  Common::loadCommonEffect();
#if defined(DEBUG_NO_ADS) && DEBUG_NO_ADS
  // A testers' build with every ad switched off.
  QMUtils::setAdsDisabled(true);
#endif
  QMUtils::setMoreGameEventCallbackEnabled();
  director->getEventDispatcher()->addCustomEventListener(QMUtils::events::kMoreGame,
                                                         &onMoreGameEvent);
  FE_LOGD(kTag, "%s: %s", kSelf, "-- APP TARGET Google --");
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  fe::Director::instance()->stopAnimation();
  QMUtils::pauseSound3x();
  backgroundTime_ = QMUtils::millisecond();
  ZQLocalNotification::setLocalNotification();
  g_isGameInBackGround = true;
}

void AppDelegate::applicationWillEnterForeground() {
  fe::Director::instance()->startAnimation();
  QMUtils::resumeSound();
  const int64_t elapsed = QMUtils::millisecond() - backgroundTime_;
  bool resumed = false;
  // 89999 ms still belongs to the old session; 90000 ms starts a new one.
  if (elapsed < kSessionResumeMs) {
    FE_LOGD(kTag, "%s: %s %d", "applicationWillEnterForeground",
            "session resume less than:", static_cast<int>(kSessionResumeMs));
  } else {
    // Other stores and channels get no interstitial here, just the session callback two seconds
    // later.
    if (QMUtils::getPlatformStoreName() == kStoreAmazonApp ||
        QMUtils::getTavroChannel() == "GOOGLE_PLAY") {
      QMUtils::showChartboostOnAppResume(true, false, 1);
    }
    sessionTimer_.sessionResume();
    resumed = true;
  }
  QMUtils::onAppResume(resumed);
  ZQLocalNotification::clearLocalNotification();
  // The flag is cleared below whether or not the notice went out, so it covers a single trip away
  // from the game.
  if (g_is5StarsRate && QMUtils::millisecond() - backgroundTime_ >= kRateReturnMs) {
    fe::Director::instance()->getEventDispatcher()->dispatchCustomEvent(kRateClosedEvent);
  }
  g_is5StarsRate = false;
  // Cleared last, so the resume calls above still run with the flag set.
  g_isGameInBackGround = false;
}

// The caller owns the delegate. Its constructor registers the scenes, so they are known before the
// launch callback runs.
std::unique_ptr<fe::Application> createFennoryApplication() {
  FE_LOGD("main", "%s", "createFennoryApplication");
  return std::make_unique<AppDelegate>();
}
