#pragma once

#include <string>
#include <vector>

#include "app/core/GameNumber.h"
#include "app/core/Singleton.h"

// The analytics events: entering, leaving and finishing a game with the time spent, the day and
// count of play, once-only milestones, the dog show's rank and the change of dog. Every event
// goes to the host's analytics service through the bridge; the desktop only logs them. Counters
// and once-only marks are saved.
class Umeng : public Singleton<Umeng> {
 public:
  // A play-count threshold; reported once per save.
  struct NumberCondition {
    int min = 0;
    int max = 0;
    std::string keyStem;
    bool reported = false;
    // "Umeng_FreeModelCondition" + the maximum in three digits.
    std::string getMaxXmlKey() const;
  };
  // A play-time bucket (lower, upper] in seconds; the last one has no upper bound.
  struct playTimeCondition {
    int lower = 0;
    int upper = 0;
    bool bounded = true;
    // "(0 , 30]", or "(240 , +)" for the unbounded one.
    std::string getSendString() const;
  };

  Umeng();

  void gameIn(GameNumber game);
  void gameBack(GameNumber game);
  void gameFinish(GameNumber game, int score);
  void sendDecoAllKey();
  void sendDecoAll();
  void sendDefaultDecoAll();
  void sendDefaultLevelAll();
  void sendLevelAll();
  void sendShowLevel(int rank);
  void sendChangeDogs();
  void sendHeart(GameNumber game, int level);
  void addFinishTimesForFreeModel(int times);
  void sendDecoNumber(int dog, int n);
  void sendLevelUp(int dog, int n);

  // The settings key of a once-only event: "Umeng_" + name.
  static std::string getXmlKey(const std::string& name) { return m_utilXmlKey + name; }
  // Today as yyyymmdd; becomes "firstGameDay" when none is saved.
  int getCurDayInt();
  // Whole days since the first finished game; 0 before it.
  int getTimeGap();
  // Local midnight of a yyyymmdd day plus one second, in seconds since 1970.
  static long long intToTime(int yyyymmdd);

  const std::vector<NumberCondition>& numberConditions() const { return m_numberConditions; }

  static inline const std::string m_utilXmlKey = "Umeng_";

 private:
  // Sends the event once per save (the name is spelled so).
  void sendUtilOnlyOneMessange(const std::string& name);
  void playTimeBeginRecord();
  void playTimeEndSend(GameNumber game);
  std::string getDecoNumberUmengKey(int dog, int n) const;
  std::string getLevelUpUmengKey(int dog, int n) const;

  std::string m_gameIn = "gameIn";
  std::string m_gameBack = "gameBack";
  std::string m_gameFinish = "gameFinish";
  std::string m_gameWin = "gameWin";
  std::string m_defaultDecoAll = "defaultDecoAll";
  std::string m_decoAll = "decoAll";
  std::string m_defaultLevelAll = "defaultLevelAll";
  std::string m_levelAll = "levelAll";
  std::string m_freeModelFinishTimesKey = "freeModelFinishGameTimes";
  std::string m_freeModelConditionKey = "FreeModelCondition";
  std::vector<NumberCondition> m_numberConditions;  // the ones not yet reported
  std::vector<playTimeCondition> m_playTimeConditions;
  std::string m_playTimePrefix = "pertime_";
  long long m_playStartMs = 0;  // of the last gameIn
  std::string m_decoAllKey = "deco_all";
  std::string m_showLevel = "showlevel";
  std::string m_changeDogs = "changedogs";
};
