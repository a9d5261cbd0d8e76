#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace fe::bridge {

// What the bridge asks of the layers below it: the sound switch around full-screen ads and the
// screenshot saver. The widget layer installs its own; until then sounds are silenced and
// restored through the audio engine's global volume, and there is no screenshot to save.
struct GameServices {
  std::function<void()> pauseGameSound;
  std::function<void()> resumeGameSound;
  // Writes the last screenshot to `path`; false when there is none or it could not be written.
  std::function<bool(const std::string& path, bool jpg, bool unblend)> saveLastScreenShot;
};
void setGameServices(GameServices services);
const GameServices& gameServices();

// Design points to device pixels through the GLView: the viewport's origin plus the scaled
// value, shifted once more by the origin for alignment 2 and once less for alignment 1.
int design2RuntimeX(float x, int alignment);
int design2RuntimeY(float y, int alignment);
int design2RuntimeW(float w);
int design2RuntimeH(float h);
float runtime2DesignW(float w);
float runtime2DesignH(float h);

// A debounce by key: true when the key was never asked or more than `ms` milliseconds passed
// since its last true answer, which is then remembered.
bool canClick(const char* key, int64_t ms);

// Reads "{x,y}": the first and the last character are skipped and the rest split at the first
// comma; without a comma x and y are left alone.
void parsePositionCString(const char* text, float& x, float& y);

}  // namespace fe::bridge
