#include "render/scene/area_map.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "render/scene/frustum.h"

namespace tarnwick {
namespace {

/// A room's walls and recesses may reach out of its box, so only this share of a model must lie within.
constexpr float kHeart = 0.6f;

float Volume(const Bounds& box) { return box.Extent().x * box.Extent().y * box.Extent().z; }

Rect WindowOf(const Area::Sight& sight, const Area& from, Vec3 eye, const Mat4& viewProjection,
              AreaMap::Doors doors) {
  const std::array<Vec3, 8> corners = from.CornersOf(sight);
  Bounds opening;
  for (const Vec3& corner : corners) opening.Add(corner);
  if (sight.within > 0 && glm::distance(eye, opening.Center()) > sight.within) return {};
  if (!from.FacesEye(sight, eye)) return {};
  if (doors == AreaMap::Doors::kAsTheyStand && !from.IsOpen(sight)) return {};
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

// An area that is seen shows what it sees in turn, through both windows: the cottage, seen from the hall
// across the bridge, only through its own doorway. Windows only grow, so this ends.
std::vector<AreaMap::Seen> AreaMap::SeenFrom(Vec3 eye, const Mat4& viewProjection, Doors doors) const {
  const Area* own = Holding(eye);
  std::vector<Seen> seen{{own, kWholeView}};
  if (!own) return seen;
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < seen.size(); ++i) {
      const Seen from = seen[i];
      for (const Area::Sight& sight : from.area->sees) {
        const Area* area = Named(sight.area);
        const Rect window = WindowOf(sight, *from.area, eye, viewProjection, doors).Intersection(from.window);
        if (!area || window.IsEmpty()) continue;
        const auto known = std::ranges::find(seen, area, &Seen::area);
        if (known == seen.end()) {
          seen.push_back({area, window});
          grew = true;
        } else if (const Rect joined = Union(known->window, window); joined != known->window) {
          known->window = joined;
          grew = true;
        }
      }
    }
  }
  return seen;
}

const Area* AreaMap::Named(std::string_view name) const {
  const auto hasName = [name](const Entry& entry) { return entry.area->Self().Name() == name; };
  const auto found = std::ranges::find_if(m_SmallestFirst, hasName);
  return found != m_SmallestFirst.end() ? found->area : nullptr;
}

}  // namespace tarnwick
