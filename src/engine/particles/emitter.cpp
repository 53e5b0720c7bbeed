#include "engine/particles/emitter.h"

#include <limits>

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

}  // namespace tarnwick
