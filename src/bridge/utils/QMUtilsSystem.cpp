/*
 * Answers questions about the device, store, network and permissions by sending the host a query
 * and reading the text it returns, and sends analytics events the same way. Device type, store
 * name, channel and some of the device tests are kept in the shared bridgeState(), while other
 * queries ask the host at each call. Several getters return a constant and ask nothing. Permission
 * lists travel as comma-separated numbers, written by permission2Str and read back by
 * str2Permission.
 */
#include "bridge/utils/QMUtilsSystem.h"

#include <cstdarg>
#include <cstdlib>

#include "bridge/host/ActionIds.h"
#include "bridge/utils/BridgeState.h"
#include "bridge/utils/QMUtilsBridge.h"
#include "bridge/utils/ServiceText.h"
#include "engine/core/Log.h"

namespace {

using namespace fe::bridge;
namespace action = fe::bridge::action;

constexpr const char* kTag = "QMUtils";

// Package-name suffixes of the distribution channels, tested in this order.
struct ChannelSuffix {
  const char* channel;
  const char* suffix;
};
// Rows are found by the exact channel name, so a channel without a row adds no suffix. Each suffix
// begins with its dot, because it is appended as it stands.
constexpr ChannelSuffix kChannelSuffixes[] = {
    {"MEIZU", ".mz"},
    {"HUAWEI", ".huawei"},
    {"HUAWEI_GAME", ".game.huawei"},
    {"HIAPP", ".huawei.hiapp"},
    {"M4399", ".m4399"},
    {"XIAOMI", ".mi"},
    {"ALI", ".uc"},
    {"WANDOUJIA", ".wdj"},
    {"OPPO", ".nearme.gamecenter"},
    {"VIVO", ".vivo"},
    {"TOUTIAO", ".toutiao"},
    {"CAFE_BAZAAR", ".ir"},
    {"XYX233", ".xyx233"},
    {"SHUNWAN", ".sw"},
    {"ZHANGYUE", ".zy"},
    {"MEITU", ".meitu"},
    {"ZS2345", ".zs2345"},
    {"CHONGCHONG", ".cc"},
    {"XQ2345", ".xq2345"},
};

bool startsWith(const std::string& s, const char* prefix) {
  // Searching backwards from position 0 can match only at the start, so the rest of the text is
  // not scanned.
  return s.rfind(prefix, 0) == 0;
}

bool endsWith(const std::string& s, const std::string& suffix) {
  // The length test must come first: with a shorter text the unsigned subtraction below would wrap
  // round.
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Asks once and keeps a non-empty answer.
const std::string& kept(std::string& slot, int actionId) {
  // An empty answer leaves the slot empty, so the next call asks the host again. The reference
  // returned is to the slot itself; the public getters copy it.
  if (slot.empty()) slot = QMUtils::callaction_retstr(actionId, "");
  return slot;
}

bool once(int& slot, bool (*test)(const std::string&)) {
  // The slot has three states: below 0 not tested yet, 0 no, 1 yes. The test is a plain function
  // pointer, so the lambdas passed in cannot capture anything.
  if (slot < 0) slot = test(QMUtils::getDeviceType()) ? 1 : 0;
  return slot == 1;
}

}  // namespace

namespace QMUtils {

std::string getDeviceType() {
  return kept(bridgeState().deviceType, action::kDeviceType);
}

bool isIPhone5() {
  return once(bridgeState().isIPhone5, [](const std::string& t) { return t == "iPhone5"; });
}

bool isSmallScreen() {
  // A prefix test, so "iPhone" and "iPhone5" both count and "iPad2" does not.
  return startsWith(getDeviceType(), "iPhone");
}

bool isLowPerformanceDevice() {
  // "iPhone" must match in full while "Android" is a prefix: "iPhone5" gives false, and any type
  // that starts with "Android" gives true.
  return once(bridgeState().isLowPerformance,
              [](const std::string& t) { return t == "iPhone" || startsWith(t, "Android"); });
}

bool isIosLowPerformanceDevice() {
  return once(bridgeState().isIosLowPerformance,
              [](const std::string& t) { return t == "iPad1" || t == "iPhone"; });
}

bool isIosLowPerformanceDeviceIPad2() {
  std::string t = getDeviceType();
  return t == "iPhone" || t == "iPad1" || t == "iPad2";
}

bool isIosLowPerformanceDeviceIPad2Mini1() {
  return isIosLowPerformanceDeviceIPad2() || getDeviceType() == "iPadMini1";
}

int getDeviceOSVersion() {
  return 0;
}

std::string getDeviceOSFullname() {
  return callaction_retstr(action::kOsFullName, "");
}

std::string getDeviceOrientation() {
  return "0";
}

std::string getStatusBarOrientation() {
  return "0";
}

bool isIosRetina() {
  return true;
}

int getIOSDisplayScaleTimes() {
  return 1;
}

std::string getSystemLanguage() {
  return "EN";
}

std::string getDeviceTypeForAnalytics() {
  return callaction_retstr(action::kAnalyticsDeviceType, "");
}

std::string getLocalizedString(const std::string& key) {
  return callaction_retstr(action::kLocalizedString, key.c_str());
}

bool isNetworkAvailable() {
  return answersY(action::kNetworkAvailable);
}

bool isWifiNetworkAvailable() {
  return answersY(action::kWifiAvailable);
}

int getSystemUptime() {
  // atoi reads an empty or non-numeric answer as 0.
  return std::atoi(callaction_retstr(action::kSystemUptime, "").c_str());
}

std::string getPlatformStoreName() {
  return kept(bridgeState().storeName, action::kStoreName);
}

std::string getTavroChannel() {
  return kept(bridgeState().channel, action::kChannel);
}

std::string getFullPackageName(const char* name) {
  std::string package = orEmpty(name);
  std::string channel = getTavroChannel();
  for (const auto& row : kChannelSuffixes) {
    // With channel "HUAWEI_GAME", "com.a" becomes "com.a.game.huawei", and a name that already
    // ends so is returned unchanged. The search stops at the first row for the channel.
    if (channel != row.channel) continue;
    if (!endsWith(package, row.suffix)) package += row.suffix;
    break;
  }
  return package;
}

std::string permission2Str(const std::vector<AndroidPermission>& permissions) {
  std::vector<std::string> parts;
  for (AndroidPermission p : permissions) parts.push_back(std::to_string(p));
  return join(parts, ",");
}

std::vector<AndroidPermission> str2Permission(const std::string& text) {
  std::vector<AndroidPermission> out;
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    // For the last part comma is npos, and substr cuts the oversized count at the end of the text.
    // "3,7" reads 3 from position 0, then 7 from position 2; "3," gives 3 and 0.
    out.push_back(std::atoi(text.substr(start, comma - start).c_str()));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

bool hasAndroidPermission(const std::vector<AndroidPermission>& permissions) {
  return answersY(action::kHasPermission, permission2Str(permissions));
}

bool hasAndroidPermission(AndroidPermission permission) {
  // The vector type has to be spelled out: a bare {permission} would choose this int overload
  // again and recurse without end.
  return hasAndroidPermission(std::vector<AndroidPermission>{permission});
}

void requestAndroidPermission(const std::vector<AndroidPermission>& permissions) {
  std::string text = permission2Str(permissions);
  // Stored before the request is sent, so the list is already on record should an answer arrive
  // during the call.
  setRequestedPermissions(text);
  callaction_void(action::kRequestPermission, text.c_str());
  FE_LOGD(kTag, "QMUtils Request Android Permission : %s.", text.c_str());
}

void requestAndroidPermission(AndroidPermission permission) {
  requestAndroidPermission(std::vector<AndroidPermission>{permission});
}

void umengEvent(const char* name, ...) {
  std::string text = orEmpty(name);
  va_list args;
  // Values are read as C strings until a null pointer, so every call must end with one and must
  // pass no std::string or number. ("a", "b", nullptr) sends "a,b".
  va_start(args, name);
  while (const char* value = va_arg(args, const char*)) text += std::string(",") + value;
  va_end(args);
  callaction_void(action::kAnalytics, text.c_str());
}

void umengEvent0(const char* name) {
  callaction_void(action::kAnalytics, orEmpty(name).c_str());
}

void umengEvent1(const char* name, const char* value) {
  // The comma is sent even for a null value: "a" and null give "a,".
  callaction_void(action::kAnalytics, (orEmpty(name) + "," + orEmpty(value)).c_str());
}

}  // namespace QMUtils
