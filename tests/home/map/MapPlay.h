#pragma once

#include "bridge/screens/ZQPopupMenu.h"
#include "home/map/P032.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "widgets/utils/QMUtilsNode.h"

// What only the map's play-throughs need: the way from the map home to the title and back.
namespace fe::test::map {

// The popup menu's home button leads to the title, whose start button leads to the map again.
inline P032* visitAgain(GameDriver& game, P032* map) {
  ZQPopupMenu* menu = map ? map->getPopupMenu() : nullptr;
  if (!menu) return nullptr;
  game.tap(boxCentre(QMUtils::findChildByTag(menu, kZQTagMenuMain)));
  game.stepSeconds(0.6);
  Node* home = QMUtils::findChildByTag(menu, kZQTagHome);
  if (!home) return nullptr;
  game.tap(boxCentre(home));
  waitShown(
      game, [] { return shown<P031>() != nullptr; }, 30, "the title again");
  return mapFromTitle(game);
}

}  // namespace fe::test::map
