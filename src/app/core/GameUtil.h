#pragma once

#include <map>
#include <string>

#include "app/core/GameNumber.h"

namespace fe {
class RenderTexture;
}  // namespace fe

// The game-wide fixed numbers and small saved flags: valid game, dog and level-up numbers, the
// chosen dog, the analytics names of the games and the names of the dogs, settings reads that
// tell a missing key, the tool and press timings the scenes share, the loading screen's
// interstitial spacing and the home map's first-load flag.
class GameUtil {
 public:
  // Made on first use and kept for the process.
  static GameUtil* getInstance();

  // --- Ranges ---
  int getUsefulGameNumber(int n) const { return isUsefulGameNumber(n) ? n : 1; }
  bool isUsefulGameNumber(int n) const { return n >= 1 && n <= m_maxGameNumber; }
  int getUsefulRoleNumber(int n) const { return isUsefulRoleNumber(n) ? n : 1; }
  bool isUsefulRoleNumber(int n) const { return n >= m_minRoleNumber && n <= m_maxRoleNumber; }
  bool isUsefulLevelUpNumber(int n) const {
    return n >= m_minLevelUpNumber && n <= m_maxLevelUpNumber;
  }
  int getMaxGameNumber() const { return m_maxGameNumber; }
  int getMaxLevelUpNumber() const { return m_maxLevelUpNumber; }
  int getMinLevelUpNumber() const { return m_minLevelUpNumber; }
  int getMinRoleNumber() const { return m_minRoleNumber; }
  int getMaxRoleNumber() const { return m_maxRoleNumber; }

  // --- Settings ---
  void saveXmlInt(const std::string& key, const int& v, bool flush);
  void saveXmlString(const std::string& key, const std::string& v, bool flush);
  void saveXmlBool(const std::string& key, const bool& v, bool flush);
  void saveXmlFloat(const std::string& key, const float& v, bool flush);
  // True with `out` set when the key holds a value; false with `out` untouched when it is missing.
  bool getXmlInt(const std::string& key, int& out) const;
  bool getXmlFloat(const std::string& key, float& out) const;
  bool getXmlString(const std::string& key, std::string& out) const;
  // False for a missing key.
  bool getXmlBool(const std::string& key) const;
  // "GameUitl:" + name.
  std::string getAttKey(const std::string& name) const { return m_keyPrefix + name; }

  // --- The chosen dog, 1 to 6 ---
  int getGameRoleTag() const;
  // Clamps to 1..6, keeps it and saves it.
  void setGameRoleTag(int tag);
  // The saved dog, 6 when none is saved.
  void readRoleTag();

  // --- Names ---
  // "P001_food" and so on; "" for a number that is no game.
  std::string getGameName(GameNumber game) const;
  const std::map<GameNumber, std::string>& getGameNameMap() const { return m_gameNameMap; }
  const std::map<int, std::string>& getRoleNameMap() const { return m_roleNameMap; }

  // --- Shared timings (seconds) and the press scale ---
  float getToolSnapDuration() const { return m_toolSnapDuration; }
  float getToolReturnDuration() const { return m_toolReturnDuration; }
  float getPressScaleDuration() const { return m_pressScaleDuration; }
  float getPressScale() const { return m_pressScale; }

  // Games entered since the last interstitial; the loading screen counts and resets it.
  int getGamesSinceInterstitial() const { return m_gamesSinceInterstitial; }
  void setGamesSinceInterstitial(int n) { m_gamesSinceInterstitial = n; }

  // The home map's first visit in this run (spelled so).
  static bool isFristLoad() { return g_bFristLoad; }
  static void setFristLoad(bool first) { g_bFristLoad = first; }

  // --- Saved flags, kept under their bare names ---
  bool getZQLocalNotificationFinish() const;
  void setZQLocalNotificationFinish(bool finished);
  // The player survey was shown (the name is spelled so).
  bool getZQPlayerSurverShowGenderFinish() const;
  void setZQPlayerSurverShowGenderFinish(bool finished);
  // The dressing room's default dress was handed out.
  bool getP004DefaultDress() const;
  void setP004DefaultDress(bool done);

  // Writes the texture's picture to the writable folder's `folder` (created as needed) as
  // `fileName`, upright, with alpha, in the format of the extension. False for a null texture or
  // when reading or writing fails.
  bool saveRenderTexture(const std::string& folder, const std::string& fileName,
                         fe::RenderTexture* texture);

  static bool g_bFristLoad;

 private:
  GameUtil();

  // Prefixes the saved keys; the spelling is what existing saves hold.
  std::string m_keyPrefix = "GameUitl:";
  int m_maxGameNumber = 9;
  int m_maxLevelUpNumber = 3;
  int m_minLevelUpNumber = 1;
  std::string m_roleTagKey = "role_tag";
  int m_minRoleNumber = 1;
  int m_maxRoleNumber = 6;
  std::map<int, std::string> m_roleNameMap;
  int m_roleTag = 6;
  float m_toolSnapDuration = 0.1f;
  float m_toolReturnDuration = 0.2f;
  float m_pressScaleDuration = 0.1f;
  float m_pressScale = 1.15f;
  std::map<GameNumber, std::string> m_gameNameMap;
  int m_gamesSinceInterstitial = 0;
  std::string m_localNotificationKey = "ZQLocalNotificationFinish";
  std::string m_playerSurveyKey = "ZQPlayerSurveyShowGenderFinish";
  std::string m_defaultDressKey = "P004DefaultDress";
};
