/*
 * Holds the chosen dog and small saved flags in one process-wide object, passing reads and writes
 * to DataTool. The constructor restores the dog, fills the name maps and decides the first-load
 * flag from the teaching state and the waiting gifts. The setters of the dog and of the saved
 * flags flush at once, while the saveXml methods leave that choice to the caller. The dog is
 * stored under a prefixed key, the flags under bare ones.
 */
#include "app/core/GameUtil.h"

#include <algorithm>

#include "app/manager/GameManager.h"
#include "app/rewards/MainGiftManger.h"
#include "bridge/data/DataTool.h"
#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "widgets/utils/QMUtilsFiles.h"

// Stays false until the constructor sets it; a setFristLoad call made before the first
// getInstance() would be overwritten.
bool GameUtil::g_bFristLoad = false;

GameUtil* GameUtil::getInstance() {
  static GameUtil instance;
  return &instance;
}

// Runs inside getInstance()'s static initialisation, so the two managers asked below must not call
// GameUtil::getInstance() while they are being fetched.
GameUtil::GameUtil() {
  readRoleTag();
  m_gameNameMap = {
      {kGameFeeding, "P001_food"},     {kGameWashing, "P002_wash"}, {kGameGrooming, "P003_makeup"},
      {kGameDressing, "P004_dress"},   {kGameRace, "P005_gamerun"}, {kGameDigging, "P006_gamedig"},
      {kGameJumping, "P007_gamejump"}, {kGameShow, "P008_show"},    {kGameRoom, "P009_room"}};
  m_roleNameMap = {{1, "Max"}, {2, "Betty"}, {3, "Fifi"}, {4, "Flora"}, {5, "Coco"}, {6, "Bobo"}};
  // The map's first visit greets the player unless a gift waits to be delivered there.
  g_bFristLoad = GameManager::getInstance()->getIsTeachFinish() &&
                 MainGiftManger::getInstance()->getObtainArray().empty();
}

// When saving several values in a row, pass true only with the last, as flush_Data is not tied to
// one key.
void GameUtil::saveXmlInt(const std::string& key, const int& v, bool flush) {
  DataTool::w_int(key, v);
  if (flush) DataTool::flush_Data();
}

void GameUtil::saveXmlString(const std::string& key, const std::string& v, bool flush) {
  DataTool::w_str(key, v);
  if (flush) DataTool::flush_Data();
}

void GameUtil::saveXmlBool(const std::string& key, const bool& v, bool flush) {
  DataTool::w_bool(key, v);
  if (flush) DataTool::flush_Data();
}

void GameUtil::saveXmlFloat(const std::string& key, const float& v, bool flush) {
  DataTool::w_float(key, v);
  if (flush) DataTool::flush_Data();
}

bool GameUtil::getXmlInt(const std::string& key, int& out) const {
  return DataTool::r_int(key, out);
}

bool GameUtil::getXmlFloat(const std::string& key, float& out) const {
  return DataTool::r_float(key, out);
}

bool GameUtil::getXmlString(const std::string& key, std::string& out) const {
  return DataTool::r_str(key, out);
}

bool GameUtil::getXmlBool(const std::string& key) const {
  return DataTool::r_bool(key);
}

int GameUtil::getGameRoleTag() const {
#ifdef DEBUG_APP
  FE_LOGD("GameUtil", "GameUtil::getGamePersonTag : %d", m_roleTag);
#endif
  return m_roleTag;
}

// 0 becomes 1 and 9 becomes 6; the clamped number is what gets saved, so it passes the range check
// in readRoleTag later.
void GameUtil::setGameRoleTag(int tag) {
  m_roleTag = std::clamp(tag, m_minRoleNumber, m_maxRoleNumber);
#ifdef DEBUG_APP
  FE_LOGD("GameUtil", "GameUtil::setGamePersonTag : %d", m_roleTag);
#endif
  saveXmlInt(getAttKey(m_roleTagKey), m_roleTag, true);
}

void GameUtil::readRoleTag() {
  // The default is set first, so both a missing key and a rejected number such as 7 leave dog 6.
  m_roleTag = m_maxRoleNumber;
  int saved = 0;
  // A damaged save (a dog that does not exist) keeps the default dog.
  if (getXmlInt(getAttKey(m_roleTagKey), saved) && isUsefulRoleNumber(saved)) m_roleTag = saved;
}

// The title (10) and the home map (11) have no entry in the map and give "".
std::string GameUtil::getGameName(GameNumber game) const {
  auto it = m_gameNameMap.find(game);
  return it == m_gameNameMap.end() ? std::string() : it->second;
}

bool GameUtil::getZQLocalNotificationFinish() const {
  return getXmlBool(m_localNotificationKey);
}
void GameUtil::setZQLocalNotificationFinish(bool finished) {
  saveXmlBool(m_localNotificationKey, finished, true);
}

bool GameUtil::getZQPlayerSurverShowGenderFinish() const {
  return getXmlBool(m_playerSurveyKey);
}
void GameUtil::setZQPlayerSurverShowGenderFinish(bool finished) {
  saveXmlBool(m_playerSurveyKey, finished, true);
}

bool GameUtil::getP004DefaultDress() const {
  return getXmlBool(m_defaultDressKey);
}
void GameUtil::setP004DefaultDress(bool done) {
  saveXmlBool(m_defaultDressKey, done, true);
}

bool GameUtil::saveRenderTexture(const std::string& folder, const std::string& fileName,
                                 fe::RenderTexture* texture) {
  if (!texture) return false;
  std::string path = QMUtils::getWritableFolderPath(folder.c_str()) + fileName;
  // Flushes drawing still queued, so that it reaches the texture before its pixels are read.
  fe::Director::instance()->getRenderer()->flush();
  fe::Image* image = texture->newImage(true);
  if (!image) return false;
  return image->saveToFile(path, false);
}
