/*
 * Works out how much light each vertex of the scenery sends back, and how much lamp light reaches
 * a given vertex. The constructor fills m_Radiance once, in parallel; the other methods only read,
 * so threads can share the finished object.
 */
#include "cook/surroundings.h"

#include "engine/base/parallel.h"
#include "engine/shapes/meshing.h"

#include "render/mesh/lit_mesh.h"

namespace tarnwick::cook {
namespace {

constexpr float kKeyOnWalls = 0.2f;
constexpr float kKeyOnFloors = 0.3f;

constexpr float kKeyReach = 100;
constexpr float kLampRadius = 0.3f;
/// Rays stop this far from a lamp, or its own bowl would put it out.
constexpr float kLampClearance = 0.5f;
constexpr int kLampRays = 16;
/// A lamp that gives a vertex less than this is not worth the rays.
constexpr float kFaintLight = 0.02f;

Vec3 Falloff(const Lamp& lamp, const Vertex& vertex) {
  const Vec3 way = lamp.position - vertex.position;
  // A lamp 3 units straight along the normal gives 1 / (1 + 9), a tenth of its colour. The added 1
  // keeps the light finite close to the lamp.
  return lamp.color * std::max(0.0f, glm::dot(vertex.normal, Direction(way))) / (1 + glm::dot(way, way));
}

}  // namespace

// m_Rays is built from m_Scenery by its initialiser in the class, so m_Scenery must stay declared
// before it. Both must be ready before LampLight runs below.
Surroundings::Surroundings(Body scenery, const Ambience& ambience, std::vector<Lamp> lamps)
    : m_Scenery(std::move(scenery)), m_Lamps(std::move(lamps)), m_Radiance(m_Scenery.vertices.size()) {
  const RayScene casters(m_Scenery.vertices, m_Scenery.casters);
  // The key light turns with the view, so its bounce is baked as if it came from above.
  const Vec3 keyFrom = kUp;
  const Vec3 key = Linear(ambience.key) * ambience.keyStrength;
  InParallel(m_Radiance.size(), [&](size_t index) {
    const Vertex& vertex = m_Scenery.vertices[index];
    const float facing = glm::dot(vertex.normal, keyFrom);
    const bool isLit = facing > 0 && !casters.IsBlocked(RayStart(vertex), keyFrom, kKeyReach);
    // An upward vertex in the open gets 0.2 + 0.3 = 0.5 of the key light, one in shadow or on a
    // wall 0.2.
    m_Radiance[index] =
        vertex.tint * (key * (kKeyOnWalls + (isLit ? facing * kKeyOnFloors : 0)) + LampLight(vertex));
  });
}

Vec3 Surroundings::Radiance(const RayScene::Hit& hit) const {
  // The hit must come from Rays(), as its index counts into the opaque triangles.
  const uint32_t* corners = &m_Scenery.opaque[hit.firstIndex];
  return (m_Radiance[corners[0]] + m_Radiance[corners[1]] + m_Radiance[corners[2]]) / 3.0f;
}

float Surroundings::LampsSeen(const Vertex& vertex) const {
  // Starting above zero avoids 0 / 0 without lamps, where the result is 1. With one lamp of 0.18
  // and 8 of 16 rays blocked, it is 1 - 0.09 / 0.2 = 0.55.
  float offered = kFaintLight;
  float blocked = 0;
  for (const Lamp& lamp : m_Lamps) {
    const float light = glm::length(Falloff(lamp, vertex));
    offered += light;
    if (light < kFaintLight) continue;
    const glm::mat3 axes = AxesAround(Direction(lamp.position - vertex.position));
    for (int ray = 0; ray < kLampRays; ++ray) {
      // The targets lie on a disc that faces the vertex, so a half-hidden lamp gives a soft
      // shadow.
      if (!Sees(vertex, lamp.position + axes * Vec3(OnDisc(ray, kLampRays) * kLampRadius, 0)))
        blocked += light / kLampRays;
    }
  }
  return 1 - blocked / offered;
}

Vec3 Surroundings::LampLight(const Vertex& vertex) const {
  Vec3 sum(0);
  for (const Lamp& lamp : m_Lamps) {
    const Vec3 light = Falloff(lamp, vertex);
    // One ray to the centre is enough here, and the cheap tests come before it.
    if (lamp.isLit && glm::length(light) >= kFaintLight && Sees(vertex, lamp.position)) sum += light;
  }
  return sum;
}

bool Surroundings::Sees(const Vertex& vertex, Vec3 point) const {
  const Vec3 way = point - RayStart(vertex);
  const float reach = glm::length(way) - kLampClearance;
  // For a lamp 3 units away the ray runs 2.5; one within the clearance counts as seen.
  return reach <= 0 || !m_Rays.IsBlocked(RayStart(vertex), Direction(way), reach);
}

}  // namespace tarnwick::cook
