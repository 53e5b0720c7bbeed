#include "render/scene/area_map.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "render/scene/frustum.h"

namespace tarnwick {
namespace {

/// A room's walls and recesses may reach out of its box, so only this share of a model must lie within.
constexpr float kHeart = 0.6f;

float Volume(const Bounds& box) { return box.Extent().x * box.Extent().y * box.Extent().z; }

Rect WindowOf(const Area::Sight& sight, const Area& from, Vec3 eye, const Mat4& viewProjection) {
  const std::array<Vec3, 8> corners = from.CornersOf(sight);
  Bounds opening;
  for (const Vec3& corner : corners) opening.Add(corner);
  if (sight.within > 0 && glm::distance(eye, opening.Center()) > sight.within) return {};
  if (!from.FacesEye(sight, eye) || !from.IsOpen(sight)) return {};
  if (sight.size == Vec3(0)) return kWholeView;
  return Frustum(viewProjection).Touches(opening) ? WindowOn(corners, viewProjection) : Rect{};
}

}  // namespace

AreaMap::AreaMap(World& world) {
  for (const Area* area : world.All<Area>()) {
    if (area->IsActive()) m_SmallestFirst.push_back({area, area->WorldBox(area->center, area->size)});
  }
  std::ranges::stable_sort(m_SmallestFirst, {}, [](const Entry& entry) { return Volume(entry.box); });
}

const Area* AreaMap::Holding(const Bounds& box) const {
  const Vec3 reach = box.Extent() * (kHeart / 2);
  for (const Entry& entry : m_SmallestFirst) {
    if (entry.box.Contains(box.Center() - reach) && entry.box.Contains(box.Center() + reach))
      return entry.area;
  }
  return m_SmallestFirst.empty() ? nullptr : m_SmallestFirst.back().area;
}

std::vector<AreaMap::Seen> AreaMap::SeenFrom(Vec3 eye, const Mat4& viewProjection) const {
  const Area* own = Holding(eye);
  std::vector<Seen> seen{{own, kWholeView}};
  if (!own) return seen;
  for (const Area::Sight& sight : own->sees) {
    const Seen other{Named(sight.area), WindowOf(sight, *own, eye, viewProjection)};
    if (!other.area || other.window.IsEmpty()) continue;
    const auto known = std::ranges::find(seen, other.area, &Seen::area);
    Seen& entry = known != seen.end() ? *known : seen.emplace_back(other);
    entry.window = Union(entry.window, other.window);
  }
  return seen;
}

const Area* AreaMap::Named(std::string_view name) const {
  const auto hasName = [name](const Entry& entry) { return entry.area->Self().Name() == name; };
  const auto found = std::ranges::find_if(m_SmallestFirst, hasName);
  return found != m_SmallestFirst.end() ? found->area : nullptr;
}

}  // namespace tarnwick
