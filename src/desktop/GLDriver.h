#pragma once

namespace fe::desktop {

// Keeps the GL driver's libraries loaded until the process ends. Call it once a context is
// current. The driver unloads them at exit otherwise, and a sanitizer build's leak checker then
// finds the driver's own allocations with no library left to name them by (nor to hold them).
void pinGLDriverLibraries();

}  // namespace fe::desktop
