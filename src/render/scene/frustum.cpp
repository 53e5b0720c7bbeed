#include "render/scene/frustum.h"

#include <algorithm>

namespace tarnwick {

Frustum::Frustum(const Mat4& viewProjection, Rect window) {
  const Mat4 rows = glm::transpose(viewProjection);
  m_Planes = {rows[0] - window.min.x * rows[3], window.max.x * rows[3] - rows[0],
              rows[1] - window.min.y * rows[3], window.max.y * rows[3] - rows[1], rows[2] + rows[3]};
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 reach = bounds.Extent() / 2.0f;
  return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
  });
}

Rect WindowOn(std::span<const Vec3> corners, const Mat4& viewProjection) {
  Rect window{kWholeView.max, kWholeView.min};
  for (const Vec3& corner : corners) {
    const Vec4 projected = viewProjection * Vec4(corner, 1);
    if (projected.w <= 0) return kWholeView;
    const Vec2 point = Vec2(projected) / projected.w;
    window = {glm::min(window.min, point), glm::max(window.max, point)};
  }
  return window.Intersection(kWholeView);
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace tarnwick
