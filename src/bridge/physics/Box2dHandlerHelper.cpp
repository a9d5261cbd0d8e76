/*
 * Turns touches on widgets into pulls on physics bodies and copies the resulting body positions
 * back to the nodes. A touch makes the one mouse joint, a move only shifts that joint's target,
 * and the scheduled update() steps the world and then places the nodes, so a drag never positions
 * a node directly. The link from widget to body is the node's user data. Since the joint is
 * anchored on static body 1, the frame has to exist before a drag can begin.
 */
#include "bridge/physics/Box2dHandlerHelper.h"

#include <cstdint>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "widgets/base/QMBase.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

namespace {

constexpr int kDraggedSpriteZOrder = 9999;
constexpr int32 kVelocityIterations = 8, kPositionIterations = 1;

// Each drag raises the dragged node's parent above every earlier one.
int64_t raisedParentCount = 0;

// The cast is unchecked, so a node given to the drag handlers has to hold a b2Body or null as its
// user data.
b2Body* bodyOf(fe::Node* node) {
  return node ? static_cast<b2Body*>(node->getUserData()) : nullptr;
}

}  // namespace

Box2dHandlerHelper* Box2dHandlerHelper::create() {
  auto* helper = new Box2dHandlerHelper();
  helper->autorelease();
  return helper;
}

Box2dHandlerHelper::~Box2dHandlerHelper() {
  // The scheduled callback captures a plain pointer to this helper, so it has to be removed before
  // the object goes.
  if (stepping_) fe::Director::instance()->getScheduler()->unscheduleUpdate(this);
}

void Box2dHandlerHelper::initWordByJson(QMLayerJson* layer, bool loadShapes,
                                        const char* shapeFile) {
  Box2dBase::initWordByJson(layer, loadShapes, shapeFile);
  // A second call sets up the base again but must not schedule a second step for each frame.
  if (!stepping_) {
    stepping_ = true;
    fe::Director::instance()->getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this,
                                                             0, false);
  }
}

void Box2dHandlerHelper::bindDrag(fe::Node* node) {
  QMBase* widget = QMBase::convertToQMBase(node);
  if (!widget) return;
  widget->noClickMoveEffect();
  // The three handlers keep a plain pointer to the helper, which therefore has to outlive their
  // use by the widget.
  widget->setOnTouchAble([this](fe::Node* n, QMTouchEvent* e) { return onBodyTouchAbe(n, e); });
  widget->setOnWillMoveTo([this](fe::Node* n, QMTouchEvent* e) { return onBodyWillMoveTo(n, e); });
  widget->setOnTouchEnded([this](fe::Node* n, QMTouchEvent* e) { onBodyTouchEnded(n, e); });
}

void Box2dHandlerHelper::setNodeEvent(QMSprite* sprite) {
  if (!sprite) return;
  bindDrag(sprite);
  sprite->setLocalZOrder(kDraggedSpriteZOrder);
}

void Box2dHandlerHelper::setNodeEvent(QMLayer* layer) {
  if (layer) bindDrag(layer);
}

void Box2dHandlerHelper::setContactListner() {
  // Does nothing before the world exists, so call it after initWordByJson().
  if (world_) world_->SetContactListener(this);
}

void Box2dHandlerHelper::setBodyScale(b2Body* body, float sx, float sy) {
  if (!body) return;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetType() != b2Shape::e_polygon) continue;
    auto* polygon = static_cast<b2PolygonShape*>(f->GetShape());
    for (int32 i = 0; i < polygon->m_count; ++i) {
      polygon->m_vertices[i].x *= sx;
      polygon->m_vertices[i].y *= sy;
    }
  }
}

bool Box2dHandlerHelper::onBodyTouchAbe(fe::Node* node, QMTouchEvent* event) {
  b2Body* body = bodyOf(node);
  if (!body || !event || !event->touch) return false;
  // A second finger, or a second widget while one is dragged, is refused: one joint at a time.
  if (!createMouseJoin(body, toMetres(event->touch->getLocation()))) return false;
  if (fe::Node* parent = node->getParent())
    parent->setLocalZOrder(static_cast<int>(++raisedParentCount));
  return true;
}

bool Box2dHandlerHelper::onBodyWillMoveTo(fe::Node* node, QMTouchEvent* event) {
  b2Body* body = bodyOf(node);
  // A null node ends here too: its body is null and never equals the joint's, so the node can be
  // used below.
  if (!mouseJoint_ || !event || !event->touch || mouseJoint_->GetBodyB() != body) return false;
  fe::Vec2 target = event->touch->getLocation();
  // The width is as scaled: 60 points at scale 1.2 is 72, below 90, so a finger at (200, 300)
  // pulls towards (170, 330).
  if (node->getContentSize().width * node->getScaleX() < kNarrowWidth)
    target += fe::Vec2(kFingerOffsetX, kFingerOffsetY);
  mouseJoint_->SetTarget(toMetres(target));
  return false;
}

void Box2dHandlerHelper::onBodyTouchEnded(fe::Node* node, QMTouchEvent* event) {
  // The end of a touch on another widget leaves the current drag alone.
  if (mouseJoint_ && mouseJoint_->GetBodyB() == bodyOf(node)) detroyMouseJoin();
}

void Box2dHandlerHelper::update(float dt) {
  if (pause_ || !world_) return;
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (const auto* list : {&staticBodies_, &dynamicBodies_}) {
    for (const auto& info : *list) {
      b2Body* body = info->getBody();
      fe::Node* node = info->getNode();
      if (!node || !body->IsEnabled()) continue;
      // Bodies are kept from turning, and only the position is copied to the node.
      body->SetFixedRotation(true);
      if (body->GetType() != b2_staticBody) body->SetAngularVelocity(0);
      b2Vec2 p = body->GetPosition();
      fe::Vec2 world(p.x * kPointsPerMetre, p.y * kPointsPerMetre);
      // The body's place, (5, 2.5) metres as (160, 80) points, is in world space, while a node's
      // position is in its parent's space.
      node->setPosition(node->getParent() ? node->getParent()->convertToNodeSpace(world) : world);
    }
  }
}
