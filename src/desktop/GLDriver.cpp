#include "desktop/GLDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <string>

namespace fe::desktop {

void pinGLDriverLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        std::string name = info->dlpi_name ? info->dlpi_name : "";
        for (const char* part : {"/dri/", "mesa", "LLVM", "glapi", "gallium"}) {
          if (name.find(part) != std::string::npos) {
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
          }
        }
        return 0;
      },
      nullptr);
}

}  // namespace fe::desktop
