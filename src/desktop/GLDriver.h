#pragma once

#include "engine/app/Application.h"

namespace fe::desktop {

// Asks SDL for an OpenGL ES 2 context with the application's buffer sizes, for the next window
// made.
void requestGLES2Context(const GLContextAttributes& a);

// Keeps the GL driver's libraries loaded until the process ends. Call it once a context is
// current. The driver unloads them at exit otherwise, and a sanitizer build's leak checker then
// finds the driver's own allocations with no library left to name them by (nor to hold them).
void pinGLDriverLibraries();

}  // namespace fe::desktop
