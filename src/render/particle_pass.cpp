/*
 * Turns the particles in view into camera-facing rectangles, placed in clip space on the
 * processor. Draw collects sprites from the systems, Add drops or expands each one and extends the
 * batches, and Flush uploads all the vertices once and draws batch by batch. The order from
 * FarthestFirst is kept throughout, since blending depends on it.
 */
#include "render/particle_pass.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "render/particle_atlas.h"

namespace tarnwick {
namespace {

constexpr std::array<Vec2, 6> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};

/// Whether any of a box may show: no, only if the ball round it lies wholly beyond a side of the view.
bool MaySee(const View& view, const Bounds& box) {
  const Vec3 center = TransformPoint(view.view, box.Center());
  const float radius = glm::length(box.Extent()) / 2;
  const float farthest = center.z + radius;
  // Sets the ball's nearest edge against its greatest depth, which errs towards showing. With a
  // scale of 1, x = 5, z = 3 and a radius of 1, the test is 4 < 4, so the box is left out.
  const Vec2 nearest = (glm::abs(Vec2(center)) - radius) * Vec2(view.projection[0][0], view.projection[1][1]);
  return farthest > 0 && nearest.x < farthest && nearest.y < farthest;
}

// A sprite faces the camera, so its corners share the centre's depth, and that one depth serves
// for the comparison.
bool IsInSight(Vec3 center, float radius, const Mat4& projection) {
  const Vec2 reach = (glm::abs(Vec2(center)) - radius) * Vec2(projection[0][0], projection[1][1]);
  return center.z > 0 && reach.x < center.z && reach.y < center.z;
}

/// Those whose particles the view may see.
std::vector<ParticleSystem*> FarthestFirst(World& world, const View& view) {
  std::vector<ParticleSystem*> systems = world.All<ParticleSystem>();
  std::erase_if(systems, [&](const ParticleSystem* system) {
    return !system->IsActive() || (view.layerMask >> system->Self().Layer() & 1) == 0 ||
           !MaySee(view, system->Reach());
  });
  // Stable, so that systems at equal distances keep the order the world gave them.
  std::ranges::stable_sort(systems, std::greater(), [&](const ParticleSystem* system) {
    return glm::distance(system->Self().Position(), view.eye);
  });
  return systems;
}

// With additive at 1 the alpha becomes 0: half-opaque white gives (0.5, 0.5, 0.5, 0), which under
// premultiplied blending adds light and dims nothing behind it.
Vec4 Premultiplied(Color color, float additive) {
  return Vec4(color.r, color.g, color.b, 1 - additive) * color.a;
}

}  // namespace

ParticlePass::ParticlePass(Gpu& gpu)
    : m_Gpu(gpu),
      m_Geometry(sizeof(Vertex), std::array<Attribute, 3>{{{4, offsetof(Vertex, position)},
                                                           {2, offsetof(Vertex, uv)},
                                                           {4, offsetof(Vertex, color)}}}),
      m_Atlas(PaintParticleAtlas(), {.mipmaps = true}) {}

void ParticlePass::Draw(World& world, const View& view) {
  m_Sprites.clear();
  m_Vertices.clear();
  m_Batches.clear();
  for (const ParticleSystem* system : FarthestFirst(world, view)) system->Collect(m_Sprites);
  for (const ParticleSprite& sprite : m_Sprites) Add(sprite, view);
  if (!m_Vertices.empty()) Flush();
}

void ParticlePass::Add(const ParticleSprite& sprite, const View& view) {
  const Emitter& emitter = *sprite.emitter;
  const Vec3 center = TransformPoint(view.view, sprite.position);
  if (!IsInSight(center, glm::length(sprite.size) / 2, view.projection)) return;

  const Texture* texture = emitter.picture ? &m_Gpu.pictures.Get(emitter.picture.name) : &m_Atlas;
  // Only neighbours share a batch, as merging further would break the order: textures A, A, B, A
  // make three batches.
  if (m_Batches.empty() || m_Batches.back().texture != texture)
    m_Batches.push_back({texture, m_Vertices.size()});
  m_Batches.back().count += kCorners.size();

  const Rect cell = emitter.picture ? Rect{{0, 0}, {1, 1}} : AtlasCell(emitter.shape);
  const Quat turn = glm::angleAxis(glm::radians(sprite.angle), kForward);
  for (const Vec2& corner : kCorners) {
    const Vec3 point = center + turn * Vec3(corner * sprite.size / 2.0f, 0);
    // The corner's y is turned over because v runs down the picture: corner (-1, 1) gets the
    // cell's top left.
    m_Vertices.push_back({view.projection * Vec4(point, 1),
                          cell.Center() + Vec2(corner.x, -corner.y) * cell.Extent() / 2.0f,
                          Premultiplied(sprite.color, emitter.additive)});
  }
}

void ParticlePass::Flush() {
  m_Program.Use();
  m_Geometry.SetVertices(m_Vertices);
  for (const Batch& batch : m_Batches) {
    batch.texture->Bind();
    m_Geometry.Draw(batch.first, batch.count, m_Gpu.stats);
  }
}

}  // namespace tarnwick
