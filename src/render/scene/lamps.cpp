/*
 * Keeps a lamp with a fade level for each light, so that one switched off or gone still dims from
 * its last place and colour. Follow moves the time, refreshes the lamps and drops the dark ones.
 * In then picks one area's lamps from the state that Follow last left.
 */
#include "render/scene/lamps.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "render/mesh/lit_mesh.h"

namespace tarnwick {
namespace {

constexpr double kFadeSeconds = 0.7;

float Flicker(double time, double phase) {
  return static_cast<float>(0.06 * std::sin(time * 11 + phase) + 0.04 * std::sin(time * 23 + phase * 2));
}

}  // namespace

void Lamps::Follow(World& world, bool atOnce) {
  const double seconds = world.Time() - std::exchange(m_Time, world.Time());
  // If 0.07 seconds have passed, the level moves by 0.1; a step of 1 takes it straight to either
  // end.
  const float step = atOnce ? 1 : static_cast<float>(seconds / kFadeSeconds);
  for (Light* light : world.All<Light>()) {
    if (light->IsActive()) Refresh(*light);
  }
  for (Lamp& lamp : m_Lamps) {
    lamp.level = std::clamp(lamp.level + (lamp.light && lamp.light->IsActive() ? step : -step), 0.0f, 1.0f);
  }
  std::erase_if(m_Lamps, [](const Lamp& lamp) { return lamp.level == 0; });
}

void Lamps::Refresh(Light& light) {
  const auto known =
      std::ranges::find_if(m_Lamps, [&](const Lamp& lamp) { return lamp.light.Get() == &light; });
  Lamp& lamp = known != m_Lamps.end() ? *known : m_Lamps.emplace_back(Lamp{light});
  lamp.place = Vec4(light.Position(), light.bowl);
  // With a flicker of 1 the factor stays between 0.9 and 1.1. The place sets the phase, which can
  // put neighbours out of step.
  const float flicker = 1 + light.flicker * Flicker(m_Time, lamp.place.x + lamp.place.z);
  lamp.steadyColor = Vec4(Linear(light.color) * light.strength, 1 / (light.reach * light.reach));
  lamp.color = lamp.steadyColor * Vec4(Vec3(flicker), 1);
}

Lamps::Burning Lamps::In(const Area* area, const AreaMap& areas, Vec3 point, bool steady) const {
  std::vector<const Lamp*> own;
  for (const Lamp& lamp : m_Lamps) {
    if (area && areas.Holding(Vec3(lamp.place)) == area) own.push_back(&lamp);
  }
  // By the steady strength, or flickering would make lamps take each other's turn.
  std::ranges::stable_sort(own, std::greater(), [point](const Lamp* lamp) {
    const Vec3 apart = Vec3(lamp->place) - point;
    // At a distance equal to the reach, the strength counts half. A light that is gone can no
    // longer tell its strength, so it counts as 1.
    return (lamp->light ? lamp->light->strength : 1) / (1 + glm::dot(apart, apart) * lamp->color.a);
  });
  Burning burning;
  for (const Lamp* lamp : own) {
    const float level = glm::smoothstep(0.0f, 1.0f, lamp->level);
    burning.count += level;
    // The loop goes on past the limit, as the count takes in the lamps left out too.
    if (burning.places.size() == kMost) continue;
    burning.places.push_back(lamp->place);
    burning.colors.push_back((steady ? lamp->steadyColor : lamp->color) * Vec4(Vec3(level), 1));
    if (lamp->light && lamp->light->flicker > 0) burning.flickering.emplace_back(lamp->place);
  }
  return burning;
}

}  // namespace tarnwick
