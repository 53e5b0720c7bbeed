#include "engine/particles/emitter.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace tarnwick {

void Emitter::Describe(Description& d) {
  d.Setting(FIELD(burst));
  d.Setting(FIELD(rate));
  d.Setting(FIELD(delay));
  d.Setting(FIELD(duration));
  d.Setting(FIELD(life));
  d.Setting(FIELD(offset));
  d.Setting(FIELD(area));
  d.Setting(FIELD(rim));
  d.Setting(FIELD(velocity));
  d.Setting(FIELD(scatter));
  d.Setting(FIELD(outward));
  d.Setting(FIELD(drag));
  d.Setting(FIELD(gravity));
  d.Setting(FIELD(gather));
  d.Setting(FIELD(orbit));
  d.Setting(FIELD(sway));
  d.Setting(FIELD(swayRate));
  d.Setting(FIELD(inWorld));
  d.Setting(FIELD(shape));
  d.Setting(FIELD(picture));
  d.Setting(FIELD(size));
  d.Setting(FIELD(stretch));
  d.Setting(FIELD(angle));
  d.Setting(FIELD(spin));
  d.Setting(FIELD(sizes));
  d.Setting(FIELD(colors));
  d.Setting(FIELD(additive));
}

float Emitter::EndTime() const {
  return delay + (rate > 0 ? duration.value_or(std::numeric_limits<float>::infinity()) : 0) + life.y;
}

// Each term bounds one of those that place a particle: where it is born, how far it flies (drag brings it to
// a standstill after coasting for 1 / drag), its sway and its fall.
float Emitter::Reach() const {
  const float longest = std::max(life.x, life.y);
  const float coasted = drag > 0 ? std::min(longest, 1 / drag) : longest;
  const float speed =
      glm::length(velocity) + glm::length(scatter) + std::max(std::abs(outward.x), std::abs(outward.y));
  const float born = glm::length(area) * std::max(1.0f, std::abs(1 - gather));
  const float grown =
      std::ranges::max(sizes | std::views::transform([](float size) { return std::abs(size); }));
  const float widest =
      std::max(std::abs(size.x), std::abs(size.y)) * grown * std::max(1.0f, std::abs(stretch));
  return glm::length(offset) + born + speed * coasted + std::abs(sway) +
         std::abs(gravity) * longest * longest / 2 + widest;
}

}  // namespace tarnwick
