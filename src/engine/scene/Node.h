#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {

class Action;
class Program;
class ProgramState;
class Renderer;
class Scene;
class Touch;
class EventDispatcher;

// Visit flags passed from a parent to its children while drawing.
enum : uint32_t {
  kVisitTransformDirty = 1u << 0,
};

// The base of everything in the scene graph.
//
// Spaces: a node's own space starts at the bottom-left of its content; y is up; rotation is in
// clockwise degrees with separate x and y skews. Plain nodes have anchor (0, 0), size 0 and tag -1,
// and do not pass colour or opacity to their children.
//
// Actions, timers and the per-frame update of a node wait until it enters the running scene, pause
// when it leaves, and survive a removal without clean-up. Pausing a node does not pause its
// children. Hidden nodes still run actions and updates.
class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;
  static constexpr unsigned REPEAT_FOREVER = 0xfffffffe;

  static Node* create();
  Node();
  ~Node() override;
  virtual bool init();

  // --- Hierarchy ---
  // Adding keeps the child's own z, tag and name unless given here.
  virtual void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  void addChild(Node* child, int localZOrder, const std::string& name);
  // Removes a child; with cleanup, its actions and timers (and its children's) are stopped.
  // The child is released at the end of the frame, so a callback running on it may finish.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }

  // Look-ups find the first direct child in order of arrival.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  template <class T>
  T* getChildByName(const std::string& name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  const std::vector<Node*>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // The scene this node is in, or null.
  Scene* getScene() const;

  // --- Order ---
  // Children draw by local z, equal z in order of arrival; negative z draws behind the parent.
  virtual void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  virtual void reorderChild(Node* child, int localZOrder);
  // Sorts children by local z (stable). Called before drawing and before touch ordering.
  virtual void sortAllChildren();
  // Global z orders drawing and touch across the whole scene; it is not inherited.
  virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
  float getGlobalZOrder() const { return globalZOrder_; }
  uint64_t getOrderOfArrival() const { return orderOfArrival_; }

  // --- Geometry ---
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  // The x scale; use getScaleX/getScaleY when they may differ.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Clockwise degrees; sets both rotation skews.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotationX_; }
  // The rotation of the node's y axis (X) and x axis (Y), clockwise degrees.
  virtual void setRotationSkewX(float degrees);
  virtual void setRotationSkewY(float degrees);
  float getRotationSkewX() const { return rotationX_; }
  float getRotationSkewY() const { return rotationY_; }
  virtual void setSkewX(float degrees);
  virtual void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }

  // The pivot of scale and rotation, normalised to the content size.
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  const Vec2& getAnchorPointInPoints() const { return anchorPointInPoints_; }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  // When set, the position is that of the bottom-left corner rather than of the anchor.
  virtual void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  // Takes the other node's scale, rotation, anchor point, position and visibility, through the
  // setters (so subclasses that follow them do here too).
  void copyPlacementFrom(const Node* other);

  // --- Transforms and conversions ---
  virtual const Mat4& getNodeToParentTransform() const;
  Mat4 getParentToNodeTransform() const;
  Mat4 getNodeToWorldTransform() const;
  Mat4 getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, relative to the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  // The content rectangle in the parent's space.
  virtual Rect getBoundingBox() const;

  // --- Colour and opacity ---
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return realOpacity_; }
  uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setCascadeColorEnabled(bool on);
  virtual void setCascadeOpacityEnabled(bool on);
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void updateDisplayedColor(const Color3B& parentColor);
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);
  // Called when the displayed colour or opacity changed; drawable nodes refresh their vertices.
  virtual void updateColor() {}
  // Whether the node's colour is multiplied by its opacity (sprites with premultiplied pictures).
  virtual void setOpacityModifyRGB(bool) {}
  virtual bool isOpacityModifyRGB() const { return false; }

  // --- Identity ---
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }
  void setUserObject(Ref* object);
  Ref* getUserObject() const { return userObject_; }

  // --- Life in the running scene ---
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and timers of this node and its children.
  virtual void cleanup();
  bool isRunning() const { return running_; }
  void setOnEnterCallback(std::function<void()> fn) { onEnterCallback_ = std::move(fn); }
  void setOnExitCallback(std::function<void()> fn) { onExitCallback_ = std::move(fn); }

  // --- Drawing ---
  // Draws this node and its children with the given parent transform (model-view).
  virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
  // Draws the node with its own transform only (under the renderer's current model-view, the
  // identity unless pushed), as from a render texture's origin. Its ancestors do not matter.
  void visit();
  // Queues this node's own drawing; `transform` is its model-view matrix.
  virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {}
  // The model-view matrix of the last visit.
  const Mat4& getModelViewTransform() const { return modelView_; }
  // The program (with uniform values) this node draws with; null draws with the built-in
  // program of its kind. Drawable nodes pass it to their commands.
  virtual void setProgramState(ProgramState* state);
  ProgramState* getProgramState() const { return programState_.get(); }
  // Draws with `program` and no uniform values of its own (null: the built-in program).
  void setProgram(Program* program);

  // --- Actions ---
  // Starts an action at once; it first moves the node on the next update.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // --- Scheduling ---
  // Calls update(dt) every frame.
  void scheduleUpdate() { scheduleUpdateWithPriority(0); }
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt) {}

  using TimerCallback = std::function<void(float)>;
  // Calls `fn` every `interval` seconds (0: every frame), `repeat` + 1 times, first after
  // `delay`. Scheduling the same key again only updates the interval.
  void schedule(TimerCallback fn, float interval, unsigned repeat, float delay,
                const std::string& key);
  void schedule(TimerCallback fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, REPEAT_FOREVER, 0, key);
  }
  void schedule(TimerCallback fn, const std::string& key) { schedule(std::move(fn), 0, key); }
  void scheduleOnce(TimerCallback fn, float delay, const std::string& key) {
    schedule(std::move(fn), 0, 0, delay, key);
  }
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  // Timers bound to a member function, keyed by that member.
  template <class T>
  void schedule(void (T::*member)(float), float interval = 0, unsigned repeat = REPEAT_FOREVER,
                float delay = 0) {
    T* self = static_cast<T*>(this);
    schedule([self, member](float dt) { (self->*member)(dt); }, interval, repeat, delay,
             memberKey(member));
  }
  template <class T>
  void scheduleOnce(void (T::*member)(float), float delay) {
    schedule(member, 0, 0, delay);
  }
  template <class T>
  void unschedule(void (T::*member)(float)) {
    unschedule(memberKey(member));
  }
  template <class T>
  bool isScheduled(void (T::*member)(float)) const {
    return isScheduled(memberKey(member));
  }

  // Pauses or resumes this node's actions, timers and listeners (not its children's).
  virtual void pause();
  virtual void resume();
  // Whether pause() holds this node's listeners.
  bool isEventPaused() const { return eventPaused_; }

  EventDispatcher* getEventDispatcher() const;

  // A key that names a member function for the timer tables.
  template <class M>
  static std::string memberKey(M member) {
    std::string key = "#member:";
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&member);
    static const char* hex = "0123456789abcdef";
    for (size_t i = 0; i < sizeof(M); ++i) {
      key += hex[bytes[i] >> 4];
      key += hex[bytes[i] & 15];
    }
    return key;
  }

  // Number of nodes alive, for leak checks.
  static int64_t liveCount();

 protected:
  // Recomputes the model-view matrix for this visit and returns the flags for the children.
  uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags);
  void markTransformDirty() { transformDirty_ = true; }
  void insertChild(Node* child, int z);
  void detachChild(Node* child, size_t index, bool cleanup);

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  bool reorderChildDirty_ = false;

  Vec2 position_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotationX_ = 0, rotationY_ = 0;
  float skewX_ = 0, skewY_ = 0;
  Vec2 anchorPoint_;
  Vec2 anchorPointInPoints_;
  Size contentSize_;
  bool ignoreAnchorPointForPosition_ = false;
  bool visible_ = true;

  mutable Mat4 transform_{1.0f};
  mutable bool transformDirty_ = true;
  Mat4 modelView_{1.0f};
  RefPtr<ProgramState> programState_;

  Color3B realColor_, displayedColor_;
  uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
  bool cascadeColor_ = false, cascadeOpacity_ = false;

  int localZOrder_ = 0;
  float globalZOrder_ = 0;
  uint64_t orderOfArrival_ = 0;
  int tag_ = INVALID_TAG;
  std::string name_;
  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;

  bool running_ = false;
  bool transitionFinished_ = false;
  bool eventPaused_ = false;
  std::function<void()> onEnterCallback_, onExitCallback_;
};

}  // namespace fe
