/*
 * Turns a share of time into a share of the way, or into the height of a fading swing. Both
 * functions are pure, and the Out curves are In curves run backwards from the end.
 */
#include "engine/time/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnwick {
namespace {

constexpr float kOvershoot = 1.70158f;  // A tenth of the way.

// Negative early on: at 0.5 it is 0.25 * (0.5 - 0.85), about -0.09.
float InBack(float t) { return t * t * (t + kOvershoot * (t - 1)); }

}  // namespace

float Eased(Ease ease, float time) {
  const float left = 1 - time;
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::InQuad:
      return time * time;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return time < 0.5f ? 2 * time * time : 1 - 2 * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * time)) / 2;
    case Ease::InBack:
      return InBack(time);
    case Ease::OutBack:
      return 1 - InBack(left);
  }
  return time;
}

float PunchSwing(float time, int vibrato, float elasticity) {
  if (time >= 1) return 0;
  const float swings = static_cast<float>(std::max(vibrato, 1));
  // With vibrato 4, time 0.375 is halfway through swing 1, so the height is 0.75, and being odd it
  // points backwards, scaled by elasticity.
  const float swing = std::floor(time * swings);
  const float phase = time * swings - swing;
  const float height = std::sin(std::numbers::pi_v<float> * phase) * (1 - swing / swings);
  return static_cast<int>(swing) % 2 == 0 ? height : -height * elasticity;
}

}  // namespace tarnwick
