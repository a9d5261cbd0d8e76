/*
 * Answers the game's action requests on a computer with dialogs, fixed replies or refusals.
 * actionVoid and actionVoidCallback send their results through answer(), which queues them for the
 * engine thread, while actionReturnString replies directly. Ids listed in the tables are dealt
 * with before the switches are reached. registerDesktopActions installs the one host the bridge
 * calls, and unregisterDesktopActions removes it again.
 */
#include "desktop/host/DesktopHost.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "bridge/host/ActionIds.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace fe::desktop {

namespace {

namespace action = bridge::action;

constexpr const char* kTag = "desktop";
constexpr const char* kQuitQuestion = "Do you want to stop playing?";
// No rate button and the usual close countdown.
constexpr const char* kRatingSettings = R"({"ifButtShow":false,"buttCloseCountdown":7})";
constexpr const char* kDeviceType = "Desktop";
constexpr int kYes = 1, kNo = 0;
constexpr int kMovieFinished = 1;

// What a tap that a computer cannot serve is told.
struct Notice {
  int actionId;
  const char* text;
};
// noticeFor searches this table ahead of both switches, so a case added there for an id listed
// here would not run.
constexpr Notice kNotices[] = {
    {action::kOpenUrl, "Web pages can't be opened from the game on a computer."},
    {action::kSendMail, "Mail can't be sent from the game on a computer."},
    {action::kSharePhoto, "Sharing isn't available on a computer."},
    {action::kPromptForRating, "Rating isn't available on a computer. Thank you for playing!"},
    {action::kForParentsDialog, "The page for parents isn't available on a computer."},
    {action::kVerificationDialog, "The page for parents isn't available on a computer."},
    {action::kMoreGameDialog, "More games aren't available on a computer."},
    {action::kShowOfferwall, "Offers aren't available on a computer."},
    {action::kCamera, "The camera and the photo album aren't available on a computer."},
};

// Answers to queries that do not change.
struct Fixed {
  int actionId;
  const char* answer;
};
// Searched before the switch in actionReturnString, so an entry here wins over a case with the
// same id. The form of a "no" differs by id: some use "N", others "0".
constexpr Fixed kFixedAnswers[] = {
    {action::kStoreName, ""},
    {action::kChannel, ""},
    {action::kNetworkAvailable, "N"},
    {action::kWifiAvailable, "N"},
    {action::kAdsVisible, "N"},
    {action::kAdsReallyVisible, "N"},
    {action::kRewardVideoReady, "0"},
    {action::kInterstitialReady, "0"},
    {action::kOfferwallReady, "0"},
    {action::kMoreGameEnabled, "0"},
    {action::kNativeAdVersion, "N"},
    {action::kAdsSize, "{0,0}"},
    {action::kBackPressed, "0"},
    {action::kDeviceType, kDeviceType},
    {action::kAnalyticsDeviceType, "desktop"},
    {action::kHasPermission, "Y"},
    {action::kRatingSettings, kRatingSettings},
};

// Keeps empty parts: "a||b" gives "a", "" and "b". Even an empty text gives one part, which lets
// chooseOf read parts[0] unchecked.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    // On the last part `at` is npos, and substr cuts the oversized length at the end of the text.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// The size test comes first because the subtraction would wrap for a name shorter than the suffix.
// An empty suffix matches every name.
bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string osName() {
  utsname name{};
  if (uname(&name) != 0) return "Linux";
  return std::string(name.sysname) + " " + name.release;
}

// CLOCK_BOOTTIME includes time spent suspended and does not jump when the wall clock is set.
std::string uptimeSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::to_string(now.tv_sec);
}

}  // namespace

DesktopHost::DesktopHost(Setup setup) : setup_(std::move(setup)) {}

// The lambda copies the text, as it may run after the caller's string is gone. Use this for
// replies instead of calling QMUtils directly, so that they arrive on the engine thread.
void DesktopHost::answer(int result, const std::string& text, int actionId) {
  Director::instance()->getScheduler()->performInEngineThread(
      [=] { QMUtils::onActionAnswer(result, text.c_str(), actionId); });
}

// Returns true when the id had a notice and it was shown. It sends no answer itself;
// actionVoidCallback adds the refusal.
bool DesktopHost::noticeFor(int actionId) {
  for (const Notice& n : kNotices) {
    if (n.actionId != actionId) continue;
    setup_.dialogs->showNotice(n.text);
    return true;
  }
  return false;
}

// "title|text", or the text alone.
void DesktopHost::showMessage(const std::string& text) {
  // Only the first bar separates: "Hi|a|b" has the title "Hi" and the text "a|b".
  size_t bar = text.find('|');
  if (bar == std::string::npos) {
    setup_.dialogs->showMessage("", text);
  } else {
    setup_.dialogs->showMessage(text.substr(0, bar), text.substr(bar + 1));
  }
}

// "title|text|button|button|button": the answer is the button's number and caption.
void DesktopHost::chooseOf(const std::string& text) {
  std::vector<std::string> parts = split(text, '|');
  std::string title = parts.size() > 1 ? parts[0] : "";
  std::string body = parts.size() > 1 ? parts[1] : parts[0];
  std::vector<std::string> buttons;
  for (size_t i = 2; i < parts.size(); ++i) {
    // Empty captions are dropped before numbering. "Save|Keep it?|Yes||No" offers Yes as 1 and No
    // as 2.
    if (!parts[i].empty()) buttons.push_back(parts[i]);
  }
  if (buttons.empty()) buttons.push_back("OK");
  int pressed = setup_.dialogs->choose(title, body, buttons);
  // Buttons count from 1, hence the -1. A result of 0 or less names no button and goes out with an
  // empty caption.
  answer(pressed, pressed > 0 ? buttons[pressed - 1] : "", action::kMessage3Button);
}

// "folder|suffix": the folder's files with that suffix, each followed by "|".
std::string DesktopHost::listFolder(const std::string& text) {
  size_t bar = text.find('|');
  // Without a bar, substr with npos takes the whole text as the folder, and the empty suffix then
  // lets every name through.
  std::string folder = text.substr(0, bar);
  std::string suffix = bar == std::string::npos ? "" : text.substr(bar + 1);
  std::vector<std::string> names;
  // A folder that can't be opened yields an empty list, the same as one without matches.
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      struct stat info {};
      if (name.empty() || name[0] == '.') continue;
      // stat follows symbolic links, so a link to a regular file is listed while subfolders are
      // not.
      if (stat((folder + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      if (endsWith(name, suffix)) names.push_back(name);
    }
    closedir(dir);
  }
  // readdir promises no order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& name : names) out += name + "|";
  return out;
}

// The folder is created when first asked for. "" means that none is configured or that it could
// not be made.
std::string DesktopHost::albumFolder() {
  if (setup_.picturesFolder.empty()) return "";
  std::error_code error;
  std::filesystem::create_directories(setup_.picturesFolder, error);
  return error ? "" : setup_.picturesFolder;
}

void DesktopHost::actionVoid(int actionId, const std::string& text) {
  if (noticeFor(actionId)) return;
  switch (actionId) {
    case action::kQuit:
      // Only a yes is answered; after a no the game hears nothing and carries on.
      if (setup_.dialogs->askYesNo("", kQuitQuestion)) answer(kYes, "", action::kQuit);
      return;
    case action::kAwardDialog:
      showMessage(text);
      return;
    case action::kAnalytics:
      FE_LOGD("analytics", "%s", text.c_str());
      return;
    case action::kPhotoSaved:
      FE_LOGI(kTag, "photo saved to %s", text.c_str());
      return;
    case action::kPlayRewardVideo:
      // No videos here: it closes at once, unpaid, so that nobody waits for it.
      answer(kNo, "", action::kRewardVideoClosed);
      return;
    case action::kRequestPermission:
      // The reply goes out under kPermissionAnswered, not the request's id, and agrees with the
      // fixed "Y" for kHasPermission.
      answer(kYes, "Y", action::kPermissionAnswered);
      return;
    default:
      // Ads, banners, sign-in, notifications and vibration: nothing to do on a computer.
      return;
  }
}

// Every path through here sends exactly one answer, and a new case must do the same or its caller
// is left waiting.
void DesktopHost::actionVoidCallback(int actionId, int tag, const std::string& text) {
  if (noticeFor(actionId)) {
    answer(kNo, "", actionId);
    return;
  }
  switch (actionId) {
    case action::kMessage:
      showMessage(text);
      answer(kYes, "", actionId);
      return;
    case action::kMessageYesNo: {
      size_t bar = text.find('|');
      bool yes = bar == std::string::npos
                     ? setup_.dialogs->askYesNo("", text)
                     : setup_.dialogs->askYesNo(text.substr(0, bar), text.substr(bar + 1));
      answer(yes ? kYes : kNo, "", actionId);
      return;
    }
    case action::kMessage3Button:
      // chooseOf sends the answer itself; another one here would reply twice.
      chooseOf(text);
      return;
    case action::kPlayVideo:
      // No film is shown; it is reported as finished at once so that the game moves on.
      answer(kMovieFinished, "", actionId);
      return;
    default:
      // Recording and anything else a computer lacks: a refusal, so that no caller waits.
      answer(kNo, "", actionId);
      return;
  }
}

std::string DesktopHost::actionReturnString(int actionId, const std::string& text) {
  for (const Fixed& f : kFixedAnswers) {
    if (f.actionId == actionId) return f.answer;
  }
  switch (actionId) {
    case action::kAppVersion:
      return setup_.version;
    case action::kTemporaryFolder:
      return temporary_.path();
    case action::kAlbumFolder:
      return albumFolder();
    case action::kFolderFiles:
      return listFolder(text);
    case action::kOsFullName:
      return osName();
    case action::kSystemUptime:
      return uptimeSeconds();
    case action::kLocalizedString:
      // The text comes back untranslated.
      return text;
    default:
      return "";
  }
}

namespace {

// The host keeps a raw pointer to the dialogs. Declared in this order, the dialogs are destroyed
// after the host at exit too.
std::unique_ptr<SdlDialogs> gDialogs;
std::unique_ptr<DesktopHost> gHost;

}  // namespace

void registerDesktopActions(SDL_Window* window) {
  gDialogs = std::make_unique<SdlDialogs>(window);
  DesktopHost::Setup setup;
  setup.dialogs = gDialogs.get();
  setup.picturesFolder = picturesFolder();
  setup.version = FENNORY_VERSION;
  gHost = std::make_unique<DesktopHost>(std::move(setup));
  // The bridge gets a plain pointer while gHost keeps ownership, so the host has to stay alive
  // until it is unregistered.
  bridge::setActionHost(gHost.get());
  FE_LOGI(kTag, "the desktop answers the game's actions");
}

void unregisterDesktopActions() {
  // The bridge is cleared only if it still points to this host, which leaves a host installed
  // later in place. It is detached before the host is destroyed, and the host goes before the
  // dialogs it points to. Calling this again does nothing.
  if (gHost && bridge::actionHost() == gHost.get()) bridge::setActionHost(nullptr);
  gHost.reset();
  gDialogs.reset();
}

}  // namespace fe::desktop
