#pragma once

#include <functional>

#include "app/core/GameNumber.h"

// Where a scene asks to change scene. The loading screen installs itself here; until it does
// (and in tests) the request is logged and handed to whatever handler is installed.
namespace SceneSwitch {

using Handler = std::function<void(GameNumber game, void* userData)>;

// Replaces the handler; an empty one restores the logging default.
void setHandler(Handler handler);
// Hands the request on.
void gotoScene(GameNumber game, void* userData);

}  // namespace SceneSwitch
