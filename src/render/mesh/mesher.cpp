#include "render/mesh/mesher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tarnwick {
namespace {

constexpr float kSmallestChunk = 2.5f;
constexpr float kMostChunksAcross = 14;
constexpr size_t kFewTriangles = 200;
constexpr uint32_t kNotTaken = ~0U;

Surface SurfaceOf(const Material& material) {
  const bool clear =
      material.finish == Finish::Ice || material.finish == Finish::Glass || material.color.a < 1;
  const bool casts = material.castsShadow && !clear && material.finish != Finish::Glow;
  return {material.finish, casts, clear, material.picture};
}

BakedLight TakeFirst(std::span<const BakedLight>& light) {
  if (light.empty()) return {};
  return std::exchange(light, light.subspan(1)).front();
}

void Append(const Piece& piece, std::span<const BakedLight>& light, MeshPart& part) {
  const Mesh mesh = piece.shape->BuildMesh();
  const MeshPlacement placement(piece.matrix);
  const Material& material = *piece.material;
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    for (const uint32_t corner : placement.Triangle(&mesh.indices[first]))
      part.indices.push_back(corner + static_cast<uint32_t>(part.vertices.size()));
  }
  for (const Vertex& vertex : mesh.vertices) {
    const BakedLight baked = TakeFirst(light);
    LitVertex& lit = part.vertices.emplace_back();
    lit.position = placement.Position(vertex.position);
    lit.SetNormal(placement.Normal(vertex.normal), baked.lampsSeen);
    lit.uv = vertex.uv;
    lit.SetPaint(Vec4(Linear(material.color) * vertex.tint, material.shine));
    lit.surroundings = ToBytes({glm::sqrt(baked.bounce), baked.openness});
    lit.glaze = ToBytes({0, 0, 0, material.color.a});
    part.bounds.Add(part.vertices.back().position);
  }
}

/// The first corners of a part's triangles, grouped by the cell of a grid that each triangle lies in: group
/// `g` is `corners[starts[g]]` up to `corners[starts[g + 1]]`. Flat, as many models are cut up on all cores
/// at once and a node for every cell would have them queue for the heap. A part left whole has no groups.
struct TrianglesByCell {
  TrianglesByCell() = default;
  explicit TrianglesByCell(const MeshPart& part);

  size_t Count() const { return starts.empty() ? 0 : starts.size() - 1; }
  std::span<const size_t> Group(size_t group) const {
    return std::span(corners).subspan(starts[group], starts[group + 1] - starts[group]);
  }

  std::vector<size_t> corners;
  std::vector<size_t> starts;
};

// The groups come in the order of their cells, and each keeps its triangles in the part's order.
TrianglesByCell::TrianglesByCell(const MeshPart& part) {
  const Vec3 extent = part.bounds.Extent();
  const float side = std::max(kSmallestChunk, std::max({extent.x, extent.y, extent.z}) / kMostChunksAcross);
  std::vector<std::pair<std::array<int, 3>, size_t>> byCell;
  byCell.reserve(part.indices.size() / 3);
  for (size_t corner = 0; corner < part.indices.size(); corner += 3) {
    const glm::ivec3 cell = (part.vertices[part.indices[corner]].position - part.bounds.min) / side;
    byCell.push_back({{cell.x, cell.y, cell.z}, corner});
  }
  std::ranges::sort(byCell);
  corners.reserve(byCell.size());
  for (size_t i = 0; i < byCell.size(); ++i) {
    if (i == 0 || byCell[i].first != byCell[i - 1].first) starts.push_back(i);
    corners.push_back(byCell[i].second);
  }
  starts.push_back(byCell.size());
}

/// `newIndex` is scratch space for each vertex of the part, and is left as it was found: not taken. The
/// corners are numbered first, so that the chunk's vertices are made at their size.
MeshPart Extract(const MeshPart& part, std::span<const size_t> triangles, std::span<uint32_t> newIndex) {
  const auto cornersOf = [&](size_t first) { return std::span(part.indices).subspan(first, 3); };
  MeshPart chunk{part.surface};
  chunk.indices.reserve(triangles.size() * 3);
  uint32_t taken = 0;
  for (const size_t first : triangles) {
    for (const uint32_t index : cornersOf(first)) {
      if (newIndex[index] == kNotTaken) newIndex[index] = taken++;
      chunk.indices.push_back(newIndex[index]);
    }
  }
  chunk.vertices.resize(taken);
  for (const size_t first : triangles) {
    for (const uint32_t index : cornersOf(first)) {
      if (newIndex[index] == kNotTaken) continue;
      chunk.vertices[newIndex[index]] = part.vertices[index];
      chunk.bounds.Add(part.vertices[index].position);
      newIndex[index] = kNotTaken;
    }
  }
  return chunk;
}

bool IsWorthSplitting(const MeshPart& part) {
  const bool small =
      part.indices.size() < kFewTriangles * 3 && glm::length(part.bounds.Extent()) < 3 * kSmallestChunk;
  // Translucent shapes blend in the order that they were written in.
  return !small && !part.surface.translucent && !part.indices.empty();
}

}  // namespace

// The cofactors turn normals as the inverse transpose does, and exist for a flattened object too.
MeshPlacement::MeshPlacement(const Mat4& matrix)
    : m_Linear(matrix),
      m_Offset(matrix[3]),
      m_Mirrors(glm::determinant(m_Linear) < 0),
      m_Normals(glm::mat3(glm::cross(m_Linear[1], m_Linear[2]), glm::cross(m_Linear[2], m_Linear[0]),
                          glm::cross(m_Linear[0], m_Linear[1])) *
                (m_Mirrors ? -1.0f : 1.0f)) {}

LitMesh MeshModel(const Model& model, std::span<const BakedLight> light) {
  LitMesh mesh;
  mesh.reserve(model.pieces.size());  // At most a part for each piece; growing copies the parts (see Vec3).
  for (const Piece& piece : model.pieces) {
    const Surface surface = SurfaceOf(*piece.material);
    const auto part = std::ranges::find(mesh, surface, &MeshPart::surface);
    Append(piece, light, part != mesh.end() ? *part : mesh.emplace_back(MeshPart{surface}));
  }
  return mesh;
}

LitMesh SplitIntoChunks(const LitMesh& mesh) {
  std::vector<TrianglesByCell> cellsOfParts;
  size_t chunkCount = 0;
  for (const MeshPart& part : mesh) {
    cellsOfParts.push_back(IsWorthSplitting(part) ? TrianglesByCell(part) : TrianglesByCell());
    chunkCount += std::max<size_t>(cellsOfParts.back().Count(), 1);
  }
  LitMesh chunks;
  chunks.reserve(chunkCount);  // Growing would copy every chunk, vertices and all (see Vec3).
  for (size_t i = 0; i < mesh.size(); ++i) {
    const MeshPart& part = mesh[i];
    const TrianglesByCell& cells = cellsOfParts[i];
    if (cells.Count() == 0) {
      chunks.push_back(part);
      continue;
    }
    std::vector<uint32_t> scratch(part.vertices.size(), kNotTaken);
    for (size_t group = 0; group < cells.Count(); ++group)
      chunks.push_back(Extract(part, cells.Group(group), scratch));
  }
  for (MeshPart& chunk : chunks) chunk.leastPictureRate = LeastPictureRate(chunk);
  return chunks;
}

// As the square root of the areas' ratio, the rate is the mean of the two directions'. Triangles that are no
// more than a line, in the world or in the picture, show no detail of it.
float LeastPictureRate(const MeshPart& part) {
  constexpr float kLeastArea = 1e-10f;
  if (part.surface.picture.empty()) return 0;
  float least = std::numeric_limits<float>::infinity();
  for (size_t first = 0; first < part.indices.size(); first += 3) {
    const LitVertex& a = part.vertices[part.indices[first]];
    const LitVertex& b = part.vertices[part.indices[first + 1]];
    const LitVertex& c = part.vertices[part.indices[first + 2]];
    const float inWorld = glm::length(glm::cross(b.position - a.position, c.position - a.position));
    const Vec2 u = b.uv - a.uv;
    const Vec2 v = c.uv - a.uv;
    const float inPicture = std::abs(u.x * v.y - u.y * v.x);
    if (inWorld > kLeastArea && inPicture > kLeastArea) least = std::min(least, inPicture / inWorld);
  }
  return std::isinf(least) ? 0 : std::sqrt(least);
}

}  // namespace tarnwick
