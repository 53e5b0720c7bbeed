#include "engine/animation/animation.h"

#include <cmath>

namespace tarnwick {
namespace {

void Apply(Track::Property property, Vec3 value, PartOffset& offset) {
  switch (property) {
    case Track::Property::Position:
      offset.position += value;
      break;
    case Track::Property::Rotation:
      offset.angles += value;
      break;
    case Track::Property::Scale:
      offset.scale *= value;
      break;
    case Track::Property::Active:
      offset.active = value.x > 0;
      break;
  }
}

}  // namespace

PartOffset Mix(const PartOffset& from, const PartOffset& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::mix(from.angles, to.angles, share),
          glm::mix(from.scale, to.scale, share), to.active};
}

void AnimationState::Sample(float time, std::span<PartOffset> offsets) const {
  for (const Track& track : tracks) {
    const float period = track.period > 0 || !loops ? track.period : length;
    const float local = time - track.lag;
    Apply(track.property, track.curve.At(period > 0 ? glm::mod(local, period) : local), offsets[track.part]);
  }
}

bool AnimationState::Passes(const AnimationEvent& event, float after, float until) const {
  if (!loops) return after < event.time && event.time <= until;
  return std::floor((after - event.time) / length) < std::floor((until - event.time) / length);
}

}  // namespace tarnwick
