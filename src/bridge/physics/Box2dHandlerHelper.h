#pragma once

#include <box2d/box2d.h>

#include "bridge/physics/Box2dBase.h"

class QMLayer;
class QMSprite;
struct QMTouchEvent;
namespace fe {
class Node;
}

// The physics helper a scene uses: drags widgets by their bodies and moves every body's node to
// where the world put it, each frame, while not paused.
class Box2dHandlerHelper : public Box2dBase, public b2ContactListener {
 public:
  static Box2dHandlerHelper* create();
  ~Box2dHandlerHelper() override;

  // Also starts the per-frame step.
  void initWordByJson(QMLayerJson* layer, bool loadShapes, const char* shapeFile) override;

  // Makes the widget draggable through its body (the node's user data). A sprite is raised to
  // local z-order 9999.
  void setNodeEvent(QMSprite* sprite);
  void setNodeEvent(QMLayer* layer);
  // The helper hears the world's contacts.
  void setContactListner();
  // Multiplies every vertex of the body's polygons.
  void setBodyScale(b2Body* body, float sx, float sy);

  // One step of the world, then the nodes follow their bodies.
  void update(float dt);

  void BeginContact(b2Contact* contact) override {}
  void EndContact(b2Contact* contact) override {}

  // The drag handlers, public so that scenes can bind their own widgets.
  bool onBodyTouchAbe(fe::Node* node, QMTouchEvent* event);
  bool onBodyWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onBodyTouchEnded(fe::Node* node, QMTouchEvent* event);

  // The touch of a narrow node pulls its body this far from the finger, so that the finger does
  // not hide it.
  static constexpr float kNarrowWidth = 90;
  static constexpr float kFingerOffsetX = -30, kFingerOffsetY = 30;

 private:
  Box2dHandlerHelper() = default;
  void bindDrag(fe::Node* node);

  bool stepping_ = false;
};
