#pragma once

// The dressing room and the dog's room played by touches, as the play-throughs and the
// whole-game journey share them.

#include <chrono>
#include <string>
#include <thread>
#include <typeinfo>

#include "app/rewards/MainGiftManger.h"
#include "app/scene/Loading.h"
#include "app/scene/PBase.h"
#include "home/dog/PropRecommendTip.h"
#include "home/dog/Role.h"
#include "home/dressing/DressItem.h"
#include "home/dressing/DressItemLayer.h"
#include "home/dressing/DressLayer.h"
#include "home/dressing/P004.h"
#include "home/room/P009.h"
#include "home/room/P009Bar.h"
#include "home/room/P009Prop.h"
#include "support/CareSteps.h"
#include "support/GameDriver.h"
#include "support/PlaySteps.h"
#include "widgets/button/QMButton.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace fe::test {

namespace dressing {

inline QMSprite* tab(DressLayer* panel, int category) {
  return panel->getDressItemLayer(category)->getOptionsBarItem()->getIcon();
}
inline DressItem* item(DressLayer* panel, int category, int n) {
  return panel->getDressItemLayer(category)->getItem(n);
}
inline Node* zone(DressLayer* panel, int category) {
  return panel->getDressItemLayer(category)->getTip()->getLayer();
}

// Waits for the dressing room until the panel takes touches.
inline DressLayer* waitForPanel(GameDriver& game) {
  if (!waitShown(
          game, [] { return shown<P004>() != nullptr; }, 40, "the dressing room"))
    return nullptr;
  DressLayer* panel = shown<P004>()->getDressLayer();
  if (!panel) return nullptr;
  if (!game.waitUntil([&] { return panel->isMainTouchEnable(); }, 10, "the options bar in"))
    return nullptr;
  return panel;
}

// Taps the tab and waits until its cabinet is open and the wish bubble has opened on it.
inline bool openCabinet(GameDriver& game, DressLayer* panel, int category) {
  if (panel->getPage() == category && panel->isMainTouchEnable()) return true;
  game.tap(boxCentre(tab(panel, category)));
  return game.waitUntil(
      [&] {
        return panel->getPage() == category && panel->isMainTouchEnable() &&
               panel->getWishTip()->isOpen();
      },
      3, "the cabinet open");
}

// A pull out of the shelf to the left, then on to `to`, released there. `halfway` hears the
// finger halfway along.
inline void pull(GameDriver& game, Vec2 from, Vec2 to, const std::function<void()>& halfway = {}) {
  game.touchDown(0, from);
  game.step(2);
  Vec2 at = from;
  for (int i = 0; i < 6; ++i) {
    at.x -= 12;
    game.touchMove(0, at);
    game.step(1);
  }
  const Vec2 start = at;
  for (int i = 1; i <= 20; ++i) {
    at = start + (to - start) * (i / 20.0f);
    game.touchMove(0, at);
    game.step(1);
    if (i == 14 && halfway) halfway();
  }
  game.touchUp(0, at);
  game.step(4);
}

// Items not worn yet, cabinet by cabinet, by a tap on some and a pull onto the dog for others,
// until the bar is full and the room has finished; an item that was worn before counts no more,
// so the next one is tried.
inline bool finish(GameDriver& game, DressLayer* panel) {
  for (int category = 1; category <= 4 && !panel->isFinished(); ++category) {
    if (!openCabinet(game, panel, category)) return false;
    for (int n = 1; n <= 6 && !panel->isFinished(); ++n) {
      QMSprite* icon = item(panel, category, n)->getIcon();
      if (icon->getOpacity() != 255 || !icon->isVisible()) continue;  // worn now
      const int before = panel->getProgress();
      if (n % 2 == 1) {
        game.tap(boxCentre(icon));
      } else {
        pull(game, boxCentre(icon), boxCentre(zone(panel, category)));
      }
      stepUntil(
          game, [&] { return panel->getProgress() > before || panel->isFinished(); }, 2);
      game.waitUntil([&] { return panel->isMainTouchEnable(); }, 4, "the panel free");
      if (panel->getProgress() > before) break;
    }
  }
  return game.waitUntil([&] { return panel->isFinished(); }, 4, "the dressing room finished");
}

}  // namespace dressing

namespace room {

inline P009Item* item(P009* room, int page, int index) {
  for (P009Slider* slider : room->getSliders())
    if (slider->getIndex() == page) return slider->getItemByIndex(index);
  return nullptr;
}

// Waits until the room takes touches again, and a moment more.
inline void waitIdle(GameDriver& game, P009* room, const char* what) {
  game.waitUntil([&] { return room->isMainTouchEnable(); }, 3, what);
  game.stepSeconds(0.1);
}

// Waits for the room until it takes touches.
inline P009* waitForRoom(GameDriver& game) {
  if (!waitShown(
          game, [] { return shown<P009>() != nullptr; }, 40, "the room"))
    return nullptr;
  P009* room = shown<P009>();
  if (!game.waitUntil([&] { return room->isMainTouchEnable(); }, 6, "the room ready"))
    return nullptr;
  return room;
}

// Shows page `page` of the bar by a tap on its tab.
inline bool showPage(GameDriver& game, P009* room, P009Slider* slider) {
  if (room->getSliderPage() == slider->getIndex()) return true;
  game.tap(boxCentre(slider->getButton()));
  if (!game.waitUntil([&] { return room->getSliderPage() == slider->getIndex(); }, 2, "a page"))
    return false;
  waitIdle(game, room, "the page in");
  return true;
}

// Every won gift not in the room yet is tapped out of the bar; each lands in the room. Answers
// how many were placed.
inline int placeWonGifts(GameDriver& game, P009* room) {
  int placed = 0;
  for (P009Slider* slider : room->getSliders()) {
    for (P009Item& it : slider->getItemArray()) {
      if (it.getIsUsed() ||
          !MainGiftManger::getInstance()->isRoomGiftObtain(slider->getIndex(), it.getIndex()))
        continue;
      if (!showPage(game, room, slider)) return placed;
      game.tap(boxCentre(it.getIcon()));
      // A gift out of the bar's view stays in the bar.
      if (!stepUntil(
              game, [&] { return it.getIsUsed() && room->isMainTouchEnable(); }, 3))
        continue;
      ++placed;
      waitIdle(game, room, "the gift in the room");
    }
  }
  return placed;
}

// The dog is picked up and put down `by` further on.
inline void moveDog(GameDriver& game, P009* room, Vec2 by) {
  const Vec2 at = boxCentre(room->getRole());
  game.drag(at, at + by, 0.6);
  waitIdle(game, room, "the dog put down");
}

}  // namespace room

// Leaves whatever game shows by its Back button until the map is back and takes touches; the map
// itself is answered at once. A game that is leading on by itself is waited for.
inline P032* backToMap(GameDriver& game) {
  const auto settled = [] {
    if (Loading::current() || Loading::s_isLoading) return false;
    if (P032* map = shown<P032>()) return map->isMainTouchFlagSet();
    PBase* scene = shown<PBase>();
    QMButton* back = scene ? scene->getBackBtn() : nullptr;
    return back && back->isVisible() && back->isEnabled();
  };
  for (int tries = 0; tries < 4; ++tries) {
    if (!waitShown(game, settled, 60, "the map or a game to leave")) {
      if (PBase* scene = shown<PBase>()) ADD_FAILURE() << "stuck in " << typeid(*scene).name();
      game.screenshot("journey/stuck");
      return nullptr;
    }
    if (P032* map = shown<P032>()) return map;
    PBase* scene = shown<PBase>();
    game.tap(boxCentre(scene->getBackBtn()));
    // A tap the scene was not ready for is tried again.
    stepUntil(
        game,
        [scene] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return shown<PBase>() != scene;
        },
        30);
  }
  return nullptr;
}

}  // namespace fe::test
