#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/scene/Node.h"

namespace fe {
class FiniteTimeAction;
class Touch;
}  // namespace fe
class QMSkeletonAnimation;
class QMSprite;
struct QMTouchEvent;

// The edit frame around a placed decoration: a frame sprite whose child "big" is a rotate-and-
// scale handle and whose child "remove" is a remove button, with optional buttons that scale the
// decoration or rotate it while held, and a teaching finger on the handle.
//
// The frame's user tag is 1 while shown and 0 while hidden. The target's user tag holds its base
// scale. The target is held, so that a decoration removed from its parent while still the target
// is safe; the handlers and showing do nothing while there is no target in the scene graph.
class UIFrameSprite : public fe::Node {
 public:
  using NextCallback = std::function<void(bool)>;
  using RevotionCallback = std::function<void()>;
  using InvalidHandle = std::function<void(bool)>;

  // Null for a null frame.
  static UIFrameSprite* create(QMSprite* frame);
  ~UIFrameSprite() override;

  virtual QMSprite* getTargetSprite() const { return target_.get(); }
  virtual void setTargetSprite(QMSprite* target);
  virtual NextCallback getNextCallBack() const { return next_; }
  virtual void setNextCallBack(NextCallback fn) { next_ = std::move(fn); }
  virtual RevotionCallback getRevotionCallBack() const { return revotion_; }
  virtual void setRevotionCallBack(RevotionCallback fn) { revotion_ = std::move(fn); }
  virtual InvalidHandle getInValidHandle() const { return invalidHandle_; }
  virtual void setInValidHandle(InvalidHandle fn) { invalidHandle_ = std::move(fn); }
  virtual fe::Vec2 getRotatePoint() const { return rotatePoint_; }
  virtual void setRotatePoint(const fe::Vec2& p) { rotatePoint_ = p; }
  virtual QMSkeletonAnimation* getFingerTip() const { return finger_.get(); }
  virtual void setFingerTip(QMSkeletonAnimation* finger);
  virtual bool getCanPlay() const { return canPlay_; }
  virtual void setCanPlay(bool on) { canPlay_ = on; }
  virtual QMSprite* getTouchBtn() const { return handle_.get(); }
  virtual void setTouchBtn(QMSprite* handle);

  QMSprite* getFrame() const { return frame_.get(); }
  QMSprite* getRemoveBtn() const { return remove_.get(); }
  float getLastHideTime() const { return lastHideTime_; }
  bool isShown() const;

  // After `delay`, moves the frame to `position` and fades it in while scaling it to the
  // target's scale relative to its base; nothing while shown or without a target. The remove
  // button is hidden: the scene's mirror sprites draw it.
  void showUIFrame(const fe::Vec2& position, float duration, float delay);
  // Fades out (fadeOnly) or fades out while shrinking to 0, then hides; nothing while hidden.
  void hideUIFrame(bool fadeOnly, float duration);
  // Hides with the shrinking hide of 0.2 s, then shows at `position` (at once when hidden).
  void spShowUIFrame(const fe::Vec2& position, float duration);
  // A touch outside the frame forgets the target and hides the frame.
  void hideHandle(fe::Touch* touch);
  // Hidden at once, scale 0.
  void stop();
  void changePosition(const fe::Vec2& position);
  // Makes the frame's child `name` an edit button: "big", "little", "left" or "right".
  void registerDashedEvent(const char* name);

  // The handle's touch handlers; the scene may pass them touches it receives elsewhere.
  bool onRotateTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onRotateWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onRotateTouchEnded(fe::Node* node, QMTouchEvent* event);
  bool onDashedTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onDashedWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onDashedTouchEnded(fe::Node* node, QMTouchEvent* event);

  // The teaching on the handle, when allowed (setCanPlay) and not yet done (setTeachingDone).
  void playUiTeach();
  void stopUiTeach();
  static void setTeachingDone(bool done);
  static bool isTeachingDone();

 private:
  bool init(QMSprite* frame);
  // The target while it is in the scene graph.
  QMSprite* liveTarget() const;
  // Marks the frame hidden and returns the hide, which the caller runs on the frame.
  fe::FiniteTimeAction* beginHide(bool fadeOnly, float duration);
  void callBack();

  fe::RefPtr<QMSprite> frame_;
  fe::RefPtr<QMSprite> target_;
  fe::RefPtr<QMSprite> handle_;
  fe::RefPtr<QMSprite> remove_;
  fe::RefPtr<QMSkeletonAnimation> finger_;
  NextCallback next_;
  RevotionCallback revotion_;
  InvalidHandle invalidHandle_;
  fe::Vec2 rotatePoint_;
  fe::Vec2 lastTouch_;
  float scaleAtTouch_ = 1;
  float lastHideTime_ = 0;
  bool canPlay_ = false;
};
