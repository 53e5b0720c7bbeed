/*
 * Merges the triangles of many parts that a viewpoint may see into one piece of geometry, and
 * keeps it under a hash of the viewpoint and the parts' stamps. Draw looks a batch up and merges
 * only when there is none; EndFrame then drops those that went undrawn. The merging steps share
 * the member vectors as scratch space, so they must run in the order that Merge gives them.
 */
#include "render/scene/batch_cache.h"

#include "engine/base/hash.h"

namespace tarnwick {
namespace {

constexpr float kEyeGrid = 0.25f;
constexpr uint32_t kNotTaken = ~0U;

constexpr std::array<Attribute, 6> kLayout{{{3, offsetof(LitVertex, position)},
                                            {4, offsetof(LitVertex, normalAndLamps), GL_SHORT},
                                            {2, offsetof(LitVertex, uv)},
                                            {4, offsetof(LitVertex, paint), GL_HALF_FLOAT},
                                            {4, offsetof(LitVertex, surroundings), GL_UNSIGNED_BYTE},
                                            {4, offsetof(LitVertex, glaze), GL_UNSIGNED_BYTE}}};
constexpr std::array<Attribute, 1> kPositionLayout{{{3, 0}}};

}  // namespace

// Rounding moves the eye by at most half a step along each axis, 0.217 in all, which the leeway of
// 0.25 covers. An x of 1.3 becomes 1.25.
Viewpoint Viewpoint::Near(Vec3 eye) { return {Vec4(glm::round(eye / kEyeGrid) * kEyeGrid, 1), kEyeGrid}; }

Viewpoint Viewpoint::Of(const Mat4& framing) { return {Vec4(-kForward * glm::mat3(framing), 0)}; }

bool Viewpoint::MaySee(Vec3 a, Vec3 b, Vec3 c) const {
  const Vec3 outward = glm::cross(b - a, c - a);
  // With w = 1 this measures from the corner to the eye; with w = 0 the corner drops out and only
  // the direction counts.
  const float height = glm::dot(outward, Vec3(place) - a * place.w);
  // The height is scaled by the length of outward, so both sides are squared to compare it with
  // the leeway without a root. A triangle just behind its plane's edge is thus kept, but one
  // without area is dropped.
  const bool faces = height > 0 || height * height < leeway * leeway * glm::dot(outward, outward);
  return faces && (!sees || sees->MayHold(a, b, c));
}

void BatchCache::Draw(std::span<const DrawnPart* const> parts, const Viewpoint& viewpoint, DrawStats& stats) {
  // The stamps are added in order, so the same parts in another order make another batch.
  Hasher stamps = Hasher().Add(viewpoint.place);
  if (viewpoint.sees) stamps.Add(viewpoint.sees->Planes());
  for (const DrawnPart* part : parts) stamps.Add(part->stamp);
  auto found = m_Batches.find(stamps.Result());
  if (found == m_Batches.end()) found = m_Batches.emplace(stamps.Result(), Merge(parts, viewpoint)).first;
  Batch& batch = found->second;
  batch.drawn = true;
  // A batch without visible triangles is still kept, which saves merging it again in the next
  // frame.
  if (batch.corners > 0) batch.geometry.Draw(0, batch.corners, stats);
}

void BatchCache::EndFrame() {
  std::erase_if(m_Batches, [](const auto& entry) { return !entry.second.drawn; });
  for (auto& [stamp, batch] : m_Batches) batch.drawn = false;
}

BatchCache::Batch BatchCache::Merge(std::span<const DrawnPart* const> parts, const Viewpoint& viewpoint) {
  m_Vertices.clear();
  m_MergedPositions.clear();
  m_Merged = 0;
  m_Indices.clear();
  const bool lit = m_Contents == Contents::kLit;
  for (const DrawnPart* part : parts) {
    const MeshPlacement placement(part->matrix);
    // This must come first: it fills m_Positions and m_NewIndex for this part and raises m_Merged,
    // all of which the next step reads.
    AppendTriangles(*part->mesh, placement, viewpoint);
    if (lit) {
      AppendVertices(*part, placement);
    } else {
      AppendPositions();
    }
  }
  Batch batch{lit ? Geometry(sizeof(LitVertex), kLayout) : Geometry(sizeof(Vec3), kPositionLayout),
              m_Indices.size()};
  batch.geometry.SetIndices(m_Indices);
  if (lit) {
    batch.geometry.SetVertices(m_Vertices);
  } else {
    batch.geometry.SetVertices(m_MergedPositions);
  }
  return batch;
}

void BatchCache::AppendTriangles(const MeshPart& mesh, const MeshPlacement& placement,
                                 const Viewpoint& viewpoint) {
  m_Positions.clear();
  for (const LitVertex& vertex : mesh.vertices) m_Positions.push_back(placement.Position(vertex.position));
  m_NewIndex.assign(mesh.vertices.size(), kNotTaken);
  auto taken = static_cast<uint32_t>(m_Merged);
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto corners = placement.Triangle(&mesh.indices[first]);
    if (!viewpoint.MaySee(m_Positions[corners[0]], m_Positions[corners[1]], m_Positions[corners[2]]))
      continue;
    for (const uint32_t corner : corners) {
      // A vertex gets its number when a kept triangle first uses it, so hidden ones take no room.
      // With 10 merged so far, triangles 4 5 6 and 6 5 7 become 10 11 12 and 12 11 13.
      if (m_NewIndex[corner] == kNotTaken) m_NewIndex[corner] = taken++;
      m_Indices.push_back(m_NewIndex[corner]);
    }
  }
  m_Merged = taken;
}

void BatchCache::AppendVertices(const DrawnPart& part, const MeshPlacement& placement) {
  const Vec4 tint(Linear(part.color), 1);
  const glm::u8vec4 glaze = ToBytes({part.emission.r, part.emission.g, part.emission.b, part.color.a});
  m_Vertices.resize(m_Merged);
  for (size_t i = 0; i < m_NewIndex.size(); ++i) {
    if (m_NewIndex[i] == kNotTaken) continue;
    LitVertex& vertex = m_Vertices[m_NewIndex[i]] = part.mesh->vertices[i];
    vertex.position = m_Positions[i];
    vertex.SetNormal(placement.Normal(vertex.Normal()));
    if (tint != Vec4(1)) vertex.SetPaint(vertex.Paint() * tint);
    // The part's opacity travels here and not in the tint, whose alpha is 1. Two alphas of 128
    // give 128 * 128 / 255 = 64.
    vertex.glaze = {glaze.r, glaze.g, glaze.b, glaze.a * vertex.glaze.a / 255};
  }
}

void BatchCache::AppendPositions() {
  m_MergedPositions.resize(m_Merged);
  for (size_t i = 0; i < m_NewIndex.size(); ++i) {
    if (m_NewIndex[i] != kNotTaken) m_MergedPositions[m_NewIndex[i]] = m_Positions[i];
  }
}

}  // namespace tarnwick
