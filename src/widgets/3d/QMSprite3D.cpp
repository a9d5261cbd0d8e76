/*
 * Wraps an engine model sprite as a widget that can be touched, animated and cloned. A touch
 * becomes a ray from the sprite's own camera, or the default one, and is tested against the touch
 * box turned into world space. That box is either set by code or merged afresh from the visible
 * meshes at each request. The debug cube takes its corners from the same request, so it shows what
 * touches are tested against.
 */
#include "widgets/3d/QMSprite3D.h"

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/model3d/Animate3D.h"
#include "engine/scene/Director.h"
#include "widgets/3d/DrawNode3D.h"

namespace {
constexpr fe::Color4F kDebugBoxColor(0, 1, 0, 1);
}  // namespace

QMSprite3D* QMSprite3D::create(const std::string& modelFile, fe::Camera* camera) {
  return fe::createWith<QMSprite3D>(
      [&](QMSprite3D& s) { return s.initSprite3D(modelFile, camera); });
}

QMSprite3D* QMSprite3D::create(const std::string& modelFile, const std::string& textureFile,
                               fe::Camera* camera) {
  QMSprite3D* sprite = create(modelFile, camera);
  if (!sprite) return nullptr;
  // Applied after the model has loaded, since the meshes that take the picture must exist first.
  sprite->setTexture(textureFile);
  sprite->modelTextureFileName_ = textureFile;
  return sprite;
}

QMSprite3D::~QMSprite3D() = default;

bool QMSprite3D::initSprite3D(const std::string& modelFile, fe::Camera* camera) {
  if (!initWithFile(modelFile)) return false;
  camera_ = camera;
  modelFileName_ = modelFile;
  // The content size is the model's box (Sprite3D sets it from the rest pose).
  return true;
}

fe::Action* QMSprite3D::playAnimation(const std::string& name, const std::string& animationName,
                                      float from, float duration, int repeatCount,
                                      bool stopOthers) {
  fe::Animation3D* animation =
      fe::Animation3D::create(name.empty() ? modelFileName_ : name, animationName);
  if (!animation) return nullptr;
  fe::Animate3D* animate = fe::Animate3D::create(animation, from, duration);
  if (!animate) return nullptr;
  // 0 and negative counts loop for ever; 3 plays three times.
  fe::Action* action = repeatCount < 1
                           ? static_cast<fe::Action*>(fe::RepeatForever::create(animate))
                           : static_cast<fe::Action*>(
                                 fe::Repeat::create(animate, static_cast<unsigned>(repeatCount)));
  if (!action) return nullptr;
  // Stopping waits until the new action exists, so a failed load leaves the running actions alone.
  // It stops moves and fades on this node too, not just animations.
  if (stopOthers) stopAllActions();
  return runAction(action);
}

fe::Action* QMSprite3D::playAnimation(float from, float duration, int repeatCount,
                                      bool stopOthers) {
  return playAnimation("", "", from, duration, repeatCount, stopOthers);
}

void QMSprite3D::recalculateTouchAABB() {
  // Starts from an empty box, or meshes hidden since the last call would still count.
  touchBox_.reset();
  for (const auto& mesh : getMeshes()) {
    if (!mesh->isVisible()) continue;
    mesh->calculateAABB();
    touchBox_.merge(mesh->getAABB());
  }
}

// Returns a reference to a member, and without a custom box the next call rebuilds it; copy the
// box to keep it.
const fe::AABB& QMSprite3D::getTouchAABB() {
  if (customTouchBoxOn_) return customTouchBox_;
  recalculateTouchAABB();
  return touchBox_;
}

void QMSprite3D::setCustomizeTouchAABB(const fe::AABB& box) {
  customTouchBox_ = box;
  customTouchBoxOn_ = true;
}

void QMSprite3D::setDebugDrawEnabled(bool on) {
  debugDraw_ = on;
  if (on) {
    if (!debugNode_) {
      // As a child, the debug node shares the sprite's transform, so node-space corners can be
      // drawn unchanged.
      debugNode_ = DrawNode3D::create();
      addChild(debugNode_.get());
    }
    scheduleUpdate();
  } else {
    if (debugNode_) {
      debugNode_->removeFromParent();
      debugNode_ = nullptr;
    }
    unscheduleUpdate();
  }
}

void QMSprite3D::update(float) {
  if (!debugDraw_ || !debugNode_) return;
  fe::Vec3 corners[8];
  getTouchAABB().getCorners(corners);
  // Without this, twelve more lines would pile up at each update.
  debugNode_->clear();
  debugNode_->drawCube(corners, kDebugBoxColor);
}

bool QMSprite3D::containsTouchLocation(fe::Touch* touch) {
  // A zero x or y scale flattens the sprite, so it takes no touch.
  if (!touch || getScaleX() == 0 || getScaleY() == 0) return false;
  fe::Camera* camera = camera_ ? camera_.get() : fe::Camera::getDefaultCamera();
  if (!camera) return false;
  fe::Size win = fe::Director::instance()->getWinSize();
  // Touches are in points with y up; the camera takes view points, y down from the top.
  fe::Vec2 at = touch->getLocation();
  // In a window 640 high, a touch at y 100 goes in as 540.
  fe::Ray ray = camera->rayThrough(win, fe::Vec2(at.x, win.height - at.y));
  // An oriented box keeps the sprite's rotation; an axis-aligned one in world space would also
  // catch touches beside a turned model.
  fe::OBB box(getTouchAABB());
  box.transform(getNodeToWorldTransform());
  return ray.intersects(box);
}

fe::Size QMSprite3D::getContentScaleSize() {
  return getBoundingBox().size;
}

fe::Rect QMSprite3D::getContentRectInWorld() {
  fe::Rect box = getBoundingBox();
  fe::Node* parent = getParent();
  return parent ? fe::transformRect(parent->getNodeToWorldTransform(), box) : box;
}

fe::Rect QMSprite3D::getContentRectInNode() {
  return fe::transformRect(getWorldToNodeTransform(), getContentRectInWorld());
}

QMBase* QMSprite3D::clone(bool copyCallbacks, bool clonePlainChildren) {
  // The texture overload is used only if a picture was set, so otherwise the model's own pictures
  // stay.
  QMSprite3D* copy = modelTextureFileName_.empty()
                         ? create(modelFileName_, nullptr)
                         : create(modelFileName_, modelTextureFileName_, nullptr);
  if (!copy) return nullptr;
  copyProperties(this, copy, copyCallbacks);
  copy->setOpacity(getOpacity());
  copy->setColor(getColor());
  cloneSubNodes(this, copy, copyCallbacks, clonePlainChildren);
  return copy;
}

void QMSprite3D::onEnter() {
  // The widget part runs before the engine's enter hook; onExit keeps the same order.
  doOnEnter();
  Sprite3D::onEnter();
}

void QMSprite3D::onExit() {
  doOnExit();
  Sprite3D::onExit();
}
