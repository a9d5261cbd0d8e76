#pragma once

#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "bridge/physics/BodyInfo.h"
#include "bridge/physics/GLESDebugDraw.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

#include "widgets/json/QMLayerJson.h"

// A physics world behind a scene-file layer: a frame of edges around the screen, one body per
// named sprite (shapes from the physics-shape loader), and a mouse joint for dragging.
//
// Bodies live in the world's space at 32 points a metre, whatever the shape file's own ratio.
class Box2dBase : public fe::Ref {
 public:
  static constexpr float kPointsPerMetre = 32;
  static b2Vec2 toMetres(const fe::Vec2& p) {
    return b2Vec2(p.x / kPointsPerMetre, p.y / kPointsPerMetre);
  }

  ~Box2dBase() override;

  // Makes the world and the debug drawer and remembers the layer; with loadShapes, reads the
  // shape file into the loader.
  virtual void initWordByJson(QMLayerJson* layer, bool loadShapes, const char* shapeFile);
  virtual bool getPause() const { return pause_; }
  virtual void setPause(bool pause) { pause_ = pause; }

  // Gravity (0, -50), continuous collision on, sleeping off.
  void initWorld();
  void initGLESDebugDraw();
  // Redraws the world's shapes and joints into the drawer's node.
  void drawDebugGLES();

  // The shape names are this prefix followed by a sprite number; the sprite keys are the same.
  void setPreFixString(const std::string& prefix) { prefix_ = prefix; }
  b2World* getB2dWorld() const { return world_.get(); }
  GLESDebugDraw* getB2dGleDraw() const { return debugDraw_.get(); }
  b2MouseJoint* getMouseJoint() const { return mouseJoint_; }
  const std::vector<fe::RefPtr<BodyInfo>>& getStaticBodyList() const { return staticBodies_; }
  const std::vector<fe::RefPtr<BodyInfo>>& getDynamicBodyBodyList() const { return dynamicBodies_; }
  // The body of the first record with the tag, or null.
  b2Body* getStaticBodyByTag(int tag) const;
  b2Body* getdynamicBodyByTag(int tag) const;
  QMLayerJson* getLayer() const;

  // One static body with edges on the left, bottom, right and top of the rectangle from `origin`
  // to `size` (the visible size unless useSize), all in points. Tagged by its place in the
  // static list, so the first one is static body 1.
  b2Body* createStaticThreeEdgeShapeBody(const fe::Vec2& origin, bool useSize,
                                         const fe::Size& size);
  // A body for the layer's sprite keyed prefix + id (the prefix alone for id -1), shaped by the
  // loader's shape of the same name. Null without loaded shapes or a prefix, or when the layer
  // has no such sprite or the loader no such shape.
  //   tag 0: the number of bodies in its list + 1.
  //   clone: the body moves a copy of the sprite, added to the layer.
  //   filterKind with a non-zero groupIndex: 0 category 2 mask 1, 1 both 0x1001, 2 both 0x1000.
  b2Body* createBodyByShapeListId(int id, int groupIndex, bool isSensor, b2BodyType bodyType,
                                  bool clone, int tag, int filterKind, float restitution);
  // A mouse joint pulling `body` towards `target` (metres), anchored on static body 1. Null when
  // there is no static body 1 or a joint exists already: one joint at a time.
  b2MouseJoint* createMouseJoin(b2Body* body, const b2Vec2& target);
  // True when there was a joint to destroy.
  bool detroyMouseJoin();

 protected:
  Box2dBase() = default;

  std::unique_ptr<b2World> world_;
  std::unique_ptr<GLESDebugDraw> debugDraw_;
  b2MouseJoint* mouseJoint_ = nullptr;
  std::vector<fe::RefPtr<BodyInfo>> staticBodies_;
  std::vector<fe::RefPtr<BodyInfo>> dynamicBodies_;
  bool shapesLoaded_ = false;
  bool pause_ = false;

 private:
  fe::WeakRef<QMLayerJson> layer_;
  std::string prefix_;
};
