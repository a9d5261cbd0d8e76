#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "app/core/GameNumber.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace fe::play {

// A scene's short name by its number, for the tools' output.
inline std::string sceneName(int number) {
  switch (number) {
    case kGameFeeding:
      return "feeding";
    case kGameWashing:
      return "washing";
    case kGameGrooming:
      return "grooming";
    case kGameDressing:
      return "dressing";
    case kGameRace:
      return "race";
    case kGameDigging:
      return "digging";
    case kGameJumping:
      return "jumping";
    case kGameShow:
      return "show";
    case kGameRoom:
      return "room";
    case kGameTitle:
      return "title";
    case kGameHomeMap:
      return "map";
    default:
      return "scene" + std::to_string(number);
  }
}

// What is on stage: the class of the first child of the scene shown (through a fade, the one
// coming in), "" when there is none.
inline std::string shownClass() {
  Director* director = Director::instanceIfAlive();
  Scene* scene = director ? director->getCurrentGameScene() : nullptr;
  if (!scene || scene->getChildren().empty()) return "";
  Node* first = scene->getChildren().front();
  const char* mangled = typeid(*first).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : mangled;
}

// True while a fade or other transition runs.
inline bool inTransition() {
  Director* director = Director::instanceIfAlive();
  return director && dynamic_cast<TransitionScene*>(director->getRunningScene()) != nullptr;
}

}  // namespace fe::play
