#include "bridge/utils/GameServices.h"

#include <cstdlib>
#include <cstring>

#include "bridge/utils/BridgeState.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/view/GLView.h"

namespace fe::bridge {

namespace {

GameServices defaults() {
  GameServices s;
  s.pauseGameSound = [] { AudioEngine::setAllVolume(0); };
  s.resumeGameSound = [] { AudioEngine::setAllVolume(1); };
  s.saveLastScreenShot = [](const std::string&, bool, bool) { return false; };
  return s;
}

GameServices& services() {
  static GameServices s = defaults();
  return s;
}

struct Fit {
  Vec2 origin;
  float scaleX = 1, scaleY = 1;
};

Fit currentFit() {
  Fit fit;
  Director* director = Director::instanceIfAlive();
  GLView* view = director ? director->getOpenGLView() : nullptr;
  if (!view) return fit;
  fit.origin = view->getViewportRect().origin;
  fit.scaleX = view->getScaleX();
  fit.scaleY = view->getScaleY();
  return fit;
}

int aligned(float origin, float scale, float value, int alignment) {
  float v = origin + scale * value;
  if (alignment == 2) v += origin;
  if (alignment == 1) v -= origin;
  return static_cast<int>(v);
}

}  // namespace

void setGameServices(GameServices s) {
  GameServices fallback = defaults();
  if (!s.pauseGameSound) s.pauseGameSound = fallback.pauseGameSound;
  if (!s.resumeGameSound) s.resumeGameSound = fallback.resumeGameSound;
  if (!s.saveLastScreenShot) s.saveLastScreenShot = fallback.saveLastScreenShot;
  services() = std::move(s);
}

const GameServices& gameServices() {
  return services();
}

int design2RuntimeX(float x, int alignment) {
  Fit f = currentFit();
  return aligned(f.origin.x, f.scaleX, x, alignment);
}

int design2RuntimeY(float y, int alignment) {
  Fit f = currentFit();
  return aligned(f.origin.y, f.scaleY, y, alignment);
}

int design2RuntimeW(float w) {
  return static_cast<int>(w * currentFit().scaleX);
}

int design2RuntimeH(float h) {
  return static_cast<int>(h * currentFit().scaleY);
}

float runtime2DesignW(float w) {
  return w / currentFit().scaleX;
}

float runtime2DesignH(float h) {
  return h / currentFit().scaleY;
}

bool canClick(const char* key, int64_t ms) {
  auto& times = bridgeState().clickTimes;
  int64_t now = Clock::milliseconds();
  auto it = times.find(key ? key : "");
  if (it != times.end() && now - it->second <= ms) return false;
  times[key ? key : ""] = now;
  return true;
}

void parsePositionCString(const char* text, float& x, float& y) {
  if (!text) return;
  const char* comma = std::strchr(text, ',');
  if (!comma) return;
  size_t length = std::strlen(text);
  const char* xStart = text + 1;  // past the opening brace
  std::string xs = comma > xStart ? std::string(xStart, comma) : std::string();
  const char* yStart = comma + 1;
  const char* yEnd = text + length;
  if (yEnd > yStart) --yEnd;  // the closing brace
  std::string ys(yStart, yEnd);
  x = std::strtof(xs.c_str(), nullptr);
  y = std::strtof(ys.c_str(), nullptr);
}

}  // namespace fe::bridge
