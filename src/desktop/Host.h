#pragma once

#include <functional>
#include <memory>

#include "desktop/Options.h"
#include "engine/app/Application.h"

namespace fe::desktop {

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// Runs the game in a window until the player closes it, SIGINT or SIGTERM arrives, or the game
// ends the director. Returns the process's exit code: 0 after a normal end (the game has been
// told it terminates and has saved), non-zero after one line on stderr when the game cannot
// start (no assets, no display, the save folder in use by another copy).
int runHost(const HostOptions& options, const ApplicationFactory& makeApplication);

}  // namespace fe::desktop
