#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace fe::bridge {

// What the bridge asks of the layers below it: the sound switch around full-screen ads (the
// widget layer's game sound by default) and the screenshot saver (the widget layer's last
// screenshot by default). Tests install recorders.
struct GameServices {
  std::function<void()> pauseGameSound;
  std::function<void()> resumeGameSound;
  // Writes the last screenshot to `path`; false when there is none or it could not be written.
  std::function<bool(const std::string& path, bool jpg, bool unblend)> saveLastScreenShot;
};
void setGameServices(GameServices services);
const GameServices& gameServices();

// The widget layer's design-to-device conversions, taking the catalogue's numbers as they come.
int design2RuntimeX(float x, int alignment);
int design2RuntimeY(float y, int alignment);
int design2RuntimeW(float w);
int design2RuntimeH(float h);
float runtime2DesignW(float w);
float runtime2DesignH(float h);

// A debounce by key: true when the key was never asked or more than `ms` milliseconds passed
// since its last true answer, which is then remembered. Its keys live with the bridge's state,
// so that a reset forgets them.
bool canClick(const char* key, int64_t ms);

// Reads "{x,y}" (the widget layer's reader).
void parsePositionCString(const char* text, float& x, float& y);

}  // namespace fe::bridge
