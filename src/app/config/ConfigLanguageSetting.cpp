/*
 * Keeps one lazily made object with the current language number and its table name, which change
 * together in makeCurrent. The saved number is tried first, then the system source, then English.
 * Tables notice a change by comparing the name in beginBuild.
 */
#include "app/config/ConfigLanguageSetting.h"

#include "bridge/data/DataTool.h"

namespace {

constexpr const char* kLanguageKey = "LanguageType";
constexpr int kUseSystemLanguage = -1;

ConfigLanguageSetting* g_instance = nullptr;

std::function<int()>& systemLanguage() {
  static std::function<int()> source;
  return source;
}

}  // namespace

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
  if (!g_instance) {
    g_instance = new ConfigLanguageSetting();
    // Runs after g_instance is assigned, so a system source that calls instance() gets this object
    // instead of recursing.
    g_instance->queryUsedLanguage();
  }
  return g_instance;
}

void ConfigLanguageSetting::release() {
  delete g_instance;
  g_instance = nullptr;
}

void ConfigLanguageSetting::setSystemLanguageSource(std::function<int()> source) {
  systemLanguage() = std::move(source);
}

int ConfigLanguageSetting::queryUsedLanguage() {
  // r_int leaves this untouched when nothing is saved, so a missing key and a saved -1 take the
  // same path.
  int language = kUseSystemLanguage;
  DataTool::r_int(kLanguageKey, language);
  if (language == kUseSystemLanguage) {
    language = systemLanguage() ? systemLanguage()() : kEnglish;
  }
  makeCurrent(language);
  return language;
}

void ConfigLanguageSetting::setCurLanguage(int language) {
  DataTool::w_int(kLanguageKey, language);
  DataTool::flush_Data();
  makeCurrent(language);
}

void ConfigLanguageSetting::makeCurrent(int language) {
  language_ = language;
  name_ = calcLanguageName(language);
}

std::string ConfigLanguageSetting::calcLanguageName(int language) {
  // Dutch (6) has no table of its own.
  static const char* const kNames[] = {
      "English", "Chinese", "French",   "Italian",   "German",     "Spanish", "Default",
      "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic",
  };
  constexpr int kCount = sizeof kNames / sizeof kNames[0];
  // 8 gives "Korean"; 13 equals kCount and gives "Default", as does -1.
  return language >= 0 && language < kCount ? kNames[language] : "Default";
}
