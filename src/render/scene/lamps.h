#pragma once

#include <vector>

#include "engine/view/light.h"
#include "render/scene/area_map.h"

namespace tarnwick {

/// The world's lights as they burn: fading in, flickering, and fading out even after they are gone.
class Lamps {
 public:
  /// As many as the surface shader takes.
  static constexpr size_t kMost = 8;

  /// An area's lamps in the form that the shader wants.
  struct Burning {
    std::vector<Vec4> places;
    std::vector<Vec4> colors;
    std::vector<Vec3> flickering;  ///< Where those of them stand whose light flickers.
    float count = 0;               ///< Of all the area's lamps, a fading one counting in part.
  };

  /// With `atOnce`, nothing fades.
  void Follow(World& world, bool atOnce);
  /// Those that shine brightest on a point. `steady` leaves out their flicker.
  Burning In(const Area* area, const AreaMap& areas, Vec3 point, bool steady = false) const;

 private:
  struct Lamp {
    Ref<Light> light;
    Vec4 place{0};
    Vec4 color{0};
    Vec4 steadyColor{0};
    float level = 0;
  };

  void Refresh(Light& light);

  std::vector<Lamp> m_Lamps;
  double m_Time = 0;
};

}  // namespace tarnwick
