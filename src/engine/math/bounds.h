/*
 * Two upright extents, each held as a least and a greatest corner, which differ in what counts as
 * empty. A Rect without width or height is empty, and its upper edges lie outside it, so
 * rectangles that touch share no point. A Bounds may be flat or a single point, and its faces
 * belong to it.
 */
#pragma once

#include <array>
#include <limits>

#include "engine/math/math.h"

namespace tarnwick {

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Center() const { return (min + max) / 2.0f; }
  Vec2 Extent() const { return max - min; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  // Rectangles that lie apart give a max below the min, which IsEmpty reports.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A box along the axes. It starts empty and grows around what is added.
struct Bounds {
  // With the limits swapped, the first finite point added replaces both corners.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return max.x < min.x; }
  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Extent() const { return max - min; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  std::array<Vec3, 8> Corners() const;
  Bounds Transformed(const Mat4& matrix) const;

  void Add(Vec3 point);
  void Add(const Bounds& other);
};

}  // namespace tarnwick
