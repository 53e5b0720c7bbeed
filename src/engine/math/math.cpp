/*
 * Turns rotations and poses into angles and matrices and back. FromEuler and ToEuler rely on the
 * same order of turns, and the two Pose functions on the same layout of columns, so a change to
 * one of a pair needs its match in the other. Degrees go in and come out; radians stay inside.
 */
#include "engine/math/math.h"

#include <cmath>

namespace tarnwick {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  return glm::angleAxis(angle.y, kUp) * glm::angleAxis(angle.x, kRight) * glm::angleAxis(angle.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The column m[2] is where forward ends up: (sin yaw cos pitch, -sin pitch, cos yaw cos pitch).
  // The length of its level part is never negative, which keeps pitch within -90 to 90.
  const double cosPitch = std::hypot(m[2][0], m[2][2]);
  const double pitch = std::atan2(-m[2][1], cosPitch);
  // Looking straight up or down, yaw and roll share an axis: yaw takes it all.
  const bool upright = cosPitch > 1e-4;
  const double yaw = upright ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]);
  const double roll = upright ? std::atan2(m[0][1], m[1][1]) : 0.0;
  // Rounding keeps an angle of 0 from reading back as 359.99999.
  const Vec3 degrees{glm::round(glm::degrees(glm::dvec3(pitch, yaw, roll)) * 1e4) / 1e4};
  return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

float WrapAngle(float degrees) {
  const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
  // A tiny negative angle such as -1e-9 rounds to exactly 360 above and has to come out as 0.
  return wrapped < 360.0f ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
  const float delta = WrapAngle(to - from);
  // From 10 to 350 the wrapped difference is 340, which becomes -20.
  return delta > 180.0f ? delta - 360.0f : delta;
}

Pose Pose::FromMatrix(const Mat4& matrix) {
  glm::mat3 axes{matrix};
  Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
  // Lengths carry no sign and a quaternion cannot hold a mirroring, so one axis has to take it.
  if (glm::determinant(axes) < 0) scale.x = -scale.x;
  // An axis squashed to nothing has no direction left; the identity's axis stands in and avoids a
  // division by zero.
  for (int i = 0; i < 3; ++i) axes[i] = scale[i] != 0 ? axes[i] / scale[i] : glm::mat3(1)[i];
  return {Vec3(matrix[3]), glm::normalize(glm::quat_cast(axes)), scale};
}

Mat4 Pose::ToMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace tarnwick
