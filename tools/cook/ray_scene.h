#pragma once

#include <memory>
#include <optional>

#include "engine/shapes/mesh.h"

struct RTCSceneTy;

namespace tarnwick::cook {

/// Triangles to shoot rays at, from any thread.
class RayScene {
 public:
  struct Hit {
    float distance;
    size_t firstIndex;  ///< Where the triangle starts in the indices.
    bool fromBehind;
  };

  RayScene(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);

  std::optional<Hit> Shoot(Vec3 from, Vec3 direction, float reach) const;
  bool IsBlocked(Vec3 from, Vec3 direction, float reach) const;

 private:
  std::unique_ptr<RTCSceneTy, void (*)(RTCSceneTy*)> m_Scene;
};

}  // namespace tarnwick::cook
