#include "engine/view/area.h"

namespace tarnwick {

void Area::Sight::Describe(Description& d) {
  d.Setting(FIELD(area));
  d.Setting(FIELD(center));
  d.Setting(FIELD(size));
  d.Setting(FIELD(within));
}

void Area::Describe(Description& d) {
  d.Setting(FIELD(center));
  d.Setting(FIELD(size));
  d.Setting(FIELD(sees));
  d.Setting("sky", ambience.sky);
  d.Setting("ground", ambience.ground);
  d.Setting("key", ambience.key);
  d.Setting("keyStrength", ambience.keyStrength);
  d.Setting("keyYaw", ambience.keyYaw);
  d.Setting("keyElevation", ambience.keyElevation);
  d.Setting("keyFollowsView", ambience.keyFollowsView);
  d.Setting("keyBeyondPool", ambience.keyBeyondPool);
  d.Setting("haze", ambience.haze);
  d.Setting("hazeDistance", ambience.hazeDistance);
  d.Setting("unlit", m_Unlit);
  d.Setting("lampsToFill", m_LampsToFill);
  d.Requires(m_LampsToFill > 0, "lampsToFill must be above 0");
}

Bounds Area::WorldBox(Vec3 boxCenter, Vec3 boxSize) const {
  return Bounds{boxCenter - boxSize / 2.0f, boxCenter + boxSize / 2.0f}.Transformed(Self().WorldMatrix());
}

float Area::Brightness(float burningLamps) const {
  return glm::mix(m_Unlit, 1.0f, std::min(burningLamps / m_LampsToFill, 1.0f));
}

}  // namespace tarnwick
