/*
 * Derives the view, the projection and the conversions between screen and world from the object's
 * pose and the camera's settings. PixelRect, taken from the viewport and the current screen size,
 * gives the aspect that both Projection and HalfView use, so that what is drawn and what is
 * converted agree. The functions that take a Heading give the same matrices for a place where the
 * camera is not yet.
 */
#include "engine/scene/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/world.h"
#include "engine/services/services.h"

namespace tarnwick {

Ref<Camera> Camera::Main(World& world) {
  const Ref<Object> object = world.TryFindWithTag("MainCamera");
  return object ? object->TryGet<Camera>() : nullptr;
}

void Camera::Describe(Description& d) {
  d.Setting(FIELD(fieldOfView));
  d.Setting(FIELD(nearClip));
  d.Setting(FIELD(farClip));
  d.Setting(FIELD(depth));
  d.Setting(FIELD(layers));
  d.Setting(FIELD(background));
}

Rect Camera::PixelRect() const {
  const Vec2 screen = GetServices().display.ScreenSize();
  return {viewport.min * screen, viewport.max * screen};
}

float Camera::Aspect() const {
  const Vec2 size = PixelRect().Extent();
  return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
  // Only position and rotation go in, so that a scaled object does not stretch the view.
  return glm::inverse(Pose{Self().Position(), Self().Rotation()}.ToMatrix());
}

Pose Camera::WorldPoseAt(const Heading& heading) const {
  const Ref<Object> parent = Self().Parent();
  // Without a parent the heading's pose is already one in the world.
  return Pose::FromMatrix((parent ? parent->WorldMatrix() : Mat4(1)) * heading.pose.ToMatrix());
}

Mat4 Camera::ViewMatrixAt(const Heading& heading) const {
  const Pose pose = WorldPoseAt(heading);
  return glm::inverse(Pose{pose.position, pose.rotation}.ToMatrix());
}

Mat4 Camera::ProjectionMatrixAt(const Heading& heading) const {
  // A heading holds neither aspect nor far clip, so the present ones apply.
  return Projection(heading.fieldOfView, heading.nearClip);
}

Mat4 Camera::ProjectionMatrix() const { return Projection(fieldOfView, nearClip); }

Mat4 Camera::Projection(float verticalFieldOfView, float near) const {
  return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView), Aspect(), near, farClip);
}

// A field of view of 90 with an aspect of 2 gives (2, 1).
Vec2 Camera::HalfView() const { return std::tan(glm::radians(fieldOfView) / 2) * Vec2(Aspect(), 1); }

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = glm::inverse(Self().Rotation()) * (point - Self().Position());
  // The view at the point's own depth spans -1 to 1. Behind the camera z is negative and the point
  // comes out mirrored, so x and y are meaningful only where z is above 0.
  const Vec2 fromCenter = Vec2(local) / (HalfView() * local.z);
  const Rect pixels = PixelRect();
  return {pixels.Center() + fromCenter * pixels.Extent() / 2.0f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Rect pixels = PixelRect();
  const Vec2 fromCenter = (Vec2(point) - pixels.Center()) * 2.0f / pixels.Extent();
  // The depth runs along the view direction and is not the distance to the point, which is what
  // lets this undo WorldToScreen.
  return Self().Position() + Self().Rotation() * (Vec3(fromCenter * HalfView(), 1) * point.z);
}

}  // namespace tarnwick
