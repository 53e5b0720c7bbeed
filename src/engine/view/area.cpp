#include "engine/view/area.h"

#include "engine/scene/description.h"
#include "engine/scene/world.h"

namespace tarnwick {

const Area* Area::At(World& world, Vec3 point) {
  const Area* smallest = nullptr;
  for (const Area* area : world.All<Area>()) {
    if (!area->Box().Contains(point)) continue;
    if (!smallest || glm::length(area->size) < glm::length(smallest->size)) smallest = area;
  }
  return smallest;
}

void Area::Describe(Description& d) {
  auto& [sky, ground, key, keyFrom] = ambience;
  d.Setting(FIELD(center));
  d.Setting(FIELD(size));
  d.Setting(FIELD(sky));
  d.Setting(FIELD(ground));
  d.Setting(FIELD(key));
  d.Setting(FIELD(keyFrom));
}

}  // namespace tarnwick
