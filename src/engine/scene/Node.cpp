/*
 * Keeps a tree of nodes and passes transforms, colour, opacity, enter and exit events and drawing
 * down it. A parent holds one retain on each child, and the child points back with a plain
 * pointer. Geometry setters and reordering only set dirty flags; the matrix is rebuilt when next
 * asked for and the children are sorted at the next visit. Timers and actions live in the
 * Director's services under the node's address, and entering or leaving the running scene resumes
 * or pauses them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace fe {

namespace {
int64_t gLiveNodes = 0;
// Stamped on a child when it is added or reordered, and breaks ties between siblings of equal z.
uint64_t gArrival = 0;

// Runs `fn` on a retained copy of the children, so that callbacks may change the list.
template <class Fn>
void forEachChild(const std::vector<Node*>& children, Fn fn) {
  if (children.empty()) return;
  // A child removed by an earlier callback is still in the copy and still gets its call, so
  // callers test its state where that matters. Children added meanwhile are not visited.
  std::vector<RefPtr<Node>> copy(children.begin(), children.end());
  for (auto& child : copy) fn(child.get());
}
}  // namespace

Node* Node::create() {
  return createDefault<Node>();
}

Node::Node() {
  ++gLiveNodes;
}

Node::~Node() {
  --gLiveNodes;
  // Nodes may be destroyed while the director is being torn down, when its services must not be
  // asked for.
  if (Director* d = Director::instanceIfAlive()) {
    // Scheduled updates capture a plain `this`, so they have to be gone before the memory is.
    d->getScheduler()->unscheduleAllForTarget(this);
    d->getEventDispatcher()->removeEventListenersForNode(this);
  }
  for (Node* child : children_) {
    // The child may live on if someone else retains it, so its back pointer is cleared before the
    // release.
    child->parent_ = nullptr;
    child->release();
  }
  if (userObject_) userObject_->release();
}

int64_t Node::liveCount() {
  return gLiveNodes;
}

bool Node::init() {
  return true;
}

// --- Hierarchy ---

void Node::addChild(Node* child) {
  addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
  if (!child) return;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  // Set before the insertion, so that an onEnter() hook already sees the tag.
  child->tag_ = tag;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child) return;
  child->name_ = name;
  insertChild(child, localZOrder);
}

// Links the child first and runs its hooks last, so that they find it with its parent, order and
// colours in place. A child that already has a parent is left where it is.
void Node::insertChild(Node* child, int z) {
  if (child->parent_ || child == this) return;  // a node has one parent
  child->retain();
  children_.push_back(child);
  child->parent_ = this;
  child->localZOrder_ = z;
  child->orderOfArrival_ = ++gArrival;
  child->transformDirty_ = true;
  // The child is only appended here; its place by z is settled by the sort in the next visit.
  reorderChildDirty_ = true;
  if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
  if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
  if (running_) {
    child->onEnter();
    // If this node has not had the call itself yet, the child gets it later along with its
    // siblings.
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
}

// Runs the exit hooks while the child is still linked, so that they can reach its parent, and
// unlinks it afterwards.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup the child keeps its timers and actions, paused by onExit(), and they go on
  // when it is added to a running node again.
  if (cleanup) child->cleanup();
  // The hooks above may already have removed it; look again.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  // The retain taken in insertChild() is handed over to the autorelease below, so no separate
  // release is due.
  child->parent_ = nullptr;
  // Released at the end of the frame: a callback running on it may still finish.
  child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  // A node that is not a direct child is ignored, and none of its hooks run.
  if (it == children_.end()) return;
  detachChild(child, it - children_.begin(), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  // Removes the first match only; others with the same tag stay.
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Looks at the list afresh each round, since the hooks of one child may add or remove others.
  while (!children_.empty()) {
    Node* child = children_.back();
    detachChild(child, children_.size() - 1, cleanup);
    // A hook that re-adds the child would loop for ever; drop it regardless.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
      children_.erase(it);
      child->parent_ = nullptr;
      child->autorelease();
    }
  }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// Searches direct children only. With duplicate tags the first in list order wins, and sorting can
// change which one that is.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

Scene* Node::getScene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // Null when the topmost ancestor is not a scene, as in a subtree that has not been added to one
  // yet.
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// --- Order ---

void Node::setLocalZOrder(int z) {
  // With a parent the change goes through it, so that its list is marked for sorting.
  if (parent_)
    parent_->reorderChild(this, z);
  else
    localZOrder_ = z;
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  // A fresh stamp moves the child behind its equals even if z stays the same. With A stamped 1 and
  // B stamped 2, both at z 0, reordering A to 0 gives it 3 and draws it over B.
  child->orderOfArrival_ = ++gArrival;
  reorderChildDirty_ = true;
}

// Lower z comes first and is drawn first; among equals, the earlier stamp.
void Node::sortAllChildren() {
  if (!reorderChildDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  reorderChildDirty_ = false;
}

// --- Geometry ---

void Node::setPosition(const Vec2& position) {
  position_ = position;
  // Marking this node is enough: its matrix is relative to the parent, and world matrices are
  // multiplied together on demand, so descendants hold nothing stale.
  transformDirty_ = true;
}

void Node::setScale(float scale) {
  scaleX_ = scaleY_ = scale;
  transformDirty_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  transformDirty_ = true;
}

void Node::setScaleX(float scaleX) {
  scaleX_ = scaleX;
  transformDirty_ = true;
}

void Node::setScaleY(float scaleY) {
  scaleY_ = scaleY;
  transformDirty_ = true;
}

void Node::setRotation(float degrees) {
  // Equal angles on both axes make a plain rotation; different ones, set through the two skew
  // setters, shear the node.
  rotationX_ = rotationY_ = degrees;
  transformDirty_ = true;
}

void Node::setRotationSkewX(float degrees) {
  rotationX_ = degrees;
  transformDirty_ = true;
}

void Node::setRotationSkewY(float degrees) {
  rotationY_ = degrees;
  transformDirty_ = true;
}

// Goes through the setters so that the anchor in points is worked out from this node's own size.
// Skew, content size and z order are left as they are.
void Node::copyPlacementFrom(const Node* other) {
  setScaleX(other->getScaleX());
  setScaleY(other->getScaleY());
  setRotationSkewX(other->getRotationSkewX());
  setRotationSkewY(other->getRotationSkewY());
  setAnchorPoint(other->getAnchorPoint());
  setPosition(other->getPosition());
  setVisible(other->isVisible());
}

void Node::setSkewX(float degrees) {
  skewX_ = degrees;
  transformDirty_ = true;
}

void Node::setSkewY(float degrees) {
  skewY_ = degrees;
  transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchorPoint_ = anchor;
  // The anchor is a fraction of the size: 0.5 on a width of 200 is 100 points. Both values are
  // kept, and setContentSize() recomputes the points.
  anchorPointInPoints_ = Vec2(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
  transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
  anchorPointInPoints_ = Vec2(size.width * anchorPoint_.x, size.height * anchorPoint_.y);
  transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorPointForPosition_ = ignore;
  transformDirty_ = true;
}

// Returns a cached matrix, rebuilt only after a setter has marked it dirty. The first index of the
// matrix is the column, so m[0] is where the x axis goes, m[1] the y axis and m[3] the
// translation.
const Mat4& Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  Vec2 pos = position_;
  // Makes the position name the node's origin instead of its anchor. With size 100x50, anchor
  // (0.5, 0.5) and position (10, 10), the anchor goes to (60, 35) and the unscaled, unrotated
  // origin to (10, 10).
  if (ignoreAnchorPointForPosition_) pos += anchorPointInPoints_;
  // The x axis turns by the y rotation skew and the y axis by the x one; clockwise on screen.
  float ry = -degreesToRadians(rotationY_);
  float rx = -degreesToRadians(rotationX_);
  Mat4 m(1.0f);
  m[0][0] = std::cos(ry) * scaleX_;
  m[0][1] = std::sin(ry) * scaleX_;
  m[1][0] = -std::sin(rx) * scaleY_;
  m[1][1] = std::cos(rx) * scaleY_;
  if (skewX_ != 0 || skewY_ != 0) {
    Mat4 skew(1.0f);
    skew[1][0] = std::tan(degreesToRadians(skewX_));
    skew[0][1] = std::tan(degreesToRadians(skewY_));
    // Multiplied on the right, so the skew acts in the node's own space, before scale and
    // rotation.
    m = m * skew;
  }
  // The anchor stays at `pos`.
  const Vec2& a = anchorPointInPoints_;
  // Chosen so that the matrix maps the anchor onto `pos`. With the anchor at (50, 25), scale 2 and
  // `pos` (10, 10) the translation is (-90, -40), and 2 * 50 - 90 gives 10 again.
  m[3][0] = pos.x - (m[0][0] * a.x + m[1][0] * a.y);
  m[3][1] = pos.y - (m[0][1] * a.x + m[1][1] * a.y);
  transform_ = m;
  transformDirty_ = false;
  return transform_;
}

Mat4 Node::getParentToNodeTransform() const {
  // Needs a matrix that can be inverted, so neither scale may be 0.
  return glm::inverse(getNodeToParentTransform());
}

Mat4 Node::getNodeToWorldTransform() const {
  Mat4 m = getNodeToParentTransform();
  // Each ancestor is multiplied on the left, so a point passes through the node's own transform
  // first and the root's last. It does not use modelView_, so it also works before the first
  // visit.
  for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
  return m;
}

Mat4 Node::getWorldToNodeTransform() const {
  return glm::inverse(getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return transformPoint(getWorldToNodeTransform(), worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return transformPoint(getNodeToWorldTransform(), nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // Measured from the anchor instead of the origin: with the anchor at (50, 25), that point itself
  // becomes (0, 0).
  return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
  // In the parent's coordinates and from this node's own content size; children do not extend it.
  return transformRect(getNodeToParentTransform(), Rect(Vec2(), contentSize_));
}

// --- Colour ---

void Node::setColor(const Color3B& color) {
  realColor_ = displayedColor_ = color;
  // White, like opacity 255 below, is the neutral factor used when no parent cascades.
  Color3B parentColor =
      (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
  updateDisplayedColor(parentColor);
}

void Node::setOpacity(uint8_t opacity) {
  realOpacity_ = displayedOpacity_ = opacity;
  uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
  updateDisplayedOpacity(parentOpacity);
}

// Starts from the real colour each time, so repeated updates do not darken the node further. Since
// this node's displayed colour is what the children receive, the factors of all cascading
// ancestors multiply up.
void Node::updateDisplayedColor(const Color3B& parent) {
  displayedColor_.r = static_cast<uint8_t>(realColor_.r * parent.r / 255);
  displayedColor_.g = static_cast<uint8_t>(realColor_.g * parent.g / 255);
  displayedColor_.b = static_cast<uint8_t>(realColor_.b * parent.b / 255);
  updateColor();
  if (cascadeColor_) {
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
  }
}

void Node::updateDisplayedOpacity(uint8_t parent) {
  // The product is computed as int, so it cannot overflow, and the division truncates: 128 under a
  // parent at 128 gives 64.
  displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parent / 255);
  updateColor();
  if (cascadeOpacity_) {
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
  }
}

void Node::setCascadeColorEnabled(bool on) {
  if (cascadeColor_ == on) return;
  cascadeColor_ = on;
  // Turning the cascade off passes white down, which brings the children back to their own
  // colours.
  for (Node* child : children_) child->updateDisplayedColor(on ? displayedColor_ : Color3B::WHITE);
}

void Node::setCascadeOpacityEnabled(bool on) {
  if (cascadeOpacity_ == on) return;
  cascadeOpacity_ = on;
  for (Node* child : children_) child->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setUserObject(Ref* object) {
  // Retained before the old one is released, so that setting the same object again cannot destroy
  // it in between.
  if (object) object->retain();
  if (userObject_) userObject_->release();
  userObject_ = object;
}

// --- Life in the running scene ---

void Node::onEnter() {
  // Set before the callback, as is the resume, so that actions and timers it starts run at once
  // instead of being added paused.
  running_ = true;
  transitionFinished_ = false;
  resume();
  if (onEnterCallback_) {
    // The callback may replace or clear the member while it runs, so a copy is called.
    auto fn = onEnterCallback_;
    fn();
  }
  forEachChild(children_, [](Node* c) {
    // A child added by the callback has already been entered by insertChild() and must not be
    // entered twice.
    if (!c->running_) c->onEnter();
  });
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  forEachChild(children_, [](Node* c) {
    // Skips children that a hook has removed in the meantime, or that were told when they were
    // added.
    if (c->running_ && !c->transitionFinished_) c->onEnterTransitionDidFinish();
  });
}

void Node::onExitTransitionDidStart() {
  // Nothing is paused yet at this point; that happens in onExit().
  forEachChild(children_, [](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
  // Pauses before the callback runs, so whatever it schedules also waits until the node enters
  // again.
  pause();
  running_ = false;
  transitionFinished_ = false;
  if (onExitCallback_) {
    auto fn = onExitCallback_;
    fn();
  }
  forEachChild(children_, [](Node* c) {
    if (c->running_) c->onExit();
  });
}

// Removes the actions and timers of the whole subtree for good, whether or not it is running;
// unlike pause(), nothing is left for resume() to continue.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  forEachChild(children_, [](Node* c) { c->cleanup(); });
}

// --- Drawing ---

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
  modelView_ = parentTransform * getNodeToParentTransform();
  return parentFlags | kVisitTransformDirty;
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // Hides the whole subtree, but its actions and timers go on.
  if (!visible_) return;
  uint32_t flags = processParentFlags(parentTransform, parentFlags);
  sortAllChildren();
  size_t i = 0;
  // After the sort the children with negative z come first and are drawn beneath this node's own
  // content. With z -1, 0 and 3 the order is -1, the node itself, 0, 3.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
    children_[i]->visit(renderer, modelView_, flags);
  }
  draw(renderer, modelView_, flags);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, modelView_, flags);
}

void Node::visit() {
  Renderer* renderer = Director::instance()->getRenderer();
  // Draws the subtree outside the scene's own pass, with the renderer's current model-view matrix
  // standing in for the parent's.
  visit(renderer, renderer->getModelView(), kVisitTransformDirty);
}

void Node::setProgramState(ProgramState* state) {
  programState_ = state;
}

void Node::setProgram(Program* program) {
  setProgramState(program ? ProgramState::create(program) : nullptr);
}

// --- Actions ---

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // Started on a node that is not running, such as during init(), the action is added paused and
  // begins when onEnter() resumes it.
  Director::instance()->getActionManager()->addAction(action, this, !running_ || eventPaused_);
  return action;
}

void Node::stopAllActions() {
  Director::instance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  Director::instance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
  Director::instance()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
  Director::instance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::instance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
  return Director::instance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- Scheduling ---

void Node::scheduleUpdateWithPriority(int priority) {
  // The lambda does not keep the node alive; the destructor removes it from the scheduler.
  Director::instance()->getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this,
                                                       priority, !running_ || eventPaused_, this);
}

void Node::unscheduleUpdate() {
  Director::instance()->getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(TimerCallback fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  // The key and the node together name the timer, so the same key can be used on different nodes.
  Director::instance()->getScheduler()->schedule(std::move(fn), this, interval, repeat, delay,
                                                 !running_ || eventPaused_, key, this);
}

void Node::unschedule(const std::string& key) {
  Director::instance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return Director::instance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
  Director::instance()->getScheduler()->unscheduleAllForTarget(this);
}

// Holds this node only, not its children. The flag also makes anything started later wait.
void Node::pause() {
  Director* d = Director::instance();
  d->getScheduler()->pauseTarget(this);
  d->getActionManager()->pauseTarget(this);
  eventPaused_ = true;
}

// Also called by onEnter(), so a pause made before the node enters does not outlast it.
void Node::resume() {
  Director* d = Director::instance();
  d->getScheduler()->resumeTarget(this);
  d->getActionManager()->resumeTarget(this);
  eventPaused_ = false;
}

EventDispatcher* Node::getEventDispatcher() const {
  return Director::instance()->getEventDispatcher();
}

}  // namespace fe
