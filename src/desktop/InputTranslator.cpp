/*
 * Feeds the view with touches and keys made from SDL events. handle() sorts each event by type,
 * tracks the mouse button itself, and passes fingers and keys to handleFinger and handleKey. The
 * state kept between events (button, pivot, Ctrl, finger ids) pairs each touch begin with one end
 * or cancel. cancelAll closes whatever is still open and clears that state.
 */
#include "desktop/InputTranslator.h"

#include "engine/view/GLView.h"

namespace fe::desktop {

KeyCode InputTranslator::keyCodeFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return KeyCode::Menu;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Enter;
    case SDLK_SPACE:
      return KeyCode::Space;
    default:
      return KeyCode::Other;
  }
}

// Scales each axis on its own: with factors of 2, point (100, 50) becomes pixel (200, 100).
Vec2 InputTranslator::mousePixels(int x, int y) const {
  return Vec2(x * pixelsPerPointX_, y * pixelsPerPointY_);
}

bool InputTranslator::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN: {
      // Touch screens also send mouse events; their fingers come through the finger events.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      // A second press without a release is swallowed, so touch 0 is not begun twice.
      if (mouseDown_) return true;
      mouseDown_ = true;
      mouseAt_ = mousePixels(e.button.x, e.button.y);
      view_->handleTouchBegin(kMouseTouch, mouseAt_);
      if (ctrlDown_) {
        // Without a Ctrl press seen in this window, mirror around the window's centre.
        const Size& w = view_->getWindowSize();
        // pivot_ must be set before mirrored() dereferences it. With the pivot at (400, 300) and
        // the mouse at (500, 300), the mirror lands on (300, 300).
        pivot_ = ctrlAt_.value_or(Vec2(w.width / 2, w.height / 2));
        view_->handleTouchBegin(kMirrorTouch, mirrored(mouseAt_));
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      mouseAt_ = mousePixels(e.motion.x, e.motion.y);
      if (!mouseDown_) return true;
      view_->handleTouchMove(kMouseTouch, mouseAt_);
      // This tests pivot_, not ctrlDown_, so the mirror finger lives on until the button is
      // released even if Ctrl is let go mid-drag.
      if (pivot_) view_->handleTouchMove(kMirrorTouch, mirrored(mouseAt_));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      // A release whose press was already ended by cancelAll counts as handled but sends no second
      // end.
      if (!mouseDown_) return true;
      mouseDown_ = false;
      mouseAt_ = mousePixels(e.button.x, e.button.y);
      view_->handleTouchEnd(kMouseTouch, mouseAt_);
      if (pivot_) view_->handleTouchEnd(kMirrorTouch, mirrored(mouseAt_));
      pivot_.reset();
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(e.tfinger, e.type);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(e.key);
      return true;
    default:
      return false;
  }
}

void InputTranslator::handleKey(const SDL_KeyboardEvent& k) {
  bool pressed = k.type == SDL_KEYDOWN;
  SDL_Keycode sym = k.keysym.sym;
  if (sym == SDLK_LCTRL || sym == SDLK_RCTRL) {
    // Key repeat sends further presses while Ctrl is held; the ctrlDown_ test keeps them from
    // moving the remembered point.
    if (pressed && !ctrlDown_) ctrlAt_ = mouseAt_;
    ctrlDown_ = pressed;
    return;
  }
  if (k.repeat) return;
  KeyCode code = keyCodeFor(sym);
  if (code == KeyCode::Other) return;
  view_->handleKey(code, pressed);
}

void InputTranslator::handleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
  // Finger positions are fractions of the window.
  const Size& w = view_->getWindowSize();
  Vec2 at(f.x * w.width, f.y * w.height);
  auto found = fingers_.find(f.fingerId);
  if (type == SDL_FINGERDOWN) {
    if (found != fingers_.end()) return;
    // Takes the lowest free id: with 2 and 3 down, lifting 2 gives the next finger 2 again.
    int id = kFirstFingerTouch;
    while (fingerAt_.count(id)) ++id;
    fingers_[f.fingerId] = id;
    fingerAt_[id] = at;
    view_->handleTouchBegin(id, at);
    return;
  }
  if (found == fingers_.end()) return;
  int id = found->second;
  if (type == SDL_FINGERMOTION) {
    fingerAt_[id] = at;
    view_->handleTouchMove(id, at);
    return;
  }
  // The id was copied out above because erasing invalidates `found`.
  fingers_.erase(found);
  fingerAt_.erase(id);
  view_->handleTouchEnd(id, at);
}

void InputTranslator::cancelAll() {
  // The cancels go out before pivot_ and the maps are cleared, since they still need those
  // positions.
  if (mouseDown_) {
    view_->handleTouchCancel(kMouseTouch, mouseAt_);
    if (pivot_) view_->handleTouchCancel(kMirrorTouch, mirrored(mouseAt_));
  }
  mouseDown_ = false;
  pivot_.reset();
  for (const auto& [id, at] : fingerAt_) view_->handleTouchCancel(id, at);
  fingers_.clear();
  fingerAt_.clear();
  ctrlDown_ = false;
  ctrlAt_.reset();
}

}  // namespace fe::desktop
