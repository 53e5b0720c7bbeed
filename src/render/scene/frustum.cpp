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

bool Frustum::MayHold(Vec3 a, Vec3 b, Vec3 c) const {
  return std::ranges::none_of(m_Planes, [&](const Vec4& plane) {
    const Vec3 toward(plane);
    return glm::dot(toward, a) + plane.w < 0 && glm::dot(toward, b) + plane.w < 0 &&
           glm::dot(toward, c) + plane.w < 0;
  });
}

// Where the box reaches behind the eye, the part in front ends where its edges cross the eye's plane; those
// points lie far out to the side on which the box goes on.
Rect WindowOn(std::span<const Vec3> corners, const Mat4& viewProjection) {
  constexpr float kInFront = 1e-4f;
  std::array<Vec4, 8> projected;
  std::ranges::transform(corners, projected.begin(),
                         [&](const Vec3& corner) { return viewProjection * Vec4(corner, 1); });
  Rect window{kWholeView.max, kWholeView.min};
  const auto add = [&](const Vec4& point) {
    const Vec2 seen = Vec2(point) / point.w;
    window = {glm::min(window.min, seen), glm::max(window.max, seen)};
  };
  for (size_t corner = 0; corner < projected.size(); ++corner) {
    const Vec4& here = projected[corner];
    if (here.w > kInFront) add(here);
    // Along each axis in turn, as the corners are numbered by their bits.
    for (size_t axis = 1; axis < projected.size(); axis <<= 1) {
      const Vec4& there = projected[corner | axis];
      if ((corner & axis) != 0 || (here.w > kInFront) == (there.w > kInFront)) continue;
      add(glm::mix(here, there, (kInFront - here.w) / (there.w - here.w)));
    }
  }
  return window.Intersection(kWholeView);
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace tarnwick
