#pragma once

#include "cook/body.h"
#include "cook/ray_scene.h"
#include "engine/view/area.h"

namespace tarnwick::cook {

struct Lamp {
  Vec3 position;
  Vec3 color;
  bool isLit;  ///< One that the game lights later casts its shadows, but gives no bounce.
};

/// The scenery of an area with the direct light on it, as rays find it.
class Surroundings {
 public:
  Surroundings(Body scenery, const Ambience& ambience, std::vector<Lamp> lamps);

  const RayScene& Rays() const { return m_Rays; }
  /// The light that the triangle sends back.
  Vec3 Radiance(const RayScene::Hit& hit) const;
  /// The share of the lamps' light that reaches the vertex.
  float LampsSeen(const Vertex& vertex) const;

 private:
  Vec3 LampLight(const Vertex& vertex) const;
  bool Sees(const Vertex& vertex, Vec3 point) const;

  Body m_Scenery;
  std::vector<Lamp> m_Lamps;
  RayScene m_Rays{m_Scenery.vertices, m_Scenery.opaque};
  std::vector<Vec3> m_Radiance;
};

/// Just off the surface, so that a ray does not hit the triangle that it leaves.
inline Vec3 RayStart(const Vertex& vertex) { return vertex.position + vertex.normal * 0.006f; }

/// One of `count` points spread evenly over the unit disc.
inline Vec2 OnDisc(int index, int count) {
  const float angle = index * 2.39996f;
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt((index + 0.5f) / count);
}

/// Two axes across a direction, and the direction itself.
inline glm::mat3 AxesAround(Vec3 direction) {
  const Vec3 across = glm::normalize(glm::cross(direction, Vec3(0.27f, 0.53f, 0.8f)));
  return {across, glm::cross(direction, across), direction};
}

}  // namespace tarnwick::cook
