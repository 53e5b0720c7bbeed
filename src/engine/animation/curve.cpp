/*
 * Blends between timed keys: At finds the two around a time, and Between mixes them in a line or
 * along a hermite curve with slopes from Tangent.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace tarnwick {
namespace {

// The harmonic mean is flat at a turning point and never steep enough to overshoot.
float GentleSlope(float before, float after) {
  // Slopes 1 and 3 give 6 / 4 = 1.5. The test also keeps the sum from being zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Kind kind) : m_Keys(std::move(keys)), m_Kind(kind) {}

Vec3 Curve::At(float time) const {
  // A time exactly on a key makes that key the earlier one, so the divisor below is above zero.
  const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
  if (next == m_Keys.begin()) return next->value;
  const auto last = std::prev(next);
  if (next == m_Keys.end() || m_Kind == Kind::Step) return last->value;
  return Between(last - m_Keys.begin(), (time - last->time) / (next->time - last->time));
}

Vec3 Curve::Between(size_t key, float share) const {
  const Key& from = m_Keys[key];
  const Key& to = m_Keys[key + 1];
  if (m_Kind == Kind::Linear) return glm::mix(from.value, to.value, share);
  const float span = to.time - from.time;
  // Tangents are per unit of time, but hermite wants them per whole span: 1.5 over a span of 2
  // becomes 3.
  return glm::hermite(from.value, Tangent(key) * span, to.value, Tangent(key + 1) * span, share);
}

Vec3 Curve::SlopeAfter(size_t key) const {
  return (m_Keys[key + 1].value - m_Keys[key].value) / (m_Keys[key + 1].time - m_Keys[key].time);
}

Vec3 Curve::Tangent(size_t key) const {
  if (key == 0 || key + 1 == m_Keys.size()) return Vec3(0);
  const Vec3 before = SlopeAfter(key - 1);
  const Vec3 after = SlopeAfter(key);
  return {GentleSlope(before.x, after.x), GentleSlope(before.y, after.y), GentleSlope(before.z, after.z)};
}

}  // namespace tarnwick
