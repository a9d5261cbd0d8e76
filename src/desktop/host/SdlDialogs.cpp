/*
 * Shows SDL message boxes and turns the pressed button into an answer. The dialogs all go through
 * one helper that numbers the buttons from 1 in list order, which leaves zero and negative numbers
 * free to mean that nothing was chosen. Each method then translates that number for its caller.
 */
#include <SDL.h>

#include "desktop/host/Dialogs.h"
#include "engine/core/Log.h"

namespace fe::desktop {

namespace {

constexpr const char* kAppName = "Fennory";

// The pressed button's id, or -1 when the box could not be shown or was closed.
int run(SDL_Window* window, Uint32 flags, const std::string& title, const std::string& text,
        const std::vector<std::string>& buttons, int escapeId) {
  // SDL gets bare pointers into `buttons`, `title` and `text`, so these strings must stay
  // unchanged until the box returns.
  std::vector<SDL_MessageBoxButtonData> data;
  for (size_t i = 0; i < buttons.size(); ++i) {
    Uint32 buttonFlags = 0;
    if (i == 0) buttonFlags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    // Ids start at 1, so an `escapeId` of 0 matches no button and leaves Escape without one.
    if (static_cast<int>(i) + 1 == escapeId) buttonFlags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    data.push_back({buttonFlags, static_cast<int>(i) + 1, buttons[i].c_str()});
  }
  SDL_MessageBoxData box{};
  box.flags = flags;
  box.window = window;
  box.title = title.empty() ? kAppName : title.c_str();
  box.message = text.c_str();
  box.numbuttons = static_cast<int>(data.size());
  box.buttons = data.data();
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    FE_LOGW("desktop", "no message box (%s): %s", SDL_GetError(), text.c_str());
    return -1;
  }
  return pressed;
}

}  // namespace

void SdlDialogs::showMessage(const std::string& title, const std::string& text) {
  run(window_, SDL_MESSAGEBOX_INFORMATION, title, text, {"OK"}, 1);
}

bool SdlDialogs::askYesNo(const std::string& title, const std::string& text) {
  // A closed or failed box gives -1, so only pressing Yes counts as agreement.
  return run(window_, SDL_MESSAGEBOX_INFORMATION, title, text, {"Yes", "No"}, 2) == 1;
}

int SdlDialogs::choose(const std::string& title, const std::string& text,
                       const std::vector<std::string>& buttons) {
  int pressed = run(window_, SDL_MESSAGEBOX_INFORMATION, title, text, buttons, 0);
  return pressed > 0 ? pressed : 0;
}

void SdlDialogs::showNotice(const std::string& text) {
  run(window_, SDL_MESSAGEBOX_INFORMATION, kAppName, text, {"OK"}, 1);
}

}  // namespace fe::desktop
