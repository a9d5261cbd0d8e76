#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Types.h"
#include "engine/input/Event.h"

namespace fe {
class GLView;
}

namespace fe::desktop {

// Turns SDL's mouse, finger and key events into the view's touches and keys.
//
// The mouse is touch 0. Fingers of a touch screen get ids from 2 up, each its own for as long
// as it is down. With Ctrl held when the button goes down, a second finger (id 1) mirrors the
// mouse around the point where the mouse was when Ctrl was pressed: dragging away from that
// point spreads the two, circling it turns them. Escape is the back key, Menu the menu key.
class InputTranslator {
 public:
  static constexpr int kMouseTouch = 0;
  static constexpr int kMirrorTouch = 1;
  static constexpr int kFirstFingerTouch = 2;

  explicit InputTranslator(GLView* view) : view_(view) {}

  // Drawable pixels per window point (HiDPI); mouse positions come in points.
  void setPixelsPerPoint(float x, float y) {
    pixelsPerPointX_ = x;
    pixelsPerPointY_ = y;
  }

  // True when the event was input and has been handed to the view.
  bool handle(const SDL_Event& event);
  // Lifts every finger, as when the window loses focus or is minimised.
  void cancelAll();

  static KeyCode keyCodeFor(SDL_Keycode key);

 private:
  Vec2 mousePixels(int x, int y) const;
  Vec2 mirrored(Vec2 p) const { return *pivot_ * 2.0f - p; }
  void handleKey(const SDL_KeyboardEvent& key);
  void handleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);

  GLView* view_;
  float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
  bool ctrlDown_ = false;
  bool mouseDown_ = false;
  Vec2 mouseAt_;                // the last mouse position, window pixels
  std::optional<Vec2> pivot_;   // set while a mirrored finger is down
  std::optional<Vec2> ctrlAt_;  // where the mouse was when Ctrl went down
  std::map<SDL_FingerID, int> fingers_;
  std::map<int, Vec2> fingerAt_;
};

}  // namespace fe::desktop
