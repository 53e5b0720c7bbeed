#include "render/mesh/coarsen.h"

#include <unordered_map>

#include "engine/base/hash.h"

namespace tarnwick {
namespace {

/// Also by the way that the vertex faces, so that the two sides of a thin board stay apart.
uint64_t CellOf(const LitVertex& vertex, float cell) {
  const glm::ivec3 index(glm::floor(vertex.position / cell));
  const glm::i16vec4 normal = vertex.normalAndLamps;
  const glm::ivec3 size = glm::abs(glm::ivec3(normal));
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  const int facing = 2 * axis + (normal[axis] < 0 ? 1 : 0);
  return Hasher().Add(index).Add(facing).Result();
}

}  // namespace

MeshPart Coarsened(const MeshPart& part, float cell) {
  MeshPart coarse{part.surface, part.bounds};
  std::unordered_map<uint64_t, uint32_t> kept;
  std::vector<uint32_t> newIndex(part.vertices.size());
  for (size_t i = 0; i < part.vertices.size(); ++i) {
    const auto [found, isNew] =
        kept.try_emplace(CellOf(part.vertices[i], cell), static_cast<uint32_t>(coarse.vertices.size()));
    if (isNew) coarse.vertices.push_back(part.vertices[i]);
    newIndex[i] = found->second;
  }
  for (size_t first = 0; first < part.indices.size(); first += 3) {
    const uint32_t a = newIndex[part.indices[first]], b = newIndex[part.indices[first + 1]],
                   c = newIndex[part.indices[first + 2]];
    if (a != b && b != c && c != a) coarse.indices.insert(coarse.indices.end(), {a, b, c});
  }
  return coarse;
}

}  // namespace tarnwick
