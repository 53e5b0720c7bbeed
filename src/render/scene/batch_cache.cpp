#include "render/scene/batch_cache.h"

#include "engine/base/hash.h"
#include "render/mesh/mesher.h"

namespace tarnwick {
namespace {

constexpr std::array<Attribute, 7> kLayout{{{3, offsetof(LitVertex, position)},
                                            {3, offsetof(LitVertex, normal)},
                                            {2, offsetof(LitVertex, uv)},
                                            {4, offsetof(LitVertex, paint)},
                                            {4, offsetof(LitVertex, surroundings), GL_UNSIGNED_BYTE},
                                            {4, offsetof(LitVertex, glaze), GL_UNSIGNED_BYTE},
                                            {1, offsetof(LitVertex, lampsSeen)}}};

}  // namespace

void BatchCache::Draw(std::span<const DrawnPart* const> parts, DrawStats& stats) {
  Hasher stamps;
  for (const DrawnPart* part : parts) stamps.Add(part->stamp);
  auto found = m_Batches.find(stamps.Result());
  if (found == m_Batches.end()) found = m_Batches.emplace(stamps.Result(), Merge(parts)).first;
  Batch& batch = found->second;
  batch.drawn = true;
  batch.geometry.Draw(0, batch.corners, stats);
}

void BatchCache::EndFrame() {
  std::erase_if(m_Batches, [](const auto& entry) { return !entry.second.drawn; });
  for (auto& [stamp, batch] : m_Batches) batch.drawn = false;
}

BatchCache::Batch BatchCache::Merge(std::span<const DrawnPart* const> parts) {
  m_Vertices.clear();
  m_Indices.clear();
  for (const DrawnPart* part : parts) Append(*part);
  Batch batch{Geometry(sizeof(LitVertex), kLayout), m_Indices.size()};
  batch.geometry.SetIndices(m_Indices);
  batch.geometry.SetVertices(m_Vertices);
  return batch;
}

void BatchCache::Append(const DrawnPart& part) {
  const Placement placement(part.matrix);
  const Vec4 tint(Linear(part.color), 1);
  const glm::u8vec4 glaze = ToBytes({part.emission.r, part.emission.g, part.emission.b, part.color.a});
  placement.AppendTriangles(part.mesh->indices, m_Vertices.size(), m_Indices);
  for (const LitVertex& v : part.mesh->vertices) {
    m_Vertices.push_back({placement.Position(v.position),
                          placement.Normal(v.normal),
                          v.uv,
                          v.paint * tint,
                          v.surroundings,
                          v.lampsSeen,
                          {glaze.r, glaze.g, glaze.b, glaze.a * v.glaze.a / 255}});
  }
}

}  // namespace tarnwick
