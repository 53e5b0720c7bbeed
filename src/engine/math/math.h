#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees.

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tarnwick {

// Set to start at zero, or as an identity, these have copy constructors of their own that may throw, so a
// struct that holds one and owns memory is copied, not moved, when the std::vector that holds it grows:
// reserve such a vector where it holds much.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// The rotation about z, then x, then y. Yaw 90 turns +z into +x.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle within 0 to 360.
Vec3 ToEuler(Quat rotation);

/// Brings an angle into 0 to 360.
float WrapAngle(float degrees);

/// The shortest signed way from one angle to another; half a turn counts as +180.
float DeltaAngle(float from, float to);

/// Where something stands, relative to its parent.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  /// Shear is lost; a mirroring ends up in scale.x.
  static Pose FromMatrix(const Mat4& matrix);
  Mat4 ToMatrix() const;
};

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

/// How much a matrix stretches a length at most, along any of its axes.
inline float LargestScale(const Mat4& matrix) {
  return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

}  // namespace tarnwick
