#pragma once

#include <string>

#include "engine/model3d/Camera.h"
#include "engine/model3d/Geometry3D.h"
#include "engine/model3d/Sprite3D.h"
#include "widgets/base/QMBase.h"

namespace fe {
class Action;
}
class DrawNode3D;

// A model sprite that behaves as a widget: touches are cast as rays from the camera into the
// scene and hit the box of its visible meshes (or a box set by code), it plays the model's
// named animations, and it can show that box in green.
class QMSprite3D : public fe::Sprite3D, public QMBase {
 public:
  // Null when the model cannot be loaded. The camera (retained, may be null: the running
  // scene's) is the one touches are cast from.
  static QMSprite3D* create(const std::string& modelFile, fe::Camera* camera);
  // The same, then the picture of every mesh is replaced by `textureFile`.
  static QMSprite3D* create(const std::string& modelFile, const std::string& textureFile,
                            fe::Camera* camera);
  ~QMSprite3D() override;

  int getQMInstanceType() const override { return kSprite3D; }

  void setCamera3d(fe::Camera* camera) { camera_ = camera; }
  fe::Camera* getCamera3d() const { return camera_.get(); }
  const std::string& getModelFileName() const { return modelFileName_; }
  const std::string& getModelTextureFileName() const { return modelTextureFileName_; }

  // Runs the animation `animationName` of file `name` (the model's own file when empty) from
  // `from` seconds for `duration` seconds, `repeatCount` times or for ever below 1. With
  // `stopOthers` the node's actions stop first. Null when the animation cannot be made.
  fe::Action* playAnimation(const std::string& name, const std::string& animationName, float from,
                            float duration, int repeatCount, bool stopOthers);
  fe::Action* playAnimation(float from, float duration, int repeatCount, bool stopOthers);

  // The box that touches hit, node space: the custom one when set, else the visible meshes'.
  const fe::AABB& getTouchAABB();
  void setCustomizeTouchAABB(const fe::AABB& box);
  void cancelCustomizeTouchAABB() { customTouchBoxOn_ = false; }
  // Shows the touch box as a green wire cube, redrawn every frame.
  void setDebugDrawEnabled(bool on);
  bool isDebugDrawEnabled() const { return debugDraw_; }

  bool containsTouchLocation(fe::Touch* touch) override;

  // Pictures of 3D sprites are not swapped by suffix, loaded or unloaded.
  void loadSpriteTexture(bool) override {}
  void unloadSpriteTexture() override {}
  void loadSpriteTextureAddSuffix(const char*, const std::string&, bool) override {}
  void loadSpriteTextureRemoveSuffix(const char*, bool) override {}

  // The bounding box's size, and that box in the world and back in node space.
  fe::Size getContentScaleSize() override;
  fe::Rect getContentRectInWorld() override;
  fe::Rect getContentRectInNode() override;

  // A sprite of the same model (and picture, when one was set) without a camera.
  QMBase* clone(bool copyCallbacks, bool clonePlainChildren) override;

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // The debug node while debug drawing is on, else null.
  DrawNode3D* getDebugNode() const { return debugNode_.get(); }

 private:
  bool initSprite3D(const std::string& modelFile, fe::Camera* camera);
  void recalculateTouchAABB();

  std::string modelFileName_;
  std::string modelTextureFileName_;
  fe::RefPtr<fe::Camera> camera_;
  fe::AABB touchBox_;
  fe::AABB customTouchBox_;
  bool customTouchBoxOn_ = false;
  bool debugDraw_ = false;
  fe::RefPtr<DrawNode3D> debugNode_;
};
