/*
 * Calls the game-facing QMUtils functions and checks how DesktopHost answers them. A call goes
 * through the bridge to the registered action host, which may use the scripted dialogs; answers to
 * callbacks are awaited by ticking the director. Settings, bridge and director are shared by the
 * whole process, so the fixture sets them up before each test and takes them down after it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "bridge/utils/GameServices.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsAlbum.h"
#include "bridge/utils/QMUtilsDialogs.h"
#include "bridge/utils/QMUtilsMedia.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "desktop/host/DesktopHost.h"
#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"

namespace fe::test {
namespace {

using desktop::DesktopHost;

// Dialogs that record what they show and answer from a script.
class ScriptedDialogs : public desktop::Dialogs {
 public:
  void showMessage(const std::string& title, const std::string& text) override {
    shown.push_back("message " + title + "|" + text);
  }
  bool askYesNo(const std::string& title, const std::string& text) override {
    shown.push_back("ask " + title + "|" + text);
    return yes;
  }
  int choose(const std::string& title, const std::string& text,
             const std::vector<std::string>& buttons) override {
    // The line holds the buttons as they were handed over, for example "choose T|Which?|a|c".
    std::string line = "choose " + title + "|" + text;
    for (const auto& b : buttons) line += "|" + b;
    shown.push_back(line);
    return pick;
  }
  void showNotice(const std::string& text) override { shown.push_back("notice " + text); }

  std::vector<std::string> shown;
  bool yes = false;
  // Counts the shown buttons from 1: with a and c on show, 2 means c.
  int pick = 0;
};

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saves go to a temporary folder and start empty, so no test sees values from another.
    Settings::instance().open(saves.path());
    Settings::instance().clearAll();
    QMUtils::resetBridge();
    Director::instance()->runWithScene(Scene::create());
    ticks(1);
    QMUtils::start();
    DesktopHost::Setup setup;
    setup.dialogs = &dialogs;
    setup.picturesFolder = home / "Pictures/";
    setup.version = "1.2.3";
    host = std::make_unique<DesktopHost>(setup);
    // The bridge gets a bare pointer; the fixture keeps the ownership.
    bridge::setActionHost(host.get());
    bridge::GameServices services;
    // Stands in for the screenshot: an empty file.
    services.saveLastScreenShot = [](const std::string& path, bool, bool) {
      FILE* f = std::fopen(path.c_str(), "wb");
      // fclose runs only if the file could be opened; otherwise the screenshot counts as failed.
      return f && std::fclose(f) == 0;
    };
    bridge::setGameServices(services);
  }
  void TearDown() override {
    // The host lives until the fixture's members are destroyed, after this method, so the bridge
    // must let go of it first.
    bridge::setActionHost(nullptr);
    bridge::setGameServices({});
    QMUtils::resetBridge();
    Director::shutdown();
    // Closed while the folder it was opened on is still there.
    Settings::instance().close();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) Director::instance()->tick(false);
  }

  TempFolder saves, home;
  // Declared before host, which is given a pointer to it: members are destroyed in reverse order,
  // so the host goes first.
  ScriptedDialogs dialogs;
  std::unique_ptr<DesktopHost> host;
};

TEST_F(Desktop, QuitAsksAndEndsTheGameOnlyOnYes) {
  QMUtils::callaction_void(16, "");
  ticks(2);
  // The dialog's default answer is no, so the game goes on. Two ticks also show that one request
  // asks only once.
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(Director::instance()->isEnded());
  dialogs.yes = true;
  QMUtils::callaction_void(16, "");
  ticks(1);
  EXPECT_TRUE(Director::instance()->isEnded());
}

TEST_F(Desktop, TapsAComputerCannotServeGetANotice) {
  const std::pair<const char*, std::function<void()>> taps[] = {
      {"link", [] { QMUtils::openURL("https://example.org/privacy"); }},
      {"mail", [] { QMUtils::sendEMail("help@example.org", "Hi", "text", nullptr); }},
      {"share", [] { QMUtils::sharePhoto("/tmp/a.png", "t", nullptr); }},
      {"rate", [] { QMUtils::promptForRating("t", "m", "u", true); }},
      {"for parents", [] { QMUtils::showForParentDialog("a", "b"); }},
      {"more games", [] { QMUtils::showMoreGameDialog("id", "page"); }},
  };
  for (const auto& [name, tap] : taps) {
    dialogs.shown.clear();
    tap();
    // No tick lies between the tap and this check, so the notice has to appear within the call
    // itself.
    ASSERT_EQ(dialogs.shown.size(), 1u) << name;
    EXPECT_EQ(dialogs.shown[0].rfind("notice ", 0), 0u) << name;
  }
}

TEST_F(Desktop, AnAlbumPickIsRefusedWithANoticeSoTheCallerGoesOn) {
  // Starts at -1 so that a 0 proves the callback ran.
  int result = -1;
  QMUtils::selectPhotoFromDeviceAlbum(
      1, [&](int r, const char*) { result = r; }, false);
  ticks(1);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(result, 0);
}

TEST_F(Desktop, WhatTheGameAsksByItselfStaysSilent) {
  QMUtils::checkRatingOnStartup("t", "m", "u", false);
  QMUtils::showAds("", '5', 0, 0, 0, 0, 0, Vec2());
  QMUtils::showChartboost(1);
  QMUtils::showTavroCrossInterstitial();
  QMUtils::updateMoreGameData("", true, "app");
  QMUtils::addLocalNotification("x", 1, false, nullptr);
  QMUtils::playVibrateEffect();
  QMUtils::callaction_void(14, "");
  // Ten frames leave room for anything shown late.
  ticks(10);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Desktop, NothingItIsSentReachesAShell) {
  std::string marker = home / "marker";
  // Written to work in either kind of shell quoting. Inside single quotes its first quote ends the
  // word and the touch after the semicolon runs; inside double quotes the $(...) and the backticks
  // run. Each would create the marker file.
  std::string attack =
      "x'; touch " + marker + "; echo '$(touch " + marker + ")`touch " + marker + "`";
  QMUtils::openURL(attack.c_str(), true);
  QMUtils::sendEMail(attack.c_str(), attack.c_str(), attack.c_str(), attack.c_str());
  QMUtils::sharePhoto(attack.c_str(), attack.c_str(), attack.c_str());
  QMUtils::showMessage(attack.c_str());
  std::vector<std::string> files;
  QMUtils::getFolderFiles(attack.c_str(), files, attack.c_str(), 0);
  ticks(2);
  // One marker serves all the calls above, so a failure does not tell which of them caused it.
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(Desktop, QueriesAnswerAsAnOfflineComputer) {
  EXPECT_EQ(QMUtils::getPlatformStoreName(), "");
  EXPECT_EQ(QMUtils::getTavroChannel(), "");
  EXPECT_FALSE(QMUtils::isNetworkAvailable());
  EXPECT_FALSE(QMUtils::isGetFreeRewardVideoReady("loading"));
  EXPECT_FALSE(QMUtils::isInterstitialReady(0));
  EXPECT_FALSE(QMUtils::isMoreGameEnabled());
  EXPECT_FALSE(QMUtils::isSmallScreen());
  EXPECT_FALSE(QMUtils::isLowPerformanceDevice());
  // The version is the one SetUp put into the host's setup.
  EXPECT_EQ(QMUtils::callaction_retstr(18, ""), "1.2.3");
  // Compared as plain text, so key order and spacing count as well.
  EXPECT_EQ(QMUtils::callaction_retstr(148, ""), R"({"ifButtShow":false,"buttCloseCountdown":7})");
}

TEST_F(Desktop, TheTemporaryFolderIsPrivateAndGoesWithTheHost) {
  std::string folder = QMUtils::getTemporaryFolderPath();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  // The mask drops the file type bits. 0700 leaves access to the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Asking again must return the same folder, not create another.
  EXPECT_EQ(QMUtils::getTemporaryFolderPath(), folder);
  EXPECT_EQ(QMUtils::saveLastScreenShot(false, false), folder + "screenshot.png");
  // The folder now holds the screenshot, so the host has to remove it together with its contents.
  host.reset();
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(Desktop, AlbumPhotosGoToThePicturesFolder) {
  std::string path = QMUtils::saveLastScreenShotToSystemAlbum("Fennory", true, false);
  // Only the start of the path is fixed; the rest of the file name is left to the host.
  EXPECT_EQ(path.rfind(home / "Pictures/Fennory", 0), 0u) << path;
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(Desktop, PicturesFolderFollowsTheUserDirsFile) {
  std::filesystem::create_directories(home / ".config");
  // Drops the closing slash, giving the form a HOME variable usually has.
  std::string h = home.path().substr(0, home.path().size() - 1);
  EXPECT_EQ(desktop::picturesFolder(h.c_str(), nullptr), h + "/Pictures/");
  // The music line comes first, so the reader has to look for the right key, and $HOME must be
  // replaced by the folder passed in.
  home.write(".config/user-dirs.dirs",
             "XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(desktop::picturesFolder(h.c_str(), nullptr), h + "/Bilder/");
  // The second argument takes the place of the .config folder under home. Nothing is found there,
  // so the default name returns although home still has its file.
  EXPECT_EQ(desktop::picturesFolder(h.c_str(), "/nonexistent"), h + "/Pictures/");
  EXPECT_EQ(desktop::picturesFolder(nullptr, nullptr), "");
}

TEST_F(Desktop, DialogsAnswerTheirCallbacksOnTheNextFrame) {
  std::vector<std::string> got;
  // Appends t to a string, so the host must pass a text and never null, even when it has nothing
  // to say.
  auto record = [&](int r, const char* t) { got.push_back(std::to_string(r) + ":" + t); };
  dialogs.yes = true;
  QMUtils::showMessageYesNo("Title", "Again?", 1, record);
  ticks(1);
  dialogs.pick = 2;
  // The null button is left out, so the dialog gets only a and c. Pick 2 comes back as result 2
  // with the label c.
  QMUtils::showMessage3Button("T", "Which?", "a", nullptr, "c", 2, record);
  ticks(1);
  QMUtils::playVideo("movie/cg.mp4", record, nullptr, Rect(), Rect());
  ticks(1);
  // The video reports 1 like an answered dialog, yet the list below shows that no dialog opened
  // for it.
  EXPECT_EQ(got, (std::vector<std::string>{"1:", "2:c", "1:"}));
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"ask Title|Again?", "choose T|Which?|a|c"}));
}

TEST_F(Desktop, ARewardedVideoClosesAtOnceUnpaid) {
  bool closed = false;
  Director::instance()->getEventDispatcher()->addCustomEventListener(
      QMUtils::events::kGetFreeClosed, [&](EventCustom*) { closed = true; });
  QMUtils::playGetFreeRewardVideo("loading");
  ticks(8);
  EXPECT_TRUE(closed);
  // Closing is reported, but nothing is unlocked, so the game can go on without granting the
  // reward.
  EXPECT_FALSE(QMUtils::isGetFreeUnlocked("loading"));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Desktop, AnalyticsGoOnlyToTheVerboseLog) {
  std::vector<std::string> lines;
  // The sink hears every log line, so it keeps only those tagged analytics and puts the level's
  // number in front; 0 is the verbose level.
  setLogSink([&](LogLevel level, const std::string& tag, const std::string& message) {
    if (tag == "analytics")
      lines.push_back(std::to_string(static_cast<int>(level)) + " " + message);
  });
  QMUtils::umengEvent1("gametime", "3");
  // Removed before lines goes out of scope, because the sink holds a reference to it.
  setLogSink(nullptr);
  EXPECT_EQ(lines, std::vector<std::string>{"0 gametime,3"});
  EXPECT_TRUE(dialogs.shown.empty());
}

// The program's own start-up registers this; it answers, then leaves with its temporary folder.
TEST_F(Desktop, RegisteringMakesItTheActionHostUntilUnregistered) {
  // The fixture's own host goes first, so the one found below can only come from the registration.
  host.reset();
  desktop::registerDesktopActions();
  // Null both when no host is set and when the host is of another type, so one check covers the
  // two.
  auto* registered = dynamic_cast<DesktopHost*>(bridge::actionHost());
  ASSERT_NE(registered, nullptr);
  // Copied now, because the path is still needed after the host is gone.
  std::string temporary = QMUtils::getTemporaryFolderPath();
  EXPECT_FALSE(temporary.empty());
  EXPECT_TRUE(std::filesystem::is_directory(temporary)) << temporary;
  desktop::unregisterDesktopActions();
  EXPECT_EQ(bridge::actionHost(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(temporary)) << temporary;
}

}  // namespace
}  // namespace fe::test
