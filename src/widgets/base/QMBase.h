/*
 * Declares the widget half of a node: a mixin that sits beside the engine class and reaches the
 * node through nodeInstance. Its touch handlers take engine touches, and the doEvent methods form
 * the overridable layer between them and the callbacks stored by the setOn methods. The engine
 * enter and exit hooks of a widget class must pass through doOnEnter and doOnExit. Configuration,
 * the state of the current touch, saved properties and the followed node are kept in separate
 * groups of fields, so a saved value stays apart from the node's present one until it is restored.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "widgets/base/QMTouchEvent.h"

namespace fe {
// Forward declarations suffice because the header uses these types only through pointers and
// references; code that calls into them needs their own headers.
class Event;
class EventListenerCustom;
class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace fe

// The behaviour every widget node carries beside its engine node: touches turned into clicks,
// drags and two-finger gestures; a press effect; saved properties; ready-made actions; following
// another node; enabling and greying whole trees; and cloning.
//
// A widget class inherits from its engine node class and from QMBase, and calls doOnEnter and
// doOnExit from its engine enter and exit hooks.
class QMBase {
 public:
  using NodeCallback = std::function<void(fe::Node*, QMTouchEvent*)>;
  using NodeTest = std::function<bool(fe::Node*, QMTouchEvent*)>;
  using SelectedCallback = std::function<void(fe::Node*, bool)>;

  // The kinds that nodeQMInstanceType reports.
  enum InstanceType { kNotWidget = 0, kSprite = 1, kLayer = 2, kSkeleton = 3, kSprite3D = 4 };

  QMBase();
  // A member-wise copy would share listeners and a half-finished touch between two widgets. Copies
  // are made by clone, which builds a new node first.
  QMBase(const QMBase&) = delete;
  QMBase& operator=(const QMBase&) = delete;

  // The engine node this widget is (null for null).
  fe::Node* nodeInstance() const;
  // Callers must test the result: QMActionSetEnabled and QMActionSetUserTag rely on null to leave
  // plain nodes alone.
  static QMBase* convertToQMBase(fe::Node* node);
  // Returns an InstanceType value as a plain int, so it can be compared directly with what
  // getQMInstanceType gives.
  static int nodeQMInstanceType(const fe::Node* node);
  // The widget's kind; each widget class answers its own.
  virtual int getQMInstanceType() const { return kNotWidget; }

  // --- Dispatch operations (subclasses add behaviour and call these for the callbacks) ---
  virtual bool doEventTouchAble(fe::Node* node, QMTouchEvent* event);
  virtual void doEventClick(fe::Node* node, QMTouchEvent* event);
  virtual void doEventDblClick(fe::Node* node, QMTouchEvent* event);
  // Like doEventTouchAble, this one answers a question, so an override must pass a bool back; the
  // void operations around it only report.
  virtual bool doEventWillMoveTo(fe::Node* node, QMTouchEvent* event);
  virtual void doEventMoving(fe::Node* node, QMTouchEvent* event);
  virtual void doEventMoveEnded(fe::Node* node, QMTouchEvent* event);
  virtual void doEventSelected(fe::Node* node, bool selected);
  virtual void doEventTouchEnded(fe::Node* node, QMTouchEvent* event);
  virtual void doEventTouchCancelled(fe::Node* node, QMTouchEvent* event);

  // QMSprite3D calls this before its engine class's onEnter, and doOnExit before the engine's
  // onExit. A new widget class must make both calls itself, as nothing in this class hooks into
  // the engine node.
  virtual void doOnEnter();
  virtual void doOnExit();

  // Virtual, so deleting through a QMBase pointer also destroys the engine node half of the
  // object.
  virtual ~QMBase();

  // --- Accessors ---
  virtual int64_t getDoubleClickSpeed() const { return doubleClickSpeed_; }
  // In milliseconds; 250, a quarter of a second, until set.
  virtual void setDoubleClickSpeed(int64_t ms) { doubleClickSpeed_ = ms; }
  virtual bool getClickEffect() const { return clickEffect_; }
  virtual void setClickEffect(bool on) { clickEffect_ = on; }
  virtual bool getHorizontalMove() const { return horizontalMove_; }
  // This and setVerticalMove are separate switches, both on at first. They limit direction, while
  // setMoveAble is the main switch and starts off.
  virtual void setHorizontalMove(bool on) { horizontalMove_ = on; }
  virtual bool getVerticalMove() const { return verticalMove_; }
  virtual void setVerticalMove(bool on) { verticalMove_ = on; }
  virtual bool getMoveEffect() const { return moveEffect_; }
  virtual void setMoveEffect(bool on) { moveEffect_ = on; }
  virtual fe::Rect getMoveAbleRect() const { return moveAbleRect_; }
  virtual void setMoveAbleRect(const fe::Rect& rect) { moveAbleRect_ = rect; }
  virtual float getZoomMinScale() const { return zoomMin_; }
  // The two zoom limits, 0.5 and 2 at first, are stored as given with no check against each other,
  // so the caller keeps the minimum at or below the maximum.
  virtual void setZoomMinScale(float s) { zoomMin_ = s; }
  virtual float getZoomMaxScale() const { return zoomMax_; }
  virtual void setZoomMaxScale(float s) { zoomMax_ = s; }
  virtual bool getEffectOpacityEnabled() const { return effectOpacityEnabled_; }
  virtual void setEffectOpacityEnabled(bool on) { effectOpacityEnabled_ = on; }
  virtual uint8_t getEffectOpacity() const { return effectOpacity_; }
  // Takes 0 to 255. The default 200 is about 78% of full opacity. The value has its own on switch,
  // so it can stay set while the opacity part of the effect is off.
  virtual void setEffectOpacity(uint8_t o) { effectOpacity_ = o; }
  virtual bool getEffectColorEnabled() const { return effectColorEnabled_; }
  virtual void setEffectColorEnabled(bool on) { effectColorEnabled_ = on; }
  virtual fe::Color3B getEffectColor() const { return effectColor_; }
  virtual void setEffectColor(const fe::Color3B& c) { effectColor_ = c; }
  virtual bool getTouchOneNodeOnce() const { return touchOneNodeOnce_; }
  virtual void setTouchOneNodeOnce(bool on) { touchOneNodeOnce_ = on; }

  // --- Listener registration ---
  virtual void autoAddTouchEventListener();
  // The two flags match the two listener fields: one for touches handled singly, one for touches
  // handed over as a group.
  virtual void addTouchEventListener(bool single, bool multi);
  virtual void removeTouchEventListener();
  // Overridable because the test depends on the kind of node: QMSprite3D casts a ray from a camera
  // instead of comparing flat rectangles.
  virtual bool containsTouchLocation(fe::Touch* touch);

  // --- Touch handlers ---
  virtual bool touchBegan(fe::Touch* touch, fe::Event* event);
  // The handlers come in two families: touchXxx receive one finger a call, touchesXxx a list of
  // fingers that changed together.
  virtual void touchMoved(fe::Touch* touch, fe::Event* event);
  virtual void touchEnded(fe::Touch* touch, fe::Event* event);
  virtual void touchCancelled(fe::Touch* touch, fe::Event* event);
  virtual void touchesBegan(const std::vector<fe::Touch*>& touches, fe::Event* event);
  virtual void touchesMoved(const std::vector<fe::Touch*>& touches, fe::Event* event);
  virtual void touchesEnded(const std::vector<fe::Touch*>& touches, fe::Event* event);
  virtual void touchesCancelled(const std::vector<fe::Touch*>& touches, fe::Event* event);

  virtual int getAnimationActionTag() const { return animationActionTag_; }
  virtual void setAnimationActionTag(int tag) { animationActionTag_ = tag; }

  // --- Filled in by each widget class ---
  virtual void loadSpriteTexture(bool asynchronous) = 0;
  // Pure virtual, but a class without swappable pictures may leave it empty, as QMSprite3D does
  // for this and the other texture methods.
  virtual void unloadSpriteTexture() = 0;
  // Content size times scale.
  virtual fe::Size getContentScaleSize() = 0;
  // Axis-aligned in world space, so a turned widget's rectangle can cover more than its visible
  // shape.
  virtual fe::Rect getContentRectInWorld() = 0;
  virtual fe::Rect getContentRectInNode() = 0;

  // Opacity and colour for the node and, where it does not cascade, for its children.
  virtual void setOpacityAndChildren(uint8_t opacity);
  virtual void setColorAndChildren(const fe::Color3B& color);

  // --- Ready-made actions (none sets a tag) ---
  virtual void runActionFadeIn(float seconds, float delay = 0, bool show = true, int depth = 99,
                               bool stopOthers = true);
  // Default arguments of a virtual call come from the static type of the pointer, not from the
  // override that runs. An override must therefore repeat these same defaults, or a call would
  // differ between the two types.
  virtual void runActionFadeInCurrentOpacity(float seconds, float delay = 0, bool show = true,
                                             int depth = 99, bool stopOthers = true);
  // The saved opacity starts at 255, so a widget that has not saved one has full opacity as its
  // saved value.
  virtual void runActionFadeInSavedOpacity(float seconds, float delay = 0, bool show = true,
                                           int depth = 99, bool stopOthers = true);
  // The flag here is hide, in the place where the fade-ins have show; a positional true means the
  // opposite of what it means there.
  virtual void runActionFadeOut(float seconds, float delay = 0, bool hide = true, int depth = 99,
                                bool stopOthers = true);
  // `opacity` 0 to 255, or -1 (from 0 to the current opacity), or -2 (from 0 to the saved one).
  virtual void runActionFadeTo(float seconds, int opacity, float delay = 0, bool show = true,
                               int depth = 99, bool stopOthers = true);
  // Takes a distance, whereas runActionMoveTo takes an end position; the types are the same, so
  // the compiler cannot catch a mix-up.
  virtual void runActionMoveIn(float seconds, const fe::Vec2& offset, float delay = 0);
  virtual void runActionMoveOut(float seconds, const fe::Vec2& offset, float delay = 0);
  virtual void runActionMoveTo(float seconds, const fe::Vec2& target, float delay = 0);
  virtual void runActionDelayRemoveSelf(float delay);
  // The callback is held by value until it runs. Whatever it captures by reference or raw pointer
  // must still exist after the delay.
  virtual void runActionDelay(float delay, std::function<void()> callback);
  virtual void runActionRepeat(float delay, int times, std::function<void()> callback);
  // Has no count to end it, so it needs to be stopped from outside.
  virtual void runActionRepeatForever(float delay, std::function<void()> callback);

  // A copy of the widget; with copyCallbacks its callbacks and touch set-up come along, with
  // clonePlainChildren its plain sprite and layer children too.
  virtual QMBase* clone(bool copyCallbacks, bool clonePlainChildren) = 0;

  virtual void setEnabled(bool enabled, bool recursive);
  // Reads this widget's own flag; a disabled parent does not show here unless the change was
  // passed down.
  virtual bool isEnabled() const { return enabled_; }
  virtual void setGrayEnabled(bool gray, bool recursive);
  // Kept apart from the enabled flag, so a widget can be grey yet enabled, or disabled without
  // being grey.
  virtual bool isGrayEnabled() const { return grayEnabled_; }

  // Image swaps by suffix for the pressed and disabled looks; "|" stands for a whole file name.
  virtual void loadSpriteTextureAddSuffix(const char* suffix, const std::string& fileName,
                                          bool asynchronous) = 0;
  virtual void loadSpriteTextureRemoveSuffix(const char* suffix, bool asynchronous) = 0;

  // --- Configuration (touch) ---
  void setAutoRegisterTouchEventListener(bool on, bool recursive);
  // The four gesture switches start off, so a new widget has none of them until they are turned
  // on.
  void setClickAble(bool on);
  void setMoveAble(bool on);
  void setZoomAble(bool on, bool anchorToFingers = false);
  void setRotateAble(bool on, bool anchorToFingers = false);
  bool isClickAble() const { return clickable_; }
  bool isMoveAble() const { return movable_; }
  bool isZoomAble() const { return zoomable_; }
  bool isRotateAble() const { return rotatable_; }
  void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  void setTouchSwallowsTouches(bool on);
  bool isTouchSwallowsTouches() const { return swallowTouches_; }
  void setInvisibleTouchAble(bool on) { invisibleTouchAble_ = on; }
  bool isInvisibleTouchAble() const { return invisibleTouchAble_; }
  void setRelativeMove(bool on) { relativeMove_ = on; }
  bool isRelativeMove() const { return relativeMove_; }
  // inNodeSpace tells which space the rectangle is in; the hollow rectangle below has no such
  // choice.
  void setCustomizeTouchRect(const fe::Rect& rect, bool inNodeSpace);
  void setCustomizeHollowTouchRect(const fe::Rect& rect);
  // Only switches the rectangle off. getCustomizeTouchRect still returns the old one, so ask
  // hasCustomizeTouchRect before using it.
  void cancelCustomizeTouchRect() { customRectOn_ = false; }
  void cancelCustomizeHollowTouchRect() { hollowRectOn_ = false; }
  fe::Rect getCustomizeTouchRect() const { return customRect_; }
  fe::Rect getCustomizeHollowTouchRect() const { return hollowRect_; }
  bool hasCustomizeTouchRect() const { return customRectOn_; }
  bool isClick() const { return isClick_; }
  // Writes the flag alone; no callback runs from here.
  void setIsClick(bool click) { isClick_ = click; }
  bool isSelected() const { return selected_; }
  void setIsSelected(bool selected);

  // --- Callbacks (an empty function clears one) ---
  void setOnTouchAble(NodeTest fn) { onTouchAble_ = std::move(fn); }
  void setOnClick(NodeCallback fn);
  bool hasOnClick() const { return static_cast<bool>(onClick_); }
  void setOnDoubleClick(NodeCallback fn);
  void setOnWillMoveTo(NodeTest fn);
  void setOnMoving(NodeCallback fn);
  void setOnMoveEnded(NodeCallback fn);
  void setOnTouchEnded(NodeCallback fn) { onTouchEnded_ = std::move(fn); }
  void setOnTouchCancelled(NodeCallback fn) { onTouchCancelled_ = std::move(fn); }
  void setOnSelected(SelectedCallback fn) { onSelected_ = std::move(fn); }

  // Ends the current touch from code: move-ended and touch-ended arrive on the next frame, and the
  // real finger's later moves and release are ignored.
  void endThisTouch(fe::Touch* touch);
  // Drops the current touch from code; no callback runs.
  void cancelThisTouch(fe::Touch* touch);
  void resetVariable();
  bool isInTouch() const { return inTouch_; }
  // Whether a two-finger zoom or turn is under way in the current touch, and the finger it
  // follows (-1 when none).
  bool isGestureActive() const { return inTouch_ && gestureActive_ && !endRequested_; }
  // Names the second of the two tracked fingers; the first is not exposed.
  int getGestureFingerId() const { return secondFingerId_; }

  // --- Press effect ---
  void setEffect(bool on);
  void noClickMoveEffect();
  void defaultClickMoveEffect();
  // The caller keeps `suffix` alive.
  void setSelectedSpriteSuffix(const char* suffix, const std::string& fileName = "",
                               bool asynchronous = false);
  // The bar is a string literal, so its pointer stays valid for the whole run and the caller has
  // only the name to supply. For "on.png" the stored pair becomes "|" and "on.png".
  void setSelectedFileName(const std::string& name) { setSelectedSpriteSuffix("|", name, false); }
  void setDisabledSpriteSuffix(const char* suffix, const std::string& fileName = "");
  void setDisabledFileName(const std::string& name) { setDisabledSpriteSuffix("|", name); }
  void setNormalFileName(const std::string& name) { normalFileName_ = name; }
  const std::string& getNormalFileName() const { return normalFileName_; }
  const char* getSelectedSuffix() const { return selectedSuffix_; }
  const std::string& getSelectedFileName() const { return selectedFileName_; }
  const char* getDisabledSuffix() const { return disabledSuffix_; }
  const std::string& getDisabledFileName() const { return disabledFileName_; }

  // --- Saved properties ---
  void saveCurrentPosition();
  void saveCurrentScale();
  void saveCurrentZOrder();
  void saveCurrentGlobalZOrder();
  void saveCurrentRotation();
  void saveCurrentVisible();
  void saveCurrentOpacity();
  void saveCurrentEnabled(bool recursive);
  void saveCurrentProperties();
  fe::Vec2 getSavedPosition() const { return savedPosition_; }
  // Gives the x scale alone. After saving 1.5 by 2 it answers 1.5, so use the X and Y getters for
  // uneven scales.
  float getSavedScale() const { return savedScaleX_; }
  float getSavedScaleX() const { return savedScaleX_; }
  float getSavedScaleY() const { return savedScaleY_; }
  int getSavedZOrder() const { return savedZOrder_; }
  int getSavedGlobalZOrder() const { return savedGlobalZOrder_; }
  float getSavedRotation() const { return savedRotation_; }
  bool getSavedVisible() const { return savedVisible_; }
  bool getSavedEnabled() const { return savedEnabled_; }
  uint8_t getSavedOpacity() const { return savedOpacity_; }
  void setSavedPosition(const fe::Vec2& p) { savedPosition_ = p; }
  void setSavedScaleX(float s) { savedScaleX_ = s; }
  void setSavedScaleY(float s) { savedScaleY_ = s; }
  void setSavedZOrder(int z) { savedZOrder_ = z; }
  void setSavedGlobalZOrder(int z) { savedGlobalZOrder_ = z; }
  void setSavedRotation(float r) { savedRotation_ = r; }
  void setSavedVisible(bool v) { savedVisible_ = v; }
  void setSavedOpacity(uint8_t o) { savedOpacity_ = o; }
  // children extends the call to the widgets below; the simple setters above touch just this
  // widget's field.
  void setSavedEnabled(bool enabled, bool children);
  // With seconds above 0 these animate back; otherwise they set the value at once.
  void restoreSavedPosition(float seconds = 0);
  // Zero or a negative time counts as at once, and zero is the default.
  void restoreSavedScale(float seconds = 0);
  void restoreSavedRotation(float seconds = 0);
  void restoreSavedOpacity(float seconds = 0);
  // Z-order and visibility have no in-between values to animate, so these take no time.
  void restoreSavedZOrder();
  void restoreSavedGlobalZOrder();
  void restoreSavedVisible();
  void restoreSavedEnabled(bool recursive);
  // seconds has no default here, so a call with one number can only mean the short overload.
  void restoreSavedPosition(float seconds, bool enabledDuring, bool enabledAfter, bool recursive,
                            float delay, std::function<void()> callback);

  // --- Geometry across nodes ---
  fe::Vec2 getPositionWorld() const;
  void setPositionWorld(const fe::Vec2& p);
  fe::Vec2 getPositionInNode(fe::Node* node) const;
  void setPositionFromNode(fe::Node* node);
  fe::Vec2 getPositionFromNode(fe::Node* node) const;
  fe::Vec2 getScaleFromNode(fe::Node* node) const;
  fe::Vec2 getScaleInNode(fe::Node* node) const;
  float getRotationFromNode(fe::Node* node) const;
  // Keeps the x and y rotations apart; the single-number form cannot describe a node whose two
  // rotations differ.
  fe::Vec2 getRotationFromNodeXY(fe::Node* node) const;
  float getRotationInNode(fe::Node* node) const;
  fe::Vec2 getRotationInNodeXY(fe::Node* node) const;

  // --- Following ---
  // Follows `node` every frame at `offset` (null stops), optionally copying scale and rotation.
  void followNode(fe::Node* node, const fe::Vec2& offset = fe::Vec2(), bool copyScale = false,
                  bool copyRotation = false);
  // The target is held weakly, so the result can be null after the followed node has gone; test it
  // before use.
  fe::Node* getFollowingNode() const;

  // --- User data ---
  void setUserTag(float tag) { userTag_ = tag; }
  // A float holds whole numbers exactly only up to 16777216; 16777217 would come back as 16777216.
  // The value is -1 until set.
  float getUserTag() const { return userTag_; }
  void setUserString(const std::string& s) { userString_ = s; }
  const std::string& getUserString() const { return userString_; }
  // The field is a raw pointer, which by itself holds no reference, unlike the RefPtr members.
  // Change it through this setter rather than directly.
  void setUserRef(fe::Ref* object);
  fe::Ref* getUserRef() const { return userRef_; }

  // --- Cloning ---
  static void cloneSubNodes(fe::Node* source, fe::Node* target, bool copyCallbacks,
                            bool clonePlainChildren);
  // Static, taking both ends, so a clone can call it on a freshly made widget. QMSprite3D::clone
  // calls it first, then sets opacity and colour, then clones the children.
  static void copyProperties(QMBase* source, QMBase* target, bool copyCallbacks);
  // -99999 as zOrder keeps this widget's own local z-order.
  QMBase* cloneToNode(fe::Node* parent, int zOrder, bool copyCallbacks, bool clonePlainChildren);

  // The finger that a widget most recently accepted; -1 when none.
  static int globalMovingTouchId();

 protected:
  QMTouchEvent* newTouchEvent(fe::Touch* touch, float x, float y);
  // The counterpart of newTouchEvent: an event obtained there is handed back here, so a callback
  // should copy what it needs and not keep the pointer.
  void freeTouchEvent(QMTouchEvent* event);
  bool effectApplies() const;
  void followUpdate(float dt);

 private:
  void onFreeStarted();

  // Touch configuration.
  bool clickable_ = false, movable_ = false, zoomable_ = false, rotatable_ = false;
  // One field stands behind the anchorToFingers argument of both setZoomAble and setRotateAble;
  // zoom and rotation cannot have different anchoring.
  bool anchorToFingers_ = false;
  bool swallowTouches_ = true;
  int touchPriority_ = 0;
  bool enabled_ = true;
  bool invisibleTouchAble_ = false;
  bool touchOneNodeOnce_ = true;
  bool autoRegister_ = true;
  bool relativeMove_ = true;
  bool horizontalMove_ = true, verticalMove_ = true;
  fe::Rect moveAbleRect_;
  float zoomMin_ = 0.5f, zoomMax_ = 2.0f;
  int64_t doubleClickSpeed_ = 250;
  fe::Rect customRect_;
  // The on flag is separate from the rectangle, so an empty rectangle can still be in force.
  bool customRectOn_ = false, customRectInNode_ = true;
  fe::Rect hollowRect_;
  bool hollowRectOn_ = false;
  bool selected_ = false;

  // Touch state.
  bool inTouch_ = false, endRequested_ = false;
  // -1 means no finger, because 0 can be a real touch id.
  int touchId_ = -1, firstFingerId_ = -1, secondFingerId_ = -1;
  bool gestureActive_ = false, gestureHappened_ = false;
  bool isClick_ = false;
  bool firstMove_ = true;
  int horizontalDirection_ = 0, verticalDirection_ = 0;
  fe::Vec2 startPosition_;
  // Locations are kept in two spaces: the parent's matches the coordinates a node's position uses,
  // while world values do not change when the parent moves.
  fe::Vec2 startLocationParent_, startLocationWorld_;
  fe::Vec2 previousLocationParent_, previousLocationWorld_;
  fe::Vec2 directionChangePoint_;
  fe::Vec2 largestOffset_;
  int64_t startTime_ = 0;
  int64_t lastClickTime_ = 0;
  double previousDistance_ = 0, previousAngle_ = 0;
  fe::RefPtr<fe::EventListenerTouchOneByOne> singleListener_;
  fe::RefPtr<fe::EventListenerTouchAllAtOnce> multiListener_;
  fe::RefPtr<fe::EventListenerCustom> customListener_;
  // A touch ended by code is reported on the next frame, so a reference must keep the touch object
  // alive until then.
  fe::RefPtr<fe::Touch> pendingEndTouch_;
  std::vector<std::string> pendingEndKeys_;

  // Calling an empty std::function throws, so each of these must be tested before it is called.
  NodeTest onTouchAble_, onWillMoveTo_;
  NodeCallback onClick_, onDoubleClick_, onMoving_, onMoveEnded_, onTouchEnded_, onTouchCancelled_;
  SelectedCallback onSelected_;

  // Press effect.
  bool clickEffect_ = true, moveEffect_ = true;
  bool effectColorEnabled_ = true;
  fe::Color3B effectColor_{166, 166, 166};
  bool effectOpacityEnabled_ = true;
  uint8_t effectOpacity_ = 200;
  // Only the pointer is kept. A string literal fits; the c_str() of a temporary string would
  // dangle. The file name beside it is a real copy.
  const char* selectedSuffix_ = nullptr;
  std::string selectedFileName_;
  bool selectedAsync_ = false;
  const char* disabledSuffix_ = nullptr;
  std::string disabledFileName_;
  std::string normalFileName_;

  // Saved properties.
  fe::Vec2 savedPosition_;
  // The saved fields start at neutral values, so a restore without an earlier save gives scale 1,
  // full opacity and a visible widget rather than one that vanishes.
  float savedScaleX_ = 1, savedScaleY_ = 1;
  int savedZOrder_ = 0, savedGlobalZOrder_ = 0;
  float savedRotation_ = 0;
  bool savedVisible_ = true, savedEnabled_ = true;
  uint8_t savedOpacity_ = 255;

  // Other state.
  bool grayEnabled_ = false;
  float userTag_ = -1;
  std::string userString_;
  fe::Ref* userRef_ = nullptr;
  int animationActionTag_ = 0;
  // Weak, so following does not keep the target alive, and two widgets that follow one another do
  // not form an ownership cycle.
  fe::WeakRef<fe::Node> followed_;
  // Separate from the reference, because a null target alone cannot tell a widget that follows
  // nothing from one whose target has gone.
  bool following_ = false;
  fe::Vec2 followOffset_;
  bool followScale_ = false, followRotation_ = false;
};
