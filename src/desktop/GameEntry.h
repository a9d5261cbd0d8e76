#pragma once

#include <memory>

#include "engine/app/Application.h"

// The game's delegate, made once by the host before the window opens. The app layer defines it;
// until that layer is built, the host links a fallback that shows an empty scene.
std::unique_ptr<fe::Application> createFennoryApplication();
