#pragma once

#include <array>
#include <span>

#include "engine/math/bounds.h"

namespace tarnwick {

/// All of a view, in the coordinates that a projection gives.
inline constexpr Rect kWholeView{Vec2(-1), Vec2(1)};

/// The space that is seen through a window of a view.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection, Rect window = kWholeView);

  /// Errs on the side of yes.
  bool Touches(const Bounds& bounds) const;
  /// Whether a triangle may reach into it: no, only if all its corners lie beyond one side.
  bool MayHold(Vec3 a, Vec3 b, Vec3 c) const;
  const std::array<Vec4, 5>& Planes() const { return m_Planes; }

 private:
  std::array<Vec4, 5> m_Planes;
};

/// The window of the view that a box covers, given by its eight corners in the order of `Bounds::Corners`.
Rect WindowOn(std::span<const Vec3> corners, const Mat4& viewProjection);
inline Rect WindowOn(const Bounds& box, const Mat4& viewProjection) {
  return WindowOn(box.Corners(), viewProjection);
}

/// The smallest rectangle around both. An empty one counts for nothing.
Rect Union(const Rect& a, const Rect& b);

}  // namespace tarnwick
