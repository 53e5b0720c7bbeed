#pragma once

#include <vector>

#include "engine/view/area.h"

namespace tarnwick {

/// Where the world's areas lie. Null stands for the studio, which holds all that no area does.
class AreaMap {
 public:
  struct Seen {
    const Area* area = nullptr;
    Rect window;  ///< The part of the view in which it shows.
  };

  /// No areas: all is in the studio.
  AreaMap() = default;
  explicit AreaMap(World& world);

  /// The smallest area around the heart of a box; failing that, the largest of all.
  const Area* Holding(const Bounds& box) const;
  const Area* Holding(Vec3 point) const { return Holding(Bounds{point, point}); }
  /// Whether a door that is shut hides what lies behind it.
  enum class Doors { kAsTheyStand, kOpen };
  /// The eye's own area comes first.
  std::vector<Seen> SeenFrom(Vec3 eye, const Mat4& viewProjection, Doors doors = Doors::kAsTheyStand) const;

 private:
  struct Entry {
    const Area* area;
    Bounds box;
  };

  const Area* Named(std::string_view name) const;

  std::vector<Entry> m_SmallestFirst;
};

}  // namespace tarnwick
