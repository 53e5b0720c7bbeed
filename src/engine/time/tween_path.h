#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace tarnwick {

enum class PathKind { Straight, CatmullRom };

/// A line through points, travelled at an even speed.
class TweenPath {
 public:
  /// Needs one point at least.
  TweenPath(std::span<const Vec3> points, PathKind kind);

  /// The point at a share of the whole length.
  Vec3 At(float share) const;

 private:
  void Extend(Vec3 point);

  std::vector<Vec3> m_Points;
  std::vector<float> m_Distances;  ///< From the start to each point.
};

}  // namespace tarnwick
