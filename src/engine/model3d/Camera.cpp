/*
 * Builds projection and view matrices and maps points between world space and a y-down viewport. A
 * factory sets the projection once; setPosition3D and lookAt rebuild the view from the stored
 * position, target and up. project, unproject and rayThrough multiply both matrices anew on each
 * call.
 */
#include "engine/model3d/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Director.h"

namespace fe {

namespace {
// The depth range of the 2D scene's projection (the renderer's).
constexpr float kSceneNear = -1024, kSceneFar = 1024;
}  // namespace

Camera* Camera::createPerspective(float fovYDegrees, float aspect, float nearPlane,
                                  float farPlane) {
  return createWith<Camera>([&](Camera& c) {
    if (aspect <= 0 || nearPlane <= 0 || farPlane <= nearPlane || fovYDegrees <= 0) return false;
    c.projection_ = glm::perspective(glm::radians(fovYDegrees), aspect, nearPlane, farPlane);
    return true;
  });
}

Camera* Camera::createOrthographic(float width, float height, float nearPlane, float farPlane) {
  return createWith<Camera>([&](Camera& c) {
    // Only equal planes are refused: a parallel projection divides by far minus near, and negative
    // planes such as the 2D scene's work here.
    if (width <= 0 || height <= 0 || farPlane == nearPlane) return false;
    c.projection_ = glm::ortho(0.f, width, 0.f, height, nearPlane, farPlane);
    return true;
  });
}

Camera* Camera::getDefaultCamera() {
  Director* d = Director::instanceIfAlive();
  if (!d || !d->getRunningScene()) return nullptr;
  Size win = d->getWinSize();
  return createOrthographic(win.width, win.height, kSceneNear, kSceneFar);
}

void Camera::setPosition3D(const Vec3& position) {
  // Keeps the offset to the target, so a move slides the camera without turning it: from the
  // origin looking at (0, 0, -1), a move to (5, 0, 0) looks at (5, 0, -1).
  Vec3 direction = target_ - position_;
  position_ = position;
  target_ = position + direction;
  view_ = glm::lookAt(position_, target_, up_);
}

void Camera::lookAt(const Vec3& target, const Vec3& up) {
  target_ = target;
  up_ = up;
  view_ = glm::lookAt(position_, target_, up_);
}

Vec3 Camera::project(const Size& viewport, const Vec3& world) const {
  glm::vec4 clip = getViewProjectionMatrix() * glm::vec4(world, 1.0f);
  if (clip.w == 0) return Vec3(0);
  Vec3 ndc = Vec3(clip) / clip.w;
  // Normalised y grows upward, so it is flipped: 1 lands on 0, the top edge.
  return Vec3((ndc.x + 1) * 0.5f * viewport.width, (1 - (ndc.y + 1) * 0.5f) * viewport.height,
              (ndc.z + 1) * 0.5f);
}

Vec3 Camera::unproject(const Size& viewport, const Vec3& screen) const {
  if (viewport.width <= 0 || viewport.height <= 0) return Vec3(0);
  glm::vec4 ndc(screen.x / viewport.width * 2 - 1, (1 - screen.y / viewport.height) * 2 - 1,
                screen.z * 2 - 1, 1);
  // The divide by w below undoes the perspective scaling.
  glm::vec4 world = glm::inverse(getViewProjectionMatrix()) * ndc;
  if (world.w == 0) return Vec3(0);
  return Vec3(world) / world.w;
}

Ray Camera::rayThrough(const Size& viewport, const Vec2& viewPoint) const {
  Vec3 near = unproject(viewport, Vec3(viewPoint.x, viewPoint.y, 0));
  Vec3 far = unproject(viewport, Vec3(viewPoint.x, viewPoint.y, 1));
  return Ray(near, far - near);
}

}  // namespace fe
