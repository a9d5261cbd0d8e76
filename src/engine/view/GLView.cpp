/*
 * Fits a design area in points into a device frame, and that frame into the window, and hands
 * queued input to an EventDispatcher. The size setters lead to updateFit, which derives the scales
 * and offsets that the viewport, the visible area and both conversions read. Touches from the host
 * are turned into design points as they are queued, so a later change of fit leaves queued ones as
 * they are. dispatchPendingInput then takes the queue in order and keeps touches_ and pressedAt_
 * in step, one entry in each for a finger that is down.
 */
#include "engine/view/GLView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

namespace fe {

namespace {
// A release waits this many updates after its press.
constexpr uint64_t kMinUpdatesPressed = 3;
}  // namespace

GLView::GLView() = default;
GLView::~GLView() = default;

void GLView::setFrameSize(const Size& pixels) {
  frame_ = pixels;
  // Until a window size is known the window equals the frame; a later frame size leaves the window
  // as it is.
  if (window_.width <= 0) window_ = pixels;
  updateFit();
}

void GLView::setWindowSize(const Size& pixels) {
  window_ = pixels;
  updateFit();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  // A size without area is refused, since updateFit divides by both sides; the former fit stays.
  if (width <= 0 || height <= 0) return;
  design_ = Size(width, height);
  designSet_ = true;
  policy_ = policy;
  updateFit();
}

void GLView::updateFit() {
  if (frame_.width <= 0 || frame_.height <= 0) return;
  // The frame keeps its ratio inside the window.
  if (window_.width > 0 && window_.height > 0) {
    // The smaller ratio fits both sides: a 2000x1000 frame in a 1000x1000 window gets 0.5 and an
    // offset of (0, 250).
    frameScale_ = std::min(window_.width / frame_.width, window_.height / frame_.height);
    frameOffset_ = Vec2((window_.width - frame_.width * frameScale_) / 2,
                        (window_.height - frame_.height * frameScale_) / 2);
  }
  if (!designSet_) {
    scaleX_ = scaleY_ = 1;
    return;
  }
  scaleX_ = frame_.width / design_.width;
  scaleY_ = frame_.height / design_.height;
  switch (policy_) {
    case ResolutionPolicy::ExactFit:
      break;
    case ResolutionPolicy::NoBorder:
      // The larger scale covers the frame: 960x640 in 1024x768 gives 1.067 and 1.2, so 1.2 is
      // taken and 853.3x640 points stay visible.
      scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::ShowAll:
      scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::FixedHeight:
      scaleX_ = scaleY_;
      // Rounded up so that the area leaves no gap: a 1920x1080 frame at height 640 has scale
      // 1.6875 and gets a width of 1138, not 1137.8.
      design_.width = std::ceil(frame_.width / scaleX_);
      break;
    case ResolutionPolicy::FixedWidth:
      scaleY_ = scaleX_;
      design_.height = std::ceil(frame_.height / scaleY_);
      break;
  }
}

Size GLView::getDesignResolutionSize() const {
  return designSet_ ? design_ : frame_;
}

Size GLView::getVisibleSize() const {
  if (!designSet_) return frame_;
  if (policy_ == ResolutionPolicy::NoBorder) {
    return Size(frame_.width / scaleX_, frame_.height / scaleY_);
  }
  return design_;
}

Vec2 GLView::getVisibleOrigin() const {
  if (!designSet_ || policy_ != ResolutionPolicy::NoBorder) return Vec2();
  Size visible = getVisibleSize();
  // Half of what is cut off: 960 points wide with 853.3 visible starts at 53.3.
  return Vec2((design_.width - visible.width) / 2, (design_.height - visible.height) / 2);
}

Rect GLView::getViewportRect() const {
  Size design = getDesignResolutionSize();
  float w = design.width * scaleX_ * frameScale_;
  float h = design.height * scaleY_ * frameScale_;
  // Centres the area in the scaled frame: ShowAll of 960x640 in 1024x768 is 682.7 high and sits
  // 42.7 above the frame's bottom edge. With NoBorder this offset can be negative.
  return Rect(frameOffset_.x + (frame_.width * frameScale_ - w) / 2,
              frameOffset_.y + (frame_.height * frameScale_ - h) / 2, w, h);
}

Vec2 GLView::windowToPoints(Vec2 p) const {
  Rect vp = getViewportRect();
  // The window counts y from its top, the viewport from its bottom.
  float yUp = window_.height - p.y;
  Size design = getDesignResolutionSize();
  return Vec2((p.x - vp.origin.x) / vp.size.width * design.width,
              (yUp - vp.origin.y) / vp.size.height * design.height);
}

Rect GLView::pointsToPixels(const Rect& r) const {
  Rect vp = getViewportRect();
  Size design = getDesignResolutionSize();
  float sx = vp.size.width / design.width, sy = vp.size.height / design.height;
  return Rect(vp.origin.x + r.origin.x * sx, vp.origin.y + r.origin.y * sy, r.size.width * sx,
              r.size.height * sy);
}

void GLView::setScissorInPoints(const Rect& points) {
  scissor_ = points;
  Rect px = pointsToPixels(points);
  glScissor(static_cast<GLint>(std::floor(px.origin.x)),
            static_cast<GLint>(std::floor(px.origin.y)),
            static_cast<GLsizei>(std::ceil(px.size.width)),
            static_cast<GLsizei>(std::ceil(px.size.height)));
}

bool GLView::isScissorEnabled() const {
  return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
}

void GLView::queueTouch(EventTouch::Code code, int id, Vec2 points) {
  queue_.push_back({InputRecord::Kind::Touch, code, id, points, KeyCode::None, false});
}

void GLView::handleTouchBegin(int id, Vec2 p) {
  queueTouch(EventTouch::Code::Began, id, windowToPoints(p));
}
void GLView::handleTouchMove(int id, Vec2 p) {
  queueTouch(EventTouch::Code::Moved, id, windowToPoints(p));
}
void GLView::handleTouchEnd(int id, Vec2 p) {
  queueTouch(EventTouch::Code::Ended, id, windowToPoints(p));
}
void GLView::handleTouchCancel(int id, Vec2 p) {
  queueTouch(EventTouch::Code::Cancelled, id, windowToPoints(p));
}

void GLView::handleKey(KeyCode key, bool pressed) {
  queue_.push_back({InputRecord::Kind::Key, EventTouch::Code::Began, -1, Vec2(), key, pressed});
}

std::vector<Touch*> GLView::getAllTouches() const {
  std::vector<Touch*> out;
  for (const auto& [id, touch] : touches_) out.push_back(touch.get());
  return out;
}

void GLView::dispatchPendingInput(EventDispatcher* dispatcher, uint64_t updateIndex) {
  while (!queue_.empty()) {
    // A copy, because pop_front destroys the record before it is dispatched.
    InputRecord rec = queue_.front();
    if (rec.kind == InputRecord::Kind::Key) {
      queue_.pop_front();
      dispatcher->dispatchKeyEvent(rec.key, rec.pressed);
      continue;
    }
    auto found = touches_.find(rec.id);
    switch (rec.code) {
      case EventTouch::Code::Began: {
        queue_.pop_front();
        if (found != touches_.end()) break;  // already down
        RefPtr<Touch> touch = createWith<Touch>([](Touch&) { return true; });
        touch->begin(rec.id, rec.points);
        touches_[rec.id] = touch;
        pressedAt_[rec.id] = updateIndex;
        dispatcher->dispatchTouchEvent(EventTouch::Code::Began, {touch.get()});
        break;
      }
      case EventTouch::Code::Moved:
        queue_.pop_front();
        if (found == touches_.end()) break;
        found->second->moveTo(rec.points);
        dispatcher->dispatchTouchEvent(EventTouch::Code::Moved, {found->second.get()});
        break;
      case EventTouch::Code::Ended:
      case EventTouch::Code::Cancelled: {
        if (found == touches_.end()) {
          queue_.pop_front();
          break;
        }
        // Returning leaves the release at the front, so later keys and touches keep their order:
        // pressed in update 10, it is delivered from update 13 on.
        if (updateIndex < pressedAt_[rec.id] + kMinUpdatesPressed) return;  // hold the rest too
        queue_.pop_front();
        // Keeps the touch alive through the dispatch; by then it is out of touches_, so
        // getAllTouches no longer lists it for the handlers.
        RefPtr<Touch> touch = found->second;
        if (touch->getLocation() != rec.points) touch->moveTo(rec.points);
        touches_.erase(found);
        pressedAt_.erase(rec.id);
        dispatcher->dispatchTouchEvent(rec.code, {touch.get()});
        break;
      }
    }
  }
}

HeadlessView* HeadlessView::create(const Size& frame) {
  return createWith<HeadlessView>([&](HeadlessView& v) {
    v.setFrameSize(frame);
    return true;
  });
}

}  // namespace fe
