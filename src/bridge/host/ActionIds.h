/*
 * Names the integers that cross between the game and its host. JniHost passes an id to Java
 * unchanged and hands the id of an answer to QMUtils::onActionAnswer unchanged, so a value altered
 * here must be altered on the Java side too. Some ids go out as requests and some come back as
 * answers; as ScriptedHost shows, a request can be answered under its own id or under several
 * others. The constants are inline, so all files that include the header share one definition.
 */
#pragma once

namespace fe::bridge {

// The numbered actions that the game and its host agree on. Ids the game sends and the answers
// the host sends back share one number space.
namespace action {
inline constexpr int kOpenUrl = 1;
inline constexpr int kSendMail = 2;
inline constexpr int kMessageYesNo = 3;
inline constexpr int kAlbumFolder = 5;
inline constexpr int kMessage = 7;
inline constexpr int kSharePhoto = 8;
inline constexpr int kShowBanner = 12;
inline constexpr int kHideBanner = 13;
inline constexpr int kSplashReplaced = 14;
inline constexpr int kQuit = 16;
inline constexpr int kPhotoSaved = 17;
inline constexpr int kAppVersion = 18;
inline constexpr int kShowMoreGameButton = 19;
inline constexpr int kHideMoreGameButton = 20;
inline constexpr int kUpdateMoreGameData = 21;
inline constexpr int kRatingOnStartup = 22;
inline constexpr int kPromptForRating = 23;
inline constexpr int kMoreGameFolder = 24;
inline constexpr int kMoreGameDialog = 25;
inline constexpr int kMessage3Button = 27;
inline constexpr int kFolderFiles = 28;
inline constexpr int kAwardDialog = 29;
inline constexpr int kCamera = 30;
// ScriptedHost answers this request with 119 and then 120, or with 121 alone when it is set to
// fail.
inline constexpr int kInterstitial = 31;
inline constexpr int kBackPressed = 32;
inline constexpr int kDeviceType = 33;
inline constexpr int kAlbumChanged = 34;
inline constexpr int kAdsVisible = 36;
inline constexpr int kTemporaryFolder = 40;
inline constexpr int kPrepareFullScreenAd = 41;
inline constexpr int kShowFullScreenAd = 42;
inline constexpr int kAnalytics = 43;
inline constexpr int kStartRecording = 45;
inline constexpr int kStopRecording = 46;
inline constexpr int kPlayRecording = 47;
inline constexpr int kStopPlaying = 48;
inline constexpr int kClearNotifications = 49;
inline constexpr int kAddNotification = 50;
// ScriptedHost answers this request under other ids: 54 first, 53 only when the video pays, and 55
// last. The reward thus comes before the close, and a close without a 53 before it means that
// nothing was earned.
inline constexpr int kPlayRewardVideo = 51;
// ScriptedHost does not queue this by itself, nor kInterstitialReady; a test that needs either one
// uses queueAnswer or answerRequest.
inline constexpr int kRewardVideoReady = 52;
inline constexpr int kRewardVideoRewarded = 53;
inline constexpr int kRewardVideoStarted = 54;
inline constexpr int kRewardVideoClosed = 55;
inline constexpr int kNamedEvent = 56;
inline constexpr int kAdsReallyVisible = 57;
inline constexpr int kForParentsDialog = 63;
inline constexpr int kNetworkAvailable = 64;
inline constexpr int kMoreGameShown = 68;
inline constexpr int kMoreGameClosed = 69;
inline constexpr int kMoreGameSelected = 70;
inline constexpr int kSoundReturned = 76;
// ScriptedHost treats this as a query answered at once, with the text given to setStore; kChannel
// works the same way through setChannel.
inline constexpr int kStoreName = 78;
inline constexpr int kMoreGameEnabled = 79;
inline constexpr int kSystemUptime = 80;
inline constexpr int kMoreGameDialogClicks = 83;
inline constexpr int kRateClicks = 86;
inline constexpr int kMoreGameEvents = 89;
inline constexpr int kPlayVideo = 90;
inline constexpr int kOfferwallResult = 91;
inline constexpr int kShowOfferwall = 92;
inline constexpr int kOfferwallReady = 93;
inline constexpr int kSoundTaken = 94;
inline constexpr int kSoundReturnedToo = 95;
inline constexpr int kOfferwallOnStartup = 96;
inline constexpr int kInterstitialParentControl = 97;
inline constexpr int kAdsSize = 102;
inline constexpr int kWifiAvailable = 104;
inline constexpr int kOsFullName = 106;
inline constexpr int kAnalyticsDeviceType = 107;
inline constexpr int kVerificationDialog = 108;
inline constexpr int kLocalizedString = 114;
inline constexpr int kShowSignInButton = 115;
inline constexpr int kHideSignInButton = 116;
inline constexpr int kVibrate = 117;
inline constexpr int kInterstitialReady = 118;
inline constexpr int kInterstitialStarted = 119;
inline constexpr int kInterstitialClosed = 120;
inline constexpr int kInterstitialFailed = 121;
inline constexpr int kAdClicked = 122;
inline constexpr int kFirstTimeRating = 124;
inline constexpr int kChannel = 126;
inline constexpr int kImpactFeedback = 133;
inline constexpr int kCrossInterstitial = 135;
inline constexpr int kNativeAdVersion = 136;
inline constexpr int kShowFeedList = 139;
inline constexpr int kHideFeedList = 140;
inline constexpr int kFeedListShown = 141;
inline constexpr int kFeedListHidden = 142;
inline constexpr int kRatingSettings = 148;
inline constexpr int kHasPermission = 6000;
inline constexpr int kRequestPermission = 6001;
inline constexpr int kPermissionAnswered = 6002;
inline constexpr int kChannelExtra = 7000;

// An answer with this result reports low memory, whatever its id; never an ordinary result.
inline constexpr int kResultLowMemory = 15;
}  // namespace action

}  // namespace fe::bridge
