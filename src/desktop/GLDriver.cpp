/*
 * Sets SDL's attributes for an OpenGL ES 2 context and, once the driver is loaded, marks its
 * libraries so that they stay in memory.
 */
#include "desktop/GLDriver.h"

#include <SDL.h>

#include <dlfcn.h>
#include <link.h>

#include <string>

namespace fe::desktop {

void requestGLES2Context(const GLContextAttributes& a) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
}

void pinGLDriverLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // The main program is usually listed with an empty name, which matches none of the parts.
        std::string name = info->dlpi_name ? info->dlpi_name : "";
        for (const char* part : {"/dri/", "mesa", "LLVM", "glapi", "gallium"}) {
          if (name.find(part) != std::string::npos) {
            // RTLD_NOLOAD loads nothing new and only finds a library already in memory;
            // RTLD_NODELETE then makes it stay, so the handle is not needed.
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
          }
        }
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
      },
      nullptr);
}

}  // namespace fe::desktop
