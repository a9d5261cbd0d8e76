#pragma once

// The steps the play-throughs share: which scene is shown, waiting for a scene that the
// preloader's workers build in real time, a fresh run of the game within one test process, and
// the way from the title over the map into a building's game, by touches alone.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "app/core/GameNumber.h"
#include "app/core/GameUtil.h"
#include "app/manager/GameManager.h"
#include "app/scene/GameFinishWidgets.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "home/map/P032.h"
#include "home/map/P032Enter.h"
#include "home/map/P032RecommendWnd.h"
#include "home/map/P032ScrollManager.h"
#include "support/GameDriver.h"
#include "support/SignedIn.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {

// The scene of that class that the running scene shows, looked for among its children (through
// a fade too); null while another one shows.
template <class T>
T* shown() {
  Scene* scene = Director::instance()->getRunningScene();
  if (!scene) return nullptr;
  for (Node* child : scene->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

// The three screen shapes every scene is looked at in: the design's 16:9, the narrow 4:3 and the
// wide 2:1.
struct ScreenShape {
  const char* name;
  Size frame;
};
inline const ScreenShape kScreenShapes[] = {
    {"16x9", {1363, 768}}, {"4x3", {1024, 768}}, {"2x1", {1536, 768}}};

// The world centre of a node's bounding box.
inline Vec2 boxCentre(Node* node) {
  const Rect box = node->getBoundingBox();
  return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
}

// Waits on game time while giving the preloader's workers real time too.
inline bool waitShown(GameDriver& game, const std::function<bool()>& done, double seconds,
                      const char* what) {
  return game.waitUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return done();
      },
      seconds, what);
}

// What the game keeps for the life of its process starts over, as on a new launch: the map's
// first glide and scroll place, the star bar's count, the games played and the skeleton cache.
inline void freshRun() {
  GameUtil::setFristLoad(true);
  P032ScrollManager::m_savePoint = P032ScrollManager::m_saveBeforePoint = {0, 0};
  P032ScrollManager::m_saveAnchor = {0, 0};
  P032ScrollManager::m_saveScale = 1;
  P032::firstReadyVoicePending = true;
  P032::mapBuildCount = 0;
  Loading::s_isLoading = false;
  GameSucceedSprite::m_iLastNumber = 0;
  GameSucceedSprite::m_iUnUsedFinishNumber = 0;
  GameManager::getInstance()->setPlayedGameArray({});
  QMSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
}

// From the title's start button to a new map scene, as it first shows: its opening chain (the
// glide, the sign-in board, the gifts) may still be to come.
inline P032* mapFromTitle(GameDriver& game) {
  P032* before = shown<P032>();
  game.waitUntil([] { return shown<P031>() != nullptr; }, 6, "the title");
  P031* title = shown<P031>();
  if (!title || !title->getStartButton()) return nullptr;
  game.waitUntil([&] { return title->getStartButton()->isEnabled(); }, 8, "the start button");
  game.tap(boxCentre(title->getStartButton()));
  waitShown(
      game, [&] { return shown<P032>() != nullptr && shown<P032>() != before; }, 30, "the map");
  P032* map = shown<P032>();
  return map != before ? map : nullptr;
}

// Until the map's opening chain has ended and it takes touches.
inline bool waitReady(GameDriver& game, P032* map, double seconds = 30) {
  return map && game.waitUntil([&] { return map->isMainTouchFlagSet(); }, seconds, "the map ready");
}

// From the title's start button to the map on a save that signed in today, until the map takes
// touches; null when it does not.
inline P032* startFromTitle(GameDriver& game) {
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  signedInToday();
  P032* map = mapFromTitle(game);
  return waitReady(game, map, 12) ? map : nullptr;
}

// Drags the village until the building stands well inside the screen (the first touch after the
// glide only springs the map back, so there is always one drag), then holds a tap on it.
inline bool holdBuilding(GameDriver& game, P032* map, GameNumber building) {
  P032Enter* enter = map ? map->getEnter(building) : nullptr;
  if (!enter) return false;
  const Rect screen = map->getSceneRect();
  game.drag({screen.getMidX() + 40, 300}, {screen.getMidX() - 40, 300}, 0.4);
  game.stepSeconds(1.2);
  for (int i = 0; i < 8; ++i) {
    const Rect r = enter->getEnterWRect();
    const float off = r.getMidX() - screen.getMidX();
    if (std::fabs(off) < screen.size.width * 0.3f) break;
    const float way = std::clamp(-off, -500.0f, 500.0f);
    game.drag({screen.getMidX() - way / 2, 300}, {screen.getMidX() + way / 2, 300}, 0.6);
    game.stepSeconds(1.2);
  }
  const Rect r = enter->getEnterWRect();
  const Vec2 at(r.getMidX(), r.getMidY());
  game.touchDown(0, at);
  game.stepSeconds(0.15);
  game.touchUp(0, at);
  return true;
}

// Holds a tap on the building until the map takes it (a tap while the map still delivers a gift
// or springs back is held again); when the map suggests another game first, says no thanks and
// holds it again. False when the building could not be entered.
inline bool enterBuilding(GameDriver& game, P032* map, GameNumber building) {
  P032Enter* enter = map ? map->getEnter(building) : nullptr;
  if (!enter) return false;
  P032RecommendWnd* suggestion = map->getRecommendWnd();
  const auto suggested = [&] {
    return suggestion && suggestion->getWndVisible() && suggestion->getBtnNo();
  };
  for (int tries = 0; tries < 4; ++tries) {
    if (!holdBuilding(game, map, building)) return false;
    bool taken = false;
    for (int frame = 0; frame < 180 && !taken; ++frame) {
      game.step(1, false);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      taken = shown<P032>() != map || suggested() ||
              map->getScrollManager()->getClickedEnter() == enter;
    }
    if (taken && !suggested()) return true;
    if (suggested()) {
      game.stepSeconds(1.0);
      game.tap(boxCentre(suggestion->getBtnNo()));
      if (!game.waitUntil([&] { return !suggestion->getWndVisible(); }, 3, "no thanks"))
        return false;
      game.stepSeconds(1.0);
    }
  }
  return false;
}

// From the title straight to game `number` through the loading screen, without the map, until
// its scene of class T is shown; null when it does not show within `seconds`.
template <class T>
T* openFromTitle(GameDriver& game, GameNumber number, double seconds = 40) {
  game.waitUntil([] { return shown<P031>() != nullptr; }, 4, "the title");
  Loading::gotoScene(number, nullptr);
  if (!waitShown(
          game, [] { return shown<T>() != nullptr; }, seconds, "the scene"))
    return nullptr;
  return shown<T>();
}

// Title, map, then the building's game, until its scene of class T is shown.
template <class T>
T* enterFromTitle(GameDriver& game, GameNumber building) {
  P032* map = startFromTitle(game);
  if (!holdBuilding(game, map, building)) return nullptr;
  if (!waitShown(
          game, [] { return shown<T>() != nullptr; }, 40, "the game"))
    return nullptr;
  return shown<T>();
}

}  // namespace fe::test
