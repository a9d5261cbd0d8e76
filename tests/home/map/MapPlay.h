#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/core/GameUtil.h"
#include "app/scene/Loading.h"
#include "app/title/P031.h"
#include "bridge/screens/ZQPopupMenu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "home/map/P032.h"
#include "home/map/P032ScrollManager.h"
#include "support/GameDriver.h"
#include "widgets/skeleton/QMSkeletonData.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsNode.h"

// What the map's play-throughs share: finding the shown scene, tapping nodes, and going from the
// title to the map and back by touches.
namespace fe::test::map {

template <class T>
T* shown() {
  Scene* scene = Director::instance()->getRunningScene();
  if (!scene) return nullptr;
  for (Node* child : scene->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

// The world centre of a node's content.
inline Vec2 middleOf(Node* node) {
  const Size s = node->getContentSize();
  return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

// Gives the preloader's workers real time while game time passes.
inline bool waitLoading(GameDriver& game, const std::function<bool()>& done, double seconds,
                        const char* what) {
  return game.waitUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
      },
      seconds, what);
}

// A fresh run of the game: what the map keeps for the life of the process starts over.
inline void freshRun() {
  GameUtil::setFristLoad(true);
  P032ScrollManager::m_savePoint = P032ScrollManager::m_saveBeforePoint = {0, 0};
  P032ScrollManager::m_saveAnchor = {0, 0};
  P032ScrollManager::m_saveScale = 1;
  P032::firstReadyVoicePending = true;
  P032::mapBuildCount = 0;
  Loading::s_isLoading = false;
  QMSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
}

// From the title's start button to a new map scene.
inline P032* startFromTitle(GameDriver& game) {
  P032* before = shown<P032>();
  game.waitUntil([] { return shown<P031>() != nullptr; }, 6, "the title");
  P031* title = shown<P031>();
  if (!title || !title->getStartButton()) return nullptr;
  game.waitUntil([&] { return title->getStartButton()->isEnabled(); }, 8, "the start button");
  game.tap(middleOf(title->getStartButton()));
  waitLoading(
      game, [&] { return shown<P032>() != nullptr && shown<P032>() != before; }, 30, "the map");
  return shown<P032>();
}

// The map's chain has ended: its touches are taken.
inline bool waitReady(GameDriver& game, P032* map, double seconds = 30) {
  return map && game.waitUntil([&] { return map->isMainTouchFlagSet(); }, seconds, "the map ready");
}

// The popup menu's home button leads to the title, whose start button leads to the map again.
inline P032* visitAgain(GameDriver& game, P032* map) {
  ZQPopupMenu* menu = map ? map->getPopupMenu() : nullptr;
  if (!menu) return nullptr;
  game.tap(middleOf(QMUtils::findChildByTag(menu, kZQTagMenuMain)));
  game.stepSeconds(0.6);
  Node* home = QMUtils::findChildByTag(menu, kZQTagHome);
  if (!home) return nullptr;
  game.tap(middleOf(home));
  waitLoading(
      game, [] { return shown<P031>() != nullptr; }, 30, "the title again");
  return startFromTitle(game);
}

}  // namespace fe::test::map
