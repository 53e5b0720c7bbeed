/*
 * Flattens a path into short straight pieces and records the distance travelled up to each point.
 * Looking up by distance instead of by point number is what keeps the speed even.
 */
#include "engine/time/tween_path.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace tarnwick {
namespace {

constexpr int kCurveSubdivisions = 10;

// Beyond its ends the curve is steered by the mirror image of the neighbouring point.
Vec3 OnCurve(std::span<const Vec3> points, size_t segment, float share) {
  const Vec3 from = points[segment];
  const Vec3 to = points[segment + 1];
  // For from 3 and to 5 the mirrored point is 1.
  const Vec3 before = segment > 0 ? points[segment - 1] : 2.0f * from - to;
  const Vec3 after = segment + 2 < points.size() ? points[segment + 2] : 2.0f * to - from;
  return glm::catmullRom(before, from, to, after, share);
}

}  // namespace

TweenPath::TweenPath(std::span<const Vec3> points, PathKind kind) : m_Points{points.front()}, m_Distances{0} {
  const int steps = kind == PathKind::CatmullRom ? kCurveSubdivisions : 1;
  for (size_t segment = 0; segment + 1 < points.size(); ++segment) {
    // Straight paths skip this loop. The given point is added as it is, so the path passes exactly
    // through it.
    for (int step = 1; step < steps; ++step)
      Extend(OnCurve(points, segment, static_cast<float>(step) / steps));
    Extend(points[segment + 1]);
  }
}

void TweenPath::Extend(Vec3 point) {
  m_Distances.push_back(m_Distances.back() + glm::distance(m_Points.back(), point));
  m_Points.push_back(point);
}

Vec3 TweenPath::At(float share) const {
  const float distance = std::max(share, 0.0f) * m_Distances.back();
  // Finds the first point farther than the distance, so the piece has a length above zero even
  // where points coincide. With distances 0, 2 and 6, share 0.5 is 3, a quarter into the second
  // piece. Shares below 0 stay at the start, those from 1 on at the end.
  const size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
  if (next == m_Points.size()) return m_Points.back();
  const float along = (distance - m_Distances[next - 1]) / (m_Distances[next] - m_Distances[next - 1]);
  return glm::mix(m_Points[next - 1], m_Points[next], along);
}

}  // namespace tarnwick
