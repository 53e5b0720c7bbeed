/*
 * Carries a box through a matrix by its centre and its reach along each axis, without visiting the
 * eight corners, and grows it by points or other boxes.
 */
#include "engine/math/bounds.h"

namespace tarnwick {

std::array<Vec3, 8> Bounds::Corners() const {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
  return corners;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box has its limits swapped, so its extent would overflow.
  if (IsEmpty()) return {};
  const Vec3 center = TransformPoint(matrix, Center());
  const Vec3 half = Extent() / 2.0f;
  Vec3 reach{0};
  // Absolute values let each axis only widen the box: a half size of (1, 0, 0) turned 90 degrees
  // about y reaches (0, 0, 1).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

void Bounds::Add(Vec3 point) { Add(Bounds{point, point}); }

void Bounds::Add(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

}  // namespace tarnwick
