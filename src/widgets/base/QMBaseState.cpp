// Widget state: press effect, saved properties, geometry across nodes, following, enabling,
// user data.
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "widgets/base/QMBase.h"
#include "widgets/utils/QMUtilsNode.h"

using fe::Node;
using fe::Vec2;

namespace {
// Scheduled together with the widget pointer, so widgets can share this key without stopping each
// other.
constexpr const char* kFollowKey = "QMBaseFollow";
}

QMBase::QMBase() = default;

// The scheduled lambdas capture this, so they must be gone before the object is. The Director may
// already have been destroyed at shutdown, hence the test. Only fields are used here, because the
// derived node part no longer exists.
QMBase::~QMBase() {
  if (fe::Director* d = fe::Director::instanceIfAlive()) {
    for (const auto& key : pendingEndKeys_) d->getScheduler()->unschedule(key, this);
    if (following_) d->getScheduler()->unschedule(kFollowKey, this);
  }
  if (userRef_) userRef_->release();
}

// A cross cast from the widget side to the node side of the same object; it gives null when the
// object is not a Node. The const_cast lets const getters use it too.
Node* QMBase::nodeInstance() const {
  return dynamic_cast<Node*>(const_cast<QMBase*>(this));
}

// Null for a plain node and for a null argument, so it serves as the widget test in the child
// loops.
QMBase* QMBase::convertToQMBase(Node* node) {
  return dynamic_cast<QMBase*>(node);
}

int QMBase::nodeQMInstanceType(const Node* node) {
  const auto* widget = dynamic_cast<const QMBase*>(node);
  return widget ? widget->getQMInstanceType() : kNotWidget;
}

Node* QMBase::getFollowingNode() const {
  return followed_.get();
}

// --- Press effect ---

void QMBase::setEffect(bool on) {
  // Switching off does not bring back the look from before the press: color goes to white and
  // opacity to 255. Callers pass selected_ on release, so a selected widget keeps its pressed
  // look.
  if (selectedSuffix_) {
    if (on)
      loadSpriteTextureAddSuffix(selectedSuffix_, selectedFileName_, selectedAsync_);
    else
      loadSpriteTextureRemoveSuffix(selectedSuffix_, selectedAsync_);
  }
  if (effectColorEnabled_) setColorAndChildren(on ? effectColor_ : fe::Color3B::WHITE);
  if (effectOpacityEnabled_) setOpacityAndChildren(on ? effectOpacity_ : 255);
}

// A selected suffix is left in place, so effectApplies can still be true after this call. An
// effect already showing is not undone.
void QMBase::noClickMoveEffect() {
  clickEffect_ = moveEffect_ = effectColorEnabled_ = effectOpacityEnabled_ = false;
  effectColor_ = fe::Color3B::WHITE;
  effectOpacity_ = 255;
}

// Pressed widgets are tinted to about 65 percent brightness (166 of 255) and about 71 percent
// opacity (180 of 255).
void QMBase::defaultClickMoveEffect() {
  clickEffect_ = moveEffect_ = effectColorEnabled_ = effectOpacityEnabled_ = true;
  effectColor_ = fe::Color3B(166, 166, 166);
  effectOpacity_ = 180;
}

// The suffix is kept as a pointer, so its text must outlive the widget's use of it. An empty file
// name keeps the earlier one.
void QMBase::setSelectedSpriteSuffix(const char* suffix, const std::string& fileName,
                                     bool asynchronous) {
  selectedSuffix_ = suffix;
  if (!fileName.empty()) selectedFileName_ = fileName;
  selectedAsync_ = asynchronous;
}

void QMBase::setDisabledSpriteSuffix(const char* suffix, const std::string& fileName) {
  disabledSuffix_ = suffix;
  if (!fileName.empty()) disabledFileName_ = fileName;
}

// Stops where the node cascades opacity, since it then passes the value on itself. Otherwise
// widgets recurse, while a plain child gets the value without its own children being visited.
void QMBase::setOpacityAndChildren(uint8_t opacity) {
  Node* node = nodeInstance();
  if (!node) return;
  node->setOpacity(opacity);
  if (node->isCascadeOpacityEnabled()) return;
  for (Node* child : node->getChildren()) {
    if (QMBase* w = convertToQMBase(child))
      w->setOpacityAndChildren(opacity);
    else
      child->setOpacity(opacity);
  }
}

// Works like setOpacityAndChildren but tests the separate color cascade flag.
void QMBase::setColorAndChildren(const fe::Color3B& color) {
  Node* node = nodeInstance();
  if (!node) return;
  node->setColor(color);
  if (node->isCascadeColorEnabled()) return;
  for (Node* child : node->getChildren()) {
    if (QMBase* w = convertToQMBase(child))
      w->setColorAndChildren(color);
    else
      child->setColor(color);
  }
}

// --- Saved properties ---

void QMBase::saveCurrentPosition() {
  if (Node* n = nodeInstance()) savedPosition_ = n->getPosition();
}

void QMBase::saveCurrentScale() {
  if (Node* n = nodeInstance()) {
    savedScaleX_ = n->getScaleX();
    savedScaleY_ = n->getScaleY();
  }
}

void QMBase::saveCurrentZOrder() {
  if (Node* n = nodeInstance()) savedZOrder_ = n->getLocalZOrder();
}

void QMBase::saveCurrentGlobalZOrder() {
  // The fraction is cut off, so 1.5 is saved as 1.
  if (Node* n = nodeInstance()) savedGlobalZOrder_ = static_cast<int>(n->getGlobalZOrder());
}

void QMBase::saveCurrentRotation() {
  // Only the X angle is kept, and restoreSavedRotation applies it as the whole rotation.
  if (Node* n = nodeInstance()) savedRotation_ = n->getRotationSkewX();
}

void QMBase::saveCurrentVisible() {
  if (Node* n = nodeInstance()) savedVisible_ = n->isVisible();
}

void QMBase::saveCurrentOpacity() {
  if (Node* n = nodeInstance()) savedOpacity_ = n->getOpacity();
}

// The recursion runs from widget to widget; a widget below a plain node is not reached.
void QMBase::saveCurrentEnabled(bool recursive) {
  savedEnabled_ = enabled_;
  if (!recursive) return;
  if (Node* n = nodeInstance()) {
    for (Node* child : n->getChildren()) {
      if (QMBase* w = convertToQMBase(child)) w->saveCurrentEnabled(true);
    }
  }
}

void QMBase::saveCurrentProperties() {
  saveCurrentPosition();
  saveCurrentRotation();
  saveCurrentScale();
  saveCurrentZOrder();
  saveCurrentGlobalZOrder();
  saveCurrentVisible();
  // Only this widget's own enabled state is saved; children need saveCurrentEnabled(true).
  saveCurrentEnabled(false);
  saveCurrentOpacity();
}

// With children set, only direct child widgets are changed, not deeper ones.
void QMBase::setSavedEnabled(bool enabled, bool children) {
  savedEnabled_ = enabled;
  if (!children) return;
  if (Node* n = nodeInstance()) {
    for (Node* child : n->getChildren()) {
      if (QMBase* w = convertToQMBase(child)) w->savedEnabled_ = enabled;
    }
  }
}

void QMBase::restoreSavedZOrder() {
  if (Node* n = nodeInstance()) n->setLocalZOrder(savedZOrder_);
}

void QMBase::restoreSavedGlobalZOrder() {
  if (Node* n = nodeInstance()) n->setGlobalZOrder(static_cast<float>(savedGlobalZOrder_));
}

void QMBase::restoreSavedVisible() {
  if (Node* n = nodeInstance()) n->setVisible(savedVisible_);
}

void QMBase::restoreSavedEnabled(bool recursive) {
  // Not recursive on purpose of the loop below: each child widget gets its own saved value back,
  // not this one's.
  setEnabled(savedEnabled_, false);
  if (!recursive) return;
  if (Node* n = nodeInstance()) {
    for (Node* child : n->getChildren()) {
      if (QMBase* w = convertToQMBase(child)) w->restoreSavedEnabled(true);
    }
  }
}

// --- Geometry ---

Vec2 QMBase::getPositionWorld() const {
  Node* n = nodeInstance();
  if (!n) return Vec2();
  Node* parent = n->getParent();
  return parent ? parent->convertToWorldSpace(n->getPosition()) : n->getPosition();
}

// Does nothing without a parent, as there is no space to convert into.
void QMBase::setPositionWorld(const Vec2& p) {
  Node* n = nodeInstance();
  if (n && n->getParent()) n->setPosition(n->getParent()->convertToNodeSpace(p));
}

Vec2 QMBase::getPositionInNode(Node* node) const {
  Vec2 world = getPositionWorld();
  return node ? node->convertToNodeSpace(world) : world;
}

void QMBase::setPositionFromNode(Node* node) {
  Node* n = nodeInstance();
  if (!n || !node || !n->getParent()) return;
  Node* other = node->getParent();
  Vec2 world = other ? other->convertToWorldSpace(node->getPosition()) : node->getPosition();
  n->setPosition(n->getParent()->convertToNodeSpace(world));
}

// Gives the position this node would need, in its own parent's space, to lie on the other node.
Vec2 QMBase::getPositionFromNode(Node* node) const {
  Node* n = nodeInstance();
  if (!n || !node) return Vec2();
  Node* other = node->getParent();
  Vec2 world = other ? other->convertToWorldSpace(node->getPosition()) : node->getPosition();
  Node* parent = n->getParent();
  return parent ? parent->convertToNodeSpace(world) : world;
}

// Gives the scale this node needs under its own parent to look as large as the other: a world
// scale of 3 under a parent at 2 gives 1.5. A zero parent scale gives 0 instead of a division by
// zero.
Vec2 QMBase::getScaleFromNode(Node* node) const {
  Node* n = nodeInstance();
  if (!n || !node) return Vec2(1, 1);
  Vec2 target = QMUtils::getNodeToWorldScale(node);
  Vec2 parent = n->getParent() ? QMUtils::getNodeToWorldScale(n->getParent()) : Vec2(1, 1);
  return Vec2(parent.x != 0 ? target.x / parent.x : 0, parent.y != 0 ? target.y / parent.y : 0);
}

// The other direction: this node's world scale, expressed as it would be under the given node.
Vec2 QMBase::getScaleInNode(Node* node) const {
  Node* n = nodeInstance();
  if (!n || !node) return Vec2(1, 1);
  Vec2 mine = QMUtils::getNodeToWorldScale(n);
  Vec2 other = QMUtils::getNodeToWorldScale(node);
  return Vec2(other.x != 0 ? mine.x / other.x : 0, other.y != 0 ? mine.y / other.y : 0);
}

// World angles are subtracted, so a node at 90 degrees and a parent at 30 give 60.
float QMBase::getRotationFromNode(Node* node) const {
  Node* n = nodeInstance();
  if (!n || !node) return 0;
  float parent = n->getParent() ? QMUtils::getNodeToWorldRotation(n->getParent()) : 0;
  return QMUtils::getNodeToWorldRotation(node) - parent;
}

Vec2 QMBase::getRotationFromNodeXY(Node* node) const {
  Node* n = nodeInstance();
  if (!n || !node) return Vec2();
  Vec2 parent = n->getParent() ? QMUtils::getNodeToWorldRotationXY(n->getParent()) : Vec2();
  return QMUtils::getNodeToWorldRotationXY(node) - parent;
}

float QMBase::getRotationInNode(Node* node) const {
  Node* n = nodeInstance();
  if (!n || !node) return 0;
  return QMUtils::getNodeToWorldRotation(n) - QMUtils::getNodeToWorldRotation(node);
}

Vec2 QMBase::getRotationInNodeXY(Node* node) const {
  Node* n = nodeInstance();
  if (!n || !node) return Vec2();
  return QMUtils::getNodeToWorldRotationXY(n) - QMUtils::getNodeToWorldRotationXY(node);
}

// --- Following ---

void QMBase::followNode(Node* node, const Vec2& offset, bool copyScale, bool copyRotation) {
  followOffset_ = offset;
  followScale_ = copyScale;
  followRotation_ = copyRotation;
  followed_ = node;
  fe::Scheduler* scheduler = fe::Director::instance()->getScheduler();
  if (node && !following_) {
    following_ = true;
    scheduler->schedule([this](float dt) { followUpdate(dt); }, this, 0,
                        fe::Scheduler::REPEAT_FOREVER, 0, false, kFollowKey, nodeInstance());
  } else if (!node && following_) {
    following_ = false;
    scheduler->unschedule(kFollowKey, this);
  }
}

void QMBase::followUpdate(float) {
  Node* target = followed_.get();
  Node* n = nodeInstance();
  if (!n) return;
  if (!target) {
    // The followed node is gone: following ends.
    followNode(nullptr, followOffset_, followScale_, followRotation_);
    return;
  }
  // The schedule stays on while either node is out of the running scene, and following resumes
  // when both are back.
  if (!target->isRunning() || !n->isRunning()) return;
  // The offset is added after the conversion, so it is measured in the space of this node's
  // parent.
  Vec2 p = getPositionFromNode(target) + followOffset_;
  if (p != n->getPosition()) n->setPosition(p);
  if (followScale_) {
    Vec2 s = getScaleFromNode(target);
    if (s.x != n->getScaleX() || s.y != n->getScaleY()) n->setScale(s.x, s.y);
  }
  if (followRotation_) {
    Vec2 r = getRotationFromNodeXY(target);
    if (r.x != n->getRotationSkewX()) n->setRotationSkewX(r.x);
    if (r.y != n->getRotationSkewY()) n->setRotationSkewY(r.y);
  }
}

// --- Enabled ---

void QMBase::setEnabled(bool enabled, bool recursive) {
  enabled_ = enabled;
  if (!recursive) return;
  if (Node* n = nodeInstance()) {
    for (Node* child : n->getChildren()) {
      if (QMBase* w = convertToQMBase(child)) w->setEnabled(enabled, true);
    }
  }
}

void QMBase::setUserRef(fe::Ref* object) {
  // The new object is retained before the old one is released, so passing the same object again
  // cannot destroy it in between.
  if (object) object->retain();
  if (userRef_) userRef_->release();
  userRef_ = object;
}
