/*
 * Turns what happens in the game into analytics events, each a name with at most one text label,
 * sent through QMUtils. What has to outlast a run lives in GameUtil's settings; memory holds just
 * the start time of a game, the play-time buckets and the thresholds still open when the object
 * was built. gameIn sets the start time and gameFinish measures from it, so the two have to come
 * in that order. Once-only events are guarded by a saved mark under an "Umeng_" key.
 */
#include "app/analytics/Umeng.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/core/GameUtil.h"
#include "app/rewards/MainGiftManger.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "engine/core/Clock.h"
#include "widgets/utils/QMUtilsTime.h"

namespace {

constexpr int kPlayCountThresholds = 10;
constexpr int kPlayTimeStep = 30;           // seconds a bucket spans
constexpr int kBoundedPlayTimeBuckets = 8;  // the last bucket starts at 240 s
constexpr int kSecondsPerDay = 86400;
constexpr const char* kFirstGameDayKey = "firstGameDay";
constexpr const char* kPlayGameCountKey = "playGameCount";

// The text is cut at 63 characters, so patterns have to stay short; callers join longer names on
// outside the pattern.
std::string format(const char* pattern, int a) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a);
  return text;
}

std::string format(const char* pattern, int a, int b) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

}  // namespace

std::string Umeng::NumberCondition::getMaxXmlKey() const {
  return Umeng::getXmlKey(keyStem + format("%03d", max));
}

std::string Umeng::playTimeCondition::getSendString() const {
  return bounded ? format("(%d , %d]", lower, upper) : format("(%d , +)", lower);
}

Umeng::Umeng() {
  GameUtil* util = GameUtil::getInstance();
  for (int i = 1; i <= kPlayCountThresholds; ++i) {
    // The first range starts at 0, the later ones one past the previous maximum: i = 1 gives 0 to
    // 10, i = 2 gives 11 to 20, i = 10 gives 91 to 100.
    NumberCondition condition{i == 1 ? 0 : 10 * i - 9, 10 * i, m_freeModelConditionKey, false};
    condition.reported = util->getXmlBool(condition.getMaxXmlKey());
    // A threshold reported in an earlier run is left out; one reported later in this run stays in
    // the list with its flag set.
    if (!condition.reported) m_numberConditions.push_back(condition);
  }
  // The buckets rise in order and the unbounded one comes last, which the search in
  // playTimeEndSend relies on.
  for (int i = 0; i < kBoundedPlayTimeBuckets; ++i) {
    m_playTimeConditions.push_back({i * kPlayTimeStep, (i + 1) * kPlayTimeStep, true});
  }
  m_playTimeConditions.push_back({kBoundedPlayTimeBuckets * kPlayTimeStep, 0, false});
}

void Umeng::gameIn(GameNumber game) {
  std::string name = GameUtil::getInstance()->getGameName(game);
  // A game without a name sends nothing and leaves the start time as it was.
  if (name.empty()) return;
  QMUtils::umengEvent1(m_gameIn.c_str(), name.c_str());
  playTimeBeginRecord();
}

void Umeng::gameBack(GameNumber game) {
  std::string name = GameUtil::getInstance()->getGameName(game);
  if (name.empty()) return;
  QMUtils::umengEvent1(m_gameBack.c_str(), name.c_str());
}

void Umeng::gameFinish(GameNumber game, int score) {
  GameUtil* util = GameUtil::getInstance();
  std::string name = util->getGameName(game);
  if (!name.empty()) {
    QMUtils::umengEvent1(m_gameFinish.c_str(), name.c_str());
    if (score >= util->getMaxLevelUpNumber()) QMUtils::umengEvent1(m_gameWin.c_str(), name.c_str());
    playTimeEndSend(game);
  }
  // The total count and the day event are kept up even for a game without a name.
  int count = 0;
  util->getXmlInt(kPlayGameCountKey, count);
  ++count;
  util->saveXmlInt(kPlayGameCountKey, count, false);
  // On a fresh save this call also stores today as the first day, so the event reads "day0_time1".
  int days = getTimeGap();
  QMUtils::umengEvent1("gameTime", format("day%d_time%d", days, count).c_str());
}

void Umeng::playTimeBeginRecord() {
  m_playStartMs = QMUtils::millisecond();
}

void Umeng::playTimeEndSend(GameNumber game) {
  if (GameUtil::getInstance()->getGameName(game).empty()) return;
  std::string event = m_playTimePrefix + format("P%03d", game);
  double seconds = static_cast<double>(QMUtils::millisecond() - m_playStartMs) / 1000.0;
  const playTimeCondition* bucket = &m_playTimeConditions.back();
  for (const playTimeCondition& c : m_playTimeConditions) {
    // The first bucket that reaches far enough wins, so the lower bound needs no test: 30.0 s
    // falls in (0 , 30], 30.5 s in (30 , 60].
    if (!c.bounded || c.upper >= seconds) {
      bucket = &c;
      break;
    }
  }
  QMUtils::umengEvent1(event.c_str(), bucket->getSendString().c_str());
}

int Umeng::getCurDayInt() {
  std::tm now = fe::Clock::localTime();
  // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 (124, 2, 5) becomes 20240305.
  int today = (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
  int first = 0;
  GameUtil::getInstance()->getXmlInt(kFirstGameDayKey, first);
  // Written only while nothing is saved, so later days leave the first one alone.
  if (first == 0) GameUtil::getInstance()->saveXmlInt(kFirstGameDayKey, today, false);
  return today;
}

int Umeng::getTimeGap() {
  // Read before getCurDayInt is called, because that call fills in a missing first day.
  int first = 0;
  GameUtil::getInstance()->getXmlInt(kFirstGameDayKey, first);
  int today = getCurDayInt();
  // Zero is no date and must not reach intToTime.
  if (first == 0) return 0;
  // The absolute value keeps the gap from going negative when the device's date is set back before
  // the first day.
  return static_cast<int>(std::llabs(intToTime(today) - intToTime(first)) / kSecondsPerDay);
}

long long Umeng::intToTime(int yyyymmdd) {
  std::tm day{};
  day.tm_year = yyyymmdd / 10000 - 1900;
  day.tm_mon = yyyymmdd / 100 % 100 - 1;
  day.tm_mday = yyyymmdd % 100;
  day.tm_sec = 1;
  // A negative flag lets mktime work out whether daylight saving time holds on that day.
  day.tm_isdst = -1;
  return static_cast<long long>(std::mktime(&day));
}

void Umeng::sendUtilOnlyOneMessange(const std::string& name) {
  GameUtil* util = GameUtil::getInstance();
  std::string key = getXmlKey(name);
  if (util->getXmlBool(key)) return;
  // The mark is set before the event goes out, so any later call with this name stops at the test
  // above.
  util->saveXmlBool(key, true, true);
  QMUtils::umengEvent0(name.c_str());
}

void Umeng::sendDecoAllKey() {
  int won = MainGiftManger::getInstance()->getObtainRoomGiftNumber();
  QMUtils::umengEvent1(m_decoAllKey.c_str(), format("%d", won).c_str());
}

void Umeng::sendDecoAll() {
  sendUtilOnlyOneMessange(m_decoAll);
}
void Umeng::sendDefaultDecoAll() {
  sendUtilOnlyOneMessange(m_defaultDecoAll);
}
void Umeng::sendDefaultLevelAll() {
  sendUtilOnlyOneMessange(m_defaultLevelAll);
}
void Umeng::sendLevelAll() {
  sendUtilOnlyOneMessange(m_levelAll);
}

void Umeng::sendShowLevel(int rank) {
  QMUtils::umengEvent1(m_showLevel.c_str(), format("%d", rank).c_str());
}

void Umeng::sendChangeDogs() {
  QMUtils::umengEvent0(m_changeDogs.c_str());
}

void Umeng::sendHeart(GameNumber game, int level) {
  if (!GameUtil::getInstance()->isUsefulLevelUpNumber(level) || game != kGameDigging) return;
  QMUtils::umengEvent1("p006_heart", format("heart%d", level).c_str());
}

void Umeng::addFinishTimesForFreeModel(int) {
  GameUtil* util = GameUtil::getInstance();
  std::string key = getXmlKey(m_freeModelFinishTimesKey);
  int times = 0;
  util->getXmlInt(key, times);
  ++times;
  util->saveXmlInt(key, times, true);
  for (NumberCondition& c : m_numberConditions) {
    // Takes each open threshold at or below the count, not just an exact match, so one that was
    // passed over is still reported. When the count goes from 9 to 10, "game_10" is sent and
    // "Umeng_FreeModelCondition010" is marked.
    if (c.reported || c.max > times) continue;
    QMUtils::umengEvent0(format("game_%d", c.max).c_str());
    c.reported = true;
    util->saveXmlBool(c.getMaxXmlKey(), true, true);
  }
}

// An unknown dog gives an empty key, which sendDecoNumber takes as nothing to send.
std::string Umeng::getDecoNumberUmengKey(int dog, int n) const {
  const auto& names = GameUtil::getInstance()->getRoleNameMap();
  auto it = names.find(dog);
  return it == names.end() ? std::string() : it->second + format("_deco%02d", n);
}

std::string Umeng::getLevelUpUmengKey(int dog, int n) const {
  const auto& names = GameUtil::getInstance()->getRoleNameMap();
  auto it = names.find(dog);
  return it == names.end() ? std::string() : it->second + format("_level%02d", n);
}

void Umeng::sendDecoNumber(int dog, int n) {
  std::string key = getDecoNumberUmengKey(dog, n);
  if (key.empty()) return;
  GameUtil* util = GameUtil::getInstance();
  // The mark holds both the dog's name and the number, so each pair is reported once.
  if (util->getXmlBool(getXmlKey(key))) return;
  util->saveXmlBool(getXmlKey(key), true, true);
  QMUtils::umengEvent1("deco", key.c_str());
}

void Umeng::sendLevelUp(int dog, int n) {
  // Tested before any key is built, so level 1 leaves no mark either.
  if (n <= 1) return;
  std::string key = getLevelUpUmengKey(dog, n);
  if (key.empty()) return;
  GameUtil* util = GameUtil::getInstance();
  if (util->getXmlBool(getXmlKey(key))) return;
  util->saveXmlBool(getXmlKey(key), true, true);
  QMUtils::umengEvent1("level", key.c_str());
}
