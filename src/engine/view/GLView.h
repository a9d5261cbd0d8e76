#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/input/Event.h"

namespace fe {

class EventDispatcher;
class Touch;

// How the design area is fitted to the device frame.
enum class ResolutionPolicy {
  ExactFit,     // stretched to fill, ratio lost
  NoBorder,     // fills the frame, ratio kept, edges cut off
  ShowAll,      // whole design area, ratio kept, bars
  FixedHeight,  // design height kept; the design width follows the frame
  FixedWidth,   // design width kept; the design height follows the frame
};

// The window the game draws into, as the engine sees it: sizes, the fit of the design area, and
// the queue of input that the host hands over.
//
// Three sizes: the window (drawable pixels, may change), the device frame (fixed at launch; the
// frame is scaled and centred in the window), and the design area in points.
class GLView : public Ref {
 public:
  virtual void swapBuffers() {}
  virtual void makeCurrent() {}

  // The device frame in pixels, and the window it sits in (equal unless resized).
  void setFrameSize(const Size& pixels);
  const Size& getFrameSize() const { return frame_; }
  void setWindowSize(const Size& pixels);
  const Size& getWindowSize() const { return window_; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The design size (the frame until one is set).
  Size getDesignResolutionSize() const;
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // The GL viewport of the design area, in window pixels, origin bottom-left.
  Rect getViewportRect() const;

  // Converts a window location (pixels, y down) to design points (y up).
  Vec2 windowToPoints(Vec2 windowPixels) const;
  // Converts a rectangle in design points to window pixels (origin bottom-left).
  Rect pointsToPixels(const Rect& points) const;

  // Scissor in design points, for rectangle clipping.
  void setScissorInPoints(const Rect& points);
  Rect getScissorRect() const { return scissor_; }
  bool isScissorEnabled() const;

  // Host side: input in window pixels (y down). Delivered at the start of the next update.
  void handleTouchBegin(int id, Vec2 windowPixels);
  void handleTouchMove(int id, Vec2 windowPixels);
  void handleTouchEnd(int id, Vec2 windowPixels);
  void handleTouchCancel(int id, Vec2 windowPixels);
  void handleKey(KeyCode key, bool pressed);
  // The same, already in design points (tests and the monkey).
  void queueTouch(EventTouch::Code code, int id, Vec2 points);

  // Delivers queued input. A finger's release is held until at least three updates after its
  // press, so that a quick click still registers as a touch.
  void dispatchPendingInput(EventDispatcher* dispatcher, uint64_t updateIndex);
  // Fingers currently down.
  std::vector<Touch*> getAllTouches() const;
  bool hasPendingInput() const { return !queue_.empty(); }

 protected:
  GLView();
  ~GLView() override;

 private:
  struct InputRecord {
    enum class Kind { Touch, Key } kind;
    EventTouch::Code code;
    int id;
    Vec2 points;
    KeyCode key;
    bool pressed;
  };
  void updateFit();

  Size frame_, window_;
  Size design_;
  bool designSet_ = false;
  ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
  float scaleX_ = 1, scaleY_ = 1;
  // Where the frame sits in the window.
  float frameScale_ = 1;
  Vec2 frameOffset_;
  Rect scissor_;
  std::deque<InputRecord> queue_;
  std::map<int, RefPtr<Touch>> touches_;
  std::map<int, uint64_t> pressedAt_;
};

// A view without a window: tests and tools that draw into render textures or read back pixels.
class HeadlessView : public GLView {
 public:
  static HeadlessView* create(const Size& frame);
};

}  // namespace fe
