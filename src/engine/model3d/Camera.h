#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/model3d/Geometry3D.h"

namespace fe {

// A view and a projection, for casting touches into 3D scenes and projecting points back.
//
// Screen points here are view points: x right and y DOWN from the top-left of a viewport of the
// given size, with a depth from 0 (near plane) to 1 (far plane).
class Camera : public Ref {
 public:
  static Camera* createPerspective(float fovYDegrees, float aspect, float nearPlane,
                                   float farPlane);
  static Camera* createOrthographic(float width, float height, float nearPlane, float farPlane);
  // The camera that the 2D scene is drawn with: (0, 0) to the window size in points, looking down
  // -z from z = 0 with z from 1024 (near) to -1024 (far). Null when no scene is running.
  static Camera* getDefaultCamera();

  void setPosition3D(const Vec3& position);
  const Vec3& getPosition3D() const { return position_; }
  // Turns the camera to look at `target` with `up` as the screen's up.
  void lookAt(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));

  const Mat4& getProjectionMatrix() const { return projection_; }
  const Mat4& getViewMatrix() const { return view_; }
  Mat4 getViewProjectionMatrix() const { return projection_ * view_; }

  // A world point to a view point (x, y, depth) over a viewport of `viewport` points.
  Vec3 project(const Size& viewport, const Vec3& world) const;
  // A view point (x, y, depth) back to the world.
  Vec3 unproject(const Size& viewport, const Vec3& screen) const;
  // The ray through a view point, from the near plane to the far.
  Ray rayThrough(const Size& viewport, const Vec2& viewPoint) const;

 private:
  Mat4 projection_{1.0f};
  Mat4 view_{1.0f};
  Vec3 position_{0};
  Vec3 target_{0, 0, -1};
  Vec3 up_{0, 1, 0};
};

}  // namespace fe
