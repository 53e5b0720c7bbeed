#pragma once

namespace tarnwick {

/// How a motion gathers and loses speed. `Back` eases overshoot.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack };

/// The share of the way that is done at a share of the time, both from 0 to 1.
float Eased(Ease ease, float time);

/// A swing out to 1 and back to rest, followed by smaller ones up to `vibrato` in all. `elasticity` is how
/// far they reach past the rest, from 0 (not at all) to 1.
float PunchSwing(float time, int vibrato, float elasticity);

}  // namespace tarnwick
