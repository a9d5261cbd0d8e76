#pragma once

#include <functional>
#include <string>

// The display language: a number of the engine's language list, saved under "LanguageType", and
// the name that the tables are built for. Every table rebuilds itself at its first look-up after
// the name changed.
class ConfigLanguageSetting {
 public:
  // Language numbers that the game treats specially.
  static constexpr int kEnglish = 0;
  static constexpr int kChinese = 1;
  static constexpr int kFrench = 2;
  static constexpr int kKorean = 8;

  // Made on first use, which reads the saved language.
  static ConfigLanguageSetting* instance();
  // Forgets the instance; the next use reads the saved language again.
  static void release();

  // The host's own language, asked when none is saved; English until the host sets one.
  static void setSystemLanguageSource(std::function<int()> source);

  // The saved language, or the system's when none is saved (or -1 is); becomes current.
  int queryUsedLanguage();
  // Saves the language, flushes and makes it current.
  void setCurLanguage(int language);
  int getCurLanguage() const { return language_; }
  const std::string& getCurLanguageName() const { return name_; }

  // The tables' name of a language: "English", "Chinese", ...; "Default" for Dutch and for any
  // number the list does not have.
  static std::string calcLanguageName(int language);

 private:
  ConfigLanguageSetting() = default;
  void makeCurrent(int language);

  int language_ = kEnglish;
  std::string name_ = "English";
};
