/*
 * Checks both directions of the bridge's service calls: the id and text each function sends to the
 * host, and the value it makes of the host's answer. A large table covers the sending side, and
 * the tests after it cover throttling, remembered answers, parsing and saved screenshots. Most
 * tests use the shared fixture, whose screenshot saver merely records paths. The last one draws a
 * real frame and lets the default saver write a file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "BridgeFixture.h"
#include "bridge/utils/QMUtilsAds.h"
#include "bridge/utils/QMUtilsAlbum.h"
#include "bridge/utils/QMUtilsDialogs.h"
#include "bridge/utils/QMUtilsMedia.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "engine/files/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/scene/LayerColor.h"
#include "support/DrawingTest.h"
#include "widgets/utils/QMUtilsScreenShot.h"

namespace fe::test {
namespace {

using Catalogue = BridgeFixture;
using Kind = bridge::ScriptedHost::Kind;

// One action as the host sees it: kind, id, tag and text.
std::string describe(const bridge::ScriptedHost::Sent& s) {
  const char* kind = s.kind == Kind::Void ? "void" : s.kind == Kind::Callback ? "callback" : "text";
  std::string out = std::string(kind) + " " + std::to_string(s.actionId);
  // The tag is printed for callbacks alone, as in "callback 3 tag 4 [T|q]"; rows of the other two
  // kinds have no tag to compare.
  if (s.kind == Kind::Callback) out += " tag " + std::to_string(s.tag);
  return out + " [" + s.text + "]";
}

// Fills the callback argument where a row needs one. The table looks at the request and delivers
// no answer, so it is not expected to run.
const QMUtils::ActionCallback kIgnore = [](int, const char*) {};

// One table row: a label for failure messages, the call to make, and the complete list of actions
// it should send, in order. An empty list means the call must send nothing.
struct Case {
  const char* name;
  std::function<void()> call;
  std::vector<std::string> sent;
};

// The design area sits in a 3000 x 1536 frame at scale 2 with its origin at x = 137, so a
// design x of 100 is 337 device pixels, 200 with alignment 1 and 474 with alignment 2.
TEST_F(Catalogue, EachServiceSendsItsIdWithItsText) {
  // Negative positions such as -2 and -1 are codes and go out unscaled, while sizes and offsets
  // are doubled: a width of 50 becomes 100 and Vec2(3, 4) becomes 6,8. Null strings turn into
  // empty fields, so a null title before "m" gives "[,m,u,1]". The separator depends on the
  // service: a comma, "|" or "|||".
  const Case cases[] = {
      {"banner with codes",
       [] { QMUtils::showAds(nullptr, '5', -2, -1, 0, 0, 0, Vec2(0, 0)); },
       {"void 12 [5,-2,-1,0,0,,0,0]"}},
      {"banner converted",
       [] { QMUtils::showAds("x", '1', 100, 10, 50, 20, 1, Vec2(3, 4)); },
       {"void 12 [1,200,20,100,40,x,6,8]"}},
      {"hide banner", [] { QMUtils::hideAds(); }, {"void 13 []"}},
      {"ads size", [] { QMUtils::getAdsSize('5'); }, {"text 102 [5]"}},
      {"interstitial", [] { QMUtils::showChartboost(3); }, {"void 31 [3]"}},
      {"feed list",
       [] { QMUtils::showFeedList(1, 2.5f, 3, 4); },
       {"void 139 [1.00|||2.50|||3.00|||4.00]"}},
      {"rewarded video", [] { QMUtils::playGetFreeRewardVideo("k"); }, {"void 51 []"}},
      {"video ready", [] { QMUtils::isGetFreeRewardVideoReady("k"); }, {"text 52 []"}},
      {"more-game button",
       [] { QMUtils::showMoreGameButton(100, -1, 10, 10, "a", "b", 2, 'k'); },
       {"void 19 [474,-1,20,20,k,a,b]"}},
      {"more-game button by corner",
       [] { QMUtils::showMoreGameButtonNew(10, 5, 1, 2, true); },
       {"void 19 [20,10,1,2,1]"}},
      {"more-game button, bad corner",
       [] { QMUtils::showMoreGameButtonNew(10, 5, 0, 2, true); },
       {}},
      {"more-game dialog",
       [] { QMUtils::showMoreGameDialog("id", "page"); },
       {"void 25 [id,page]"}},
      {"more-game clicks",
       [] { QMUtils::setMoreGameDialogClickCallbackEnabled(false); },
       {"void 83 [0]"}},
      {"rating check",
       [] { QMUtils::callRating(false, nullptr, "m", "u", true); },
       {"void 22 [,m,u,1]"}},
      {"rating prompt",
       [] { QMUtils::promptForRating("t", "m", "u", false); },
       {"void 23 [t,m,u,0]", "void 43 [initiativeRate]"}},
      {"first rating elsewhere",
       [] { QMUtils::firstTimeRating("t", "m", "u"); },
       {"text 126 []", "void 22 [t,m,u,0]"}},
      {"message", [] { QMUtils::showMessage("T", "x"); }, {"callback 7 tag -1 [T|x]"}},
      {"untitled message", [] { QMUtils::showMessage(nullptr, "x"); }, {"callback 7 tag -1 [x]"}},
      {"yes or no",
       [] { QMUtils::showMessageYesNo("T", "q", 4, kIgnore); },
       {"callback 3 tag 4 [T|q]"}},
      {"three buttons",
       [] { QMUtils::showMessage3Button(nullptr, "t", "b1", nullptr, "b3", 5, kIgnore); },
       {"callback 27 tag 5 [|t|b1|b3]"}},
      {"for parents", [] { QMUtils::showForParentDialog("a", "b"); }, {"void 63 [a|b]"}},
      {"verification", [] { QMUtils::showVerificationDialog(4); }, {"void 108 [4]"}},
      {"link", [] { QMUtils::openURL("u"); }, {"void 1 [u]"}},
      {"link the host's way", [] { QMUtils::openURL("u", true); }, {"void 1 [u|||1]"}},
      {"mail", [] { QMUtils::sendEMail("a", nullptr, "c", "d"); }, {"void 2 [a||c|d]"}},
      {"share", [] { QMUtils::sharePhoto("p", "t1", nullptr); }, {"void 8 [|p|t1]"}},
      {"rich share", [] { QMUtils::richSharePhoto("p", "t1", "t2", "t3"); }, {"void 8 [|p|t1]"}},
      {"album picker",
       [] { QMUtils::selectPhotoFromDeviceAlbum(3, kIgnore, true); },
       {"callback 30 tag 3 [|0|0|0|0|0|OPEN_ALBUM,1]"}},
      {"camera",
       [] { QMUtils::selectPhotoFromDeviceCamera(2, kIgnore, false); },
       {"callback 30 tag 2 [|0|0|0|0|0|OPEN_CAMERA,0]"}},
      {"folder files",
       [] {
         // Just the request is compared here; how a listing is read back has its own test below.
         std::vector<std::string> out;
         QMUtils::getFolderFiles("/sdcard/x", out, ".png", 0);
       },
       {"text 28 [/sdcard/x|.png]"}},
      {"recording",
       [] { QMUtils::talkingStartRecord(1, 2, 3, true, 4, 9, kIgnore); },
       {"callback 45 tag 9 [1.000000,2.000000,3.000000,1,4.000000]"}},
      {"replay",
       [] { QMUtils::talkingStartPlayLast(0.5f, 1, kIgnore); },
       {"callback 47 tag 1 [0.500000]"}},
      {"stop playing", [] { QMUtils::talkingStopPlaying(true); }, {"void 48 [1]"}},
      {"notification",
       [] { QMUtils::addLocalNotification("hi", 1.5f, true, nullptr); },
       {"void 50 [hi|1.500000|1|]"}},
      {"impact", [] { QMUtils::playUIImpactFeedback(2); }, {"void 133 [2]"}},
      {"movie",
       [] { QMUtils::playVideo("m.mp4", kIgnore, nullptr, Rect(10, 20, 30, 40), Rect()); },
       {"callback 90 tag 0 [m.mp4||20,40,60,80|0,0,0,0]"}},
      {"has permission", [] { QMUtils::hasAndroidPermission(5); }, {"text 6000 [5]"}},
      {"request permissions",
       [] {
         QMUtils::requestAndroidPermission({3, 7});
       },
       {"void 6001 [3,7]"}},
      {"analytics", [] { QMUtils::umengEvent("a", "b", "c", nullptr); }, {"void 43 [a,b,c]"}},
      {"analytics value", [] { QMUtils::umengEvent1("a", "b"); }, {"void 43 [a,b]"}},
      {"native ad rule", [] { QMUtils::setTavroNativeAndroidVersion(2); }, {"text 136 [2]"}},
      {"localized", [] { QMUtils::getLocalizedString("key"); }, {"text 114 [key]"}},
  };
  QMUtils::start();
  for (const auto& c : cases) {
    // Each row gets a fresh bridge, so a pending callback or a throttle from one row cannot change
    // the next. It also has to be started again, because a banner before start ends the game.
    QMUtils::resetBridge();
    QMUtils::start();
    // Comes after start, so that anything the start itself sends stays out of the row's
    // comparison.
    host.clearSent();
    c.call();
    std::vector<std::string> sent;
    for (const auto& s : host.sent()) sent.push_back(describe(s));
    // Comparing whole lists also catches an extra action, a repeated one or a wrong order, which
    // matters for rows such as the rating prompt that send two.
    EXPECT_EQ(sent, c.sent) << c.name;
  }
}

// The position is stored before the ads switch is consulted or regardless of it, and in design
// units: 40 comes back as 40, not as the 80 device pixels a banner would send.
TEST_F(Catalogue, BannersWhileAdsAreOffSendNothingButKeepTheirY) {
  QMUtils::start();
  QMUtils::setAdsDisabled(true);
  QMUtils::showAds("", '5', 0, 40, 0, 0, 0, Vec2());
  QMUtils::showChartboost(1);
  QMUtils::showAdsFullScreen();
  EXPECT_TRUE(host.sent().empty());
  EXPECT_EQ(QMUtils::getAdsLastPosY(), 40);
}

// The fixture resets the bridge without starting it, so this call meets the guard. It has to end
// the game and return before anything is sent.
TEST_F(Catalogue, BannerBeforeStartEndsTheGame) {
  QMUtils::showAds("", '5', 0, 0, 0, 0, 0, Vec2());
  EXPECT_TRUE(Director::instance()->isEnded());
  EXPECT_TRUE(host.sent().empty());
}

TEST_F(Catalogue, CountedInterstitialsAskOnTheNthCallOrWhenForced) {
  // With a count of 3 the first two calls stay silent and the third asks.
  for (int i = 0; i < 3; ++i) QMUtils::showChartboost(3, false, false, 0);
  EXPECT_EQ(host.count(31), 1u);
  // The fourth call sends nothing, as the counting has begun again. The forced call after it adds
  // "2", the last argument, which is the text the host receives.
  QMUtils::showChartboost(3, false, false, 0);
  QMUtils::showChartboost(1, true, false, 2);
  EXPECT_EQ(host.textsOf(31), (std::vector<std::string>{"0", "2"}));
}

// The first press is swallowed whatever the time. The second comes 3001 ms later and asks, and the
// third follows with the clock unmoved and is refused, which leaves a single text.
TEST_F(Catalogue, ThePlayButtonSkipsItsFirstPressThenAsksAtMostEveryThreeSeconds) {
  QMUtils::showChartboostOnPlayButton(false, false, false, 1);
  EXPECT_EQ(host.count(31), 0u);
  clock.advance(3001);
  QMUtils::showChartboostOnPlayButton(false, false, false, 1);
  QMUtils::showChartboostOnPlayButton(false, false, false, 1);
  EXPECT_EQ(host.textsOf(31), std::vector<std::string>{"1"});
}

TEST_F(Catalogue, QueriesReadTheirAnswers) {
  host.setAnswer(102, "{200,100}");
  host.setAnswer(64, "Y");
  host.setAnswer(104, "y");
  host.setAnswer(32, "1x");
  host.setAnswer(79, "");
  host.setAnswer(118, "1");
  // The host answers in device pixels, and the result is divided by the view scale of 2, so
  // {200,100} becomes 100 by 50.
  EXPECT_EQ(QMUtils::getAdsSize('5'), Size(100, 50));
  EXPECT_TRUE(QMUtils::isNetworkAvailable());
  EXPECT_FALSE(QMUtils::isWifiNetworkAvailable());
  EXPECT_TRUE(QMUtils::backPressed());
  EXPECT_TRUE(QMUtils::isMoreGameEnabled());
  EXPECT_EQ(QMUtils::getSystemUptime(), 0);
  EXPECT_TRUE(QMUtils::isInterstitialReady(0));
  // An empty answer to 79 counted as enabled above, while "0" switches it off. The change shows at
  // once because this answer is asked for afresh and not remembered.
  host.setAnswer(79, "0");
  EXPECT_FALSE(QMUtils::isMoreGameEnabled());
}

// An empty store name is not kept, so the second call asks again and gets GOOGLE_PLAY. From then
// on the name is fixed: the third call ignores OTHER and sends nothing, which is why the count
// stays at 2.
TEST_F(Catalogue, StoreAndChannelAreAskedUntilKnownThenKept) {
  EXPECT_EQ(QMUtils::getPlatformStoreName(), "");
  host.setStore("GOOGLE_PLAY");
  EXPECT_EQ(QMUtils::getPlatformStoreName(), "GOOGLE_PLAY");
  host.setStore("OTHER");
  EXPECT_EQ(QMUtils::getPlatformStoreName(), "GOOGLE_PLAY");
  EXPECT_EQ(host.count(78), 2u);
}

// Some channels add a suffix to the package name, as OPPO turns "com.fennory.dog" into
// "com.fennory.dog.nearme.gamecenter". A name that already ends in ".huawei" is returned unchanged
// on HUAWEI, and an empty channel adds nothing.
TEST_F(Catalogue, FullPackageNamesFollowTheChannel) {
  struct {
    const char* channel;
    const char* name;
    const char* full;
  } cases[] = {
      {"OPPO", "com.fennory.dog", "com.fennory.dog.nearme.gamecenter"},
      {"GOOGLE_PLAY", "com.fennory.dog", "com.fennory.dog"},
      {"HUAWEI", "com.fennory.dog.huawei", "com.fennory.dog.huawei"},
      {"HUAWEI_GAME", "com.fennory.dog", "com.fennory.dog.game.huawei"},
      {"", "com.fennory.dog", "com.fennory.dog"},
  };
  for (const auto& c : cases) {
    // Makes the bridge forget the previous row's channel, so that the one set next is read.
    QMUtils::resetBridge();
    host.setChannel(c.channel);
    EXPECT_EQ(QMUtils::getFullPackageName(c.name), c.full) << c.channel;
  }
}

// One answer, to id 33, drives all four tests. "iPhone" is low-performance but "iPhone5" is not,
// so a shared beginning is not enough for that test, though both count as small. The iPad2 test is
// also true for "iPhone", and an unknown type fails all four.
TEST_F(Catalogue, DeviceTestsReadTheDeviceType) {
  struct {
    const char* type;
    bool small, low, iosLow, iPad2;
  } cases[] = {
      {"iPhone", true, true, true, true},
      {"iPhone5", true, false, false, false},
      {"Android-tablet", false, true, false, false},
      {"iPad2", false, false, false, true},
      {"", false, false, false, false},
  };
  for (const auto& c : cases) {
    // Starts each row without a device type left over from the one before.
    QMUtils::resetBridge();
    host.setAnswer(33, c.type);
    EXPECT_EQ(QMUtils::isSmallScreen(), c.small) << c.type;
    EXPECT_EQ(QMUtils::isLowPerformanceDevice(), c.low) << c.type;
    EXPECT_EQ(QMUtils::isIosLowPerformanceDevice(), c.iosLow) << c.type;
    EXPECT_EQ(QMUtils::isIosLowPerformanceDeviceIPad2(), c.iPad2) << c.type;
  }
}

TEST_F(Catalogue, PermissionListsRoundTrip) {
  EXPECT_EQ(QMUtils::permission2Str({3, 7}), "3,7");
  EXPECT_EQ(QMUtils::permission2Str({}), "");
  // An empty piece between commas becomes 0 and keeps its place, whereas an entirely empty string
  // gives an empty list and not {0}. That is what lets {} survive the round trip.
  EXPECT_EQ(QMUtils::str2Permission("3,,7"), (std::vector<int>{3, 0, 7}));
  EXPECT_TRUE(QMUtils::str2Permission("").empty());
}

// "c.pn" lacks the requested ending and is left out. The other names get the folder and a slash in
// front and come back sorted, although the host listed b before a.
TEST_F(Catalogue, FolderListingsFromTheHostDropAnUnfinishedName) {
  host.setAnswer(28, "b.png|a.png|c.pn");
  std::vector<std::string> out;
  QMUtils::getFolderFiles("/pics", out, ".png", 1);
  EXPECT_EQ(out, (std::vector<std::string>{"/pics/a.png", "/pics/b.png"}));
}

// Without an answer to id 40 the function returns an empty path before it reaches the saver, so no
// screenshot is recorded. With a folder the file name is appended directly, as the folder already
// ends in a slash. A saver that reports failure also yields an empty path.
TEST_F(Catalogue, ScreenshotsGoToTheTemporaryFolderOnlyWhenThereIsOne) {
  EXPECT_EQ(QMUtils::saveLastScreenShot(true, false), "");
  EXPECT_TRUE(screenshots.empty());
  host.setAnswer(40, "/tmp/fennory-x/");
  EXPECT_EQ(QMUtils::saveLastScreenShot(false, false), "/tmp/fennory-x/screenshot.png");
  screenshotsSucceed = false;
  EXPECT_EQ(QMUtils::saveLastScreenShot(true, false), "");
}

TEST_F(Catalogue, AlbumPhotosAreNamedByFolderAndTimeAndAnnouncedOnlyOnceWritten) {
  // No album folder: nothing is written and the host hears of no photo.
  EXPECT_EQ(QMUtils::saveLastScreenShotToSystemAlbum("Fennory", true, false), "");
  EXPECT_TRUE(screenshots.empty());
  EXPECT_EQ(host.count(17) + host.count(34), 0u);

  host.setAnswer(5, "/home/kid/Pictures");
  // The slash would split the file name into a folder and a file, so it is dropped from the path.
  // The host is still asked for the album under the unaltered name.
  std::string path = QMUtils::saveLastScreenShotToSystemAlbum("Fen/nory", false, false);
  // The fourteen digits come from the time of saving, so the test matches their form and not their
  // value.
  EXPECT_TRUE(std::regex_match(path, std::regex(R"(/home/kid/Pictures/Fennory\d{14}\.png)")))
      << path;
  EXPECT_EQ(host.textsOf(5).back(), "Fen/nory");
  EXPECT_EQ(host.textsOf(17), std::vector<std::string>{path});
  EXPECT_EQ(host.count(34), 1u);

  // The saver now fails after the path has been built. The count for 17 must stay at the 1 left by
  // the successful save, since the host should not hear of a file that was never written.
  screenshotsSucceed = false;
  EXPECT_EQ(QMUtils::saveLastScreenShotToSystemAlbum("Fennory", true, false), "");
  EXPECT_EQ(host.count(17), 1u);
}

// The game's own saver: the last screenshot reaches the album as a picture, and the host hears
// of it only when it was written.
class AlbumOnScreen : public DrawingTest {
 protected:
  // Empty services are set last, so no recording saver from another fixture is in place and the
  // default one does the work.
  void SetUp() override {
    DrawingTest::SetUp();
    QMUtils::resetBridge();
    bridge::setGameServices({});
  }
  // The captured picture is released and the bridge reset before the base class takes down its
  // drawing setup.
  void TearDown() override {
    QMUtils::releaseLastScreenShot();
    QMUtils::resetBridge();
    DrawingTest::TearDown();
  }
  // A real folder, unlike the invented paths above, because here a file is written and read back.
  TempFolder album;
  bridge::ScriptedHost host;
};

TEST_F(AlbumOnScreen, TheDefaultSaverWritesTheLastScreenShot) {
  host.setAnswer(5, album.path());
  // Nothing captured yet: no picture and no word to the host.
  EXPECT_EQ(QMUtils::saveLastScreenShotToSystemAlbum("Fennory", false, false), "");
  EXPECT_EQ(host.count(17) + host.count(34), 0u);

  scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
  drawFrame();
  // Keeps the picture that the saver uses next. It is an ASSERT because every later step depends
  // on a capture.
  ASSERT_NE(QMUtils::captureScreen(scene, false), nullptr);
  std::string path = QMUtils::saveLastScreenShotToSystemAlbum("Fennory", false, false);
  ASSERT_FALSE(path.empty());
  RefPtr<Image> written(Image::createFromFile(path));
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->getWidth(), static_cast<int>(Director::instance()->getVisibleSize().width));
  // Index 2 is the third byte of the first pixel, after red and green, so 255 there shows that the
  // blue layer reached the file.
  EXPECT_EQ(written->getData()[2], 255);  // blue
  EXPECT_EQ(host.textsOf(17), std::vector<std::string>{path});
  EXPECT_EQ(host.count(34), 1u);

  // A "folder" that is a file cannot be written into: no word either.
  host.setAnswer(5, album.write("file", "x"));
  EXPECT_EQ(QMUtils::saveLastScreenShotToSystemAlbum("Fennory", false, false), "");
  EXPECT_EQ(host.count(17), 1u);
  EXPECT_EQ(host.count(34), 1u);
}

}  // namespace
}  // namespace fe::test
