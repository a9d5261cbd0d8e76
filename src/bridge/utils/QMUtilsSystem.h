#pragma once

#include <string>
#include <vector>

// Device, store and system queries, permissions and the analytics transport, over the bridge.
// Answers the host cannot give read as "": false, 0 or the empty text. Engine thread only.
namespace QMUtils {

// The host's device type ("iPhone5", "Android…", …), asked until it is known.
std::string getDeviceType();
bool isIPhone5();
bool isSmallScreen();
bool isLowPerformanceDevice();
bool isIosLowPerformanceDevice();
bool isIosLowPerformanceDeviceIPad2();
bool isIosLowPerformanceDeviceIPad2Mini1();
int getDeviceOSVersion();
std::string getDeviceOSFullname();
std::string getDeviceOrientation();
std::string getStatusBarOrientation();
bool isIosRetina();
int getIOSDisplayScaleTimes();
std::string getSystemLanguage();
std::string getDeviceTypeForAnalytics();
std::string getLocalizedString(const std::string& key);
bool isNetworkAvailable();
bool isWifiNetworkAvailable();
int getSystemUptime();
// The store and distribution channel the app was built for, asked until known.
std::string getPlatformStoreName();
std::string getTavroChannel();
// The package name with the channel's suffix, unless it already ends with it.
std::string getFullPackageName(const char* name);
inline std::string getFullPackageName(const std::string& name) {
  return getFullPackageName(name.c_str());
}

// A permission number agreed with the host.
using AndroidPermission = int;
// "3,7"; "" for none.
std::string permission2Str(const std::vector<AndroidPermission>& permissions);
// Splits at ","; an empty part reads 0; "" gives no permissions.
std::vector<AndroidPermission> str2Permission(const std::string& text);
bool hasAndroidPermission(const std::vector<AndroidPermission>& permissions);
bool hasAndroidPermission(AndroidPermission permission);
// The host answers later with the event "zqAndroidPermissionNotif".
void requestAndroidPermission(const std::vector<AndroidPermission>& permissions);
void requestAndroidPermission(AndroidPermission permission);

// Analytics: an event name and its values, joined by ",". The variadic form takes texts up to
// a null.
void umengEvent(const char* name, ...) __attribute__((sentinel));
void umengEvent0(const char* name);
void umengEvent1(const char* name, const char* value);

}  // namespace QMUtils
